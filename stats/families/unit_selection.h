// Lookup tables over numbers and the selected values of a filter pass, for the unit statistics.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "stats/families/unit_layout.h"
#include "stats/framework/value_sets.h"

namespace numvex {

/// A 0/1 answer per byte value (per number).
using TNumberHits = std::array<std::uint8_t, 256>;
/// A 64-bit mask per byte value (per number).
using TNumberMasks = std::array<std::uint64_t, 256>;

/// A unit's bit; units are 1..63, so 0 (no unit) has none.
constexpr std::uint64_t UnitBit(int unit) { return unit >= 1 ? SmallBit(unit) : 0; }

/// The set bits of x, inline on every processor (std::popcount is a library call without POPCNT).
constexpr int BitCount(std::uint64_t x) {
  x -= (x >> 1) & 0x5555555555555555u;
  x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
  x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fu;
  return static_cast<int>((x * 0x0101010101010101u) >> 56);
}

/// Per number: bit n for the numbers 1..49, bit 0 for any other byte value.
inline constexpr TNumberMasks CheckedNumberBits = [] {
  TNumberMasks bits{};
  for (std::size_t n = 0; n < bits.size(); ++n) bits[n] = n >= 1 && n <= BallCount ? std::uint64_t{1} << n : 1;
  return bits;
}();

/// The set bits of x when at most three are set, in fewer steps than BitCount.
constexpr int FewBitCount(std::uint64_t x) {
  const std::uint64_t second = x & (x - 1);
  const std::uint64_t third = second & (second - 1);
  return static_cast<int>(x != 0) + static_cast<int>(second != 0) + static_cast<int>(third != 0);
}

/// All ones when bit b of set is set, else zero (b below 64).
constexpr std::uint64_t OneBitMask(std::uint64_t set, int b) { return 0 - ((set >> b) & 1u); }

/// Numbers as a set of bits 1..49; Distinct when they are all different numbers 1..49.
struct TSetOfNumbers {
  std::uint64_t Bits = 0;
  bool Distinct = false;
};
inline TSetOfNumbers NumberSet(const std::uint8_t* n, int count) {
  std::uint64_t sum = 0;
  std::uint64_t set = 0;
  for (int k = 0; k < count; ++k) {
    sum += CheckedNumberBits[n[k]];
    set |= CheckedNumberBits[n[k]];
  }
  // The sum equals the union only when no bit repeats; bit 0 marks a number outside 1..49.
  return {set, sum == set && (set & 1u) == 0};
}
inline TSetOfNumbers SixSet(const std::uint8_t* n) { return NumberSet(n, DrawSize); }

/// The first five numbers as a set, for a test completed by the sixth. Blocked holds the sixth numbers
/// that need the full test: numbers outside 1..49 (bit 0) and the five themselves; all of them when the
/// five are not five different numbers 1..49.
struct TFiveSet {
  std::uint64_t Bits = 0;
  std::uint64_t Blocked = ~std::uint64_t{0};

  bool Distinct() const { return Blocked != ~std::uint64_t{0}; }
  bool NeedsFullTest(std::uint8_t sixth) const { return (CheckedNumberBits[sixth] & Blocked) != 0; }
};
inline TFiveSet FiveSet(const std::uint8_t* n) {
  const TSetOfNumbers five = NumberSet(n, DrawSize - 1);
  return five.Distinct ? TFiveSet{five.Bits, five.Bits | 1u} : TFiveSet{five.Bits};
}

/// Per number: 1 when its unit (0 for none) is in units.
TNumberHits NumberHits(const TUnitLayout& layout, std::uint64_t units);
/// Per number: the bit of its unit (none for no unit).
TNumberMasks UnitBits(const TUnitLayout& layout);
/// Per number: its unit's bit in the unit mask (unit 1 the highest of MaskWidth bits).
TNumberMasks MaskBits(const TUnitLayout& layout);

/// Selected (unit, count) pairs with K2 = K3 = 0: per unit the counts as bits, and the units in use
/// whose count 0 is selected.
struct TUnitCountsSelection {
  std::array<std::uint32_t, 64> CountsOf{};
  std::uint64_t ZeroUnits = 0;
};
TUnitCountsSelection UnitCountsSelection(const TStatDrawArray& selected, std::span<const std::uint8_t> units);

/// Per-unit counts of six numbers packed three bits a unit, so that they add up in one word: usable
/// while every unit is 1..21 (a count never exceeds 6, nor a unit's touching pairs 5).
struct TPackedCounts {
  struct TNumber {
    std::uint64_t Field = 0;   ///< 1 at the unit's count in the packed word; 0 outside every unit
    std::uint32_t Counts = 0;  ///< the selected counts of the number's unit, as bits
    std::uint32_t Shift = 0;   ///< where the unit's count lies in the packed word
  };
  std::array<TNumber, 256> Numbers{};
  std::uint64_t ZeroFields = 0;  ///< the lowest bit of every unit whose count 0 is selected
  bool Usable = false;

