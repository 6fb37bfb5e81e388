// The tab "Неделя".
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/views/week_tab.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineSeries>
#include <QLocale>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>
#include <QValueAxis>
#include <climits>

#include "stats/framework/statistics_session.h"
#include "support/host.h"
#include "support/translation.h"
#include "support/views/action_button.h"
#include "support/views/qt_text.h"
#include "support/views/shown_watch.h"
#include "workspace/views/analysis_grid.h"
#include "workspace/workspace.h"

namespace numvex {

namespace {

// One colour serves both the line and the bars.
const QColor ChartColor(0x00, 0x80, 0x00);

QString DayName(int day) { return QLocale().dayName(day, QLocale::ShortFormat); }

}  // namespace

std::span<const TWeekTab::TLine> TWeekTab::ActionLines() {
  using T = TWeekTab;
  // Each line ties an action name to its handler and, where given, to the test that enables or
  // checks it.
  static constexpr TLine Lines[] = {
      {.Name = "WeekStatCalc",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Обновить"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Пересчитать статистику по выбранным параметрам"),
       .Run = &T::Calculate,
       .Enabled = &T::CanCalculate},
      TabFilterLine<T>("WeekFilter_Include", false, &T::Filter, &T::CanFilter),
      TabFilterLine<T>("WeekFilter_Exclude", true, &T::Filter, &T::CanFilter),
      {.Name = "ViewWeekChartMode",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "График по дням недели"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Режим графика на вкладке \"дни недели\""),
       .Run = &T::ToggleChartMode,
       .Checked = &T::ChartByDays},
      {.Name = "ViewWeekChartType",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "График / диаграмма"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Вид графика на вкладке \"Дни недели\""),
       .Run = &T::ToggleChartType,
       .Checked = &T::ChartAsLine},
  };
  return Lines;
}

TWeekTab::TWeekTab(const TAnalysisContext& context, QWidget* parent)
    : QWidget(parent), FContext(context), FModel(context.Workspace.Archive()) {
  setObjectName("TabWeek");
  // The table is built first because the buttons and context menus below look actions up by name.
  FActions = std::make_unique<TActionTable<TWeekTab>>(*this, this, context.Host, ActionLines(), context.Run);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  auto* top = new QHBoxLayout;
  FLength = NewLengthField(this, "edWeekLen", tr("Количество тиражей, использующихся для расчета статистики"));
  // Shows the length the model kept, which SetLength holds at 1 or more.
  FLength->setValue(FModel.Length());
  top->addWidget(FLength);
  FActions->AddButtons(top, this, {"WeekStatCalc", "WeekFilter_Include", "WeekFilter_Exclude"});
  top->addStretch();
  layout->addLayout(top);
  connect(FLength, &QSpinBox::editingFinished, this, [this] {
    FModel.SetLength(FLength->value());
    // The refresh is not forced, so it counts only while the tab is shown and when the inputs
    // changed.
    FContext.Run([this] { Refresh(false); });
  });

  FSplitter = new QSplitter(Qt::Vertical, this);
  TGridSource source;
  source.RowCount = [] { return TWeekModel::RowCount; };
  source.ColumnCount = [] { return TWeekModel::ColumnCount; };
  source.Text = [this](int row, int column) {
    // Row 0 shows the numbers 1..49 above their columns. Column 0 stays empty because the day
    // names come from the vertical heading.
    if (row == 0) return column > 0 ? std::to_string(column) : std::string();
    return column == 0 ? std::string() : FModel.CellText(row, column);
  };
  source.Color = [this](int row, int column) { return FModel.CellColor(row, column); };
  source.Heading = [](Qt::Orientation orientation, int index) {
    return orientation == Qt::Vertical ? DayName(index) : QString();
  };
  FGrid = new TAnalysisGrid(std::move(source), 30, 18, FSplitter);
  FGrid->setObjectName("sgWeek");
  FGrid->Model()->Reload();
  // The range is kept in the model, which is where Filter reads the selected numbers from.
  connect(FGrid, &TAnalysisGrid::RangeChanged, this, [this](const TGridRange& range) { FModel.SetSelection(range); });
  connect(FGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { DrawChart(); });
  FGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
  FGrid->addActions({Action("WeekFilter_Include"), Action("WeekFilter_Exclude")});
  FSplitter->addWidget(FGrid);
  FChart = new QChartView(FSplitter);
  FChart->setObjectName("crtWeek");
  FChart->chart()->legend()->hide();
  // The axes are made once and owned by the chart; DrawChart only refills them.
  FCategories = new QCategoryAxis(FChart->chart());
  FCategories->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  FValues = new QValueAxis(FChart->chart());
  FChart->chart()->addAxis(FCategories, Qt::AlignBottom);
  FChart->chart()->addAxis(FValues, Qt::AlignLeft);
  FChart->setContextMenuPolicy(Qt::ActionsContextMenu);
  FChart->addActions({Action("ViewWeekChartMode"), Action("ViewWeekChartType")});
  FSplitter->addWidget(FChart);
  // Lets ChartHeight tell whether the splitter has been laid out on screen.
  FSplitterShown = new TShownWatch(FSplitter);
  // Extra height goes to the chart pane.
  FSplitter->setStretchFactor(1, 1);
  layout->addWidget(FSplitter, 1);
}

TWeekTab::~TWeekTab() = default;

