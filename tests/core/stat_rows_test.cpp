// Statistic rows, last values, ratings, profits, weights and characteristic numbers.
#include "core/stat_rows.h"

#include <gtest/gtest.h>

namespace numvex {
namespace {

// Only the first key word is set. PrevDraw equals LastDraw, so a merged row brings its own draw as
// the previous one.
TStatDrawRec MakeRow(std::uint16_t key, std::int32_t lastDraw, std::int32_t depth, std::int32_t count = 1) {
  TStatDrawRec row;
  row.Key = {key, 0, 0, 0};
  row.LastDraw = lastDraw;
  row.PrevDraw = lastDraw;
  row.Depth = depth;
  row.Count = count;
  return row;
}

TStakeRec MakeStake(const std::string& comment, int matches, TMoney profit) {
  TStakeRec stake;
  stake.Comment.Assign(comment);
  stake.Matches.Count = matches;
  stake.Profit = profit;
  return stake;
}

// Trace: 5 gets 2 + 3 = 5; 5 with 0 and 3 with -4 leave existing rows unchanged; 9 is new and
// keeps -1. SimpleSort then orders rows by Value, ascending.
TEST(SimpleRows, AddAndSort) {
  TStatSimpleArray rows;
  SimpleAdd(rows, 5, 2);
  SimpleAdd(rows, 3, 1);
  SimpleAdd(rows, 5, 3);
  SimpleAdd(rows, 5, 0);  // existing, n <= 0: unchanged
  SimpleAdd(rows, 3, -4);
  SimpleAdd(rows, 9, -1);  // new rows take n as it is
  SimpleSort(rows);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Value, 3);
  EXPECT_EQ(rows[0].Count, 1);
  EXPECT_EQ(rows[1].Value, 5);
  EXPECT_EQ(rows[1].Count, 5);
  EXPECT_EQ(rows[2].Value, 9);
  EXPECT_EQ(rows[2].Count, -1);
}

// Rows with unseen keys are appended in the order met. Norm is reset to 0, while the other fields,
// such as PeriodMin, are kept.
TEST(MergeStatRow, NewKeysAppendWithoutNormInOrderOfAppearance) {
  TStatDrawArray rows;
  TStatDrawRec row = MakeRow(7, 100, 1);
  row.Norm = 55;
  row.PeriodMin = 9;
  MergeStatRow(rows, row, true);
  MergeStatRow(rows, MakeRow(2, 99, 2), true);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Key[0], 7);
  EXPECT_EQ(rows[0].Norm, 0);
  EXPECT_EQ(rows[0].PeriodMin, 9);  // other fields as passed
  EXPECT_EQ(rows[1].Key[0], 2);
}

TEST(MergeStatRow, KeysDifferInAnyWord) {
  TStatDrawArray rows;
  for (int word = 0; word < 4; ++word) {
    TStatDrawRec row = MakeRow(1, 10, 1);
    row.Key[word] = 2;
    // Each row differs from {1, 0, 0, 0} in exactly one word, giving four distinct keys. The base
    // key then makes a fifth row.
    MergeStatRow(rows, row, false);
  }
  MergeStatRow(rows, MakeRow(1, 10, 1), false);
  EXPECT_EQ(rows.size(), 5u);
}

// Trace: draws 100, 96 and 90 with depths 1, 5 and 11 give Count 3. LastDraw stays 100 because
// depth 1 is the smallest. The gaps are 100 - 96 = 4 and 96 - 90 = 6, and PrevDraw ends at the
// oldest draw, 90.
TEST(MergeStatRow, SmallestPositiveDepthWinsAndGapsAreTracked) {
  // Draws scanned newest first: the value occurs in draws 100, 96 and 90.
  TStatDrawArray rows;
  MergeStatRow(rows, MakeRow(4, 100, 1), true);
  MergeStatRow(rows, MakeRow(4, 96, 5), true);
  MergeStatRow(rows, MakeRow(4, 90, 11), true);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Count, 3);
  EXPECT_EQ(rows[0].LastDraw, 100);
  EXPECT_EQ(rows[0].Depth, 1);
  EXPECT_EQ(rows[0].PeriodMin, 4);
  EXPECT_EQ(rows[0].PeriodMax, 6);
  EXPECT_EQ(rows[0].PrevDraw, 90);
}

