// The tab "Ставки".
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/views/stakes_tab.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "betting/betting_session.h"
#include "betting/chance_line.h"
#include "betting/stake_logs.h"
#include "betting/views/betting_item_models.h"
#include "betting/views/report_list.h"
#include "betting/views/stake_dialogs.h"
#include "stats/framework/NumvexFilters.h"
#include "support/format.h"
#include "support/host.h"
#include "support/layout_section.h"
#include "support/translation.h"
#include "support/views/action_button.h"
#include "support/views/excel_export.h"
#include "support/views/form_graph.h"
#include "support/views/qt_text.h"
#include "workspace/main_layout.h"
#include "workspace/workspace.h"

namespace numvex {

namespace {

// This name is used both as the stake grid's object name and as the key its column widths are read
// and written under in the layout section.
constexpr const char* GridName = "sgStakes";

// The options of the menu "Ставки", by the Tag of their line.
enum TStakeOption { LogOption, ScrollOption, CheckLineOption };

// The menu "Ставки": the table's order, with separators after these actions.
constexpr const char* GroupEnds[] = {"SystemStakeFilter", "StakesCheckManual", "StakeClear", "StakesXlsExport"};

}  // namespace

// Each line binds an action's name, texts, shortcut, handler and enable or check rule. Tag tells
// apart lines that share a handler: 1 or 0 for StakeCombs (selected or all combinations), a
// TSystemPlayMode for PlaySystem, and a TStakeOption for ToggleOption and OptionOn. MenuActions
// follows this order.
std::span<const TStakesTab::TLine> TStakesTab::ActionLines() {
  using T = TStakesTab;
  static constexpr TLine Lines[] = {
      {.Name = "StakeAdd",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Сделать ставку"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Сделать ставку вручную"),
       .Key = {.Combined = Qt::Key_F9},
       .Run = &T::StakeAdd,
       .Enabled = &T::IsOpen},
      {.Name = "StakeAddRandom",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Сделать случайную ставку"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Сделать ставку на случайную комбинацию из списка комбинаций"),
       .Key = {.Combined = (Qt::CTRL | Qt::Key_F9).toCombined()},
       .Run = &T::StakeRandom,
       .Enabled = &T::CanStakeList},
      {.Name = "StakeAddSelected",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Сделать ставки для выделенных комбинаций"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Сделать ставки для выделенных комбинаций списка комбинаций"),
       .Key = {.Combined = (Qt::SHIFT | Qt::Key_F9).toCombined()},
       .Run = &T::StakeCombs,
       .Enabled = &T::CanStakeSelected,
       .Tag = 1},
      {.Name = "StakeAddAll",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Сделать ставки для всех комбинаций"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Сделать ставки для всех комбинаций списка комбинаций"),
       .Key = {.Combined = (Qt::CTRL | Qt::SHIFT | Qt::Key_F9).toCombined()},
       .Run = &T::StakeCombs,
       .Enabled = &T::CanStakeList,
       .Tag = 0},
      {.Name = "SystemStakeAll",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Cистемная игра по списку системы"),
       .Hint = QT_TRANSLATE_NOOP(
           "numvex::TActionLine",
           "Системная игра по всем комбинациям выбранной системы (даже если их нет в списке комбинаций)"),
       .Run = &T::PlaySystem,
       .Enabled = &T::CanPlaySystem,
       .Tag = static_cast<int>(TSystemPlayMode::All)},
      {.Name = "SystemStakeFilter",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Cистемная игра по списку комбинаций"),
       .Hint =
           QT_TRANSLATE_NOOP("numvex::TActionLine",
                             "Системная игра только по комбинациям, которые есть и в системе и в списке комбинаций"),
       .Run = &T::PlaySystem,
       .Enabled = &T::CanPlaySystem,
       .Tag = static_cast<int>(TSystemPlayMode::Filtered)},
      {.Name = "StakesCheckManual",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Проверить ставки"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Проверить ставки по архиву тиражей"),
       .Key = {.Combined = Qt::Key_F10},
       .Run = &T::Check,
       .Enabled = &T::HasStakes},
      {.Name = "StakeDel",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Удалить ставку"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Удалить выделенные ставки"),
       .Key = {.Combined = (Qt::CTRL | Qt::Key_Delete).toCombined()},
       .Run = &T::DeleteSelected,
       .Enabled = &T::CanDelete},
      {.Name = "StakeFilter",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Удалить по условию"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Удалить ставки по количеству совпадений"),
       .Run = &T::DeleteWhere,
       .Enabled = &T::HasStakes},
      {.Name = "StakeClear",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Удалить все ставки"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Удалить все ставки из файла ставок"),
       .Run = &T::ClearAll,
       .Enabled = &T::HasStakes},
      {.Name = "StakesGraphDraws",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Суммарный профит по тиражам"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Суммарный профит ставок по тиражам"),
       .Run = &T::ProfitGraph,
       .Enabled = &T::HasStakes},
      {.Name = "StakesXlsExport",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Экспорт ставок в Microsoft Excel"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Экспорт списка ставок в Microsoft Excel"),
       .Run = &T::Export,
       .Enabled = &T::HasStakes},
      {.Name = "LogStakes",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Журналы ставок"),
       .Hint =
           QT_TRANSLATE_NOOP("numvex::TActionLine", "Записывать проверенные ставки в журналы по количеству совпадений"),
       .Run = &T::ToggleOption,
       .Checked = &T::OptionOn,
       .Tag = LogOption},
      {.Name = "StakesScroll",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Прокручивать список при добавлении"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Переходить к последней ставке после добавления ставок"),
       .Run = &T::ToggleOption,
       .Checked = &T::OptionOn,
       .Tag = ScrollOption},
      {.Name = "StakesCheckLine",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Проверять ставки после каждой строки сценария"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine",
                                 "Проверять ставки после каждого варианта фильтров каждой строки сценария"),
       .Run = &T::ToggleOption,
       .Checked = &T::OptionOn,
       .Tag = CheckLineOption},
      {.Name = "LogStakesDelete",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Удалить журналы ставок"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Удалить все файлы журналов ставок"),
       .Run = &T::DeleteLogs},
  };
  // Lines has static storage, so the returned span stays valid after the call.
  return Lines;
}

