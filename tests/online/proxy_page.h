// Proxy-list pages in the layout of the public proxy-list page, for the tests.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace numvex::testing {

/// The proxy-list address the tests ask for.
inline constexpr const char* ProxyListUrl = "http://list.example/";

inline std::string Base64(const std::string& bytes) {
  static const char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  unsigned buffer = 0;
  int bits = 0;
  for (const unsigned char c : bytes) {
    buffer = (buffer << 8) | c;
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      out += Alphabet[(buffer >> bits) & 63];
    }
  }
  if (bits > 0) out += Alphabet[(buffer << (6 - bits)) & 63];
  while (out.size() % 4 != 0) out += '=';
  return out;
}

inline std::string HexEscaped(const std::string& text) {
  std::string out;
  char escape[5];
  for (const unsigned char c : text) {
    std::snprintf(escape, sizeof escape, "\\x%02x", c);
    out += escape;
  }
  return out;
}

/// One table row whose script writes host:port as the page does: the first half of the host
/// reversed, the second half Base64 behind "\x" escapes, the port less the page's offset.
inline std::string ProxyRow(const std::string& host, int port, int pageOffset) {
  const std::string first = host.substr(0, host.size() / 2);
  const std::string second = host.substr(host.size() / 2);
  std::string reversed(first.rbegin(), first.rend());
  return "<tr><td><script>var x = '" + reversed + "'.split('').reverse().join('');var yy = atob('" +
         HexEscaped(Base64(second)) + "');var pp = (" + std::to_string(port - pageOffset) +
         " - ([] + []).length);document.write(x + yy + ':' + pp);</script></td><td>HTTPS</td></tr>\n";
}

/// A page with its port offset and the rows.
inline std::string ProxyPage(int pageOffset, const std::vector<std::string>& rows) {
  std::string page = "<html><body><div style=\"display:none\" data-rnnum=\"" + std::to_string(pageOffset) +
                     "\"></div><table><thead><tr><th>Proxy</th></tr></thead><tbody>\n";
  for (const std::string& row : rows) page += row;
  return page + "</tbody></table></body></html>";
}

}  // namespace numvex::testing
