// The main window: page controls, menus, status bar, busy state, start-up and closing.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>

#include "support/views/qt_host.h"
#include "workspace/main_layout.h"
#include "workspace/start_switches.h"

class QLabel;
class QSplitter;
class QTabWidget;
class QTimer;

namespace numvex {

class TWorkspace;
class TStatisticsSession;
class TDrawsTab;
class TCombsTab;
class TStatsTab;
struct TCombRec;

/// Lottery-independent logic of the main window; TFormMain adds the lottery's caption.
class TTemplateMain : public QMainWindow {
  Q_OBJECT
 public:
  /// Creates the window over the data folder: settings, layout, tabs, menus (the creation steps).
  TTemplateMain(const TStartSwitches& switches, const std::filesystem::path& dataFolder,
                const std::filesystem::path& executableFolder, const QString& caption);
  ~TTemplateMain() override;

  TQtHost& Host() { return FHost; }
  TWorkspace& Workspace() { return *FWorkspace; }
  TStatisticsSession& Statistics() { return *FStatistics; }
  TDrawsTab* DrawsTab() const { return FDrawsTab; }
  TCombsTab* CombsTab() const { return FCombsTab; }
  TStatsTab* StatsTab() const { return FStatsTab; }
  QTabWidget* LeftPages() const { return FLeftPages; }
  QTabWidget* RightPages() const { return FRightPages; }
  const TMainLayout& Layout() const { return FLayout; }

  /// The action of that name (e.g. "DrawsAdd"); null when there is none.
  QAction* Action(const QString& name) const;
  /// Re-evaluates the enabled state of every action (runs whenever the program is idle).
  void UpdateActions();
  /// Text of status panel 0..6.
  QString PanelText(int panel) const;

  /// The initialisation tick (runs once, 100 ms after creation). Tests may call it at once.
  void Initialise();
  bool Initialised() const { return FInitialised; }
  /// Set when the start-up decided that the program ends.
  bool QuitRequested() const { return FQuitRequested; }

  /// Refreshes the analysis views (statistics tab).
  void RefreshViews(bool force);
  /// Runs a command: busy-safe, every error shown in an error box.
  void RunCommand(const std::function<void()>& command);

  /// Chooses a file name for open (save false) or save; empty when cancelled. Tests replace the dialog.
  using TFileChooser = std::function<QString(bool save, const QString& filter, const QString& suffix)>;
  void SetFileChooser(TFileChooser chooser) { FFileChooser = std::move(chooser); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void CreatePages();
  void CreateStatusBar();
  void CreateActions();
  void CreateMenus();
  void ConnectEngine();
  void ReadLayout();
  void WriteLayout();
  void RestorePlacement();
  void SavePlacement();
  void ShowFirstRun();
  void UpdatePanels();
  bool ActionCondition(const QString& name) const;
  QAction* AddAction(const QString& name, const QString& caption, const QString& hint, const QKeySequence& shortcut,
                     std::function<void()> handler, bool checkable = false);
  /// Adds the actions of those names to a menu or a context menu; "-" is a separator.
  void AddToMenu(QWidget* menu, std::initializer_list<const char*> names);
  QString ChooseFile(bool save, const QString& filter, const QString& suffix);
  void SetTabShown(const QString& key, bool shown);
  void SetAutoDownload(int mode);
  // Commands of the menus.
  void DrawsAdd();
  void DrawsEdit();
  void DrawsDelete();
  void DrawsInfo();
  void DrawsImport();
  void DrawsExport();
  void ShowDetails(const TCombRec& comb, int index, const QString& number, const QString& date);
  void CombsGenerate();
  void CombsOpen();
  void CombsSave();
  void CombsCopy();
  void CombsPaste();
  void CombsInfo();
  void ShowAbout();

  TFileChooser FFileChooser;
  TStartSwitches FSwitches;
  std::filesystem::path FExecutableFolder;
  std::filesystem::path FHelpFile;
  QString FCaption;
  TQtHost FHost;
  std::unique_ptr<TWorkspace> FWorkspace;
  std::unique_ptr<TStatisticsSession> FStatistics;
  TExclusiveLock FLock;
  TMainLayout FLayout;
  std::map<QString, QAction*> FActions;
  std::map<QString, QWidget*> FRightTabs;
  QSplitter* FSplitter = nullptr;
  QTabWidget* FLeftPages = nullptr;
  QTabWidget* FRightPages = nullptr;
  TDrawsTab* FDrawsTab = nullptr;
  TCombsTab* FCombsTab = nullptr;
  TStatsTab* FStatsTab = nullptr;
  std::vector<QLabel*> FPanels;
  QTimer* FIdleTimer = nullptr;
  QTimer* FInitTimer = nullptr;
  bool FInitialised = false;
  bool FQuitRequested = false;
  bool FClosePending = false;
};

}  // namespace numvex
