// The tab "Сценарий": the scenario list, its editing actions, forecast, test, stop and the journal switch.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "betting/scenario/scenario.h"
#include "betting/scenario/scenario_run.h"
#include "betting/views/scenario_dialogs.h"
#include "support/views/action_table.h"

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

/// A self-contained tab over the scenario and its runner. A host window adds MenuActions() to its menus,
/// calls UpdateActions whenever it is idle and locks its other tabs while a scenario runs (the signal
/// RunningChanged tells when).
class TScenarioTab : public QWidget {
  Q_OBJECT
 public:
  TScenarioTab(THost& host, TWorkspace& workspace, TStatisticsSession& stats, TScenario& scenario,
               TScenarioRunner& runner, QWidget* parent);
  ~TScenarioTab() override;

  QAction* Action(const char* name) const;
  /// The actions of the menu "Сценарий", with separators.
  std::vector<QAction*> MenuActions() const;
  TScenarioPrompts& Prompts() { return FPrompts; }
  QTableView* List() const { return FList; }
  QAbstractItemModel* Model() const;
  /// The result of the last run ("" before any).
  QString ResultText() const;
  /// The texts of the script status bar: "Строк: %d", "Цикл: %d", "Строка: %d", "Ставок: %d", the filter.
  QStringList StatusTexts() const;

  void UpdateActions(bool idle);
  void UpdateActions();
  void Refresh();
  /// The rows selected in the list, ascending.
  std::vector<int> SelectedRows() const;
  void SelectRow(int row);

 signals:
  void RunningChanged(bool running);

 private:
  using TLine = TActionLine<TScenarioTab>;
  static std::span<const TLine> ActionLines();

  TFilterChoices Choices() const;
  std::optional<std::string> EditLine(const QString& title, const std::string& line);
  void ShowStatus();
  // Handlers of the action table.
  void OpenFile(const TLine& line);
  void AppendFile(const TLine& line);
  void SaveFile(const TLine& line);
  void AddLine(const TLine& line);
  void AddSeparator(const TLine& line);
  void CloneLine(const TLine& line);
  void EditSelected(const TLine& line);
  void DeleteSelected(const TLine& line);
  void ClearAll(const TLine& line);
  void Move(const TLine& line);
  void Run(const TLine& line);
  void Stop(const TLine& line);
  void ToggleLog(const TLine& line);
  void DeleteLogs(const TLine& line);
  // Enable rules and check marks.
  bool Stopped(const TLine& line) const;
  bool HasLines(const TLine& line) const;
  bool HasSelection(const TLine& line) const;
  bool FirstSelectedIsLine(const TLine& line) const;
  bool CanMove(const TLine& line) const;
  bool Runnable(const TLine& line) const;
  bool StopAllowed(const TLine& line) const;
  bool LogEnabled(const TLine& line) const;

  THost& FHost;
  TWorkspace& FWorkspace;
  TStatisticsSession& FStats;
  TScenario& FScenario;
  TScenarioRunner& FRunner;
  std::unique_ptr<TActionTable<TScenarioTab>> FActions;
  TScenarioItemModel* FModel;
  QTableView* FList;
  QLabel* FStatus;
  QLabel* FResult;
  TScenarioPrompts FPrompts;
  TSubscription FChanged;
};

}  // namespace numvex
