// Tests of the repeat statistics.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/families/NvF_Reps.h"

#include <gtest/gtest.h>

#include "stats/families/row_texts.h"

namespace numvex::testing {
namespace {

using TTexts = std::vector<std::string>;

TEST(RepeatsRegistry, CodesCaptionsAndFlagsInOrder) {
  TStatFixture f;
  const int first = f.List.IndexOfCode("LENS") + 1;
  const char* codes[] = {"RPV2", "RPV3", "PRL2", "PRV2O1", "PRV2O2", "PRV2O3", "PRV+1", "PRV-1", "PRV+2", "PRV-2",
                         "RPC2", "RPC3", "PRB2", "RPO1",   "PRC2O2", "PRC2O3", "PRC+1", "PRC-1", "PRC+2", "PRC-2"};
  for (int i = 0; i < 20; ++i) {
    const TStatMethod& method = f.List.Item(first + i);
    EXPECT_EQ(method.Code(), codes[i]);
    EXPECT_TRUE(method.StatClass.IsNumeric) << codes[i];
    EXPECT_EQ(method.StatClass.HelpCodeOf(method.Param), codes[i]);
  }
  EXPECT_EQ(f.List.Item(first + 20).Code(), "KNM2");
  EXPECT_EQ(f.DisplayName("RPV2"), "{ rep } Повторяющиеся числа в 2-х тиражах подряд [ D ]");
  EXPECT_EQ(f.DisplayName("PRV2O2", false), "{ rep } Повторяющиеся числа в 2-х тиражах через 2 тираж(а)");
  EXPECT_EQ(f.DisplayName("PRV-1", false), "{ rep } Данные предыдущего тиража - 1");
  EXPECT_EQ(f.DisplayName("RPO1", false), "{ rep } Количество повторов в 2-х тиражах через 1 тираж(а)");
  EXPECT_EQ(f.DisplayName("PRC+2"), "{ rep } Количество совпадений \"значений + 2\" [ D ]");
}

/// 1 repeats from the first draw into the second and third, 7 from the second into the third.
struct RepeatsTest : ::testing::Test {
  TStatFixture F{
      {MakeDraw(1, {1, 2, 3, 4, 5, 6}), MakeDraw(2, {1, 7, 8, 9, 10, 11}), MakeDraw(3, {7, 12, 13, 14, 15, 1})}};
  TTexts Texts(const std::string& code) { return RowTexts(F, code, F.EvaluateAll(code).Rows); }
};

TEST_F(RepeatsTest, ValuesMembersListTheNumbersOfTheLastDraw) {
  EXPECT_EQ(Texts("RPV2"), (TTexts{"7 #1", "12 #0", "13 #0", "14 #0", "15 #0", "1 #2"}));
  EXPECT_EQ(Texts("RPV3"), (TTexts{"7 #0", "12 #0", "13 #0", "14 #0", "15 #0", "1 #1"}));
  EXPECT_EQ(Texts("PRL2"), (TTexts{"7 #1", "12 #0", "13 #0", "14 #0", "15 #0", "1 #1"}));
  EXPECT_EQ(Texts("PRV2O1"), (TTexts{"7 #0", "12 #0", "13 #0", "14 #0", "15 #0", "1 #1"}));
  const TStatDrawArray rows = F.EvaluateAll("RPV2").Rows;
  EXPECT_EQ(rows[5].LastDraw, 3);
  EXPECT_EQ(rows[5].Depth, 1);
  EXPECT_EQ(rows[5].PeriodMin, 1);
  EXPECT_EQ(rows[1].Depth, 0);  // 12 never repeated
  EXPECT_EQ(rows[1].LastDraw, 0);
}

TEST_F(RepeatsTest, CountMembersPrefillOneToSixAndAddZeroAfterThem) {
  EXPECT_EQ(Texts("RPC2"), (TTexts{"1 #1", "2 #1", "3 #0", "4 #0", "5 #0", "6 #0", "0 #1"}));
  EXPECT_EQ(Texts("RPO1"), (TTexts{"1 #1", "2 #0", "3 #0", "4 #0", "5 #0", "6 #0", "0 #2"}));
  // The first draw has no earlier draws: both give 0; the second gives 0 and its repeat from the first.
  EXPECT_EQ(Texts("RPC3"), (TTexts{"1 #1", "2 #0", "3 #0", "4 #0", "5 #0", "6 #0", "0 #2"}));
  EXPECT_EQ(Texts("PRB2"), (TTexts{"1 #2", "2 #0", "3 #0", "4 #0", "5 #0", "6 #0", "0 #1"}));
  EXPECT_EQ(RowTexts(F, "PRB2", EvaluateWindow(F, "PRB2", 1, 1).Rows),
            (TTexts{"1 #1", "2 #0", "3 #0", "4 #0", "5 #0", "6 #0"}));
}

TEST_F(RepeatsTest, TheNextOccurrenceKeepsTheWindowsLastDrawAsReference) {
  // With the window ending at the second draw, 1 repeated from the first and does so again in the third.
  auto stat = F.Create("RPV2");
  const TStatDrawArray rows = EvaluateWindow(F, "RPV2", 0, 1).Rows;
  EXPECT_EQ(RowTexts(F, "RPV2", rows), (TTexts{"1 #1", "7 #0", "8 #0", "9 #0", "10 #0", "11 #0"}));
  EXPECT_EQ(NextOccurrencesOf(*stat, rows, 1, false), (std::vector<int>{3, -1, -1, -1, -1, -1}));
}

TEST(RepeatsShifted, NumbersMoveAroundTheRingAndTheZerosBeforeTheArchiveAllMoveAlike) {
  // Before the first draw the six zeros of a missing draw become six 1s (+1) or six 48s (−1).
  TStatFixture f({MakeDraw(1, {1, 2, 3, 4, 5, 48}), MakeDraw(2, {49, 10, 11, 12, 13, 14})});
  const auto texts = [&](const char* code) { return RowTexts(f, code, f.EvaluateAll(code).Rows); };
  EXPECT_EQ(texts("PRV+1"), (TTexts{"1 #6", "11 #0", "12 #0", "13 #0", "14 #0", "15 #0"}));
  EXPECT_EQ(texts("PRV-1"), (TTexts{"48 #6", "9 #0", "10 #0", "11 #0", "12 #0", "13 #0"}));
  EXPECT_EQ(texts("PRV+2"), (TTexts{"2 #6", "12 #0", "13 #0", "14 #0", "15 #0", "16 #0"}));
  // 48 + 1 = 49 was drawn after 48: one repeat in the second draw, six in the first.
  EXPECT_EQ(texts("PRC+1"), (TTexts{"1 #1", "2 #0", "3 #0", "4 #0", "5 #0", "6 #1"}));
  EXPECT_EQ(texts("PRC-1"), (TTexts{"1 #1", "2 #0", "3 #0", "4 #0", "5 #0", "6 #1"}));
  EXPECT_EQ(texts("PRC-2"), (TTexts{"1 #1", "2 #0", "3 #0", "4 #0", "5 #0", "6 #0", "0 #1"}));
}

TEST(RepeatsFilter, CountsAreMeasuredFromTheWindowsLastDraw) {
  // 1 and 2 stand in the first two draws, 9..12 only in the second, 1 in all three.
  TStatFixture f(
      {MakeDraw(1, {1, 2, 3, 4, 5, 6}), MakeDraw(2, {1, 2, 9, 10, 11, 12}), MakeDraw(3, {1, 14, 15, 16, 17, 18})});
  const TCombRec comb = MakeComb({1, 2, 9, 10, 20, 30});
  struct TCase {
    const char* Code;
    int Last;
    int Count;  ///< the count the combination has
  };
  const TCase cases[] = {
      {"RPC2", 2, 1},   {"RPC2", 1, 4},  // with a draws offset the window's last draw is the second
      {"RPO1", 2, 4},                    // a lag of 2 compares with the draw before the last
      {"PRC2O2", 2, 2}, {"PRC2O3", 2, 0},
      {"RPC3", 2, 2},   // the draws before the last and two before it: 1 and 2, not the last and the one before
      {"PRB2", 2, 2},   // in the draw before the last, not two before it: 9 and 10
      {"PRC+1", 2, 1},  // 1 + 1 = 2
      {"PRC-1", 1, 3},  // 2 − 1 = 1, 10 − 1 = 9, 11 − 1 = 10
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Code) + " last " + std::to_string(c.Last));
    auto stat = f.Create(c.Code);
    for (int count = 0; count <= DrawSize; ++count) {
      const TStatDrawArray selected = SelectedKeys({{static_cast<std::uint16_t>(count), 0, 0, 0}});
      EXPECT_EQ(MatchesOne(*stat, comb, selected, c.Last), count == c.Count) << count;
    }
  }
}

