// Stakes: the records the adders write, series and separators, checking against the archive, logs,
// deletions and their safety, the version check and the exclusive lock.
#include "betting/stakes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "betting/betting_error.h"
#include "betting/stake_entry.h"
#include "betting/stake_logs.h"
#include "support_lib/betting_fixture.h"

namespace numvex::testing {
namespace {

struct TStakesTest : ::testing::Test, TBettingFixture {
  void SetUp() override {
    // The archive holds draws 100 to 119, so a stake on draw 120 stays open until that draw is
    // appended.
    FillDraws(100, 119);
    // Every stake costs 1.2; 2, 3 and 6 matches win 0.5, 10 and 1000000, so a stake with 3 matches
    // shows a profit of 10 − 1.2 = 8.8.
    SetPrices(1.2, {{2, 0.5}, {3, 10}, {6, 1000000}});
    ASSERT_TRUE(Open());
  }
  // The draw numbers of the records on disk, 0 for a separator.
  std::vector<int> Layout() const {
    std::vector<int> numbers;
    // A draw number of 0 or below marks a separator.
    for (const TStakeRec& rec : StakesOnDisk()) numbers.push_back(rec.DrawNumber > 0 ? rec.DrawNumber : 0);
    return numbers;
  }
};

TEST_F(TStakesTest, ANewStakeIsWrittenByteForByte) {
  Workspace->Archive().SetDrawsOffset(5);
  const TStakeRec rec = Stakes().NewStake(TStakeKind::Manual, MakeComb({30, 4, 17, 9, 44, 2}), "Мой метод");
  EXPECT_EQ(rec.DrawNumber, 115);  // the draw after the one at the offset
  Stakes().Append(rec, 1);
  const std::string bytes = ReadFileBytes(StakesPath());
  // One stake appended once leaves a file that holds a single record of 312 bytes.
  ASSERT_EQ(bytes.size(), 312u);
  const std::string head = {2, 1, 0, 0, 115, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 2, 4, 9, 17, 30, 44, 0, 0};
  EXPECT_EQ(bytes.substr(0, 28), head);
  EXPECT_EQ(bytes.substr(28, 8), std::string(8, '\0'));                                // no draw result yet
  EXPECT_EQ(bytes.substr(36, 4), std::string(4, '\xFF'));                              // matches −1
  EXPECT_EQ(bytes.substr(48, 8), std::string("\x20\xD1\xFF\xFF\xFF\xFF\xFF\xFF", 8));  // −1.20
  // The comment is stored as a length byte, then its UTF-8 bytes: eight Cyrillic letters at two
  // bytes each plus one space give 17.
  EXPECT_EQ(static_cast<unsigned char>(bytes[56]), std::string("Мой метод").size());
  EXPECT_EQ(bytes.substr(57, 17), "Мой метод");
}

TEST_F(TStakesTest, SeriesPutEachStakeInItsOwnGroup) {
  Stakes().Append(Stake({1, 2, 3, 4, 5, 6}, 200), 3);
  // A series of three writes draws 200, 201 and 202, with a separator between each pair.
  EXPECT_EQ(Layout(), (std::vector<int>{200, 0, 201, 0, 202}));
  Stakes().Append(Stake({1, 2, 3, 4, 5, 6}, 300), 1);  // a single stake takes no separator
  // The single stake on 300 did not end with a separator, so the series of two starts with one.
  Stakes().Append(Stake({1, 2, 3, 4, 5, 6}, 400), 2);
  EXPECT_EQ(Layout(), (std::vector<int>{200, 0, 201, 0, 202, 300, 0, 400, 0, 401}));
  EXPECT_EQ(Stakes().StakeCount(), 6);  // the separators are no stakes
  // EnsureSeparator writes a separator only when the last record is not already one, so the series
  // on 500 follows a single 0.
  Stakes().EnsureSeparator();
  Stakes().EnsureSeparator();  // after a separator nothing more
  Stakes().Append(Stake({1, 2, 3, 4, 5, 6}, 500), 2);
  EXPECT_EQ(Layout(), (std::vector<int>{200, 0, 201, 0, 202, 300, 0, 400, 0, 401, 0, 500, 0, 501}));
  TStakeRec checked = Stake({1, 2, 3, 4, 5, 6}, 600);
  checked.Checked = 1;
  // Append refuses a record that is already marked as checked.
  EXPECT_THROW(Stakes().Append(checked, 1), TBettingError);
}

TEST_F(TStakesTest, StakesOnDrawsTheArchiveHoldsAreCheckedAtOnce) {
  // With an offset of 10 the next draw is 110, which the archive holds: a back-test stake.
  Workspace->Archive().SetDrawsOffset(10);
  const TDrawRec draw = DrawOf(110);  // 31 32 33 34 35 40
  // Draw 110 shares 34, 35 and 40 with this stake, so it is checked at once with 3 matches and a
  // profit of 8.8.
  Stakes().AddStake(Stake({40, 35, 34, 7, 8, 9}, 110), 1);
  Stakes().AddStake(Stake({33, 34, 35, 1, 2, 3}, 111, "ТЕСТ"), 1);
  Stakes().AddStake(Stake({1, 2, 3, 4, 5, 6}, 120), 1);    // the future: stays open
  // A stake of only five numbers is written but never checked, even though its draw is in the
  // archive.
  Stakes().AddStake(Stake({31, 32, 33, 34, 35}, 110), 1);  // five numbers: never checked
  std::vector<TStakeRec> records = StakesOnDisk();
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].Checked, 1);
  EXPECT_EQ(std::string(records[0].DrawResult, records[0].DrawResult + 6), std::string(draw.Nums, draw.Nums + 6));
  EXPECT_EQ(StakeNumsToText(records[0].Matches, " "), "34 35 40");
  EXPECT_EQ(records[0].Profit, MoneyFromFloat(10 - 1.2));
  EXPECT_EQ(records[1].Matches.Count, 3);  // 111 holds 32..36 and 41
  EXPECT_EQ(records[2].Checked, 0);
  EXPECT_EQ(records[2].Profit, MoneyFromFloat(-1.2));
  EXPECT_EQ(records[3].Checked, 0);
  // Only the stake on draw 120 is still due; the five-number stake is not counted.
  EXPECT_EQ(Stakes().File().DueCount(), 1);
  // "test" and "ТЕСТ" are different comments; each got its row.
  ASSERT_EQ(Betting->Ratings().Count(), 2);
  // The draw of the open stake arrives: the next check takes it alone.
  Workspace->Archive().Append(DrawOf(120));
  // Check returns how many stakes it checked now, here only the stake on 120; the second call
  // finds none.
  EXPECT_EQ(Stakes().Check(), 1);
  EXPECT_EQ(StakesOnDisk()[2].Checked, 1);
  EXPECT_EQ(Stakes().Check(), 0);
  // Every busy state opened while adding and checking has been closed again.
  EXPECT_EQ(Host.BusyCount(), 0);
}

