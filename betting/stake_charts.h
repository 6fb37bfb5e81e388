// The data of the stake and rating charts: profit by draw, matches and profits of chosen comments over
// the last draws, the match histogram of rating rows; each beside what random stakes would give.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/NumvexUtils.h"
#include "support/graph_series.h"

namespace numvex {

class TChanceLine;
class TStakesFile;

/// The message of a chart with too little to draw.
extern const char* const TooFewDrawsMessage;
/// A chart with too little to draw: what() is TooFewDrawsMessage.
class TChartError : public std::runtime_error {
 public:
  TChartError();
};

/// Colours of the series.
constexpr std::int32_t ProfitSeriesColor = 0x008000;
constexpr std::int32_t MeanSeriesColor = 0x0000FF;
constexpr std::int32_t TotalSeriesColor = 0xFF0000;
constexpr std::int32_t NormalSeriesColor = 0x808080;

/// Per draw number in order of first appearance: the summed profit of its stakes (draw number ≥ 0,
/// checked or not), their mean over the draws, the running total, and the running total that
/// random stakes in place of the checked ones would be expected to reach. Amounts in money, not units.
std::vector<TGraphSeries> ProfitByDrawGraph(const TStakesFile& stakes, const TChanceLine& chance);

/// The checked stakes of the last 100 draw runs whose comment is one of the comments (letter case
/// ignored): one series per comment with (draw number, matches) or, with profits, (draw number,
/// profit); and the line of what a random stake is expected to give.
std::vector<TGraphSeries> CommentsGraph(const TStakesFile& stakes, const std::vector<std::string>& comments,
                                        bool profits, const TChanceLine& chance);

/// x = 0..6: the chances scaled by the largest stake count of the rows ("Нормальные значения"), then
/// each row's histogram under its comment.
std::vector<TGraphSeries> MatchHistogramGraph(const std::vector<TRatingRec>& rows);

/// The first record of the last runs draw runs of checked stakes (positive draw number, match count
/// 0 or more): runs counted backwards from the end, a new one each time the draw number changes.
/// found receives the number of runs seen (at most runs).
int LastRunsStart(const TStakesFile& stakes, int runs, int& found);

}  // namespace numvex
