// Sets of selected values for filter passes: built once per pass from the selected rows, tested per
// combination with a load or two and no branch.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "core/NumvexUtils.h"

namespace numvex {

/// Which words of a selected row's key give the value it selects.
enum class TKeyWords {
  K0,            ///< K0 alone; K1..K3 are not looked at
  K0Only,        ///< K0, from keys whose K1..K3 are zero (others select nothing)
  Low32,         ///< K0 and K1 as one unsigned 32-bit number, K0 the low half
  SignedLow32,   ///< the same read as a signed number
  SignedHigh32,  ///< K2 and K3 as one signed 32-bit number, K2 the low half
};

/// The value a key selects with those words; false when the key selects nothing.
constexpr bool KeyValue(const TStatKey& key, TKeyWords words, std::int64_t& value) {
  const std::uint32_t low = key[0] | (std::uint32_t{key[1]} << 16);
  const std::uint32_t high = key[2] | (std::uint32_t{key[3]} << 16);
  switch (words) {
    case TKeyWords::K0:
      value = key[0];
      return true;
    case TKeyWords::K0Only:
      value = key[0];
      return key[1] == 0 && key[2] == 0 && key[3] == 0;
    case TKeyWords::Low32:
      value = low;
      return true;
    case TKeyWords::SignedLow32:
      value = static_cast<std::int32_t>(low);
      return true;
    case TKeyWords::SignedHigh32:
      value = static_cast<std::int32_t>(high);
      return true;
  }
  return false;
}

/// Values 0..255, a byte each, so that testing a byte value (a number of the six, a small count) is
/// one load.
class TByteSet {
 public:
  void Add(std::int64_t v) {
    if (v >= 0 && v < 256) FMembers[static_cast<std::size_t>(v)] = 1;
  }
  bool Has(std::int32_t v) const {
    return static_cast<std::uint32_t>(v) < 256 && FMembers[static_cast<std::uint32_t>(v)] != 0;
  }
  /// Unchecked test of a byte value: 1 or 0.
  std::uint8_t HasByte(std::uint8_t v) const { return FMembers[v]; }

 private:
  std::array<std::uint8_t, 256> FMembers{};
};

/// Values Min..Max, a bit each; values outside can never be members.
template <int Min, int Max>
class TBitSet {
  static_assert(Min <= Max);

 public:
  void Add(std::int64_t v) {
    if (v < Min || v > Max) return;
    const auto u = static_cast<std::uint32_t>(v - Min);
    FWords[u >> 6] |= std::uint64_t{1} << (u & 63);
  }
  /// Values of a combination fit 32 bits, so the test stays in 32-bit arithmetic.
  bool Has(std::int32_t v) const {
    const std::uint32_t u = static_cast<std::uint32_t>(v) - static_cast<std::uint32_t>(Min);
    return u <= static_cast<std::uint32_t>(Max - Min) && ((FWords[u >> 6] >> (u & 63)) & 1u) != 0;
  }

 private:
  std::array<std::uint64_t, (static_cast<std::size_t>(Max - Min) >> 6) + 1> FWords{};
};

/// The values 0..63 as the bits of one word.
using TSmallSet = std::uint64_t;
/// The bit of v in a small set; none outside 0..63.
constexpr TSmallSet SmallBit(std::int64_t v) { return v >= 0 && v < 64 ? TSmallSet{1} << v : 0; }
constexpr bool HasSmall(TSmallSet set, std::int64_t v) { return (set & SmallBit(v)) != 0; }

/// The values the selected rows select, read with words, in a set of type TSet (TByteSet, TBitSet).
template <class TSet>
TSet SelectedValues(const TStatDrawArray& selected, TKeyWords words) {
  TSet set;
  std::int64_t value = 0;
  for (const auto& row : selected)
    if (KeyValue(row.Key, words, value)) set.Add(value);
  return set;
}

/// The selected K0 values below 64 (K1..K3 not looked at).
inline TSmallSet SelectedSmall(const TStatDrawArray& selected) {
  TSmallSet set = 0;
  for (const auto& row : selected) set |= SmallBit(row.Key[0]);
  return set;
}

}  // namespace numvex
