// Statistic rows with a key index.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/stat_row_set.h"

#include <algorithm>

namespace numvex {

namespace {

constexpr std::size_t InitialLargeSlots = 64;

// Keeps bits 32 and up of the product and masks them to the table, so mask must be the slot count
// minus one of a power-of-two table.
std::size_t HashKey(std::uint64_t packed, std::size_t mask) {
  // Fibonacci hashing spreads the few significant bits of a key over the table.
  return static_cast<std::size_t>((packed * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

}  // namespace

// FSmall holds one row position per key below SmallKeys, every slot −1 (absent) at first, so
// finding a small key is a single read.
TStatRowSet::TStatRowSet() : FSmall(SmallKeys, -1) {}

void TStatRowSet::Append(const TStatDrawRec& row) {
  // Index first: a growing index re-inserts the rows already there, not this one.
  const auto position = static_cast<std::int32_t>(FRows.size());
  const std::uint64_t packed = PackKey(row.Key);
  if (packed < SmallKeys) {
    FSmall[packed] = position;
  } else {
    InsertLarge(packed, position);
  }
  FRows.push_back(row);
  // Norm is zeroed on every appended row, whatever the caller's row held.
  FRows.back().Norm = 0;
}

void TStatRowSet::AddCount(const TStatKey& key, std::int32_t count) {
  const std::int32_t position = Find(key);
  if (position >= 0) {
    FRows[static_cast<std::size_t>(position)].Count += count;
    return;
  }
  TStatDrawRec row;
  row.Key = key;
  row.Count = count;
  Append(row);
}

std::int32_t TStatRowSet::FindLarge(std::uint64_t packed) const {
  // FLargeUsed 0 also covers the table not yet allocated, where size() − 1 would wrap.
  if (FLargeUsed == 0) return -1;
  const std::size_t mask = FLargeKeys.size() - 1;
  for (std::size_t slot = HashKey(packed, mask);; slot = (slot + 1) & mask) {
    if (FLargePositions[slot] < 0) return -1;
    if (FLargeKeys[slot] == packed) return FLargePositions[slot];
  }
}

void TStatRowSet::InsertLarge(std::uint64_t packed, std::int32_t position) {
  // Grows before more than half the slots would be used: 64 slots take 32 keys, and the 33rd
  // doubles the table. The free half makes every probe in FindLarge end at an empty slot. The
  // first large key finds the table empty, so (0+1)*2 > 0 allocates it.
  if ((FLargeUsed + 1) * 2 > FLargeKeys.size()) GrowLarge();
  const std::size_t mask = FLargeKeys.size() - 1;
  std::size_t slot = HashKey(packed, mask);
  while (FLargePositions[slot] >= 0) slot = (slot + 1) & mask;
  FLargeKeys[slot] = packed;
  FLargePositions[slot] = position;
  ++FLargeUsed;
}

void TStatRowSet::GrowLarge() {
  const std::size_t slots = FLargeKeys.empty() ? InitialLargeSlots : FLargeKeys.size() * 2;
  FLargeKeys.assign(slots, 0);
  FLargePositions.assign(slots, -1);
  FLargeUsed = 0;
  // Re-inserts every large key already in FRows at its row position. After doubling at most a
  // quarter of the slots are used, so these inserts never grow again.
  for (std::size_t i = 0; i < FRows.size(); ++i) {
    const std::uint64_t packed = PackKey(FRows[i].Key);
    if (packed >= SmallKeys) InsertLarge(packed, static_cast<std::int32_t>(i));
  }
}

void TStatRowSet::Clear() {
  for (const auto& row : FRows) {
    const std::uint64_t packed = PackKey(row.Key);
    // Resets only the entries of rows present, so clearing costs the number of rows, not the 1024
    // slots.
    if (packed < SmallKeys) FSmall[packed] = -1;
  }
  if (FLargeUsed > 0) {
    std::fill(FLargePositions.begin(), FLargePositions.end(), -1);
    FLargeUsed = 0;
  }
  FRows.clear();
}

TStatDrawArray TStatRowSet::Release() {
  TStatDrawArray rows;
  rows.reserve(FRows.size());
  rows.assign(FRows.begin(), FRows.end());
  Clear();
  return rows;
}

}  // namespace numvex