TEST(RepeatsFilter, EntriesOfAMissingDrawCountEachTime) {
  // A lag of 2 before the first draw compares with six zeros; a combination file may hold a 0, once
  // or six times, and each of the six entries is in it.
  TStatFixture f({MakeDraw(1, {1, 2, 3, 4, 5, 6})});
  const TStatDrawArray six = SelectedKeys({{6, 0, 0, 0}});
  auto stat = f.Create("RPO1");
  EXPECT_TRUE(MatchesOne(*stat, MakeComb({0, 1, 2, 3, 4, 5}), six, 0));
  EXPECT_TRUE(MatchesOne(*stat, MakeComb({0, 0, 0, 0, 0, 0}), six, 0));
  EXPECT_FALSE(MatchesOne(*stat, MakeComb({1, 2, 3, 4, 5, 7}), six, 0));
  EXPECT_TRUE(MatchesOne(*f.Create("PRC2O2"), MakeComb({0, 9, 10, 11, 12, 13}), six, 0));
  const TCombsArray combs = {MakeComb({1, 1, 1, 2, 3, 4}), MakeComb({0, 0, 5, 5, 1, 1}),
                             MakeComb({1, 5, 9, 13, 20, 0})};
  for (const char* code : {"RPO1", "PRC+1", "PRC-2"}) {
    auto one = f.Create(code);
    auto pass = f.Create(code);
    EXPECT_EQ(KeptOneByOne(*one, combs, six, 0, false), KeptByPass(*pass, combs, six, 0, false)) << code;
  }
}

TEST(RepeatsFilter, ValuesMembersKeepCombinationsHoldingASelectedNumber) {
  TStatFixture f({MakeDraw(1, {1, 2, 3, 4, 5, 6}), MakeDraw(2, {1, 7, 8, 9, 10, 11})});
  const TStatDrawArray selected = SelectedKeys({{1, 0, 0, 0}, {9, 0, 0, 0}});
  for (const char* code : {"RPV2", "RPV3", "PRL2", "PRV2O3", "PRV+2"}) {
    auto stat = f.Create(code);
    EXPECT_TRUE(MatchesOne(*stat, MakeComb({9, 20, 30, 40, 45, 49}), selected, 1)) << code;
    EXPECT_FALSE(MatchesOne(*stat, MakeComb({2, 20, 30, 40, 45, 49}), selected, 1)) << code;
  }
}

}  // namespace
}  // namespace numvex::testing
