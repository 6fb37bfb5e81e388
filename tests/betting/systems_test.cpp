// The systems store (file names, one system per count of numbers, reading and mapping) and system play
// (the list's numbers, all or filtered combinations, series of draws).
#include <gtest/gtest.h>

#include "betting/system_play.h"
#include "betting/systems_store.h"
#include "support/safe_file.h"
#include "support_lib/betting_fixture.h"

namespace numvex::testing {
namespace {

std::string Text(const TCombRec& comb) { return CombToText(comb); }

struct TSystemsTest : ::testing::Test, TBettingFixture {
  void SetUp() override {
    // Draws 100 to 110 are in the archive, so stakes on 109 and 110 are checked at once and those
    // on 111 stay open.
    FillDraws(100, 110);
    ASSERT_TRUE(Open());
  }
  TSystemsStore& Store() { return Betting->Systems(); }
  /// The list holds exactly these combinations.
  void SetList(std::initializer_list<std::initializer_list<int>> combs) {
    TCombList& list = Workspace->Combs();
    // The list is emptied first, so it holds only the given combinations.
    list.SetCombCount(0);
    for (auto nums : combs) list.Append(MakeComb(nums));
  }
};

TEST(SystemFileName, NamesAreMadeOfCheckedNumbers) {
  // The name is 6, the count of numbers in two digits, the block, and the id padded to at least
  // four digits; 123456 keeps all six.
  EXPECT_EQ(SystemFileName(10, 3, 42), "6-10-3_0042.dat");
  EXPECT_EQ(SystemFileName(7, 0, 123456), "6-07-0_123456.dat");
  // Each of these fails on one argument: 6 or 50 numbers, a block of 6 or −1, or an id of −1.
  for (auto [n, block, id] : {std::tuple{6, 0, 1}, {50, 0, 1}, {10, 6, 1}, {10, -1, 1}, {10, 0, -1}})
    EXPECT_THROW(SystemFileName(n, block, id), std::invalid_argument) << n << " " << block << " " << id;
}

TEST_F(TSystemsTest, StoringASystemReplacesTheOtherForItsCountOfNumbers) {
  Store().WriteSystemFile(10, 3, 42, 1700000000, {"01 02 03 04 05 06"});
  Store().WriteSystemFile(12, 0, 7, 1700000000, {"01 02 03 04 05 06"});
  EXPECT_TRUE(Store().SystemFileExists(10, 3, 42));
  EXPECT_EQ(Store().SystemFileTime(10, 3, 42), 1700000000);
  EXPECT_EQ(ReadFileBytes(Store().Folder() / "6-10-3_0042.dat"), "01 02 03 04 05 06\r\n");
  // A new system for 10 numbers replaces the old 10-number file even though its block and id
  // differ; lines are written with CRLF.
  Store().WriteSystemFile(10, 1, 43, 1700000100, {"01 02 03 04 05 06", "02 03 04 05 06 07"});
  EXPECT_FALSE(Store().SystemFileExists(10, 3, 42));
  const std::vector<TStoredSystem> stored = Store().List();
  ASSERT_EQ(stored.size(), 2u);
  // The system for 10 numbers comes before the one for 12, and Lines counts the lines in its file.
  EXPECT_EQ(stored[0].Numbers, 10);
  EXPECT_EQ(stored[0].Id, 43);
  EXPECT_EQ(stored[0].Lines, 2);
  EXPECT_EQ(stored[1].Numbers, 12);
  Store().DeleteSystemFile(12, 0, 7);
  EXPECT_EQ(Store().List().size(), 1u);
}

TEST_F(TSystemsTest, PositionsAreReplacedByTheNumbersInFieldOrder) {
  // Positions refer to the numbers in the order given, the blank line is skipped, and spaces,
  // commas, |, ;, - and ~ all separate them.
  Store().WriteSystemFile(7, 0, 1, 1700000000, {"01 02 03 04 05 07", "7,1,2,3,4,5", "", " 6|5;4 3-2~1 "});
  std::filesystem::path file;
  const TCombsArray combs = Store().LoadSystemFor({3, 8, 15, 22, 30, 41, 47}, file);
  EXPECT_EQ(file, Store().Folder() / "6-07-0_0001.dat");
  ASSERT_EQ(combs.size(), 3u);
  // Each line keeps its own order: position 7 is 47 and 6 is 41, so " 6|5;4 3-2~1 " gives
  // 41;30;22;15;8;3.
  EXPECT_EQ(Text(combs[0]), "3;8;15;22;30;47");
  EXPECT_EQ(Text(combs[1]), "47;3;8;15;22;30");
  EXPECT_EQ(Text(combs[2]), "41;30;22;15;8;3");
}

TEST_F(TSystemsTest, BadLinesAndMissingSystemsAreRefusedWithTheStoreMessages) {
  std::filesystem::path file;
  try {
    Store().LoadSystemFor({1, 2, 3, 4, 5, 6, 7, 8}, file);
    FAIL() << "a missing system was found";
  } catch (const TSystemNotFound& error) {
    EXPECT_EQ(error.ShortText(), "Система для 8 чисел не найдена или не загружена на компьютер!");
    EXPECT_NE(std::string(error.what()).find("через меню \"Системы\" - \"Загрузить\"."), std::string::npos);
  }
  for (const char* line : {"01 02 03 04 05 05", "01 02 03 04 05 09", "01 02 03 04 05", "01 02 03 04 05 x"}) {
    Store().WriteSystemFile(8, 0, 1, 1700000000, {"01 02 03 04 05 06", line});
    try {
      Store().LoadSystemFor({1, 2, 3, 4, 5, 6, 7, 8}, file);
      ADD_FAILURE() << line << " was accepted";
    } catch (const TFileError& error) {
      EXPECT_EQ(std::string(error.what()).rfind("Ошибка загрузки комбинаций системы!\r\rСтрока 2: ", 0), 0u)
          << error.what();
    }
  }
}

TEST(CombMembership, RanksIgnoreTheOrderAndRefuseNonCombinations) {
  EXPECT_EQ(TCombMembership::Rank(MakeComb({1, 2, 3, 4, 5, 6})), 0);
  EXPECT_EQ(TCombMembership::Rank(MakeComb({49, 48, 47, 46, 45, 44})), FullSetSize - 1);
  // Ranks depend only on the set of numbers; a repeated number or a 0 gives −1.
  EXPECT_EQ(TCombMembership::Rank(MakeComb({1, 2, 3, 4, 5, 7})), 1);
  EXPECT_EQ(TCombMembership::Rank(MakeComb({1, 1, 3, 4, 5, 7})), -1);
  EXPECT_EQ(TCombMembership::Rank(MakeComb({0, 2, 3, 4, 5, 7})), -1);
  const TCombsArray list = {MakeComb({5, 4, 3, 2, 1, 9})};
  const TCombMembership members(list.data(), 1);
  // The list's {5,4,3,2,1,9} counts as {1,2,3,4,5,9}, since membership goes by rank.
  EXPECT_TRUE(members.Contains(MakeComb({1, 2, 3, 4, 5, 9})));
  EXPECT_FALSE(members.Contains(MakeComb({1, 2, 3, 4, 5, 6})));
}

TEST_F(TSystemsTest, TheListsNumbersAskForTheirSystem) {
  // Ten combinations over eight distinct numbers, first met in the order 5 1 9 2 3 4 7 8.
  SetList({{5, 1, 9, 2, 3, 4},
           {1, 2, 3, 4, 5, 9},
           {1, 2, 3, 4, 5, 7},
           {1, 2, 3, 4, 5, 8},
           {1, 2, 3, 4, 7, 8},
           {1, 2, 3, 5, 7, 8},
           {1, 2, 4, 5, 7, 8},
           {1, 3, 4, 5, 7, 8},
           {2, 3, 4, 5, 7, 8},
           {1, 2, 3, 4, 5, 9}});
  EXPECT_THROW(Betting->PrepareSystemPlay(TSystemPlayMode::All), TSystemNotFound);
  Store().WriteSystemFile(8, 0, 5, 1700000000, {"01 02 03 04 05 06", "03 04 05 06 07 08", "01 03 05 06 07 08"});
  const TSystemPlay all = Betting->PrepareSystemPlay(TSystemPlayMode::All);
  // Position k of the system stands for the k-th number first met in the list.
  EXPECT_EQ(all.Numbers, (TByteArray{5, 1, 9, 2, 3, 4, 7, 8}));
  ASSERT_EQ(all.Combs.size(), 3u);
  EXPECT_EQ(Text(all.Combs[0]), "1;2;3;4;5;9");  // 5 1 9 2 3 4, sorted
  EXPECT_EQ(Text(all.Combs[1]), "2;3;4;7;8;9");
  EXPECT_EQ(all.SampleSize, 3);
  EXPECT_EQ(all.Comment(), "Системная игра для 8 чисел [вся система]: 6-08-0_0005");
  const TSystemPlay filtered = Betting->PrepareSystemPlay(TSystemPlayMode::Filtered);
  ASSERT_EQ(filtered.Combs.size(), 1u);
  EXPECT_EQ(Text(filtered.Combs[0]), "1;2;3;4;5;9");
  // Filtered keeps only system combinations present in the list, here only the first, and
  // SampleSize becomes the list's 10 combinations instead of the 3 lines.
  EXPECT_EQ(filtered.SampleSize, 10);
  EXPECT_EQ(filtered.Comment(), "Системная игра для 8 чисел [комбинации]: 6-08-0_0005");
}

TEST_F(TSystemsTest, PlayingStakesEveryCombinationOnItsDrawsAfterASeparator) {
  SetList({{1, 2, 3, 4, 5, 6}, {7, 1, 2, 3, 4, 5}});
  Store().WriteSystemFile(7, 0, 1, 1700000000, {"1 2 3 4 5 6", "2 3 4 5 6 7"});
  Stakes().Append(Stake({1, 2, 3, 4, 5, 6}, 120), 1);
  const TSystemPlay play = Betting->PrepareSystemPlay(TSystemPlayMode::All);
  // The two combinations, each on draws 109 to 111, make 6 stakes; the stake already on 120 gets a
  // separator after it before the play starts.
  EXPECT_EQ(Betting->PlaySystem(play, 109, 3, play.Comment()), 6);
  std::vector<int> draws;
  for (const TStakeRec& rec : StakesOnDisk()) draws.push_back(rec.DrawNumber > 0 ? rec.DrawNumber : 0);
  EXPECT_EQ(draws, (std::vector<int>{120, 0, 109, 0, 110, 0, 111, 0, 109, 0, 110, 0, 111}));
  const TStakeRec first = StakesOnDisk()[2];
  EXPECT_EQ(first.Kind, 4);
  // SampleSize is the 2 lines of the system, since the whole system was played.
  EXPECT_EQ(first.SampleSize, 2);
  EXPECT_EQ(first.Checked, 1);  // 109 and 110 are in the archive: checked at once
  // Record 6 is the first combination on draw 111, not yet in the archive.
  EXPECT_EQ(StakesOnDisk()[6].Checked, 0);
}

TEST_F(TSystemsTest, AFilteredPlayWithNothingInTheListLeavesOnlyTheSeparator) {
  // The list's numbers in first-met order are 10 to 15, then 9, so the system line maps to 10 12
  // 13 14 15 9, which the list lacks.
  SetList({{10, 11, 12, 13, 14, 15}, {9, 10, 11, 12, 13, 14}});
  Store().WriteSystemFile(7, 0, 1, 1700000000, {"1 3 4 5 6 7"});
  Stakes().Append(Stake({1, 2, 3, 4, 5, 6}, 105), 1);
  Stakes().Check();
  const TSystemPlay play = Betting->PrepareSystemPlay(TSystemPlayMode::Filtered);
  EXPECT_TRUE(play.Combs.empty());
  // Nothing is staked, yet a separator still follows the stake on 105.
  EXPECT_EQ(Betting->PlaySystem(play, 111, 1, play.Comment()), 0);
  ASSERT_EQ(Stakes().Count(), 2);
  EXPECT_EQ(StakesOnDisk()[1].DrawNumber, -1);
  EXPECT_EQ(Stakes().LastChecked(), 0);
}

TEST_F(TSystemsTest, ImportingATextFileStoresItForItsLargestPosition) {
  WriteFileBytes(Dir / "wheel.txt", "1,2,3,4,5,6\n2;3;4;5;6;9\r\nbad line\n");
  // A single line that is not six numbers rejects the whole file.
  EXPECT_THROW(Store().Import(Dir / "wheel.txt"), TFileError);
  WriteFileBytes(Dir / "wheel.txt", "1,2,3,4,5,6\n2;3;4;5;6;9\r\n\n");
  const TStoredSystem stored = Store().Import(Dir / "wheel.txt");
  // The largest number in the file is 9, so it is stored as the system for 9 numbers, rewritten in
  // two-digit form with CRLF line ends.
  EXPECT_EQ(stored.Numbers, 9);
  EXPECT_EQ(ReadFileBytes(stored.File), "01 02 03 04 05 06\r\n02 03 04 05 06 09\r\n");
}

}  // namespace
}  // namespace numvex::testing
