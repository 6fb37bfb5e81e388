// The tab "Статистика": method list, length, the statistics list and its chart.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>
#include <map>

class QAction;
class QComboBox;
class QSpinBox;
class QSplitter;
class QTableView;

namespace numvex {

class THost;
class TIniFile;
class TWorkspace;
class TStatisticsSession;
class TStatsItemModel;
class TStatsChart;
struct TMainLayout;

class TStatsTab : public QWidget {
  Q_OBJECT
 public:
  TStatsTab(THost& host, TWorkspace& workspace, TStatisticsSession& session, QWidget* parent);

  /// Fills the method list from the registry; no method is selected.
  void FillMethodList();
  /// Evaluates the selected method unless nothing changed since the last time (force: always).
  void RefreshStatistics(bool force);
  /// Enabled state of the tab's actions.
  void UpdateActions(bool idle);

  void ApplyLayout(const TMainLayout& layout);
  void StoreLayout(TMainLayout& layout) const;
  void WriteColumns(TIniFile& ini, const char* section) const;
  /// The three full-set columns get width 80 with the comparison and 0 without.
  void SetComparisonColumns(bool shown);

  /// Selects the method with that code; false when the list has none.
  bool SelectMethod(const QString& code);
  QAction* Action(const QString& name) const;
  QComboBox* MethodField() const { return FMethods; }
  QSpinBox* LengthField() const { return FLength; }
  QTableView* List() const { return FList; }
  TStatsItemModel* Model() const { return FModel; }
  TStatsChart* Chart() const { return FChart; }
  bool ShowTotalLine() const { return FShowTotalLine; }
  /// Receives the text of the method description instead of the modal window (tests).
  void SetMethodHelpHook(std::function<void(const QString&)> hook) { FMethodHelpHook = std::move(hook); }

 private:
  QAction* AddAction(const QString& name, const QString& caption, const QString& hint, const QKeySequence& key,
                     std::function<void()> handler, bool checkable = false);
  void Run(const std::function<void()>& command);
  void CreateActions();
  int SelectedMethod() const;
  void SelectionToEngine();
  void Filter(bool exclude);
  void TogglePrefetchs();
  void ToggleTotalLine();
  void ShowMethodHelp();
  void UpdateChart();

  THost& FHost;
  TWorkspace& FWorkspace;
  TStatisticsSession& FSession;
  QSpinBox* FLength;
  QComboBox* FMethods;
  QTableView* FList;
  TStatsItemModel* FModel;
  TStatsChart* FChart;
  QSplitter* FSplitter;
  std::map<QString, QAction*> FActions;
  bool FShowTotalLine = true;
  std::function<void(const QString&)> FMethodHelpHook;
};

}  // namespace numvex
