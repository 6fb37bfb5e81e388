// The tab "Статистика".
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/views/stats_tab.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <climits>

#include "stats/views/stats_chart.h"
#include "stats/views/stats_item_model.h"
#include "support/format.h"
#include "support/host.h"
#include "support/ini_file.h"
#include "support/views/action_button.h"
#include "support/views/qt_text.h"
#include "workspace/main_layout.h"
#include "workspace/statistics_session.h"
#include "workspace/workspace.h"

namespace numvex {

namespace {

constexpr int ComparisonColumns[] = {3, 4, 5};

}  // namespace

TStatsTab::TStatsTab(THost& host, TWorkspace& workspace, TStatisticsSession& session, QWidget* parent)
    : QWidget(parent), FHost(host), FWorkspace(workspace), FSession(session) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  auto* top = new QHBoxLayout;
  FLength = new QSpinBox(this);
  FLength->setObjectName("edDrawsStatLen");
  FLength->setRange(1, INT_MAX);
  FLength->setValue(1000);
  FLength->setToolTip(QStringLiteral("Количество тиражей, использующихся для расчета статистики"));
  FLength->setStatusTip(FLength->toolTip());
  FMethods = new QComboBox(this);
  FMethods->setObjectName("cbDrawsStatType");
  FMethods->setToolTip(QStringLiteral("Вид расчета статистики"));
  FMethods->setStatusTip(FMethods->toolTip());
  FMethods->setMinimumContentsLength(30);
  top->addWidget(FLength);
  top->addWidget(FMethods, 1);
  layout->addLayout(top);
  CreateActions();
  auto* buttons = new QHBoxLayout;
  // "Обновить" and "Описание статистики" are icon-only buttons.
  buttons->addWidget(
      new TActionButton(Action("DrawsStatCalc"), {}, this, style()->standardIcon(QStyle::SP_BrowserReload)));
  buttons->addWidget(
      new TActionButton(Action("FiltersInfo"), {}, this, style()->standardIcon(QStyle::SP_MessageBoxInformation)));
  buttons->addWidget(new TActionButton(Action("FiltersManager"), QStringLiteral("Избранное"), this));
  buttons->addWidget(new TActionButton(Action("StatFilter_Include"), Action("StatFilter_Include")->text(), this));
  buttons->addWidget(new TActionButton(Action("StatFilter_Exclude"), Action("StatFilter_Exclude")->text(), this));
  buttons->addStretch();
  layout->addLayout(buttons);
  FSplitter = new QSplitter(Qt::Vertical, this);
  FModel = new TStatsItemModel(session.Lines(), this);
  FList = new QTableView(FSplitter);
  FList->setObjectName("lvDrawsStat");
  FList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  FList->verticalHeader()->setDefaultSectionSize(FList->fontMetrics().height() + 4);
  FList->verticalHeader()->hide();
  FList->horizontalHeader()->setMinimumSectionSize(0);
  FList->setModel(FModel);
  FList->setSelectionBehavior(QAbstractItemView::SelectRows);
  FList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  FList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FList->setSortingEnabled(true);
  FList->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);
  for (int column = 0; column < 20; ++column) FList->setColumnWidth(column, TStatisticsList::ColumnWidth(column));
  FList->setContextMenuPolicy(Qt::ActionsContextMenu);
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
  FSplitter->setStretchFactor(0, 1);
  layout->addWidget(FSplitter, 1);
  connect(FList->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TStatsTab::SelectionToEngine);
  connect(FMethods, &QComboBox::activated, this, [this] {
    UpdateActions(FHost.IsIdle());
    if (Action("DrawsStatCalc")->isEnabled()) Run([this] { RefreshStatistics(false); });
  });
  FLength->installEventFilter(this);
  connect(FLength, &QSpinBox::editingFinished, this, [this] {
    if (FHost.IsIdle() && Action("DrawsStatCalc")->isEnabled()) Run([this] { RefreshStatistics(false); });
  });
}

QAction* TStatsTab::AddAction(const QString& name, const QString& caption, const QString& hint, const QKeySequence& key,
                              std::function<void()> handler, bool checkable) {
  auto* action = new QAction(caption, this);
  action->setObjectName(name);
  action->setToolTip(hint);
  action->setStatusTip(hint);
  action->setShortcut(key);
  action->setShortcutContext(Qt::WindowShortcut);
  action->setCheckable(checkable);
  connect(action, &QAction::triggered, this, [this, handler = std::move(handler)] {
    if (FHost.IsIdle()) Run(handler);
  });
  addAction(action);
  FActions[name] = action;
  return action;
}

