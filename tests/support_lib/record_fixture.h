// Draws and combinations written in one line, and the full set of combinations, for the tests and benchmarks.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/NumvexUtils.h"
#include "core/PrjConst.h"
#include "core/comb_enumeration.h"

namespace numvex::testing {

/// A draw with the numbers in drawn order; the date text is empty unless given.
inline TDrawRec MakeDraw(int number, std::initializer_list<int> nums, int extra = 0, const std::string& date = "") {
  TDrawRec draw;
  draw.Number = number;
  int i = 0;
  for (int n : nums) draw.Nums[i++] = static_cast<std::uint8_t>(n);
  draw.Extra = static_cast<std::uint8_t>(extra);
  draw.DateText.Assign(date);
  return draw;
}

inline TCombRec MakeComb(std::initializer_list<int> nums) {
  TCombRec comb;
  int i = 0;
  for (int n : nums) comb.Nums[i++] = static_cast<std::uint8_t>(n);
  return comb;
}

/// The full set in lexicographic order, built once.
inline const TCombsArray& LexicographicFullSet() {
  static const TCombsArray combs = [] {
    TCombsArray all;
    all.reserve(FullSetSize);
    ForEachCombination([&all](const TCombRec& c) { all.push_back(c); });
    return all;
  }();
  return combs;
}

}  // namespace numvex::testing
