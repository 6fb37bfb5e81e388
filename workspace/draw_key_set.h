// A set of draws keyed by their six numbers in any order, for fast equality tests of combinations.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "core/NumvexUtils.h"

namespace numvex {

/// Answers "does some draw of the set have DrawMatches (draw, comb) = 6" without walking the draws
/// for the usual case. Draws and combinations with six different numbers match exactly when their
/// sorted numbers agree, which a hash look-up answers; a draw or combination with a repeated
/// number is compared pair by pair, as DrawMatches counts.
class TDrawKeySet {
 public:
  explicit TDrawKeySet(std::vector<TDrawRec> draws);

  bool Empty() const { return FKeys.empty() && FIrregular.empty(); }
  bool MatchesSix(const TCombRec& comb) const;

  /// The six numbers sorted and packed into one integer; false when a number repeats.
  static bool DistinctKey(const std::uint8_t* nums, std::uint64_t& key);

 private:
  static std::size_t Slot(std::uint64_t key) { return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 46); }
  bool ContainsKey(std::uint64_t key) const;
  bool AnyDrawMatchesSix(const std::vector<TDrawRec>& draws, const TCombRec& comb) const;

  std::vector<std::uint64_t> FKeys;      ///< sorted keys of the draws with six different numbers
  std::vector<std::uint64_t> FPresence;  ///< one bit per hash slot, a quick "surely not"
  std::vector<TDrawRec> FAll;            ///< every draw, for combinations with a repeated number
  std::vector<TDrawRec> FIrregular;      ///< draws with a repeated number
};

}  // namespace numvex
