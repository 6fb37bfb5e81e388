// What the main window and numvex-cli hold of the online services for the whole run.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/online_services.h"

#include "online/curl_http_client.h"
#include "support/host.h"
#include "support/ini_file.h"
#include "workspace/workspace.h"

namespace numvex {

namespace {

// Reads one key of the section "ONLINE" through the workspace's settings file, passing
// defaultValue on to ReadString as the fallback.
std::string OnlineSetting(TWorkspace& workspace, const char* key, const char* defaultValue) {
  return workspace.Settings().ReadString(OnlineSection, key, defaultValue);
}

// An unset "CaBundle" reaches the libcurl client as an empty path. The idle callback holds a
// reference to the workspace's host, so this client must not outlive the workspace.
std::unique_ptr<THttpClient> ProgramClient(TWorkspace& workspace) {
  auto client = std::make_unique<TCurlHttpClient>(OnlineSetting(workspace, "CaBundle", ""));
  client->OnIdle([&host = workspace.Host()] { host.ProcessEvents(); });
  return client;
}

}  // namespace

// The member order in the header matters: FClient and FProxySettings are built before FFetcher,
// which takes both by reference.
TOnlineServices::TOnlineServices(TWorkspace& workspace, TSecretStore* secrets, std::unique_ptr<THttpClient> client)
    : FWorkspace(workspace),
      FClient(client ? std::move(client) : ProgramClient(workspace)),
      FProxySettings(workspace.Host(), workspace.Settings(), secrets),
      FFetcher(workspace.Host(), *FClient, FProxySettings,
               OnlineSetting(workspace, "ProxyListUrl", DefaultProxyListUrl)) {}

TOnlineServices::~TOnlineServices() = default;

// Only the results address is read from the file. LastYmd stays 0 and AskToRetry stays true.
TDownloadOptions TOnlineServices::DownloadOptions() const {
  TDownloadOptions options;
  options.ResultsPageUrl = OnlineSetting(FWorkspace, "ResultsPageUrl", DefaultResultsPageUrl);
  return options;
}

// The options are built again on each call, so an edited "ResultsPageUrl" takes effect at the next
// download.
TDownloadResult TOnlineServices::DrawsDownload(const std::function<void()>& checkStakes) {
  return RunDrawsDownload(FWorkspace, FFetcher, DownloadOptions(), checkStakes);
}

}  // namespace numvex