// Depth 1 is smaller than 3, so the second row's LastDraw 96 replaces 100. The periods stay 0
// because gap tracking is off.
TEST(MergeStatRow, WithoutGapTrackingOnlyThePreviousDrawMoves) {
  TStatDrawArray rows;
  MergeStatRow(rows, MakeRow(4, 100, 3), false);
  MergeStatRow(rows, MakeRow(4, 96, 1), false);
  EXPECT_EQ(rows[0].Depth, 1);
  EXPECT_EQ(rows[0].LastDraw, 96);
  EXPECT_EQ(rows[0].PeriodMin, 0);
  EXPECT_EQ(rows[0].PeriodMax, 0);
  EXPECT_EQ(rows[0].PrevDraw, 96);
}

// A row with Count 0 takes the first occurrence's draw and depth as they are and keeps its Norm.
// No gap is recorded, since there was no earlier draw.
TEST(MergeStatRow, APreFilledZeroRowTakesTheFirstOccurrence) {
  TStatDrawArray rows = {MakeRow(4, 0, 0, 0)};
  rows[0].Norm = 17;  // the expected count of the full set stays
  MergeStatRow(rows, MakeRow(4, 50, 3), true);
  EXPECT_EQ(rows[0].Count, 1);
  EXPECT_EQ(rows[0].LastDraw, 50);
  EXPECT_EQ(rows[0].Depth, 3);
  EXPECT_EQ(rows[0].Norm, 17);
  EXPECT_EQ(rows[0].PeriodMin, 0);  // no previous occurrence, no gap
  EXPECT_EQ(rows[0].PrevDraw, 50);
  // The second occurrence gives the gap 50 - 45 = 5 as both minimum and maximum. Its depth 8 is
  // larger, so Depth stays 3.
  MergeStatRow(rows, MakeRow(4, 45, 8), true);
  EXPECT_EQ(rows[0].Depth, 3);
  EXPECT_EQ(rows[0].PeriodMin, 5);
  EXPECT_EQ(rows[0].PeriodMax, 5);
}

TEST(MergeStatRow, ADepthOfZeroNeverReplacesAPositiveOne) {
  TStatDrawRec found = MakeRow(1, 80, 4);
  // Depth 0 loses to the existing depth 4, so LastDraw stays 80.
  MergeIntoExisting(found, MakeRow(1, 70, 0), false);
  EXPECT_EQ(found.Depth, 4);
  EXPECT_EQ(found.LastDraw, 80);
  MergeIntoExisting(found, MakeRow(1, 78, 4), false);  // an equal depth takes the row's draw
  EXPECT_EQ(found.LastDraw, 78);
}

// The gap 65550 - 10 = 65540 wraps to 65540 - 65536 = 4 before the comparison, so 4 becomes the
// minimum and 9 the maximum.
TEST(MergeStatRow, GapsWiderThanTheFieldAreCutTo16BitsBeforeTheyAreCompared) {
  // Occurrences in the draws numbered 1, 10 and 65550: the gaps 9 and 65540, stored as 9 and 4.
  TStatDrawRec found = MakeRow(1, 1, 3);
  MergeIntoExisting(found, MakeRow(1, 10, 2), true);
  MergeIntoExisting(found, MakeRow(1, 65550, 1), true);
  EXPECT_EQ(found.PeriodMin, 4);
  EXPECT_EQ(found.PeriodMax, 9);
}

// A draw number of 0 records no gap, but PrevDraw still moves to 0.
TEST(MergeStatRow, NoGapForAnOccurrenceWithoutDrawNumber) {
  TStatDrawRec found = MakeRow(1, 50, 1);
  MergeIntoExisting(found, MakeRow(1, 0, 2), true);
  EXPECT_EQ(found.PeriodMin, 0);
  EXPECT_EQ(found.PrevDraw, 0);
}

// Key words compare as unsigned, first word first. c's 0xFFFF beats d's 1 even though d has 0x8000
// in word 1. b is below d because word 1 decides (0 < 0x8000), and a is below b through word 3.
TEST(StatRows, CompareAndSortByUnsignedKeyWords) {
  TStatDrawRec a = MakeRow(1, 1, 1), b = MakeRow(1, 2, 1), c = MakeRow(0xFFFF, 3, 1), d = MakeRow(1, 4, 1);
  b.Key[3] = 1;
  d.Key[1] = 0x8000;
  EXPECT_EQ(CompareKeys(a, a), 0);
  EXPECT_LT(CompareKeys(a, b), 0);
  EXPECT_GT(CompareKeys(c, d), 0);
  EXPECT_LT(CompareKeys(b, d), 0);
  TStatDrawRec a2 = a;
  a2.LastDraw = 99;
  TStatDrawArray rows = {c, a, d, b, a2};
  // Expected order: a, a2, b, d, c. a and a2 share a key and keep their input order.
  SortStatRows(rows);
  EXPECT_EQ(rows[0].LastDraw, 1);  // stable: equal keys keep their order
  EXPECT_EQ(rows[1].LastDraw, 99);
  EXPECT_EQ(rows[2].LastDraw, 2);
  EXPECT_EQ(rows[3].LastDraw, 4);
  EXPECT_EQ(rows[4].LastDraw, 3);
}

