// Whether the checks over the full set of combinations run: they take seconds, so only in optimised
// builds without sanitizers.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define NUMVEX_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NUMVEX_SANITIZED 1
#endif
#endif

namespace numvex::testing {

#if defined(NDEBUG) && !defined(NUMVEX_SANITIZED)
constexpr bool HeavyChecks = true;
#else
constexpr bool HeavyChecks = false;
#endif

}  // namespace numvex::testing
