// The combination list: the working set of candidate combinations, its one-step undo copy and
// the applied-filters list.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/comb_list.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "support/format.h"
#include "support/host.h"

namespace numvex {

namespace {

// Grows an array to hold at least n entries; growth by half again keeps repeated appends linear.
void GrowTo(TCombStorage& array, std::int64_t n) {
  const auto need = static_cast<std::size_t>(n);
  if (need <= array.size()) return;
  array.resize(std::max(need, array.size() + array.size() / 2));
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
  GrowTo(FCombs, capacity);
  SetCombCount(count);
}

void TCombList::ReserveUndo(std::int64_t capacity, std::int64_t count) {
  GrowTo(FUndo, std::max(capacity, count));
  FUndoCount = std::max<std::int64_t>(count, 0);
}

void TCombList::ClearCombs() {
  TCombStorage().swap(FCombs);
  TCombStorage().swap(FUndo);
  FCount = 0;
  FUndoCount = 0;
}

void TCombList::SetCombCount(std::int64_t count) {
  if (count < 0) count = 0;
  GrowTo(FCombs, count);
  FCount = count;
}

void TCombList::Append(const TCombRec& comb) {
  GrowTo(FCombs, FCount + 1);
  FCombs[static_cast<std::size_t>(FCount++)] = comb;
}

void TCombList::SaveUndo(bool showStatus) {
  TStatusStep step(FHost, showStatus, "Создание файла отката...");
  try {
    GrowTo(FUndo, FCount);
    std::copy_n(FCombs.data(), FCount, FUndo.data());
    FUndoCount = FCount;
  } catch (...) {
    FUndoCount = 0;
    throw;
  }
}

void TCombList::RestoreUndo(bool showStatus) {
  TStatusStep step(FHost, showStatus, "Отмена изменений...");
  try {
    GrowTo(FCombs, FUndoCount);
    std::copy_n(FUndo.data(), FUndoCount, FCombs.data());
    FCount = FUndoCount;
    DropUndo();
  } catch (...) {
    FCount = 0;
    UpdateCombList();
    throw;
  }
  UpdateCombList();
}

void TCombList::BeginReduction() {
  // The list is rewritten from the undo copy, so the two arrays trade places instead of copying.
  TStatusStep step(FHost, true, "Создание файла отката...");
  FCombs.swap(FUndo);
  FUndoCount = FCount;
  FCount = 0;
  GrowTo(FCombs, FUndoCount);
}

void TCombList::EndReduction(bool exclusion, std::string_view name, std::string_view values) {
  AddFilterLog(exclusion, name, values);
  UpdateCombList();
}

std::span<const TCombRec> TCombList::BeginFilter() {
  BeginReduction();
  return {FUndo.data(), static_cast<std::size_t>(FUndoCount)};
}

void TCombList::EndFilter(std::int64_t kept) {
  FCount = std::clamp<std::int64_t>(kept, 0, FUndoCount);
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

std::string TCombList::CountPanelText() const { return Format("Комбинаций: %d", {static_cast<long long>(FCount)}); }

}  // namespace numvex
