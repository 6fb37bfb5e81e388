// Tests of the number statistics.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/families/NvF_Nums.h"

#include <gtest/gtest.h>

#include "stats/framework/stat_filter.h"
#include "stats/framework/statistics_list.h"
#include "stats/stat_fixture.h"

namespace numvex::testing {
namespace {

/// The worked example: one draw 3, 8, 15, 22, 40, 41 in drawn order, extra number 7.
class NumsWorkedExample : public ::testing::Test {
 protected:
  // Drawn order matters here: POS5 reads the fifth number as drawn (40), and POE1 reads the extra
  // number 7.
  NumsWorkedExample() : F({MakeDraw(1, {3, 8, 15, 22, 40, 41}, 7)}) {}
  // Returns the text of the first row with a nonzero count, or an empty string if the draw gave no
  // such row.
  std::string OnlyValueText(const std::string& code) {
    const auto evaluation = F.EvaluateAll(code);
    auto stat = F.Create(code);
    for (const auto& row : evaluation.Rows)
      if (row.Count > 0) return stat->ValueText(row);
    return "";
  }
  TStatFixture F;
};

TEST_F(NumsWorkedExample, NumsCountsTheSixNumbersAndPrefillsTheRest) {
  const auto rows = F.EvaluateAll("NUMS").Rows;
  // NUMS pre-fills all 49 numbers, so row n − 1 always holds number n, whether or not it was
  // drawn.
  ASSERT_EQ(rows.size(), 49u);
  for (int n = 1; n <= 49; ++n) {
    const bool drawn = n == 3 || n == 8 || n == 15 || n == 22 || n == 40 || n == 41;
    EXPECT_EQ(rows[static_cast<std::size_t>(n - 1)].Key[0], n);
    EXPECT_EQ(rows[static_cast<std::size_t>(n - 1)].Count, drawn ? 1 : 0) << n;
  }
}

/// A gap between occurrences wider than its 16-bit field is cut before it is compared: number 5 in
/// the draws numbered 1, 10 and 65550 has the gaps 9 and 65540, stored as 4.
TEST(TstValues, PeriodsCutWideGapsBeforeComparingThem) {
  TStatFixture f({MakeDraw(1, {5, 11, 12, 13, 14, 15}), MakeDraw(10, {5, 21, 22, 23, 24, 25}),
                  MakeDraw(65550, {5, 31, 32, 33, 34, 35}), MakeDraw(65551, {1, 2, 3, 4, 6, 7})});
  TStatisticsList lines;
  lines.Refresh(f.List, f.Method("NUMS"), AnalysisWindow(4, 0, 4), {}, nullptr, f.List.Config.Weights);
  lines.Sort(-1, true);
  // After sorting, row 4 is number 5. Its gaps 9 and 65540 become 9 and 4, so the smaller gap
  // shows the cut value.
  const auto& five = lines.Line(4).Texts;  // rows in the order of the numbers
  ASSERT_EQ(five[0], "5");
  EXPECT_EQ(five[static_cast<std::size_t>(TStatColumn::PeriodMin)], "4");
  EXPECT_EQ(five[static_cast<std::size_t>(TStatColumn::PeriodMax)], "9");
}

TEST_F(NumsWorkedExample, DigitsCountTensAndUnits) {
  const auto rows = F.EvaluateAll("DIGS").Rows;
  // The digits of 3, 8, 15, 22, 40 and 41 are 3, 8, 1, 5, 2, 2, 4, 0, 4 and 1, which gives these
  // counts.
  const int expected[10] = {1, 2, 2, 1, 2, 1, 0, 0, 1, 0};
  for (int digit = 0; digit <= 9; ++digit) {
    const auto* row = FindRow(rows, digit);
    EXPECT_EQ(row != nullptr ? row->Count : 0, expected[digit]) << digit;
  }
  // First appearance order: 3, 8, 1, 5, 2, 4, 0.
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[2].Key[0], 1);
  EXPECT_EQ(rows[6].Key[0], 0);
}

TEST_F(NumsWorkedExample, ValueTextsOfTheSingleValueMembers) {
  // The even numbers 8, 22 and 40 give 3:3, and 3 and 41 are the two primes counted by PRIM. In
  // EVNV each letter is a bit with the first number highest. The odd numbers 3, 15 and 41 set
  // their bits, so 101001 = 41. SMLV marks only the last two numbers, so 000011 = 3.
  EXPECT_EQ(OnlyValueText("EVEN"), "3:3");
  EXPECT_EQ(OnlyValueText("SMAL"), "4:2");
  EXPECT_EQ(OnlyValueText("PRIM"), "2:4");
  EXPECT_EQ(OnlyValueText("EVNV"), "нЧнЧЧн (041)");
  EXPECT_EQ(OnlyValueText("SMLV"), "111122 (003)");
  EXPECT_EQ(OnlyValueText("PRMV"), "ПССССП (033)");
  EXPECT_EQ(OnlyValueText("POS5"), "40");
  EXPECT_EQ(OnlyValueText("POE1"), "7");
}

TEST_F(NumsWorkedExample, PrefillsFollowTheValueRanges) {
  // Counts 1..6 but not 0; SMLV nothing; EVNV and PRMV all 64 masks.
  const auto even = F.EvaluateAll("EVEN").Rows;
  ASSERT_EQ(even.size(), 6u);
  EXPECT_EQ(even.front().Key[0], 1);
  EXPECT_EQ(F.EvaluateAll("SMLV").Rows.size(), 1u);
  EXPECT_EQ(F.EvaluateAll("EVNV").Rows.size(), 64u);
  EXPECT_EQ(F.EvaluateAll("PRMV").Rows.size(), 64u);
  EXPECT_EQ(F.EvaluateAll("POS1").Rows.size(), 49u);
  EXPECT_EQ(F.EvaluateAll("POE1").Rows.size(), 1u);
}

TEST(TstEvenCount, ZeroCountGetsARowOnlyWhenDrawn) {
  TStatFixture f({MakeDraw(1, {1, 3, 5, 7, 9, 11})});
  const auto rows = f.EvaluateAll("EVEN").Rows;
  // An all-odd draw adds a row for 0 after the six pre-filled counts, with a count of 1.
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows.back().Key[0], 0);
  EXPECT_EQ(rows.back().Count, 1);
}

