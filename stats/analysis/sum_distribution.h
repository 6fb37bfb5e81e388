// The distribution of the sums of six numbers over the draw archive and over all combinations, with
// the three central sum ranges of the combinations.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/NumvexUtils.h"
#include "support/graph_series.h"

namespace numvex {

class THost;

/// How many combinations or draws have a sum.
struct TSumCount {
  int Sum = 0;
  std::int64_t Count = 0;
  friend bool operator==(const TSumCount&, const TSumCount&) = default;
};

/// A central range: the sums whose combination count reaches Level (0..0 when none does).
struct TSumRange {
  std::int64_t Level = 0;
  int Low = 0;
  int High = 0;
};

/// The draws' sums set against the combinations' sums.
struct TSumDistribution {
  std::vector<TSumCount> Theoretical;  ///< every sum of six different numbers 1..49, ascending
  std::vector<TSumCount> Actual;       ///< the sums of the archive's draws, ascending
  std::int64_t TheoreticalMax = 0;
  std::int64_t TheoreticalMin = 0;
  std::int64_t ActualMax = 0;  ///< 0 for an empty archive
  /// The levels at 1/3, 1/2 and 2/3 of the span of the combination counts.
  std::array<TSumRange, 3> Ranges;
};

/// The sums of all C(49, 6) combinations with their counts, ascending: a count of the subsets of each
/// size by sum, number by number, which gives exactly what the enumeration of every combination does.
std::vector<TSumCount> CombinationSumCounts();
/// The sums of the six main numbers of every draw with their counts, ascending.
std::vector<TSumCount> DrawSumCounts(const TDrawsArray& draws);
/// Both distributions, their extremes and the three ranges.
TSumDistribution ComputeSumDistribution(const TDrawsArray& draws);
/// The same in the busy state with the status text "Идет сбор статистики....".
TSumDistribution CollectSumDistribution(const TDrawsArray& draws, THost& host);

/// The chart: the draws' counts (red, points and marks), the combinations' counts scaled so that the
/// largest meets the draws' largest (maroon) and the three range levels on the same scale (green, blue,
/// fuchsia), the last four without points or marks.
std::vector<TGraphSeries> SumDistributionGraph(const TSumDistribution& distribution);

}  // namespace numvex