TStakesTab::TStakesTab(THost& host, TBettingSession& betting, QWidget* parent)
    : QWidget(parent), FHost(host), FBetting(betting) {
  setObjectName("tsStakes");
  // Graphs are shown through FShowGraph, so the display can be replaced. The default opens a graph
  // window over this tab.
  FShowGraph = [this](const QString& title, const std::vector<TGraphSeries>& series) {
    ShowGraphWindow(this, title, series);
  };
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  // The action table must exist before the buttons and the context menu are built, since both look
  // up its actions by name.
  FActions = GuardedActionTable(*this, this, host, ActionLines(), &TStakesTab::UpdateActions);
  auto* buttons = new QHBoxLayout;
  const std::pair<const char*, const char*> buttonCaptions[] = {{"StakeAdd", QT_TR_NOOP("Ставка")},
                                                                {"StakeAddRandom", QT_TR_NOOP("Случайная")},
                                                                {"StakeAddSelected", QT_TR_NOOP("Выделенные")},
                                                                {"StakeAddAll", QT_TR_NOOP("Все")},
                                                                {"StakesCheckManual", QT_TR_NOOP("Проверить")},
                                                                {"StakeDel", QT_TR_NOOP("Удалить")},
                                                                {"StakeFilter", QT_TR_NOOP("По условию")},
                                                                {"StakesGraphDraws", QT_TR_NOOP("Профит по тиражам")}};
  // Each button wraps an existing action but uses a shorter caption. tr translates the QT_TR_NOOP
  // text at this point.
  for (const auto& [name, caption] : buttonCaptions)
    buttons->addWidget(new TActionButton(Action(name), tr(caption), this));
  buttons->addStretch();
  layout->addLayout(buttons);
  FModel = new TStakesItemModel(betting.Grid(), this);
  FGrid = new TStakesGrid(this);
  FGrid->setObjectName(GridName);
  // The grid uses the selection object of betting.Grid(). Rows chosen in the view are therefore
  // what DeleteSelected deletes and what CanDelete tests.
  FGrid->SetSelection(&betting.Grid().Selection());
  FGrid->SetModel(FModel);
  for (int column = 0; column < TStakesGridModel::ColumnCount; ++column)
    FGrid->Header()->resizeSection(column, TStakesGridModel::ColumnWidth(column));
  FGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
  // A name without an action, here "-", becomes a separator item in the grid's context menu
  // instead of an action.
  for (const char* name :
       {"StakeDel", "StakeFilter", "StakeClear", "-", "StakesCheckManual", "StakesGraphDraws", "StakesXlsExport"}) {
    QAction* action = Action(name);
    if (!action) {
      action = new QAction(FGrid);
      action->setSeparator(true);
    }
    FGrid->addAction(action);
  }
  layout->addWidget(FGrid, 1);
  // A change of the grid selection re-evaluates the enable rules; for example, StakeDel depends on
  // it.
  connect(FGrid, &TVirtualListView::SelectionChanged, this, [this] { UpdateActions(); });
  // Every change of the stakes refreshes the tab. moveToEnd is passed on so that additions can
  // scroll to the last stake.
  betting.Stakes().OnChanged([this](bool moveToEnd) { Refresh(moveToEnd); });
  // The first refresh fills the model, sends the panel text and sets the action states.
  Refresh(false);
}