QAction* TStatsTab::Action(const QString& name) const {
  const auto it = FActions.find(name);
  return it == FActions.end() ? nullptr : it->second;
}

void TStatsTab::CreateActions() {
  AddAction("DrawsStatCalc", "Обновить", "Пересчитать статистику по выбранным параметрам", {},
            [this] { RefreshStatistics(true); });
  AddAction("StatFilter_Include", "Оставить выделенные",
            "В списке комбинаций оставить комбинации с выделенными характеристиками", QKeySequence(Qt::Key_F7),
            [this] { Filter(false); });
  AddAction("StatFilter_Exclude", "Удалить выделенные",
            "Из списка комбинаций удалить комбинации с выделенными характеристиками",
            QKeySequence(Qt::CTRL | Qt::Key_F7), [this] { Filter(true); });
  AddAction("FiltersInfo", "Описание статистики", "Сведения о выбранном методе расчета статистики",
            QKeySequence(Qt::Key_F8), [this] { ShowMethodHelp(); });
  // The favourites manager and the spreadsheet export come with their own windows; until then the
  // actions stay in place and disabled.
  AddAction("FiltersManager", "Избранные статистики", "Настройка списка избранных видов статистики (фильтров)", {},
            [] {});
  AddAction("DrawsStatExportToExcel", "Экспорт статистики в Microsoft Excel",
            "Экспорт данных статистики в Microsoft Excel", {}, [] {});
  AddAction(
      "DrawsStatePrefetchsEnabled", "Использовать сравнение с полным набором комбинаций",
      "Использовать режим сравнения статистики с распределением по полному набору комбинаций", {},
      [this] { TogglePrefetchs(); }, true);
  AddAction(
      "DrawsStatShowTotalLine", "График идеального распределения",
      "Пропорциональный график распределения значений по всем возможным комбинациям лотереи", {},
      [this] { ToggleTotalLine(); }, true);
}

void TStatsTab::Run(const std::function<void()>& command) {
  RunCommandGuarded(FHost, command);
  UpdateActions(FHost.IsIdle());
}

void TStatsTab::FillMethodList() {
  const QSignalBlocker blocker(FMethods);
  FMethods->clear();
  for (const TMethodEntry& entry : FSession.MethodEntries()) FMethods->addItem(ToQt(entry.Name), entry.Index);
  if (FSession.Registry().Ordered) FMethods->model()->sort(0);
  FMethods->setCurrentIndex(-1);
}

int TStatsTab::SelectedMethod() const { return FMethods->currentIndex() < 0 ? -1 : FMethods->currentData().toInt(); }

bool TStatsTab::SelectMethod(const QString& code) {
  const int index = FSession.Registry().IndexOfCode(FromQt(code));
  const int item = FMethods->findData(index);
  if (index < 0 || item < 0) return false;
  FMethods->setCurrentIndex(item);
  return true;
}

void TStatsTab::RefreshStatistics(bool force) {
  if (!FSession.Refresh(force, SelectedMethod(), FLength->value())) return;
  FModel->Refresh();
  UpdateChart();
}

void TStatsTab::UpdateChart() { FChart->Show(FSession.ChartData(FShowTotalLine)); }

void TStatsTab::SelectionToEngine() {
  TStatisticsList& lines = FSession.Lines();
  const QModelIndexList rows = FList->selectionModel()->selectedRows();
  std::vector<bool> selected(static_cast<std::size_t>(lines.Count()), false);
  for (const QModelIndex& index : rows)
    if (index.row() < lines.Count()) selected[static_cast<std::size_t>(index.row())] = true;
  for (int i = 0; i < lines.Count(); ++i)
    if (lines.Line(i).Selected != selected[static_cast<std::size_t>(i)])
      lines.Select(i, selected[static_cast<std::size_t>(i)]);
}

void TStatsTab::Filter(bool exclude) {
  SelectionToEngine();
  FSession.FilterSelected(exclude);
}

