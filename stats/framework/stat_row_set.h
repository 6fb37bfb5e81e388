// Statistic rows being accumulated, with an index from key to row so that merging stays O(1).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "core/NumvexUtils.h"
#include "core/stat_rows.h"

namespace numvex {

/// The four key words as one number: K0 in the low 16 bits, K3 in the high 16 bits.
constexpr std::uint64_t PackKey(const TStatKey& key) {
  return std::uint64_t{key[0]} | (std::uint64_t{key[1]} << 16) | (std::uint64_t{key[2]} << 32) |
         (std::uint64_t{key[3]} << 48);
}

/// Rows in order of first appearance, merged by the row-merge rule (MergeStatRow) but found
/// through an index instead of a linear search. Merging allocates only when a key is new.
class TStatRowSet {
 public:
  TStatRowSet();

  /// Merges row: appended when its key is new (Norm starts at 0), else combined with the row found.
  void Merge(const TStatDrawRec& row, bool trackGaps) {
    const std::int32_t position = Find(row.Key);
    if (position < 0) {
      Append(row);
    } else if (FCountsOnly) {
      FRows[static_cast<std::size_t>(position)].Count += row.Count;
    } else {
      MergeIntoExisting(FRows[static_cast<std::size_t>(position)], row, trackGaps);
    }
  }
  /// With counts only, a merge into an existing row adds its Count and leaves the other fields: enough
  /// for full-set distributions, which keep only keys and counts.
  void SetCountsOnly(bool countsOnly) { FCountsOnly = countsOnly; }
  /// Adds count to the row of key (a new row with that count when absent); only Count changes.
  void AddCount(const TStatKey& key, std::int32_t count);

  /// Position of the row with this key, or −1.
  std::int32_t Find(const TStatKey& key) const {
    const std::uint64_t packed = PackKey(key);
    if (packed < SmallKeys) return FSmall[packed];
    return FindLarge(packed);
  }

  void Clear();
  bool Empty() const { return FRows.empty(); }
  std::size_t Size() const { return FRows.size(); }
  const TStatDrawRec& operator[](std::size_t i) const { return FRows[i]; }
  TStatDrawRec& operator[](std::size_t i) { return FRows[i]; }
  const TStatDrawArray& Rows() const { return FRows; }
  /// Hands the rows over and leaves the set empty.
  TStatDrawArray Release();

 private:
  /// Keys below this (K1..K3 zero, small K0) are found through a direct table.
  static constexpr std::uint64_t SmallKeys = 1024;

  void Append(const TStatDrawRec& row);
  std::int32_t FindLarge(std::uint64_t packed) const;
  void InsertLarge(std::uint64_t packed, std::int32_t position);
  void GrowLarge();

  TStatDrawArray FRows;
  std::vector<std::int32_t> FSmall;
  // Open addressing over packed keys; slot empty when its position is −1.
  std::vector<std::uint64_t> FLargeKeys;
  std::vector<std::int32_t> FLargePositions;
  std::size_t FLargeUsed = 0;
  bool FCountsOnly = false;
};

}  // namespace numvex
