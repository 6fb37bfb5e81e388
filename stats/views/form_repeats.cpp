// The repeats analysis window.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/views/form_repeats.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScatterSeries>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <climits>

#include "stats/views/chart_marker.h"
#include "support/host.h"
#include "support/ini_file.h"
#include "support/layout_section.h"
#include "support/translation.h"
#include "support/views/column_widths.h"
#include "support/views/qt_text.h"

namespace numvex {

namespace {

// Builds the repeats window: two length fields and a calculate button above a vertical splitter
// that holds a table over a chart. TRepeatsItemModel stores no rows of its own; it reads every
// count, cell and caption from the form's TRepeatsAnalysis through a reference. Calculate resets
// the model around TRepeatsAnalysis::Compute and then rebuilds the chart series from the analysis
// graph. The lengths, column widths and chart height are read from the layout section at the end
// of the constructor, once every widget exists, and written back to it in the destructor.
constexpr const char* ListName = "lvList";
// The chart pane's height in pixels when the layout section holds no "GraphHeight".
constexpr int DefaultGraphHeight = 220;
// The size of the graphs tab's marks, so the outline and the fill both show.
constexpr int MarkerSize = 4;

// The width a column gets when no stored width exists: 2000 for the DrawList column and 80 for
// every other column.
int SpecifiedWidth(int column) { return column == static_cast<int>(TRepeatsColumn::DrawList) ? 2000 : 80; }

// bounded(256) returns 0..255, so each channel is drawn on its own over its full range from the
// global generator.
QColor RandomColor() {
  QRandomGenerator* random = QRandomGenerator::global();
  return QColor(random->bounded(256), random->bounded(256), random->bounded(256));
}

/// A random colour other than colour.
QColor OtherRandomColor(const QColor& colour) {
  const QColor other = RandomColor();
  // The fallback inverts each channel, e.g. (10, 200, 255) becomes (245, 55, 0). Because 255 - c
  // equals c for no integer c, the result always differs from colour.
  return other != colour ? other : QColor(255 - colour.red(), 255 - colour.green(), 255 - colour.blue());
}

}  // namespace

// FAnalysis is declared before FModel in the form, so the analysis is already constructed when
// this reference is bound.
TRepeatsItemModel::TRepeatsItemModel(const TRepeatsAnalysis& analysis, QObject* parent)
    : QAbstractTableModel(parent), FAnalysis(analysis) {}

int TRepeatsItemModel::rowCount(const QModelIndex& parent) const {
  // The table is flat: a valid parent asks for children, which never exist. The row count is read
  // live from the analysis on every call.
  return parent.isValid() ? 0 : static_cast<int>(FAnalysis.Lines().size());
}

int TRepeatsItemModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : RepeatsColumnCount;
}

QVariant TRepeatsItemModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const auto column = static_cast<TRepeatsColumn>(index.column());
  // The row is non-negative because the index is valid, so the cast to size_t is exact.
  if (role == Qt::DisplayRole) return ToQt(FAnalysis.CellText(static_cast<std::size_t>(index.row()), column));
  // Only the Matches and Repeats columns are centred. All other roles fall through to an empty
  // QVariant, so the view uses its defaults.
  if (role == Qt::TextAlignmentRole && (column == TRepeatsColumn::Matches || column == TRepeatsColumn::Repeats))
    return QVariant::fromValue(Qt::AlignCenter);
  return {};
}

QVariant TRepeatsItemModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Only horizontal display-role captions within 0..RepeatsColumnCount-1 are answered; the
  // vertical header is hidden anyway.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= RepeatsColumnCount)
    return {};
  return ToQt(TranslateText("numvex", TRepeatsAnalysis::ColumnCaption(static_cast<TRepeatsColumn>(section))));
}

void TRepeatsItemModel::Reset() {
  // The pair is empty because the analysis changes outside the model. It only makes attached views
  // drop and re-read every row and column.
  beginResetModel();
  endResetModel();
}

