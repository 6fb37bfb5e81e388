// The tab "Сценарий": the scenario list, its editing actions, forecast, test, stop and the journal switch.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "betting/scenario/scenario.h"
#include "betting/scenario/scenario_run.h"
#include "betting/views/scenario_dialogs.h"
#include "support/views/action_set.h"

class QAbstractItemModel;
class QLabel;
class QTableView;

namespace numvex {

class THost;
class TScenarioItemModel;
class TWorkspace;

/// What the tab asks the user outside its own widgets; tests answer it themselves.
struct TScenarioPrompts {
  /// A scenario file to open (empty: cancelled).
  std::function<QString()> OpenFile;
  /// A file to save into (empty: cancelled).
  std::function<QString()> SaveFile;
  /// The line dialog with its title, default N and the line; the edited line, none when cancelled.
  std::function<std::optional<std::string>(TFormScript& dialog)> EditLine;
  /// "Количество тестов" with the upper limit; 0 when cancelled.
  std::function<int(int maximum)> TestCount;
  /// Opens a finished journal with the system's program.
  std::function<void(const QString& file)> OpenJournal;
};

/// A self-contained tab over the scenario and its runner. Its actions come from Actions(); a host window
/// adds them to its menus, calls UpdateActions whenever it is idle and locks its other tabs while
/// Running() (the signal RunningChanged tells when).
class TScenarioTab : public QWidget {
  Q_OBJECT
 public:
  TScenarioTab(THost& host, TWorkspace& workspace, TStatisticsSession& stats, TScenario& scenario,
               TScenarioRunner& runner, QWidget* parent);

  TActionSet& Actions() { return *FActions; }
  QAction* Action(const char* name) const;
  TScenarioPrompts& Prompts() { return FPrompts; }
  QTableView* List() const { return FList; }
  QAbstractItemModel* Model() const;
  /// The result of the last run ("" before any).
  QString ResultText() const;
  /// The texts of the script status bar: "Строк: %d", "Цикл: %d", "Строка: %d", "Ставок: %d", the filter.
  QStringList StatusTexts() const;

  void UpdateActions();
  void Refresh();
  /// The rows selected in the list, ascending.
  std::vector<int> SelectedRows() const;
  void SelectRow(int row);

 signals:
  void RunningChanged(bool running);

 private:
  void CreateActions();
  TFilterChoices Choices() const;
  std::optional<std::string> EditLine(const QString& title, const std::string& line);
  void AddLine();
  void CloneLine();
  void EditSelected();
  void DeleteSelected();
  void ClearAll();
  void Move(int direction);
  void Run(bool test);
  void Stop();
  void ShowStatus();
  bool FirstSelectedIsLine() const;

  THost& FHost;
  TWorkspace& FWorkspace;
  TStatisticsSession& FStats;
  TScenario& FScenario;
  TScenarioRunner& FRunner;
  TActionSet* FActions;
  TScenarioItemModel* FModel;
  QTableView* FList;
  QLabel* FStatus;
  QLabel* FResult;
  TScenarioPrompts FPrompts;
  TSubscription FChanged;
};

}  // namespace numvex
