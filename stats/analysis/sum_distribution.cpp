// The distribution of the sums of six numbers over the draws and over all combinations.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/analysis/sum_distribution.h"

#include <algorithm>

#include "core/PrjConst.h"
#include "support/format.h"
#include "support/host.h"
#include "support/translation.h"

namespace numvex {

namespace {

constexpr int LargestSum = BallCount * (BallCount + 1) / 2;
/// Any six bytes, as draws from outside may hold numbers beyond 49.
constexpr int LargestByteSum = DrawSize * 255;

constexpr std::int32_t ActualColor = 0xFF0000;
constexpr std::int32_t TheoreticalColor = 0x800000;
constexpr std::int32_t RangeColors[] = {0x008000, 0x0000FF, 0xFF00FF};
/// Each range as a fraction of the span of the counts: numerator, denominator and its text.
struct TRangeFraction {
  std::int64_t Numerator;
  std::int64_t Denominator;
  const char* Text;
};
constexpr TRangeFraction RangeFractions[] = {{1, 3, "1/3"}, {1, 2, "1/2"}, {2, 3, "2/3"}};

template <std::size_t Size>
std::vector<TSumCount> NonZeroRows(const std::array<std::int64_t, Size>& counts) {
  std::vector<TSumCount> rows;
  for (std::size_t sum = 0; sum < Size; ++sum)
    if (counts[sum] > 0) rows.push_back({static_cast<int>(sum), counts[sum]});
  return rows;
}

/// The first sum from index from towards index to (both included) whose count reaches level; 0 when none.
int FirstSumReaching(const std::vector<TSumCount>& rows, std::int64_t level, std::ptrdiff_t from, std::ptrdiff_t to) {
  const std::ptrdiff_t step = from <= to ? 1 : -1;
  for (std::ptrdiff_t i = from;; i += step) {
    if (rows[static_cast<std::size_t>(i)].Count >= level) return rows[static_cast<std::size_t>(i)].Sum;
    if (i == to) return 0;
  }
}

/// The counts scaled so that the largest combination count meets the largest draw count.
double Scaled(std::int64_t count, const TSumDistribution& distribution) {
  if (distribution.TheoreticalMax == 0) return 0;
  return static_cast<double>(count) / static_cast<double>(distribution.TheoreticalMax) *
         static_cast<double>(distribution.ActualMax);
}

}  // namespace

std::vector<TSumCount> CombinationSumCounts() {
  // ways[k][s]: subsets of k numbers among those seen so far with sum s.
  std::array<std::array<std::int64_t, LargestSum + 1>, DrawSize + 1> ways{};
  ways[0][0] = 1;
  for (int n = 1; n <= BallCount; ++n)
    for (int k = DrawSize; k >= 1; --k)
      for (int s = LargestSum; s >= n; --s) ways[k][s] += ways[k - 1][s - n];
  return NonZeroRows(ways[DrawSize]);
}

std::vector<TSumCount> DrawSumCounts(const TDrawsArray& draws) {
  std::array<std::int64_t, LargestByteSum + 1> counts{};
  for (const TDrawRec& draw : draws) {
    int sum = 0;
    for (std::uint8_t n : draw.Nums) sum += n;
    ++counts[static_cast<std::size_t>(sum)];
  }
  return NonZeroRows(counts);
}

TSumDistribution ComputeSumDistribution(const TDrawsArray& draws) {
  TSumDistribution result;
  result.Theoretical = CombinationSumCounts();
  result.Actual = DrawSumCounts(draws);
  const auto [least, most] =
      std::minmax_element(result.Theoretical.begin(), result.Theoretical.end(),
                          [](const TSumCount& a, const TSumCount& b) { return a.Count < b.Count; });
  result.TheoreticalMin = least->Count;
  result.TheoreticalMax = most->Count;
  for (const TSumCount& row : result.Actual) result.ActualMax = std::max(result.ActualMax, row.Count);
  // Tmin + w·fraction truncated, with w = Tmax − Tmin + 1: all terms are positive, so integer division
  // truncates as the fractional sum would.
  const std::int64_t span = result.TheoreticalMax - result.TheoreticalMin + 1;
  const auto last = static_cast<std::ptrdiff_t>(result.Theoretical.size()) - 1;
  const std::ptrdiff_t middle = static_cast<std::ptrdiff_t>(result.Theoretical.size()) / 2;
  for (std::size_t k = 0; k < result.Ranges.size(); ++k) {
    TSumRange& range = result.Ranges[k];
    range.Level = result.TheoreticalMin + span * RangeFractions[k].Numerator / RangeFractions[k].Denominator;
    range.Low = FirstSumReaching(result.Theoretical, range.Level, 0, middle);
    range.High = FirstSumReaching(result.Theoretical, range.Level, last, middle);
  }
  return result;
}

TSumDistribution CollectSumDistribution(const TDrawsArray& draws, THost& host) {
  TBusyScope busy(host);
  TStatusScope status(host, TranslateText("numvex", "Идет сбор статистики...."));
  return ComputeSumDistribution(draws);
}

std::vector<TGraphSeries> SumDistributionGraph(const TSumDistribution& distribution) {
  std::vector<TGraphSeries> series;
  if (!distribution.Actual.empty()) {
    TGraphSeries& actual = series.emplace_back();
    actual.Title = TranslateText("numvex", "Фактическое распределение сумм (по тиражам)");
    actual.Color = ActualColor;
    for (const TSumCount& row : distribution.Actual)
      actual.Points.emplace_back(row.Sum, static_cast<double>(row.Count));
  }
  auto addLine = [&series](std::string title, std::int32_t color) -> TGraphSeries& {
    TGraphSeries& line = series.emplace_back();
    line.Title = std::move(title);
    line.Color = color;
    line.Marks = false;
    line.LineOnly = true;
    return line;
  };
  TGraphSeries& theoretical =
      addLine(TranslateText("numvex", "Теоретическое распределение сумм (по комбинациям)"), TheoreticalColor);
  for (const TSumCount& row : distribution.Theoretical)
    theoretical.Points.emplace_back(row.Sum, Scaled(row.Count, distribution));
  for (std::size_t k = 0; k < distribution.Ranges.size(); ++k) {
    const TSumRange& range = distribution.Ranges[k];
    TGraphSeries& level = addLine(Format(TranslateText("numvex", "Диапазон %d (от %s и выше по оси Y) - суммы %d-%d"),
                                         {static_cast<int>(k + 1), RangeFractions[k].Text, range.Low, range.High}),
                                  RangeColors[k]);
    for (const TSumCount& row : distribution.Theoretical)
      level.Points.emplace_back(row.Sum, Scaled(range.Level, distribution));
  }
  return series;
}

}  // namespace numvex
