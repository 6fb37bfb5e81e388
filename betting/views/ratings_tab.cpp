// The tab "Рейтинг".
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/views/ratings_tab.h"

#include <QAction>
#include <QActionGroup>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include "betting/betting_session.h"
#include "betting/chance_line.h"
#include "betting/views/betting_item_models.h"
#include "betting/views/report_list.h"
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
#include "workspace/views/file_dialogs.h"
#include "workspace/workspace.h"

namespace numvex {

namespace {

constexpr const char* ListName = "lvRatings";

}  // namespace

// Builds the action table once as a static array, so the returned span never dangles. Action and
// MenuActions look actions up by Name, so names must stay unique. Tag carries the payload: SetMode
// and ModeIs cast it to TEfficiencyMode (0, 1 and 2 for the three mode lines), and CommentsGraph
// reads Tag 1 as profit and 0 as overlap.
std::span<const TRatingsTab::TLine> TRatingsTab::ActionLines() {
  using T = TRatingsTab;
  // The charts show what is on screen: they run also while another operation is busy.
  static constexpr TLine Lines[] = {
      {.Name = "RatingsRefresh",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Обновить рейтинг"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Пересчитать рейтинг по текущим данным"),
       .Run = &T::Rebuild,
       .Enabled = &T::StakesOpen},
      {.Name = "RatingsExport",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Экспорт рейтинга в CSV-файл"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Сохранить рейтинг в CSV-файле"),
       .Run = &T::Export,
       .Enabled = &T::HasRows},
      {.Name = "RatingsXlsExport",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Экспорт рейтинга в Microsoft Excel"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Экспорт рейтинга в Microsoft Excel"),
       .Run = &T::XlsExport,
       .Enabled = &T::HasRows},
      {.Name = "RatingsEffMode0",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Ожидаемые значения совпадений"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Показывать расчетные значения количества совпадений"),
       .Run = &T::SetMode,
       .Checked = &T::ModeIs,
       .Tag = 0},
      {.Name = "RatingsEffMode1",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Абсолютные значения эффективности"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Показывать абсолютные изменения эффективности ставок"),
       .Run = &T::SetMode,
       .Checked = &T::ModeIs,
       .Tag = 1},
      {.Name = "RatingsEffMode2",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Относительные значения эффективности"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Показывать относительные изменения эффективности ставок"),
       .Run = &T::SetMode,
       .Checked = &T::ModeIs,
       .Tag = 2},
      {.Name = "StakesGraphOverlap",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "График совпадений ставок"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Совпадения ставок выделенных строк рейтинга по тиражам"),
       .Run = &T::CommentsGraph,
       .Enabled = &T::HasStakesAndSelection,
       .Tag = 0,
       .AnyTime = true},
      {.Name = "StakesGraphProfits",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "График профита ставок"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Профит ставок выделенных строк рейтинга по тиражам"),
       .Run = &T::CommentsGraph,
       .Enabled = &T::HasStakesAndSelection,
       .Tag = 1,
       .AnyTime = true},
      {.Name = "RatingsGraphOverlap",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Количество совпадений"),
       .Hint =
           QT_TRANSLATE_NOOP("numvex::TActionLine", "Распределение количества совпадений выделенных строк рейтинга"),
       .Run = &T::HistogramGraph,
       .Enabled = &T::HasSelection,
       .AnyTime = true},
  };
  return Lines;
}