TEST_F(TStakesTest, MatchingIgnoresTheOrderOfTheDraw) {
  Workspace->Archive().Append(MakeDraw(500, {6, 5, 4, 3, 2, 1}));
  Stakes().AddStake(Stake({1, 2, 3, 4, 5, 6}, 500), 1);
  const TStakeRec rec = StakesOnDisk()[0];
  EXPECT_EQ(rec.Matches.Count, 6);
  // Column 6 lists the matched numbers sorted, while column 4 keeps the draw's own order; column 7
  // is 1000000 − 1.2 written with a decimal comma.
  EXPECT_EQ(Betting->Grid().CellText(0, 6), "1 2 3 4 5 6");
  EXPECT_EQ(Betting->Grid().CellText(0, 4), "6;5;4;3;2;1");
  EXPECT_EQ(Betting->Grid().CellText(0, 7), "999998,80");
}

TEST_F(TStakesTest, WithoutPricesEveryProfitIsZeroAndShownAsALoss) {
  SetPrices(0, {});
  Stakes().AddStake(Stake({31, 32, 33, 34, 35, 40}, 110), 1);
  const TStakesGridModel& grid = Betting->Grid();
  // With no price and no wins, even six matches give a profit of 0,00, which takes the loss
  // colour.
  EXPECT_EQ(grid.CellText(0, 7), "0,00");
  EXPECT_EQ(grid.TextColor(0, 7), LossTextColor);
  EXPECT_EQ(grid.TextColor(0, 2), -1);
  EXPECT_EQ(grid.RowColor(0), 0xEAFFEA);
  const std::vector<TNumberCell> cells = grid.NumberCells(0, 2);
  ASSERT_EQ(cells.size(), 6u);
  EXPECT_TRUE(cells[0].Matched);
}

