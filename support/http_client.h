// HTTP access as the engine sees it: one request in, the decoded body out; no transport library here.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace numvex {

/// The headers every request sends.
constexpr const char* HttpAcceptHeader = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";
constexpr const char* HttpAcceptEncodingHeader = "gzip, deflate, sdch";
constexpr const char* HttpUserAgentHeader =
    "Mozilla/5.0 (Windows NT 6.1; WOW64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/47.0.2526.80 "
    "Safari/537.36";

/// A forward proxy for one request (plain HTTP to the proxy; https goes through CONNECT).
struct THttpProxy {
  std::string Server;
  int Port = 0;
  std::string Username;  ///< empty: no proxy authentication
  std::string Password;
};

enum class THttpMethod { Get, Post };

/// One request. A reply whose status is not 2xx is a failure that carries the status; redirects are
/// followed only when asked; https is TLS 1.2 or later with the certificate chain and host name
/// always verified.
struct THttpRequest {
  std::string Url;
  THttpMethod Method = THttpMethod::Get;
  std::string Body;         ///< POST only
  std::string ContentType;  ///< POST only
  bool FollowRedirects = false;
  int ConnectTimeoutMs = 10000;
  /// The request fails when no data arrives for this long.
  int ReadTimeoutMs = 30000;
  /// The body after gzip or deflate decoding may not grow beyond this (no decompression bomb).
  std::size_t MaxBodyBytes = 16u << 20;
  std::optional<THttpProxy> Proxy;
};

/// A failed request: connection error, time-out, verification failure or an HTTP error status.
class THttpError : public std::runtime_error {
 public:
  explicit THttpError(const std::string& message, int status = 0) : std::runtime_error(message), FStatus(status) {}
  /// The HTTP status of the reply; 0 when no reply came.
  int Status() const { return FStatus; }

 private:
  int FStatus;
};

/// Performs requests. The desktop program and numvex-cli hand in the libcurl client; tests hand in
/// their own. Each request is independent (no cookies, no shared connection state).
class THttpClient {
 public:
  virtual ~THttpClient() = default;
  /// The body of a 2xx reply, gzip or deflate decoded; throws THttpError on any failure.
  virtual std::string Fetch(const THttpRequest& request) = 0;
};

/// True when the address begins with "https://", letter case ignored.
bool IsHttpsUrl(std::string_view url);

/// The text percent-encoded from UTF-8: letters, digits and "-_.~" as they are, space as "+".
std::string UrlEncode(std::string_view text);

/// Fields "name=value" as a form body: each name and value percent-encoded from UTF-8 (space as "+",
/// letters, digits and "-_.~" as they are), pairs joined by "&". A line without "=" is a name with
/// an empty value.
std::string FormUrlEncode(const std::vector<std::string>& fields);

/// Stand-alone requests: no proxy, connect time-out 10 s, 30 s without data at most, the body capped.
std::string HttpGetString(THttpClient& client, const std::string& url, bool followRedirects);
/// POST of the fields as "application/x-www-form-urlencoded".
std::string HttpPostForm(THttpClient& client, const std::string& url, const std::vector<std::string>& fields,
                         bool followRedirects);
/// GET with redirects followed; the body replaces the file (safe rewrite) only when the request succeeded.
void HttpDownloadFile(THttpClient& client, const std::string& url, const std::filesystem::path& file);

}  // namespace numvex