TStakesTab::~TStakesTab() = default;

QAction* TStakesTab::Action(const QString& name) const { return FActions->Action(name); }

// Builds the menu in table order and adds a separator after each name in GroupEnds. For example, a
// separator follows StakesXlsExport, before the option lines. Each call creates new separator
// actions parented to the tab, and the const_cast is needed only to give them that parent.
std::vector<QAction*> TStakesTab::MenuActions() const {
  std::vector<QAction*> menu;
  for (const TLine& line : ActionLines()) {
    menu.push_back(Action(line.Name));
    for (const char* end : GroupEnds) {
      if (std::string_view(line.Name) != end) continue;
      auto* separator = new QAction(const_cast<TStakesTab*>(this));
      separator->setSeparator(true);
      menu.push_back(separator);
    }
  }
  return menu;
}

// Returns the manual stake, the stakes for selected combinations and both system plays. These
// actions draw on the combination list's selection or its system.
std::vector<QAction*> TStakesTab::CombListActions() const {
  return {Action("StakeAdd"), Action("StakeAddSelected"), Action("SystemStakeAll"), Action("SystemStakeFilter")};
}

void TStakesTab::UpdateActions(bool idle) { FActions->Update(idle); }

// This form asks the host whether it is idle and passes the answer to the enable rules.
void TStakesTab::UpdateActions() { UpdateActions(FHost.IsIdle()); }

// The grid data is refreshed before the model over it, so rowCount already counts new stakes when
// scrolling to the last row. The panel text and action states follow.
void TStakesTab::Refresh(bool moveToEnd) {
  FBetting.Grid().Refresh();
  FModel->Refresh();
  if (moveToEnd) {
    FGrid->SetCurrentRow(FModel->rowCount() - 1);
    FGrid->ScrollToRow(FModel->rowCount() - 1);
  }
  // The signal carries "Ставок: N", with N the stake count from PanelText.
  emit PanelChanged(PanelText());
  UpdateActions();
}

QString TStakesTab::PanelText() const {
  return ToQt(Format(TranslateText("numvex", "Ставок: %d"), {FBetting.Stakes().StakeCount()}));
}

void TStakesTab::ReadColumns(const TLayoutSection& layout) { ReadColumnWidths(FGrid->Header(), layout, GridName); }

void TStakesTab::WriteColumns(TLayoutSection& layout) const { WriteColumnWidths(FGrid->Header(), layout, GridName); }

// When the combination list has a selection, its first selected combination seeds the dialog;
// otherwise the numbers start empty. FirstSelectedComb is read in both cases but used only when
// something is selected.
void TStakesTab::StakeAdd() {
  const TCombRec comb = FBetting.Stakes().FirstSelectedComb();
  const bool selected = !FBetting.Workspace().CombListModel().Selection().Empty();
  EditStake(selected ? &comb : nullptr);
}

