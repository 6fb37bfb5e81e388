// The tab "Статистика".
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/views/stats_tab.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelection>
#include <QLabel>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <climits>

#include "stats/framework/stat_context.h"
#include "stats/framework/statistics_session.h"
#include "stats/views/form_manager.h"
#include "stats/views/method_field.h"
#include "stats/views/method_help.h"
#include "stats/views/stats_chart.h"
#include "stats/views/stats_item_model.h"
#include "support/data_folder.h"
#include "support/format.h"
#include "support/host.h"
#include "support/layout_section.h"
#include "support/translation.h"
#include "support/views/action_button.h"
#include "support/views/column_widths.h"
#include "support/views/excel_export.h"
#include "support/views/qt_text.h"
#include "support/views/shown_watch.h"

namespace numvex {

namespace {

// The full-set comparison columns, widened or set to width 0 by SetComparisonColumns.
constexpr int ComparisonColumns[] = {3, 4, 5};
// Used for the column span of a selected row and to check a stored sort column.
constexpr int ColumnCount = 20;
// Object name of the table and the key of its widths and sort in the layout store.
constexpr const char* ListName = "lvDrawsStat";
constexpr const char* MethodKey = "DrawsStatType";

}  // namespace

// Each entry names its handler in Run, and optionally a key, an Enabled rule and a Checked rule,
// all members of this tab that TActionTable calls. Both filter entries share Filter and differ
// only by Tag.
std::span<const TStatsTab::TLine> TStatsTab::ActionLines() {
  // Tag 1 of a filter removes what matches.
  static constexpr TLine Lines[] = {
      {.Name = "DrawsStatCalc",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Обновить"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Пересчитать статистику по выбранным параметрам"),
       .Run = &TStatsTab::Calculate,
       .Enabled = &TStatsTab::CanCalculate},
      {.Name = "StatFilter_Include",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Оставить выделенные"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine",
                                 "В списке комбинаций оставить комбинации с выделенными характеристиками"),
       .Key = {.Combined = Qt::Key_F7},
       .Run = &TStatsTab::Filter,
       .Enabled = &TStatsTab::CanFilter,
       .Tag = 0},
      {.Name = "StatFilter_Exclude",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Удалить выделенные"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine",
                                 "Из списка комбинаций удалить комбинации с выделенными характеристиками"),
       .Key = {.Combined = (Qt::CTRL | Qt::Key_F7).toCombined()},
       .Run = &TStatsTab::Filter,
       .Enabled = &TStatsTab::CanFilter,
       .Tag = 1},
      {.Name = "FiltersInfo",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Описание статистики"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Сведения о выбранном методе расчета статистики"),
       .Key = {.Combined = Qt::Key_F8},
       .Run = &TStatsTab::ShowMethodHelp,
       .Enabled = &TStatsTab::HasMethod},
      {.Name = "FiltersManager",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Избранные статистики"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Настройка списка избранных видов статистики (фильтров)"),
       .Run = &TStatsTab::ManageFavorites},
      {.Name = "FiltersReset",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Все доступные статистики"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Отображать все доступные виды статистики (фильтры)"),
       .Run = &TStatsTab::ResetFavorites},
      {.Name = "DrawsStatExportToExcel",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Экспорт статистики в Microsoft Excel"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Экспорт данных статистики в Microsoft Excel"),
       .Run = &TStatsTab::Export,
       .Enabled = &TStatsTab::HasLines},
      {.Name = "DrawsStatePrefetchsEnabled",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Использовать сравнение с полным набором комбинаций"),
       .Hint =
           QT_TRANSLATE_NOOP("numvex::TActionLine",
                             "Использовать режим сравнения статистики с распределением по полному набору комбинаций"),
       .Run = &TStatsTab::TogglePrefetchs,
       .Checked = &TStatsTab::IsComparing},
      {.Name = "DrawsStatShowTotalLine",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "График идеального распределения"),
       .Hint =
           QT_TRANSLATE_NOOP("numvex::TActionLine",
                             "Пропорциональный график распределения значений по всем возможным комбинациям лотереи"),
       .Run = &TStatsTab::ToggleTotalLine,
       .Enabled = &TStatsTab::IsComparing,
       .Checked = &TStatsTab::ShowsTotalLine},
  };
  return Lines;
}

