// The combination list: the working set of candidate combinations, its one-step undo copy and
// the applied-filters list.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/NumvexUtils.h"
#include "stats/framework/stat_filter.h"
#include "support/big_memory.h"
#include "support/notifier.h"
#include "workspace/filter_log.h"

namespace numvex {

class THost;

/// Storage of the list arrays: big blocks (support/big_memory.h) whose growth leaves the new entries
/// unwritten. Every step writes an entry before the count covers it, so the 84 MB of an array are never
/// cleared in vain.
using TCombStorage = std::vector<TCombRec, TUnclearedAllocator<TCombRec>>;

/// The list array is allocated once with the full capacity; the undo copy only when a step first
/// needs one. Taking an undo point costs no copy: the list array becomes the undo copy and the
/// other array the list, so a reduction reads the old entries from the one and writes the kept ones
/// to the other. Without undo points (SetKeepsUndo(false), numvex-cli) a reduction works in place and
/// the undo copy is never allocated.
///
/// Every reduction step follows one protocol:
///   BeginReduction();                          // undo point, the list emptied (capacity kept)
///   for each entry of ReductionSource(): if it passes, Keep(entry);   // order is preserved
///   EndReduction(exclusion, name, values);     // applied-filters row, change reported
/// Filter passes reduce the list through the same undo point as its TFilterTarget.
class TCombList : public TFilterTarget {
 public:
  explicit TCombList(THost& host);

  /// Grows the list to at least capacity entries (never shrinks) and sets the count.
  void ReserveCombs(std::int64_t capacity, std::int64_t count);
  /// The same for the undo copy.
  void ReserveUndo(std::int64_t capacity, std::int64_t count);
  /// Whether reductions take undo points (on by default). Off, they filter the list in place.
  void SetKeepsUndo(bool keepsUndo) { FKeepsUndo = keepsUndo; }
  bool KeepsUndo() const { return FKeepsUndo; }
  /// Entries the undo array has room for (0 until an undo point first needs it).
  std::int64_t UndoCapacity() const { return static_cast<std::int64_t>(FUndo.size()); }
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
  /// The undo point of a step that rewrites the whole list: the list becomes the undo copy without a
  /// copy, and the list is empty (its storage the old undo array's). As SaveUndo otherwise.
  void MoveToUndo(bool showStatus);
  /// Brings the undo copy back and drops it.
  void RestoreUndo(bool showStatus);
  void DropUndo() { FUndoCount = 0; }

  /// Reduction protocol, see the class comment.
  void BeginReduction();
  /// The entries a reduction reads: the undo copy, or the list itself when no undo point is kept
  /// (Keep then never overtakes the entry being read).
  std::span<const TCombRec> ReductionSource() const { return {FSource, static_cast<std::size_t>(FSourceCount)}; }
  /// Appends an entry of the reduction source; the capacity is always enough.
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
  bool FKeepsUndo = true;
  const TCombRec* FSource = nullptr;
  std::int64_t FSourceCount = 0;
  TFilterLog FFilterLog;
  TNotifier FChanged;
};

}  // namespace numvex
