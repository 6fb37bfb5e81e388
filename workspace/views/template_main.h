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
#include <span>

#include "support/notifier.h"
#include "support/views/action_table.h"
#include "support/views/qt_host.h"
#include "workspace/main_layout.h"
#include "workspace/start_switches.h"
#include "workspace/views/main_window_part.h"

class QLabel;
class QMenu;
class QSplitter;
class QTabWidget;
class QTimer;

namespace numvex {

class TWorkspace;
class TStatisticsSession;
class TDrawsTab;
class TCombsTab;
class TStatsTab;
class TGraphsTab;
class TShownWatch;
class TLanguageMenu;
struct TCombRec;
struct TExcelExportContext;

/// Lottery-independent logic of the main window; TFormMain adds the lottery's caption.
class TTemplateMain : public QMainWindow {
  Q_OBJECT
 public:
  /// Creates the window over the data folder: settings, layout, tabs, menus (the creation steps), with
  /// the parts that higher layers add.
  TTemplateMain(const TStartSwitches& switches, const std::filesystem::path& dataFolder,
                const std::filesystem::path& executableFolder, const QString& caption,
                const TMainWindowParts& parts = {});
  ~TTemplateMain() override;

  TQtHost& Host() { return FHost; }
  TWorkspace& Workspace() { return *FWorkspace; }
  TStatisticsSession& Statistics() { return *FStatistics; }
  TDrawsTab* DrawsTab() const { return FDrawsTab; }
  TCombsTab* CombsTab() const { return FCombsTab; }
  TStatsTab* StatsTab() const { return FStatsTab; }
  TGraphsTab* GraphsTab() const { return FGraphsTab; }
  QTabWidget* LeftPages() const { return FLeftPages; }
  QTabWidget* RightPages() const { return FRightPages; }
  const TMainLayout& Layout() const { return FLayout; }
  const TStartSwitches& Switches() const { return FSwitches; }

  // What the parts of the window use.
  /// Puts page in place of the placeholder tab of that caption on the right-hand side.
  void PlaceRightTab(QWidget* page, const char* caption);
  /// Shows or hides a right-hand tab; a tab that is shown with activate comes to the front.
  void ShowRightTab(QWidget* page, bool shown, bool activate);
  /// A new menu of the menu bar, before "Вид".
  QMenu* InsertMenu(const char* caption);
  /// The menu "Статистика", which the parts extend.
  QMenu* StatisticsMenu() const { return FStatisticsMenu; }
  void SetPanelText(int panel, const QString& text);
  /// Tells the parts that draws were added to the archive (the stakes are checked).
  void NotifyDrawsAdded();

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

  /// Refreshes the analysis views (statistics and graphs tabs).
  void RefreshViews(bool force);
  /// Runs a command at the window's error boundary: busy-safe, every error shown in an error box.
  void RunCommand(const std::function<void()>& command);

  /// Chooses a file name for open (save false) or save; empty when cancelled. Tests replace the dialog.
  using TFileChooser = std::function<QString(bool save, const QString& filter, const QString& suffix)>;
  void SetFileChooser(TFileChooser chooser) { FFileChooser = std::move(chooser); }
  /// Starts the program anew for a language change (true when started); tests replace it.
  void SetRestarter(std::function<bool()> restarter) { FRestarter = std::move(restarter); }
  /// The method lists of the statistics and graphs tabs.
  void FillMethodLists(bool keepSelection);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  using TLine = TActionLine<TTemplateMain>;
  /// The actions of the menus, one line each (main_actions.cpp).
  static std::span<const TLine> ActionLines();

  void CreatePages();
  void CreateStatusBar();
  void CreateMenus();
  void ConnectEngine();
  /// Deletes the widgets that show the engine, before the engine itself goes.
  void DeleteViews();
  void ReadLayout();
  void WriteLayout();
  void RestorePlacement();
  void SavePlacement();
  void ShowFirstRun();
  /// The status panel: the operation's text, after the closing notice while a close waits for it.
  void ShowStatusText(const QString& text);
  void UpdatePanels();
  /// Adds the actions of those names to a menu or a context menu; "-" is a separator.
  /// Actions that no part provides are left out.
  void AddToMenu(QWidget* menu, std::initializer_list<const char*> names);
  QString ChooseFile(bool save, const QString& filter, const QString& suffix);
  void SetTabShown(const QString& key, bool shown);
  /// Runs a dialog that changes the configuration (true when it did); the method lists, the views and
  /// the lists follow the registry also when the dialog's save failed.
  void Reconfigure(const std::function<bool()>& edit, bool forceViews);