  /// The packed word of the number's unit: add it up over the numbers counted.
  std::uint64_t FieldOf(std::uint8_t n) const { return Numbers[n].Field; }
  /// The count of the number's unit in a packed word.
  std::uint64_t CountIn(std::uint64_t packed, std::uint8_t n) const { return (packed >> Numbers[n].Shift) & 7u; }
  /// The units whose count 0 is selected and whose count in packed is 0, as their fields' lowest bits.
  std::uint64_t EmptyZeroFields(std::uint64_t packed) const {
    return ZeroFields & ~(packed | (packed >> 1) | (packed >> 2));  // a field's lowest bit: count above 0
  }
  /// The unit of some number has a selected count, or a unit whose count 0 is selected has none.
  bool Hits(std::uint64_t packed, const std::uint8_t* n) const {
    std::uint32_t hit = 0;
    for (int k = 0; k < DrawSize; ++k) hit |= Numbers[n[k]].Counts >> CountIn(packed, n[k]);
    return ((hit & 1u) | static_cast<std::uint32_t>(EmptyZeroFields(packed) != 0)) != 0;  // no branch: a coin toss
  }

  /// The units of the first count numbers whose count in packed is selected, as their fields' lowest
  /// bits: the units a last number decides nothing about unless it falls into them.
  std::uint64_t SelectedFields(std::uint64_t packed, const std::uint8_t* n, int count) const {
    std::uint64_t fields = 0;
    for (int k = 0; k < count; ++k)
      fields |=
          Numbers[n[k]].Field & (0 - static_cast<std::uint64_t>((Numbers[n[k]].Counts >> CountIn(packed, n[k])) & 1u));
    return fields;
  }
  /// With decided the units settled without the last number: one of them other than the last
  /// number's unit, or that unit with count, is selected.
  bool HitsWithLast(std::uint64_t decided, std::uint8_t last, std::uint64_t count) const {
    const TNumber& number = Numbers[last];
    return ((decided & ~number.Field) | ((number.Counts >> count) & 1u)) != 0;
  }
};
/// The packed form of a selection over the layout's units; not Usable when a unit lies above 21.
TPackedCounts PackedCounts(const TUnitLayout& layout, const TUnitCountsSelection& selection);

/// A selection of (unit, count) rows, in general form and packed.
struct TUnitPassSelection {
  TUnitCountsSelection Units;
  TPackedCounts Packed;
};

/// The touching pairs of six numbers, per unit in the order of each unit's first pair.
struct TTouchPairs {
  std::array<std::uint8_t, 15> Units{};
  std::array<std::uint8_t, 15> Counts{};
  int UnitCount = 0;
};

/// Which numbers touch: same unit, other coordinate one apart.
class TTouchTable {
 public:
  explicit TTouchTable(const TUnitLayout& layout);
  /// The units holding at least one touching pair, as bits.
  std::uint64_t TouchedUnits(const std::uint8_t* n) const {
    const TSetOfNumbers six = SixSet(n);
    if (!six.Distinct) return TouchedUnitsOfAny(n);
    // Six different numbers 1..49: a unit has a pair when it has the larger number of one. Masks, not
    // branches: whether a pair exists is a coin toss.
    const std::uint64_t ends = UpperEnds(n, six.Bits);
    std::uint64_t units = 0;
    for (int k = 0; k < DrawSize; ++k) units |= FUnitBits[n[k]] & OneBitMask(ends, n[k]);
    return units;
  }
  /// Of six different numbers 1..49 (set), those touching a smaller one of them. When every number
  /// touches at most one smaller number, these count the pairs.
  std::uint64_t UpperEnds(const std::uint8_t* n, std::uint64_t set) const {
    // In a matrix the larger number of a touching pair lies a fixed distance above the smaller one,
    // so one shift of the set finds every pair.
    if (FShiftDistance > 0) return set & (set << FShiftDistance) & FShiftEnds;
    return set & (FTouchUp[n[0]] | FTouchUp[n[1]] | FTouchUp[n[2]] | FTouchUp[n[3]] | FTouchUp[n[4]] | FTouchUp[n[5]]);
  }
  /// Every number touches at most one smaller number (true of every matrix).
  bool SingleLowerPartner() const { return FSingleLowerPartner; }
  /// Every number touches at most three numbers (true of every matrix: two at most).
  bool FewPartners() const { return FFewPartners; }
  /// The numbers of set that n touches (none for a number outside 1..49).
  std::uint64_t PartnersIn(std::uint8_t n, std::uint64_t set) const { return FPartners[n] & set; }
  /// The numbers of set larger than n that touch it.
  std::uint64_t LargerPartnersIn(std::uint8_t n, std::uint64_t set) const { return FTouchUp[n] & set; }
  /// The bit of n's unit when n touches a number of set, else none.
  std::uint64_t UnitIfTouching(std::uint8_t n, std::uint64_t set) const {
    return FUnitBits[n] & (0 - static_cast<std::uint64_t>((FPartners[n] & set) != 0));
  }
  /// Every pair of positions i < j examined in order.
  TTouchPairs PairsInOrder(const std::uint8_t* nums) const;
  /// The same counts per unit, in any order; fast for six different numbers 1..49.
  TTouchPairs PairCounts(const std::uint8_t* nums) const;

