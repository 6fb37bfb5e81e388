/*
 * Tests how the page fetcher builds each request from the proxy settings: fixed timeouts, no
 * redirects, a manual proxy with stored credentials, and an automatic mode. The automatic mode
 * fetches a proxy list, rotates through its candidates and searches again when none is left. Open
 * writes a settings text and loads proxy settings over it with an in-memory secret store. It then
 * builds the fetcher, stocks the page, shows the wait window as a run would, and clears the host's
 * records. The last test reads single candidate lines into host and port.
 */
#include "online/page_fetcher.h"

#include <gtest/gtest.h>

#include <memory>

#include "online/proxy_list.h"
#include "online/proxy_page.h"
#include "online/proxy_settings.h"
#include "support/ini_file.h"
#include "support/recording_host.h"
#include "support_lib/fake_http_client.h"
#include "support_lib/memory_secret_store.h"
#include "support_lib/test_data.h"

namespace numvex {
namespace {

using numvex::testing::ProxyPage;
using numvex::testing::ProxyRow;
using numvex::testing::ReadFileBytes;
using numvex::testing::TFakeHttpClient;
using numvex::testing::TMemorySecretStore;
using numvex::testing::TTempDir;
using numvex::testing::WriteFileBytes;

constexpr const char* HttpsPage = "https://results.example/page";

// The main window's client over a settings file with the given proxy section.
struct TPageFetcherTest : ::testing::Test {
  TTempDir Dir;
  TRecordingHost Host;
  TMemorySecretStore Store;
  TFakeHttpClient Client;
  std::unique_ptr<TIniFile> Ini;
  std::unique_ptr<TProxySettings> Settings;
  std::unique_ptr<TPageFetcher> Fetcher;

