// Money amounts: signed 64-bit fixed point holding the amount × 10 000.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace numvex {

using TMoney = std::int64_t;

constexpr TMoney MoneyScale = 10000;

/// The largest amount in money units (10^11 in currency): sums of many such amounts still fit 64 bits.
constexpr TMoney MoneyLimit = 1'000'000'000'000'000;

/// Money units rounded to the nearest unit (halves away from zero), kept within ±MoneyLimit.
TMoney MoneyFromUnits(long double units);
/// Amount × 10 000 rounded to the nearest unit (halves away from zero), kept within ±MoneyLimit.
TMoney MoneyFromFloat(long double amount);
long double MoneyToFloat(TMoney value);
/// The amount with two decimals ("%.2f").
std::string MoneyText(TMoney value);

}  // namespace numvex