// The graph shower and file chooser get working defaults here; SetGraphShower and SetFileChooser
// can replace them later without touching the widgets.
TRatingsTab::TRatingsTab(THost& host, TBettingSession& betting, QWidget* parent)
    : QWidget(parent), FHost(host), FBetting(betting) {
  setObjectName("tsRatings");
  FShowGraph = [this](const QString& title, const std::vector<TGraphSeries>& series) {
    ShowGraphWindow(this, title, series);
  };
  // The default chooser asks for a file of the kind "ratings" through the workspace's file dialog
  // and returns an empty string when cancelled.
  FChooseFile = [this] {
    return ChooseFileOfKind(this, FBetting.Workspace(),
                            {"ratings", true, tr("Экспорт рейтинга"), tr("CSV-файлы (*.csv)"), QStringLiteral("csv")});
  };
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  // Creates the action table before anything calls Action, because the buttons and MenuActions
  // below reach their actions through FActions.
  FActions = GuardedActionTable(*this, this, host, ActionLines(), &TRatingsTab::UpdateActions);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(new TActionButton(Action("RatingsRefresh"), tr("Пересчитать рейтинг по текущим данным"), this));
  buttons->addWidget(new TActionButton(Action("RatingsExport"), tr("Экспорт в CSV"), this));
  buttons->addWidget(new TActionButton(Action("RatingsGraphOverlap"), this));
  buttons->addStretch();
  layout->addLayout(buttons);
  FModel = new TRatingsItemModel(betting.RatingsList(), this);
  FList = new QTableView(this);
  // SetUpReportList must run before setModel, so row heights are fixed before the view sees any
  // rows.
  SetUpReportList(FList, ListName);
  FList->setModel(FModel);
  // The header only shows the sort; clicking it does not sort the view itself but goes to the
  // ratings list through sectionClicked below.
  FList->horizontalHeader()->setSectionsClickable(true);
  FList->horizontalHeader()->setSortIndicatorShown(true);
  // Starting widths come from TRatingsList; ReadColumns may later replace them with widths stored
  // in the layout.
  for (int column = 0; column < RatingColumnCount; ++column)
    FList->setColumnWidth(column, TRatingsList::ColumnWidth(column));
  // SetUpReportList turns on the actions context menu, so the right-click menu lists the same
  // entries as the menu "Рейтинг", separators included.
  for (QAction* action : MenuActions()) FList->addAction(action);
  layout->addWidget(FList, 1);
  // Header clicks are ignored while the host is busy. The ratings list sorts itself, and its
  // change callback then runs Refresh, which moves the sort indicator.
  connect(FList->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    if (!FHost.IsIdle()) return;
    RunCommandGuarded(FHost, [this, column] { FBetting.RatingsList().ClickColumn(column); });
  });
  // UpdateActions runs first so the chart's enabled state matches the current selection; the
  // histogram opens only when at least one row is selected.
  connect(FList, &QTableView::doubleClicked, this, [this] {
    QAction* graph = Action("RatingsGraphOverlap");
    UpdateActions();
    if (graph->isEnabled()) graph->trigger();
  });
  // Every change of the ratings list reloads the model, the sort indicator, the panel text and the
  // action states.
  betting.RatingsList().OnChanged([this] { Refresh(); });
  Refresh();
}

TRatingsTab::~TRatingsTab() = default;

QAction* TRatingsTab::Action(const QString& name) const { return FActions->Action(name); }

// Adds a separator before the mode group and another before the charts, giving eleven entries:
// three, separator, three, separator, three. The separators are new QActions parented to the tab,
// hence the const_cast; each call makes new ones, and they live as long as the tab.
std::vector<QAction*> TRatingsTab::MenuActions() const {
  std::vector<QAction*> menu;
  for (const TLine& line : ActionLines()) {
    const std::string_view name = line.Name;
    if (name == "RatingsEffMode0" || name == "StakesGraphOverlap") {
      auto* separator = new QAction(const_cast<TRatingsTab*>(this));
      separator->setSeparator(true);
      menu.push_back(separator);
    }
    menu.push_back(Action(line.Name));
  }
  return menu;
}

void TRatingsTab::UpdateActions(bool idle) { FActions->Update(idle); }

void TRatingsTab::UpdateActions() { UpdateActions(FHost.IsIdle()); }

