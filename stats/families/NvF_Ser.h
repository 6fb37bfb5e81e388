// Series statistics: how long the values of the window's last draw stayed present, or absent, in a row.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "stats/framework/custom_stat.h"

namespace numvex {

/// GRPV, GRPP, GRCV, GRCP, GRSV, GRSP (registered after the segment numbers).
std::span<const TStatClass> SeriesClasses();

}  // namespace numvex