 private:
  bool Touching(std::uint8_t a, std::uint8_t b) const;
  std::uint64_t TouchedUnitsOfAny(const std::uint8_t* n) const;
  static void AddPairs(TTouchPairs& pairs, std::uint8_t unit, int count);
  /// Sets FShiftDistance and FShiftEnds when one distance describes every touching pair.
  void FindShiftDistance();

  TNumberMasks FTouchUp{};   ///< per number the bits of the larger numbers touching it
  TNumberMasks FPartners{};  ///< per number the bits of all numbers touching it
  bool FFewPartners = true;
  TNumberMasks FUnitBits{};
  std::array<std::uint8_t, 256> FUnitOf{};
  std::array<std::uint8_t, 256> FOtherOf{};
  bool FSingleLowerPartner = true;
  int FShiftDistance = 0;        ///< d when every touching pair is (m − d, m); 0 when none is fixed
  std::uint64_t FShiftEnds = 0;  ///< the numbers m whose m − d touches them
};

/// Selected unit masks: a bit table up to 16 units, a sorted list above.
class TMaskSet {
 public:
  explicit TMaskSet(int width = 0);
  void Add(std::uint64_t mask);
  /// Call once after the last Add.
  void Seal();
  bool Has(std::uint64_t mask) const;

 private:
  static constexpr int DirectWidth = 16;
  bool FDirect = true;
  std::vector<std::uint64_t> FWords;
};

/// Selected keys of Width units (each below 64, the remaining words 0), kept as prefix levels so a
/// search over position choices stops early: level d maps the first d units to the set of the next.
class TUnitKeySet {
 public:
  TUnitKeySet() = default;
  TUnitKeySet(const TStatDrawArray& selected, int width);

  /// Some choice of Width of the first size positions, in increasing order, gives a selected key.
  template <int Width>
  bool HasChoice(const std::uint8_t* units, int size = DrawSize) const {
    return ChoiceFrom<Width>(units, size, 0, 0, 0);
  }
  /// Some run of Width neighbouring positions among the first size gives a selected key.
  template <int Width>
  bool HasRun(const std::uint8_t* units, int size = DrawSize) const {
    std::size_t prefix = 0;
    for (int start = 0; start <= size - Width; ++start)
      if (RunDepth(units + start, Width, prefix) == Width) return true;
    return false;
  }

