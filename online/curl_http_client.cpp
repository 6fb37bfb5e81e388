// The HTTP client of the program on libcurl (OpenSSL, zlib).
// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/curl_http_client.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "support/format.h"
#include "support/text_encoding.h"
#include "support/translation.h"

namespace numvex {

namespace {

constexpr int IdleInterval = 50;  // ms
constexpr long MaxRedirects = 10;

// What one transfer collects.
struct TTransfer {
  std::string Body;
  std::size_t MaxBody = 0;
  bool TooLarge = false;
  std::string StatusLine;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<TTransfer*>(user);
  const std::size_t bytes = size * count;
  // The body arrives decoded, so this bounds what a small compressed reply can grow to.
  if (transfer.Body.size() + bytes > transfer.MaxBody) {
    transfer.TooLarge = true;
    return 0;
  }
  transfer.Body.append(data, bytes);
  return bytes;
}

std::size_t ReadHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<TTransfer*>(user);
  const std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) transfer.StatusLine = Trim(line);
  return size * count;
}

struct TMultiDeleter {
  void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

// Runs the transfer, waking at least every IdleInterval to call idle, so a window repaints while a
// request waits for its server.
CURLcode Perform(CURL* curl, const std::function<void()>& idle) {
  if (!idle) return curl_easy_perform(curl);
  std::unique_ptr<CURLM, TMultiDeleter> multi(curl_multi_init());
  if (!multi || curl_multi_add_handle(multi.get(), curl) != CURLM_OK) return CURLE_OUT_OF_MEMORY;
  int running = 1;
  CURLcode result = CURLE_OK;
  while (running > 0) {
    if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
      result = CURLE_RECV_ERROR;
      break;
    }
    if (running > 0) curl_multi_poll(multi.get(), nullptr, 0, IdleInterval, nullptr);
    idle();
  }
  int left = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi.get(), &left))
    if (message->msg == CURLMSG_DONE && message->easy_handle == curl) result = message->data.result;
  curl_multi_remove_handle(multi.get(), curl);
  return result;
}

void InitialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw THttpError("libcurl could not be initialised");
  });
}

struct TCurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct TSlistDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Time-outs of a request: curl counts "no data" in whole seconds.
void SetTimeouts(CURL* curl, const THttpRequest& request) {
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.ConnectTimeoutMs));
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::max(1, (request.ReadTimeoutMs + 999) / 1000)));
}

void SetTls(CURL* curl, const std::filesystem::path& caBundle) {
  curl_easy_setopt(curl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!caBundle.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caBundle.c_str());
}

void SetProxy(CURL* curl, const std::optional<THttpProxy>& proxy) {
  if (!proxy) {
    // An empty proxy also keeps the variables http_proxy and https_proxy out of the request.
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    return;
  }
  curl_easy_setopt(curl, CURLOPT_PROXY, proxy->Server.c_str());
  curl_easy_setopt(curl, CURLOPT_PROXYPORT, static_cast<long>(proxy->Port));
  curl_easy_setopt(curl, CURLOPT_PROXYTYPE, static_cast<long>(CURLPROXY_HTTP));
  if (proxy->Username.empty()) return;
  curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, proxy->Username.c_str());
  curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, proxy->Password.c_str());
  curl_easy_setopt(curl, CURLOPT_PROXYAUTH, static_cast<long>(CURLAUTH_ANY));
}

THttpError TransferError(CURLcode code, const char* detail, const TTransfer& transfer) {
  if (transfer.TooLarge)
    return THttpError(
        Format(TranslateText("numvex", "Ответ сервера больше допустимого размера (%d байт)"), {transfer.MaxBody}));
  return THttpError(*detail != 0 ? std::string(detail) : std::string(curl_easy_strerror(code)));
}

}  // namespace

TCurlHttpClient::TCurlHttpClient(std::filesystem::path caBundle) : FCaBundle(std::move(caBundle)) {}

std::string TCurlHttpClient::Fetch(const THttpRequest& request) {
  InitialiseCurlOnce();
  std::unique_ptr<CURL, TCurlDeleter> handle(curl_easy_init());
  if (!handle) throw THttpError("libcurl could not start a request");
  CURL* curl = handle.get();
  TTransfer transfer;
  transfer.MaxBody = request.MaxBodyBytes;
  char detail[CURL_ERROR_SIZE] = {};

  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_URL, request.Url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, request.FollowRedirects ? 1L : 0L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MaxRedirects);
  // Sends the header and decodes gzip and deflate replies.
  curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, HttpAcceptEncodingHeader);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, HttpUserAgentHeader);
  std::unique_ptr<curl_slist, TSlistDeleter> headers(
      curl_slist_append(nullptr, (std::string("Accept: ") + HttpAcceptHeader).c_str()));
  if (request.Method == THttpMethod::Post) {
    headers.reset(curl_slist_append(headers.release(), ("Content-Type: " + request.ContentType).c_str()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.Body.c_str());
  }
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
  SetTimeouts(curl, request);
  SetTls(curl, FCaBundle);
  SetProxy(curl, request.Proxy);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &ReadHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);

  const CURLcode code = Perform(curl, FIdle);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  // An error status says more than a body cut short after it.
  if (status != 0 && (status < 200 || status > 299)) {
    const std::string text = transfer.StatusLine.empty() ? Format("HTTP %d", {status}) : transfer.StatusLine;
    throw THttpError(text, static_cast<int>(status));
  }
  // A proxy that refused the tunnel is a failed connection (its reply is not the page's status).
  if (code != CURLE_OK) throw TransferError(code, detail, transfer);
  return std::move(transfer.Body);
}

}  // namespace numvex
