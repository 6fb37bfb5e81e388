// Keeps a display from being refreshed more often than the eye can follow during a fast loop.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <utility>

namespace numvex {

/// Lets a refresh through at most once per interval: the first at once, then one whenever the interval
/// has passed since the last one let through. The clock is replaceable (tests).
class TRefreshThrottle {
 public:
  using TClock = std::function<std::chrono::steady_clock::time_point()>;

  explicit TRefreshThrottle(std::chrono::milliseconds interval, TClock clock = &std::chrono::steady_clock::now)
      : FInterval(interval), FClock(std::move(clock)) {}

  /// Whether a refresh is due now; a true answer counts as the refresh.
  bool Due() {
    const auto now = FClock();
    if (FStarted && now - FLast < FInterval) return false;
    FStarted = true;
    FLast = now;
    return true;
  }
  /// The next refresh is let through at once.
  void Reset() { FStarted = false; }

 private:
  std::chrono::milliseconds FInterval;
  TClock FClock;
  std::chrono::steady_clock::time_point FLast{};
  bool FStarted = false;
};

}  // namespace numvex
