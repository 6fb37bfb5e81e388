// Period statistics: after how many draws a number, a channel or a segment came back.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "stats/framework/custom_stat.h"

namespace numvex {

/// PRDV, PRDC, PRDG (registered after the series statistics).
std::span<const TStatClass> PeriodClasses();

}  // namespace numvex
