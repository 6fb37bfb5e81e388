// Difference statistics: the gaps between neighbouring numbers of a draw, the spread, repeated gaps and
// runs of gaps.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "stats/framework/custom_stat.h"

namespace numvex {

/// DIFA, DIFM, DIFD, DIFO, DIFK (after the sum statistics).
std::span<const TStatClass> DiffClasses();
/// KDS2, KDS3, KDS4 (registered after the number combination methods).
std::span<const TStatClass> DiffSequenceClasses();

}  // namespace numvex
