// What the main window and numvex-cli hold of the online services for the whole run.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

#include "online/draw_download.h"
#include "online/page_fetcher.h"
#include "online/proxy_settings.h"
#include "support/http_client.h"

namespace numvex {

class TSecretStore;
class TWorkspace;

/// The HTTP client, the proxy settings and the page fetcher of one workspace, set up from the
/// section "ONLINE" of the settings file: "ResultsPageUrl" (address prefix of the results pages),
/// "ProxyListUrl" (the public proxy-list page) and "CaBundle" (a file of trusted certificate
/// authorities in place of the system's roots).
class TOnlineServices {
 public:
  /// secrets may be null (passwords for the session only). Without a client the libcurl client is
  /// used, letting the host's pending events run while a request waits.
  TOnlineServices(TWorkspace& workspace, TSecretStore* secrets, std::unique_ptr<THttpClient> client = nullptr);
  ~TOnlineServices();
  TOnlineServices(const TOnlineServices&) = delete;
  TOnlineServices& operator=(const TOnlineServices&) = delete;

  THttpClient& Client() { return *FClient; }
  TProxySettings& ProxySettings() { return FProxySettings; }
  TPageFetcher& Fetcher() { return FFetcher; }

  /// The download settings of the settings file (last date today, retry question asked).
  TDownloadOptions DownloadOptions() const;
  /// The command "Загрузка" with the settings of the file; checkStakes runs at its end.
  TDownloadResult DrawsDownload(const std::function<void()>& checkStakes);

 private:
  TWorkspace& FWorkspace;
  std::unique_ptr<THttpClient> FClient;
  TProxySettings FProxySettings;
  TPageFetcher FFetcher;
};

}  // namespace numvex
