// Repeat statistics: numbers of a draw that come back in the following draws, also shifted by one or two.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "stats/framework/custom_stat.h"

namespace numvex {

/// RPV2 .. PRC-2 (registered after the sequence statistics).
std::span<const TStatClass> RepeatClasses();

}  // namespace numvex
