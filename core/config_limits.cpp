// The ranges of the configuration values, as the configuration dialog offers them.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/config_limits.h"

#include <algorithm>

namespace numvex {

void ClampConfig(TConfigData& config) {
  config.MatrixCols = std::clamp(config.MatrixCols, TConfigLimits::MatrixColsMin, TConfigLimits::MatrixColsMax);
  config.ChannelSize = std::clamp(config.ChannelSize, TConfigLimits::ChannelSizeMin, TConfigLimits::ChannelSizeMax);
  for (auto& id : config.MatrixSegments) id = ClampSegmentId(id);
}

}  // namespace numvex
