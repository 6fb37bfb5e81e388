// Lookup tables over numbers and the selected values of a filter pass, for the unit statistics.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/families/unit_selection.h"

#include <algorithm>
#include <cstdlib>

namespace numvex {

// The width is clamped to 1..4, so width 0 still gives the first word; the key {5, 8, 9, 0} with
// width 3 gives "5:8:9".
std::string KeyWordsText(const TStatKey& key, int width) {
  std::string text = std::to_string(key[0]);
  for (std::size_t w = 1; w < static_cast<std::size_t>(std::clamp(width, 1, 4)); ++w) {
    text += ':';
    text += std::to_string(key[w]);
  }
  return text;
}

TNumberHits NumberHits(const TUnitLayout& layout, std::uint64_t units) {
  TNumberHits hits{};
  for (std::size_t n = 0; n < hits.size(); ++n) hits[n] = HasSmall(units, layout.UnitOf[n]) ? 1 : 0;
  return hits;
}

TNumberMasks UnitBits(const TUnitLayout& layout) {
  TNumberMasks bits{};
  for (std::size_t n = 0; n < bits.size(); ++n) bits[n] = UnitBit(layout.UnitOf[n]);
  return bits;
}

// Unit 1 takes the highest of MaskWidth bits: with MaskWidth 4, unit 1 gets SmallBit(3) and unit 4
// gets SmallBit(0). Numbers with unit 0 or a unit above MaskWidth get no bit.
TNumberMasks MaskBits(const TUnitLayout& layout) {
  TNumberMasks bits{};
  for (std::size_t n = 0; n < bits.size(); ++n) {
    const int unit = layout.UnitOf[n];
    if (unit >= 1 && unit <= layout.MaskWidth) bits[n] = SmallBit(layout.MaskWidth - unit);
  }
  return bits;
}

// Only rows with unit 1..63, count below 32 and the last two words 0 count. Count c sets bit c of
// the unit's word, so the row (3, 2) sets bit 2 of CountsOf[3].
TUnitCountsSelection UnitCountsSelection(const TStatDrawArray& selected, std::span<const std::uint8_t> units) {
  TUnitCountsSelection selection;
  for (const auto& row : selected) {
    const auto& k = row.Key;
    if (k[0] >= 1 && k[0] < 64 && k[1] < 32 && k[2] == 0 && k[3] == 0) selection.CountsOf[k[0]] |= 1u << k[1];
  }
  // The & 63 keeps the index inside CountsOf for any unit byte.
  for (std::uint8_t unit : units)
    if ((selection.CountsOf[unit & 63] & 1u) != 0) selection.ZeroUnits |= UnitBit(unit);
  return selection;
}

// Three-bit fields hold 0..7, enough for a count of at most 6. 64 / 3 gives 21 fields, with unit u
// at bit 3(u − 1), so unit 2 has shift 3 and Field 8. One byte value mapped above 21 leaves the
// whole table not Usable.
TPackedCounts PackedCounts(const TUnitLayout& layout, const TUnitCountsSelection& selection) {
  constexpr int FieldWidth = 3;
  constexpr int UnitLimit = 64 / FieldWidth;
  TPackedCounts packed;
  packed.Usable =
      std::all_of(layout.UnitOf.begin(), layout.UnitOf.end(), [](std::uint8_t u) { return u <= UnitLimit; });
  if (!packed.Usable) return packed;
  for (std::size_t n = 0; n < packed.Numbers.size(); ++n) {
    const int unit = layout.UnitOf[n];
    if (unit == 0) continue;
    const int shift = FieldWidth * (unit - 1);
    packed.Numbers[n] = {std::uint64_t{1} << shift, selection.CountsOf[static_cast<std::size_t>(unit)],
                         static_cast<std::uint32_t>(shift)};
  }
  for (int unit = 1; unit <= UnitLimit; ++unit)
    if (HasSmall(selection.ZeroUnits, unit)) packed.ZeroFields |= std::uint64_t{1} << (FieldWidth * (unit - 1));
  return packed;
}

// FTouchUp holds each number's larger partners and touchDown its smaller ones, both over pairs a <
// b of 1..BallCount. FindShiftDistance must run last, because it compares against the finished
// FTouchUp.
TTouchTable::TTouchTable(const TUnitLayout& layout)
    : FUnitBits(UnitBits(layout)), FUnitOf(layout.UnitOf), FOtherOf(layout.OtherOf) {
  TNumberMasks touchDown{};
  for (int a = 1; a <= BallCount; ++a)
    for (int b = a + 1; b <= BallCount; ++b)
      if (Touching(static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b))) {
        FTouchUp[static_cast<std::size_t>(a)] |= CheckedNumberBits[static_cast<std::size_t>(b)];
        touchDown[static_cast<std::size_t>(b)] |= CheckedNumberBits[static_cast<std::size_t>(a)];
      }
  FSingleLowerPartner =
      std::all_of(touchDown.begin(), touchDown.end(), [](std::uint64_t d) { return BitCount(d) <= 1; });
  for (std::size_t n = 0; n < FPartners.size(); ++n) {
    FPartners[n] = FTouchUp[n] | touchDown[n];
    FFewPartners = FFewPartners && BitCount(FPartners[n]) <= 3;
  }
  FindShiftDistance();
}

