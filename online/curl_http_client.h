// The HTTP client of the program on libcurl (OpenSSL, zlib).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>

#include "support/http_client.h"

namespace numvex {

/// Every request gets a fresh transfer: the standard headers, gzip and deflate (zlib-wrapped or
/// raw) decoded with the body capped after decoding, http and https only (redirects too), TLS 1.2
/// or later with chain and host name verified against the system's roots or the given bundle.
/// Requests without a proxy ignore the proxy variables of the environment.
class TCurlHttpClient final : public THttpClient {
 public:
  /// caBundle: the trusted certificate authorities (PEM); empty for the system's roots.
  explicit TCurlHttpClient(std::filesystem::path caBundle = {});

  /// Called about every 50 ms while a request runs, so a window can repaint meanwhile.
  void OnIdle(std::function<void()> idle) { FIdle = std::move(idle); }

  std::string Fetch(const THttpRequest& request) override;

 private:
  std::filesystem::path FCaBundle;
  std::function<void()> FIdle;
};

}  // namespace numvex
