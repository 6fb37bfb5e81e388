// The graphs tab's engine side: a graph method's value for each of the last draws before the analysis
// point, with the mean and the most frequent value over those draws.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stats/framework/statistics_session.h"
#include "stats/framework/window_key.h"

namespace numvex {

/// The three series of the graph; all empty when nothing is drawn.
struct TDrawsGraphData {
  /// False when the chart shows no series at all (no graph method chosen, or an empty archive).
  bool HasSeries = false;
  /// The method's display name: the title of the values series.
  std::string Title;
  /// x = the draw's number, y = the method's value of the draw, label = the draw's number.
  std::vector<TChartPoint> Values;
  /// "Среднее значение": the mean of the values over the window, at every draw.
  std::vector<TChartPoint> Mean;
  /// "Наиболее часто встречающееся значение": of equally frequent values the first one seen.
  std::vector<TChartPoint> MostFrequent;
};

/// Graph methods are named by code, so a refilled method list keeps the graph it shows.
class TDrawsGraph {
 public:
  explicit TDrawsGraph(const TStatisticsSession& session) : FSession(session) {}

  /// Draws the graph method of that code over the last length draws ending at the analysis point.
  /// Unless forced, nothing happens when archive size, offset, length and method are those of the last
  /// refresh; false then. A code that names no graph method, or an empty archive, leaves no series.
  bool Refresh(bool force, std::string_view code, int length);
  const TDrawsGraphData& Data() const { return FData; }
  /// Forgets the last refresh so that the next one computes.
  void Invalidate() { FKey.Invalidate(); }

 private:
  void Build(const TStatMethod& method, int length);

  const TStatisticsSession& FSession;
  TDrawsGraphData FData;
  TWindowKey FKey;
};

}  // namespace numvex
