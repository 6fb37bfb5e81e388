// The HTTP client of the program on libcurl (OpenSSL, zlib), loaded at the first request.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/curl_http_client.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "support/format.h"
#include "support/shared_library.h"
#include "support/text_encoding.h"
#include "support/translation.h"

namespace numvex {

namespace {

/// libcurl, opened at the first request: a run that never downloads does not load it and the TLS
/// libraries behind it.
struct TCurlApi {
  // Declared first so it is constructed before the members below, whose initialisers look up their
  // functions in it.
  TSharedLibrary Library{"libcurl.so.4", "libcurl.so"};
  template <class TFunction>
  TFunction* Load(const char* name) const {
    return Library.Function<TFunction>(name);
  }
  decltype(&curl_global_init) GlobalInit = Load<decltype(curl_global_init)>("curl_global_init");
  decltype(&curl_easy_init) EasyInit = Load<decltype(curl_easy_init)>("curl_easy_init");
  decltype(&curl_easy_cleanup) EasyCleanup = Load<decltype(curl_easy_cleanup)>("curl_easy_cleanup");
  decltype(&curl_easy_setopt) EasySetopt = Load<decltype(curl_easy_setopt)>("curl_easy_setopt");
  decltype(&curl_easy_perform) EasyPerform = Load<decltype(curl_easy_perform)>("curl_easy_perform");
  decltype(&curl_easy_getinfo) EasyGetinfo = Load<decltype(curl_easy_getinfo)>("curl_easy_getinfo");
  decltype(&curl_easy_strerror) EasyStrerror = Load<decltype(curl_easy_strerror)>("curl_easy_strerror");
  decltype(&curl_slist_append) SlistAppend = Load<decltype(curl_slist_append)>("curl_slist_append");
  decltype(&curl_slist_free_all) SlistFreeAll = Load<decltype(curl_slist_free_all)>("curl_slist_free_all");
  decltype(&curl_multi_init) MultiInit = Load<decltype(curl_multi_init)>("curl_multi_init");
  decltype(&curl_multi_cleanup) MultiCleanup = Load<decltype(curl_multi_cleanup)>("curl_multi_cleanup");
  decltype(&curl_multi_add_handle) MultiAddHandle = Load<decltype(curl_multi_add_handle)>("curl_multi_add_handle");
  decltype(&curl_multi_remove_handle) MultiRemoveHandle =
      Load<decltype(curl_multi_remove_handle)>("curl_multi_remove_handle");
  decltype(&curl_multi_perform) MultiPerform = Load<decltype(curl_multi_perform)>("curl_multi_perform");
  decltype(&curl_multi_poll) MultiPoll = Load<decltype(curl_multi_poll)>("curl_multi_poll");
  decltype(&curl_multi_info_read) MultiInfoRead = Load<decltype(curl_multi_info_read)>("curl_multi_info_read");
};

// The static is built once under the language's thread-safe initialisation; if loading throws it
// stays unbuilt and the next call tries again, each failure reported as THttpError.
const TCurlApi& Curl() {
  try {
    static const TCurlApi api;
    return api;
  } catch (const TSharedLibraryError& error) {
    throw THttpError(std::string("libcurl could not be loaded: ") + error.what());
  }
}

// Upper bound of each wait in the idle loop, passed to curl as the poll timeout.
constexpr int IdleInterval = 50;  // ms
constexpr long MaxRedirects = 10;

// What one transfer collects.
struct TTransfer {
  std::string Body;
  // A limit of 0 accepts only an empty body, since any data then exceeds it.
  std::size_t MaxBody = 0;
  bool TooLarge = false;
  std::string StatusLine;
};

// Returning 0 instead of bytes makes libcurl abort the transfer with a write error; TooLarge lets
// TransferError report the size limit rather than that error.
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
  // Returning the full size keeps the transfer going; a smaller value would abort it.
  return size * count;
}

struct TMultiDeleter {
  void operator()(CURLM* multi) const { Curl().MultiCleanup(multi); }
};

// Runs the transfer, waking at least every IdleInterval to call idle, so a window repaints while a
// request waits for its server.
CURLcode Perform(CURL* curl, const std::function<void()>& idle) {
  // Without an idle callback the transfer simply blocks in curl_easy_perform.
  if (!idle) return Curl().EasyPerform(curl);
  std::unique_ptr<CURLM, TMultiDeleter> multi(Curl().MultiInit());
  // Either setup failure is reported as out of memory; the multi handle is still cleaned up by its
  // owner.
  if (!multi || Curl().MultiAddHandle(multi.get(), curl) != CURLM_OK) return CURLE_OUT_OF_MEMORY;
  int running = 1;
  CURLcode result = CURLE_OK;
  while (running > 0) {
    if (Curl().MultiPerform(multi.get(), &running) != CURLM_OK) {
      // A failing multi step ends the loop with a receive error unless a completion message below
      // says otherwise.
      result = CURLE_RECV_ERROR;
      break;
    }
    // Waits until there is activity or IdleInterval passes; idle then runs once per round,
    // including the last.
    if (running > 0) Curl().MultiPoll(multi.get(), nullptr, 0, IdleInterval, nullptr);
    idle();
  }
  int left = 0;
  while (const CURLMsg* message = Curl().MultiInfoRead(multi.get(), &left))
    if (message->msg == CURLMSG_DONE && message->easy_handle == curl) result = message->data.result;
  // The easy handle leaves the multi handle before the latter is cleaned up on return.
  Curl().MultiRemoveHandle(multi.get(), curl);
  return result;
}

void InitialiseCurlOnce() {
  static std::once_flag once;
  // If initialisation throws, std::call_once leaves the flag unset, so the next request tries
  // again.
  std::call_once(once, [] {
    if (Curl().GlobalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw THttpError("libcurl could not be initialised");
  });
}

struct TCurlDeleter {
  void operator()(CURL* curl) const { Curl().EasyCleanup(curl); }
};
struct TSlistDeleter {
  void operator()(curl_slist* list) const { Curl().SlistFreeAll(list); }
};

// Time-outs of a request: curl counts "no data" in whole seconds.
void SetTimeouts(CURL* curl, const THttpRequest& request) {
  Curl().EasySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.ConnectTimeoutMs));
  Curl().EasySetopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  // Curl aborts when under 1 byte per second arrives for this many seconds, rounded up: 1500 ms
  // gives 2 s, and 0 gives at least 1 s.
  Curl().EasySetopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::max(1, (request.ReadTimeoutMs + 999) / 1000)));
}

