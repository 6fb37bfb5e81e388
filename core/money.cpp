// Money amounts: signed 64-bit fixed point holding the amount × 10 000.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/money.h"

#include <algorithm>
#include <cmath>

#include "support/format.h"

namespace numvex {

TMoney MoneyFromUnits(long double units) {
  // A huge or undefined amount from a file would not fit the integer; saturate instead.
  if (std::isnan(units)) return 0;
  constexpr auto limit = static_cast<long double>(MoneyLimit);
  return static_cast<TMoney>(std::llround(std::clamp(units, -limit, limit)));
}

TMoney MoneyFromFloat(long double amount) { return MoneyFromUnits(amount * MoneyScale); }

long double MoneyToFloat(TMoney value) { return static_cast<long double>(value) / MoneyScale; }

std::string MoneyText(TMoney value) { return FloatText(MoneyToFloat(value), 2); }

}  // namespace numvex