TEST(TstDigits, RepeatedDigitCountsTwice) {
  // The digits 1, 1, 2, 2, 3, 3, 4, 4, 1 and 2 show that a digit counts once for each time it
  // appears, including both digits of 11 and 22.
  TStatFixture f({MakeDraw(1, {11, 22, 33, 44, 1, 2})});
  const auto rows = f.EvaluateAll("DIGS").Rows;
  EXPECT_EQ(FindRow(rows, 1)->Count, 3);
  EXPECT_EQ(FindRow(rows, 2)->Count, 3);
  EXPECT_EQ(FindRow(rows, 4)->Count, 2);
}

TEST(TstPosVal, SortedSwitchDecidesTheOrderOfDraws) {
  TStatFixture f({MakeDraw(1, {40, 3, 22, 8, 41, 15})});
  // Row 39 is number 40 and row 2 is number 3. The sorted flag alone decides which one is first.
  EXPECT_EQ(f.EvaluateAll("POS1", false).Rows[39].Count, 1);  // 40 in position 1 as drawn
  EXPECT_EQ(f.EvaluateAll("POS1", true).Rows[2].Count, 1);    // 3 once sorted
  auto stat = f.Create("POS1");
  auto* graph = dynamic_cast<TCustomGraphStat*>(stat.get());
  EXPECT_EQ(graph->DrawValue(0, 0, false), 40);
  EXPECT_EQ(graph->DrawValue(0, 0, true), 3);
}

TEST(TstPrimeCount, OneCountsAsPrime) {
  TStatFixture f;
  auto stat = f.Create("PRIM");
  auto* graph = dynamic_cast<TCustomGraphStat*>(stat.get());
  // Both 1 and the usual primes count: {1, 4, 6, 8, 9, 10} has only 1, and {1, 2, 3, 5, 7, 47} has
  // all six.
  EXPECT_EQ(graph->CombinationValue(MakeComb({1, 4, 6, 8, 9, 10}), 0, 0, false), 1);
  EXPECT_EQ(graph->CombinationValue(MakeComb({1, 2, 3, 5, 7, 47}), 0, 0, false), 6);
}

TEST(TstPosExt, NeverMatches) {
  TStatFixture f({MakeDraw(1, {1, 2, 3, 4, 5, 6}, 7)});
  auto stat = f.Create("POE1");
  const TCombsArray combs = {MakeComb({1, 2, 3, 4, 5, 6}), MakeComb({7, 8, 9, 10, 11, 12})};
  const auto rows = f.EvaluateAll("POE1").Rows;
  TCombsArray out(combs.size());
  // The keep pass keeps no combination and the remove pass keeps both, so POE1 matches nothing in
  // either pass.
  EXPECT_EQ(FilterPass(*stat, combs, out.data(), {rows, 0, false, false}), 0);
  EXPECT_EQ(FilterPass(*stat, combs, out.data(), {rows, 0, false, true}), 2);
  EXPECT_FALSE(f.Method("POE1").StatClass.HasNorm());
}

TEST(TstMaskValues, ParseValueReadsTheLetters) {
  TStatFixture f;
  EXPECT_EQ(f.Create("EVNV")->ParseValue("нЧнЧЧн (041)"), 41);
  EXPECT_EQ(f.Create("SMLV")->ParseValue("111122"), 3);
  EXPECT_EQ(f.Create("EVEN")->ParseValue("2:4"), 2);
  // The part before the colon is read, and a non-numeric part reads as 0.
  EXPECT_EQ(f.Create("EVEN")->ParseValue("x:4"), 0);
}

/// Every combination of a random sample is kept exactly when Matches says so.
TEST(NumsFilterPass, EqualsMatchesOnARandomSample) {
  TStatFixture f({MakeDraw(1, {3, 8, 15, 22, 40, 41}, 7)});
  const TCombsArray sample = RandomCombSample(20240403, 3000);
  // Each member's rows are built from the sample itself, and every third row is selected. The pass
  // must then keep the same combinations as Matches applied one by one, both when keeping and when
  // removing.
  for (const char* code : {"NUMS", "DIGS", "EVEN", "EVNV", "SMAL", "SMLV", "PRIM", "PRMV", "POS1", "POS6", "POE1"}) {
    auto stat = f.Create(code);
    TStatRowSet all;
    stat->InitRows(0, all);
    for (const auto& c : sample) stat->AddCombinationRows(c, all);
    TStatDrawArray selected;
    for (std::size_t i = 0; i < all.Size(); i += 3) selected.push_back(all[i]);
    for (bool exclude : {false, true}) {
      const TCombsArray expected = KeptOneByOne(*stat, sample, selected, 0, exclude);
      EXPECT_EQ(KeptByPass(*stat, sample, selected, 0, exclude), expected) << code << (exclude ? " remove" : " keep");
    }
  }
}

}  // namespace
}  // namespace numvex::testing
