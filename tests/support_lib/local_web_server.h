// The tests' own web servers and proxies on 127.0.0.1 (tests/online/local_web_server.py).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support_lib/test_data.h"

namespace numvex::testing {

/// Proxy credentials the authenticating proxy ("proxy_auth") accepts.
constexpr const char* LocalProxyUser = "numvex";
constexpr const char* LocalProxyPassword = "s3cret:pw";

/// One server process with its listeners: "http", "https" (certificate of the test authority),
/// "https_wrong_host", "https_self_signed", "https_tls11" (nothing newer than TLS 1.1), "proxy", "proxy_auth", "silent"
/// (never answers) and "closed" (refuses). It serves the files under Root() and ends with the object.
class TLocalWebServer {
 public:
  TLocalWebServer();
  ~TLocalWebServer();
  TLocalWebServer(const TLocalWebServer&) = delete;
  TLocalWebServer& operator=(const TLocalWebServer&) = delete;

  int Port(const std::string& role) const;
  /// "http://127.0.0.1:port" or "https://…" for the listener.
  std::string Url(const std::string& role) const;
  /// The folder whose files the origin servers serve.
  const std::filesystem::path& Root() const { return FRoot; }
  /// Writes a file to serve at the path (below the root).
  void Serve(const std::string& path, const std::string& body) const;
  /// The test certificate authority (PEM).
  std::filesystem::path CaBundle() const { return FCerts / "ca.pem"; }
  /// The logged requests (one JSON line each) that contain the text.
  std::vector<std::string> Requests(const std::string& containing) const;

 private:
  TTempDir FDir;
  std::filesystem::path FRoot;
  std::filesystem::path FCerts;
  std::filesystem::path FLog;
  std::map<std::string, int> FPorts;
  int FPid = -1;
  int FInput = -1;
};

/// One server shared by the tests of a program (started on first use).
TLocalWebServer& SharedWebServer();

}  // namespace numvex::testing
