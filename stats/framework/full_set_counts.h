// Counting a method's values over the full set of combinations.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/NumvexUtils.h"
#include "stats/framework/stat_row_set.h"

namespace numvex {

/// One value of a full-set distribution and how many combinations have it.
struct TPrefetchRecord {
  TStatKey Key = {};
  std::int32_t Count = 0;
};
using TRecordRun = std::vector<TPrefetchRecord>;

/// The order of the distribution files, K0 first and each word unsigned ascending, as one number.
constexpr std::uint64_t FileOrder(const TStatKey& key) {
  return (std::uint64_t{key[0]} << 48) | (std::uint64_t{key[1]} << 32) | (std::uint64_t{key[2]} << 16) | key[3];
}

/// Two runs sorted by key as one, the counts of equal keys added; both are freed.
TRecordRun MergeRuns(TRecordRun&& a, TRecordRun&& b);

/// The counts of one method's keys over a part of the full set. Add counts a key once; small keys go
/// to a table indexed by the key, keys of two small words (a unit and its value, say) to a second
/// table indexed by the pair, the others to a hash table. A method without a fast count merges
/// its rows into Rows instead. When either holds many keys, as for a method with a value of its own
/// for every combination, they move sorted into a compact run, so the memory stays near 12 bytes per
/// distinct value.
class TFullSetCounts {
 public:
  TFullSetCounts();

  void Add(const TStatKey& key) {
    const std::uint64_t packed = PackKey(key);
    if (packed < SmallKeys) {
      ++FSmall[packed];
    } else if ((packed & ~PairKeyBits) == 0) {
      ++FPairs[PairIndex(packed)];
    } else {
      AddLarge(packed);
    }
  }
  TStatRowSet& Rows() { return FRows; }
  /// Moves the counts into the sorted run when they hold many keys.
  void FlushWhenFull() {
    if (FRows.Size() >= FlushKeys || FLargeUsed >= FlushKeys) Flush();
  }
  /// Every count as records sorted by key; the counts are left empty.
  TRecordRun TakeSorted();

 private:
  /// Keys below this (K1..K3 zero, small K0) are counted in a direct table.
  static constexpr std::uint64_t SmallKeys = 4096;
  /// Keys whose K0 and K1 are below 64 and K2, K3 zero are counted in the pair table.
  static constexpr std::uint64_t PairKeyBits = 0x003F003F;
  static constexpr std::size_t PairKeys = 1 << 12;
  static constexpr std::size_t FlushKeys = std::size_t{1} << 20;

  struct TSlot {
    std::uint64_t Packed = 0;
    std::int32_t Count = 0;  ///< 0: the slot is empty
  };

  /// The index of a pair key: K0 in the low six bits, K1 in the next six.
  static constexpr std::size_t PairIndex(std::uint64_t packed) {
    return static_cast<std::size_t>((packed & 0x3F) | ((packed >> 10) & 0xFC0));
  }
  static constexpr std::uint64_t PairKey(std::size_t index) { return (index & 0x3F) | ((index & 0xFC0) << 10); }
  void AddLarge(std::uint64_t packed);
  void GrowLarge();
  void Flush();

  std::vector<std::int32_t> FSmall;
  std::vector<std::int32_t> FPairs;
  std::vector<TSlot> FLarge;
  std::size_t FLargeUsed = 0;
  TStatRowSet FRows;
  TRecordRun FRun;
};

}  // namespace numvex
