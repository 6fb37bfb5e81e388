// Change notifications with several listeners and subscriptions that end with their holders.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/notifier.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace numvex {
namespace {

TEST(TNotifier, EveryListenerHearsUntilItsSubscriptionEnds) {
  TNotifierOf<int> changed;
  std::vector<int> heard;
  TSubscription first = changed.Subscribe([&](int v) { heard.push_back(v); });
  std::optional<TSubscription> second = changed.Subscribe([&](int v) { heard.push_back(10 * v); });
  changed.Notify(1);
  second.reset();  // a view that goes away stops listening
  changed.Notify(2);
  first.Cancel();
  changed.Notify(3);
  EXPECT_EQ(heard, (std::vector<int>{1, 10, 2}));
}

TEST(TNotifier, AListenerMayCancelItselfAndAModelMayGoFirst) {
  auto changed = std::make_unique<TNotifier>();
  int calls = 0;
  TSubscription once;
  once = changed->Subscribe([&] {
    ++calls;
    once.Cancel();
  });
  TSubscription moved = changed->Subscribe([&] { ++calls; });
  TSubscription kept = std::move(moved);
  changed->Notify();
  changed->Notify();
  EXPECT_EQ(calls, 3);
  changed.reset();
  kept.Cancel();  // the model is gone: nothing to leave, nothing breaks
}

}  // namespace
}  // namespace numvex