TFormRepeats::TFormRepeats(QWidget* parent, THost& host, const TDrawsArray& draws, TLayoutSection& layout)
    : QDialog(parent), FHost(host), FDraws(draws), FLayout(layout), FModel(new TRepeatsItemModel(FAnalysis, this)) {
  setObjectName("TFormRepeats");
  setWindowTitle(tr("Количество повторов в зависимости от тиража"));
  setSizeGripEnabled(true);
  // The widgets are built in order: fields, then the splitter, then the list (splitter pane 0),
  // then the chart (pane 1). ReadLayout runs last because it needs all of them.
  auto* layoutBox = new QVBoxLayout(this);
  layoutBox->addLayout(CreateFields());
  FSplitter = new QSplitter(Qt::Vertical, this);
  layoutBox->addWidget(FSplitter, 1);
  CreateList();
  CreateChart();
  // Pane 0 is the list, so when the window is resized the list takes the change and the chart
  // keeps its height.
  FSplitter->setStretchFactor(0, 1);
  resize(900, 640);
  // This must follow resize(): ReadLayout divides height() between the list and the chart.
  ReadLayout();
}

QHBoxLayout* TFormRepeats::CreateFields() {
  auto* fields = new QHBoxLayout();
  FDrawsLength =
      AddLengthField("edDrawsLen", tr("Тиражей:"), tr("Количество тиражей, использующихся для расчета статистики"));
  FDrawsDeep = AddLengthField("edDeep", tr("Глубина:"),
                              tr("Количество тиражей, просматриваемых \"в глубину\" для поиска совпадений"));
  for (QSpinBox* field : {FDrawsLength, FDrawsDeep}) {
    // The label text is the field's accessible name, which AddLengthField sets to the caption.
    fields->addWidget(new QLabel(field->accessibleName(), this));
    fields->addWidget(field);
  }
  FCalculate = new QPushButton(tr("Рассчитать"), this);
  FCalculate->setObjectName("btnDrawsStatCalc");
  // Enter in either field presses it.
  FCalculate->setDefault(true);
  fields->addWidget(FCalculate);
  fields->addStretch(1);
  connect(FCalculate, &QPushButton::clicked, this, [this] { RunCommandGuarded(FHost, [this] { Calculate(); }); });
  return fields;
}

void TFormRepeats::CreateList() {
  FList = new QTableView(FSplitter);
  FList->setObjectName(ListName);
  FList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Each row is fixed at one text line plus 4 pixels.
  FList->verticalHeader()->setDefaultSectionSize(FList->fontMetrics().height() + 4);
  FList->verticalHeader()->hide();
  FList->setSelectionBehavior(QAbstractItemView::SelectRows);
  FList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FList->setShowGrid(true);
  // The model has no sort, so rows always stay in the analysis's order.
  FList->setSortingEnabled(false);
  FList->setWordWrap(false);
  FList->setModel(FModel);
  // These default widths are set before ReadLayout overrides them with any stored widths.
  SetCaptionWidths(FList->horizontalHeader(), &SpecifiedWidth);
}

void TFormRepeats::CreateChart() {
  FChart = new QChartView(FSplitter);
  FChart->setObjectName("crtGraph");
  FChart->setRenderHint(QPainter::Antialiasing);
  QChart* chart = FChart->chart();
  chart->legend()->setAlignment(Qt::AlignBottom);
  // The axes belong to the chart and are created only here. ShowGraph removes series but never
  // axes, so the "%.0f" labels survive each calculation.
  FAxisX = new QValueAxis(chart);
  FAxisY = new QValueAxis(chart);
  for (QValueAxis* axis : {FAxisX, FAxisY}) axis->setLabelFormat(QStringLiteral("%.0f"));
  chart->addAxis(FAxisX, Qt::AlignBottom);
  chart->addAxis(FAxisY, Qt::AlignLeft);
}

TFormRepeats::~TFormRepeats() { WriteLayout(); }

QSpinBox* TFormRepeats::AddLengthField(const char* name, const QString& caption, const QString& hint) {
  auto* field = new QSpinBox(this);
  field->setObjectName(QString::fromLatin1(name));
  // The lower bound of 1 means neither length can be zero or negative.
  field->setRange(1, INT_MAX);
  field->setValue(100);
  field->setToolTip(hint);
  field->setAccessibleName(caption);
  field->setMinimumWidth(90);
  return field;
}

