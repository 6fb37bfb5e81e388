// Counting a method's values over the full set of combinations.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/full_set_counts.h"

#include <algorithm>
#include <utility>

namespace numvex {

namespace {

// Must be a power of two, because slots are chosen with size − 1 as a mask; doubling keeps it one.
constexpr std::size_t InitialLargeSlots = 256;

// The product wraps modulo 2^64. Bits from 32 upward are kept, then masked to the table size.
std::size_t HashKey(std::uint64_t packed, std::size_t mask) {
  // Fibonacci hashing spreads the few significant bits of a key over the table.
  return static_cast<std::size_t>((packed * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

// K0 is the lowest 16 bits: 0x0004000300020001 unpacks to {1, 2, 3, 4}.
constexpr TStatKey UnpackKey(std::uint64_t packed) {
  return {static_cast<std::uint16_t>(packed), static_cast<std::uint16_t>(packed >> 16),
          static_cast<std::uint16_t>(packed >> 32), static_cast<std::uint16_t>(packed >> 48)};
}

}  // namespace

// Both runs must be sorted by FileOrder without duplicate keys. Equal keys become one record with
// summed counts: (k, 2) and (k, 3) give (k, 5). An empty side returns the other run unchanged.
TRecordRun MergeRuns(TRecordRun&& a, TRecordRun&& b) {
  if (a.empty()) return std::move(b);
  if (b.empty()) return std::move(a);
  TRecordRun merged;
  merged.reserve(a.size() + b.size());
  auto x = a.begin();
  auto y = b.begin();
  while (x != a.end() && y != b.end()) {
    const std::uint64_t kx = FileOrder(x->Key);
    const std::uint64_t ky = FileOrder(y->Key);
    if (kx < ky) {
      merged.push_back(*x++);
    } else if (ky < kx) {
      merged.push_back(*y++);
    } else {
      merged.push_back({x->Key, x->Count + y->Count});
      ++x;
      ++y;
    }
  }
  merged.insert(merged.end(), x, a.end());
  merged.insert(merged.end(), y, b.end());
  // Swapping with fresh vectors frees the capacity of the moved-in inputs.
  TRecordRun().swap(a);
  TRecordRun().swap(b);
  return merged;
}

TFullSetCounts::TFullSetCounts() : FSmall(SmallKeys, 0), FPairs(PairKeys, 0) { FRows.SetCountsOnly(true); }

// Linear probing: a slot with Count 0 is empty, so a stored key always has a count of at least
// one.
void TFullSetCounts::AddLarge(std::uint64_t packed) {
  if (FLarge.empty()) GrowLarge();
  const std::size_t mask = FLarge.size() - 1;
  for (std::size_t slot = HashKey(packed, mask);; slot = (slot + 1) & mask) {
    TSlot& found = FLarge[slot];
    if (found.Count == 0) {
      found = {packed, 1};
      // The table doubles once it is more than half full: with 256 slots, the 129th distinct key
      // grows it to 512.
      if (++FLargeUsed * 2 > FLarge.size()) GrowLarge();
      return;
    }
    if (found.Packed == packed) {
      ++found.Count;
      return;
    }
  }
}

void TFullSetCounts::GrowLarge() {
  // After the swap, FLarge is the new empty table and old holds the entries to rehash.
  std::vector<TSlot> old(FLarge.empty() ? InitialLargeSlots : FLarge.size() * 2);
  old.swap(FLarge);
  const std::size_t mask = FLarge.size() - 1;
  for (const TSlot& entry : old) {
    if (entry.Count == 0) continue;
    std::size_t slot = HashKey(entry.Packed, mask);
    while (FLarge[slot].Count != 0) slot = (slot + 1) & mask;
    FLarge[slot] = entry;
  }
}

void TFullSetCounts::Flush() {
  TRecordRun batch;
  batch.reserve(FRows.Size() + FLargeUsed);
  for (const auto& row : FRows.Rows()) batch.push_back({row.Key, row.Count});
  FRows.Clear();
  // Each direct table gives back its counted keys and is cleared.
  const auto drain = [&batch](std::vector<std::int32_t>& table, auto keyOf) {
    for (std::size_t index = 0; index < table.size(); ++index) {
      if (table[index] == 0) continue;
      batch.push_back({UnpackKey(keyOf(index)), table[index]});
      table[index] = 0;
    }
  };
  drain(FSmall, [](std::size_t index) { return std::uint64_t{index}; });
  drain(FPairs, PairKey);
  for (TSlot& entry : FLarge) {
    if (entry.Count == 0) continue;
    batch.push_back({UnpackKey(entry.Packed), entry.Count});
    entry = {};
  }
  FLargeUsed = 0;
  // Returning here also keeps the loop below from reading past an empty batch.
  if (batch.empty()) return;
  std::sort(batch.begin(), batch.end(),
            [](const TPrefetchRecord& a, const TPrefetchRecord& b) { return FileOrder(a.Key) < FileOrder(b.Key); });
  // A key may have been both merged as a row and counted: one record.
  auto last = batch.begin();
  // Keys are compacted in place after sorting, so a key both merged as a row and counted in a
  // table ends up as one record.
  for (auto next = batch.begin() + 1; next != batch.end(); ++next) {
    if (next->Key == last->Key) {
      last->Count += next->Count;
    } else {
      *++last = *next;
    }
  }
  batch.erase(last + 1, batch.end());
  FRun = MergeRuns(std::move(FRun), std::move(batch));
}

// FRun is moved out, so a second call returns only what was counted after the first.
TRecordRun TFullSetCounts::TakeSorted() {
  Flush();
  return std::move(FRun);
}

}  // namespace numvex
