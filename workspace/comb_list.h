// The combination list: the working set of candidate combinations, its one-step undo copy and
// the applied-filters list.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/NumvexUtils.h"
#include "stats/framework/stat_filter.h"
#include "support/notifier.h"
#include "workspace/filter_log.h"

namespace numvex {

class THost;

/// Storage of the list arrays: growing them leaves the new entries unwritten. Every step writes an
/// entry before the count covers it, so the 84 MB of each array are never cleared in vain, and
/// pages of the undo copy are only touched when an undo point is taken.
template <class T>
struct TUnclearedAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = TUnclearedAllocator<U>;
  };
  TUnclearedAllocator() = default;
  template <class U>
  TUnclearedAllocator(const TUnclearedAllocator<U>&) noexcept {}
  /// Value-initialisation without arguments becomes no initialisation (TCombRec is a plain aggregate
  /// of bytes, so the allocated storage already holds its objects).
  template <class U>
  void construct(U*) noexcept {}
  template <class U, class... TArgs>
  void construct(U* place, TArgs&&... args) {
    ::new (static_cast<void*>(place)) U(std::forward<TArgs>(args)...);
  }
};
using TCombStorage = std::vector<TCombRec, TUnclearedAllocator<TCombRec>>;

/// Both arrays are allocated once with the full capacity; no step reallocates them unless a file
/// or the clipboard brings more combinations than the full set.
///
/// Every reduction step follows one protocol:
///   BeginReduction();                          // undo point, the list emptied (capacity kept)
///   for each entry of Undo(): if it passes, Keep(entry);   // order is preserved
///   EndReduction(exclusion, name, values);     // applied-filters row, change reported
/// Filter passes reduce the list through the same undo point as its TFilterTarget.
class TCombList : public TFilterTarget {
 public:
  explicit TCombList(THost& host);

  /// Grows the list to at least capacity entries (never shrinks) and sets the count.
  void ReserveCombs(std::int64_t capacity, std::int64_t count);
  /// The same for the undo copy.
  void ReserveUndo(std::int64_t capacity, std::int64_t count);
  /// Releases both arrays (window destruction).
  void ClearCombs();

  const TCombRec* Data() const { return FCombs.data(); }
  TCombRec* Data() { return FCombs.data(); }
  std::int64_t CombCount() const { return FCount; }
  std::int64_t Capacity() const { return static_cast<std::int64_t>(FCombs.size()); }
  const TCombRec& operator[](std::int64_t i) const { return FCombs[static_cast<std::size_t>(i)]; }
  /// Sets the count, growing the capacity when needed (entries past the old count are left as they are).
  void SetCombCount(std::int64_t count);
  /// Appends one entry, growing the capacity when needed.
  void Append(const TCombRec& comb);

  const TCombRec* UndoData() const { return FUndo.data(); }
  std::int64_t UndoCount() const { return FUndoCount; }

  /// Copies the list into the undo copy. With showStatus the step shows "Создание файла отката..."
  /// inside its own busy bracket. On failure the undo copy is emptied and the error passes on.
  void SaveUndo(bool showStatus);
  /// Brings the undo copy back and drops it. On failure the list is emptied and the error passes on.
  void RestoreUndo(bool showStatus);
  void DropUndo() { FUndoCount = 0; }

  /// Reduction protocol, see the class comment.
  void BeginReduction();
  /// Appends an entry of the undo copy; the capacity is always enough (count <= undo count).
  void Keep(const TCombRec& comb) { FCombs[static_cast<std::size_t>(FCount++)] = comb; }
  void EndReduction(bool exclusion, std::string_view name, std::string_view values);

  // The filter target: BeginReduction, the kept entries written in place, their count, the change reported.
  std::span<const TCombRec> BeginFilter() override;
  TCombRec* FilterStorage() override { return FCombs.data(); }
  void EndFilter(std::int64_t kept) override;

  TFilterLog& FilterLog() { return FFilterLog; }
  const TFilterLog& FilterLog() const { return FFilterLog; }
  /// Appends an applied-filters row with the current count.
  void AddFilterLog(bool exclusion, std::string_view name, std::string_view values) override;
  void AddUndoLog();

  /// Whether the same six numbers in the same order are among the entries.
  bool FindComb(const TCombRec& comb) const;

  /// Reports that the count or the entries changed (the view sets its row count, panel 3).
  void UpdateCombList();
  [[nodiscard]] TSubscription OnChanged(std::function<void()> listener) {
    return FChanged.Subscribe(std::move(listener));
  }
  /// Status panel 3.
  std::string CountPanelText() const;

  THost& Host() const { return FHost; }

 private:
  THost& FHost;
  TCombStorage FCombs;
  TCombStorage FUndo;
  std::int64_t FCount = 0;
  std::int64_t FUndoCount = 0;
  TFilterLog FFilterLog;
  TNotifier FChanged;
};

}  // namespace numvex
