// The chart of the statistics tab: the counts of the values and the ideal distribution.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChartView>

namespace numvex {

class TStatisticsList;

class TStatsChart : public QChartView {
  Q_OBJECT
 public:
  explicit TStatsChart(QWidget* parent);
  /// Draws the lines of the list (at least two); with the full set, its distribution when totalLine.
  void Show(const TStatisticsList& lines, bool totalLine);
  void Clear();
  /// Point counts of the series "Фактические данные" and "Все возможные комбинации".
  int ActualPoints() const;
  int TotalPoints() const;
};

}  // namespace numvex
