// Filtering of the combination list by the selected values of a statistic method.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/NumvexUtils.h"
#include "stats/framework/custom_stat.h"

namespace numvex {

class THost;
class TCustomStat;
class TStatList;
class TStatMethod;
class TStatisticsList;

/// A list that filter passes reduce. The combination list implements it, so the statistics tab, the
/// scenarios and numvex-cli shrink lists the same way.
class TFilterTarget {
 public:
  virtual ~TFilterTarget() = default;
  /// Takes the undo point (with its status text) and empties the list, its capacity kept; returns
  /// the undo copy: the combinations to filter.
  virtual std::span<const TCombRec> BeginFilter() = 0;
  /// The list's storage, with room for the undo copy; a pass writes the kept combinations from its start.
  virtual TCombRec* FilterStorage() = 0;
  /// The first kept entries of the storage are the list now; reports the change.
  virtual void EndFilter(std::int64_t kept) = 0;
  /// Appends a row (name, values, the current count) to the applied-filters list.
  virtual void AddFilterLog(bool exclusion, std::string_view name, std::string_view values) = 0;
};

/// Writes to target the combinations of source whose Matches differs from pass.Exclude, in order, and
/// returns their number. Loads the reference draw, prepares and finishes the pass; long passes are
/// split across the cores (parallel_split.h).
std::int64_t FilterPass(TCustomStat& stat, std::span<const TCombRec> source, TCombRec* target,
                        const TPassContext& pass);

/// Rebuilds the list from a new undo point with the combinations that have one of the selected values
/// (or none of them, with exclude) and appends the history entry (caption, valuesText). An empty undo
/// copy leaves the list empty and adds no entry. last < 0 (offset beyond the archive) reads as 0.
void FilterByRows(TCustomStat& stat, const TStatDrawArray& selected, std::string_view valuesText,
                  std::string_view caption, bool exclude, int last, bool sorted, TFilterTarget& target);

/// The filter of the statistics tab and of the scenario steps: the selected lines of the list
/// (nothing at all when none is), their value texts joined by "; ", status text "Фильтрация
/// комбинаций..." while it runs.
void FilterCombinations(TCustomStat& stat, const TStatisticsList& lines, std::string_view caption, bool exclude,
                        int last, bool sorted, TFilterTarget& target, THost& host);
/// The same with an instance created for the method and freed here.
void FilterCombinations(const TStatList& list, const TStatMethod& method, const TStatisticsList& lines,
                        std::string_view caption, bool exclude, int last, bool sorted, TFilterTarget& target,
                        THost& host);

}  // namespace numvex
