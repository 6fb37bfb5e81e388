/*
 * Runs the whole download end to end against a local web server that serves the newest real draws.
 * It uses the options and fetcher that TOnlineServices builds from a settings text. SetUp writes
 * the real history, minus its last MissingDraws draws, as the archive file and serves one results
 * page for each removed draw. Download builds a fresh workspace and services and runs to the date
 * of the newest real draw. ExpectTheRealArchive then compares the saved file draw by draw with the
 * real history.
 */
#include "online/online_services.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/record_io.h"
#include "online/results_page.h"
#include "stats/stat_fixture.h"
#include "support/recording_host.h"
#include "support_lib/local_web_server.h"
#include "support_lib/memory_secret_store.h"
#include "support_lib/test_data.h"
#include "workspace/workspace.h"

namespace numvex {
namespace {

using numvex::testing::DrawYmd;
using numvex::testing::LoadRealDraws;
using numvex::testing::LocalProxyPassword;
using numvex::testing::LocalProxyUser;
using numvex::testing::ReadFileBytes;
using numvex::testing::ResultsPageOf;
using numvex::testing::ResultsPath;
using numvex::testing::SharedWebServer;
using numvex::testing::TLocalWebServer;
using numvex::testing::TMemorySecretStore;
using numvex::testing::TTempDir;
using numvex::testing::WriteFileBytes;

// The draws that the results site still has to give.
constexpr std::size_t MissingDraws = 12;

// Two draws match when their number, the raw bytes of their numbers array, the extra number and
// the date text are all equal.
bool SameDraw(const TDrawRec& a, const TDrawRec& b) {
  return a.Number == b.Number && std::memcmp(a.Nums, b.Nums, sizeof a.Nums) == 0 && a.Extra == b.Extra &&
         a.DateText.Str() == b.DateText.Str();
}

// The real history without its newest draws in a data folder, and a results site serving those.
struct TRealDownloadTest : ::testing::Test {
  // One server is shared by all tests; each SetUp adds the removed draws' pages under the real/
  // path.
  TLocalWebServer& Server = SharedWebServer();
  TTempDir Dir;
  TRecordingHost Host;
  TMemorySecretStore Store;
  TDrawsArray Real = LoadRealDraws();

  void SetUp() override {
    // At least MissingDraws + 1 draws are needed so that the kept archive is not empty and the
    // range below stays valid.
    ASSERT_GT(Real.size(), MissingDraws);
    const TDrawsArray kept(Real.begin(), Real.end() - MissingDraws);
    WriteFileBytes(Dir / "Numvex_6aus49.ldr", EncodeRecords(kept));
    for (std::size_t i = Real.size() - MissingDraws; i < Real.size(); ++i)
      Server.Serve("real/" + ResultsPath(DrawYmd(Real[i])), ResultsPageOf(Real[i]));
  }
  int LastDate() const { return DrawYmd(Real.back()); }

  // Runs "Загрузка" with the settings text; the stake check counts its calls.
  TDownloadResult Download(const std::string& settings, int& stakeChecks) {
    WriteFileBytes(Dir / "Numvex_6aus49.ini", settings);
    TWorkspace workspace(Host, TDataFolder(Dir.Path()));
    // The archive is loaded before the run so the download continues from the kept draws.
    workspace.Archive().Load();
    TOnlineServices online(workspace, &Store);
    online.ProxySettings().Load();
    // Options come from the settings text, such as ResultsPageUrl and CaBundle; only the last day
    // is set here, to the newest real draw.
    TDownloadOptions options = online.DownloadOptions();
    options.LastYmd = LastDate();
    return RunDrawsDownload(workspace, online.Fetcher(), options, [&] { ++stakeChecks; });
  }
  void ExpectTheRealArchive() const {
    const TDrawsArray saved = DecodeRecords<TDrawRec>(ReadFileBytes(Dir / "Numvex_6aus49.ldr"));
    ASSERT_EQ(saved.size(), Real.size());
    for (std::size_t i = 0; i < Real.size(); ++i) ASSERT_TRUE(SameDraw(saved[i], Real[i])) << "draw " << i;
  }
};

TEST_F(TRealDownloadTest, GzipPagesOverHttpAppendExactlyTheMissingDraws) {
  int stakeChecks = 0;
  const TDownloadResult result =
      Download("[ONLINE]\nResultsPageUrl=" + Server.Url("http") + "/gzip/real\n", stakeChecks);
  EXPECT_EQ(result.Added, static_cast<int>(MissingDraws));
  EXPECT_EQ(result.Failure, "");
  EXPECT_EQ(stakeChecks, 1);
  ExpectTheRealArchive();
  EXPECT_TRUE(Host.MessagesOf(TMessageKind::Error).empty());
}

TEST_F(TRealDownloadTest, HttpsThroughAProxyWithAPassword) {
  // The proxy password sits in the secret store under a key built from the settings path. The last
  // check confirms it never reaches the settings file.
  Store.Secrets["ProxyPassword " + (Dir / "Numvex_6aus49.ini").string()] = LocalProxyPassword;
  const std::string settings =
      "[ONLINE]\nResultsPageUrl=" + Server.Url("https") + "/real/\nCaBundle=" + Server.CaBundle().string() +
      "\n[PROXY]\nProxyMode=2\nProxyServer=127.0.0.1\nProxyPort=" + std::to_string(Server.Port("proxy_auth")) +
      "\nProxyUsername=" + LocalProxyUser + "\n";
  int stakeChecks = 0;
  const TDownloadResult result = Download(settings, stakeChecks);
  EXPECT_EQ(result.Added, static_cast<int>(MissingDraws));
  ExpectTheRealArchive();
  // The server logs the CONNECT tunnels made through the password-protected proxy, and the last
  // one must carry a proxy-authorization header.
  const auto tunnels = Server.Requests("\"role\": \"proxy_auth\", \"method\": \"CONNECT\"");
  ASSERT_FALSE(tunnels.empty());
  EXPECT_NE(tunnels.back().find("proxy-authorization"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(Dir / "Numvex_6aus49.ini").find(LocalProxyPassword), std::string::npos);
}

// The self-signed server fails the certificate check. Declining the retry leaves the archive at
// its kept size, and the failure text names the certificate.
TEST_F(TRealDownloadTest, UntrustedCertificateStopsAtTheRetryQuestion) {
  Host.ScriptAnswers({false});
  int stakeChecks = 0;
  const TDownloadResult result = Download("[ONLINE]\nResultsPageUrl=" + Server.Url("https_self_signed") +
                                              "/real\nCaBundle=" + Server.CaBundle().string() + "\n",
                                          stakeChecks);
  EXPECT_EQ(result.Added, 0);
  ASSERT_EQ(Host.MessagesOf(TMessageKind::ErrorQuestion).size(), 1u);
  EXPECT_NE(result.Failure.find("certificate"), std::string::npos) << result.Failure;
  EXPECT_EQ(stakeChecks, 1);
  EXPECT_EQ(DecodeRecords<TDrawRec>(ReadFileBytes(Dir / "Numvex_6aus49.ldr")).size(), Real.size() - MissingDraws);
}

}  // namespace
}  // namespace numvex
