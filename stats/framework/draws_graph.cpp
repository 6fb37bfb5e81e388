// The graphs tab's engine side.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/draws_graph.h"

#include <cstdint>
#include <unordered_map>

#include "stats/framework/stat_context.h"
#include "stats/framework/stat_evaluation.h"
#include "support/host.h"
#include "support/translation.h"

namespace numvex {

namespace {

/// Counts of the values in order of first appearance; a hash index keeps long windows of many
/// distinct values linear.
class TValueCounts {
 public:
  // try_emplace stores the value's future position (the current size) only for a new value; for a
  // repeated value it finds the existing position. For example, adding 5, 3, 5 gives the records
  // {5, 2} and {3, 1}.
  void Add(int value) {
    const auto [found, added] = FIndex.try_emplace(value, FCounts.size());
    if (added)
      FCounts.push_back({value, 1});
    else
      ++FCounts[found->second].Count;
  }
  /// The first value, in order of first appearance, with the largest count; 0 without values.
  int MostFrequent() const {
    TStatSimpleRec best;
    // The strict comparison keeps the earlier of equally frequent values: counts {5: 2} and {3: 2}
    // give 5.
    for (const TStatSimpleRec& row : FCounts)
      if (row.Count > best.Count) best = row;
    return best.Value;
  }

 private:
  TStatSimpleArray FCounts;
  std::unordered_map<int, std::size_t> FIndex;
};

}  // namespace

// Refresh only recomputes when FKey.Take reports a change in archive size, offset, length or code,
// or when forced; otherwise the previous series stay as they are.
bool TDrawsGraph::Refresh(bool force, std::string_view code, int length) {
  const TStatContext& context = FSession.Context();
  if (!FKey.Take(force, context, length, code)) return false;
  // The data is cleared before the checks below, so an unknown code, a method without a graph or
  // an empty archive leaves no series while Refresh still returns true.
  FData = {};
  const int index = FSession.Registry().IndexOfCode(code);
  if (index < 0 || !FSession.Registry().HasGraph(index) || context.Draws().empty()) return true;
  Build(FSession.Registry().Item(index), length);
  return true;
}

void TDrawsGraph::Build(const TStatMethod& method, int length) {
  const TStatContext& context = FSession.Context();
  THost& host = context.Host();
  TBusyScope busy(host);
  TStatusScope status(host, TranslateText("numvex", "Анализ тиражей и построение графиков..."));
  FData.HasSeries = true;
  FData.Title = FSession.Preferences().DisplayName(method, true);
  // An empty window returns with HasSeries set and the title filled but with no points in any of
  // the three series.
  const TAnalysisWindow window =
      AnalysisWindow(static_cast<int>(context.Draws().size()), context.DrawsOffset(), length);
  if (window.Empty()) return;
  const auto stat = method.CreateStat(FSession.Registry());
  // The cast to a reference throws std::bad_cast unless the stat is a TCustomGraphStat; Refresh
  // builds only for methods the registry reports as having a graph.
  auto& graph = dynamic_cast<TCustomGraphStat&>(*stat);
  const TDrawsArray& draws = context.Draws();
  TValueCounts counts;
  std::int64_t total = 0;
  FData.Values.reserve(static_cast<std::size_t>(window.Size()));
  for (int i = window.First; i <= window.Last; ++i) {
    const int value = graph.DrawValue(i, window.Last, context.SortedDraws());
    const int number = draws[static_cast<std::size_t>(i)].Number;
    FData.Values.push_back({double(number), double(value), std::to_string(number)});
    counts.Add(value);
    // The sum is 64-bit so that many large values cannot overflow an int.
    total += value;
  }
  // The total becomes a double before the division, so values 2, 4 and 5 give 11 / 3 ≈ 3.67 and
  // not 3.
  const double mean = double(total) / window.Size();
  const double mostFrequent = counts.MostFrequent();
  // The mean and the most frequent value are flat lines: one point at the x of every drawn value.
  for (const TChartPoint& point : FData.Values) {
    FData.Mean.push_back({point.X, mean, {}});
    FData.MostFrequent.push_back({point.X, mostFrequent, {}});
  }
}

}  // namespace numvex
