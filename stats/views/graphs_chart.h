// The chart of the graphs tab: a method's values by draw with their mean and most frequent value.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChartView>

class QLineSeries;
class QValueAxis;

namespace numvex {

struct TDrawsGraphData;

/// Draw numbers along the bottom, values on the left, the legend at the bottom, no title. The series
/// and axes live as long as the chart; a graph without series hides the series.
class TGraphsChart : public QChartView {
  Q_OBJECT
 public:
  explicit TGraphsChart(QWidget* parent);
  void Show(const TDrawsGraphData& graph);
  /// The value marks of the values series.
  void SetMarksVisible(bool visible);

  QLineSeries* ValuesSeries() const { return FValues; }
  QLineSeries* MeanSeries() const { return FMean; }
  QLineSeries* MostFrequentSeries() const { return FMostFrequent; }
  QValueAxis* DrawAxis() const { return FDrawAxis; }
  QValueAxis* ValueAxis() const { return FValueAxis; }

 private:
  QValueAxis* FDrawAxis;
  QValueAxis* FValueAxis;
  QLineSeries* FValues;
  QLineSeries* FMean;
  QLineSeries* FMostFrequent;
};

}  // namespace numvex
