// The ranges of the configuration values, as the configuration dialog offers them.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/NumvexUtils.h"

namespace numvex {

/// Limits of the configuration dialog; values read from the settings file are kept inside them.
struct TConfigLimits {
  static constexpr int MatrixColsMin = 1;
  static constexpr int MatrixColsMax = BallCount;
  static constexpr int ChannelSizeMin = 3;
  static constexpr int ChannelSizeMax = BallCount;
  static constexpr int SegmentIdMin = 1;
  static constexpr int SegmentIdMax = 9;
};

/// A segment id outside 1..9 reads as 1, as an empty or unreadable cell of the segment grid does.
constexpr std::uint8_t ClampSegmentId(int id) {
  return static_cast<std::uint8_t>(id >= TConfigLimits::SegmentIdMin && id <= TConfigLimits::SegmentIdMax ? id : 1);
}

/// Brings the matrix columns, the channel size and every segment id into the dialog's ranges.
void ClampConfig(TConfigData& config);

}  // namespace numvex
