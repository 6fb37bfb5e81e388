/*
 * Tests the proxy-list client: building the list address from a filter and page number, reading
 * the rows of one list page into host:port entries, the paging loop that gathers candidates, and
 * the hex-escape and Base64 decoders the rows depend on. The fake client serves pages by address,
 * so each test states exactly which list pages exist and counts the requests made.
 */
#include "online/proxy_list.h"

#include <gtest/gtest.h>

#include "online/proxy_page.h"
#include "support_lib/fake_http_client.h"

namespace numvex {
namespace {

using numvex::testing::ProxyPage;
using numvex::testing::ProxyRow;
using numvex::testing::TFakeHttpClient;

TEST(ProxyList, QueryNamesTheFilterInItsFixedOrder) {
  struct TCase {
    TProxyListFilter Filter;
    int Page;
    const char* Address;
  };
  TProxyListFilter mixed;
  mixed.Protocols = {"socks5", "http"};
  mixed.AnonymityLevels = {4, 1};
  mixed.Countries = " DE; ru ,,FR ";
  mixed.MaxResponseTimeMs = 2500;
  // Parameters come in a fixed order whatever the filter's order: protocols and anonymity levels
  // sorted, and countries trimmed and split on ';' and ',' with empty ones dropped. The response
  // time is in whole seconds, so 2500 ms gives 2. Page 2 adds offset=15 and page 3 offset=30,
  // while page 1 adds none.
  const TCase cases[] = {
      {AutoProxyFilter(true), 1, "http://list.example/?protocol=https&min_uptime=75&max_response_time=10"},
      {AutoProxyFilter(false), 3,
       "http://list.example/?protocol=http&protocol=https&min_uptime=75&max_response_time=10&offset=30"},
      {mixed, 2,
       "http://list.example/?protocol=http&protocol=socks5&anonlvl=1&anonlvl=4&country=DE&country=ru&country=FR&"
       "max_response_time=2&offset=15"},
      {TProxyListFilter{}, 1, "http://list.example/"},
      {TProxyListFilter{}, 2, "http://list.example/?offset=15"},
  };
  for (const TCase& c : cases) EXPECT_EQ(ProxyListAddress(testing::ProxyListUrl, c.Filter, c.Page), c.Address);
}

// The rows carry the same offset as the page, and the ports read back as built. Entries are
// appended after what the list already held. The count returned is the rows read, 3 both times,
// while a port filter of 3128 keeps one.
TEST(ProxyList, RowsGiveHostAndPortWithThePageOffset) {
  const std::string page = ProxyPage(
      7, {ProxyRow("192.168.10.20", 8080, 7), ProxyRow("proxy-3.example.org", 3128, 7), ProxyRow("10.0.0.1", 80, 7)});
  std::vector<std::string> list = {"kept from before"};
  EXPECT_EQ(ParseProxyPage(page, 0, list), 3);
  EXPECT_EQ(list, (std::vector<std::string>{"kept from before", "192.168.10.20:8080", "proxy-3.example.org:3128",
                                            "10.0.0.1:80"}));
  list.clear();
  EXPECT_EQ(ParseProxyPage(page, 3128, list), 3);
  EXPECT_EQ(list, (std::vector<std::string>{"proxy-3.example.org:3128"}));
}

// The rows with no closing script, a '*' in the Base64, a host with '@', port 0 and port 70000 are
// each skipped. All six still count as rows read.
TEST(ProxyList, OneRowThatDoesNotReadLeavesTheOthers) {
  std::string noEnd = ProxyRow("10.0.0.2", 80, 0);
  noEnd.erase(noEnd.find("</script>"), 9);
  std::string badBase64 = ProxyRow("10.0.0.3", 80, 0);
  badBase64.replace(badBase64.find("atob('") + 6, 4, "\\x2a");  // "*" is outside the alphabet
  const std::string page = ProxyPage(0, {noEnd, ProxyRow("user@evil", 80, 0), badBase64, ProxyRow("10.0.0.4", 0, 0),
                                         ProxyRow("10.0.0.5", 70000, 0), ProxyRow("10.0.0.6", 81, 0)});
  std::vector<std::string> list;
  EXPECT_EQ(ParseProxyPage(page, 0, list), 6);
  EXPECT_EQ(list, (std::vector<std::string>{"10.0.0.6:81"}));
}

TEST(ProxyList, PagesWithoutATableGiveNoRows) {
  std::vector<std::string> list;
  EXPECT_EQ(ParseProxyPage("", 0, list), 0);
  EXPECT_EQ(ParseProxyPage("<html>maintenance</html>", 0, list), 0);
  EXPECT_EQ(ParseProxyPage("<tbody></tbody>", 0, list), 0);
  // A table row that opens and never ends throws, where the pages above just give zero.
  EXPECT_THROW(ParseProxyPage("<tbody><tr>cut short", 0, list), std::exception);
  // Without the offset marker the ports are read as they stand.
  EXPECT_EQ(ParseProxyPage("<tbody>" + ProxyRow("10.1.1.1", 81, 0) + "</tbody>", 0, list), 1);
  EXPECT_EQ(list, (std::vector<std::string>{"10.1.1.1:81"}));
}

std::vector<std::string> Rows(int count, int port, int first = 0) {
  std::vector<std::string> rows;
  for (int i = 0; i < count; ++i) rows.push_back(ProxyRow("10.9.0." + std::to_string(first + i), port, 0));
  return rows;
}

// Page 1 has 15 rows of which 10 match port 8080, and page 2 has 14 matching rows. That is 24 in
// all, below 30, yet a page of 14 rows is not full, so the search stops after two requests. The
// stale entry is gone from the list. With MinCount 5, the 10 found on page 1 are already enough.
TEST(ProxyList, FullPagesLeadToTheNextUntilTheCountIsReached) {
  TProxyListFilter filter;
  filter.Port = 8080;
  filter.MinCount = 30;
  TFakeHttpClient client;
  std::vector<std::string> first = Rows(10, 8080), other = Rows(5, 3128, 50);
  first.insert(first.end(), other.begin(), other.end());
  client.Pages[ProxyListAddress(testing::ProxyListUrl, filter, 1)] = ProxyPage(0, first);
  client.Pages[ProxyListAddress(testing::ProxyListUrl, filter, 2)] = ProxyPage(0, Rows(14, 8080, 100));
  client.Pages[ProxyListAddress(testing::ProxyListUrl, filter, 3)] = ProxyPage(0, Rows(15, 8080, 200));
  std::vector<std::string> list = {"stale"};
  EXPECT_EQ(LoadProxyList(client, testing::ProxyListUrl, list, filter), 24);
  EXPECT_EQ(client.Requests.size(), 2u) << "a page of 14 rows is the last one";
  EXPECT_EQ(list.front(), "10.9.0.0:8080");

  filter.MinCount = 5;
  client.Requests.clear();
  EXPECT_EQ(LoadProxyList(client, testing::ProxyListUrl, list, filter), 10);
  EXPECT_EQ(client.Requests.size(), 1u);
  for (const THttpRequest& request : client.Requests) {
    EXPECT_FALSE(request.Proxy);
    EXPECT_TRUE(request.FollowRedirects);
  }
}

// Every page is full and nothing matches port 1, so only the cap of 100 pages ends the search.
TEST(ProxyList, SearchThatNeverMatchesEndsAfterAHundredPages) {
  TProxyListFilter filter;
  filter.Port = 1;
  filter.MinCount = 30;
  TFakeHttpClient client;
  client.OnRequest = [](const THttpRequest&) { return std::optional<std::string>(ProxyPage(0, Rows(15, 8080))); };
  std::vector<std::string> list;
  EXPECT_EQ(LoadProxyList(client, testing::ProxyListUrl, list, filter), 0);
  EXPECT_EQ(client.Requests.size(), 100u);
}

TEST(ProxyList, EscapesAndBase64) {
  // The malformed \xzz and the cut-off \x4 at the end add nothing to the result.
  EXPECT_EQ(DecodeHexEscapes("\\x4d\\x43\\xzz\\x34\\x4"), "MC4");
  EXPECT_EQ(DecodeBase64("MTkyLjE2OC4xLjE="), "192.168.1.1");
  // Base64 without its padding is still accepted.
  EXPECT_EQ(DecodeBase64("MC4xMA"), "0.10");
  EXPECT_THROW(DecodeBase64("MC4*"), std::exception);
}

}  // namespace
}  // namespace numvex
