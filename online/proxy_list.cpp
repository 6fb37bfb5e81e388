// The public proxy-list page: its query, its table and the search over its pages.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/proxy_list.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/draw_helpers.h"
#include "core/text_markers.h"
#include "support/format.h"
#include "support/http_client.h"
#include "support/text_encoding.h"

namespace numvex {

namespace {

// A search that never reaches its count on full pages (a port filter that nothing passes) ends here.
constexpr int MaxProxyListPages = 100;

// Fixes the order of the "protocol=" parameters in the query, whatever order the filter lists them
// in.
constexpr std::array<const char*, 4> ProtocolOrder = {"http", "https", "socks4", "socks5"};

// -1 marks a character that is not hexadecimal; DecodeHexEscapes then skips that escape.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// -1 marks a character outside the Base64 alphabet; DecodeBase64 throws on it.
int Base64Digit(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// A proxy address goes into the transport's proxy option: letters, digits, dots and hyphens only,
// so nothing on the page can add credentials, a scheme or a path to it.
bool IsHostName(std::string_view host) {
  // 253 is the longest DNS name. A row whose two host parts are both empty fails the emptiness
  // test.
  return !host.empty() && host.size() <= 253 && std::all_of(host.begin(), host.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
  });
}

// The "," appended to the text flushes the last entry. Blank entries are dropped; for example "DE;
// ,FR" gives "DE" and "FR".
std::vector<std::string> SplitCountries(std::string_view text) {
  std::vector<std::string> entries;
  std::string entry;
  for (const char c : std::string(text) + ",") {
    if (c != ',' && c != ';') {
      entry += c;
      continue;
    }
    if (!Trim(entry).empty()) entries.push_back(Trim(entry));
    entry.clear();
  }
  return entries;
}

// The port offset the page adds to every row: 0 when missing or not a number.
int PagePortOffset(std::string_view body) {
  // The offset is the quoted value of the first data attribute of the hidden div. Text that is not
  // a number gives 0.
  const std::string hidden = TextBetween(body, "<div style=\"display:none\" data-", "</div>", TMarkerMode::Raise);
  std::int32_t offset = 0;
  return TryParseInt(TextBetween(hidden, "=\"", "\"", TMarkerMode::Raise), offset) ? offset : 0;
}

// "host:port" of one table row; throws when the row does not read as a proxy.
std::string RowProxy(std::string_view row, int portOffset, int& port) {
  // The host is built from two parts. The first is the quoted literal between "var" and "split",
  // reversed. The second is the atob argument, decoded from hex escapes and then from Base64. A
  // missing marker or bad Base64 throws, and ParseProxyPage then skips the row.
  const std::string script = TextBetween(row, "<script>", "</script>", TMarkerMode::Raise);
  std::string first = TextBetweenInner(script, "var", "split", "'", "'", TMarkerMode::Raise);
  std::reverse(first.begin(), first.end());
  const std::string second = DecodeBase64(DecodeHexEscapes(TextBetween(script, "atob('", "'", TMarkerMode::Raise)));
  std::int32_t base = 0;
  if (!TryParseInt(TextBetweenInner(script, "pp =", ";", "(", " ", TMarkerMode::Raise), base))
    throw std::runtime_error("port is not a number");
  // For example, a base of 8000 and a page offset of 80 give 8080. The sum can leave 1..65535,
  // which the next check rejects.
  port = base + portOffset;
  const std::string host = first + second;
  if (!IsHostName(host) || port < 1 || port > 65535) throw std::runtime_error("not a proxy address");
  return Format("%s:%d", {host, port});
}

}  // namespace

// For an http page this gives the query
// "protocol=http&protocol=https&min_uptime=75&max_response_time=10".
TProxyListFilter AutoProxyFilter(bool httpsPage) {
  TProxyListFilter filter;
  filter.Protocols = httpsPage ? std::vector<std::string>{"https"} : std::vector<std::string>{"http", "https"};
  filter.MinUptime = 75;
  filter.MaxResponseTimeMs = 10000;
  filter.MinCount = 30;
  return filter;
}

std::string ProxyListAddress(std::string_view baseUrl, const TProxyListFilter& filter, int page) {
  std::vector<std::string> parts;
  for (const char* protocol : ProtocolOrder)
    if (std::find(filter.Protocols.begin(), filter.Protocols.end(), protocol) != filter.Protocols.end())
      parts.push_back(Format("protocol=%s", {protocol}));
  for (int level = 1; level <= 4; ++level)
    if (std::find(filter.AnonymityLevels.begin(), filter.AnonymityLevels.end(), level) != filter.AnonymityLevels.end())
      parts.push_back(Format("anonlvl=%d", {level}));
  for (const std::string& country : SplitCountries(filter.Countries)) parts.push_back("country=" + UrlEncode(country));
  if (filter.MinUptime > 0) parts.push_back(Format("min_uptime=%d", {filter.MinUptime}));
  if (filter.MaxResponseTimeMs > 0) parts.push_back(Format("max_response_time=%d", {filter.MaxResponseTimeMs / 1000}));
  // Page 1 has no offset; page 3 gets offset=30 (2 × 15).
  if (page >= 2) parts.push_back(Format("offset=%d", {(page - 1) * ProxyListPageSize}));
  std::string address(baseUrl);
  // The first part follows "?" and every later part follows "&". With no parts the base comes back
  // unchanged.
  for (std::size_t i = 0; i < parts.size(); ++i) address += (i == 0 ? "?" : "&") + parts[i];
  return address;
}

int ParseProxyPage(std::string_view body, int port, std::vector<std::string>& list) {
  // An empty body or an empty table returns 0 rows. LoadProxyList treats that as a short page and
  // stops.
  if (body.empty()) return 0;
  std::string table = TextBetween(body, "<tbody>", "</tbody>", TMarkerMode::Raise);
  if (table.empty()) return 0;
  const int portOffset = PagePortOffset(body);
  int rows = 0;
  while (FindText(table, "<tr>") != std::string::npos) {
    const std::string row = CutSegment(table, "<tr>");
    // The count includes rows that are rejected later, so a page of 15 unreadable rows still
    // counts as full and the search goes on.
    ++rows;
    try {
      int rowPort = 0;
      std::string proxy = RowProxy(row, portOffset, rowPort);
      // The port filter compares the port after the page offset is added.
      if (port == 0 || port == rowPort) list.push_back(std::move(proxy));
    } catch (const std::exception&) {
      // One row that does not read leaves the others of the page usable.
    }
  }
  return rows;
}

int LoadProxyList(THttpClient& client, const std::string& baseUrl, std::vector<std::string>& list,
                  const TProxyListFilter& filter) {
  list.clear();
  for (int page = 1; page <= MaxProxyListPages; ++page) {
    const int rows =
        ParseProxyPage(HttpGetString(client, ProxyListAddress(baseUrl, filter, page), true), filter.Port, list);
    // Checked after each page. For example, with MinCount 30, pages of 15 rows giving 12 and then
    // 12 entries lead to a third page; if that page has 9 rows, the search stops at whatever it
    // has collected.
    if (static_cast<int>(list.size()) >= filter.MinCount || rows < ProxyListPageSize) break;
  }
  return static_cast<int>(list.size());
}

std::string DecodeHexEscapes(std::string_view text) {
  std::string bytes;
  // Each match moves past "\x" by two characters. An escape without two characters after it ends
  // the scan, and "\xZZ" adds nothing.
  for (std::size_t at = text.find("\\x"); at != std::string_view::npos; at = text.find("\\x", at + 2)) {
    if (at + 3 >= text.size()) break;
    const int high = HexDigit(text[at + 2]);
    const int low = HexDigit(text[at + 3]);
    if (high >= 0 && low >= 0) bytes += static_cast<char>(high * 16 + low);
  }
  return bytes;
}

// For example, "QQ==": Q is 16, so the buffer becomes 16 and then 1040 after 12 bits. 1040 >> 4 is
// 65, giving one byte "A". The "=" ends the input, and leftover bits under 8 are dropped.
std::string DecodeBase64(std::string_view text) {
  std::string bytes;
  unsigned buffer = 0;
  int bits = 0;
  for (const char c : text) {
    if (c == '=') break;
    const int digit = Base64Digit(c);
    if (digit < 0) throw std::runtime_error("not Base64");
    // Bits above the low 8 that are still needed are never lost before use, because each byte is
    // taken out as soon as 8 bits are present; older high bits may overflow harmlessly.
    buffer = (buffer << 6) | static_cast<unsigned>(digit);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes += static_cast<char>((buffer >> bits) & 0xFF);
    }
  }
  return bytes;
}

}  // namespace numvex