TEST_F(TStakesTest, LogsGetOneLinePerCheckedStakeAndRestartPastTheirLimit) {
  Stakes().SetLogEnabled(true);
  // Turning the log on is saved at once in the layout.
  EXPECT_TRUE(Workspace->ReadLayoutBool("StakesLogEnabled", false));
  const std::filesystem::path log3 = StakeLogPath(Dir.Path(), 3);
  WriteFileBytes(log3, "old\r\n");
  // The file is stretched past the size limit; after one stake is logged it is under 1000 bytes,
  // so the log was started anew rather than appended to.
  ASSERT_EQ(truncate(log3.c_str(), 300LL << 20), 0);  // a 300 MiB log (sparse)
  Stakes().AddStake(Stake({40, 35, 34, 7, 8, 9}, 110, "Лог"), 1);
  const std::string text = ReadFileBytes(log3);
  ASSERT_LT(text.size(), 1000u);
  EXPECT_NE(text.find(": Тираж № 110. Ставка: \"Лог\" [7;8;9;34;35;40] {0}. Результаты тиража: "
                      "[31;32;33;34;35;40]. Совпадений: 3. Профит: 8,80.\r\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.substr(4, 1), ".");  // "yyyy.mm.dd hh:nn:ss"
  WriteFileBytes(StakeLogPath(Dir.Path(), 0), "x");
  WriteFileBytes(Dir / "Numvex_6aus49-x.log", "not a log of stakes");
  // Logs 0 and 3 are found and deleted; a .log file whose name does not follow StakeLogPath is
  // left alone.
  const TDeletionReport report = DeleteStakeLogs(Dir.Path());
  EXPECT_EQ(report.Found, 2);
  EXPECT_TRUE(report.Success);
  EXPECT_FALSE(std::filesystem::exists(log3));
  EXPECT_TRUE(std::filesystem::exists(Dir / "Numvex_6aus49-x.log"));
}

TEST_F(TStakesTest, DeletionByConditionKeepsSeparators) {
  struct TCase {
    TStakeCondition Condition;
    int Value;
    std::vector<int> Left;  // match counts left, 9 for a separator, −1 open
  };
  // An open stake counts as −1 matches: Equal 0 and Greater 0 keep it, while Less 1 and NotGreater
  // 1 delete it; the separator survives every condition.
  const std::vector<TCase> cases = {
      {TStakeCondition::Equal, 0, {9, -1, 1, 3}}, {TStakeCondition::Greater, 0, {9, -1, 0}},
      {TStakeCondition::NotLess, 1, {9, -1, 0}},  {TStakeCondition::Less, 1, {9, 1, 3}},
      {TStakeCondition::NotGreater, 1, {9, 3}},
  };
  for (const TCase& c : cases) {
    Stakes().Clear();
    Stakes().Append(SeparatorStake(), 1);
    Stakes().Append(Stake({1, 2, 3, 4, 5, 6}, 150), 1);     // open
    Stakes().Append(Stake({1, 2, 3, 4, 5, 6}, 110), 1);     // 0 matches
    Stakes().Append(Stake({31, 2, 3, 4, 5, 6}, 110), 1);    // 1
    Stakes().Append(Stake({31, 32, 33, 4, 5, 6}, 110), 1);  // 3
    Stakes().Check();
    Stakes().DeleteWhere(c.Condition, c.Value);
    std::vector<int> left;
    for (const TStakeRec& rec : StakesOnDisk()) left.push_back(rec.DrawNumber <= 0 ? 9 : rec.Matches.Count);
    EXPECT_EQ(left, c.Left) << StakeConditionCaptions[static_cast<int>(c.Condition)];
    // StakeCount leaves out the separator, hence one less than the records left.
    EXPECT_EQ(Stakes().StakeCount(), static_cast<int>(c.Left.size()) - 1);
  }
}

TEST_F(TStakesTest, DeletionReplacesTheFileOnlyWhenTheNewOneIsComplete) {
  for (int draw = 110; draw < 115; ++draw) Stakes().Append(Stake({1, 2, 3, 4, 5, 6}, draw), 1);
  const std::string before = ReadFileBytes(StakesPath());
  // A failure while the new file is written leaves the old one as it was, with no temporary file.
  EXPECT_THROW(Stakes().File().Keep([](int index, const TStakeRec&) -> bool {
    if (index == 3) throw std::runtime_error("disk full");
    return true;
  }),
               std::runtime_error);
  EXPECT_EQ(ReadFileBytes(StakesPath()), before);
  TRowSelection rows;
  rows.Resize(5);
  rows.SetRange(1, 2, true);
  // SetRange(1, 2) selects rows 1 and 2, so draws 111 and 112 are deleted.
  EXPECT_EQ(Stakes().DeleteRows(rows), 2);
  EXPECT_EQ(Layout(), (std::vector<int>{110, 113, 114}));
  // No temporary file may remain in the folder after a replacement.
  for (const auto& entry : std::filesystem::directory_iterator(Dir.Path()))
    EXPECT_EQ(entry.path().filename().string().find("tmp"), std::string::npos) << entry.path();
  // The new file is the locked one: a second program still cannot take it, and the records go on.
  TExclusiveLock second;
  EXPECT_FALSE(second.Acquire(StakesPath()));
  Stakes().Append(Stake({1, 2, 3, 4, 5, 6}, 116), 1);
  EXPECT_EQ(Layout(), (std::vector<int>{110, 113, 114, 116}));
  // Append writes stakes without checking them, so all four are still due even though three draws
  // are in the archive.
  EXPECT_EQ(Stakes().File().DueCount(), 4);
}

TEST_F(TStakesTest, ASecondProgramIsRefusedByTheLock) {
  TRecordingHost otherHost;
  TWorkspace other(otherHost, TDataFolder(Dir.Path()));
  TBettingSession session(other, Registry);
  TExclusiveLock lock;
  // The fixture's session holds the lock on the same folder, so this start fails until that
  // session shuts down and its lock is released.
  EXPECT_FALSE(session.Start(lock));
  Betting->Shutdown();
  Lock.Release();
  EXPECT_TRUE(session.Start(lock));
}

TEST_F(TStakesTest, FindStakeComparesNumbersInAnyOrder) {
  Stakes().Append(Stake({1, 2, 3, 4, 5, 6}, 130), 1);
  TNumberSet set = CombToStakeNums(MakeComb({6, 5, 4, 3, 2, 1}));
  // The stored numbers 1 to 6 match the reversed set; another draw or one changed number does not.
  EXPECT_TRUE(Stakes().FindStake(130, set));
  EXPECT_FALSE(Stakes().FindStake(131, set));
  set.Items[0] = 7;
  EXPECT_FALSE(Stakes().FindStake(130, set));
}

TEST_F(TStakesTest, ProfitByDrawSumsInOrderOfFirstAppearance) {
  Stakes().Append(Stake({1, 2, 3, 4, 5, 6}, 120), 1);
  Stakes().Append(Stake({31, 32, 33, 34, 35, 40}, 110), 1);
  Stakes().Append(Stake({1, 2, 3, 4, 5, 6}, 120), 1);
  Stakes().Check();
  const TProfitDrawArray draws = Stakes().ProfitByDraw();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].DrawNo, 120);
  // Both stakes on 120 are open at −1.2 each, giving −2.4; draw 120 comes first because it appears
  // first, though 110 is lower.
  EXPECT_EQ(draws[0].Profit, MoneyFromFloat(-2.4));
  EXPECT_EQ(draws[1].Profit, MoneyFromFloat(1000000 - 1.2));
}

