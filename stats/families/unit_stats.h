// Statistics over units of numbers (channels, matrix columns and rows, segments), shared by their families.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "stats/framework/NumvexFilters.h"
#include "stats/framework/custom_stat.h"

namespace numvex {

/// How a family groups the numbers 1..49 into units. Every byte value has an entry, so a number from
/// outside 1..49 (read from a file) looks up safely: it lies in no unit (0). Units run from 1 to 63.
struct TUnitLayout {
  std::array<std::uint8_t, 256> UnitOf{};   ///< the unit of each number; 0 = none
  std::array<std::uint8_t, 256> OtherOf{};  ///< the other matrix coordinate (touching pairs); 0 = none
  std::vector<std::uint8_t> Units;          ///< the units in use, in the family's order
  int ValuesPrefillHi = -1;                 ///< the per-unit counts pre-fill (u, 0..hi) for every unit; −1: nothing
  int CountPrefillHi = 0;                   ///< the count of used units pre-fills 1..hi
  int UnitCountPrefillHi = 0;               ///< the count in one unit pre-fills 1..hi
  int MaskWidth = 0;                        ///< bits of the unit mask, unit 1 the highest
  int ChannelSize = 0;                      ///< above 0 a unit reads as its channel text, e.g. "01 [1-7]"

  /// The unit's text: its channel text or its decimal number.
  std::string UnitText(int unit) const;
};

/// Parameters of the "count in unit p" members: the smallest to the largest unit in use; empty
/// (0, −1) when no unit is.
TParamRange UnitRange(const TUnitLayout& layout);

/// The members that every unit family offers (not every family offers every one).
enum class TUnitMember : std::uint8_t {
  Units,          ///< six rows, the unit of each number
  Values,         ///< one row per unit: (unit, numbers in it)
  Count,          ///< the number of units used
  Mask,           ///< the used units as a bit mask
  Adjacent,       ///< one row per unit with touching pairs: (unit, pairs + 1)
  AdjacentCount,  ///< the number of units holding a touching pair
  Mix,            ///< the units of every choice of Width positions (draws only)
  Run,            ///< the units of every run of Width neighbouring positions (draws only)
  UnitCount,      ///< the numbers in unit Param
};

using TUnitLayoutOf = TUnitLayout (*)(const TConfigData& config);

/// An instance of a unit member over a layout taken from the configuration at creation.
std::unique_ptr<TCustomStat> CreateUnitStat(TUnitMember member, int width, const TStatClass& statClass,
                                            const TStatList& list, int param, TUnitLayout layout);

/// The factory of a descriptor: the member over the layout LayoutOf gives for the registry's configuration.
template <TUnitMember Member, TUnitLayoutOf LayoutOf, int Width = 0>
std::unique_ptr<TCustomStat> NewUnitStat(const TStatClass& statClass, const TStatList& list, int param) {
  return CreateUnitStat(Member, Width, statClass, list, param, LayoutOf(list.Config));
}

}  // namespace numvex
