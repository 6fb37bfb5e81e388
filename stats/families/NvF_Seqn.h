// Sequence statistics: runs of consecutive numbers inside one draw.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "stats/framework/custom_stat.h"

namespace numvex {

/// SEQL, SEQS, LENS (registered after the segment statistics).
std::span<const TStatClass> SequenceClasses();

}  // namespace numvex