// For an empty input MinCount starts at the largest 32-bit value and MaxCount at 0. Sum must hold
// two maximum counts plus 5, 4294967299, without overflow.
TEST(StatRows, Totals) {
  const TStatTotals empty = StatTotals({});
  EXPECT_EQ(empty.Sum, 0);
  EXPECT_EQ(empty.MinCount, 2147483647);
  EXPECT_EQ(empty.MaxCount, 0);
  EXPECT_EQ(empty.MaxDepth, 0);
  const TStatTotals totals =
      StatTotals({MakeRow(1, 0, 0, 2147483647), MakeRow(2, 0, 7, 5), MakeRow(3, 0, 3, 2147483647)});
  EXPECT_EQ(totals.Sum, 2LL * 2147483647 + 5);
  EXPECT_EQ(totals.MinCount, 5);
  EXPECT_EQ(totals.MaxCount, 2147483647);
  EXPECT_EQ(totals.MaxDepth, 7);
  // A running depth of 0 is replaced by any depth, even a negative one.
  EXPECT_EQ(StatTotals({MakeRow(1, 0, -2, 1), MakeRow(2, 0, -5, 1)}).MaxDepth, -2);
}

// The first sight of a key returns -1. Later calls return the distance from the stored draw, 14 -
// 10 = 4 and then 20 - 14 = 6, and store the new draw. A key differing in word 1 gets a row of its
// own.
TEST(LastValues, GapSinceTheLastOccurrence) {
  TLastValueArray rows;
  const TStatKey key = {3, 1, 0, 0};
  EXPECT_EQ(UpdateLastValue(rows, 10, key), -1);
  EXPECT_EQ(UpdateLastValue(rows, 14, key), 4);
  EXPECT_EQ(UpdateLastValue(rows, 15, {3, 2, 0, 0}), -1);
  EXPECT_EQ(UpdateLastValue(rows, 20, key), 6);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].LastDraw, 20);
}

// Comments group without regard to case, Cyrillic included, and the row keeps the first spelling.
// 100000 - 12000 = 88000. The stake with -1 matches adds neither a count nor its profit.
TEST(Ratings, GroupStakesByCommentIgnoringCase) {
  TRatingsArray rows;
  AddRating(rows, MakeStake("Сценарий А", 3, 100000));
  AddRating(rows, MakeStake("сценарий а", 0, -12000));
  AddRating(rows, MakeStake("Other", 6, 5));
  AddRating(rows, MakeStake("other", -1, 999));  // not checked yet
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Comment.Str(), "Сценарий А");
  EXPECT_EQ(rows[0].StakeCount, 2);
  EXPECT_EQ(rows[0].MatchSum, 3);
  EXPECT_EQ(rows[0].ByMatches[0], 1);
  EXPECT_EQ(rows[0].ByMatches[3], 1);
  EXPECT_EQ(rows[0].Profit, 88000);
  EXPECT_EQ(rows[1].StakeCount, 1);
  EXPECT_EQ(rows[1].ByMatches[6], 1);
  EXPECT_EQ(rows[1].Profit, 5);
}

// 200 matches still count as a stake and add to MatchSum, but they fall outside ByMatches, and
// Reserved stays 0.
TEST(Ratings, AMatchCountBeyondSixIndexesNoCounter) {
  TRatingsArray rows;
  AddRating(rows, MakeStake("x", 200, 0));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].StakeCount, 1);
  EXPECT_EQ(rows[0].MatchSum, 200);
  EXPECT_EQ(rows[0].Reserved, 0);
  for (int count : rows[0].ByMatches) EXPECT_EQ(count, 0);
}

// Profits are summed per DrawNo, and rows stay in the order of each draw's first appearance: 100 +
// 25 = 125 for draw 7.
TEST(DrawProfits, SumPerDraw) {
  TProfitDrawArray rows;
  AddDrawProfit(rows, 7, 100);
  AddDrawProfit(rows, 8, -50);
  AddDrawProfit(rows, 7, 25);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].DrawNo, 7);
  EXPECT_EQ(rows[0].Profit, 125);
  EXPECT_EQ(rows[1].Profit, -50);
}

