/*
 * Drives TCurlHttpClient against a shared local test server whose certificate authority bundle it
 * is given. The tests cover the headers sent, decoding of compressed bodies, a cap on decoded
 * size, status failures and redirects, allowed schemes, certificate checks, proxies with and
 * without authentication, form posts, timeouts and the proxy environment variables. Every failure
 * surfaces as THttpError. FailureStatus turns a request into the status that error carries, 0 for
 * the failures these tests treat as having no status, and -1 when the fetch succeeds.
 */
#include "online/curl_http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "support_lib/local_web_server.h"

namespace numvex {
namespace {

using numvex::testing::LocalProxyPassword;
using numvex::testing::LocalProxyUser;
using numvex::testing::SharedWebServer;
using numvex::testing::TLocalWebServer;

// Requests against the tests' own servers, with the test certificate authority trusted.
struct TCurlHttpClientTest : ::testing::Test {
  // The server is shared by all tests, so each test serves its pages under paths of its own.
  TLocalWebServer& Server = SharedWebServer();
  // The client trusts only the bundle it is built with. A default-built client must reject the
  // test server's certificate.
  TCurlHttpClient Client{Server.CaBundle()};

  static THttpRequest Get(const std::string& url) {
    THttpRequest request;
    request.Url = url;
    return request;
  }
  // The status of the failure the request ends in; -1 when it succeeds.
  int FailureStatus(THttpClient& client, const THttpRequest& request, std::string* message = nullptr) {
    // Only THttpError is caught, so any other exception escapes and fails the test.
    try {
      client.Fetch(request);
    } catch (const THttpError& error) {
      if (message != nullptr) *message = error.what();
      return error.Status();
    }
    return -1;
  }
};

// About 5000 repetitive lines give a large, highly compressible body, so each encoding's decoder
// has real work to do.
std::string SamplePage() {
  std::string page;
  for (int i = 0; i < 5000; ++i) page += "<li class=\"l-lottery-number  \">" + std::to_string(i % 49 + 1) + "</li>\n";
  return page;
}

// The echo path answers with the request it received, headers included. Each header must carry the
// client's constant value exactly.
TEST_F(TCurlHttpClientTest, SendsTheProgramsHeaders) {
  const std::string echo = Client.Fetch(Get(Server.Url("http") + "/echo"));
  EXPECT_NE(echo.find(std::string("\"accept\": \"") + HttpAcceptHeader + "\""), std::string::npos) << echo;
  EXPECT_NE(echo.find(std::string("\"accept-encoding\": \"") + HttpAcceptEncodingHeader + "\""), std::string::npos)
      << echo;
  EXPECT_NE(echo.find(std::string("\"user-agent\": \"") + HttpUserAgentHeader + "\""), std::string::npos) << echo;
}

TEST_F(TCurlHttpClientTest, DecodesGzipAndBothFormsOfDeflate) {
  const std::string page = SamplePage();
  Server.Serve("encoded/page.html", page);
  // The path prefix picks the server's encoding, and the empty prefix means none. Every variant
  // must decode to the identical page.
  for (const char* encoding : {"", "/gzip", "/deflate", "/rawdeflate"})
    EXPECT_EQ(Client.Fetch(Get(Server.Url("http") + encoding + "/encoded/page.html")), page) << encoding;
}

// The bomb body decodes far beyond the 1 MiB cap. The fetch must fail with status 0 and a size
// message instead of buffering it all.
TEST_F(TCurlHttpClientTest, DecodedBodyIsCapped) {
  THttpRequest request = Get(Server.Url("http") + "/bomb");
  request.MaxBodyBytes = 1 << 20;
  std::string message;
  EXPECT_EQ(FailureStatus(Client, request, &message), 0);
  EXPECT_NE(message.find("больше допустимого размера"), std::string::npos) << message;
}

TEST_F(TCurlHttpClientTest, ErrorStatusesAndRedirects) {
  for (int status : {404, 407, 500, 503}) {
    std::string message;
    // The HTTP status is carried by the error and also appears in its message.
    EXPECT_EQ(FailureStatus(Client, Get(Server.Url("http") + "/status/" + std::to_string(status)), &message), status);
    EXPECT_NE(message.find(std::to_string(status)), std::string::npos) << message;
  }
  Server.Serve("moved/target.html", "arrived");
  THttpRequest redirect = Get(Server.Url("http") + "/redirect?to=/moved/target.html");
  EXPECT_EQ(FailureStatus(Client, redirect), 302) << "a page request does not follow redirects";
  redirect.FollowRedirects = true;
  EXPECT_EQ(Client.Fetch(redirect), "arrived");
  // Only http and https are spoken, also behind a redirect.
  EXPECT_EQ(FailureStatus(Client, Get("file:///etc/hostname")), 0);
  // A redirect to a file URL must fail in some way; any result other than -1 passes.
  redirect.Url = Server.Url("http") + "/redirect?to=file:///etc/hostname";
  EXPECT_NE(FailureStatus(Client, redirect), -1);
}

TEST_F(TCurlHttpClientTest, CertificatesAreAlwaysVerified) {
  Server.Serve("tls/page.html", "secure");
  EXPECT_EQ(Client.Fetch(Get(Server.Url("https") + "/tls/page.html")), "secure");
  std::string message;
  EXPECT_EQ(FailureStatus(Client, Get(Server.Url("https_wrong_host") + "/tls/page.html"), &message), 0);
  EXPECT_NE(message.find("127.0.0.1"), std::string::npos) << message;
  EXPECT_EQ(FailureStatus(Client, Get(Server.Url("https_self_signed") + "/tls/page.html"), &message), 0);
  EXPECT_NE(message.find("certificate"), std::string::npos) << message;
  EXPECT_EQ(FailureStatus(Client, Get(Server.Url("https_tls11") + "/tls/page.html")), 0) << "TLS 1.2 at least";
  TCurlHttpClient systemRoots;
  EXPECT_EQ(FailureStatus(systemRoots, Get(Server.Url("https") + "/tls/page.html")), 0)
      << "the test authority is trusted only when named";
}

// Over http the proxy sees an absolute-URI GET; over https it sees a CONNECT tunnel. The last two
// proxy records follow the loop's order.
TEST_F(TCurlHttpClientTest, ForwardProxyForHttpAndTunnelForHttps) {
  Server.Serve("proxied/page.html", "through the proxy");
  for (const char* origin : {"http", "https"}) {
    THttpRequest request = Get(Server.Url(origin) + "/proxied/page.html");
    request.Proxy = THttpProxy{"127.0.0.1", Server.Port("proxy"), "", ""};
    EXPECT_EQ(Client.Fetch(request), "through the proxy") << origin;
  }
  const auto seen = Server.Requests("\"role\": \"proxy\"");
  ASSERT_GE(seen.size(), 2u);
  EXPECT_NE(seen[seen.size() - 2].find("\"method\": \"GET\", \"path\": \"http://127.0.0.1:"), std::string::npos);
  EXPECT_NE(seen.back().find("\"method\": \"CONNECT\""), std::string::npos);
}

// A wrong password must fail and report 407, and an empty user name must fail as well, for both
// origins.
TEST_F(TCurlHttpClientTest, ProxyAuthentication) {
  Server.Serve("auth/page.html", "authorised");
  for (const char* origin : {"http", "https"}) {
    THttpRequest request = Get(Server.Url(origin) + "/auth/page.html");
    request.Proxy = THttpProxy{"127.0.0.1", Server.Port("proxy_auth"), LocalProxyUser, LocalProxyPassword};
    EXPECT_EQ(Client.Fetch(request), "authorised") << origin;
    request.Proxy->Password = "wrong";
    std::string message;
    const int status = FailureStatus(Client, request, &message);
    EXPECT_NE(status, -1) << origin;
    EXPECT_NE(message.find("407"), std::string::npos) << message;
    request.Proxy->Username.clear();
    EXPECT_NE(FailureStatus(Client, request), -1) << origin;
  }
}

// Field values are percent-encoded as UTF-8 bytes and spaces become "+".
TEST_F(TCurlHttpClientTest, PostSendsTheEncodedForm) {
  const std::string echo = HttpPostForm(Client, Server.Url("http") + "/echo", {"name=Иван", "n=1 2"}, true);
  EXPECT_NE(echo.find("\"method\": \"POST\""), std::string::npos) << echo;
  EXPECT_NE(echo.find("\"content-type\": \"application/x-www-form-urlencoded\""), std::string::npos) << echo;
  EXPECT_NE(echo.find("\"body\": \"name=%D0%98%D0%B2%D0%B0%D0%BD&n=1+2\""), std::string::npos) << echo;
}

// With a 1000 ms read timeout the silent server must fail well under 5 s. The idle callback must
// run repeatedly while the client waits, and a refused connection must fail with a non-empty
// message.
TEST_F(TCurlHttpClientTest, SilentServerTimesOutAndTheWindowKeepsRunning) {
  int idleCalls = 0;
  Client.OnIdle([&] { ++idleCalls; });
  THttpRequest request = Get(Server.Url("silent") + "/never");
  request.ReadTimeoutMs = 1000;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(FailureStatus(Client, request), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_GT(idleCalls, 5);
  std::string message;
  EXPECT_EQ(FailureStatus(Client, Get(Server.Url("closed") + "/"), &message), 0);
  EXPECT_FALSE(message.empty());
}

// Both proxy variables point at a port that refuses connections. A request with no Proxy set must
// still reach the server directly over http and https.
TEST_F(TCurlHttpClientTest, RequestsWithoutProxyIgnoreTheEnvironment) {
  Server.Serve("direct/page.html", "direct");
  const std::string refusing = Server.Url("closed");
  setenv("http_proxy", refusing.c_str(), 1);
  setenv("https_proxy", refusing.c_str(), 1);
  const std::string direct = Client.Fetch(Get(Server.Url("http") + "/direct/page.html"));
  const std::string secure = Client.Fetch(Get(Server.Url("https") + "/direct/page.html"));
  // The variables are cleared before the checks, so no later test runs with them set.
  unsetenv("http_proxy");
  unsetenv("https_proxy");
  EXPECT_EQ(direct, "direct");
  EXPECT_EQ(secure, "direct");
}

}  // namespace
}  // namespace numvex
