// The chart of the graphs tab.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/views/graphs_chart.h"

#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

#include "stats/framework/draws_graph.h"
#include "stats/views/chart_marker.h"
#include "support/translation.h"
#include "support/views/qt_text.h"

namespace numvex {

namespace {

// A chart view with three line series (values, mean, most frequent) and two value axes, all
// created once in the constructor and attached to both axes. Show only replaces the points and
// visibility of the series and sets the axis ranges from the values series. SetMarksVisible
// toggles the value labels on the values series alone. The constructor ends with an empty Show, so
// a new chart starts with 0..1 axes.
constexpr const char* MeanCaption = TranslatableText("numvex", "Среднее значение");
constexpr const char* MostFrequentCaption = TranslatableText("numvex", "Наиболее часто встречающееся значение");
constexpr int MarkerSize = 4;

QLineSeries* NewSeries(const QColor& color, int width) {
  // The series is created without a parent; addSeries in the constructor gives it to the chart.
  auto* series = new QLineSeries;
  series->setPen(QPen(color, width));
  return series;
}

QList<QPointF> Points(const std::vector<TChartPoint>& points) {
  QList<QPointF> list;
  list.reserve(static_cast<qsizetype>(points.size()));
  for (const TChartPoint& point : points) list.append(QPointF(point.X, point.Y));
  return list;
}

}  // namespace

TGraphsChart::TGraphsChart(QWidget* parent) : QChartView(parent) {
  setObjectName("crtDrawsGraph");
  setRenderHint(QPainter::Antialiasing);
  QChart* c = chart();
  c->setTitle({});
  c->setMargins(QMargins(2, 2, 2, 2));
  c->legend()->setAlignment(Qt::AlignBottom);
  FDrawAxis = new QValueAxis(c);
  FDrawAxis->setLabelFormat("%d");
  FValueAxis = new QValueAxis(c);
  FValueAxis->setLabelFormat("%g");
  c->addAxis(FDrawAxis, Qt::AlignBottom);
  c->addAxis(FValueAxis, Qt::AlignLeft);
  FValues = NewSeries(QColor(0x00, 0x80, 0x00), 2);
  FValues->setMarkerSize(MarkerSize);
  FValues->setLightMarker(GreenPointMarker(MarkerSize));
  // A mark is the value alone, without a frame.
  FValues->setPointLabelsFormat(QStringLiteral("@yPoint"));
  // Clipping keeps the value labels inside the plot area.
  FValues->setPointLabelsClipping(true);
  FMean = NewSeries(QColor(0x00, 0x00, 0xFF), 1);
  FMean->setName(ToQt(TranslateText("numvex", MeanCaption)));
  FMostFrequent = NewSeries(QColor(0xFF, 0x00, 0x00), 1);
  FMostFrequent->setName(ToQt(TranslateText("numvex", MostFrequentCaption)));
  for (QLineSeries* series : {FValues, FMean, FMostFrequent}) {
    c->addSeries(series);
    series->attachAxis(FDrawAxis);
    series->attachAxis(FValueAxis);
  }
  Show({});
}

void TGraphsChart::Show(const TDrawsGraphData& graph) {
  FValues->setName(ToQt(graph.Title));
  FValues->replace(Points(graph.Values));
  FMean->replace(Points(graph.Mean));
  FMostFrequent->replace(Points(graph.MostFrequent));
  // Visibility depends on HasSeries alone; the points are replaced either way.
  for (QLineSeries* series : {FValues, FMean, FMostFrequent}) series->setVisible(graph.HasSeries);
  // Without values both axes fall back to 0..1, even if the mean or most frequent series hold
  // points.
  if (graph.Values.empty()) {
    FDrawAxis->setRange(0, 1);
    FValueAxis->setRange(0, 1);
    return;
  }
  // low and high are the points with the smallest and largest Y.
  const auto [low, high] = std::minmax_element(graph.Values.begin(), graph.Values.end(),
                                               [](const TChartPoint& a, const TChartPoint& b) { return a.Y < b.Y; });
  // The x range runs from the first point's X to the last point's X, and is at least 1 wide: a
  // single point at draw 7 gives 7..8.
  FDrawAxis->setRange(graph.Values.front().X, std::max(graph.Values.back().X, graph.Values.front().X + 1));
  // The y range always includes 0 and rises at least 1 above the lowest value: values all equal to
  // 5 give 0..6, and values -3..10 give -3..10, before nice numbers.
  FValueAxis->setRange(std::min(0.0, low->Y), std::max(low->Y + 1, high->Y));
  FValueAxis->applyNiceNumbers();
}

// Only the values series' labels change; the points are not redrawn.
void TGraphsChart::SetMarksVisible(bool visible) { FValues->setPointLabelsVisible(visible); }

}  // namespace numvex
