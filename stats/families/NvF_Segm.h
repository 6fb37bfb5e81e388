// Segment statistics: user-defined segments 1..9 of the number matrix.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "stats/families/unit_stats.h"

namespace numvex {

/// The segments of a configuration: seg(n) = the map's entry of n (an id outside 1..9 reads as 1);
/// the ids in use in the order they first appear from number 1 to 49.
TUnitLayout SegmentLayout(const TConfigData& config);

/// SGMS, SGMV, SGMC.
std::span<const TStatClass> SegmentClasses();
/// KGM2..KGM4, KGS2..KGS4 (registered after the matrix combinations).
std::span<const TStatClass> SegmentCombinationClasses();
/// SGMa..SGMb, from the smallest to the largest id in use (registered after the matrix numbers).
std::span<const TStatClass> SegmentNumberClasses();

}  // namespace numvex