TEST(StakesFile, OutdatedFilesAreKeptAsACopyThenEmptied) {
  struct TCase {
    std::string Bytes;
    bool Warned;
  };
  std::string version1(312, '\0');
  version1[0] = 1;
  // An empty file needs no copy; a file of 313 bytes and a 312-byte file whose leading byte
  // differs from that of a current record are each copied to the .bak file and emptied, with a
  // single warning.
  const std::vector<TCase> cases = {{"", false}, {std::string(313, '\2'), true}, {version1, true}};
  for (const TCase& c : cases) {
    TBettingFixture fixture;
    WriteFileBytes(fixture.StakesPath(), c.Bytes);
    ASSERT_TRUE(fixture.Open());
    EXPECT_EQ(fixture.Host.MessagesOf(TMessageKind::Warning).size(), c.Warned ? 1u : 0u);
    EXPECT_EQ(ReadFileBytes(fixture.StakesPath()), "");
    const auto backup = fixture.Dir / "Numvex_6aus49.lsk.bak";
    EXPECT_EQ(std::filesystem::exists(backup), c.Warned);
    if (c.Warned) {
      EXPECT_EQ(ReadFileBytes(backup), c.Bytes);
    }
  }
}

TEST(StakeEntry, SixDifferentNumbersFrom1To49) {
  // Semicolons, commas and spaces all separate numbers, and the numbers are stored sorted.
  EXPECT_EQ(StakeNumsToText(*ParseStakeNumbers("6;5, 4;3;2;1"), ";"), "1;2;3;4;5;6");
  // These fail for five or seven numbers, a repeated number, 0, 50 or a part that is not a number.
  for (const char* bad : {"1;2;3;4;5", "1;2;3;4;5;6;7", "1;2;3;4;5;5", "0;2;3;4;5;6", "1;2;3;4;5;50", "1;2;a;4;5;6"})
    EXPECT_FALSE(ParseStakeNumbers(bad)) << bad;
  // The sum skips what is not a number: 1 + 2 + 40 = 43.
  EXPECT_EQ(StakeNumbersSum("1;2;x;40"), 43);
}

}  // namespace
}  // namespace numvex::testing