void TFormRepeats::ReadLayout() {
  // Stored values are clamped to the fields' range, e.g. a stored 0 becomes 1. A missing key gives
  // 100.
  FDrawsLength->setValue(std::clamp(FLayout.ReadInt("DrawsLength", 100), 1, INT_MAX));
  FDrawsDeep->setValue(std::clamp(FLayout.ReadInt("DrawsDeep", 100), 1, INT_MAX));
  ReadStoredWidths(FList->horizontalHeader(), FLayout, ListName, &SpecifiedWidth);
  // A stored height below 40 is raised to 40, so the chart pane is never restored collapsed.
  const int graphHeight = std::max(FLayout.ReadInt("GraphHeight", DefaultGraphHeight), 40);
  // With the initial 640-pixel window and no stored height, the list asks for 420 and the chart
  // for 220. The list never asks for less than 100.
  FSplitter->setSizes({std::max(height() - graphHeight, 100), graphHeight});
}

// In memory only: the window writes the layout file when it closes, and a destructor must not fail.
void TFormRepeats::WriteLayout() {
  // The lengths and chart height are written under the section's own name; column widths go
  // through WriteColumnWidths under ListName.
  TIniFile& ini = FLayout.Ini();
  ini.WriteInteger(FLayout.Name(), "DrawsLength", FDrawsLength->value());
  ini.WriteInteger(FLayout.Name(), "DrawsDeep", FDrawsDeep->value());
  std::vector<int> widths;
  for (int column = 0; column < RepeatsColumnCount; ++column)
    widths.push_back(FList->horizontalHeader()->sectionSize(column));
  FLayout.WriteColumnWidths(ListName, widths);
  // This is the chart view's own height, which ReadLayout hands back to the splitter's second
  // pane.
  ini.WriteInteger(FLayout.Name(), "GraphHeight", FChart->height());
}

void TFormRepeats::Calculate() {
  // The model is reset on both sides of Compute. The second reset makes the view show the new
  // lines.
  FModel->Reset();
  // Both values come from fields whose range starts at 1.
  FAnalysis.Compute(FDraws, {.DrawsLength = FDrawsLength->value(), .DrawsDeep = FDrawsDeep->value()}, FHost);
  FModel->Reset();
  ShowGraph();
}

// One line series per match count in a colour of its own over the two axes that live with the chart.
void TFormRepeats::ShowGraph() {
  QChart* chart = FChart->chart();
  // Only the series of the previous calculation are deleted; the two axes remain attached to the
  // chart.
  chart->removeAllSeries();
  const std::vector<TGraphSeries> graph = FAnalysis.Graph(FHost);
  // With no points at all these give an x range of -1..2 and a y range of 0..2.
  qreal left = 0, right = 1, top = 1;
  bool any = false;
  for (const TGraphSeries& matches : graph) {
    auto* line = new QLineSeries(chart);
    line->setName(ToQt(matches.Title));
    // Each series gets a new random colour on every calculation, and its markers are outlined in a
    // different random colour.
    const QColor colour = RandomColor();
    line->setColor(colour);
    line->setPointsVisible(true);
    line->setMarkerSize(MarkerSize);
    line->setLightMarker(PointMarker(MarkerSize, colour, OtherRandomColor(colour)));
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(matches.Points.size()));
    for (const auto& [x, y] : matches.Points) {
      points.append({x, y});
      // The first point replaces the 0 and 1 defaults instead of being compared with them, so the
      // x range fits the data: points at x 5..9 give an axis of 4..10. top starts at 1, so y
      // always reaches at least 2.
      left = any ? std::min(left, x) : x;
      right = any ? std::max(right, x) : x;
      top = std::max(top, y);
      any = true;
    }
    // All points are set in one call rather than appended one by one.
    line->replace(points);
    chart->addSeries(line);
    // The series is attached to the axes only after addSeries, since QtCharts attaches axes only
    // to a series already in the chart.
    line->attachAxis(FAxisX);
    line->attachAxis(FAxisY);
  }
  FAxisX->setRange(left - 1, right + 1);
  FAxisY->setRange(0, top + 1);
  // This may widen the y range to round tick values; the x range is left as set.
  FAxisY->applyNiceNumbers();
}

}  // namespace numvex