void SetTls(CURL* curl, const std::filesystem::path& caBundle) {
  // TLS 1.2 is the lowest version allowed; peer verification plus host level 2 checks both the
  // chain and the name.
  Curl().EasySetopt(curl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  Curl().EasySetopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  Curl().EasySetopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!caBundle.empty()) Curl().EasySetopt(curl, CURLOPT_CAINFO, caBundle.c_str());
}

void SetProxy(CURL* curl, const std::optional<THttpProxy>& proxy) {
  if (!proxy) {
    // An empty proxy also keeps the variables http_proxy and https_proxy out of the request.
    Curl().EasySetopt(curl, CURLOPT_PROXY, "");
    return;
  }
  Curl().EasySetopt(curl, CURLOPT_PROXY, proxy->Server.c_str());
  Curl().EasySetopt(curl, CURLOPT_PROXYPORT, static_cast<long>(proxy->Port));
  Curl().EasySetopt(curl, CURLOPT_PROXYTYPE, static_cast<long>(CURLPROXY_HTTP));
  // Credentials are sent only when a user name is set; CURLAUTH_ANY lets curl pick the scheme the
  // proxy offers.
  if (proxy->Username.empty()) return;
  Curl().EasySetopt(curl, CURLOPT_PROXYUSERNAME, proxy->Username.c_str());
  Curl().EasySetopt(curl, CURLOPT_PROXYPASSWORD, proxy->Password.c_str());
  Curl().EasySetopt(curl, CURLOPT_PROXYAUTH, static_cast<long>(CURLAUTH_ANY));
}

