// Transition statistics: what followed, in past draws, a situation like that of the window's last draws.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "stats/framework/custom_stat.h"

namespace numvex {

/// SDV2 .. SS3Cb: numbers, channels, inside channels and segments, over two and three draws
/// (registered after the period statistics).
std::span<const TStatClass> TransitionClasses();

}  // namespace numvex
