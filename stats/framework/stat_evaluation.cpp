// Evaluation of a statistic method over the analysis window, with the full-set comparison.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/stat_evaluation.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "core/stat_rows.h"
#include "stats/framework/NumvexFilters.h"
#include "support/errors.h"

namespace numvex {

namespace {

// Builds the rows by walking the window oldest to newest, then fills in the totals and, if
// possible, the norms. The full-set comparison runs only when Compare is on, a store is given, the
// method is known and its class HasNorm. A TUserError from the store is kept in ComparisonError,
// so the rows still come back. Any other exception propagates to the caller.
TStatEvaluation Evaluate(TCustomStat& stat, const TStatMethod* method, TAnalysisWindow window,
                         TEvaluationOptions options, TPrefetchStore* store) {
  TStatEvaluation evaluation;
  evaluation.Window = window;
  evaluation.WindowSize = window.Size();
  if (!window.Empty()) {
    TStatRowSet rows;
    // InitRows is given the newest analysed index, so any pre-filled rows are set up for the draw
    // the window ends at.
    stat.InitRows(window.Last, rows);
    TRunState runState;
    TLastValueArray lastValues;
    TDrawWalk walk{window.Last, options.Sorted, rows, runState, lastValues};
    // The order matters: the walk carries its run state and last values from one draw to the next.
    // For an empty window this loop is skipped.
    for (int index = window.First; index <= window.Last; ++index) stat.AddDrawRows(index, walk);
    evaluation.Rows = rows.Release();
  }
  // Runs for an empty window too, so the totals fields are always written from StatTotals.
  ComputeTotals(evaluation);
  if (options.Compare && store != nullptr && method != nullptr && method->StatClass.HasNorm()) {
    try {
      // An empty result from Open means no comparison and no error: NormApplied stays false.
      if (auto fullSet = store->Open(*method)) ApplyFullSet(evaluation, std::move(fullSet));
    } catch (const TUserError& error) {
      evaluation.ComparisonError = error.what();
    }
  }
  return evaluation;
}

/// Index of the first draw numbered above number in an archive ordered by number.
int IndexAfterNumber(const TDrawsArray& draws, std::int32_t number) {
  // upper_bound needs draws ordered by Number ascending. With numbers 10, 11, 12 and number 11 it
  // returns index 2. If no draw is numbered above, it returns draws.size().
  const auto found = std::upper_bound(draws.begin(), draws.end(), number,
                                      [](std::int32_t n, const TDrawRec& draw) { return n < draw.Number; });
  return static_cast<int>(found - draws.begin());
}

}  // namespace

TAnalysisWindow AnalysisWindow(int drawCount, int offset, int length) {
  // A negative offset counts as 0 and a length below 1 counts as 1. The arithmetic is 64-bit so
  // that large inputs cannot overflow. For example, drawCount 100, offset 3 and length 10 give
  // last 96 and first 87.
  const std::int64_t last = std::int64_t{drawCount} - 1 - std::max(offset, 0);
  const std::int64_t first = std::max<std::int64_t>(0, last - std::max(length, 1) + 1);
  TAnalysisWindow window;
  // An offset at or past the archive size gives a negative last, for example drawCount 5 and
  // offset 9 give −5. Such a value collapses to −1, the empty window.
  window.Last = static_cast<int>(std::max<std::int64_t>(last, -1));
  // An empty window gets First 0, so Size() is 0 and First is never negative.
  window.First = window.Last < 0 ? 0 : static_cast<int>(first);
  return window;
}

TStatEvaluation EvaluateMethod(const TStatList& list, const TStatMethod& method, TAnalysisWindow window,
                               TEvaluationOptions options, TPrefetchStore* store) {
  // The instance exists only for this evaluation.
  auto stat = method.CreateStat(list);
  return Evaluate(*stat, &method, window, options, store);
}

TStatEvaluation EvaluateStat(TCustomStat& stat, TAnalysisWindow window, TEvaluationOptions options,
                             TPrefetchStore* store) {
  const TStatList& list = stat.List();
  // Looks up the registry entry by the code of the stat's class and Param. An unregistered code
  // (−1) passes null, which switches the comparison off.
  const int index = list.IndexOfCode(stat.Class().CodeOf(stat.Param));
  return Evaluate(stat, index >= 0 ? &list.Item(index) : nullptr, window, options, store);
}

void ComputeTotals(TStatEvaluation& evaluation) {
  const TStatTotals totals = StatTotals(evaluation.Rows);
  evaluation.MinCount = totals.MinCount;
  evaluation.MaxCount = totals.MaxCount;
  evaluation.MaxDepth = totals.MaxDepth;
  evaluation.Total = totals.Sum;
}

void ApplyFullSet(TStatEvaluation& evaluation, std::shared_ptr<const TPrefetchData> data) {
  const TPrefetchData& fullSet = *data;
  const auto fileMax = static_cast<std::uint32_t>(fullSet.MaxCount);
  // With a zero maximum there is no scale. The evaluation is left untouched and the data is not
  // kept.
  if (fileMax == 0) return;
  // A flat full set (every value equally frequent) scales to the middle of the evaluated counts.
  const long double h = fullSet.MinCount == fullSet.MaxCount
                            ? (static_cast<long double>(evaluation.MinCount) + evaluation.MaxCount) / 2 / fileMax
                            : static_cast<long double>(evaluation.MaxCount) / fileMax;
  // Maps each row's packed key to its index. On duplicate keys emplace keeps the first row.
  // Records whose key is not among the rows are skipped, and rows without a record keep their
  // Norm.
  std::unordered_map<std::uint64_t, std::size_t> positions;
  for (std::size_t i = 0; i < evaluation.Rows.size(); ++i) positions.emplace(PackKey(evaluation.Rows[i].Key), i);
  for (const auto& record : fullSet.Records) {
    const auto found = positions.find(PackKey(record.Key));
    if (found == positions.end()) continue;
    // Rounded to the nearest integer, ties to even (the default rounding mode).
    const long double norm = std::nearbyint(record.Count * h);
    // The clamp keeps the value inside the int32 range before the conversion. For example, with
    // full-set counts 5..20 and an evaluated MaxCount of 40, h is 2 and a record count of 7 gives
    // Norm 14. A flat set of 10s with evaluated counts 3..7 gives h 0.25 and Norm 2.5, which
    // rounds to 2.
    evaluation.Rows[found->second].Norm =
        static_cast<std::int32_t>(std::clamp<long double>(norm, -2147483648.0L, 2147483647.0L));
  }
  evaluation.NormApplied = true;
  evaluation.NormScale = h;
  // Keeping the shared pointer keeps the distribution alive for the chart after the store lets go
  // of it.
  evaluation.FullSet = std::move(data);
}

std::vector<int> NextOccurrencesOf(TCustomStat& stat, const TStatDrawArray& rows, int last, bool sorted) {
  std::vector<int> fromIndexes(rows.size(), -1);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // A value that never occurred in the window shows no "Факт".
    if (rows[i].Depth > 0) fromIndexes[i] = IndexAfterNumber(stat.Draws, rows[i].LastDraw);
  }
  // Rows that were never seen go in with −1. The others start at the archive index after their
  // LastDraw, found by draw number.
  return stat.NextOccurrences(rows, fromIndexes, last, sorted);
}

}  // namespace numvex
