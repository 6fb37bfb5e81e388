// Characteristic number statistics: a draw reduced to one small number by a triangle of differences.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "stats/framework/custom_stat.h"

namespace numvex {

/// HCH1, HCH2, HCH3 (registered before the shredding methods).
std::span<const TStatClass> CharacteristicClasses();

}  // namespace numvex