  /// What the units of the first five positions decide: a selected key among them, and the units
  /// that complete one at the sixth position.
  struct TKeyPrefix {
    bool Hit = false;
    std::uint64_t LastUnits = 0;
  };
  template <int Width>
  TKeyPrefix ChoicePrefix(const std::uint8_t* units) const {
    return {HasChoice<Width>(units, DrawSize - 1), LastUnitsFrom<Width - 1>(units, 0, 0, 0)};
  }
  template <int Width>
  TKeyPrefix RunPrefix(const std::uint8_t* units) const {
    std::size_t prefix = 0;
    const bool leads = RunDepth(units + DrawSize - Width, Width - 1, prefix) == Width - 1;
    return {HasRun<Width>(units, DrawSize - 1), leads ? FLevels[static_cast<std::size_t>(Width - 1)][prefix] : 0};
  }
  static bool Completes(const TKeyPrefix& prefix, std::uint8_t lastUnit) {
    return prefix.Hit || (((prefix.LastUnits >> (lastUnit & 63)) & 1u) != 0 && lastUnit < 64);
  }

 private:
  bool Next(int depth, std::size_t prefix, std::uint8_t unit) const {
    return ((FLevels[static_cast<std::size_t>(depth)][prefix] >> (unit & 63)) & 1u) != 0 && unit < 64;
  }
  /// How many of the length units lead through the levels; prefix ends as the key of those.
  int RunDepth(const std::uint8_t* units, int length, std::size_t& prefix) const {
    int depth = 0;
    prefix = 0;
    while (depth < length && Next(depth, prefix, units[depth])) prefix = prefix * 64 + units[depth++];
    return depth;
  }
  template <int Left>
  bool ChoiceFrom(const std::uint8_t* units, int size, int from, int depth, std::size_t prefix) const {
    for (int i = from; i <= size - Left; ++i) {
      if (!Next(depth, prefix, units[i])) continue;
      if constexpr (Left == 1) {
        return true;
      } else {
        if (ChoiceFrom<Left - 1>(units, size, i + 1, depth + 1, prefix * 64 + units[i])) return true;
      }
    }
    return false;
  }
  /// The units that follow a selected key's start made of Left more of the first five positions.
  template <int Left>
  std::uint64_t LastUnitsFrom(const std::uint8_t* units, int from, int depth, std::size_t prefix) const {
    std::uint64_t last = 0;
    for (int i = from; i <= DrawSize - 1 - Left; ++i) {
      if (!Next(depth, prefix, units[i])) continue;
      const std::size_t next = prefix * 64 + units[i];
      if constexpr (Left == 1) {
        last |= FLevels[static_cast<std::size_t>(depth + 1)][next];
      } else {
        last |= LastUnitsFrom<Left - 1>(units, i + 1, depth + 1, next);
      }
    }
    return last;
  }

  std::array<std::vector<std::uint64_t>, 4> FLevels;
};

/// The first width words of a key joined by ":", e.g. "5:8:9" (the text of a tuple value).
std::string KeyWordsText(const TStatKey& key, int width);

/// Calls f(key) for the units of every choice of Width positions (first position varying slowest)
/// or, with Runs, of every run of Width neighbouring positions.
template <bool Runs, int Width, class F>
void ForEachKey(const std::uint8_t* units, F f) {
  std::uint8_t key[Width];
  if constexpr (Runs) {
    for (int start = 0; start <= DrawSize - Width; ++start) {
      for (int w = 0; w < Width; ++w) key[w] = units[start + w];
      f(key);
    }
  } else {
    int at[Width];
    for (int w = 0; w < Width; ++w) at[w] = w;
    for (;;) {
      for (int w = 0; w < Width; ++w) key[w] = units[at[w]];
      f(key);
      int w = Width - 1;
      while (w >= 0 && at[w] == DrawSize - Width + w) --w;
      if (w < 0) return;
      ++at[w];
      for (int v = w + 1; v < Width; ++v) at[v] = at[v - 1] + 1;
    }
  }
}

}  // namespace numvex