void TRatingsTab::Refresh() {
  // Blocks selection signals while the model resets, so the reset's own selection changes never
  // reach SelectionToEngine.
  const QSignalBlocker blocker(FList->selectionModel());
  FModel->Refresh();
  const TRatings& ratings = FBetting.Ratings();
  // A negative sort column means no sort, and the indicator is left unchanged.
  if (ratings.SortColumn() >= 0)
    FList->horizontalHeader()->setSortIndicator(ratings.SortColumn(),
                                                ratings.SortDescending() ? Qt::DescendingOrder : Qt::AscendingOrder);
  emit PanelChanged(PanelText());
  UpdateActions();
  // Refresh runs on every change, and UniqueConnection keeps this connection single. It is made
  // here rather than in the constructor because it must follow setModel.
  connect(FList->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TRatingsTab::SelectionToEngine,
          Qt::UniqueConnection);
}

QString TRatingsTab::PanelText() const {
  return ToQt(Format(TranslateText("numvex", "Рейтинг: %d"), {FBetting.Ratings().Count()}));
}

// Mirrors the view's selection into the engine. The engine selection is resized to the row count
// and cleared first, so deselected rows drop out. For example, rows 0 and 3 selected out of 5 give
// a selection of size 5 with those two bits set.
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

void TRatingsTab::Rebuild(const TLine&) { FBetting.RatingsList().Rebuild(); }

// An empty name means the dialog was cancelled. ".csv" is appended only when missing, ignoring
// case: "out" becomes "out.csv", while "OUT.CSV" stays as it is.
void TRatingsTab::Export(const TLine&) {
  QString file = FChooseFile();
  if (file.isEmpty()) return;
  if (!file.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) file += QStringLiteral(".csv");
  FBetting.RatingsList().ExportCsv(FromQt(file));
}

void TRatingsTab::XlsExport(const TLine&) {
  TWorkspace& workspace = FBetting.Workspace();
  // Passes the header's current widths, so the spreadsheet columns follow the on-screen widths.
  ExportTableToExcel({this, FHost, workspace.Settings(), workspace.DataFolder().Path()}, FBetting.RatingsList(),
                     tr("Рейтинг"), HeaderWidths(FList->horizontalHeader()));
}

void TRatingsTab::SetMode(const TLine& line) {
  FBetting.RatingsList().SetEfficiencyMode(static_cast<TEfficiencyMode>(line.Tag));
}

void TRatingsTab::ShowGraph(const TLine& line, const std::vector<TGraphSeries>& series) {
  // The line's Hint doubles as the chart window's title.
  FShowGraph(QString::fromUtf8(line.Hint), series);
}

// The series are built inside a busy scope with a status message. Both end at the closing brace,
// before the chart window opens. Tag 1 asks for profit, Tag 0 for overlap.
void TRatingsTab::CommentsGraph(const TLine& line) {
  std::vector<TGraphSeries> series;
  {
    TBusyScope busy(FHost);
    FHost.ShowStatus(TranslateText("numvex", "Создание графиков..."));
    series = numvex::CommentsGraph(FBetting.Stakes().File(), FBetting.RatingsList().SelectedComments(), line.Tag == 1,
                                   TChanceLine(FBetting.Registry().Config));
    FHost.ShowStatus("");
  }
  ShowGraph(line, series);
}

void TRatingsTab::HistogramGraph(const TLine& line) {
  ShowGraph(line, MatchHistogramGraph(FBetting.RatingsList().SelectedRows()));
}

// ---- Enable rules and check marks ----

bool TRatingsTab::StakesOpen(const TLine&) const { return FBetting.Stakes().IsOpen(); }

// Both exports stay disabled while the ratings list is empty.
bool TRatingsTab::HasRows(const TLine&) const { return FBetting.RatingsList().RowCount() > 0; }

bool TRatingsTab::HasSelection(const TLine&) const { return !FBetting.RatingsList().Selection().Empty(); }

// The stakes charts need stakes in the file as well as a selected row.
bool TRatingsTab::HasStakesAndSelection(const TLine& line) const {
  return FBetting.Stakes().HasStakes() && HasSelection(line);
}

// Checks the mode line whose Tag equals the list's current efficiency mode.
bool TRatingsTab::ModeIs(const TLine& line) const {
  return FBetting.RatingsList().EfficiencyMode() == static_cast<TEfficiencyMode>(line.Tag);
}

}  // namespace numvex