TStatsTab::TStatsTab(TStatisticsSession& session, QWidget* parent)
    : QWidget(parent), FSession(session), FContext(session.Context()), FHost(session.Context().Host()) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  auto* top = new QHBoxLayout;
  FLength = new QSpinBox(this);
  FLength->setObjectName("edDrawsStatLen");
  // Any positive count is accepted; 1000 matches the default of TStatsTabLayout.
  FLength->setRange(1, INT_MAX);
  FLength->setValue(1000);
  FLength->setToolTip(tr("Количество тиражей, использующихся для расчета статистики"));
  FLength->setStatusTip(FLength->toolTip());
  FMethods = CreateMethodField(this, "cbDrawsStatType", tr("Вид расчета статистики"));
  top->addWidget(FLength);
  top->addWidget(FMethods, 1);
  layout->addLayout(top);
  // Every action command goes through Run, so it is guarded and the enabled states are recomputed
  // after it. Action(name) dereferences FActions, so no Action call may come before this line.
  FActions = std::make_unique<TActionTable<TStatsTab>>(*this, this, FHost, ActionLines(),
                                                       [this](const std::function<void()>& command) { Run(command); });
  auto* buttons = new QHBoxLayout;
  // "Обновить" and "Описание статистики" are icon-only buttons.
  buttons->addWidget(
      new TActionButton(Action("DrawsStatCalc"), {}, this, style()->standardIcon(QStyle::SP_BrowserReload)));
  buttons->addWidget(
      new TActionButton(Action("FiltersInfo"), {}, this, style()->standardIcon(QStyle::SP_MessageBoxInformation)));
  buttons->addWidget(new TActionButton(Action("FiltersManager"), tr("Избранное"), this));
  FActions->AddButtons(buttons, this, {"StatFilter_Include", "StatFilter_Exclude"});
  buttons->addStretch();
  layout->addLayout(buttons);
  FSplitter = new QSplitter(Qt::Vertical, this);
  FModel = new TStatsItemModel(session.Lines(), this);
  FList = new QTableView(FSplitter);
  FList->setObjectName(ListName);
  FList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  FList->verticalHeader()->setDefaultSectionSize(FList->fontMetrics().height() + 4);
  FList->verticalHeader()->hide();
  // A minimum of 0 lets a column width of 0 hide the comparison columns.
  FList->horizontalHeader()->setMinimumSectionSize(0);
  FList->setModel(FModel);
  FList->setSelectionBehavior(QAbstractItemView::SelectRows);
  FList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  FList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FList->setSortingEnabled(true);
  // Column 1 ascending is the sort used when ApplyLayout finds no stored one.
  FList->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);
  SetCaptionWidths(FList->horizontalHeader(), &TStatisticsList::ColumnWidth);
  FList->setContextMenuPolicy(Qt::ActionsContextMenu);
  // Each call makes a new separator action parented to the tab, since a widget's action list needs
  // distinct entries.
  auto separator = [this] {
    auto* action = new QAction(this);
    action->setSeparator(true);
    return action;
  };
  FList->addActions({Action("StatFilter_Include"), Action("StatFilter_Exclude"), separator(), Action("DrawsStatCalc"),
                     separator(), Action("DrawsStatExportToExcel"), separator(), Action("DrawsStatePrefetchsEnabled")});
  FChart = new TStatsChart(FSplitter);
  FChart->setContextMenuPolicy(Qt::ActionsContextMenu);
  FChart->addAction(Action("DrawsStatShowTotalLine"));
  FSplitter->addWidget(FList);
  FSplitter->addWidget(FChart);
  // The list takes the extra height; the chart keeps the height given by ApplyLayout.
  FSplitter->setStretchFactor(0, 1);
  // Lets Layout tell whether the splitter has ever been shown and so has real sizes.
  FSplitterShown = new TShownWatch(FSplitter);
  layout->addWidget(FSplitter, 1);
  // Selection flows both ways between view and engine; FSyncingSelection stops each direction from
  // echoing back into the other.
  connect(FList->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TStatsTab::SelectionToEngine);
  // A reset of the model (new lines, an order set by the engine) clears the view's selection.
  connect(FModel, &QAbstractItemModel::modelReset, this, &TStatsTab::SelectionFromEngine);
  FEngineSelection = session.Lines().OnSelectionChanged([this] { SelectionFromEngine(); });
  // activated fires only on a user choice. The enabled states are updated first so that
  // DrawsStatCalc reflects the new method before the unforced refresh is tried.
  connect(FMethods, &QComboBox::activated, this, [this] {
    UpdateActions(FHost.IsIdle());
    if (Action("DrawsStatCalc")->isEnabled()) Run([this] { RefreshStatistics(false); });
  });
  // A length change refreshes only when the host is idle and calculation is allowed.
  connect(FLength, &QSpinBox::editingFinished, this, [this] {
    if (FHost.IsIdle() && Action("DrawsStatCalc")->isEnabled()) Run([this] { RefreshStatistics(false); });
  });
}

TStatsTab::~TStatsTab() = default;

QAction* TStatsTab::Action(const QString& name) const { return FActions->Action(name); }

