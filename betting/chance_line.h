// What random six-number stakes would be expected to give: matches, prizes and profit.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/NumvexUtils.h"

namespace numvex {

/// The chance of m matches (0..6) for one six-number stake: C(6,m)·C(43,6−m) / C(49,6); 0 outside.
long double MatchChance(int m);

/// The expectation of a random six-number stake on any draw, with the prize table and the cost of the
/// configuration: a rating row's results set beside it show whether its method beat chance. The draw
/// does not matter: a random stake shares m numbers with any draw with the same chance.
class TChanceLine {
 public:
  explicit TChanceLine(const TConfigData& config);

  /// Expected prize of one stake, in money units.
  long double PrizePerStake() const { return FPrize; }
  /// Expected profit of one stake (prize less cost), in money units.
  long double ProfitPerStake() const { return FProfit; }
  /// Expected number of stakes with m matches among n.
  static long double ExpectedCount(long double n, int m) { return n * MatchChance(m); }
  /// Mean matches of one stake (hypergeometric: 6 · 6/49).
  static long double MeanMatches();

 private:
  long double FPrize = 0;
  long double FProfit = 0;
};

}  // namespace numvex
