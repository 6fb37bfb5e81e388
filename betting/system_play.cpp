// System play: a stored wheel mapped onto the numbers of the combination list.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/system_play.h"

#include <algorithm>
#include <array>

#include "betting/systems_store.h"
#include "core/PrjConst.h"
#include "core/draw_helpers.h"
#include "support/format.h"
#include "workspace/comb_list.h"

namespace numvex {

namespace {

// C(n, k) for n = 0..49 and k = 0..6.
constexpr auto BinomialTable = [] {
  // Filled at compile time; BinomialExact(n, k) for n up to BallCount and k up to DrawSize.
  std::array<std::array<std::int32_t, DrawSize + 1>, BallCount + 1> table{};
  for (int n = 0; n <= BallCount; ++n)
    for (int k = 0; k <= DrawSize; ++k)
      table[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] = static_cast<std::int32_t>(BinomialExact(n, k));
  return table;
}();

}  // namespace

// Sorting makes the order of numbers irrelevant. Summing C(nᵢ − 1, i + 1) over the ascending
// numbers gives each set of distinct numbers its own rank: {1,2,3,4,5,6} gives 0, and
// {1,2,3,4,5,7} gives C(6,6) = 1. A number outside 1..BallCount or a repeat gives −1.
std::int32_t TCombMembership::Rank(const TCombRec& comb) {
  TCombRec sorted = comb;
  SortComb(sorted);
  std::int32_t rank = 0;
  for (int i = 0; i < DrawSize; ++i) {
    const int n = sorted.Nums[i];
    if (n < 1 || n > BallCount || (i > 0 && n == sorted.Nums[i - 1])) return -1;
    rank += BinomialTable[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(i + 1)];
  }
  return rank;
}

// One bit per rank. Combinations with rank −1 are skipped, and duplicates set the same bit.
TCombMembership::TCombMembership(const TCombRec* combs, std::int64_t count)
    : FBits(static_cast<std::size_t>(FullSetSize) / 64 + 1, 0) {
  for (std::int64_t i = 0; i < count; ++i) {
    const std::int32_t rank = Rank(combs[i]);
    if (rank >= 0) FBits[static_cast<std::size_t>(rank) / 64] |= std::uint64_t{1} << (rank % 64);
  }
}

bool TCombMembership::Contains(const TCombRec& comb) const {
  const std::int32_t rank = Rank(comb);
  return rank >= 0 && (FBits[static_cast<std::size_t>(rank) / 64] >> (rank % 64) & 1u) != 0;
}

std::string TSystemPlay::Comment() const {
  const char* text = Mode == TSystemPlayMode::All ? "Системная игра для %d чисел [вся система]: %s"
                                                  : "Системная игра для %d чисел [комбинации]: %s";
  return Format(text, {static_cast<int>(Numbers.size()), File.stem().string()});
}

// SystemSize is taken before filtering. In Filtered mode, only the wheel's combinations found in
// the list are kept, and SampleSize is the list's size; otherwise SampleSize is the whole system's
// size.
TSystemPlay PrepareSystemPlay(const TSystemsStore& store, const TCombList& list, TSystemPlayMode mode) {
  TSystemPlay play;
  play.Mode = mode;
  // Numbers outside 1..49 (from a file) cannot be staked, so they take no position.
  play.Numbers = DistinctNumbers(list.Data(), list.CombCount());
  TCombsArray system = store.LoadSystemFor(play.Numbers, play.File);
  play.SystemSize = static_cast<int>(system.size());
  // Each wheel combination is sorted, so the stored combinations come out in ascending order.
  for (TCombRec& comb : system) SortComb(comb);
  if (mode == TSystemPlayMode::Filtered) {
    const TCombMembership members(list.Data(), list.CombCount());
    std::erase_if(system, [&](const TCombRec& comb) { return !members.Contains(comb); });
    play.SampleSize = static_cast<std::int32_t>(list.CombCount());
  } else {
    play.SampleSize = play.SystemSize;
  }
  play.Combs = std::move(system);
  return play;
}

}  // namespace numvex