THttpError TransferError(CURLcode code, const char* detail, const TTransfer& transfer) {
  // An oversize body shows as a write error from curl, so the size message is chosen first.
  if (transfer.TooLarge)
    return THttpError(
        Format(TranslateText("numvex", "Ответ сервера больше допустимого размера (%d байт)"), {transfer.MaxBody}));
  // The error buffer holds curl's detailed text; when it is empty the generic text of the code is
  // used.
  return THttpError(*detail != 0 ? std::string(detail) : std::string(Curl().EasyStrerror(code)));
}

}  // namespace

TCurlHttpClient::TCurlHttpClient(std::filesystem::path caBundle) : FCaBundle(std::move(caBundle)) {}

std::string TCurlHttpClient::Fetch(const THttpRequest& request) {
  // Global initialisation must precede the first easy handle.
  InitialiseCurlOnce();
  std::unique_ptr<CURL, TCurlDeleter> handle(Curl().EasyInit());
  if (!handle) throw THttpError("libcurl could not start a request");
  CURL* curl = handle.get();
  TTransfer transfer;
  transfer.MaxBody = request.MaxBodyBytes;
  // Filled by curl during the transfer and read by TransferError afterwards.
  char detail[CURL_ERROR_SIZE] = {};

  Curl().EasySetopt(curl, CURLOPT_ERRORBUFFER, detail);
  // Keeps libcurl from using signals, as needed when requests run off the main thread.
  Curl().EasySetopt(curl, CURLOPT_NOSIGNAL, 1L);
  Curl().EasySetopt(curl, CURLOPT_URL, request.Url.c_str());
  // Both the first address and any redirect target are limited to http and https.
  Curl().EasySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  Curl().EasySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  Curl().EasySetopt(curl, CURLOPT_FOLLOWLOCATION, request.FollowRedirects ? 1L : 0L);
  Curl().EasySetopt(curl, CURLOPT_MAXREDIRS, MaxRedirects);
  // Sends the header and decodes gzip and deflate replies.
  Curl().EasySetopt(curl, CURLOPT_ACCEPT_ENCODING, HttpAcceptEncodingHeader);
  Curl().EasySetopt(curl, CURLOPT_USERAGENT, HttpUserAgentHeader);
  std::unique_ptr<curl_slist, TSlistDeleter> headers(
      Curl().SlistAppend(nullptr, (std::string("Accept: ") + HttpAcceptHeader).c_str()));
  if (request.Method == THttpMethod::Post) {
    // The list is released for the append and its returned head owned again by headers.
    headers.reset(Curl().SlistAppend(headers.release(), ("Content-Type: " + request.ContentType).c_str()));
    Curl().EasySetopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
    // CURLOPT_POSTFIELDS points at request.Body without copying, so the body must stay alive until
    // Perform returns; the explicit size lets it contain NUL bytes.
    Curl().EasySetopt(curl, CURLOPT_POSTFIELDS, request.Body.c_str());
  }
  Curl().EasySetopt(curl, CURLOPT_HTTPHEADER, headers.get());
  SetTimeouts(curl, request);
  SetTls(curl, FCaBundle);
  SetProxy(curl, request.Proxy);
  Curl().EasySetopt(curl, CURLOPT_WRITEFUNCTION, &WriteBody);
  // Body and header callbacks share the one transfer record.
  Curl().EasySetopt(curl, CURLOPT_WRITEDATA, &transfer);
  Curl().EasySetopt(curl, CURLOPT_HEADERFUNCTION, &ReadHeader);
  Curl().EasySetopt(curl, CURLOPT_HEADERDATA, &transfer);

  const CURLcode code = Perform(curl, FIdle);
  long status = 0;
  // status stays 0 when no response arrived, e.g. a failed connection, leaving the decision to
  // code.
  Curl().EasyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  // An error status says more than a body cut short after it.
  if (status != 0 && (status < 200 || status > 299)) {
    // A 404 reply throws with status 404 even when the transfer itself succeeded; the draw
    // download tells a missing page from other failures by that status.
    const std::string text = transfer.StatusLine.empty() ? Format("HTTP %d", {status}) : transfer.StatusLine;
    throw THttpError(text, static_cast<int>(status));
  }
  // A proxy that refused the tunnel is a failed connection (its reply is not the page's status).
  if (code != CURLE_OK) throw TransferError(code, detail, transfer);
  // Moved out, since transfer is discarded on return.
  return std::move(transfer.Body);
}

}  // namespace numvex
