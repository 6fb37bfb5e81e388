// The engine side of the statistics tab: the registry with the user's preferences, the statistics list
// over the analysis window, the filters of the combination list by the selected lines, the full-set
// comparison and the chart data.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "stats/framework/NumvexFilters.h"
#include "stats/framework/prefetch.h"
#include "stats/framework/stat_preferences.h"
#include "stats/framework/statistics_list.h"
#include "stats/framework/window_key.h"

namespace numvex {

class TStatContext;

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

/// One entry of the method lists: the method's code, its display name with group and flags, and
/// whether the graphs tab lists it too.
struct TMethodEntry {
  std::string Code;
  std::string Name;
  bool HasGraph = false;
};

/// Methods are named by their code throughout, so a re-registration keeps every choice that still exists.
class TStatisticsSession {
 public:
  explicit TStatisticsSession(TStatContext& context);
  ~TStatisticsSession();
  TStatisticsSession(const TStatisticsSession&) = delete;
  TStatisticsSession& operator=(const TStatisticsSession&) = delete;

  /// Reads the configuration, builds the registry over the archive and reads the preferences of the
  /// filters file. A filters file that cannot be read is reported (TUserError) once the rest is ready.
  void Setup();
  TStatContext& Context() const { return FContext; }
  const TStatList& Registry() const { return FList; }
  TStatPreferences& Preferences() { return FPreferences; }
  const TStatPreferences& Preferences() const { return FPreferences; }
  TStatisticsList& Lines() { return FLines; }
  const TStatisticsList& Lines() const { return FLines; }

  /// The program's filters file: favourites, list options and user captions.
  std::filesystem::path FiltersFile() const;
  /// The favourites and captions as the manager left them: the filters file written, the registry
  /// built again and the preferences read back from the file. A failed write keeps them in memory.
  void SaveFavorites();
  /// "Все доступные статистики": every method a favourite, then saved as SaveFavorites does.
  void ResetFavorites();

  /// The methods the lists show: available, listed and favourite, in registry order.
  std::vector<TMethodEntry> MethodEntries() const;

  /// Evaluates the method of that code over the window of length draws ending at the analysis point.
  /// Unless forced, nothing happens when archive size, offset, length and method are those of the last
  /// refresh. False when nothing was (re)computed. When the comparison could not be made the lines are
  /// filled without it and its error is thrown. weights: the coefficients of "Вес" instead of the
  /// configuration's (a scenario element's own).
  bool Refresh(bool force, std::string_view code, int length, const TWeights* weights = nullptr);
  /// The code of the method of the last refresh ("" before any).
  const std::string& Method() const { return FKey.Code(); }

  /// The chart of the last refresh: nothing below two lines. Without the comparison the rows in key
  /// order (x = place); with it every full-set value gives the place, the counts of the window sit
  /// on the places of their values, and totalLine adds the full-set counts scaled by h.
  TStatChartData ChartData(bool totalLine) const;
  /// The description of the method of that code: caption, code, group, flags and help topic.
  std::string MethodDescription(std::string_view code) const;

  /// "Оставить выделенные" (keep) and "Удалить выделенные" (remove): the filter pass by the selected
  /// lines of the method of the last refresh, with its undo point.
  void FilterSelected(bool exclude);

  bool PrefetchsEnabled() const { return FCompare; }
  /// Switches the full-set comparison, stores the switch, builds the missing files and evaluates again.
  void SetPrefetchsEnabled(bool enabled, std::string_view code, int length);
  void SetCompare(bool enabled) { FCompare = enabled; }
  /// Builds the full-set files: every missing one (force: even with the comparison off), and with
  /// rebuildAll every existing one again.
  int RebuildPrefetches(bool force, bool rebuildAll);

  /// A changed configuration: the preferences are kept through the filters file, the registry is
  /// built again, the full-set files of the groups it changes are rebuilt, and the next refresh
  /// computes. Choices made by code stay wherever their method still exists.
  void Reconfigure(const TStatConfig& config);
  /// New shredding formulas and digits (the dialog "Методы шинковки"): written to the settings file,
  /// then the registry is built again and the shredding full-set files rebuilt, as Reconfigure does.
  /// When the file cannot be written the new formulas stay in use and the error is thrown afterwards.
  void ChangeShredding(const std::array<std::string, 3>& formulas, const std::array<std::uint8_t, 3>& digits);
  /// The configuration dialog's record (brought into the dialog's ranges): written to the settings
  /// file, then the registry is built again and the full-set files of the changed groups rebuilt, as
  /// Reconfigure does. Returns those groups. A file that cannot be written is thrown afterwards.
  TGroupSet ChangeConfig(const TConfigData& data);

  /// The values of the graph methods for six numbers standing in for the draw at index.
  std::vector<std::pair<std::string, int>> DetailValues(const TCombRec& comb, int index);

  /// Forgets the last refresh so that the next one computes.
  void Invalidate() { FKey.Invalidate(); }

 private:
  /// The registry built again and the preferences read back from the filters file (saved before).
  void Reregister();
  /// Writes config with save (status text, busy state), then takes it; the write's failure comes last.
  void SaveAndReconfigure(const TStatConfig& config, void (*save)(TIniFile& ini, const TStatConfig& config));
  /// Index of the newest considered draw (−1 and below: none).
  int AnalysisIndex() const;

  TStatContext& FContext;
  TStatList FList;
  TStatPreferences FPreferences;
  TStatisticsList FLines;
  std::unique_ptr<TPrefetchStore> FStore;
  bool FCompare = false;
  TWindowKey FKey;
};

}  // namespace numvex
