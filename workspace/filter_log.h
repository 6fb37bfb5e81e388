// The list of applied filters: one row per reduction step of the combination list.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/notifier.h"

namespace numvex {

/// What a row of the applied-filters list stands for (the view shows one icon per kind).
enum class TFilterLogKind {
  Keep,    ///< an inclusion step: the selected values were kept
  Remove,  ///< an exclusion step: the selected values were removed
  Undo,    ///< "Отмена последней операции", written by the scenario runner
};

struct TFilterLogRow {
  TFilterLogKind Kind = TFilterLogKind::Keep;
  std::string Name;     ///< column "Примененные фильтры"
  std::string Values;   ///< column "Значения"
  long long Count = 0;  ///< column "Комбинаций": the list size after the step
};

/// Caption of the undo row.
constexpr std::string_view UndoLogCaption = "Отмена последней операции";

/// The applied-filters list; reports every change through a plain callback.
class TFilterLog {
 public:
  const std::vector<TFilterLogRow>& Rows() const { return FRows; }
  int RowCount() const { return static_cast<int>(FRows.size()); }

  void ClearFilterLog();
  void AddFilterLog(bool exclusion, std::string_view name, std::string_view values, long long count);
  void AddUndoLog(long long count);
  void RemoveLastFilterLog();

  /// Column texts of a row for the view: 0 name, 1 values, 2 count.
  std::string CellText(int row, int column) const;

  [[nodiscard]] TSubscription OnChanged(std::function<void()> listener) {
    return FChanged.Subscribe(std::move(listener));
  }

 private:
  void Append(TFilterLogRow row);
  void Notify() const { FChanged.Notify(); }

  std::vector<TFilterLogRow> FRows;
  TNotifier FChanged;
};

}  // namespace numvex
