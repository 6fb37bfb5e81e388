// The chart of the statistics tab.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/views/stats_chart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFontMetrics>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "stats/framework/statistics_session.h"
#include "stats/views/chart_marker.h"
#include "support/translation.h"
#include "support/views/qt_text.h"

namespace numvex {

namespace {

// Both captions are translated only in NewSeries, when the series is built.
constexpr const char* ActualCaption = TranslatableText("numvex", "Фактические данные");
constexpr const char* TotalCaption = TranslatableText("numvex", "Все возможные комбинации");
constexpr int MarkerSize = 5;

// Builds a series with a 2-pixel pen of the given colour; the caller adds it to the chart and
// attaches both axes.
QLineSeries* NewSeries(const char* name, const QColor& color) {
  auto* series = new QLineSeries;
  series->setName(ToQt(TranslateText("numvex", name)));
  series->setPen(QPen(color, 2));
  series->setPointLabelsVisible(false);  // marks hidden: the value texts stand on the category axis
  return series;
}

// Replaces every point in one call; an empty vector also hides the series, which is what makes
// ActualPoints and TotalPoints report 0 for it.
void Fill(QLineSeries* series, const std::vector<TChartPoint>& points) {
  QList<QPointF> list;
  list.reserve(static_cast<qsizetype>(points.size()));
  for (const TChartPoint& point : points) list.append(QPointF(point.X, point.Y));
  series->replace(list);
  series->setVisible(!points.empty());
}

}  // namespace

// Both axes and both series are made once here and only refilled afterwards; the closing Clear
// leaves an empty chart with a 0..1 value range.
TStatsChart::TStatsChart(QWidget* parent) : QChartView(parent) {
  setObjectName("crtDrawsStat");
  setRenderHint(QPainter::Antialiasing);
  QChart* c = chart();
  c->legend()->hide();
  c->setTitle({});
  c->setMargins(QMargins(2, 2, 2, 2));
  FValueAxis = new QValueAxis(c);
  FValueAxis->setLabelFormat("%d");
  FCategoryAxis = new QCategoryAxis(c);
  // Each category text stands at its own x rather than in the middle of a band, so the text sits
  // under its point.
  FCategoryAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  FCategoryAxis->setGridLineVisible(false);
  c->addAxis(FCategoryAxis, Qt::AlignBottom);
  c->addAxis(FValueAxis, Qt::AlignLeft);
  FTotal = NewSeries(TotalCaption, QColor(0xFF, 0x00, 0x00));
  FTotal->setPointsVisible(false);
  FActual = NewSeries(ActualCaption, QColor(0x00, 0x80, 0x00));
  FActual->setMarkerSize(MarkerSize);
  FActual->setLightMarker(GreenPointMarker(MarkerSize));
  for (QLineSeries* series : {FTotal, FActual}) {
    c->addSeries(series);
    series->attachAxis(FCategoryAxis);
    series->attachAxis(FValueAxis);
  }
  // Clear also sets the initial ranges, so the axes never show Qt's default ranges.
  Clear();
}

void TStatsChart::Clear() {
  Fill(FActual, {});
  Fill(FTotal, {});
  FLabels.clear();
  LabelCategories();
  FValueAxis->setRange(0, 1);
  FValueAxis->setLabelsVisible(false);  // an empty chart has no counts to tell
}

void TStatsChart::Show(const TStatChartData& chartData) {
  Fill(FActual, chartData.Actual);
  Fill(FTotal, chartData.Total);
  // The category texts follow Total when it has points, else Actual. For example, Total with x
  // 0..10 and Actual with x 3..7 gives texts for all eleven values.
  const std::vector<TChartPoint>& axisPoints = chartData.Total.empty() ? chartData.Actual : chartData.Total;
  FLabels.clear();
  // Starting at 1 keeps the count axis at least 0..1 even when every count is 0.
  double maxY = 1;
  for (const TChartPoint& point : axisPoints) FLabels.emplace_back(point.X, ToQt(point.Label));
  for (const auto* points : {&chartData.Actual, &chartData.Total})
    for (const TChartPoint& point : *points) maxY = std::max(maxY, point.Y);
  SetCountRange(maxY);
  FValueAxis->setLabelsVisible(!chartData.Actual.empty() || !chartData.Total.empty());
  LabelCategories();
}

void TStatsChart::SetCountRange(double maxY) {
  // Counts are whole numbers: small ranges get one tick per count, so no label repeats ("0, 0, 1, 1").
  constexpr int MostTicks = 6;
  // Example: maxY 3.2 gives top 4, so the range is 0..4 with 5 ticks 0,1,2,3,4. maxY 40 gives 6
  // ticks over 0..42, which applyNiceNumbers then rounds.
  const double top = std::max(1.0, std::ceil(maxY));
  if (top < MostTicks) {
    FValueAxis->setRange(0, top);
    FValueAxis->setTickCount(static_cast<int>(top) + 1);
    return;
  }
  FValueAxis->setTickCount(MostTicks);
  FValueAxis->setRange(0, maxY * 1.05);
  FValueAxis->applyNiceNumbers();
}

void TStatsChart::LabelCategories() {
  // Only every step-th value text is written, so that neighbouring texts never overlap.
  for (const QString& label : FCategoryAxis->categoriesLabels()) FCategoryAxis->remove(label);
  // The old texts are already removed above, so an empty chart shows no category text.
  if (FLabels.empty()) {
    FCategoryAxis->setRange(0, 1);
    return;
  }
  const QFontMetrics metrics(FCategoryAxis->labelsFont());
  int widest = 1;
  for (const auto& [x, label] : FLabels) widest = std::max(widest, metrics.horizontalAdvance(label));
  // Before the chart is laid out the plot area has no width, so the widget width less 60 stands in
  // for it.
  const double room = std::max(1.0, chart()->plotArea().width() > 0 ? chart()->plotArea().width() : width() - 60.0);
  // Example: room 600 and widest 40 give floor(600/48) = 12 places; 30 values then give step
  // ceil(30/12) = 3, so the texts of values 0, 3, 6, … are written.
  const double places = std::max(1.0, std::floor(room / (widest + 8)));
  const std::size_t step = std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(FLabels.size() / places)));
  // The first category starts half a unit before the first x, and the range is padded by half a
  // unit on each side, so the end points do not sit on the plot edges.
  FCategoryAxis->setStartValue(FLabels.front().first - 0.5);
  for (std::size_t i = 0; i < FLabels.size(); i += step) FCategoryAxis->append(FLabels[i].second, FLabels[i].first);
  FCategoryAxis->setRange(FLabels.front().first - 0.5, FLabels.back().first + 0.5);
}

// A new width changes the room for texts, so the step is worked out again.
void TStatsChart::resizeEvent(QResizeEvent* event) {
  QChartView::resizeEvent(event);
  LabelCategories();
}

// A hidden series counts as having no points, even if it still holds some.
int TStatsChart::ActualPoints() const { return FActual->isVisible() ? static_cast<int>(FActual->count()) : 0; }

int TStatsChart::TotalPoints() const { return FTotal->isVisible() ? static_cast<int>(FTotal->count()) : 0; }

}  // namespace numvex
