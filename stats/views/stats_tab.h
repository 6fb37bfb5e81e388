// The tab "Статистика": method list, length, the statistics list and its chart.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <span>

#include "support/notifier.h"
#include "support/views/action_table.h"

class QAction;
class QComboBox;
class QSpinBox;
class QSplitter;
class QTableView;

namespace numvex {

class THost;
class TStatContext;
class TStatisticsSession;
class TStatsItemModel;
class TStatsChart;
class TShownWatch;
class TFormManager;

/// The tab's values that the main window keeps with its other layout keys.
struct TStatsTabLayout {
  int Length = 1000;  ///< "DrawsStatLen"
  bool ShowTotalLine = true;
  int ChartHeight = 200;  ///< "DrawsStatHeight"
};

/// Shows the statistics session; reads nothing of the program but the session and its context.
class TStatsTab : public QWidget {
  Q_OBJECT
 public:
  TStatsTab(TStatisticsSession& session, QWidget* parent);
  ~TStatsTab() override;

  /// Fills the method list from the registry and chooses, when the list has it, the method chosen
  /// before (keepSelection) or the one stored when the window was last closed; else its first method.
  void FillMethodList(bool keepSelection = false);
  /// Evaluates the selected method unless nothing changed since the last time (force: always).
  void RefreshStatistics(bool force);
  /// Enabled state of the tab's actions.
  void UpdateActions(bool idle);

  /// The layout values, then the column widths and the sort of the list from the layout store.
  void ApplyLayout(const TStatsTabLayout& layout);
  TStatsTabLayout Layout() const;
  /// Writes the column widths and the sort of the list and the chosen method to the layout store.
  void WriteColumns() const;
  /// The three full-set columns get width 80 with the comparison and 0 without.
  void SetComparisonColumns(bool shown);

  /// Selects the method with that code; false when the list has none.
  bool SelectMethod(const QString& code);
  /// The code of the selected method ("" when none is).
  QString SelectedMethod() const;
  QAction* Action(const QString& name) const;
  QComboBox* MethodField() const { return FMethods; }
  QSpinBox* LengthField() const { return FLength; }
  QTableView* List() const { return FList; }
  TStatsItemModel* Model() const { return FModel; }
  TStatsChart* Chart() const { return FChart; }
  bool ShowTotalLine() const { return FShowTotalLine; }
  /// Receives the text of the method description instead of the modal window (tests).
  void SetMethodHelpHook(std::function<void(const QString&)> hook) { FMethodHelpHook = std::move(hook); }
  /// What follows a change of the favourites (the window refills every method list and refreshes its
  /// views); without it this tab's list is refilled and refreshed.
  void SetMethodListsChanged(std::function<void()> hook) { FMethodListsChanged = std::move(hook); }
  /// Runs the favourites manager instead of showing it modally (tests): true stands for OK.
  void SetFavoritesDialogHook(std::function<bool(TFormManager&)> hook) { FFavoritesDialogHook = std::move(hook); }

 private:
  using TLine = TActionLine<TStatsTab>;
  static std::span<const TLine> ActionLines();

  // Handlers and rules of the action table.
  void Calculate(const TLine& line);
  void Filter(const TLine& line);
  void ShowMethodHelp(const TLine& line);
  void Export(const TLine& line);
  void TogglePrefetchs(const TLine& line);
  void ToggleTotalLine(const TLine& line);
  void ManageFavorites(const TLine& line);
  void ResetFavorites(const TLine& line);
  /// Runs save; the method lists are refilled also when it fails.
  void SaveFavoritesThen(const std::function<void()>& save);
  void MethodListsChanged();
  bool CanCalculate(const TLine& line) const;
  bool CanFilter(const TLine& line) const;
  bool HasMethod(const TLine& line) const;
  bool HasLines(const TLine& line) const;
  bool IsComparing(const TLine& line) const;
  bool ShowsTotalLine(const TLine& line) const;

  void Run(const std::function<void()>& command);
  void SelectionToEngine();
  void SelectionFromEngine();
  void UpdateChart();

  TStatisticsSession& FSession;
  TStatContext& FContext;
  THost& FHost;
  QSpinBox* FLength;
  QComboBox* FMethods;
  QTableView* FList;
  TStatsItemModel* FModel;
  TStatsChart* FChart;
  QSplitter* FSplitter;
  TShownWatch* FSplitterShown;
  int FReadChartHeight = TStatsTabLayout{}.ChartHeight;
  std::unique_ptr<TActionTable<TStatsTab>> FActions;
  TSubscription FEngineSelection;
  bool FSyncingSelection = false;
  bool FShowTotalLine = true;
  std::function<void(const QString&)> FMethodHelpHook;
  std::function<void()> FMethodListsChanged;
  std::function<bool(TFormManager&)> FFavoritesDialogHook;
};

}  // namespace numvex
