// The refresh throttle: the first refresh at once, then at most one per interval.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/refresh_throttle.h"

#include <gtest/gtest.h>

namespace numvex::testing {
namespace {

using namespace std::chrono_literals;

TEST(RefreshThrottle, LetsOneRefreshThroughPerInterval) {
  std::chrono::steady_clock::time_point now{};
  TRefreshThrottle throttle(100ms, [&now] { return now; });
  EXPECT_TRUE(throttle.Due());
  now += 40ms;
  EXPECT_FALSE(throttle.Due());
  now += 59ms;
  EXPECT_FALSE(throttle.Due());
  now += 1ms;  // 100 ms after the last one let through
  EXPECT_TRUE(throttle.Due());
  now += 150ms;
  EXPECT_TRUE(throttle.Due());
  EXPECT_FALSE(throttle.Due());
  throttle.Reset();
  EXPECT_TRUE(throttle.Due());
}

}  // namespace
}  // namespace numvex::testing