// Each distance d from 1 is tried, and ends collects every m touched by m − d. d is accepted only
// if every number's larger partners are exactly {a + d} within ends, so no pair lies at another
// distance. If no d qualifies, FShiftDistance stays 0 and UpperEnds ORs the per-number masks
// instead.
void TTouchTable::FindShiftDistance() {
  for (int d = 1; d < BallCount; ++d) {
    std::uint64_t ends = 0;
    for (int m = d + 1; m <= BallCount; ++m)
      if (Touching(static_cast<std::uint8_t>(m - d), static_cast<std::uint8_t>(m))) ends |= std::uint64_t{1} << m;
    bool exact = true;
    for (int a = 1; a <= BallCount && exact; ++a) {
      const std::uint64_t shifted = a + d <= BallCount ? (std::uint64_t{1} << (a + d)) & ends : 0;
      exact = FTouchUp[static_cast<std::size_t>(a)] == shifted;
    }
    if (exact && ends != 0) {
      FShiftDistance = d;
      FShiftEnds = ends;
      return;
    }
  }
}

bool TTouchTable::Touching(std::uint8_t a, std::uint8_t b) const {
  // Unit 0 never touches, so byte values outside every unit have no partners. Both coordinates
  // promote to int before the subtraction, so the result is a signed distance such as 3 − 4 = −1.
  return FUnitOf[a] != 0 && FUnitOf[a] == FUnitOf[b] && std::abs(FOtherOf[a] - FOtherOf[b]) == 1;
}

// This path serves repeated numbers or numbers outside 1..49, where the bit-set shortcut does not
// hold. Both numbers of a pair share a unit, so recording n[i]'s unit suffices.
std::uint64_t TTouchTable::TouchedUnitsOfAny(const std::uint8_t* n) const {
  std::uint64_t units = 0;
  for (int i = 0; i < DrawSize; ++i)
    for (int j = i + 1; j < DrawSize; ++j)
      if (Touching(n[i], n[j])) units |= FUnitBits[n[i]];
  return units;
}

// Six numbers form at most 15 pairs, so the arrays cannot overflow. A unit seen first is appended,
// and a repeated unit adds to its count.
void TTouchTable::AddPairs(TTouchPairs& pairs, std::uint8_t unit, int count) {
  const auto end = pairs.Units.begin() + pairs.UnitCount;
  const auto found = std::find(pairs.Units.begin(), end, unit);
  if (found == end) {
    pairs.Units[static_cast<std::size_t>(pairs.UnitCount)] = unit;
    pairs.Counts[static_cast<std::size_t>(pairs.UnitCount++)] = static_cast<std::uint8_t>(count);
  } else {
    pairs.Counts[static_cast<std::size_t>(found - pairs.Units.begin())] += static_cast<std::uint8_t>(count);
  }
}

