// The tab "Рейтинг".
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/views/ratings_tab.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include "betting/betting_session.h"
#include "betting/chance_line.h"
#include "betting/views/betting_item_models.h"
#include "betting/views/form_graph.h"
#include "betting/views/report_list.h"
#include "stats/framework/NumvexFilters.h"
#include "support/format.h"
#include "support/host.h"
#include "support/layout_section.h"
#include "support/views/action_button.h"
#include "support/views/qt_text.h"
#include "workspace/main_layout.h"
#include "workspace/views/file_dialogs.h"

namespace numvex {

namespace {

// clang-format off
constexpr TActionSpec RatingActions[] = {
    {"RatingsRefresh", "Обновить рейтинг", "Пересчитать рейтинг по текущим данным", ""},
    {"RatingsExport", "Экспорт рейтинга в CSV-файл", "Сохранить рейтинг в CSV-файле", ""},
    {"RatingsXlsExport", "Экспорт рейтинга в Microsoft Excel", "Экспорт рейтинга в Microsoft Excel", ""},
    {"RatingsEffMode0", "Ожидаемые значения совпадений", "Показывать расчетные значения количества совпадений", "",
     true},
    {"RatingsEffMode1", "Абсолютные значения эффективности",
     "Показывать абсолютные изменения эффективности ставок", "", true},
    {"RatingsEffMode2", "Относительные значения эффективности",
     "Показывать относительные изменения эффективности ставок", "", true},
    {"StakesGraphOverlap", "График совпадений ставок", "Совпадения ставок выделенных строк рейтинга по тиражам", "",
     false, false},
    {"StakesGraphProfits", "График профита ставок", "Профит ставок выделенных строк рейтинга по тиражам", "", false,
     false},
    {"RatingsGraphOverlap", "Количество совпадений", "Распределение количества совпадений выделенных строк рейтинга",
     "", false, false},
};
// clang-format on

constexpr const char* ListName = "lvRatings";

}  // namespace

TRatingsTab::TRatingsTab(THost& host, TBettingSession& betting, QWidget* parent)
    : QWidget(parent), FHost(host), FBetting(betting) {
  setObjectName("tsRatings");
  FShowGraph = [this](const QString& title, const std::vector<TGraphSeries>& series) {
    ShowGraphWindow(this, title, series);
  };
  FChooseFile = [this] {
    return ChooseFileOfKind(this, FBetting.Workspace(),
                            {"ratings", true, QStringLiteral("Экспорт рейтинга"), QStringLiteral("CSV-файлы (*.csv)"),
                             QStringLiteral("csv")});
  };
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  FActions = new TActionSet(this, host);
  CreateActions();
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(
      new TActionButton(Action("RatingsRefresh"), QStringLiteral("Пересчитать рейтинг по текущим данным"), this));
  buttons->addWidget(new TActionButton(Action("RatingsExport"), QStringLiteral("Экспорт в CSV"), this));
  buttons->addWidget(new TActionButton(Action("RatingsGraphOverlap"), Action("RatingsGraphOverlap")->text(), this));
  buttons->addStretch();
  layout->addLayout(buttons);
  FModel = new TRatingsItemModel(betting.RatingsList(), this);
  FList = new QTableView(this);
  SetUpReportList(FList, ListName);
  FList->setModel(FModel);
  FList->horizontalHeader()->setSectionsClickable(true);
  FList->horizontalHeader()->setSortIndicatorShown(true);
  for (int column = 0; column < RatingColumnCount; ++column)
    FList->setColumnWidth(column, TRatingsList::ColumnWidth(column));
  for (QAction* action : MenuActions()) FList->addAction(action);
  layout->addWidget(FList, 1);
  connect(FList->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    if (!FHost.IsIdle()) return;
    RunCommandGuarded(FHost, [this, column] { FBetting.RatingsList().ClickColumn(column); });
  });
  connect(FList, &QTableView::doubleClicked, this, [this] {
    QAction* graph = Action("RatingsGraphOverlap");
    UpdateActions();
    if (graph->isEnabled()) graph->trigger();
  });
  betting.RatingsList().OnChanged([this] { Refresh(); });
  Refresh();
}

QAction* TRatingsTab::Action(const char* name) const { return FActions->Action(QString::fromLatin1(name)); }

