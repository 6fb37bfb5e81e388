// Evaluation of a statistic method over a window of draws, with its totals and the full-set comparison.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/NumvexUtils.h"
#include "stats/framework/prefetch.h"

namespace numvex {

class TStatList;
class TStatMethod;
class TCustomStat;
class TPrefetchStore;

/// The analysed draws: indexes First..Last of the archive (oldest first); empty when Last < 0.
struct TAnalysisWindow {
  int First = 0;
  int Last = -1;
  bool Empty() const { return Last < 0; }
  int Size() const { return Empty() ? 0 : Last - First + 1; }
};

/// Last = newest index − offset; First = max(0, Last − length + 1).
TAnalysisWindow AnalysisWindow(int drawCount, int offset, int length);

/// Rows and totals of one evaluation.
struct TStatEvaluation {
  TStatDrawArray Rows;                           ///< in order of first appearance, pre-filled values first
  std::int32_t MinCount = 2147483647;            ///< smallest Count (2147483647 without rows)
  std::int32_t MaxCount = 0;                     ///< largest Count
  std::int32_t MaxDepth = 0;                     ///< largest positive Depth
  std::int64_t Total = 0;                        ///< sum of all Count
  TAnalysisWindow Window;                        ///< the analysed draws
  int WindowSize = 0;                            ///< draws in the window
  bool NormApplied = false;                      ///< the full-set comparison was applied
  long double NormScale = 0;                     ///< h: full-set counts × h are the norms
  std::shared_ptr<const TPrefetchData> FullSet;  ///< the full-set distribution used (for the chart)
  /// Why the comparison could not be made (its file could not be read or built); the evaluation goes
  /// on without it and the caller reports the text once the rows are shown.
  std::string ComparisonError;
};

/// How an evaluation runs.
struct TEvaluationOptions {
  bool Sorted = false;   ///< "SortedDraws"
  bool Compare = false;  ///< "PrefetchsEnabled": compare with the full set when the method has "N"
};

/// Evaluates method over the window. With Compare on and a store given, the rows get their Norm.
TStatEvaluation EvaluateMethod(const TStatList& list, const TStatMethod& method, TAnalysisWindow window,
                               TEvaluationOptions options, TPrefetchStore* store);
/// The same with an instance the caller owns (scenario steps, graph windows).
TStatEvaluation EvaluateStat(TCustomStat& stat, TAnalysisWindow window, TEvaluationOptions options,
                             TPrefetchStore* store);

/// Totals (MinCount, MaxCount, MaxDepth, Total) of evaluation.Rows.
void ComputeTotals(TStatEvaluation& evaluation);
/// Applies a full-set distribution: the scale h and the Norm of every row whose key it holds.
/// Nothing when the trailer's MaxCount is 0.
void ApplyFullSet(TStatEvaluation& evaluation, std::shared_ptr<const TPrefetchData> fullSet);

/// "Факт" of every row: the draw number of the first occurrence after the row's LastDraw, or −1.
std::vector<int> NextOccurrencesOf(TCustomStat& stat, const TStatDrawArray& rows, int last, bool sorted);

}  // namespace numvex
