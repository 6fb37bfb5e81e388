// The sums of all combinations against a direct enumeration; the draws' sums, the ranges and the chart.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/analysis/sum_distribution.h"

#include <gtest/gtest.h>

#include <array>

#include "core/comb_enumeration.h"
#include "support/recording_host.h"
#include "support_lib/record_fixture.h"

namespace numvex {
namespace {

using testing::MakeDraw;

TEST(SumDistribution, CombinationCountsAgreeWithEveryCombination) {
  // 280 slots cover every sum up to 279, the sum of 44 to 49.
  std::array<std::int64_t, 280> enumerated{};
  ForEachCombination([&](const TCombRec& c) {
    int sum = 0;
    for (std::uint8_t n : c.Nums) sum += n;
    ++enumerated[static_cast<std::size_t>(sum)];
  });
  std::vector<TSumCount> expected;
  // Only sums that occur are kept; since all 259 sums from 21 to 279 occur, sum s sits at index s
  // - 21.
  for (std::size_t sum = 0; sum < enumerated.size(); ++sum)
    if (enumerated[sum] > 0) expected.push_back({static_cast<int>(sum), enumerated[sum]});
  const std::vector<TSumCount> counts = CombinationSumCounts();
  EXPECT_EQ(counts, expected);

  std::int64_t total = 0;
  for (const TSumCount& row : counts) total += row.Count;
  // The counts add up to the number of ways to choose 6 of 49.
  EXPECT_EQ(total, 13983816);
  ASSERT_EQ(counts.size(), 259u);
  EXPECT_EQ(counts.front(), (TSumCount{21, 1}));
  EXPECT_EQ(counts.back(), (TSumCount{279, 1}));
  // Sum 150 has the largest count, the TheoreticalMax checked in the next test.
  EXPECT_EQ(counts[150 - 21], (TSumCount{150, 165772}));
  EXPECT_EQ(counts[22 - 21], (TSumCount{22, 1}));
  EXPECT_EQ(counts[23 - 21], (TSumCount{23, 2}));
}

TEST(SumDistribution, RangesAndDrawCounts) {
  // Sums 21, 150, 150, and 300 from numbers beyond 49 (outside input is counted as it stands).
  const TDrawsArray draws = {MakeDraw(1, {1, 2, 3, 4, 5, 6}), MakeDraw(2, {10, 20, 25, 30, 31, 34}),
                             MakeDraw(3, {34, 31, 30, 25, 20, 10}), MakeDraw(4, {50, 50, 50, 50, 50, 50})};
  const TSumDistribution result = ComputeSumDistribution(draws);
  EXPECT_EQ(result.Actual, (std::vector<TSumCount>{{21, 1}, {150, 2}, {300, 1}}));
  EXPECT_EQ(result.ActualMax, 2);
  // The smallest combination count is 1, met at sums 21 and 279.
  EXPECT_EQ(result.TheoreticalMin, 1);
  EXPECT_EQ(result.TheoreticalMax, 165772);
  // Each level lies just above its fraction of 165772: a third, a half and two thirds (55257.3,
  // 82886 and 110514.7) give 55258, 82887 and 110515.
  const std::int64_t levels[] = {55258, 82887, 110515};
  const int lows[] = {100, 110, 120}, highs[] = {200, 190, 180};
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(result.Ranges[k].Level, levels[k]);
    EXPECT_EQ(result.Ranges[k].Low, lows[k]);
    EXPECT_EQ(result.Ranges[k].High, highs[k]);
  }
}

TEST(SumDistribution, ChartScalesTheCombinationsToTheDraws) {
  const TDrawsArray draws = {MakeDraw(1, {1, 2, 3, 4, 5, 6}), MakeDraw(2, {10, 20, 25, 30, 31, 34}),
                             MakeDraw(3, {10, 20, 25, 30, 31, 34})};
  const std::vector<TGraphSeries> graph = SumDistributionGraph(ComputeSumDistribution(draws));
  ASSERT_EQ(graph.size(), 5u);
  EXPECT_EQ(graph[0].Title, "Фактическое распределение сумм (по тиражам)");
  EXPECT_EQ(graph[0].Color, 0xFF0000);
  EXPECT_TRUE(graph[0].Marks);
  EXPECT_FALSE(graph[0].LineOnly);
  EXPECT_EQ(graph[0].Points, (std::vector<std::pair<double, double>>{{21, 1}, {150, 2}}));
  EXPECT_EQ(graph[1].Title, "Теоретическое распределение сумм (по комбинациям)");
  EXPECT_EQ(graph[1].Color, 0x800000);
  ASSERT_EQ(graph[1].Points.size(), 259u);
  // Combination counts are scaled by ActualMax over TheoreticalMax, here 2 / 165772: the 165772 of
  // sum 150 becomes 2, and the count 1 of sum 21 becomes 2 / 165772.
  EXPECT_EQ(graph[1].Points[150 - 21], (std::pair<double, double>{150, 2}));
  EXPECT_DOUBLE_EQ(graph[1].Points[0].second, 2.0 / 165772);
  EXPECT_EQ(graph[2].Title, "Диапазон 1 (от 1/3 и выше по оси Y) - суммы 100-200");
  EXPECT_EQ(graph[3].Title, "Диапазон 2 (от 1/2 и выше по оси Y) - суммы 110-190");
  EXPECT_EQ(graph[4].Title, "Диапазон 3 (от 2/3 и выше по оси Y) - суммы 120-180");
  const std::int32_t colors[] = {0x008000, 0x0000FF, 0xFF00FF};
  for (std::size_t k = 2; k < 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(graph[k].Color, colors[k - 2]);
    EXPECT_FALSE(graph[k].Marks);
    EXPECT_TRUE(graph[k].LineOnly);
    ASSERT_EQ(graph[k].Points.size(), 259u);
    EXPECT_EQ(graph[k].Points.front().first, 21);
    EXPECT_EQ(graph[k].Points.back().first, 279);
  }
  // Range lines carry their level scaled by the same factor; index 7 is sum 28.
  EXPECT_DOUBLE_EQ(graph[2].Points[7].second, 55258.0 / 165772 * 2);
}

TEST(SumDistribution, EmptyArchiveHasFlatLinesAndNoDrawSeries) {
  TRecordingHost host;
  // Only this form takes a host, which must show the collecting message and end idle with the
  // status cleared.
  const TSumDistribution result = CollectSumDistribution({}, host);
  EXPECT_TRUE(host.IsIdle());
  EXPECT_EQ(host.StatusTexts().front(), "Идет сбор статистики....");
  EXPECT_EQ(host.LastStatus(), "");
  EXPECT_EQ(result.ActualMax, 0);
  const std::vector<TGraphSeries> graph = SumDistributionGraph(result);
  // Without draws the actual series is left out, leaving four; with ActualMax 0 the scale factor
  // is 0, so every point is 0.
  ASSERT_EQ(graph.size(), 4u);
  EXPECT_EQ(graph[0].Title, "Теоретическое распределение сумм (по комбинациям)");
  for (const TGraphSeries& series : graph)
    for (const auto& point : series.Points) EXPECT_EQ(point.second, 0);
}

}  // namespace
}  // namespace numvex
