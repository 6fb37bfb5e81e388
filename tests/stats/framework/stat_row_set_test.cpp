// Tests of the indexed row merge.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/stat_row_set.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace numvex {
namespace {

// PrevDraw starts equal to LastDraw, and Norm is 99 so that a test can see a merge resetting it.
TStatDrawRec Row(int lastDraw, int depth, int count, TStatKey key) {
  TStatDrawRec row;
  row.LastDraw = lastDraw;
  row.PrevDraw = lastDraw;
  row.Depth = depth;
  row.Count = count;
  row.Norm = 99;
  row.Key = key;
  return row;
}

// Every byte of every row is compared, so a difference in any field fails the check.
bool SameRows(const TStatDrawArray& a, const TStatDrawArray& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::memcmp(&a[i], &b[i], sizeof(TStatDrawRec)) != 0) return false;
  return true;
}

TEST(TStatRowSet, AgreesWithTheLinearMergeOnRandomRows) {
  // A fixed seed keeps the 20000 random rows the same on every run.
  std::mt19937 random(7);
  for (bool trackGaps : {false, true}) {
    TStatRowSet set;
    TStatDrawArray reference;
    for (int i = 0; i < 20000; ++i) {
      // Small and large keys, so both indexes are used; gaps beyond 65535 wrap.
      const std::uint16_t k0 = static_cast<std::uint16_t>(random() % 40 * (random() % 2 ? 1 : 1000));
      const std::uint16_t k2 = static_cast<std::uint16_t>(random() % 3);
      // Last draws go up to 199999, far enough apart for gaps to pass 65535.
      const auto row = Row(static_cast<int>(random() % 200000), static_cast<int>(random() % 5),
                           static_cast<int>(random() % 3), {k0, 0, k2, 0});
      set.Merge(row, trackGaps);
      // MergeStatRow, the linear merge, is the reference that the indexed set must match row for
      // row.
      MergeStatRow(reference, row, trackGaps);
    }
    EXPECT_TRUE(SameRows(set.Rows(), reference));
    set.Clear();
    EXPECT_TRUE(set.Empty());
    // After Clear, the indexes are empty as well, so even key zero is not found.
    EXPECT_EQ(set.Find({0, 0, 0, 0}), -1);
  }
}

TEST(TStatRowSet, NewRowStartsWithoutNorm) {
  TStatRowSet set;
  set.Merge(Row(5, 1, 1, {7, 0, 0, 0}), true);
  EXPECT_EQ(set[0].Norm, 0);
}

TEST(TStatRowSet, PrefilledRowTakesTheFirstOccurrenceWithoutAGap) {
  TStatRowSet set;
  // A row with zero count and depth only reserves the key, with gap tracking off.
  set.Merge(Row(0, 0, 0, {7, 0, 0, 0}), false);
  // The first real occurrence takes over LastDraw and PrevDraw. There is no earlier draw, so no
  // period is measured.
  set.Merge(Row(10, 3, 1, {7, 0, 0, 0}), true);
  EXPECT_EQ(set[0].LastDraw, 10);
  EXPECT_EQ(set[0].Depth, 3);
  EXPECT_EQ(set[0].PeriodMin, 0);
  EXPECT_EQ(set[0].PrevDraw, 10);
  // 14 - 10 = 4 sets both the shortest and the longest period, and the count becomes 0 + 1 + 1 =
  // 2.
  set.Merge(Row(14, 2, 1, {7, 0, 0, 0}), true);
  EXPECT_EQ(set[0].PeriodMin, 4);
  EXPECT_EQ(set[0].PeriodMax, 4);
  EXPECT_EQ(set[0].Count, 2);
}

TEST(TStatRowSet, AddCountKeepsFirstAppearanceOrder) {
  TStatRowSet set;
  set.AddCount({9, 1, 0, 0}, 2);
  set.AddCount({3, 0, 0, 0}, 1);
  // Counts for the same key add up, 2 + 5 = 7, and the row stays at index 0 where the key first
  // appeared.
  set.AddCount({9, 1, 0, 0}, 5);
  ASSERT_EQ(set.Size(), 2u);
  EXPECT_EQ(set[0].Count, 7);
  // Release hands the rows out and leaves the set empty.
  EXPECT_EQ(set.Release().size(), 2u);
  EXPECT_TRUE(set.Empty());
}

}  // namespace
}  // namespace numvex
