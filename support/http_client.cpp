// The stand-alone requests and the form encoding, over any HTTP client.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/http_client.h"

#include "support/safe_file.h"
#include "support/text_encoding.h"

namespace numvex {

namespace {

// Files fetched by the program (update packages, systems) are far smaller than this.
constexpr std::size_t MaxDownloadFileBytes = 256u << 20;

// Only ASCII letters, digits and "-_.~" pass; every byte of a multibyte UTF-8 character fails this
// test and is escaped.
bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

// Every other field keeps its default: GET, no proxy, the standard time-outs and the standard body
// limit.
THttpRequest StandAloneRequest(const std::string& url, bool followRedirects) {
  THttpRequest request;
  request.Url = url;
  request.FollowRedirects = followRedirects;
  return request;
}

}  // namespace

std::string UrlEncode(std::string_view text) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string out;
  // Three output bytes per input byte is the worst case.
  out.reserve(text.size() * 3);
  for (const unsigned char c : text) {
    if (IsUnreserved(c)) {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      // Each escaped byte becomes two upper-case hex digits, high half first, e.g. "/" gives
      // "%2F".
      out += Hex[c >> 4];
      out += Hex[c & 15];
    }
  }
  return out;
}

bool IsHttpsUrl(std::string_view url) { return url.size() >= 8 && SameText(url.substr(0, 8), "https://"); }

std::string FormUrlEncode(const std::vector<std::string>& fields) {
  std::string body;
  for (const std::string& field : fields) {
    // Only the first "=" splits, so "a=b=c" sends name "a" and value "b%3Dc"; with no "=" the
    // whole line is the name and nothing follows the "=".
    const std::size_t equals = field.find('=');
    const std::string_view line(field);
    if (!body.empty()) body += '&';
    body += UrlEncode(line.substr(0, equals));
    body += '=';
    if (equals != std::string_view::npos) body += UrlEncode(line.substr(equals + 1));
  }
  return body;
}

std::string HttpGetString(THttpClient& client, const std::string& url, bool followRedirects) {
  return client.Fetch(StandAloneRequest(url, followRedirects));
}

std::string HttpPostForm(THttpClient& client, const std::string& url, const std::vector<std::string>& fields,
                         bool followRedirects) {
  THttpRequest request = StandAloneRequest(url, followRedirects);
  request.Method = THttpMethod::Post;
  request.ContentType = "application/x-www-form-urlencoded";
  request.Body = FormUrlEncode(fields);
  return client.Fetch(request);
}

void HttpDownloadFile(THttpClient& client, const std::string& url, const std::filesystem::path& file) {
  THttpRequest request = StandAloneRequest(url, true);
  // Raises the body limit above the request's default of 16 MiB, for larger files.
  request.MaxBodyBytes = MaxDownloadFileBytes;
  // Fetch throws on any failure before SafeWriteFile runs, so a failed download leaves the file as
  // it was.
  SafeWriteFile(file, client.Fetch(request));
}

}  // namespace numvex
