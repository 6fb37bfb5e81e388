// The page fetch of the main window: the user's proxy, the automatic search for a public proxy and
// the rotation through its candidates.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/page_fetcher.h"

#include <stdexcept>

#include "core/draw_helpers.h"
#include "online/proxy_list.h"
#include "online/proxy_settings.h"
#include "support/format.h"
#include "support/host.h"
#include "support/text_encoding.h"
#include "support/translation.h"

namespace numvex {

// For example, " myhost : 8080 " gives Server "myhost" and Port 8080. "myhost", ":8080",
// "myhost:0" and "myhost:x" all throw.
THttpProxy ProxyOfCandidate(const std::string& line) {
  const std::size_t colon = line.find(':');
  THttpProxy proxy;
  proxy.Server = Trim(std::string_view(line).substr(0, colon));
  std::int32_t port = 0;
  // Without a colon, the first substr takes the whole line, but the npos test throws before the
  // port part is read.
  if (colon == std::string::npos || proxy.Server.empty() ||
      !TryParseInt(Trim(std::string_view(line).substr(colon + 1)), port) || port < 1 || port > 65535)
    throw std::runtime_error(Format(TranslateText("numvex", "Некорректный адрес proxy-сервера: \"%s\""), {line}));
  proxy.Port = port;
  return proxy;
}

TPageFetcher::TPageFetcher(THost& host, THttpClient& client, TProxySettings& proxy, std::string proxyListUrl)
    : FHost(host), FClient(client), FSettings(proxy), FProxyListUrl(std::move(proxyListUrl)) {}

void TPageFetcher::SetTimeouts(int connectMs, int readMs) {
  FConnectTimeoutMs = connectMs;
  FReadTimeoutMs = readMs;
}

// ApplyProxy runs before the request is sent, so a failed automatic search throws here and nothing
// is fetched. It also sets the wait text.
std::string TPageFetcher::GetPage(const std::string& url) {
  THttpRequest request;
  request.Url = url;
  request.FollowRedirects = false;
  request.ConnectTimeoutMs = FConnectTimeoutMs;
  request.ReadTimeoutMs = FReadTimeoutMs;
  request.Proxy = ApplyProxy(url);
  return FClient.Fetch(request);
}

// In manual mode an empty server means a direct connection. In automatic mode an empty server
// first picks a candidate, and SelectAutoProxy may throw.
std::optional<THttpProxy> TPageFetcher::ApplyProxy(const std::string& url) {
  TProxy& proxy = FSettings.Proxy();
  std::optional<THttpProxy> applied;
  switch (proxy.EffectiveMode()) {
    case TProxyMode::Auto:
      if (proxy.Server.empty()) SelectAutoProxy(url);
      // A public proxy never gets the user's credentials.
      applied = THttpProxy{proxy.Server, proxy.Port, "", ""};
      break;
    case TProxyMode::Manual:
      if (!proxy.Server.empty()) applied = THttpProxy{proxy.Server, proxy.Port, proxy.Username, proxy.Password};
      break;
    case TProxyMode::Off:
      break;
  }
  // The mode and server are read again after a possible selection, so the attempt line shows the
  // proxy that was just picked.
  if (proxy.EffectiveMode() != TProxyMode::Off && !proxy.Server.empty()) {
    const std::string attempt =
        Format(TranslateText("numvex", "Попытка %d, proxy %s : %d"), {FAttemptNo, proxy.Server, proxy.Port});
    FHost.SetWaitText(Format("%s\r\r%s", {TranslateText("numvex", DownloadWaitText), attempt}));
  } else {
    FHost.SetWaitText(TranslateText("numvex", DownloadWaitText));
  }
  return applied;
}

// The first candidate is used but left in the list; NextProxy drops it after a failure. Saved is
// set to false so that SaveProxyIfChanged writes the picked proxy once it has served a page.
void TPageFetcher::SelectAutoProxy(const std::string& url) {
  if (!FCandidates || FCandidates->empty()) SearchProxies(url);
  TProxy& proxy = FSettings.Proxy();
  std::string lastError;
  // A candidate that does not read is dropped; the next one is tried.
  while (!FCandidates->empty()) {
    try {
      const THttpProxy candidate = ProxyOfCandidate(FCandidates->front());
      proxy.Server = candidate.Server;
      proxy.Port = candidate.Port;
      proxy.Username.clear();
      proxy.Password.clear();
      proxy.Saved = false;
      return;
    } catch (const std::exception& error) {
      lastError = error.what();
      FCandidates->erase(FCandidates->begin());
    }
  }
  // Reached only when every remaining candidate failed to read. The list is then empty, and
  // lastError holds the text of the last failure.
  throw std::runtime_error(
      Format(TranslateText("numvex", "Ошибка автоматического выбора proxy сервера!\r\r%s"), {lastError}));
}

// The candidate list is created before loading, so it exists even when the search fails.
// LoadProxyList clears it first. A result of zero is turned into an error, and that error is
// wrapped in the outer message along with any load error.
void TPageFetcher::SearchProxies(const std::string& url) {
  FHost.SetWaitText(
      Format("%s\r\r%s", {TranslateText("numvex", DownloadWaitText), TranslateText("numvex", "Поиск proxy-серверов")}));
  if (!FCandidates) FCandidates.emplace();
  try {
    if (LoadProxyList(FClient, FProxyListUrl, *FCandidates, AutoProxyFilter(IsHttpsUrl(url))) == 0)
      throw std::runtime_error(TranslateText("numvex", "Не найдено ни одного proxy-сервера с заданными параметрами"));
  } catch (const std::exception& error) {
    throw std::runtime_error(
        Format(TranslateText("numvex", "Ошибка получения списка proxy-серверов!\r\r%s"), {error.what()}));
  }
}

// With candidates [a, b], a is erased and true is returned, so the caller retries with b. With
// [a], the list ends up empty and false is returned; the next page starts a new search. With no
// search yet this run, false is returned.
bool TPageFetcher::NextProxy() {
  TProxy& proxy = FSettings.Proxy();
  if (proxy.EffectiveMode() != TProxyMode::Auto) return false;
  proxy.Server.clear();
  proxy.Port = 0;
  proxy.Username.clear();
  proxy.Password.clear();
  proxy.Saved = false;
  if (!FCandidates) return false;
  if (!FCandidates->empty()) FCandidates->erase(FCandidates->begin());
  return !FCandidates->empty();
}

void TPageFetcher::SaveProxyIfChanged() { FSettings.SaveIfChanged(); }

// Afterwards the next automatic fetch with no server starts a fresh search.
void TPageFetcher::FreeProxyList() { FCandidates.reset(); }

}  // namespace numvex
