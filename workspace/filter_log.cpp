// The list of applied filters: one row per reduction step of the combination list.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/filter_log.h"

namespace numvex {

void TFilterLog::ClearFilterLog() {
  FRows.clear();
  Notify();
}

void TFilterLog::AddFilterLog(bool exclusion, std::string_view name, std::string_view values, long long count) {
  // An exclusion step becomes a Remove row, any other a Keep row; count is the list size after the
  // step.
  Append({exclusion ? TFilterLogKind::Remove : TFilterLogKind::Keep, std::string(name), std::string(values), count});
}

void TFilterLog::AddUndoLog(long long count) {
  Append({TFilterLogKind::Undo, std::string(UndoLogCaption), std::string(), count});
}

void TFilterLog::RemoveLastFilterLog() {
  // An empty log returns without a notice.
  if (FRows.empty()) return;
  FRows.pop_back();
  Notify();
}

std::string TFilterLog::CellText(int row, int column) const {
  // A row or column outside the log gives an empty text.
  if (row < 0 || row >= RowCount()) return {};
  const TFilterLogRow& r = FRows[static_cast<std::size_t>(row)];
  switch (column) {
    case 0:
      return r.Name;
    case 1:
      return r.Values;
    case 2:
      return std::to_string(r.Count);
    default:
      return {};
  }
}

void TFilterLog::Append(TFilterLogRow row) {
  // Each append sends one notice.
  FRows.push_back(std::move(row));
  Notify();
}

}  // namespace numvex
