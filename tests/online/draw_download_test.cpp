/*
 * Tests the download of draws from a results site into the workspace archive, using a fake HTTP
 * client whose pages are looked up by address. The fixture builds a workspace, proxy settings and
 * a page fetcher over a fresh folder. Open rebuilds them so a test can start from its own settings
 * text, and Download runs the command while counting view refreshes and stake checks. The free
 * tests cover building a page address from a date and reading one page into a draw. The fixture
 * tests trace which days are asked for, what is saved after each draw, and how failures reach the
 * retry question.
 */
#include "online/draw_download.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/record_io.h"
#include "online/page_fetcher.h"
#include "online/proxy_list.h"
#include "online/proxy_page.h"
#include "online/proxy_settings.h"
#include "online/results_page.h"
#include "support/recording_host.h"
#include "support_lib/fake_http_client.h"
#include "support_lib/record_fixture.h"
#include "support_lib/test_data.h"
#include "workspace/workspace.h"

namespace numvex {
namespace {

using numvex::testing::MakeDraw;
using numvex::testing::ProxyPage;
using numvex::testing::ProxyRow;
using numvex::testing::ReadFileBytes;
using numvex::testing::ResultsPage;
using numvex::testing::TFakeHttpClient;
using numvex::testing::TTempDir;
using numvex::testing::WriteFileBytes;

constexpr const char* Site = "https://results.example";
constexpr const char* ListUrl = "http://list.example/";

// Gives the address a run asks for on one yyyymmdd day, in the form checked in AddressOfADate, so
// expectations can be written as dates.
std::string PageUrl(int ymd) { return ResultsPageAddress(Site, ymd); }

// Copies the DrawSize numbers of a draw into a vector so a whole draw compares in one EXPECT.
std::vector<int> NumbersOf(const TDrawRec& draw) { return {draw.Nums, draw.Nums + DrawSize}; }

// A workspace in a fresh folder whose pages come from a table.
struct TDrawDownloadTest : ::testing::Test {
  TTempDir Dir;
  TRecordingHost Host;
  TFakeHttpClient Client;
  std::unique_ptr<TWorkspace> Workspace;
  std::unique_ptr<TProxySettings> Proxy;
  std::unique_ptr<TPageFetcher> Fetcher;
  int Refreshes = 0;
  TSubscription RefreshSubscription;
  int StakeChecks = 0;

