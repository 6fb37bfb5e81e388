// Tests of the evaluation over the analysis window.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/stat_evaluation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "stats/stat_fixture.h"

namespace numvex::testing {
namespace {

// Number 1 falls in draws 1, 2 and 4, number 2 in draws 1, 3 and 4, and number 7 in draws 2 and 3.
TStatFixture FourDraws() {
  return TStatFixture({MakeDraw(1, {1, 2, 3, 4, 5, 6}), MakeDraw(2, {1, 7, 8, 9, 10, 11}),
                       MakeDraw(3, {2, 7, 12, 13, 14, 15}), MakeDraw(4, {1, 2, 16, 17, 18, 19})});
}

TEST(AnalysisWindow, Bounds) {
  struct TCase {
    int Count, Offset, Length, First, Last;
  };
  // For a count of 10: offset 0 with length 3 gives 7..9; offset 2 moves the window back to 5..7;
  // length 100 is clipped to 0..9; an offset of 10 or more gives First 0 and Last -1; a maximal
  // length must not overflow.
  for (const TCase c : {TCase{10, 0, 3, 7, 9}, TCase{10, 2, 3, 5, 7}, TCase{10, 0, 100, 0, 9}, TCase{10, 10, 5, 0, -1},
                        TCase{10, 50, 2147483647, 0, -1}, TCase{0, 0, 1000, 0, -1}}) {
    const auto w = AnalysisWindow(c.Count, c.Offset, c.Length);
    EXPECT_EQ(w.First, c.First);
    EXPECT_EQ(w.Last, c.Last);
  }
  // An offset past the count is an empty window even when the length is positive.
  EXPECT_TRUE(AnalysisWindow(3, 5, 10).Empty());
}

TEST(EvaluateMethod, RowsAndTotals) {
  const auto f = FourDraws();
  // Offset 0 and length 3 out of 4 cover draws 2..4.
  const auto e = EvaluateMethod(f.List, f.Method("NUMS"), AnalysisWindow(4, 0, 3), {}, nullptr);
  EXPECT_EQ(e.WindowSize, 3);
  const auto& one = e.Rows[0];  // number 1 in draws 2 and 4 of the window 2..4
  EXPECT_EQ(one.Count, 2);
  EXPECT_EQ(one.LastDraw, 4);
  EXPECT_EQ(one.Depth, 1);
  // Number 1 appears in draws 2 and 4 of the window, so its shortest period is 4 - 2 = 2.
  EXPECT_EQ(one.PeriodMin, 2);
  EXPECT_EQ(e.MinCount, 0);
  EXPECT_EQ(e.MaxCount, 2);
  EXPECT_EQ(e.MaxDepth, 3);
  // Three draws of six numbers each give 18 in total.
  EXPECT_EQ(e.Total, 18);
  EXPECT_FALSE(e.NormApplied);
}

TEST(EvaluateMethod, EmptyWindowHasNoRowsAtAll) {
  const auto f = FourDraws();
  // An offset of 4 out of 4 leaves nothing to scan. MinCount keeps its starting value of
  // 2147483647 and MaxCount stays 0.
  const auto e = EvaluateMethod(f.List, f.Method("NUMS"), AnalysisWindow(4, 4, 3), {}, nullptr);
  EXPECT_TRUE(e.Rows.empty());
  EXPECT_EQ(e.MinCount, 2147483647);
  EXPECT_EQ(e.MaxCount, 0);
}

TEST(EvaluateMethod, FlatNumsNormIsTheRoundedMiddle) {
  TTempDir dir;
  auto f = FourDraws();
  TPrefetchStore store(f.List, dir.Path(), f.Host);
  // The second option asks for the norm, which needs the store's full-set counts.
  const auto e = EvaluateMethod(f.List, f.Method("NUMS"), AnalysisWindow(4, 0, 4), {false, true}, &store);
  ASSERT_TRUE(e.NormApplied);
  // min 0, max 3: (0 + 3) / 2 = 1.5 rounds to the even 2.
  for (const auto& row : e.Rows) EXPECT_EQ(row.Norm, 2);
  ASSERT_NE(e.FullSet, nullptr);
  // The full set holds one record per number from 1 to 49.
  EXPECT_EQ(e.FullSet->Records.size(), 49u);
}

TEST(ApplyFullSet, ScalesByTheLargestCountAndSkipsUnknownKeys) {
  TStatEvaluation e;
  e.Rows.resize(2);
  e.Rows[0].Key = {1, 0, 0, 0};
  // Key 9 has no record in the full set, so its norm stays 0 and no error is raised.
  e.Rows[1].Key = {9, 0, 0, 0};
  e.MaxCount = 5;
  TPrefetchData data;
  data.Records = {{{1, 0, 0, 0}, 25}, {{2, 0, 0, 0}, 50}};
  data.MinCount = 25;
  data.MaxCount = 50;
  ApplyFullSet(e, std::make_shared<const TPrefetchData>(data));
  EXPECT_TRUE(e.NormApplied);
  EXPECT_EQ(e.Rows[0].Norm, 2);  // 25 × 5 / 50 = 2.5, ties to even
  EXPECT_EQ(e.Rows[1].Norm, 0);
  TStatEvaluation off;
  // A largest full-set count of 0 leaves the evaluation without a norm.
  data.MaxCount = 0;
  ApplyFullSet(off, std::make_shared<const TPrefetchData>(data));
  EXPECT_FALSE(off.NormApplied);
}

TEST(NextOccurrencesOf, OnePassEqualsTheScanPerRow) {
  TStatFixture f(testing::LoadRealDraws());
  const int count = static_cast<int>(f.Draws.size());
  for (const char* code : {"NUMS", "DIGS", "EVNV", "POS2", "POE1"}) {
    auto stat = f.Create(code);
    // The window spans 100 draws and sits 100 draws back from the newest.
    const auto window = AnalysisWindow(count, 100, 100);
    const auto e = EvaluateStat(*stat, window, {}, nullptr);
    const auto facts = NextOccurrencesOf(*stat, e.Rows, window.Last, false);
    for (std::size_t i = 0; i < e.Rows.size(); ++i) {
      // Rows with Depth 0 have no last occurrence to search from, so the expected value is -1.
      const int expected =
          e.Rows[i].Depth > 0 ? stat->NextOccurrence(e.Rows[i], e.Rows[i].LastDraw, window.Last, false) : -1;
      EXPECT_EQ(facts[i], expected) << code << " row " << i;
    }
  }
}

}  // namespace
}  // namespace numvex::testing
