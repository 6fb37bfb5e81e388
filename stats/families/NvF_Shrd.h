// Shredding methods: the first decimals of a user formula over a draw and the two draws before it.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "stats/framework/custom_stat.h"

namespace numvex {

/// SHR1, SHR2, SHR3, one per formula of the configuration (registered last).
std::span<const TStatClass> ShreddingClasses();

}  // namespace numvex
