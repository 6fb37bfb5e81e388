// How a unit family groups the numbers 1..49 into units (channels, matrix columns and rows, segments).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/NumvexUtils.h"
#include "stats/framework/stat_class.h"

namespace numvex {

/// Every byte value has an entry, so a number from outside 1..49 (read from a file) looks up safely:
/// it lies in no unit (0). Units run from 1 to 63.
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

/// The layout of a family for a configuration.
using TUnitLayoutOf = TUnitLayout (*)(const TConfigData& config);

/// Parameters of the "count in unit p" members: the smallest to the largest unit in use; empty
/// (0, −1) when no unit is.
TParamRange UnitRange(const TUnitLayout& layout);

}  // namespace numvex