  void Open(const std::string& settingsText) {
    WriteFileBytes(Dir / "Numvex_6aus49.ini", settingsText);
    Ini = std::make_unique<TIniFile>(Dir / "Numvex_6aus49.ini");
    Settings = std::make_unique<TProxySettings>(Host, *Ini, &Store);
    Settings->Load();
    Fetcher = std::make_unique<TPageFetcher>(Host, Client, *Settings, testing::ProxyListUrl);
    Client.Pages[HttpsPage] = "the page";
    // The wait window is open as during a run, because the fetcher writes its search and attempt
    // lines under this text.
    Host.ShowWait("Загрузка архива тиражей...");
    Host.ClearRecords();
  }
  // The proxy-list page of an https page search answers with these candidates.
  void ListCandidates(const std::vector<std::pair<std::string, int>>& proxies) {
    std::vector<std::string> rows;
    for (const auto& [host, port] : proxies) rows.push_back(ProxyRow(host, port, 0));
    Client.Pages[ProxyListAddress(testing::ProxyListUrl, AutoProxyFilter(true), 1)] = ProxyPage(0, rows);
  }
  const THttpRequest& LastPageRequest() const { return Client.Requests.back(); }
};

// Without a proxy section the request uses 5000 ms to connect and 10000 ms to read, follows no
// redirect, goes without a proxy and leaves the wait text unchanged.
TEST_F(TPageFetcherTest, PageRequestHasItsTimeoutsAndNoRedirects) {
  Open("");
  EXPECT_EQ(Fetcher->GetPage(HttpsPage), "the page");
  EXPECT_EQ(LastPageRequest().ConnectTimeoutMs, 5000);
  EXPECT_EQ(LastPageRequest().ReadTimeoutMs, 10000);
  EXPECT_FALSE(LastPageRequest().FollowRedirects);
  EXPECT_FALSE(LastPageRequest().Proxy);
  EXPECT_EQ(Host.WaitTexts(), (std::vector<std::string>{"Загрузка архива тиражей..."}));
}

TEST_F(TPageFetcherTest, ManualProxyCarriesTheUsersCredentials) {
  Store.Secrets["ProxyPassword " + (Dir / "Numvex_6aus49.ini").string()] = "pw";
  Open("[PROXY]\nProxyMode=2\nProxyServer=proxy.lan\nProxyPort=3128\nProxyUsername=ivan\n");
  // The attempt number set here shows in the wait text next to the proxy's host and port.
  Fetcher->SetAttemptNo(2);
  Fetcher->GetPage(HttpsPage);
  ASSERT_TRUE(LastPageRequest().Proxy);
  EXPECT_EQ(LastPageRequest().Proxy->Server, "proxy.lan");
  EXPECT_EQ(LastPageRequest().Proxy->Port, 3128);
  EXPECT_EQ(LastPageRequest().Proxy->Username, "ivan");
  EXPECT_EQ(LastPageRequest().Proxy->Password, "pw");
  EXPECT_EQ(Host.WaitTexts().back(), "Загрузка архива тиражей...\r\rПопытка 2, proxy proxy.lan : 3128");
  EXPECT_FALSE(Fetcher->NextProxy()) << "only the automatic mode rotates";
}

TEST_F(TPageFetcherTest, UnknownModeGoesWithoutProxy) {
  // Mode 5 goes without any proxy even though a server is set.
  Open("[PROXY]\nProxyMode=5\nProxyServer=proxy.lan\n");
  Fetcher->GetPage(HttpsPage);
  EXPECT_FALSE(LastPageRequest().Proxy);
  EXPECT_EQ(Host.WaitTexts().back(), "Загрузка архива тиражей...");
}

// The list search comes first, with the https filter. The page then goes through the first
// candidate with empty credentials, even though a user name and a stored password exist.
TEST_F(TPageFetcherTest, AutomaticModeSearchesAndNeverSendsTheUsersCredentials) {
  Store.Secrets["ProxyPassword " + (Dir / "Numvex_6aus49.ini").string()] = "pw";
  Open("[PROXY]\nProxyMode=1\nProxyUsername=ivan\n");
  ListCandidates({{"10.0.0.1", 8080}, {"10.0.0.2", 3128}});
  EXPECT_EQ(Fetcher->GetPage(HttpsPage), "the page");
  EXPECT_EQ(Client.Urls().front(), "http://list.example/?protocol=https&min_uptime=75&max_response_time=10");
  ASSERT_TRUE(LastPageRequest().Proxy);
  EXPECT_EQ(LastPageRequest().Proxy->Server, "10.0.0.1");
  EXPECT_EQ(LastPageRequest().Proxy->Port, 8080);
  EXPECT_EQ(LastPageRequest().Proxy->Username, "");
  EXPECT_EQ(LastPageRequest().Proxy->Password, "");
  EXPECT_EQ(Host.WaitTexts(),
            (std::vector<std::string>{"Загрузка архива тиражей...\r\rПоиск proxy-серверов",
                                      "Загрузка архива тиражей...\r\rПопытка 1, proxy 10.0.0.1 : 8080"}));
  EXPECT_EQ(Fetcher->Candidates()->size(), 2u) << "the candidate in use stays in the list";
  // The used candidate is not marked as saved until SaveProxyIfChanged writes it to the settings
  // file.
  EXPECT_FALSE(Settings->Proxy().Saved);

  // The proxy that served a page is remembered, without any password.
  Fetcher->SaveProxyIfChanged();
  const std::string text = ReadFileBytes(Dir / "Numvex_6aus49.ini");
  EXPECT_NE(text.find("ProxyServer=10.0.0.1\nProxyPort=8080\n"), std::string::npos) << text;
  EXPECT_TRUE(Store.Secrets.empty());
}

// An http page widens the search to both http and https proxies.
TEST_F(TPageFetcherTest, AnHttpPageAsksForHttpAndHttpsProxies) {
  Open("[PROXY]\nProxyMode=1\n");
  Client.Pages[ProxyListAddress(testing::ProxyListUrl, AutoProxyFilter(false), 1)] =
      ProxyPage(0, {ProxyRow("10.0.0.9", 80, 0)});
  Client.Pages["http://results.example/page"] = "plain";
  EXPECT_EQ(Fetcher->GetPage("http://results.example/page"), "plain");
  EXPECT_EQ(Client.Urls().front(),
            "http://list.example/?protocol=http&protocol=https&min_uptime=75&max_response_time=10");
}

TEST_F(TPageFetcherTest, CandidatesRotateUntilNoneIsLeftThenTheSearchStartsAgain) {
  Open("[PROXY]\nProxyMode=1\n");
  ListCandidates({{"10.0.0.1", 8080}, {"10.0.0.2", 3128}});
  Fetcher->GetPage(HttpsPage);
  EXPECT_TRUE(Fetcher->NextProxy());
  EXPECT_EQ(Settings->Proxy().Server, "");
  Fetcher->GetPage(HttpsPage);
  EXPECT_EQ(LastPageRequest().Proxy->Server, "10.0.0.2");
  EXPECT_FALSE(Fetcher->NextProxy());
  EXPECT_TRUE(Fetcher->Candidates()->empty());
  const std::size_t before = Client.Requests.size();
  Fetcher->GetPage(HttpsPage);
  EXPECT_EQ(Client.Requests.size(), before + 2) << "a fresh search, then the page";
  Fetcher->FreeProxyList();
  EXPECT_FALSE(Fetcher->Candidates());
  EXPECT_FALSE(Fetcher->NextProxy()) << "no candidates were made in this run";
}

// A missing list page (404) and a list with no rows both throw, with the same heading before the
// reason. Neither case requests the page itself.
TEST_F(TPageFetcherTest, FailedSearchIsAnErrorAndNoPageIsRequested) {
  Open("[PROXY]\nProxyMode=1\n");
  try {
    Fetcher->GetPage(HttpsPage);
    FAIL() << "a search that fails must not give an empty page";
  } catch (const std::exception& error) {
    EXPECT_EQ(std::string(error.what()), "Ошибка получения списка proxy-серверов!\r\rHTTP/1.1 404 Not Found");
  }
  ListCandidates({});
  try {
    Fetcher->GetPage(HttpsPage);
    FAIL();
  } catch (const std::exception& error) {
    EXPECT_EQ(std::string(error.what()),
              "Ошибка получения списка proxy-серверов!\r\rНе найдено ни одного proxy-сервера с заданными параметрами");
  }
  for (const std::string& url : Client.Urls()) EXPECT_NE(url, HttpsPage);
}

TEST_F(TPageFetcherTest, CandidateLinesAreReadWithoutTheirBlanks) {
  const THttpProxy proxy = ProxyOfCandidate(" 10.0.0.7 : 8080 ");
  EXPECT_EQ(proxy.Server, "10.0.0.7");
  EXPECT_EQ(proxy.Port, 8080);
  // A missing port, a non-numeric port, a missing host, and ports 0 and 65536 all throw.
  for (const char* bad : {"10.0.0.7", "10.0.0.7:http", ":8080", "10.0.0.7:0", "10.0.0.7:65536"})
    EXPECT_THROW(ProxyOfCandidate(bad), std::exception) << bad;
}

}  // namespace
}  // namespace numvex