void TStatsTab::TogglePrefetchs() {
  FSession.SetPrefetchsEnabled(!FSession.PrefetchsEnabled(), SelectedMethod(), FLength->value());
  SetComparisonColumns(FSession.PrefetchsEnabled());
  FModel->Refresh();
  UpdateChart();
}

void TStatsTab::ToggleTotalLine() {
  TBusyScope busy(FHost);
  FHost.ShowStatus("Создание графиков...");
  FShowTotalLine = !FShowTotalLine;
  FWorkspace.WriteLayoutBool("ShowTotalLine", FShowTotalLine);
  FChart->Clear();
  FHost.ShowStatus("");
  RefreshStatistics(true);
}

void TStatsTab::ShowMethodHelp() {
  const int method = SelectedMethod();
  if (method < 0) return;
  QDialog window(this);
  window.setObjectName("TFormFilterHelp");
  window.setWindowTitle(QStringLiteral("Описание методики расчета"));
  auto* layout = new QVBoxLayout(&window);
  auto* text = new QPlainTextEdit(&window);
  text->setObjectName("memDescription");
  text->setReadOnly(true);
  text->setPlainText(MessageText(FSession.MethodDescription(method)));
  layout->addWidget(text);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &window);
  connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
  layout->addWidget(buttons);
  window.resize(520, 260);
  if (FMethodHelpHook)
    FMethodHelpHook(text->toPlainText());
  else
    window.exec();
}

void TStatsTab::UpdateActions(bool idle) {
  const bool method = SelectedMethod() >= 0;
  const bool filter = idle && FWorkspace.Combs().CombCount() > 0 && FList->selectionModel()->hasSelection();
  Action("DrawsStatCalc")->setEnabled(idle && !FWorkspace.Archive().Empty() && method);
  Action("StatFilter_Include")->setEnabled(filter);
  Action("StatFilter_Exclude")->setEnabled(filter);
  Action("FiltersInfo")->setEnabled(idle && method);
  Action("FiltersManager")->setEnabled(false);
  Action("DrawsStatExportToExcel")->setEnabled(false);
  Action("DrawsStatePrefetchsEnabled")->setEnabled(idle);
  Action("DrawsStatePrefetchsEnabled")->setChecked(FSession.PrefetchsEnabled());
  Action("DrawsStatShowTotalLine")->setEnabled(idle && FSession.PrefetchsEnabled());
  Action("DrawsStatShowTotalLine")->setChecked(FShowTotalLine);
}

void TStatsTab::ApplyLayout(const TMainLayout& layout) {
  FLength->setValue(layout.DrawsStatLen);
  FShowTotalLine = layout.ShowTotalLine;
  FSplitter->setSizes({400, layout.DrawsStatHeight});
  std::vector<int> widths;
  for (int column = 0; column < 20; ++column) widths.push_back(FList->columnWidth(column));
  ReadColumnWidths(FWorkspace.Layout(), MainLayoutSection, "lvDrawsStat", widths);
  for (int column = 0; column < 20; ++column) FList->setColumnWidth(column, widths[static_cast<std::size_t>(column)]);
  int sortColumn = 1;
  bool descending = false;
  if (ReadSortType(FWorkspace.Layout(), MainLayoutSection, "lvDrawsStat", sortColumn, descending) && sortColumn < 20)
    FList->horizontalHeader()->setSortIndicator(sortColumn, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TStatsTab::StoreLayout(TMainLayout& layout) const {
  layout.DrawsStatLen = FLength->value();
  layout.DrawsStatHeight = FSplitter->sizes().value(1, layout.DrawsStatHeight);
}

void TStatsTab::WriteColumns(TIniFile& ini, const char* section) const {
  std::vector<int> widths;
  for (int column = 0; column < 20; ++column) widths.push_back(FList->columnWidth(column));
  WriteColumnWidths(ini, section, "lvDrawsStat", widths);
  WriteSortType(ini, section, "lvDrawsStat", FList->horizontalHeader()->sortIndicatorSection(),
                FList->horizontalHeader()->sortIndicatorOrder() == Qt::DescendingOrder);
}

void TStatsTab::SetComparisonColumns(bool shown) {
  for (int column : ComparisonColumns) FList->setColumnWidth(column, shown ? 80 : 0);
}

}  // namespace numvex
