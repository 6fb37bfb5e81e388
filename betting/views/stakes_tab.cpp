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
#include "betting/views/form_graph.h"
#include "betting/views/report_list.h"
#include "betting/views/stake_dialogs.h"
#include "stats/framework/NumvexFilters.h"
#include "support/format.h"
#include "support/host.h"
#include "support/layout_section.h"
#include "support/views/action_button.h"
#include "support/views/qt_text.h"
#include "workspace/main_layout.h"
#include "workspace/workspace.h"

namespace numvex {

namespace {

constexpr const char* GridName = "sgStakes";

// clang-format off
constexpr TActionSpec StakeActions[] = {
    {"StakeAdd", "Сделать ставку", "Сделать ставку вручную", "F9"},
    {"StakeAddRandom", "Сделать случайную ставку", "Сделать ставку на случайную комбинацию из списка комбинаций",
     "Ctrl+F9"},
    {"StakeAddSelected", "Сделать ставки для выделенных комбинаций",
     "Сделать ставки для выделенных комбинаций списка комбинаций", "Shift+F9"},
    {"StakeAddAll", "Сделать ставки для всех комбинаций", "Сделать ставки для всех комбинаций списка комбинаций",
     "Ctrl+Shift+F9"},
    {"SystemStakeAll", "Cистемная игра по списку системы",
     "Системная игра по всем комбинациям выбранной системы (даже если их нет в списке комбинаций)", ""},
    {"SystemStakeFilter", "Cистемная игра по списку комбинаций",
     "Системная игра только по комбинациям, которые есть и в системе и в списке комбинаций", ""},
    {"StakesCheckManual", "Проверить ставки", "Проверить ставки по архиву тиражей", "F10"},
    {"StakeDel", "Удалить ставку", "Удалить выделенные ставки", "Ctrl+Del"},
    {"StakeFilter", "Удалить по условию", "Удалить ставки по количеству совпадений", ""},
    {"StakeClear", "Удалить все ставки", "Удалить все ставки из файла ставок", ""},
    {"StakesGraphDraws", "Суммарный профит по тиражам", "Суммарный профит ставок по тиражам", ""},
    {"StakesXlsExport", "Экспорт ставок в Microsoft Excel", "Экспорт списка ставок в Microsoft Excel", ""},
    {"LogStakes", "Журналы ставок", "Записывать проверенные ставки в журналы по количеству совпадений", "", true},
    {"StakesScroll", "Прокручивать список при добавлении", "Переходить к последней ставке после добавления ставок",
     "", true},
    {"StakesCheckLine", "Проверять ставки после каждой строки сценария",
     "Проверять ставки после каждого варианта фильтров каждой строки сценария", "", true},
    {"LogStakesDelete", "Удалить журналы ставок", "Удалить все файлы журналов ставок", ""},
};
// clang-format on

// The menu "Ставки": the table's order, with separators after these actions.
constexpr const char* GroupEnds[] = {"SystemStakeFilter", "StakesCheckManual", "StakeClear", "StakesXlsExport"};

}  // namespace

TStakesTab::TStakesTab(THost& host, TBettingSession& betting, QWidget* parent)
    : QWidget(parent), FHost(host), FBetting(betting) {
  setObjectName("tsStakes");
  FShowGraph = [this](const QString& title, const std::vector<TGraphSeries>& series) {
    ShowGraphWindow(this, title, series);
  };
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  FActions = new TActionSet(this, host);
  CreateActions();
  auto* buttons = new QHBoxLayout;
  const std::pair<const char*, const char*> buttonCaptions[] = {
      {"StakeAdd", "Ставка"},        {"StakeAddRandom", "Случайная"},          {"StakeAddSelected", "Выделенные"},
      {"StakeAddAll", "Все"},        {"StakesCheckManual", "Проверить"},       {"StakeDel", "Удалить"},
      {"StakeFilter", "По условию"}, {"StakesGraphDraws", "Профит по тиражам"}};
  for (const auto& [name, caption] : buttonCaptions)
    buttons->addWidget(new TActionButton(Action(name), QString::fromUtf8(caption), this));
  buttons->addStretch();
  layout->addLayout(buttons);
  FModel = new TStakesItemModel(betting.Grid(), this);
  FGrid = new TStakesGrid(this);
  FGrid->setObjectName(GridName);
  FGrid->SetSelection(&betting.Grid().Selection());
  FGrid->SetModel(FModel);
  for (int column = 0; column < TStakesGridModel::ColumnCount; ++column)
    FGrid->Header()->resizeSection(column, TStakesGridModel::ColumnWidth(column));
  FGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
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
  connect(FGrid, &TVirtualListView::SelectionChanged, this, &TStakesTab::UpdateActions);
  betting.Stakes().OnChanged([this](bool moveToEnd) { Refresh(moveToEnd); });
  Refresh(false);
}

QAction* TStakesTab::Action(const char* name) const { return FActions->Action(QString::fromLatin1(name)); }

void TStakesTab::CreateActions() {
  TStakes& stakes = FBetting.Stakes();
  const auto open = [&stakes] { return stakes.IsOpen(); };
  const auto hasStakes = [&stakes] { return stakes.HasStakes(); };
  const auto list = [this, open] { return open() && ListHasCombs(); };
  const auto systems = [this, list] { return FBetting.SystemsEnabled() && list(); };
  const auto add = [this](const char* name, std::function<void()> handler, std::function<bool()> enabled,
                          std::function<bool()> checked = {}) {
    FActions->Add(StakeActions, name, std::move(handler), std::move(enabled), std::move(checked));
  };
  add(
      "StakeAdd", [this] { StakeAdd(); }, open);
  add(
      "StakeAddRandom",
      [this] {
        const TCombRec comb = FBetting.Stakes().RandomComb();
        EditStake(&comb);
      },
      list);
  add(
      "StakeAddSelected", [this] { StakeCombs(true); },
      [this, open] { return open() && !FBetting.Workspace().CombListModel().Selection().Empty(); });
  add(
      "StakeAddAll", [this] { StakeCombs(false); }, list);
  add(
      "SystemStakeAll", [this] { PlaySystem(TSystemPlayMode::All); }, systems);
  add(
      "SystemStakeFilter", [this] { PlaySystem(TSystemPlayMode::Filtered); }, systems);
  add(
      "StakesCheckManual", [&stakes] { stakes.Check(); }, hasStakes);
  add(
      "StakeDel", [this] { DeleteSelected(); },
      [this, hasStakes] { return hasStakes() && !FBetting.Grid().Selection().Empty(); });
  add(
      "StakeFilter", [this] { DeleteWhere(); }, hasStakes);
  add(
      "StakeClear", [this] { ClearAll(); }, hasStakes);
  add(
      "StakesGraphDraws", [this] { ProfitGraph(); }, hasStakes);
  // The spreadsheet export comes with its own module; until then the action stays disabled.
  add(
      "StakesXlsExport", [] {}, [] { return false; });
  add(
      "LogStakes", [&stakes] { stakes.SetLogEnabled(!stakes.LogEnabled()); }, {},
      [&stakes] { return stakes.LogEnabled(); });
  add(
      "StakesScroll", [&stakes] { stakes.SetScrollEnabled(!stakes.ScrollEnabled()); }, {},
      [&stakes] { return stakes.ScrollEnabled(); });
  add(
      "StakesCheckLine", [&stakes] { stakes.SetCheckOnLine(!stakes.CheckOnLine()); }, {},
      [&stakes] { return stakes.CheckOnLine(); });
  add("LogStakesDelete", [this] { DeleteLogs(); }, {});
}

std::vector<QAction*> TStakesTab::MenuActions() const {
  std::vector<QAction*> menu;
  for (const TTabAction& entry : FActions->Actions()) {
    menu.push_back(entry.Action);
    for (const char* end : GroupEnds) {
      if (entry.Action->objectName() != QLatin1String(end)) continue;
      auto* separator = new QAction(const_cast<TStakesTab*>(this));
      separator->setSeparator(true);
      menu.push_back(separator);
    }
  }
  return menu;
}

std::vector<QAction*> TStakesTab::CombListActions() const {
  return {Action("StakeAdd"), Action("StakeAddSelected"), Action("SystemStakeAll"), Action("SystemStakeFilter")};
}

bool TStakesTab::ListHasCombs() const { return FBetting.Workspace().Combs().CombCount() > 0; }

void TStakesTab::UpdateActions() { FActions->Update(); }

void TStakesTab::Refresh(bool moveToEnd) {
  FBetting.Grid().Refresh();
  FModel->Refresh();
  if (moveToEnd) {
    FGrid->SetCurrentRow(FModel->rowCount() - 1);
    FGrid->ScrollToRow(FModel->rowCount() - 1);
  }
  emit PanelChanged(PanelText());
  UpdateActions();
}

QString TStakesTab::PanelText() const { return ToQt(Format("Ставок: %d", {FBetting.Stakes().Count()})); }

void TStakesTab::ReadColumns(const TLayoutSection& layout) { ReadColumnWidths(FGrid->Header(), layout, GridName); }

void TStakesTab::WriteColumns(TLayoutSection& layout) const { WriteColumnWidths(FGrid->Header(), layout, GridName); }

void TStakesTab::StakeAdd() {
  const TCombRec comb = FBetting.Stakes().FirstSelectedComb();
  const bool selected = !FBetting.Workspace().CombListModel().Selection().Empty();
  EditStake(selected ? &comb : nullptr);
}

// The stake dialog over a manual stake of the combination (no numbers without one); OK adds it.
void TStakesTab::EditStake(const TCombRec* comb) {
  TStakes& stakes = FBetting.Stakes();
  const TStakeRec stake = comb ? stakes.NewStake(TStakeKind::Manual, *comb, ManualStakeComment)
                               : stakes.NewStake(TStakeKind::Manual, TNumberSet{}, ManualStakeComment);
  TFormStake dialog(this, FHost, stake, 1);
  if (dialog.exec() != QDialog::Accepted) return;
  stakes.AddStake(dialog.Stake(), dialog.Draws());
}

void TStakesTab::StakeCombs(bool selectedOnly) {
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

void TStakesTab::PlaySystem(TSystemPlayMode mode) {
  const TSystemPlay play = FBetting.PrepareSystemPlay(mode);
  const TDrawsArchive& archive = FBetting.Workspace().Archive();
  TFormMulti dialog(this, FHost, archive.NextDrawNumber(archive.DrawsOffset()), 1, play.Comment());
  if (dialog.exec() != QDialog::Accepted) return;
  FBetting.PlaySystem(play, dialog.DrawNumber(), dialog.Draws(), dialog.Comment());
}

void TStakesTab::DeleteSelected() {
  TRowSelection& rows = FBetting.Grid().Selection();
  if (!FHost.ConfirmDelete(static_cast<int>(rows.SelectedCount()))) return;
  FBetting.Stakes().DeleteRows(rows);
  rows.Clear();
  FBetting.Stakes().Check();
}

void TStakesTab::DeleteWhere() {
  TFormStakeFilter dialog(this, FHost);
  if (dialog.exec() != QDialog::Accepted) return;
  FBetting.Stakes().DeleteWhere(dialog.Condition(), dialog.Value());
  FBetting.Stakes().Check();
}

void TStakesTab::ClearAll() {
  if (!FHost.ConfirmDelete(FBetting.Stakes().Count())) return;
  FBetting.ClearStakes();
}

void TStakesTab::DeleteLogs() {
  const std::filesystem::path folder = FBetting.Workspace().DataFolder().Path();
  TDeletionReport report;
  {
    TBusyScope busy(FHost);
    FHost.ShowStatus("Поиск файлов журналов...");
    report = DeleteStakeLogs(folder);
    FHost.ShowStatus("");
  }
  if (report.Found == 0) {
    FHost.ShowInformation("Файлы журналов не найдены!");
    return;
  }
  const std::string text = report.Summary + "\r\r" + report.Details;
  if (report.Success)
    FHost.ShowInformation(text);
  else
    FHost.ShowWarning(text);
}

void TStakesTab::ProfitGraph() {
  std::vector<TGraphSeries> series;
  {
    TBusyScope busy(FHost);
    FHost.ShowStatus("Создание графиков...");
    series = ProfitByDrawGraph(FBetting.Stakes().File(), TChanceLine(FBetting.Registry().Config));
    FHost.ShowStatus("");
  }
  FShowGraph(Action("StakesGraphDraws")->toolTip(), series);
}

}  // namespace numvex
