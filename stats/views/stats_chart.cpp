// The chart of the statistics tab.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/views/stats_chart.h"

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <map>

#include "core/stat_rows.h"
#include "stats/framework/custom_stat.h"
#include "stats/framework/statistics_list.h"

namespace numvex {

namespace {

constexpr const char* ActualCaption = "Фактические данные";
constexpr const char* TotalCaption = "Все возможные комбинации";

QLineSeries* NewSeries(const char* name, const QColor& color, bool markers) {
  auto* series = new QLineSeries;
  series->setName(QString::fromUtf8(name));
  series->setPen(QPen(color, 2));
  series->setPointsVisible(markers);
  series->setMarkerSize(markers ? 4 : 0);
  series->setPointLabelsVisible(false);
  return series;
}

QLineSeries* FindSeries(const QChart* chart, const char* name) {
  for (QAbstractSeries* series : chart->series())
    if (series->name() == QString::fromUtf8(name)) return static_cast<QLineSeries*>(series);
  return nullptr;
}

}  // namespace

TStatsChart::TStatsChart(QWidget* parent) : QChartView(parent) {
  setObjectName("crtDrawsStat");
  setRenderHint(QPainter::Antialiasing);
  chart()->legend()->hide();
  chart()->setTitle({});
  chart()->setMargins(QMargins(2, 2, 2, 2));
}

void TStatsChart::Clear() {
  chart()->removeAllSeries();
  const QList<QAbstractAxis*> axes = chart()->axes();
  for (QAbstractAxis* axis : axes) {
    chart()->removeAxis(axis);
    delete axis;
  }
}

void TStatsChart::Show(const TStatisticsList& lines, bool totalLine) {
  Clear();
  if (lines.Count() < 2) return;
  const TStatEvaluation& evaluation = lines.Evaluation();
  auto* actual = NewSeries(ActualCaption, QColor(0x00, 0x80, 0x00), true);
  QLineSeries* total = nullptr;
  if (!evaluation.NormApplied) {
    TStatDrawArray rows;
    for (int i = 0; i < lines.Count(); ++i) rows.push_back(lines.Line(i).Row);
    SortStatRows(rows);
    for (std::size_t i = 0; i < rows.size(); ++i) actual->append(double(i + 1), rows[i].Count);
  } else {
    std::map<TStatKey, std::int32_t> counts;
    for (int i = 0; i < lines.Count(); ++i) counts[lines.Line(i).Row.Key] = lines.Line(i).Row.Count;
    if (totalLine) total = NewSeries(TotalCaption, QColor(0xFF, 0x00, 0x00), false);
    const auto& records = evaluation.FullSet.Records;
    for (std::size_t i = 0; i < records.size(); ++i) {
      const double x = double(i + 1);
      if (total) total->append(x, double(records[i].Count * evaluation.NormScale));
      if (const auto found = counts.find(records[i].Key); found != counts.end()) actual->append(x, found->second);
    }
  }
  auto* axisX = new QValueAxis;
  auto* axisY = new QValueAxis;
  axisX->setLabelFormat("%d");
  axisY->setLabelFormat("%d");
  chart()->addAxis(axisX, Qt::AlignBottom);
  chart()->addAxis(axisY, Qt::AlignLeft);
  for (QLineSeries* series : {total, actual}) {
    if (!series) continue;
    chart()->addSeries(series);
    series->attachAxis(axisX);
    series->attachAxis(axisY);
  }
  double maxY = 1;
  for (QLineSeries* series : {total, actual})
    if (series)
      for (const QPointF& p : series->points()) maxY = std::max(maxY, p.y());
  axisY->setRange(0, maxY * 1.05);
  axisX->setRange(1, std::max<double>(2, actual->count() && total ? total->count() : actual->count()));
}

int TStatsChart::ActualPoints() const {
  const QLineSeries* series = FindSeries(chart(), ActualCaption);
  return series ? static_cast<int>(series->count()) : 0;
}

int TStatsChart::TotalPoints() const {
  const QLineSeries* series = FindSeries(chart(), TotalCaption);
  return series ? static_cast<int>(series->count()) : 0;
}

}  // namespace numvex
