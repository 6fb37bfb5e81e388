// The full set of combinations in lexicographic order, without storing it.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "core/NumvexUtils.h"
#include "core/PrjConst.h"

namespace numvex {

/// The largest first number of a combination of six different numbers 1..top.
constexpr int LastFirstNumber(int top = BallCount) { return top - DrawSize + 1; }

/// Calls visit(comb) for every combination of six different numbers 1..top, ascending, whose first
/// number lies in firstLo..firstHi, in lexicographic order (the sixth number varies fastest).
template <class TVisit>
void ForEachCombination(TVisit&& visit, int firstLo = 1, int firstHi = LastFirstNumber(), int top = BallCount) {
  TCombRec c;
  for (int a = firstLo; a <= firstHi; ++a) {
    c.Nums[0] = static_cast<std::uint8_t>(a);
    for (int b = a + 1; b <= top - 4; ++b) {
      c.Nums[1] = static_cast<std::uint8_t>(b);
      for (int d = b + 1; d <= top - 3; ++d) {
        c.Nums[2] = static_cast<std::uint8_t>(d);
        for (int e = d + 1; e <= top - 2; ++e) {
          c.Nums[3] = static_cast<std::uint8_t>(e);
          for (int f = e + 1; f <= top - 1; ++f) {
            c.Nums[4] = static_cast<std::uint8_t>(f);
            for (int g = f + 1; g <= top; ++g) {
              c.Nums[5] = static_cast<std::uint8_t>(g);
              visit(static_cast<const TCombRec&>(c));
            }
          }
        }
      }
    }
  }
}

/// How many combinations of six different numbers 1..top start with first.
constexpr std::int64_t CombinationsStartingWith(int first, int top = BallCount) {
  const int rest = top - first;
  if (rest < DrawSize - 1) return 0;
  // C(rest, 5)
  std::int64_t count = 1;
  for (int k = 1; k <= DrawSize - 1; ++k) count = count * (rest - DrawSize + 1 + k) / k;
  return count;
}

}  // namespace numvex
