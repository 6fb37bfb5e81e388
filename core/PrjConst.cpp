// Game constants of Lotto 6aus49 and the tables derived from them.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PrjConst.h"

namespace numvex {

const std::array<TMatchRow, DrawSize + 1>& MatchTable() {
  static const std::array<TMatchRow, DrawSize + 1> table = [] {
    std::array<TMatchRow, DrawSize + 1> rows{};
    for (int k = 0; k <= DrawSize; ++k) {
      auto count = BinomialExact(DrawSize, k) * BinomialExact(BallCount - DrawSize, DrawSize - k);
      rows[k] = {static_cast<std::int32_t>(count), static_cast<long double>(count) / FullSetSize};
    }
    return rows;
  }();
  return table;
}

}  // namespace numvex
