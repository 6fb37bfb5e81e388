// Ratings: accumulation per comment, the list's texts with the efficiency columns and the chance line,
// the sort, the file and its safety, the rebuild and the CSV export.
#include "betting/ratings.h"

#include <gtest/gtest.h>

#include "betting/betting_error.h"
#include "betting/chance_line.h"
#include "betting/ratings_list.h"
#include "betting/stake_charts.h"
#include "support/safe_file.h"
#include "support_lib/betting_fixture.h"
#include "workspace/main_layout.h"

namespace numvex::testing {
namespace {

// Each stake is kind 1 on draw 10, marked checked, with the profit converted by MoneyFromFloat. A
// match count of -1, as in the test below, makes a stake that Accumulate does not count.
TStakeRec Checked(const std::string& comment, int matches, double profit) {
  TStakeRec stake;
  stake.Kind = 1;
  stake.DrawNumber = 10;
  stake.Checked = 1;
  stake.Matches.Count = matches;
  stake.Profit = MoneyFromFloat(profit);
  stake.Comment.Assign(comment);
  return stake;
}

// The profit is taken in stored money units: -48000 is written as "-4,80" in the export test, and
// a cost of 1.2 becomes 12000 in the chance test.
TRatingRec Row(const std::string& comment, int stakes, int matched, std::int64_t profit = 0) {
  TRatingRec row;
  row.Comment.Assign(comment);
  row.StakeCount = stakes;
  row.MatchSum = matched;
  row.Profit = profit;
  return row;
}

// Gives the comments in the current row order, so sorts and reloads can be compared as whole
// lists.
std::vector<std::string> Comments(const TRatings& ratings) {
  std::vector<std::string> comments;
  for (const TRatingRec& row : ratings.Rows()) comments.push_back(row.Comment.Str());
  return comments;
}

// Every test starts from a freshly opened betting fixture and stops if it cannot open. Texts reads
// one row from column from to column to, both included.
struct TRatingsTest : ::testing::Test, TBettingFixture {
  void SetUp() override { ASSERT_TRUE(Open()); }
  TRatings& Ratings() { return Betting->Ratings(); }
  TRatingsList& List() { return Betting->RatingsList(); }
  std::vector<std::string> Texts(int row, int from, int to) {
    std::vector<std::string> texts;
    for (int column = from; column <= to; ++column) texts.push_back(List().CellText(row, column));
    return texts;
  }
};

// Case is ignored for Cyrillic text too, so "мЕТОД ABC" joins row 0: 2 stakes, 3+1 = 4 matches,
// and -1 + -1 = -2 profit. The stake with -1 matches adds nothing.
TEST_F(TRatingsTest, CommentsAccumulateIgnoringCaseAndKeepTheFirstSpelling) {
  Ratings().Accumulate(Checked("Метод abc", 3, -1));
  Ratings().Accumulate(Checked("мЕТОД ABC", 1, -1));
  Ratings().Accumulate(Checked("другой", 0, -1));
  TStakeRec open = Checked("Метод abc", -1, 0);
  Ratings().Accumulate(open);
  ASSERT_EQ(Ratings().Count(), 2);
  const TRatingRec& row = Ratings().Row(0);
  EXPECT_EQ(row.Comment.Str(), "Метод abc");
  EXPECT_EQ(row.StakeCount, 2);
  EXPECT_EQ(row.MatchSum, 4);
  EXPECT_EQ(row.ByMatches[3], 1);
  EXPECT_EQ(row.ByMatches[1], 1);
  EXPECT_EQ(row.Profit, MoneyFromFloat(-2));
  EXPECT_EQ(Ratings().IndexOf("ДРУГОЙ"), 1);
}

// Columns 6 to 12 count stakes by 0 to 6 matches, so the single 3-match stake shows as "1" in
// column 9.
TEST_F(TRatingsTest, TheListShowsResultsEfficiencyAndChance) {
  Ratings().Accumulate(Checked("abc", 3, -1));
  EXPECT_EQ(Texts(0, 0, 12),
            (std::vector<std::string>{"abc", "1", "3", "3,000", "-1,00", "-1,00", "0", "0", "0", "1", "0", "0", "0"}));
  // 1000 stakes, 18 of them with 3 matches.
  TRatingRec row = Row("many", 1000, 0);
  // A random stake has 3 matches with chance 246820/13983816, so 1000 stakes expect about 17.65
  // such matches. Relative: 18/17.65 gives 101,981%. Absolute: (18 - 17.65)/1000 gives 0,035%.
  // Expected shows the count itself.
  row.ByMatches[3] = 18;
  Ratings().Assign({row});
  const int e3 = static_cast<int>(TRatingColumn::FirstExpected) + 3;
  List().SetEfficiencyMode(TEfficiencyMode::Absolute);
  EXPECT_EQ(List().CellText(0, e3), "0,035%");
  List().SetEfficiencyMode(TEfficiencyMode::Relative);
  EXPECT_EQ(List().CellText(0, e3), "101,981%");
  List().SetEfficiencyMode(TEfficiencyMode::Expected);
  EXPECT_EQ(List().CellText(0, e3), "18");
  // The mode is kept in the layout; Expected is stored as 0, which differs from the default of 1
  // passed here.
  EXPECT_EQ(Workspace->ReadLayoutInt("RatingsEffMode", 1), 0);
  // The chance line: what 1000 random stakes would win and gain with the prizes and the cost.
  SetPrices(1.2, {{3, 10}});
  // With only the 3-match prize set, 1000 × 17.65/1000 × 10 gives 176,50 won. The stakes cost 1000
  // × 1.2 = 1200, so the gain is 176,50 - 1200 = -1023,50.
  EXPECT_EQ(Texts(0, 20, 21), (std::vector<std::string>{"176,50", "-1023,50"}));
  // An empty row shows no averages, efficiency or chance.
  Ratings().Assign({Row("empty", 0, 0)});
  // A row with no stakes leaves its averages, efficiency and chance blank.
  EXPECT_EQ(List().CellText(0, 3), "");
  EXPECT_EQ(List().CellText(0, e3), "");
  EXPECT_EQ(List().CellText(0, 21), "");
  // A negative stake count makes the comment cell show BadDataText.
  Ratings().Assign({Row("bad", -5, 0)});
  EXPECT_EQ(List().CellText(0, 0), TRatingsList::BadDataText);
}

TEST(ChanceLine, ExpectationsOfARandomStake) {
  long double total = 0;
  for (int m = 0; m <= DrawSize; ++m) total += MatchChance(m);
  EXPECT_NEAR(static_cast<double>(total), 1.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(TChanceLine::MeanMatches()), 36.0 / 49.0, 1e-15);
  TConfigData config;
  config.Cost = MoneyFromFloat(1.2);
  config.Profits = {{3, MoneyFromFloat(10)}, {3, MoneyFromFloat(99)}, {6, MoneyFromFloat(1000000)}};
  const TChanceLine chance(config);
  // The first row for a match count pays, as in checking.
  const long double prize = (246820.0L * 10 + 1000000.0L) / 13983816 * MoneyScale;
  EXPECT_NEAR(static_cast<double>(chance.PrizePerStake()), static_cast<double>(prize), 1e-6);
  EXPECT_NEAR(static_cast<double>(chance.ProfitPerStake()), static_cast<double>(prize - 12000), 1e-6);
}

TEST_F(TRatingsTest, SortIsAStrictWeakOrderWithEmptyRowsLast) {
  // Averages 1/3 and 0.334 differ by less than the rounded hundredths the old comparison used.
  Ratings().Assign({Row("b", 3, 1, 50000), Row("none", 0, 0), Row("a", 1000, 334, -10000), Row("C", 2, 2, 10000)});
  List().Sort(static_cast<int>(TRatingColumn::Average), true);
  EXPECT_EQ(Comments(Ratings()), (std::vector<std::string>{"C", "a", "b", "none"}));
  List().Sort(static_cast<int>(TRatingColumn::Average), false);
  EXPECT_EQ(Comments(Ratings()), (std::vector<std::string>{"b", "a", "C", "none"}));
  // The first click on the comment column sorts ascending, ignoring case; a second click on the
  // same column reverses the order.
  List().ClickColumn(static_cast<int>(TRatingColumn::Comment));
  EXPECT_EQ(Comments(Ratings()), (std::vector<std::string>{"a", "b", "C", "none"}));
  List().ClickColumn(static_cast<int>(TRatingColumn::Comment));
  EXPECT_EQ(Comments(Ratings()), (std::vector<std::string>{"C", "b", "a", "none"}));
  // Every row has zero 2-match stakes, so equal keys leave the earlier order in place.
  List().Sort(static_cast<int>(TRatingColumn::FirstExpected) + 2, false);  // "E2": the order stays
  EXPECT_EQ(Comments(Ratings()), (std::vector<std::string>{"C", "b", "a", "none"}));
  List().Sort(static_cast<int>(TRatingColumn::AverageProfit), true);
  EXPECT_EQ(Comments(Ratings()), (std::vector<std::string>{"b", "C", "a", "none"}));
  // The sort is remembered in the layout file and the file follows the order.
  int column = -1;
  bool descending = false;
  ASSERT_TRUE(Workspace->LayoutStore().ReadSortType(RatingsListName, column, descending));
  EXPECT_EQ(column, 5);
  EXPECT_TRUE(descending);
  // A second instance loading the same file finds the sorted order, so Sort also rewrites the
  // file.
  TRatings again(Ratings().File());
  again.Load();
  EXPECT_EQ(Comments(again), Comments(Ratings()));
}

TEST_F(TRatingsTest, AFileThatCouldNotBeReadIsNotOverwritten) {
  Ratings().Assign({Row("keep", 1, 1)});
  Ratings().Save();
  const std::string bytes = ReadFileBytes(Ratings().File());
  ASSERT_EQ(bytes.size(), 304u);
  // A file that cannot be read: a folder of that name stands in for an unreadable file.
  TRatings unreadable(Dir / "folder.lrt");
  // Load throws and sets ReadFailed. Save then throws as well, so the content that was never read
  // is not replaced by an empty list. AssignRebuilt clears the flag.
  std::filesystem::create_directory(unreadable.File());
  EXPECT_THROW(unreadable.Load(), TFileError);
  EXPECT_TRUE(unreadable.ReadFailed());
  EXPECT_THROW(unreadable.Save(), TFileError);
  unreadable.AssignRebuilt({});
  EXPECT_FALSE(unreadable.ReadFailed());
}

TEST_F(TRatingsTest, RatingsReachTheFileBeforeTheStakesAreMarked) {
  FillDraws(100, 110);
  Stakes().Append(Stake({31, 32, 33, 34, 35, 40}, 110), 1);
  // The ratings file cannot be written: a folder stands in its place.
  std::filesystem::remove(Ratings().File());
  // Replacing the ratings file with a folder makes the save of the ratings fail inside Check. The
  // stake on disk must stay unchecked, memory holds no rating, and the host is no longer busy.
  std::filesystem::create_directory(Ratings().File());
  try {
    Stakes().Check();
    FAIL() << "the check succeeded";
  } catch (const TBettingError& error) {
    EXPECT_EQ(std::string(error.what()).rfind("Ошибка проверки ставок!\r\r", 0), 0u) << error.what();
  }
  EXPECT_EQ(StakesOnDisk()[0].Checked, 0);
  EXPECT_EQ(Ratings().Count(), 0);
  EXPECT_EQ(Host.BusyCount(), 0);
  // Once the folder is gone, the same check succeeds and marks 1 stake.
  std::filesystem::remove(Ratings().File());
  EXPECT_EQ(Stakes().Check(), 1);
  EXPECT_EQ(Ratings().Count(), 1);
}

TEST_F(TRatingsTest, RebuildAsksAndTakesTheCheckedStakesOfTheFile) {
  FillDraws(100, 110);
  Stakes().Append(Stake({31, 32, 33, 34, 35, 40}, 110, "one"), 1);
  Stakes().Append(Stake({31, 32, 1, 2, 3, 4}, 110, "two"), 1);
  Stakes().Check();
  Ratings().Accumulate(Checked("deleted stakes", 2, 0));
  // Rebuild asks the host first. A "no" keeps all three rows; a "yes" rebuilds from the two
  // checked stakes in the file, dropping the row for deleted stakes.
  Host.ScriptAnswers({false});
  EXPECT_FALSE(List().Rebuild());
  EXPECT_EQ(Ratings().Count(), 3);
  Host.ScriptAnswers({true});
  EXPECT_TRUE(List().Rebuild());
  EXPECT_EQ(Ratings().Count(), 2);
  // Clearing the stakes rebuilds (after its question) from an empty file.
  Host.ScriptAnswers({true});
  Betting->ClearStakes();
  EXPECT_EQ(Ratings().Count(), 0);
  EXPECT_EQ(Stakes().Count(), 0);
}

TEST_F(TRatingsTest, CsvExportHasTheHeaderOfTheListAndThirteenFields) {
  Ratings().Assign({Row("Метод \"1\"", 4, 3, -48000), Row("empty", 0, 0)});
  const auto file = Dir / "ratings.csv";
  List().ExportCsv(file);
  const std::string text = ReadFileBytes(file);
  EXPECT_EQ(text.rfind("\"Комментарий\";\"Ставок\";\"Угадано\";\"Среднее\";", 0), 0u);
  // Texts are quoted with their inner quotes doubled, fields are separated by semicolons, and
  // lines end in CRLF. 4 stakes with 3 matches give 0,750; -48000 gives -4,80, which is -1,20 per
  // stake.
  EXPECT_NE(text.find(";\"E6\"\r\n\"Метод \"\"1\"\"\";4;3;0,750;-4,80;-1,20;0;0;0;0;0;0;0\r\n"), std::string::npos)
      << text;
  // A row with no stakes leaves the average and the average profit empty and writes its profit as
  // 0,00.
  EXPECT_NE(text.find("\r\n\"empty\";0;0;;0,00;;0;0;0;0;0;0;0\r\n"), std::string::npos) << text;
}

TEST(StakeCharts, HistogramScaledByTheLargestRow) {
  TRatingRec ten = Row("ten", 10, 0), forty = Row("forty", 40, 0);
  forty.ByMatches[1] = 40;
  const std::vector<TGraphSeries> series = MatchHistogramGraph({ten, forty});
  ASSERT_EQ(series.size(), 3u);
  EXPECT_EQ(series[0].Title, "Нормальные значения");
  EXPECT_EQ(series[0].Color, NormalSeriesColor);
  // C(43,6) = 6096454 of the 13983816 combinations match none of the numbers. The normal series is
  // scaled to the largest row, 40 stakes, at 0 matches.
  EXPECT_NEAR(series[0].Points[0].second, 40 * 6096454.0 / 13983816, 1e-9);
  // Point 1 of the third series shows the 40 one-match stakes of "forty".
  EXPECT_EQ(series[2].Points[1], std::make_pair(1.0, 40.0));
}

}  // namespace
}  // namespace numvex::testing
