// The engine side of the statistics tab: the method registry, the statistics list over the analysis
// window, the filters of the combination list by the selected lines and the full-set comparison.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "stats/framework/NumvexFilters.h"
#include "stats/framework/prefetch.h"
#include "stats/framework/statistics_list.h"

namespace numvex {

class TWorkspace;

/// One point of the statistics chart: place in the value order, height and the value's text.
struct TChartPoint {
  double X = 0;
  double Y = 0;
  std::string Label;
};

/// The series of the statistics chart: the counts of the window and the scaled full-set counts.
struct TStatChartData {
  std::vector<TChartPoint> Actual;  ///< "Фактические данные"
  std::vector<TChartPoint> Total;   ///< "Все возможные комбинации"; empty without the comparison
};

/// One entry of the method list: the registry index and its display name with group and flags.
struct TMethodEntry {
  int Index = -1;
  std::string Name;
};

class TStatisticsSession {
 public:
  explicit TStatisticsSession(TWorkspace& workspace);
  ~TStatisticsSession();

  /// Reads the configuration, builds the registry over the archive and reads the favourites.
  void Setup();
  TStatList& Registry() { return FList; }
  TStatisticsList& Lines() { return FLines; }
  const TStatisticsList& Lines() const { return FLines; }

  /// The methods the lists show: available, listed and favourite, in registry order.
  std::vector<TMethodEntry> MethodEntries() const;

  /// Evaluates the method (registry index) over the window of length draws ending at the analysis
  /// point. Unless forced, nothing happens when archive size, offset, length and method are those
  /// of the last refresh. False when nothing was (re)computed.
  bool Refresh(bool force, int method, int length);
  int Method() const { return FLastMethod; }

  /// The chart of the last refresh: nothing below two lines. Without the comparison the rows in key
  /// order (x = place); with it every full-set value gives the place, the counts of the window sit
  /// on the places of their values, and totalLine adds the full-set counts scaled by h.
  TStatChartData ChartData(bool totalLine) const;
  /// The description of the method (registry index): caption, code, group, flags and help topic.
  std::string MethodDescription(int method) const;

  /// "Оставить выделенные" (keep) and "Удалить выделенные" (remove): undo point, then the filter pass
  /// by the selected lines of the method of the last refresh.
  void FilterSelected(bool exclude);

  bool PrefetchsEnabled() const { return FCompare; }
  /// Switches the full-set comparison, builds the missing files and evaluates again.
  void SetPrefetchsEnabled(bool enabled, int method, int length);
  void SetCompare(bool enabled) { FCompare = enabled; }
  /// Builds the full-set files: every missing one (force: even with the comparison off), and with
  /// rebuildAll every existing one again.
  int RebuildPrefetches(bool force, bool rebuildAll);

  /// The values of the graph methods for six numbers standing in for the draw at index.
  std::vector<std::pair<std::string, int>> DetailValues(const TCombRec& comb, int index);

  /// Forgets the last refresh so that the next one computes.
  void Invalidate() { FLastMethod = -1; }

 private:
  TWorkspace& FWorkspace;
  TStatList FList;
  TStatisticsList FLines;
  std::unique_ptr<TPrefetchStore> FStore;
  bool FCompare = false;
  int FLastCount = -1;
  int FLastOffset = -1;
  int FLastLength = -1;
  int FLastMethod = -1;
};

}  // namespace numvex
