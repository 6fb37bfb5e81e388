// Statistics over units of numbers (channels, matrix columns and rows, segments), shared by their families.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/families/unit_stats.h"

#include <algorithm>
#include <climits>

#include "support/format.h"

namespace numvex {

std::string TUnitLayout::UnitText(int unit) const {
  // Without a positive channel size the unit is shown as its bare number.
  if (ChannelSize <= 0) return std::to_string(unit);
  // Unit u spans ChannelSize·(u−1)+1 to ChannelSize·u; for example, size 7 and unit 2 give 8 to
  // 14. The products are taken in long long so a large size cannot overflow int.
  const long long first = static_cast<long long>(ChannelSize) * (unit - 1) + 1;
  const long long last = static_cast<long long>(ChannelSize) * unit;
  return Format("%.2d [%s-%s]", {unit, std::to_string(first), std::to_string(last)});
}

TParamRange UnitRange(const TUnitLayout& layout) {
  // An empty layout yields Lo 0 above Hi −1, a range the registry's parameter loop never enters.
  if (layout.Units.empty()) return {0, -1};
  const auto [lo, hi] = std::minmax_element(layout.Units.begin(), layout.Units.end());
  return {*lo, *hi};
}

std::string TUnitRule::PairText(const TStatDrawRec& row) const {
  return Format("%0:s x %1:d", {FLayout.UnitText(row.Key[0]), static_cast<int>(row.Key[1])});
}

void TUnitsRule::Prefill(TStatRowSet& rows) const {
  // Each unit is prefilled as a one-value range, so every unit in use has a zero row even if no
  // draw reaches it.
  for (std::uint8_t unit : FLayout.Units) PrefillRange(rows, unit, unit);
}

void TUnitValuesRule::Prefill(TStatRowSet& rows) const {
  TStatDrawRec zero;
  for (std::uint8_t unit : FLayout.Units)
    for (int m = 0; m <= FLayout.ValuesPrefillHi; ++m) {
      zero.Key = Pair(unit, m);
      rows.Merge(zero, false);
    }
}

TUnitPassSelection TUnitValuesRule::Select(const TRulePass& pass) const {
  const TUnitCountsSelection units = UnitCountsSelection(pass.Selected(), FLayout.Units);
  return {units, PackedCounts(FLayout, units)};
}

bool TUnitValuesRule::TestAnyUnits(const TUnitCountsSelection& selection, const std::uint8_t* n) const {
  std::uint8_t units[DrawSize];
  std::uint8_t counts[64];
  std::uint64_t used = 0;
  for (int k = 0; k < DrawSize; ++k) {
    // Only the counter slots of units this draw touches are reset, so the 64-entry array needs no
    // full clear.
    units[k] = UnitOf(n[k]);
    counts[units[k]] = 0;
  }
  // Numbers are counted per unit, and each used unit is marked in a 64-bit set.
  for (int k = 0; k < DrawSize; ++k) {
    ++counts[units[k]];
    used |= std::uint64_t{1} << units[k];
  }
  // A unit hits when bit c of its CountsOf entry is set, where c is its count; for example, three
  // numbers in unit 2 test bit 3 of CountsOf[2]. Unit 0 is skipped.
  for (int k = 0; k < DrawSize; ++k)
    if (units[k] != 0 && ((selection.CountsOf[units[k]] >> counts[units[k]]) & 1u) != 0) return true;
  // Otherwise the draw hits only if some unit whose count 0 is selected received no number.
  return (selection.ZeroUnits & ~used) != 0;
}

TUnitPassSelection TAdjacentRule::Select(const TRulePass& pass) const {
  TUnitCountsSelection pairs = UnitCountsSelection(pass.Selected(), {});
  // A row (unit, c) means c − 1 pairs, so shifting right moves bit c to bit c−1. For example, row
  // count 3 becomes two pairs. Clearing bit 0 drops "no pairs".
  for (auto& counts : pairs.CountsOf) counts = (counts >> 1) & ~1u;
  TPackedCounts packed = PackedCounts(FLayout, pairs);
  // The packed path additionally needs the touch table's SingleLowerPartner.
  packed.Usable = packed.Usable && FTouch.SingleLowerPartner();
  return {pairs, packed};
}

std::string TUnitMaskRule::Text(const TStatDrawRec& row) const {
  const std::uint64_t mask = MaskOfKey(row.Key);
  std::string bits;
  // The highest bit is written first; for example, width 4 and mask 5 give "0101".
  for (int bit = FLayout.MaskWidth - 1; bit >= 0; --bit) bits += ((mask >> bit) & 1u) != 0 ? '1' : '0';
  return Format("%s (%.3d)", {bits, static_cast<long long>(mask)});
}

int TUnitMaskRule::Parse(std::string_view text) const {
  std::uint64_t mask = 0;
  // Character i sets bit MaskWidth−1−i. Missing characters and anything other than '1' count as 0.
  for (int i = 0; i < FLayout.MaskWidth; ++i)
    if (static_cast<std::size_t>(i) < text.size() && text[static_cast<std::size_t>(i)] == '1')
      mask |= std::uint64_t{1} << (FLayout.MaskWidth - 1 - i);
  // Masks too wide for int are clamped to INT_MAX.
  return static_cast<int>(std::min<std::uint64_t>(mask, INT_MAX));
}

TMaskSet TUnitMaskRule::Select(const TRulePass& pass) const {
  TMaskSet set(FLayout.MaskWidth);
  // Every selected row's key is added, and Seal runs once after all adds, before Test queries the
  // set.
  for (const auto& row : pass.Selected()) set.Add(MaskOfKey(row.Key));
  set.Seal();
  return set;
}

}  // namespace numvex
