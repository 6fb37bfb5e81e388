// Tests of the period statistics.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/families/NvF_Per.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "stats/stat_fixture.h"

namespace numvex::testing {
namespace {

/// "value text #count" of every row, in row order.
std::vector<std::string> TextsOf(const TStatFixture& f, const std::string& code, const TStatEvaluation& evaluation) {
  auto stat = f.Create(code);
  std::vector<std::string> texts;
  for (const auto& row : evaluation.Rows) texts.push_back(stat->ValueText(row) + " #" + std::to_string(row.Count));
  return texts;
}

TStatDrawArray Periods(std::initializer_list<std::pair<int, int>> keys) {
  TStatDrawArray rows;
  for (const auto& [value, period] : keys) {
    TStatDrawRec row;
    row.Key = {static_cast<std::uint16_t>(value), static_cast<std::uint16_t>(period), 0, 0};
    rows.push_back(row);
  }
  return rows;
}

TEST(PeriodRegistry, CodesCaptionsAndFlags) {
  TStatFixture f;
  const int first = f.List.IndexOfCode("PRDV");
  ASSERT_GT(first, f.List.IndexOfCode("SGM1"));
  const char* codes[] = {"PRDV", "PRDC", "PRDG"};
  for (int i = 0; i < 3; ++i) {
    const TStatMethod& method = f.List.Item(first + i);
    EXPECT_EQ(method.Code(), codes[i]);
    EXPECT_EQ(method.StatClass.Group, TStatGroup::Periods);
    EXPECT_FALSE(method.StatClass.IsNumeric);
    EXPECT_FALSE(method.StatClass.HasGraph());
  }
  EXPECT_EQ(f.DisplayName("PRDV"), "{ per } Периоды повторения чисел [ P ]");
  EXPECT_EQ(f.DisplayName("PRDC"), "{ per } Периоды повторения каналов [ P ]");
  EXPECT_EQ(f.DisplayName("PRDG"), "{ per } Периоды повторения сегментов [ P ]");
}

TEST(TstNumPeriods, DistancesInDrawNumbersWithinTheWindow) {
  // 17 in the draws numbered 1, 4 and 5; 30 in 2 and 6; 5 only once. The numbering has a gap (3).
  TStatFixture f({MakeDraw(1, {17, 1, 2, 3, 4, 5}), MakeDraw(2, {30, 6, 7, 8, 9, 10}),
                  MakeDraw(4, {11, 17, 12, 13, 14, 15}), MakeDraw(5, {16, 18, 19, 17, 20, 21}),
                  MakeDraw(6, {30, 22, 23, 24, 25, 26})});
  EXPECT_EQ(TextsOf(f, "PRDV", f.EvaluateAll("PRDV")),
            (std::vector<std::string>{"17 x 3 #1", "17 x 1 #1", "30 x 4 #1"}));
  // A window of the last three draws measures from its first draw only.
  const auto last3 = EvaluateMethod(f.List, f.Method("PRDV"), AnalysisWindow(5, 0, 3), {}, nullptr);
  EXPECT_EQ(TextsOf(f, "PRDV", last3), (std::vector<std::string>{"17 x 1 #1"}));
  const auto* row = FindRow(last3.Rows, 17, 1);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->LastDraw, 5);
  EXPECT_EQ(row->Depth, 2);
  // A window of one draw has no periods.
  EXPECT_TRUE(EvaluateMethod(f.List, f.Method("PRDV"), AnalysisWindow(5, 0, 1), {}, nullptr).Rows.empty());
}

TEST(TstChnPeriods, TwoNumbersOfOneChannelInADrawCountOnce) {
  // Channel 1 (1..7) twice in draw 1 and once in draw 3; channel 3 (15..21) in draws 1 and 2; channel 4
  // (22..28) five times in draw 2 only; channel 6 (36..42) in draws 1 and 3.
  TStatFixture f({MakeDraw(1, {1, 2, 15, 30, 40, 49}), MakeDraw(2, {16, 23, 24, 25, 26, 27}),
                  MakeDraw(3, {5, 36, 37, 38, 39, 41})});
  EXPECT_EQ(TextsOf(f, "PRDC", f.EvaluateAll("PRDC")),
            (std::vector<std::string>{"03 x 1 #1", "01 x 2 #1", "06 x 2 #1"}));
  // One segment holds every number by default: one period per draw after the first.
  EXPECT_EQ(TextsOf(f, "PRDG", f.EvaluateAll("PRDG")), (std::vector<std::string>{"1 x 1 #2"}));
}

/// Keep and remove by periods: a selected (v, k) reads the draw k places before the draw after the
/// window, by position in the archive even where the numbering has gaps.
TEST(TstNumPeriods, FilterInBothDirections) {
  TStatFixture f(
      {MakeDraw(10, {17, 1, 2, 3, 4, 5}), MakeDraw(20, {30, 6, 7, 8, 9, 10}), MakeDraw(40, {11, 12, 13, 14, 15, 16})});
  const TCombRec with17 = MakeComb({17, 20, 21, 22, 23, 24});
  const TCombRec with30 = MakeComb({25, 26, 27, 28, 29, 30});
  const TCombRec neither = MakeComb({31, 32, 33, 34, 35, 36});
  const TCombsArray combs = {with17, with30, neither};
  auto stat = f.Create("PRDV");
  const int last = 2;
  // 17 was in the draw 3 places before the next one (index 0), 30 was not in the draw 3 places before.
  const TStatDrawArray selected = Periods({{17, 3}, {30, 3}});
  EXPECT_EQ(KeptByPass(*stat, combs, selected, last, false), (TCombsArray{with17}));
  EXPECT_EQ(KeptByPass(*stat, combs, selected, last, true), (TCombsArray{with17, neither}));
  // 30 was in the draw 2 places before (index 1).
  EXPECT_EQ(KeptByPass(*stat, combs, Periods({{30, 2}}), last, false), (TCombsArray{with30}));
  EXPECT_EQ(KeptByPass(*stat, combs, Periods({{30, 2}}), last, true), combs);
  // A period reaching before the archive reads an empty draw.
  EXPECT_EQ(KeptByPass(*stat, combs, Periods({{17, 9}}), last, false), TCombsArray{});
  EXPECT_EQ(KeptByPass(*stat, combs, Periods({{17, 9}}), last, true), (TCombsArray{with30, neither}));
  for (bool exclude : {false, true})
    EXPECT_EQ(KeptOneByOne(*stat, combs, selected, last, exclude), KeptByPass(*stat, combs, selected, last, exclude));
}

TEST(TstChnPeriods, FilterByChannelOfTheCombinationsNumbers) {
  TStatFixture f({MakeDraw(1, {1, 9, 17, 25, 33, 41}), MakeDraw(2, {2, 10, 18, 26, 34, 49})});
  auto stat = f.Create("PRDC");
  // Channel 7 (43..49) was in the last draw (period 1) but not in the one before (period 2); channel 5
  // (29..35) was in both.
  const TCombRec inSeven = MakeComb({3, 4, 5, 6, 7, 44});
  const TCombRec outside = MakeComb({29, 30, 31, 32, 33, 35});
  EXPECT_TRUE(MatchesOne(*stat, inSeven, Periods({{7, 1}}), 1));
  EXPECT_FALSE(MatchesOne(*stat, outside, Periods({{7, 1}}), 1));
  EXPECT_FALSE(MatchesOne(*stat, inSeven, Periods({{7, 2}}), 1));
  EXPECT_TRUE(MatchesOne(*stat, inSeven, Periods({{7, 2}}), 1, false, true));
  EXPECT_TRUE(MatchesOne(*stat, outside, Periods({{5, 2}}), 1));
}

TEST(TstNumPeriods, FactColumnNeverFindsANextOccurrence) {
  TStatFixture f({MakeDraw(1, {17, 1, 2, 3, 4, 5}), MakeDraw(2, {17, 6, 7, 8, 9, 10}),
                  MakeDraw(3, {17, 11, 12, 13, 14, 15}), MakeDraw(4, {17, 18, 19, 20, 21, 22})});
  const auto evaluation = EvaluateMethod(f.List, f.Method("PRDV"), AnalysisWindow(4, 2, 2), {}, nullptr);
  ASSERT_EQ(evaluation.Rows.size(), 1u);
  auto stat = f.Create("PRDV");
  EXPECT_EQ(NextOccurrencesOf(*stat, evaluation.Rows, 1, false), (std::vector<int>{-1}));
  EXPECT_EQ(stat->NextOccurrence(evaluation.Rows[0], 2, 1, false), -1);
}

}  // namespace
}  // namespace numvex::testing
