// The graph window of the charts: line series with points and value marks.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <vector>

#include "support/graph_series.h"

class QChartView;
class QCheckBox;
class QLineSeries;

namespace numvex {

/// "График": a resizable tool window with a line chart, the legend below, and "Отображать метки на
/// графиках" switching the value marks of every series made with marks.
class TFormGraph : public QDialog {
  Q_OBJECT
 public:
  TFormGraph(QWidget* parent, const QString& title, const std::vector<TGraphSeries>& series);
  QChartView* Chart() const { return FChart; }
  QCheckBox* ShowMarks() const { return FShowMarks; }
  /// The series of the chart, in order.
  const std::vector<QLineSeries*>& Series() const { return FSeries; }

 private:
  /// Finds the series by title (letter case ignored) or makes it: colour, width 2, points 3 × 3.
  QLineSeries* SeriesFor(const TGraphSeries& graph);
  void AddAxes(const std::vector<TGraphSeries>& series);
  void ShowMarksChanged();

  QChartView* FChart;
  QCheckBox* FShowMarks;
  std::vector<QLineSeries*> FSeries;
  std::vector<QLineSeries*> FMarked;
};

/// Shows the series in a modal graph window.
void ShowGraphWindow(QWidget* parent, const QString& title, const std::vector<TGraphSeries>& series);

}  // namespace numvex