// The stake dialog over a manual stake of the combination (no numbers without one); OK adds it.
void TStakesTab::EditStake(const TCombRec* comb) {
  TStakes& stakes = FBetting.Stakes();
  // Both branches make a manual stake with the default comment. The dialog proposes one draw.
  const TStakeRec stake = comb ? stakes.NewStake(TStakeKind::Manual, *comb, ManualStakeComment)
                               : stakes.NewStake(TStakeKind::Manual, TNumberSet{}, ManualStakeComment);
  TFormStake dialog(this, FHost, stake, 1);
  if (dialog.exec() != QDialog::Accepted) return;
  // The stake is added only on OK, for the draws count entered.
  stakes.AddStake(dialog.Stake(), dialog.Draws());
}

void TStakesTab::StakeAdd(const TLine&) { StakeAdd(); }

// Draws a random combination from the list and opens the same dialog as a manual stake.
void TStakesTab::StakeRandom(const TLine&) {
  const TCombRec comb = FBetting.Stakes().RandomComb();
  EditStake(&comb);
}

// Tag 1 (StakeAddSelected) limits stakes to the selected combinations; Tag 0 uses all of them. The
// dialog proposes the archive's next draw number for its offset. The pattern stake carries empty
// numbers plus the comment and draw number entered.
void TStakesTab::StakeCombs(const TLine& line) {
  const bool selectedOnly = line.Tag == 1;
  TStakes& stakes = FBetting.Stakes();
  const TDrawsArchive& archive = FBetting.Workspace().Archive();
  TFormMulti dialog(this, FHost, archive.NextDrawNumber(archive.DrawsOffset()), 1, ManualStakeComment);
  if (dialog.exec() != QDialog::Accepted) return;
  TStakeRec pattern = stakes.NewStake(TStakeKind::Manual, TNumberSet{}, dialog.Comment());
  pattern.DrawNumber = dialog.DrawNumber();
  if (selectedOnly) {
    stakes.AddSelectedStakes(pattern, dialog.Draws());
    FBetting.Workspace().Combs().UpdateCombList();  // the list shows its selection cleared
  } else {
    stakes.AddAllStakes(pattern, dialog.Draws());
  }
}

// Tag holds the TSystemPlayMode: All covers the whole system, Filtered only combinations also in
// the list. The play is prepared before the dialog so its comment can be proposed. On Cancel the
// prepared play is dropped.
void TStakesTab::PlaySystem(const TLine& line) {
  const TSystemPlay play = FBetting.PrepareSystemPlay(static_cast<TSystemPlayMode>(line.Tag));
  const TDrawsArchive& archive = FBetting.Workspace().Archive();
  TFormMulti dialog(this, FHost, archive.NextDrawNumber(archive.DrawsOffset()), 1, play.Comment());
  if (dialog.exec() != QDialog::Accepted) return;
  FBetting.PlaySystem(play, dialog.DrawNumber(), dialog.Draws(), dialog.Comment());
}

void TStakesTab::Check(const TLine&) { FBetting.Stakes().Check(); }

// The confirmation shows how many rows are selected. After deletion the shared selection is
// cleared and the remaining stakes are checked again.
void TStakesTab::DeleteSelected(const TLine&) {
  TRowSelection& rows = FBetting.Grid().Selection();
  if (!FHost.ConfirmDelete(static_cast<int>(rows.SelectedCount()))) return;
  FBetting.Stakes().DeleteRows(rows);
  rows.Clear();
  FBetting.Stakes().Check();
}

// After deleting the stakes that match the chosen condition and value, the remaining stakes are
// checked again.
void TStakesTab::DeleteWhere(const TLine&) {
  TFormStakeFilter dialog(this, FHost);
  if (dialog.exec() != QDialog::Accepted) return;
  FBetting.Stakes().DeleteWhere(dialog.Condition(), dialog.Value());
  FBetting.Stakes().Check();
}

