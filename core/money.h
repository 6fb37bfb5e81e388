// Money amounts: signed 64-bit fixed point holding the amount × 10 000.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace numvex {

using TMoney = std::int64_t;

constexpr TMoney MoneyScale = 10000;

/// Amount × 10 000 rounded to the nearest unit (halves away from zero).
TMoney MoneyFromFloat(long double amount);
long double MoneyToFloat(TMoney value);
/// The amount with two decimals ("%.2f").
std::string MoneyText(TMoney value);

}  // namespace numvex
