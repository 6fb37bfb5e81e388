// A set of draws keyed by their six numbers in any order, for fast equality tests of combinations.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/draw_key_set.h"

#include <algorithm>

#include "core/draw_helpers.h"

namespace numvex {

namespace {

// 2^18 bits kept in 4096 words of 64 bits.
constexpr std::size_t SlotBits = 18;  // 256 K bits: the set holds a few thousand draws at most

}  // namespace

// The loop reads draws before it is moved into FAll. Each draw with distinct numbers sets its slot
// bit and adds its key; the rest go to FIrregular.
TDrawKeySet::TDrawKeySet(std::vector<TDrawRec> draws) : FPresence((std::size_t{1} << SlotBits) / 64, 0) {
  for (const TDrawRec& draw : draws) {
    std::uint64_t key = 0;
    if (DistinctKey(draw.Nums, key)) {
      FKeys.push_back(key);
      FPresence[Slot(key) / 64] |= std::uint64_t{1} << (Slot(key) % 64);
    } else {
      FIrregular.push_back(draw);
    }
  }
  std::sort(FKeys.begin(), FKeys.end());
  FAll = std::move(draws);
}

bool TDrawKeySet::DistinctKey(const std::uint8_t* nums, std::uint64_t& key) {
  std::uint8_t sorted[DrawSize];
  for (int i = 0; i < DrawSize; ++i) {
    std::uint8_t n = nums[i];
    int j = i;
    // An insertion sort of the six numbers.
    for (; j > 0 && sorted[j - 1] > n; --j) sorted[j] = sorted[j - 1];
    sorted[j] = n;
  }
  key = 0;
  for (int i = 0; i < DrawSize; ++i) {
    // After sorting, equal numbers are adjacent. Each number takes 8 bits, so six fill 48 bits:
    // sorted 5, 12, … packs as 0x050C….
    if (i > 0 && sorted[i] == sorted[i - 1]) return false;
    key = key << 8 | sorted[i];
  }
  return true;
}

bool TDrawKeySet::ContainsKey(std::uint64_t key) const {
  // Slot keeps the top 18 bits of a multiplicative hash. A clear bit proves absence; a set bit may
  // be a collision, which the binary search settles.
  const std::size_t slot = Slot(key);
  if ((FPresence[slot / 64] >> (slot % 64) & 1) == 0) return false;
  return std::binary_search(FKeys.begin(), FKeys.end(), key);
}

bool TDrawKeySet::AnyDrawMatchesSix(const std::vector<TDrawRec>& draws, const TCombRec& comb) const {
  return std::any_of(draws.begin(), draws.end(),
                     [&](const TDrawRec& draw) { return DrawMatches(draw, comb) == DrawSize; });
}

bool TDrawKeySet::MatchesSix(const TCombRec& comb) const {
  std::uint64_t key = 0;
  // A combination with a repeated number has no key, so every draw is compared with DrawMatches.
  if (!DistinctKey(comb.Nums, key)) return AnyDrawMatchesSix(FAll, comb);
  // Draws with a repeated number have no key either and are compared one by one.
  return ContainsKey(key) || (!FIrregular.empty() && AnyDrawMatchesSix(FIrregular, comb));
}

}  // namespace numvex
