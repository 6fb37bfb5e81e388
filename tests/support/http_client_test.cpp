/*
 * Tests the HTTP helpers against TFakeHttpClient, which serves pages from its Pages map and
 * records each THttpRequest. The tests cover https detection, form encoding, the fixed options of
 * standalone GET and POST, and a download that keeps the old file when it fails.
 */
#include "support/http_client.h"

#include <gtest/gtest.h>

#include "support_lib/fake_http_client.h"
#include "support_lib/test_data.h"

namespace numvex {
namespace {

using numvex::testing::ReadFileBytes;
using numvex::testing::TFakeHttpClient;
using numvex::testing::TTempDir;
using numvex::testing::WriteFileBytes;

TEST(HttpClient, HttpsAddressesAreRecognisedWhateverTheirCase) {
  EXPECT_TRUE(IsHttpsUrl("https://example.org/"));
  EXPECT_TRUE(IsHttpsUrl("HTTPS://EXAMPLE.ORG"));
  EXPECT_FALSE(IsHttpsUrl("http://example.org/"));
  EXPECT_FALSE(IsHttpsUrl(" https://example.org/"));
  EXPECT_FALSE(IsHttpsUrl("https:/"));
}

TEST(HttpClient, FormFieldsArePercentEncodedFromUtf8) {
  struct TCase {
    std::vector<std::string> Fields;
    std::string Body;
  };
  const TCase cases[] = {
      {{"name=Иван Петров", "id=42"}, "name=%D0%98%D0%B2%D0%B0%D0%BD+%D0%9F%D0%B5%D1%82%D1%80%D0%BE%D0%B2&id=42"},
      {{"q=a&b=c+d/e", "x=-_.~"}, "q=a%26b%3Dc%2Bd%2Fe&x=-_.~"},
      {{"flag", "empty="}, "flag=&empty="},
      {{}, ""},
  };
  // UTF-8 bytes become upper-case %XX, spaces become +, and - _ . ~ stay. Only the first = splits
  // name from value. A field without = gets an empty value, and fields are joined with &.
  for (const TCase& c : cases) EXPECT_EQ(FormUrlEncode(c.Fields), c.Body);
}

TEST(HttpClient, StandAloneRequestsUseNoProxyBoundedTimeoutsAndACap) {
  TFakeHttpClient client;
  client.Pages["http://host/a"] = "page";
  EXPECT_EQ(HttpGetString(client, "http://host/a", false), "page");
  client.Pages["http://host/form"] = "done";
  EXPECT_EQ(HttpPostForm(client, "http://host/form", {"a=1", "b=x y"}, true), "done");
  ASSERT_EQ(client.Requests.size(), 2u);
  for (const THttpRequest& request : client.Requests) {
    EXPECT_FALSE(request.Proxy);
    EXPECT_GT(request.ConnectTimeoutMs, 0);
    EXPECT_GT(request.ReadTimeoutMs, 0);
    // Every request goes without a proxy, with positive connect and read timeouts and a positive
    // body cap.
    EXPECT_GT(request.MaxBodyBytes, 0u);
  }
  // The third helper argument decides FollowRedirects: false for this GET, true for the POST.
  EXPECT_FALSE(client.Requests[0].FollowRedirects);
  const THttpRequest& post = client.Requests[1];
  EXPECT_EQ(post.Method, THttpMethod::Post);
  EXPECT_TRUE(post.FollowRedirects);
  EXPECT_EQ(post.ContentType, "application/x-www-form-urlencoded");
  EXPECT_EQ(post.Body, "a=1&b=x+y");
}

TEST(HttpClient, DownloadedFileIsReplacedOnlyBySuccess) {
  TTempDir dir;
  const auto file = dir / "update.bin";
  WriteFileBytes(file, "old");
  TFakeHttpClient client;
  // The body holds an embedded NUL, so the expected file content is built with an explicit length
  // of 9.
  client.Pages["http://host/new"] = std::string("new\0bytes", 9);
  HttpDownloadFile(client, "http://host/new", file);
  EXPECT_EQ(ReadFileBytes(file), std::string("new\0bytes", 9));
  EXPECT_TRUE(client.Requests.back().FollowRedirects);
  // A missing page throws THttpError and the file keeps the last successful download.
  EXPECT_THROW(HttpDownloadFile(client, "http://host/missing", file), THttpError);
  EXPECT_EQ(ReadFileBytes(file), std::string("new\0bytes", 9));
}

}  // namespace
}  // namespace numvex
