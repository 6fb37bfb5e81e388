// The chart of the statistics tab: the counts of the values and the ideal distribution.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChartView>
#include <QStringList>
#include <vector>

class QCategoryAxis;
class QLineSeries;
class QValueAxis;

namespace numvex {

struct TStatChartData;

/// One value axis on the left, one category axis with the value texts below; no title, no legend.
/// The axes live as long as the chart, so a redraw never stacks a second pair.
class TStatsChart : public QChartView {
  Q_OBJECT
 public:
  explicit TStatsChart(QWidget* parent);
  /// Draws the series of the data; an empty series is not shown.
  void Show(const TStatChartData& data);
  void Clear();
  /// Point counts of the series "Фактические данные" and "Все возможные комбинации".
  int ActualPoints() const;
  int TotalPoints() const;
  QValueAxis* ValueAxis() const { return FValueAxis; }
  QCategoryAxis* CategoryAxis() const { return FCategoryAxis; }
  QLineSeries* ActualSeries() const { return FActual; }
  QLineSeries* TotalSeries() const { return FTotal; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void LabelCategories();
  void SetCountRange(double maxY);

  QValueAxis* FValueAxis;
  QCategoryAxis* FCategoryAxis;
  QLineSeries* FActual;
  QLineSeries* FTotal;
  /// Place (x) and text of every value, in x order.
  std::vector<std::pair<double, QString>> FLabels;
};

}  // namespace numvex
