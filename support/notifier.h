// Change notifications of engine models, with any number of listeners.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace numvex {

namespace notifier_detail {
/// What a subscription needs of its notifier's listeners: to leave them.
struct TListenersBase {
  virtual ~TListenersBase() = default;
  virtual void Erase(std::uint64_t id) = 0;
};
}  // namespace notifier_detail

/// Keeps a listener subscribed while it lives; movable, not copyable. A model destroyed first leaves
/// its subscriptions harmless.
class TSubscription {
 public:
  TSubscription() = default;
  TSubscription(std::weak_ptr<notifier_detail::TListenersBase> listeners, std::uint64_t id)
      : FListeners(std::move(listeners)), FId(id) {}
  TSubscription(TSubscription&& other) noexcept { *this = std::move(other); }
  TSubscription& operator=(TSubscription&& other) noexcept {
    if (this != &other) {
      Cancel();
      FListeners = std::move(other.FListeners);
      FId = other.FId;
      other.FListeners.reset();
    }
    return *this;
  }
  TSubscription(const TSubscription&) = delete;
  TSubscription& operator=(const TSubscription&) = delete;
  ~TSubscription() { Cancel(); }

  void Cancel() {
    if (const auto listeners = FListeners.lock()) listeners->Erase(FId);
    FListeners.reset();
  }

 private:
  std::weak_ptr<notifier_detail::TListenersBase> FListeners;
  std::uint64_t FId = 0;
};

/// The listeners of one kind of change, called with TArgs. A view that subscribes keeps the
/// subscription as a member, so it stops listening when it is destroyed before the model.
template <class... TArgs>
class TNotifierOf {
  struct TListeners : notifier_detail::TListenersBase {
    std::map<std::uint64_t, std::function<void(TArgs...)>> Map;
    void Erase(std::uint64_t id) override { Map.erase(id); }
  };

 public:
  TNotifierOf() = default;
  TNotifierOf(const TNotifierOf&) = delete;
  TNotifierOf& operator=(const TNotifierOf&) = delete;

  [[nodiscard]] TSubscription Subscribe(std::function<void(TArgs...)> listener) {
    const std::uint64_t id = FNextId++;
    FListeners->Map.emplace(id, std::move(listener));
    return TSubscription(FListeners, id);
  }

  /// Calls every listener in the order of subscription; a listener may subscribe or cancel others.
  void Notify(TArgs... args) const {
    std::vector<std::uint64_t> ids;
    ids.reserve(FListeners->Map.size());
    for (const auto& entry : FListeners->Map) ids.push_back(entry.first);
    for (std::uint64_t id : ids) {
      const auto found = FListeners->Map.find(id);
      if (found == FListeners->Map.end()) continue;
      const std::function<void(TArgs...)> listener = found->second;  // it may cancel itself
      listener(args...);
    }
  }

 private:
  std::shared_ptr<TListeners> FListeners = std::make_shared<TListeners>();
  std::uint64_t FNextId = 1;
};

using TNotifier = TNotifierOf<>;

}  // namespace numvex