  // Handlers of the action table.
  void Quit(const TLine& line);
  void SetAutoDownload(const TLine& line);
  void ToggleAutoUpdates(const TLine& line);
  void DrawsAdd(const TLine& line);
  void DrawsEdit(const TLine& line);
  void DrawsDelete(const TLine& line);
  void DrawsInfo(const TLine& line);
  void DrawsImport(const TLine& line);
  void DrawsExport(const TLine& line);
  void ToggleSortedDraws(const TLine& line);
  void EditShredding(const TLine& line);
  void EditConfig(const TLine& line);
  void CombsGenerate(const TLine& line);
  void CombsOpen(const TLine& line);
  void CombsSave(const TLine& line);
  void CombsCopy(const TLine& line);
  void CombsPaste(const TLine& line);
  void CombsSelectAll(const TLine& line);
  void CombsUndo(const TLine& line);
  void CombsDeleteSelected(const TLine& line);
  void CombsExcludeDraws(const TLine& line);
  void CombsFindInDraws(const TLine& line);
  void CombsCheckNumbers(const TLine& line);
  void CombsInfo(const TLine& line);
  void ToggleColorDraws(const TLine& line);
  void ToggleColorCombs(const TLine& line);
  void ToggleTab(const TLine& line);
  void OpenHelp(const TLine& line);
  void OpenPage(const TLine& line);
  void ShowAbout(const TLine& line);
  // Enable rules and check marks of the action table.
  bool DrawSelected(const TLine& line) const;
  bool HasDraws(const TLine& line) const;
  bool HasCombs(const TLine& line) const;
  bool CombSelected(const TLine& line) const;
  bool CanDeleteCombs(const TLine& line) const;
  bool CanExcludeDraws(const TLine& line) const;
  bool ClipboardHasText(const TLine& line) const;
  bool CanUndo(const TLine& line) const;
  bool HasHelpFile(const TLine& line) const;
  bool HasAddress(const TLine& line) const;
  bool IsAutoDownload(const TLine& line) const;
  bool LayoutSwitch(const TLine& line) const;
  bool SortsDraws(const TLine& line) const;
  bool ColorsDraws(const TLine& line) const;
  bool ColorsCombs(const TLine& line) const;
  bool TabShown(const TLine& line) const;

  void DrawsXlsExport(const TLine& line);
  void CombsXlsExport(const TLine& line);
  TExcelExportContext ExportContext();
  /// The restart after a language change: a new process, then this window closes.
  void RestartProgram();

  void ShowDetails(const TCombRec& comb, int index, const QString& number, const QString& date);

  TFileChooser FFileChooser;
  std::function<bool()> FRestarter;
  TStartSwitches FSwitches;
  std::filesystem::path FExecutableFolder;
  std::filesystem::path FHelpFile;
  QString FCaption;
  // The engine: the widgets below hold references into it, so DeleteViews removes them first.
  TQtHost FHost;
  std::unique_ptr<TWorkspace> FWorkspace;
  std::unique_ptr<TStatisticsSession> FStatistics;
  TExclusiveLock FLock;
  TMainLayout FLayout;
  std::unique_ptr<TActionTable<TTemplateMain>> FActions;
  std::vector<std::unique_ptr<TMainWindowPart>> FParts;
  std::vector<TSubscription> FEngineSubscriptions;
  std::map<QString, QWidget*> FRightTabs;
  QSplitter* FSplitter = nullptr;
  QTabWidget* FLeftPages = nullptr;
  QTabWidget* FRightPages = nullptr;
  TDrawsTab* FDrawsTab = nullptr;
  TCombsTab* FCombsTab = nullptr;
  TStatsTab* FStatsTab = nullptr;
  TGraphsTab* FGraphsTab = nullptr;
  TLanguageMenu* FLanguageMenu = nullptr;
  QMenu* FStatisticsMenu = nullptr;
  std::vector<QLabel*> FPanels;
  TShownWatch* FLeftPagesShown = nullptr;
  TShownWatch* FFiltersShown = nullptr;
  QTimer* FIdleTimer = nullptr;
  QTimer* FInitTimer = nullptr;
  bool FInitialised = false;
  bool FQuitRequested = false;
  bool FClosePending = false;
  QString FStatusText;
};

}  // namespace numvex