// The enabled states are recomputed from the host's idle state after each command.
void TStatsTab::Run(const std::function<void()>& command) {
  RunCommandGuarded(FHost, command);
  UpdateActions(FHost.IsIdle());
}

void TStatsTab::FillMethodList(bool keepSelection) {
  // keepSelection keeps the current method; otherwise the code stored under MethodKey is chosen.
  const QString chosen = keepSelection ? SelectedMethod() : StoredMethodCode(FContext.LayoutStore(), MethodKey);
  FillMethodField(FMethods, FSession.MethodEntries(), false, FSession.Preferences().Ordered, chosen);
}

QString TStatsTab::SelectedMethod() const { return SelectedMethodCode(FMethods); }

bool TStatsTab::SelectMethod(const QString& code) { return SelectMethodCode(FMethods, FSession.Registry(), code); }

// The chart is redrawn only when the session reports that it recomputed. On an exception it is
// redrawn anyway and the exception is passed on.
void TStatsTab::RefreshStatistics(bool force) {
  bool refreshed = false;
  try {
    refreshed = FSession.Refresh(force, FromQt(SelectedMethod()), FLength->value());
  } catch (...) {
    // The lines are there without the comparison; the chart shows them before the error is.
    UpdateChart();
    throw;
  }
  if (refreshed) UpdateChart();
}

void TStatsTab::UpdateChart() { FChart->Show(FSession.ChartData(FShowTotalLine)); }

// Every line is written, so lines not selected in the view are cleared in the engine. Rows at or
// beyond the list's count are ignored.
void TStatsTab::SelectionToEngine() {
  if (FSyncingSelection) return;
  FSyncingSelection = true;
  TStatisticsList& lines = FSession.Lines();
  std::vector<bool> selected(static_cast<std::size_t>(lines.Count()), false);
  for (const QModelIndex& index : FList->selectionModel()->selectedRows())
    if (index.row() < lines.Count()) selected[static_cast<std::size_t>(index.row())] = true;
  for (int i = 0; i < lines.Count(); ++i) lines.Select(i, selected[static_cast<std::size_t>(i)]);
  FSyncingSelection = false;
}

// One row range per selected engine line, columns 0 to 19. ClearAndSelect replaces the view's
// whole selection with it.
void TStatsTab::SelectionFromEngine() {
  if (FSyncingSelection) return;
  FSyncingSelection = true;
  const TStatisticsList& lines = FSession.Lines();
  QItemSelection selection;
  for (int i = 0; i < lines.Count(); ++i)
    if (lines.Line(i).Selected) selection.select(FModel->index(i, 0), FModel->index(i, ColumnCount - 1));
  FList->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  FSyncingSelection = false;
}

void TStatsTab::Calculate(const TLine&) { RefreshStatistics(true); }

void TStatsTab::Filter(const TLine& line) {
  // Pushed first, so the engine filters exactly the rows selected in the view.
  SelectionToEngine();
  // Tag 1 (Ctrl+F7) removes the matching combinations; tag 0 (F7) keeps them.
  FSession.FilterSelected(line.Tag == 1);
}

// The columns and chart follow the session's state afterwards whether the switch succeeded or
// threw.
void TStatsTab::TogglePrefetchs(const TLine&) {
  try {
    FSession.SetPrefetchsEnabled(!FSession.PrefetchsEnabled(), FromQt(SelectedMethod()), FLength->value());
  } catch (...) {
    SetComparisonColumns(FSession.PrefetchsEnabled());
    UpdateChart();
    throw;
  }
  SetComparisonColumns(FSession.PrefetchsEnabled());
  UpdateChart();
}

// The busy and status scopes close at the inner brace, before the refresh. The flag is stored and
// the chart cleared, and the forced refresh redraws the chart with the new choice.
void TStatsTab::ToggleTotalLine(const TLine&) {
  {
    TBusyScope busy(FHost);
    TStatusScope status(FHost, TranslateText("numvex", "Создание графиков..."));
    FShowTotalLine = !FShowTotalLine;
    FContext.LayoutStore().WriteBool("ShowTotalLine", FShowTotalLine);
    FChart->Clear();
  }
  RefreshStatistics(true);
}

void TStatsTab::ShowMethodHelp(const TLine&) {
  const QString method = SelectedMethod();
  // With no method selected there is no description to show.
  if (method.isEmpty()) return;
  ShowMethodHelpWindow(this, MessageText(FSession.MethodDescription(FromQt(method))), FMethodHelpHook);
}

// The hook, when set, replaces the modal run and decides acceptance. On OK the dialog's changes
// are applied, then saved.
void TStatsTab::ManageFavorites(const TLine&) {
  TFormManager dialog(this, FSession);
  const bool accepted = FFavoritesDialogHook ? FFavoritesDialogHook(dialog) : dialog.exec() == QDialog::Accepted;
  if (!accepted) {
    // A names import reads the captions into the registry even when the dialog is cancelled.
    if (dialog.NamesImported()) MethodListsChanged();
    return;
  }
  dialog.Apply();
  SaveFavoritesThen([this] { FSession.SaveFavorites(); });
}

