// The page fetch of the main window: the user's proxy, the automatic search for a public proxy and
// the rotation through its candidates.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/http_client.h"
#include "support/translation.h"

namespace numvex {

class THost;
class TProxySettings;

/// Address of the public proxy-list page that the automatic search reads (plain http).
constexpr const char* DefaultProxyListUrl = "http://proxydb.net/";

/// Text of the wait window and the status panel while draws are downloaded.
constexpr const char* DownloadWaitText = TranslatableText("numvex", "Загрузка архива тиражей...");

/// Host and port of a candidate line "host:port" (blanks around either part allowed); throws for a
/// line that names no host or a port outside 1..65535.
THttpProxy ProxyOfCandidate(const std::string& line);

/// The one client the main window owns for its lifetime. Only the draw download fetches pages
/// through it; it alone honours the proxy settings.
class TPageFetcher {
 public:
  TPageFetcher(THost& host, THttpClient& client, TProxySettings& proxy, std::string proxyListUrl);

  /// Fetches one page with the proxy applied: connect time-out 5 s, 10 s without data, no
  /// redirects. Throws THttpError (with the status of an HTTP error reply), or the error of a failed
  /// automatic proxy search: a search that finds nothing is an error, never an empty page.
  std::string GetPage(const std::string& url);

  /// Attempt counter shown in the wait window; the download sets it to 1 and counts failures.
  int AttemptNo() const { return FAttemptNo; }
  void SetAttemptNo(int attempt) { FAttemptNo = attempt; }

  /// Automatic mode only: forgets the proxy in use and drops the first candidate. True while
  /// candidates remain, so the caller retries at once; false otherwise, and the next page then
  /// starts a fresh search.
  bool NextProxy();
  /// Saves the settings when the proxy in use changed, so a proxy that served a page is kept.
  void SaveProxyIfChanged();
  /// Forgets the candidates (at the end of every download run).
  void FreeProxyList();

  /// The candidates of the last search ("host:port"); none before the first search of a run.
  const std::optional<std::vector<std::string>>& Candidates() const { return FCandidates; }
  /// Time-outs of a page (tests shorten them).
  void SetTimeouts(int connectMs, int readMs);

 private:
  std::optional<THttpProxy> ApplyProxy(const std::string& url);
  void SelectAutoProxy(const std::string& url);
  void SearchProxies(const std::string& url);

  THost& FHost;
  THttpClient& FClient;
  TProxySettings& FSettings;
  std::string FProxyListUrl;
  std::optional<std::vector<std::string>> FCandidates;
  int FAttemptNo = 1;
  int FConnectTimeoutMs = 5000;
  int FReadTimeoutMs = 10000;
};

}  // namespace numvex
