// Reading numbers typed or stored as text.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace numvex {

/// A decimal integer with an optional sign, blanks and control characters around it ignored;
/// 0 for any other text or a value outside the 32-bit range.
int ReadIntOrZero(std::string_view text);

}  // namespace numvex