void TWeekTab::ApplyLayout(int length, int chartMode, bool chartType, int chartHeight) {
  FChartHeight = chartHeight;
  FModel.SetLength(length);
  FLength->setValue(FModel.Length());
  FChartMode = chartMode;
  FChartType = chartType;
  // A splitter that is not yet laid out may be tiny, so the grid keeps at least 200 pixels. A
  // height of 0 with a chart of 150 gives sizes 200 and 150.
  const int total = std::max(FSplitter->height(), chartHeight + 200);
  FSplitter->setSizes({total - chartHeight, chartHeight});
}

int TWeekTab::ChartHeight() const {
  // A splitter never on screen has no height a layout gave it: the one read stays.
  return FSplitterShown->Shown() ? FSplitter->sizes().value(1, 0) : FChartHeight;
}

void TWeekTab::Refresh(bool force) {
  // A hidden tab does no work, and an unforced refresh also stops when the counts are current.
  if (!FContext.Shown(this) || (!force && FModel.Current())) return;
  {
    TBusyScope busy(FContext.Host);
    TStatusScope status(FContext.Host, TranslateText("numvex", "Построение статистики по дням недели..."));
    FModel.Refresh(true);
    // The busy and status scopes close here, before DrawChart opens its own.
    FGrid->Model()->Repaint();
  }
  DrawChart();
}

void TWeekTab::DrawChart() {
  TBusyScope busy(FContext.Host);
  TStatusScope status(FContext.Host, TranslateText("numvex", "Построение статистики по дням недели..."));
  QChart* chart = FChart->chart();
  // Removing the series also deletes them. Each redraw starts from an empty chart but keeps the
  // axes.
  chart->removeAllSeries();
  const QModelIndex current = FGrid->currentIndex();
  // Model rows and columns are one past the grid's index. With no current cell, the chart uses row
  // 1 and column 1.
  const int row = current.isValid() ? current.row() + 1 : 1;
  const int column = current.isValid() ? current.column() + 1 : 1;
  const std::vector<TWeekPoint> points = FModel.ChartPoints(FChartMode, row, column);
  int largest = 0;
  for (const TWeekPoint& point : points) largest = std::max(largest, point.Y);
  // The axes live as long as the chart: a redraw never stacks a second pair.
  QCategoryAxis* categories = FCategories;
  QValueAxis* values = FValues;
  // Old labels are removed one by one because the axis is reused.
  for (const QString& label : categories->categoriesLabels()) categories->remove(label);
  // Point i stands at x = i; the 49 numbers are labelled every fourth so that no label is cut short.
  const int labelStep = FChartMode == 1 ? 1 : 4;
  categories->setStartValue(-0.5);
  // With 49 points and a step of 4, labels go at i = 0, 4, … 48 and read 1, 5, … 49.
  for (std::size_t i = 0; i < points.size(); i += labelStep)
    categories->append(FChartMode == 1 ? DayName(points[i].X) : QString::number(points[i].X), static_cast<double>(i));
  // The half unit of margin on each side centres each point or bar on its position.
  categories->setRange(-0.5, static_cast<double>(points.size()) - 0.5);
  // Whole counts only: ticks every step from 0.
  const int step = std::max(1, (largest + 4) / 5);
  const int top = std::max(1, (largest + step - 1) / step * step);
  values->setRange(0, top);
  values->setTickCount(top / step + 1);
  values->setLabelFormat(QStringLiteral("%d"));
  QAbstractSeries* series = nullptr;
  if (FChartType) {
    auto* line = new QLineSeries(chart);
    QPen pen(ChartColor);
    pen.setWidth(2);
    line->setPen(pen);
    line->setPointsVisible(true);
    line->setMarkerSize(2);
    line->setBrush(QColor(Qt::magenta));
    for (std::size_t i = 0; i < points.size(); ++i) line->append(static_cast<double>(i), points[i].Y);
    series = line;
  } else {
    auto* bars = new QBarSeries(chart);
    auto* set = new QBarSet(QString(), bars);
    set->setColor(ChartColor);
    // Bars go in point order, so bar i matches category position i, as the line points do.
    for (const TWeekPoint& point : points) *set << point.Y;
    bars->append(set);
    series = bars;
  }
  chart->addSeries(series);
  series->attachAxis(categories);
  series->attachAxis(values);
}

void TWeekTab::UpdateActions(bool idle) { FActions->Update(idle); }

QAction* TWeekTab::Action(const QString& name) const { return FActions->Action(name); }

void TWeekTab::Calculate(const TLine&) {
  // Takes the field's value even if editing was not finished, then counts regardless of whether
  // the inputs changed.
  FModel.SetLength(FLength->value());
  Refresh(true);
}

void TWeekTab::Filter(const TLine& line) { FilterFromTab(FContext, this, FModel.SelectedNumbers(), line.Tag == 1); }

void TWeekTab::ToggleChartMode(const TLine&) {
  FChartMode = NextWeekChartMode(FChartMode);
  // The mode goes to the layout at once; ToggleChartType does the same for the type.
  FContext.Workspace.WriteLayoutInt("WeekChartMode", FChartMode);
  DrawChart();
}

void TWeekTab::ToggleChartType(const TLine&) {
  FChartType = !FChartType;
  FContext.Workspace.WriteLayoutBool("WeekChartType", FChartType);
  DrawChart();
}

bool TWeekTab::CanCalculate(const TLine&) const {
  // There is nothing to count on a hidden tab or with an empty archive.
  return FContext.Shown(this) && !FContext.Workspace.Archive().Empty();
}

bool TWeekTab::CanFilter(const TLine&) const { return CanFilterFromTab(FContext, this, !FGrid->Range().Empty()); }

bool TWeekTab::ChartByDays(const TLine&) const { return FChartMode == 1; }

bool TWeekTab::ChartAsLine(const TLine&) const { return FChartType; }

}  // namespace numvex
