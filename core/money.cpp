// Money amounts: signed 64-bit fixed point holding the amount × 10 000.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/money.h"

#include <cmath>

#include "support/format.h"

namespace numvex {

TMoney MoneyFromFloat(long double amount) { return static_cast<TMoney>(std::llround(amount * MoneyScale)); }

long double MoneyToFloat(TMoney value) { return static_cast<long double>(value) / MoneyScale; }

std::string MoneyText(TMoney value) { return FloatText(MoneyToFloat(value), 2); }

}  // namespace numvex