  void SetUp() override { Open(""); }
  void Open(const std::string& settingsText) {
    // The settings file is written before the workspace is built so the workspace reads this text;
    // SetUp passes an empty text.
    WriteFileBytes(Dir / "Numvex_6aus49.ini", settingsText);
    // The fetcher is built over *Proxy and the proxy settings over the workspace's settings, so
    // both are dropped before the workspace they depend on is replaced.
    Fetcher.reset();
    Proxy.reset();
    Workspace = std::make_unique<TWorkspace>(Host, TDataFolder(Dir.Path()));
    // Every refresh the workspace announces bumps Refreshes; the subscription is held in a member
    // for the life of the test.
    RefreshSubscription = Workspace->OnRefreshViews([this](bool) { ++Refreshes; });
    Proxy = std::make_unique<TProxySettings>(Host, Workspace->Settings(), nullptr);
    Proxy->Load();
    Fetcher = std::make_unique<TPageFetcher>(Host, Client, *Proxy, ListUrl);
  }
  TDrawsArchive& Archive() { return Workspace->Archive(); }
  // With askToRetry false, the first failure ends the run without a question. The callback given
  // as the stake check only counts its calls.
  TDownloadResult Download(int lastYmd, bool askToRetry = true) {
    TDownloadOptions options;
    options.ResultsPageUrl = Site;
    options.LastYmd = lastYmd;
    options.AskToRetry = askToRetry;
    return RunDrawsDownload(*Workspace, *Fetcher, options, [this] { ++StakeChecks; });
  }
  // The draws the archive file holds.
  TDrawsArray SavedDraws() const { return DecodeRecords<TDrawRec>(ReadFileBytes(Dir / "Numvex_6aus49.ldr")); }
  // Keeps only the retry questions among the host's recorded messages.
  std::vector<std::string> Questions() const { return Host.MessagesOf(TMessageKind::ErrorQuestion); }
};

TEST(ResultsPage, AddressOfADate) {
  EXPECT_EQ(ResultsPageAddress("https://x.example/", 20240403),
            "https://x.example/en/german-lottery/results-winning-numbers/03-04-2024");
  EXPECT_EQ(ResultsPageAddress("http://127.0.0.1:8080", 19551009),
            "http://127.0.0.1:8080/en/german-lottery/results-winning-numbers/09-10-1955");
}

TEST(ResultsPage, ReadsTheSixNumbersInPageOrderAndTheExtraNumber) {
  const auto draw = ReadResultsPage(ResultsPage({5, 12, 19, 27, 33, 44}, 7), 4321, "2024-04-03");
  ASSERT_TRUE(draw);
  EXPECT_EQ(NumbersOf(*draw), (std::vector<int>{5, 12, 19, 27, 33, 44}));
  EXPECT_EQ(draw->Extra, 7);
  EXPECT_EQ(draw->Number, 4321);
  EXPECT_EQ(draw->DateText.Str(), "2024-04-03");
  // Stored as the page gives them: no sorting, no range check.
  const auto raw = ReadResultsPage(ResultsPage({44, 3, 77, 3, 1, 9}, 12), 1, "2024-04-06");
  ASSERT_TRUE(raw);
  EXPECT_EQ(NumbersOf(*raw), (std::vector<int>{44, 3, 77, 3, 1, 9}));
}

TEST(ResultsPage, IncompletePagesGiveNoDraw) {
  EXPECT_FALSE(ReadResultsPage(ResultsPage({5, 12, 19, 27, 33}, 7), 1, "2024-04-03"));
  EXPECT_FALSE(ReadResultsPage(ResultsPage({5, 12, 19, 27, 33, 44}, std::nullopt), 1, "2024-04-03"));
  EXPECT_FALSE(ReadResultsPage("<html>no draw on this day</html>", 1, "2024-04-03"));
  // A result block with one number item and nothing after it throws, while the pages above simply
  // give no draw.
  EXPECT_THROW(ReadResultsPage("<div class=\"l-results-numbers\"><li class=\"l-lottery-number  \">5</li>", 1, "x"),
               std::exception);
}

// The newest saved draw is number 100 on 2024-03-30 and the run goes to 2024-04-07. Only 04-03 and
// 04-06 hold results. 04-05 has no result block and the other days are not in the table, so those
// days add nothing and raise no question.
TEST_F(TDrawDownloadTest, AppendsTheDrawsOfTheDaysAfterTheNewestAndSkipsMissingPages) {
  Archive().Append(MakeDraw(100, {1, 2, 3, 4, 5, 6}, 0, "2024-03-30"));
  ASSERT_NO_THROW(Archive().Save());
  Client.Pages[PageUrl(20240403)] = ResultsPage({5, 12, 19, 27, 33, 44}, 7);
  Client.Pages[PageUrl(20240405)] = "<html>no result block</html>";
  Client.Pages[PageUrl(20240406)] = ResultsPage({8, 1, 49, 23, 17, 30}, 0);
  // Saved after each draw: the file already holds the first draw when the second page is asked for.
  Client.OnRequest = [this](const THttpRequest& request) -> std::optional<std::string> {
    if (request.Url == PageUrl(20240406)) {
      EXPECT_EQ(SavedDraws().size(), 2u);
    }
    return std::nullopt;
  };

  const TDownloadResult result = Download(20240407);
  EXPECT_EQ(result.Added, 2);
  EXPECT_EQ(result.Failure, "");
  // Asking starts the day after the newest draw, 2024-03-31, and runs through the last day
  // inclusive: eight addresses in date order.
  std::vector<std::string> expected = {PageUrl(20240331)};
  for (int day = 20240401; day <= 20240407; ++day) expected.push_back(PageUrl(day));
  EXPECT_EQ(Client.Urls(), expected);

  const TDrawsArray saved = SavedDraws();
  ASSERT_EQ(saved.size(), 3u);
  // New draws are numbered on from the newest saved one: 101 and then 102.
  EXPECT_EQ(saved[1].Number, 101);
  EXPECT_EQ(saved[1].DateText.Str(), "2024-04-03");
  EXPECT_EQ(NumbersOf(saved[1]), (std::vector<int>{5, 12, 19, 27, 33, 44}));
  EXPECT_EQ(saved[1].Extra, 7);
  EXPECT_EQ(saved[2].Number, 102);
  EXPECT_EQ(saved[2].DateText.Str(), "2024-04-06");
  EXPECT_EQ(Archive().Count(), 3);
  // Two draws were added and two refreshes were seen, while the stake check ran only once for the
  // whole run.
  EXPECT_EQ(Refreshes, 2);
  EXPECT_EQ(StakeChecks, 1);
  EXPECT_TRUE(Questions().empty());
  // The command's frame: wait window and status text around the loop, busy state back to idle.
  EXPECT_EQ(Host.WaitTexts().front(), "Загрузка архива тиражей...");
  EXPECT_FALSE(Host.WaitVisible());
  EXPECT_NE(std::find(Host.StatusTexts().begin(), Host.StatusTexts().end(), "Загрузка тиража 2024-04-03..."),
            Host.StatusTexts().end());
  EXPECT_EQ(Host.LastStatus(), "");
  EXPECT_TRUE(Host.IsIdle());
  // The fetcher has no candidate list once the run is over.
  EXPECT_FALSE(Fetcher->Candidates());
}

// With an empty archive the first day asked is 1955-10-09, and the first draw gets number 1.
TEST_F(TDrawDownloadTest, EmptyArchiveStartsWithTheFirstDrawDate) {
  Client.Pages[PageUrl(19551009)] = ResultsPage({13, 41, 3, 23, 12, 16}, 0);
  EXPECT_EQ(Download(19551010).Added, 1);
  EXPECT_EQ(Client.Urls().front(), PageUrl(19551009));
  EXPECT_EQ(Archive().Draws().front().Number, 1);
}

// The newest draw is already on the last day, yet the run still asks for the day after it and adds
// nothing.
TEST_F(TDrawDownloadTest, NewestDrawOnTheLastDayFetchesTheNextDayOnly) {
  Archive().Append(MakeDraw(7, {1, 2, 3, 4, 5, 6}, 0, "2024-04-06"));
  EXPECT_EQ(Download(20240406).Added, 0);
  EXPECT_EQ(Client.Urls(), (std::vector<std::string>{PageUrl(20240407)}));
}

// A newest draw whose date does not read makes the run start at the first draw date, as with an
// empty archive.
TEST_F(TDrawDownloadTest, NewestDrawWithoutAReadableDateStartsAtTheFirstDrawDate) {
  Archive().Append(MakeDraw(7, {1, 2, 3, 4, 5, 6}, 0, "damaged"));
  Download(19551009);
  EXPECT_EQ(Client.Urls(), (std::vector<std::string>{PageUrl(19551009)}));
}

// Only the first request for 04-03 throws a 503. The scripted yes repeats the same address, which
// then serves the page, so the log shows two identical URLs and a single question.
TEST_F(TDrawDownloadTest, FailureAsksToRetryTheSameDate) {
  Archive().Append(MakeDraw(100, {1, 2, 3, 4, 5, 6}, 0, "2024-04-02"));
  int failures = 1;
  Client.OnRequest = [&](const THttpRequest& request) -> std::optional<std::string> {
    if (request.Url == PageUrl(20240403) && failures-- > 0) throw THttpError("HTTP/1.1 503 Service Unavailable", 503);
    return std::nullopt;
  };
  Client.Pages[PageUrl(20240403)] = ResultsPage({5, 12, 19, 27, 33, 44}, 7);
  Host.ScriptAnswers({true});
  EXPECT_EQ(Download(20240403).Added, 1);
  EXPECT_EQ(Client.Urls(), (std::vector<std::string>{PageUrl(20240403), PageUrl(20240403)}));
  ASSERT_EQ(Host.Messages().size(), 1u);
  const TRecordedMessage& question = Host.Messages().front();
  EXPECT_EQ(question.Kind, TMessageKind::ErrorQuestion);
  // The question quotes the error text in double quotes, then a blank line, then the retry prompt.
  EXPECT_EQ(question.Text,
            "Ошибка загрузки архива тиражей с сайта: \"HTTP/1.1 503 Service Unavailable\"\r\rПовторить попытку?");
  EXPECT_EQ(MessageCaption(question.Kind), "Ошибка");
}

// The draw of 04-03 is added and saved. The request for 04-04 fails as a refused connection, and
// answering no ends the run with that text as Failure. Busy state and wait window are still
// undone.
TEST_F(TDrawDownloadTest, NoStopsTheRunAndKeepsWhatWasSaved) {
  Archive().Append(MakeDraw(100, {1, 2, 3, 4, 5, 6}, 0, "2024-04-02"));
  Client.Pages[PageUrl(20240403)] = ResultsPage({5, 12, 19, 27, 33, 44}, 7);
  Client.Failures[PageUrl(20240404)] = 0;
  Host.ScriptAnswers({false});
  const TDownloadResult result = Download(20240410);
  EXPECT_EQ(result.Added, 1);
  EXPECT_EQ(result.Failure, "Connection refused");
  EXPECT_EQ(Client.Urls().back(), PageUrl(20240404));
  EXPECT_EQ(SavedDraws().size(), 2u);
  EXPECT_EQ(StakeChecks, 1);
  EXPECT_TRUE(Host.IsIdle());
  EXPECT_FALSE(Host.WaitVisible());
}

// Without the question, the read error on 04-03 ends the run after one request. The 5000 filler
// characters of the page must not be quoted in full, so the failure stays under 700 characters.
TEST_F(TDrawDownloadTest, WithoutTheQuestionTheFirstFailureStopsTheRun) {
  Archive().Append(MakeDraw(100, {1, 2, 3, 4, 5, 6}, 0, "2024-04-02"));
  Client.Pages[PageUrl(20240403)] =
      "<div class=\"l-results-numbers\">" + std::string(5000, 'x') + "<li class=\"l-lottery-number  \">5</li>";
  const TDownloadResult result = Download(20240410, false);
  EXPECT_TRUE(Host.Messages().empty());
  EXPECT_EQ(result.Added, 0);
  EXPECT_NE(result.Failure.find("Не удалось найти пару идентификаторов"), std::string::npos);
  EXPECT_LT(result.Failure.size(), 700u) << "a page quoted by the error is shortened";
  EXPECT_EQ(Client.Urls().size(), 1u);
}

// In automatic proxy mode each of the two listed candidates gets the failing page once before the
// only question. AttemptNo ends at 3.
TEST_F(TDrawDownloadTest, EveryCandidateIsTriedOnceBeforeTheQuestion) {
  Open("[PROXY]\nProxyMode=1\n");
  Archive().Append(MakeDraw(100, {1, 2, 3, 4, 5, 6}, 0, "2024-04-02"));
  Client.Pages[ProxyListAddress(ListUrl, AutoProxyFilter(true), 1)] =
      ProxyPage(0, {ProxyRow("10.0.0.1", 8080, 0), ProxyRow("10.0.0.2", 3128, 0)});
  std::vector<std::string> proxiesTried;
  Client.OnRequest = [&](const THttpRequest& request) -> std::optional<std::string> {
    if (request.Url != PageUrl(20240403)) return std::nullopt;
    proxiesTried.push_back(request.Proxy ? request.Proxy->Server : "none");
    throw THttpError("Connection timed out");
  };
  Host.ScriptAnswers({false});
  Download(20240403);
  EXPECT_EQ(proxiesTried, (std::vector<std::string>{"10.0.0.1", "10.0.0.2"}));
  EXPECT_EQ(Questions().size(), 1u);
  EXPECT_EQ(Fetcher->AttemptNo(), 3);
  EXPECT_FALSE(Fetcher->Candidates()) << "the list is forgotten when the run ends";
}

// No proxy-list page is in the table, so the search fails. That failure reaches the question, and
// no request ever goes to the results site.
TEST_F(TDrawDownloadTest, FailedProxySearchIsAskedAboutNotPassedOverSilently) {
  Open("[PROXY]\nProxyMode=1\n");
  Archive().Append(MakeDraw(100, {1, 2, 3, 4, 5, 6}, 0, "2024-04-02"));
  Host.ScriptAnswers({false});
  const TDownloadResult result = Download(20240410);
  ASSERT_EQ(Questions().size(), 1u);
  EXPECT_NE(Questions().front().find("Ошибка получения списка proxy-серверов!"), std::string::npos);
  EXPECT_NE(result.Failure, "");
  for (const std::string& url : Client.Urls()) EXPECT_EQ(url.find(Site), std::string::npos);
}

}  // namespace
}  // namespace numvex