void TRatingsTab::CreateActions() {
  TRatingsList& list = FBetting.RatingsList();
  const auto rows = [&list] { return list.RowCount() > 0; };
  const auto selected = [&list] { return !list.Selection().Empty(); };
  const auto add = [this](const char* name, std::function<void()> handler, std::function<bool()> enabled,
                          std::function<bool()> checked = {}) {
    return FActions->Add(RatingActions, name, std::move(handler), std::move(enabled), std::move(checked));
  };
  add(
      "RatingsRefresh", [&list] { list.Rebuild(); }, [this] { return FBetting.Stakes().IsOpen(); });
  add(
      "RatingsExport", [this] { Export(); }, rows);
  // The spreadsheet export comes with its own module; until then the action stays disabled.
  add(
      "RatingsXlsExport", [] {}, [] { return false; });
  auto* modes = new QActionGroup(this);
  for (int mode = 0; mode < 3; ++mode) {
    const std::string name = "RatingsEffMode" + std::to_string(mode);
    const auto efficiency = static_cast<TEfficiencyMode>(mode);
    modes->addAction(add(
        name.c_str(), [&list, efficiency] { list.SetEfficiencyMode(efficiency); }, {},
        [&list, efficiency] { return list.EfficiencyMode() == efficiency; }));
  }
  add(
      "StakesGraphOverlap", [this] { CommentsGraph("StakesGraphOverlap", false); },
      [this, selected] { return FBetting.Stakes().HasStakes() && selected(); });
  add(
      "StakesGraphProfits", [this] { CommentsGraph("StakesGraphProfits", true); },
      [this, selected] { return FBetting.Stakes().HasStakes() && selected(); });
  add(
      "RatingsGraphOverlap", [this] { HistogramGraph(); }, selected);
}

std::vector<QAction*> TRatingsTab::MenuActions() const {
  std::vector<QAction*> menu;
  for (const TTabAction& entry : FActions->Actions()) {
    const QString name = entry.Action->objectName();
    if (name == "RatingsEffMode0" || name == "StakesGraphOverlap") {
      auto* separator = new QAction(const_cast<TRatingsTab*>(this));
      separator->setSeparator(true);
      menu.push_back(separator);
    }
    menu.push_back(entry.Action);
  }
  return menu;
}

void TRatingsTab::UpdateActions() { FActions->Update(); }

void TRatingsTab::Refresh() {
  const QSignalBlocker blocker(FList->selectionModel());
  FModel->Refresh();
  const TRatings& ratings = FBetting.Ratings();
  if (ratings.SortColumn() >= 0)
    FList->horizontalHeader()->setSortIndicator(ratings.SortColumn(),
                                                ratings.SortDescending() ? Qt::DescendingOrder : Qt::AscendingOrder);
  emit PanelChanged(PanelText());
  UpdateActions();
  connect(FList->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TRatingsTab::SelectionToEngine,
          Qt::UniqueConnection);
}

QString TRatingsTab::PanelText() const { return ToQt(Format("Рейтинг: %d", {FBetting.Ratings().Count()})); }

void TRatingsTab::SelectionToEngine() {
  TRowSelection& selection = FBetting.RatingsList().Selection();
  selection.Resize(FModel->rowCount());
  selection.Clear();
  for (const QModelIndex& index : FList->selectionModel()->selectedRows()) selection.Set(index.row(), true);
  UpdateActions();
}

void TRatingsTab::ReadColumns(const TLayoutSection& layout) {
  ReadColumnWidths(FList->horizontalHeader(), layout, ListName);
}

void TRatingsTab::WriteColumns(TLayoutSection& layout) const {
  WriteColumnWidths(FList->horizontalHeader(), layout, ListName);
}

void TRatingsTab::Export() {
  QString file = FChooseFile();
  if (file.isEmpty()) return;
  if (!file.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) file += QStringLiteral(".csv");
  FBetting.RatingsList().ExportCsv(FromQt(file));
}

void TRatingsTab::CommentsGraph(const char* action, bool profits) {
  std::vector<TGraphSeries> series;
  {
    TBusyScope busy(FHost);
    FHost.ShowStatus("Создание графиков...");
    series = numvex::CommentsGraph(FBetting.Stakes().File(), FBetting.RatingsList().SelectedComments(), profits,
                                   TChanceLine(FBetting.Registry().Config));
    FHost.ShowStatus("");
  }
  FShowGraph(Action(action)->toolTip(), series);
}

void TRatingsTab::HistogramGraph() {
  FShowGraph(Action("RatingsGraphOverlap")->toolTip(), MatchHistogramGraph(FBetting.RatingsList().SelectedRows()));
}

}  // namespace numvex
