// The combination list: the working set of candidate combinations, its one-step undo copy and
// the applied-filters list.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/comb_list.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "support/format.h"
#include "support/host.h"
#include "support/translation.h"

namespace numvex {

namespace {

// Grows an array to hold at least n entries, of which the first kept ones are carried over (the rest
// is unspecified, so nothing else is copied); growth by half again keeps repeated appends linear.
void GrowTo(TCombStorage& array, std::int64_t n, std::int64_t kept) {
  const auto need = static_cast<std::size_t>(n);
  if (need <= array.size()) return;
  TCombStorage grown(std::max(need, array.size() + array.size() / 2));
  const auto carried = std::min(static_cast<std::size_t>(std::max<std::int64_t>(kept, 0)), array.size());
  std::copy_n(array.data(), carried, grown.data());
  array.swap(grown);
}

// With showStatus, one busy bracket and a status text for the copy; both end with the step.
struct TStatusStep {
  TStatusStep(THost& host, bool showStatus, std::string_view text) {
    if (!showStatus) return;
    Busy.emplace(host);
    Status.emplace(host, text);
  }
  std::optional<TBusyScope> Busy;
  std::optional<TStatusScope> Status;
};

}  // namespace

TCombList::TCombList(THost& host) : FHost(host) {}

void TCombList::ReserveCombs(std::int64_t capacity, std::int64_t count) {
  GrowTo(FCombs, capacity, FCount);
  SetCombCount(count);
}

void TCombList::ReserveUndo(std::int64_t capacity, std::int64_t count) {
  GrowTo(FUndo, std::max(capacity, count), FUndoCount);
  FUndoCount = std::max<std::int64_t>(count, 0);
}

void TCombList::ClearCombs() {
  TCombStorage().swap(FCombs);
  TCombStorage().swap(FUndo);
  FCount = 0;
  FUndoCount = 0;
  FSource = nullptr;
  FSourceCount = 0;
}

void TCombList::SetCombCount(std::int64_t count) {
  if (count < 0) count = 0;
  GrowTo(FCombs, count, FCount);
  FCount = count;
}

void TCombList::Append(const TCombRec& comb) {
  GrowTo(FCombs, FCount + 1, FCount);
  FCombs[static_cast<std::size_t>(FCount++)] = comb;
}

void TCombList::SaveUndo(bool showStatus) {
  TStatusStep step(FHost, showStatus, TranslateText("numvex", "Создание файла отката..."));
  try {
    GrowTo(FUndo, FCount, 0);
    std::copy_n(FCombs.data(), FCount, FUndo.data());
    FUndoCount = FCount;
  } catch (...) {
    FUndoCount = 0;
    throw;
  }
}

void TCombList::MoveToUndo(bool showStatus) {
  TStatusStep step(FHost, showStatus, TranslateText("numvex", "Создание файла отката..."));
  const std::int64_t count = FCount;
  // The list's storage must hold as many entries as it does now, so a step that keeps them all fits;
  // grown before the exchange, a failure leaves both arrays as they were.
  GrowTo(FUndo, count, 0);
  FCombs.swap(FUndo);
  FUndoCount = count;
  FCount = 0;
}

void TCombList::RestoreUndo(bool showStatus) {
  TStatusStep step(FHost, showStatus, TranslateText("numvex", "Отмена изменений..."));
  FCombs.swap(FUndo);
  FCount = FUndoCount;
  DropUndo();
  UpdateCombList();
}

void TCombList::BeginReduction() {
  if (FKeepsUndo) {
    MoveToUndo(true);
    FSource = FUndo.data();
    FSourceCount = FUndoCount;
  } else {
    DropUndo();
    FSource = FCombs.data();
    FSourceCount = FCount;
    FCount = 0;
  }
}

void TCombList::EndReduction(bool exclusion, std::string_view name, std::string_view values) {
  AddFilterLog(exclusion, name, values);
  UpdateCombList();
}

std::span<const TCombRec> TCombList::BeginFilter() {
  BeginReduction();
  return ReductionSource();
}

void TCombList::EndFilter(std::int64_t kept) {
  FCount = std::clamp<std::int64_t>(kept, 0, FSourceCount);
  UpdateCombList();
}

void TCombList::AddFilterLog(bool exclusion, std::string_view name, std::string_view values) {
  FFilterLog.AddFilterLog(exclusion, name, values, FCount);
}

void TCombList::AddUndoLog() { FFilterLog.AddUndoLog(FCount); }

bool TCombList::FindComb(const TCombRec& comb) const {
  return std::find(FCombs.begin(), FCombs.begin() + FCount, comb) != FCombs.begin() + FCount;
}

void TCombList::UpdateCombList() { FChanged.Notify(); }

std::string TCombList::CountPanelText() const {
  return Format(TranslateText("numvex", "Комбинаций: %d"), {static_cast<long long>(FCount)});
}

}  // namespace numvex
