// What random six-number stakes would be expected to give: matches, prizes and profit.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/chance_line.h"

#include "core/PrjConst.h"

namespace numvex {

long double MatchChance(int m) {
  if (m < 0 || m > DrawSize) return 0;
  return MatchTable()[static_cast<std::size_t>(m)].Probability;
}

TChanceLine::TChanceLine(const TConfigData& config) {
  // Each match count pays the prize of the first row for it, as checking does.
  for (int m = 0; m <= DrawSize; ++m) {
    for (const TProfitRule& rule : config.Profits) {
      if (rule.Overlap != m) continue;
      FPrize += MatchChance(m) * static_cast<long double>(rule.Profit);
      break;
    }
  }
  FProfit = FPrize - static_cast<long double>(config.Cost);
}

long double TChanceLine::MeanMatches() {
  long double mean = 0;
  for (int m = 0; m <= DrawSize; ++m) mean += m * MatchChance(m);
  return mean;
}

}  // namespace numvex
