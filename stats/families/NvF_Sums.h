// Sum statistics: the sum of a draw's six numbers, its central ranges, changes, even and prime parts.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "stats/framework/custom_stat.h"

namespace numvex {

/// SUMS, SUM1..SUM3, SUMC, SUMV, SUMT, SUME, SUMP, S2T3 (after the number statistics).
std::span<const TStatClass> SumsClasses();

}  // namespace numvex
