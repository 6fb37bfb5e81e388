// The registration table: every method class in registration order, family by family.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <vector>

#include "stats/framework/custom_stat.h"

namespace numvex {

/// A block of consecutive classes of one family, as its module exports it.
using TStatClassBlock = std::span<const TStatClass> (*)();

/// The family blocks in registration order.
std::span<const TStatClassBlock> RegistrationBlocks();
/// Every class of the blocks, in order.
std::vector<const TStatClass*> RegistrationTable();

}  // namespace numvex
