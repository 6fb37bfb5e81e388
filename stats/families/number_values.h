// What a number stands for in the families that follow numbers, channels or segments from draw to draw.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "stats/families/NvF_Chns.h"
#include "stats/families/NvF_Segm.h"

namespace numvex {

/// The value of every byte a draw or a combination may hold. A number outside 1..49 has no channel
/// or segment (0).
using TNumberValues = std::array<std::uint8_t, 256>;
using TNumberValuesOf = TNumberValues (*)(const TConfigData& config);

/// The number itself.
inline TNumberValues NumberValues(const TConfigData&) {
  TNumberValues values{};
  for (std::size_t n = 0; n < values.size(); ++n) values[n] = static_cast<std::uint8_t>(n);
  return values;
}
/// Its channel (ChannelSize consecutive numbers).
inline TNumberValues ChannelValues(const TConfigData& config) { return ChannelLayout(config).UnitOf; }
/// Its segment of the matrix.
inline TNumberValues SegmentValues(const TConfigData& config) { return SegmentLayout(config).UnitOf; }

/// Per byte value, 1 when a combination number with that value matches a filter.
using TNumberMatches = std::array<std::uint8_t, 256>;

/// Some of the six numbers matches.
inline bool AnyMatches(const TNumberMatches& matches, const std::uint8_t* n) {
  return (matches[n[0]] | matches[n[1]] | matches[n[2]] | matches[n[3]] | matches[n[4]] | matches[n[5]]) != 0;
}

/// The numbers whose value is one of the values marked in selectedValues.
inline TNumberMatches NumbersWithValues(const TNumberValues& values,
                                        const std::array<std::uint8_t, 256>& selectedValues) {
  TNumberMatches matches{};
  for (std::size_t n = 0; n < matches.size(); ++n) matches[n] = selectedValues[values[n]];
  return matches;
}

}  // namespace numvex
