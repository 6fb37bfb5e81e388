// Number combination statistics: the pairs, triples and quadruples of a draw's numbers.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "stats/framework/custom_stat.h"

namespace numvex {

/// KNM2 .. KNP43 and the unavailable KNO2 .. KNO4 (registered after the repeat statistics).
std::span<const TStatClass> NumberCombinationClasses();

}  // namespace numvex
