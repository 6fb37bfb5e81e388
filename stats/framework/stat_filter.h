// Filtering of the combination list by the selected values of a statistic method.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/NumvexUtils.h"

namespace numvex {

class THost;
class TCustomStat;
class TStatList;
class TStatMethod;
class TStatisticsList;

/// The combination list as a filter pass rebuilds it (the workspace's list implements this).
class TFilterTarget {
 public:
  virtual ~TFilterTarget() = default;
  /// The undo copy: the list as it was before this step.
  virtual std::span<const TCombRec> UndoCombs() const = 0;
  /// The list's storage, with room for at least the undo copy; the pass writes from its start.
  virtual TCombRec* CombsStorage() = 0;
  virtual void SetCombCount(std::int64_t count) = 0;
  /// Appends a row (name, values, the current count) to the applied-filters list.
  virtual void AddFilterLog(bool exclusion, std::string_view name, std::string_view values) = 0;
};

/// Writes to target the combinations of source whose Matches differs from exclude, in order, and
/// returns their number. Prepares and finishes the pass; may split it across the cores.
std::int64_t FilterPass(TCustomStat& stat, std::span<const TCombRec> source, TCombRec* target,
                        const TStatDrawArray& selected, int last, bool sorted, bool exclude);

/// Rebuilds the list from its undo copy with the combinations that have one of the selected values
/// (or none of them, with exclude) and appends the history entry (caption, valuesText). An empty undo
/// copy leaves the list empty and adds no entry. last < 0 (offset beyond the archive) reads as 0.
void FilterByRows(TCustomStat& stat, const TStatDrawArray& selected, std::string_view valuesText,
                  std::string_view caption, bool exclude, int last, bool sorted, TFilterTarget& target);

/// The filter of the statistics tab: the selected lines of the list (nothing when none), their value
/// texts joined by "; ", status text "Фильтрация комбинаций..." while it runs. The caller has taken
/// the undo point.
void FilterCombinations(TCustomStat& stat, const TStatisticsList& lines, std::string_view caption, bool exclude,
                        int last, bool sorted, TFilterTarget& target, THost& host);
/// The same with an instance created for the method and freed here.
void FilterCombinations(const TStatList& list, const TStatMethod& method, const TStatisticsList& lines,
                        std::string_view caption, bool exclude, int last, bool sorted, TFilterTarget& target,
                        THost& host);

}  // namespace numvex