// The confirmation counts all stakes. Clearing goes through the betting session rather than
// TStakes directly.
void TStakesTab::ClearAll(const TLine&) {
  if (!FHost.ConfirmDelete(FBetting.Stakes().Count())) return;
  FBetting.ClearStakes();
}

// Searches the data folder while the host is busy; the status text is set and then cleared within
// that scope. If no journal is found, only a notice is shown. Otherwise the summary and details,
// separated by two "\r", appear as information on success and as a warning otherwise.
void TStakesTab::DeleteLogs(const TLine&) {
  const std::filesystem::path folder = FBetting.Workspace().DataFolder().Path();
  TDeletionReport report;
  {
    TBusyScope busy(FHost);
    FHost.ShowStatus(TranslateText("numvex", "Поиск файлов журналов..."));
    report = DeleteStakeLogs(folder);
    FHost.ShowStatus("");
  }
  if (report.Found == 0) {
    FHost.ShowInformation(TranslateText("numvex", "Файлы журналов не найдены!"));
    return;
  }
  const std::string text = report.Summary + "\r\r" + report.Details;
  if (report.Success)
    FHost.ShowInformation(text);
  else
    FHost.ShowWarning(text);
}

// The series are built under the busy scope from the stakes file and a chance line over the
// registry config. The graph window is titled with the StakesGraphDraws action's tooltip.
void TStakesTab::ProfitGraph(const TLine&) {
  std::vector<TGraphSeries> series;
  {
    TBusyScope busy(FHost);
    FHost.ShowStatus(TranslateText("numvex", "Создание графиков..."));
    series = ProfitByDrawGraph(FBetting.Stakes().File(), TChanceLine(FBetting.Registry().Config));
    FHost.ShowStatus("");
  }
  FShowGraph(Action("StakesGraphDraws")->toolTip(), series);
}

// The stakes grid goes out under the caption "Ставки", using the current header widths as column
// widths.
void TStakesTab::Export(const TLine&) {
  TWorkspace& workspace = FBetting.Workspace();
  ExportTableToExcel({this, FHost, workspace.Settings(), workspace.DataFolder().Path()}, FBetting.Grid(), tr("Ставки"),
                     HeaderWidths(FGrid->Header()));
}

// The new state is the inverse of the one OptionOn reads for the same Tag, so each trigger flips
// only the option of its own line.
void TStakesTab::ToggleOption(const TLine& line) {
  TStakes& stakes = FBetting.Stakes();
  const bool on = !OptionOn(line);
  if (line.Tag == LogOption) stakes.SetLogEnabled(on);
  if (line.Tag == ScrollOption) stakes.SetScrollEnabled(on);
  if (line.Tag == CheckLineOption) stakes.SetCheckOnLine(on);
}

// ---- Enable rules and check marks ----

bool TStakesTab::IsOpen(const TLine&) const { return FBetting.Stakes().IsOpen(); }

// A list-based stake needs open stakes and at least one combination in the list.
bool TStakesTab::CanStakeList(const TLine& line) const {
  return IsOpen(line) && FBetting.Workspace().Combs().CombCount() > 0;
}

bool TStakesTab::CanStakeSelected(const TLine& line) const {
  return IsOpen(line) && !FBetting.Workspace().CombListModel().Selection().Empty();
}

// System play also needs systems to be enabled in the betting session.
bool TStakesTab::CanPlaySystem(const TLine& line) const { return FBetting.SystemsEnabled() && CanStakeList(line); }

bool TStakesTab::HasStakes(const TLine&) const { return FBetting.Stakes().HasStakes(); }

// Deleting needs stakes and at least one selected row in the stakes grid.
bool TStakesTab::CanDelete(const TLine& line) const { return HasStakes(line) && !FBetting.Grid().Selection().Empty(); }

// Any Tag other than LogOption or ScrollOption reads CheckOnLine, so CheckLineOption falls through
// to the last return.
bool TStakesTab::OptionOn(const TLine& line) const {
  const TStakes& stakes = FBetting.Stakes();
  if (line.Tag == LogOption) return stakes.LogEnabled();
  if (line.Tag == ScrollOption) return stakes.ScrollEnabled();
  return stakes.CheckOnLine();
}

}  // namespace numvex
