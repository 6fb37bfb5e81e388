// The main window: creation, page controls, status bar, initialisation tick and closing.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/views/template_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

#include "stats/framework/statistics_session.h"
#include "stats/views/graphs_tab.h"
#include "stats/views/stats_tab.h"
#include "support/format.h"
#include "support/translation.h"
#include "support/views/column_widths.h"
#include "support/views/qt_text.h"
#include "support/views/shown_watch.h"
#include "workspace/main_flow.h"
#include "workspace/views/about_dialogs.h"
#include "workspace/views/list_item_models.h"
#include "workspace/views/list_tabs.h"
#include "workspace/views/virtual_list_view.h"
#include "workspace/views/window_placement.h"
#include "workspace/workspace.h"

namespace numvex {

namespace {

constexpr int PanelWidths[] = {150, 180, 130, 150, 120, 125};

// The right-hand tabs after "Статистика"; the layout key that shows each, empty when always shown.
struct TRightTab {
  const char* Caption;
  const char* Key;
};
constexpr TRightTab LaterTabs[] = {{QT_TRANSLATE_NOOP("numvex::TTemplateMain", "Графики"), "TabGraphs"},
                                   {QT_TRANSLATE_NOOP("numvex::TTemplateMain", "Карта"), "TabCard"},
                                   {QT_TRANSLATE_NOOP("numvex::TTemplateMain", "Схема"), "TabLayout"},
                                   {QT_TRANSLATE_NOOP("numvex::TTemplateMain", "Неделя"), "TabWeek"},
                                   {QT_TRANSLATE_NOOP("numvex::TTemplateMain", "Ставки"), ""},
                                   {QT_TRANSLATE_NOOP("numvex::TTemplateMain", "Рейтинг"), ""},
                                   {QT_TRANSLATE_NOOP("numvex::TTemplateMain", "Регуляры"), "TabTables"},
                                   {QT_TRANSLATE_NOOP("numvex::TTemplateMain", "Системы"), "SystemsEnabled"},
                                   {QT_TRANSLATE_NOOP("numvex::TTemplateMain", "Сценарий"), ""}};

}  // namespace

// The order below matters. The lock comes first, then the engine. Pages and the status bar follow,
// then the action table, the parts, the menus and the layout. Settings and the filters are loaded
// next, and last the engine subscriptions. The idle and start-up timers are created on every path
// except a refused lock.
TTemplateMain::TTemplateMain(const TStartSwitches& switches, const std::filesystem::path& dataFolder,
                             const std::filesystem::path& executableFolder, const QString& caption,
                             const TMainWindowParts& parts)
    : FSwitches(switches), FExecutableFolder(executableFolder), FCaption(caption) {
  setObjectName("TFormMain");
  setWindowTitle(caption);
  FHost.SetParentWindow(this);
  // A second program on the same data folder is refused before it reads, writes or shows anything.
  if (!FLock.Acquire(TDataFolder(dataFolder).ProgramFile(".lsk"))) {
    // FWorkspace stays null on this path, so Initialise and the destructor's layout writing both
    // skip their work; FPanels also stays empty, so the status methods do nothing.
    FQuitRequested = true;
    FHost.ShowError(TranslateText("numvex", ExclusiveAccessMessage));
    return;
  }
  FHost.SetStatusSink([this](const QString& text) { ShowStatusText(text); });
  // Runs on each change of the host's busy state. When the host becomes idle with a close pending,
  // the close is posted to the event loop rather than called from inside the sink.
  FHost.SetBusySink([this](bool busy) {
    UpdateActions();
    if (!busy && FClosePending) QTimer::singleShot(0, this, &QWidget::close);
  });
  // Any exception from building the engine, pages or parts or from loading settings is shown once.
  // The timers are still created; Initialise then does its work only if FWorkspace was made.
  try {
    FWorkspace = std::make_unique<TWorkspace>(FHost, TDataFolder(dataFolder));
    FStatistics = std::make_unique<TStatisticsSession>(*FWorkspace);
    CreatePages();
    CreateStatusBar();
    // Built after CreatePages so its handlers and enable rules can reach the tabs; every command
    // it triggers goes through RunCommand.
    FActions = std::make_unique<TActionTable<TTemplateMain>>(
        *this, this, FHost, ActionLines(), [this](const std::function<void()>& command) { RunCommand(command); });
    // Each part is made and creates its views before the next one is made. All of them exist
    // before CreateMenus, whose menus name the parts' actions.
    for (const TMainWindowPartMaker& make : parts) {
      FParts.push_back(make(*this));
      FParts.back()->CreateViews(*this);
    }
    CreateMenus();
    for (const auto& part : FParts) part->CreateMenus(*this);
    // Comes after the parts exist so each part's ReadLayout is called, and before settings are
    // loaded.
    ReadLayout();
    {
      // The busy scope and the status text last until the end of this block.
      TBusyScope busy(FHost);
      TStatusScope status(FHost, TranslateText("numvex", "Загрузка файла конфигурации..."));
      FWorkspace->LoadGeneration();
      FHelpFile = HelpFilePath(FExecutableFolder);
      FStatistics->Preferences().HelpFile = FHelpFile;
      // A filters file that cannot be read is reported; the registry is ready all the same.
      RunCommandGuarded(FHost, [this] { FStatistics->Setup(); });
      // Read from the registry that Setup built, so it is set after Setup even when Setup reported
      // a filters error.
      FWorkspace->SetChannelSize(FStatistics->Registry().Config.ChannelSize);
      if (const auto problem = FWorkspace->SettingsReadError()) FHost.ShowError(*problem);
    }
    // false: the lists are filled fresh from the registry just set up, with no selection to keep.
    FillMethodLists(false);
    ConnectEngine();
  } catch (const std::exception& error) {
    FHost.ShowError(Format(TranslateText("numvex", "Ошибка запуска программы!\r\r%s"), {error.what()}));
  }
  // Every 150 ms the actions are re-evaluated, but only while the host is idle; busy changes
  // update them through the busy sink.
  FIdleTimer = new QTimer(this);
  connect(FIdleTimer, &QTimer::timeout, this, [this] {
    if (FHost.IsIdle()) UpdateActions();
  });
  FIdleTimer->start(150);
  FInitTimer = new QTimer(this);
  FInitTimer->setSingleShot(true);
  connect(FInitTimer, &QTimer::timeout, this, &TTemplateMain::Initialise);
  // The start-up work runs as soon as the event loop does: the window shows the list when it exists.
  FInitTimer->start(0);
}

// The layout is written only when the workspace was created. The sinks are cleared so that later
// status or busy reports no longer reach this window.
TTemplateMain::~TTemplateMain() {
  if (FWorkspace) {
    try {
      WriteLayout();
    } catch (const std::exception& error) {
      FHost.ShowError(Format(TranslateText("numvex", "Ошибка записи параметров программы!\r\r%s"), {error.what()}));
    }
  }
  FHost.SetStatusSink({});
  FHost.SetBusySink({});
  // Each Shutdown is guarded on its own, so one failing part does not stop the others; all of them
  // run while the lock is still held.
  for (const auto& part : FParts) RunCommandGuarded(FHost, [&part] { part->Shutdown(); });
  DeleteViews();
  // Released last, after the parts' files are on disk and the views are gone.
  FLock.Release();
}

void TTemplateMain::DeleteViews() {
  // The tabs and their models hold references into the workspace and the statistics session, which
  // are members and would otherwise go before ~QWidget deletes the children.
  FEngineSubscriptions.clear();
  // Clearing the subscriptions first stops engine events from reaching views that are about to go.
  // Parts then forget their pointers, because deleting the splitter also deletes the tabs they
  // placed.
  for (const auto& part : FParts) part->DeleteViews();
  FDrawsTab = nullptr;
  FCombsTab = nullptr;
  FStatsTab = nullptr;
  FGraphsTab = nullptr;
  // Deleting the splitter deletes both tab widgets and every page in them, so the other pointers
  // only need resetting.
  delete FSplitter;
  FSplitter = nullptr;
  FLeftPages = nullptr;
  FRightPages = nullptr;
  FRightTabs.clear();
}

// The null checks let this run before the pages exist or after DeleteViews. The window's tabs are
// filled before the parts' lists.
void TTemplateMain::FillMethodLists(bool keepSelection) {
  if (FStatsTab) FStatsTab->FillMethodList(keepSelection);
  if (FGraphsTab) FGraphsTab->FillMethodList(keepSelection);
  for (const auto& part : FParts) part->FillMethodLists(keepSelection);
}

// The left pages hold the draws and combinations tabs. The right pages start with statistics, then
// one placeholder page per LaterTabs entry, which the graphs tab and the parts later replace.
void TTemplateMain::CreatePages() {
  FSplitter = new QSplitter(Qt::Horizontal, this);
  FLeftPages = new QTabWidget(FSplitter);
  FDrawsTab = new TDrawsTab(*FWorkspace, FLeftPages);
  FCombsTab = new TCombsTab(*FWorkspace, FLeftPages);
  FLeftPages->addTab(FDrawsTab, tr("Архив тиражей"));
  FLeftPages->addTab(FCombsTab, tr("Комбинации"));
  FRightPages = new QTabWidget(FSplitter);
  FStatsTab = new TStatsTab(*FStatistics, FRightPages);
  FRightPages->addTab(FStatsTab, tr("Статистика"));
  for (const TRightTab& tab : LaterTabs) {
    auto* page = new QWidget(FRightPages);
    page->setObjectName(QString::fromUtf8(tab.Caption));
    FRightPages->addTab(page, tr(tab.Caption));
    // Only keyed tabs enter FRightTabs (layout key to page), which ReadLayout uses to show or hide
    // them; "Ставки", "Рейтинг" and "Сценарий" are always shown.
    if (*tab.Key) FRightTabs[QString::fromLatin1(tab.Key)] = page;
  }
  FGraphsTab = new TGraphsTab(*FStatistics, FRightPages);
  // Takes the "Графики" placeholder's place and its "TabGraphs" entry in FRightTabs.
  PlaceRightTab(FGraphsTab, "Графики");
  // The graphs tab asks this rule whether its tab is currently visible among the right pages.
  FGraphsTab->SetShownRule([this] { return FRightPages->isTabVisible(FRightPages->indexOf(FGraphsTab)); });
  // A change of method lists in the statistics tab refills every list, keeping selections, then
  // forces both views to refresh.
  FStatsTab->SetMethodListsChanged([this] {
    FillMethodLists(true);
    RefreshViews(true);
  });
  // The watches record whether the widgets were ever shown; WriteLayout stores their sizes only
  // then.
  FLeftPagesShown = new TShownWatch(FLeftPages);
  FFiltersShown = new TShownWatch(FCombsTab->Splitter());
  FSplitter->addWidget(FLeftPages);
  FSplitter->addWidget(FRightPages);
  // Only the right-hand pages grow when the window is resized.
  FSplitter->setStretchFactor(1, 1);
  setCentralWidget(FSplitter);
  connect(FRightPages, &QTabWidget::currentChanged, this, [this] { RefreshViews(false); });
}

// Searches from the last tab backwards for the page whose object name equals caption; with no
// match the page is simply appended.
void TTemplateMain::PlaceRightTab(QWidget* page, const char* caption) {
  int index = FRightPages->count() - 1;
  while (index >= 0 && FRightPages->widget(index)->objectName() != QString::fromUtf8(caption)) --index;
  if (index < 0) {
    FRightPages->addTab(page, tr(caption));
    return;
  }
  QWidget* placeholder = FRightPages->widget(index);
  // Inserting at the placeholder's index pushes it one step right. For example, with "Статистика"
  // at 0 and "Графики" at 1, the page goes in at 1 and the placeholder moves to 2 before it is
  // removed and deleted.
  FRightPages->insertTab(index, page, tr(caption));
  for (auto& [key, tab] : FRightTabs)
    if (tab == placeholder) tab = page;
  FRightPages->removeTab(FRightPages->indexOf(placeholder));
  delete placeholder;
}

// A tab is brought to the front only when it is shown and activate is set.
void TTemplateMain::ShowRightTab(QWidget* page, bool shown, bool activate) {
  const int index = FRightPages->indexOf(page);
  FRightPages->setTabVisible(index, shown);
  if (shown && activate) FRightPages->setCurrentIndex(index);
}

void TTemplateMain::NotifyDrawsAdded() {
  for (const auto& part : FParts) part->DrawsAdded();
}

// Seven panels are created. Panels 0 to 5 have the fixed widths above, and panel 2 is centred.
// Panel 6 takes the remaining width with stretch 1 and carries the status text.
void TTemplateMain::CreateStatusBar() {
  for (int panel = 0; panel < 7; ++panel) {
    auto* label = new QLabel(this);
    label->setTextFormat(Qt::PlainText);
    if (panel < 6) {
      label->setFixedWidth(PanelWidths[panel]);
      if (panel == 2) label->setAlignment(Qt::AlignCenter);
      statusBar()->addWidget(label);
    } else {
      statusBar()->addWidget(label, 1);
    }
    FPanels.push_back(label);
  }
  // Panels 4 and 5 start with zero counts; UpdatePanels never writes them.
  FPanels[4]->setText(tr("Ставок: 0"));
  FPanels[5]->setText(tr("Рейтинг: 0"));
}

// Panel numbers outside 0..6, or any number before the status bar exists, are ignored here and
// give an empty text in PanelText.
void TTemplateMain::SetPanelText(int panel, const QString& text) {
  if (panel >= 0 && panel < static_cast<int>(FPanels.size())) FPanels[static_cast<std::size_t>(panel)]->setText(text);
}

QString TTemplateMain::PanelText(int panel) const {
  return panel >= 0 && panel < static_cast<int>(FPanels.size()) ? FPanels[static_cast<std::size_t>(panel)]->text()
                                                                : QString();
}

// Fills panels 0 to 3 from the archive and the combinations; it is called on each change of either
// list.
void TTemplateMain::UpdatePanels() {
  const TDrawsArchive& archive = FWorkspace->Archive();
  FPanels[0]->setText(ToQt(archive.CountPanelText()));
  FPanels[1]->setText(ToQt(archive.NextDrawPanelText()));
  FPanels[2]->setText(ToQt(archive.NextNumbersPanelText()));
  FPanels[3]->setText(ToQt(FWorkspace->Combs().CountPanelText()));
}

// The subscriptions are kept so that DeleteViews can end them.
void TTemplateMain::ConnectEngine() {
  // The tabs follow their lists themselves; the window keeps its status panels and the analysis views.
  FEngineSubscriptions.push_back(FWorkspace->Archive().OnChanged([this] { UpdatePanels(); }));
  FEngineSubscriptions.push_back(FWorkspace->Combs().OnChanged([this] { UpdatePanels(); }));
  FEngineSubscriptions.push_back(FWorkspace->OnRefreshViews([this](bool force) { RefreshViews(force); }));
  // The first refresh and panel texts show the state that was loaded before the subscriptions
  // existed.
  FDrawsTab->Refresh();
  FCombsTab->Refresh();
  UpdatePanels();
}

void TTemplateMain::ReadLayout() {
  TMainLayout designed;
  // The width used when the layout file holds none.
  designed.LeftPanelWidth = 430;
  try {
    FLayout = ReadMainLayout(FWorkspace->Layout(), MainLayoutSection, designed);
    RestorePlacement();
    // The right side gets the rest of the window's width, at least 300. For example, width 1280
    // and left 430 give 850, while width 600 gives 300.
    FSplitter->setSizes({FLayout.LeftPanelWidth, std::max(300, width() - FLayout.LeftPanelWidth)});
    FCombsTab->ExcludeField()->setValue(FWorkspace->DrawsExclude());
    FCombsTab->Splitter()->setSizes({400, FLayout.FiltersHeight});
    FStatistics->SetCompare(FLayout.PrefetchsEnabled);
    FStatsTab->ApplyLayout({FLayout.DrawsStatLen, FLayout.ShowTotalLine, FLayout.DrawsStatHeight});
    FGraphsTab->SetLength(FLayout.DrawsGraphLen);
    for (const auto& [key, page] : FRightTabs) {
      // The systems tab always starts hidden whatever the file says; every other keyed tab reads
      // its key and defaults to shown.
      const bool shown = key == "SystemsEnabled" ? false : FWorkspace->ReadLayoutBool(FromQt(key), true);
      FRightPages->setTabVisible(FRightPages->indexOf(page), shown);
    }
    const TLayoutSection& store = FWorkspace->LayoutStore();
    ReadStoredWidths(FDrawsTab->List()->Header(), store, "lvDraws", &TDrawListModel::ColumnWidth);
    ReadStoredWidths(FCombsTab->List()->Header(), store, "lvCombs", &TCombListModel::ColumnWidth);
    ReadStoredWidths(FCombsTab->Filters()->header(), store, "lvFilters", &TFiltersItemModel::ColumnWidth);
    for (const auto& part : FParts) part->ReadLayout(store);
    // The one-time prefetch set-up runs only when the layout was read without error. It writes
    // "PrefetchsInit", so it happens once per layout file.
    if (const auto problem = FWorkspace->LayoutReadError()) {
      FHost.ShowError(*problem);
    } else if (!FWorkspace->ReadLayoutBool("PrefetchsInit", false)) {
      FWorkspace->WriteLayoutBool("PrefetchsInit", true);
      FWorkspace->WriteLayoutBool("PrefetchsEnabled", FLayout.PrefetchsEnabled);
      FStatsTab->SetComparisonColumns(FLayout.PrefetchsEnabled);
    }
  } catch (const std::exception& error) {
    // An exception stops the remaining steps; what was applied before it stays.
    FHost.ShowError(Format(TranslateText("numvex", "Ошибка загрузки параметров программы!\r\r%s"), {error.what()}));
  }
}

// The main section is written and saved before the column widths go to the layout store; the final
// Flush writes the file.
void TTemplateMain::WriteLayout() {
  TIniFile& ini = FWorkspace->Layout();
  if (ini.ReadFailed()) return;  // the file keeps what it holds
  SavePlacement();
  // Sizes of widgets that were never on screen are kept as they were read.
  if (FLeftPagesShown->Shown()) FLayout.LeftPanelWidth = FLeftPages->width();
  // When the splitter has fewer than two sections, the stored height is kept.
  if (FFiltersShown->Shown()) FLayout.FiltersHeight = FCombsTab->Splitter()->sizes().value(1, FLayout.FiltersHeight);
  const TStatsTabLayout stats = FStatsTab->Layout();
  FLayout.DrawsStatLen = stats.Length;
  FLayout.DrawsStatHeight = stats.ChartHeight;
  FLayout.DrawsGraphLen = FGraphsTab->Length();
  WriteMainLayoutOnClose(ini, MainLayoutSection, FLayout);
  FWorkspace->SaveLayout();
  TLayoutSection& store = FWorkspace->LayoutStore();
  // Stores one width per header section, in section order.
  auto writeList = [&](QHeaderView* header, const char* name) {
    std::vector<int> widths;
    for (int i = 0; i < header->count(); ++i) widths.push_back(header->sectionSize(i));
    store.WriteColumnWidths(name, widths);
  };
  writeList(FDrawsTab->List()->Header(), "lvDraws");
  writeList(FCombsTab->List()->Header(), "lvCombs");
  writeList(FCombsTab->Filters()->header(), "lvFilters");
  FStatsTab->WriteColumns();
  FGraphsTab->WriteLayout();
  for (const auto& part : FParts) part->WriteLayout(store);
  ini.Flush();
}

void TTemplateMain::RestorePlacement() {
  // With no stored placement the window takes 1280 by 800.
  if (!RestoreWindowPlacement(this, FWorkspace->Layout(), MainLayoutSection)) resize(1280, 800);
}

void TTemplateMain::SavePlacement() { StoreWindowPlacement(this, FWorkspace->Layout(), MainLayoutSection); }

// Does its work once, and not at all without the workspace; stopping the timer covers a direct
// call made before the tick fires.
void TTemplateMain::Initialise() {
  if (FInitialised || !FWorkspace) return;
  FInitTimer->stop();
  FInitialised = true;
  setWindowTitle(FCaption + tr(" версия ") + QStringLiteral(NUMVEX_VERSION));
  TStartupCommands commands;
  commands.RefreshViews = [this](bool force) { RefreshViews(force); };
  commands.RebuildPrefetches = [this](bool force, bool all) {
    // The rebuild runs at the window's error boundary, so its errors are shown and the actions are
    // updated afterwards.
    RunCommand([&] { FStatistics->RebuildPrefetches(force, all); });
  };
  commands.StartParts = [this] {
    // all_of stops at the first part whose Start returns false; the parts after it are not
    // started.
    return std::all_of(FParts.begin(), FParts.end(), [this](const auto& part) { return part->Start(FLock); });
  };
  commands.DrawsAdded = [this] { NotifyDrawsAdded(); };
  for (const auto& part : FParts) part->AddStartupCommands(commands);
  const TStartupResult result =
      RunInitialisation(*FWorkspace, FLock, FSwitches, FLayout, ShippedHistoryFile(FExecutableFolder), commands);
  UpdateActions();
  // On Quit, the application's quit is posted to the event loop, so this method returns first; the
  // first-run dialog is not shown.
  if (result == TStartupResult::Quit) {
    FQuitRequested = true;
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return;
  }
  if (FLayout.FirstRun) ShowFirstRun();
}

void TTemplateMain::ShowFirstRun() {
  TFormFirstRun dialog(this, {});
  dialog.exec();
  // Only a ticked "do not show again" clears the flag, both in memory and in the layout; otherwise
  // the dialog appears at the next start.
  if (dialog.DoNotShowAgain()) {
    FLayout.FirstRun = false;
    FWorkspace->WriteLayoutBool("FirstRun", false);
  }
}

// Each view refreshes through its own RunCommand, so a failure in the statistics still lets the
// graphs refresh.
void TTemplateMain::RefreshViews(bool force) {
  if (FStatsTab) RunCommand([&] { FStatsTab->RefreshStatistics(force); });
  if (FGraphsTab) RunCommand([&] { FGraphsTab->RefreshGraph(force); });
}

// The actions are re-evaluated after every command, whether it failed or not.
void TTemplateMain::RunCommand(const std::function<void()>& command) {
  RunCommandGuarded(FHost, command);
  UpdateActions();
}

void TTemplateMain::closeEvent(QCloseEvent* event) {
  // A running operation finishes first; the window closes when the program is idle again, and says so
  // at once ("Отмена" of a progress window ends the operation sooner).
  if (!FHost.IsIdle()) {
    // The busy sink closes the window once the host is idle. Re-showing the current text puts the
    // closing notice in front of it at once.
    FClosePending = true;
    for (const auto& part : FParts) part->CloseRequested();
    ShowStatusText(FStatusText);
    event->ignore();
    return;
  }
  event->accept();
}

// FStatusText keeps the operation's own text so the notice can be added to it later. For example,
// with a close pending and the text "X", the panel shows the notice, then ". X".
void TTemplateMain::ShowStatusText(const QString& text) {
  FStatusText = text;
  // Before the status bar exists, or when it was never made, only the text is kept.
  if (FPanels.size() <= 6) return;
  const QString notice = tr("Программа будет закрыта по завершении текущей операции");
  if (!FClosePending)
    FPanels[6]->setText(text);
  else
    FPanels[6]->setText(text.isEmpty() ? notice : notice + QStringLiteral(". ") + text);
  // A long text that the panel cuts off is read whole in its hint.
  FPanels[6]->setToolTip(FPanels[6]->text());
}

// Every status tip is consumed here, so QMainWindow never handles it itself.
bool TTemplateMain::event(QEvent* event) {
  // Hints of the controls under the mouse go to the status text only while idle.
  if (event->type() == QEvent::StatusTip) {
    // While busy the tip is dropped, so the running operation's text stays in panel 6.
    if (FHost.IsIdle() && FPanels.size() > 6) FPanels[6]->setText(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QMainWindow::event(event);
}

}  // namespace numvex