TEST(HalvarDiff, ModesOfTheCharacteristicNumber) {
  struct TCase {
    std::array<std::uint8_t, 6> Numbers;
    int Mode;
    TByteArray Expected;
  };
  const TCase cases[] = {
      {{1, 2, 3, 4, 5, 7}, 0, {1}},
      {{1, 2, 3, 4, 5, 7}, 1, {1}},
      {{1, 2, 3, 4, 5, 7}, 2, {1, 1}},
      {{1, 2, 3, 4, 5, 6}, 0, {0}},
      {{1, 2, 3, 4, 5, 6}, 1, {0}},
      {{1, 2, 3, 4, 5, 6}, 2, {0}},
      // 3 11 12 30 31 47 -> 8 1 18 1 16 -> 7 17 17 15 -> 10 0 2 -> 10 2 -> 8; unknown modes replace nothing
      {{3, 11, 12, 30, 31, 47}, 0, {8}},
      {{3, 11, 12, 30, 31, 47}, 7, {8}},
      // 1 5 12 23 34 49 -> 4 7 11 11 15 -> 3 4 0 4 -> 1 4 4 -> 3 0 -> |0 - 3| = 3
      {{1, 5, 12, 23, 34, 49}, 2, {3}},
      // 2 4 7 9 12 20 -> 2 3 2 3 8 -> 1 1 1 5 -> 0 0 4 -> 0 4 -> 4
      {{2, 4, 7, 9, 12, 20}, 1, {4}},
  };
  // The whole returned byte array is compared, so mode 2 must also give the right number of
  // values.
  for (const auto& c : cases) EXPECT_EQ(HalvarDiff(c.Numbers.data(), 6, c.Mode), c.Expected) << "mode " << c.Mode;
}

TEST(HalvarDiff, ShortAndLongInputs) {
  const std::uint8_t pair[] = {9, 10};
  // Mode 0 gives the difference 10 - 9 = 1, mode 1 the sum 19, and mode 2 both, in that order.
  EXPECT_EQ(HalvarDiff(pair, 2, 0), (TByteArray{1}));
  EXPECT_EQ(HalvarDiff(pair, 2, 1), (TByteArray{19}));
  EXPECT_EQ(HalvarDiff(pair, 2, 2), (TByteArray{1, 19}));
  // Fewer than two numbers give an empty array.
  EXPECT_TRUE(HalvarDiff(pair, 1, 0).empty());
  EXPECT_TRUE(HalvarDiff(pair, 0, 0).empty());
  std::vector<std::uint8_t> many(100, 5);
  many[99] = 6;
  // Ninety-nine equal fives followed by a 6 reduce to a single 1.
  EXPECT_EQ(HalvarDiff(many.data(), 100, 0), (TByteArray{1}));
}

TEST(WeightScore, DefaultWeightsAndTheirForms) {
  const TWeights defaults;
  EXPECT_EQ(WeightScore(defaults, true, 10, 20, 100, 3, 12), 5);
  EXPECT_EQ(WeightScore(defaults, false, 10, 20, 100, 3, 12), 3);
  TWeights weights;
  weights.Count = 2;
  weights.UsePercents = true;
  // c = 6 of 200 = 3 %, d = −2 of 8 = −25 %, l = 3 of 12 = 25 %
  EXPECT_DOUBLE_EQ(static_cast<double>(WeightScore(weights, true, 6, 12, 200, 3, 8)), 2 * 3 + 25 + 25);
  EXPECT_DOUBLE_EQ(static_cast<double>(WeightScore(weights, false, 6, 12, 200, 3, 8)), 2 * 3 + 25);
  // With the dividing arguments all zero the score comes out 0.
  EXPECT_DOUBLE_EQ(static_cast<double>(WeightScore(weights, true, 10, 0, 0, 3, 0)), 0);
  weights.UseAbsValues = true;
  // With UseAbsValues the d term counts as -25, where without it the same call counted +25.
  EXPECT_DOUBLE_EQ(static_cast<double>(WeightScore(weights, true, 6, 12, 200, 3, 8)), 2 * 3 - 25 + 25);
  weights.UsePercents = false;
  // Without percents the raw values are weighed: twice 4, then -4 and 3.
  EXPECT_DOUBLE_EQ(static_cast<double>(WeightScore(weights, true, 4, 12, 200, -3, 8)), 2 * 4 - 4 + 3);
}

}  // namespace
}  // namespace numvex