void TStatsTab::ResetFavorites(const TLine&) {
  // Nothing changes unless the user confirms.
  if (!FHost.AskYesNo(TranslateText("numvex", "Вы действительно хотите сбросить список избранных фильтров?"), true))
    return;
  SaveFavoritesThen([this] { FSession.ResetFavorites(); });
}

// The method lists are refilled after save whether it succeeds or throws; an exception is passed
// on after the refill.
void TStatsTab::SaveFavoritesThen(const std::function<void()>& save) {
  try {
    save();
  } catch (...) {
    // The favourites stay in use without their file: the lists show them before the error does.
    MethodListsChanged();
    throw;
  }
  MethodListsChanged();
}

// A hook set by the window takes over completely. Without one, this tab refills its list, keeping
// the chosen method, and forces a refresh.
void TStatsTab::MethodListsChanged() {
  if (FMethodListsChanged) {
    FMethodListsChanged();
    return;
  }
  FillMethodList(true);
  RefreshStatistics(true);
}

// Needs at least one draw and a selected method.
bool TStatsTab::CanCalculate(const TLine& line) const { return !FContext.Draws().empty() && HasMethod(line); }

// Needs combinations to filter and at least one selected row.
bool TStatsTab::CanFilter(const TLine&) const {
  return FContext.CombCount() > 0 && FList->selectionModel()->hasSelection();
}

bool TStatsTab::HasMethod(const TLine&) const { return !SelectedMethod().isEmpty(); }

bool TStatsTab::IsComparing(const TLine&) const { return FSession.PrefetchsEnabled(); }

bool TStatsTab::ShowsTotalLine(const TLine&) const { return FShowTotalLine; }

void TStatsTab::UpdateActions(bool idle) { FActions->Update(idle); }

void TStatsTab::ApplyLayout(const TStatsTabLayout& layout) {
  FLength->setValue(layout.Length);
  FShowTotalLine = layout.ShowTotalLine;
  // The list is given 400 and the chart the stored height. The height is also kept in
  // FReadChartHeight, because Layout cannot rely on splitter sizes before the tab is shown.
  FSplitter->setSizes({400, layout.ChartHeight});
  FReadChartHeight = layout.ChartHeight;
  const TLayoutSection& store = FContext.LayoutStore();
  ReadStoredWidths(FList->horizontalHeader(), store, ListName, &TStatisticsList::ColumnWidth);
  int sortColumn = 1;
  bool descending = false;
  // A stored column at or past 20 is ignored; the store's default of column 1 ascending applies
  // when it has no sort.
  if (store.ReadSortType(ListName, sortColumn, descending) && sortColumn < ColumnCount)
    FList->horizontalHeader()->setSortIndicator(sortColumn, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

TStatsTabLayout TStatsTab::Layout() const {
  // A chart that was never on screen has no laid-out height: the height read stays.
  return {FLength->value(), FShowTotalLine,
          FSplitterShown->Shown() ? FSplitter->sizes().value(1, FReadChartHeight) : FReadChartHeight};
}

void TStatsTab::WriteColumns() const {
  std::vector<int> widths;
  // All 20 widths are written, including the 0 widths of hidden comparison columns.
  for (int column = 0; column < ColumnCount; ++column) widths.push_back(FList->columnWidth(column));
  TLayoutSection& store = FContext.LayoutStore();
  store.WriteColumnWidths(ListName, widths);
  store.WriteSortType(ListName, FList->horizontalHeader()->sortIndicatorSection(),
                      FList->horizontalHeader()->sortIndicatorOrder() == Qt::DescendingOrder);
  // The chosen method is stored under MethodKey, where FillMethodList looks for it when not
  // keeping a selection.
  StoreMethodCode(store, MethodKey, FMethods);
}

void TStatsTab::SetComparisonColumns(bool shown) {
  for (int column : ComparisonColumns)
    FList->setColumnWidth(column, shown ? CaptionWidth(FList->horizontalHeader(), column, 80) : 0);
}

void TStatsTab::Export(const TLine&) {
  // The export takes the column widths from the view's header, so the hidden comparison columns go
  // out with their current widths.
  ExportTableToExcel({this, FHost, FContext.Settings(), FContext.DataFolder().Path()}, FSession.Lines(),
                     tr("Статистика"), HeaderWidths(FList->horizontalHeader()));
}

// Export is enabled only while the list has lines.
bool TStatsTab::HasLines(const TLine&) const { return FSession.Lines().Count() > 0; }

}  // namespace numvex