TTouchPairs TTouchTable::PairsInOrder(const std::uint8_t* n) const {
  TTouchPairs pairs;
  for (int i = 0; i < DrawSize; ++i)
    for (int j = i + 1; j < DrawSize; ++j)
      if (Touching(n[i], n[j])) AddPairs(pairs, FUnitOf[n[i]], 1);
  return pairs;
}

// With distinct numbers, each pair is counted once at its smaller member through FTouchUp and the
// set. The per-unit counts match PairsInOrder, but the order of the units may differ.
TTouchPairs TTouchTable::PairCounts(const std::uint8_t* n) const {
  const TSetOfNumbers six = SixSet(n);
  if (!six.Distinct) return PairsInOrder(n);
  TTouchPairs pairs;
  for (int k = 0; k < DrawSize; ++k) {
    const int count = BitCount(FTouchUp[n[k]] & six.Bits);
    if (count > 0) AddPairs(pairs, FUnitOf[n[k]], count);
  }
  return pairs;
}

// A width of at most 16 gives a bit table of 2^width bits plus one word; width 3 gives 8 / 64 + 1
// = 1 word. Wider masks go to a list. A negative width counts as 0.
TMaskSet::TMaskSet(int width) : FDirect(width <= DirectWidth) {
  if (FDirect) FWords.assign((std::size_t{1} << std::max(width, 0)) / 64 + 1, 0);
}

void TMaskSet::Add(std::uint64_t mask) {
  if (!FDirect) {
    FWords.push_back(mask);
  } else if (mask < FWords.size() * 64) {
    FWords[mask >> 6] |= std::uint64_t{1} << (mask & 63);
  }
}

// Has binary-searches the list, which relies on this sorted, duplicate-free order.
void TMaskSet::Seal() {
  if (FDirect) return;
  std::sort(FWords.begin(), FWords.end());
  FWords.erase(std::unique(FWords.begin(), FWords.end()), FWords.end());
}

bool TMaskSet::Has(std::uint64_t mask) const {
  if (!FDirect) return std::binary_search(FWords.begin(), FWords.end(), mask);
  return mask < FWords.size() * 64 && ((FWords[mask >> 6] >> (mask & 63)) & 1u) != 0;
}

// Level d holds 64^d words, indexed by the first d units in base 64, and bit u marks a key
// continuing with u. The key (5, 8) sets bit 5 of level 0 word 0 and bit 8 of level 1 word 5.
// Width 4 makes level 3 hold 262144 words.
TUnitKeySet::TUnitKeySet(const TStatDrawArray& selected, int width) {
  width = std::clamp(width, 1, 4);
  for (int depth = 0; depth < width; ++depth)
    FLevels[static_cast<std::size_t>(depth)].assign(std::size_t{1} << (6 * depth), 0);
  for (const auto& row : selected) {
    const auto& k = row.Key;
    const bool usable = std::all_of(k.begin(), k.begin() + width, [](std::uint16_t w) { return w < 64; }) &&
                        std::all_of(k.begin() + width, k.end(), [](std::uint16_t w) { return w == 0; });
    // Rows with a word of 64 or more, or with nonzero words past width, would index outside the
    // levels and are skipped.
    if (!usable) continue;
    std::size_t prefix = 0;
    for (int depth = 0; depth < width; ++depth) {
      const std::uint16_t unit = k[static_cast<std::size_t>(depth)];
      FLevels[static_cast<std::size_t>(depth)][prefix] |= std::uint64_t{1} << unit;
      prefix = prefix * 64 + unit;
    }
  }
}

}  // namespace numvex
