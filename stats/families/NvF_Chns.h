// Channel statistics: the numbers grouped into channels of ChannelSize consecutive numbers.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "stats/families/unit_stats.h"

namespace numvex {

/// The channels of a configuration: ch(n) = ceil(n / ChannelSize) for n = 1..49. A size of 0 or less
/// gives no channel at all; a size above 49 counts as 49.
TUnitLayout ChannelLayout(const TConfigData& config);

/// CHAN, CHNV, CHNC.
std::span<const TStatClass> ChannelClasses();
/// KCM2..KCM4, KCS2..KCS4 (registered after the number combination methods).
std::span<const TStatClass> ChannelCombinationClasses();
/// CHN1..CHNk, one per channel (registered after POE1).
std::span<const TStatClass> ChannelNumberClasses();

}  // namespace numvex
