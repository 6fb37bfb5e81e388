// The public proxy-list page: its query, its table and the search over its pages.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace numvex {

class THttpClient;

/// Rows per page of the proxy-list page; a shorter page is the last one.
constexpr int ProxyListPageSize = 15;

/// What the search asks the proxy-list page for.
struct TProxyListFilter {
  std::vector<std::string> Protocols;  ///< of "http", "https", "socks4", "socks5"
  std::vector<int> AnonymityLevels;    ///< of 1..4
  std::string Countries;               ///< entries separated by "," or ";"
  int Port = 0;                        ///< 0: any port
  int MinUptime = 0;
  int MaxResponseTimeMs = 0;
  int MinCount = 0;  ///< pages are read until the list holds this many entries
};

/// The filter of the automatic proxy search: https proxies only for an https page, otherwise http
/// and https; uptime at least 75; response within 10 s (the read time-out of a page); 30 entries.
TProxyListFilter AutoProxyFilter(bool httpsPage);

/// The address of one page (1-based): the base followed by "?" and the query, or the base alone
/// when the query is empty. Protocols come in the order http, https, socks4, socks5 and levels in
/// the order 1..4, whatever the order asked; page 2 and later carry "offset=(page − 1) × 15".
std::string ProxyListAddress(std::string_view baseUrl, const TProxyListFilter& filter, int page);

/// Reads the table of one page and appends "host:port" for each row whose port matches (port 0:
/// any). Returns the number of rows, added or not. A row that does not read as a proxy (markers
/// missing, an address that is not a host name, a port outside 1..65535) is skipped and still
/// counts; a page whose table or port offset marker has no end is an error.
int ParseProxyPage(std::string_view body, int port, std::vector<std::string>& list);

/// Clears the list and fills it from the pages at baseUrl while it holds fewer than MinCount
/// entries and the last page was full (at most 100 pages). Returns the number of entries.
int LoadProxyList(THttpClient& client, const std::string& baseUrl, std::vector<std::string>& list,
                  const TProxyListFilter& filter);

/// Bytes of a run of "\x" escapes with two hexadecimal digits each; other escapes give nothing.
std::string DecodeHexEscapes(std::string_view text);
/// RFC 4648 Base64; throws for a character outside the alphabet.
std::string DecodeBase64(std::string_view text);

}  // namespace numvex
