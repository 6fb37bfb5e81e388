// Number statistics: drawn numbers, digits, even, small and prime numbers, positions and the extra number.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "stats/framework/custom_stat.h"

namespace numvex {

/// NUMS, DIGS, EVEN, EVNV, SMAL, SMLV, PRIM, PRMV (the start of the registration table).
std::span<const TStatClass> NumsClasses();
/// POS1..POS6 and POE1 (registered after the number combination methods).
std::span<const TStatClass> PositionClasses();

}  // namespace numvex
