// The engine model of the combination list: cell texts, cell colours and the selection.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "support/export_table.h"
#include "workspace/row_selection.h"

namespace numvex {

class TCombList;

/// Row r shows entry r. Columns: 0 "№ п.п." (row number from 1), 1..6 the numbers, 7 "S" (sum).
class TCombListModel : public TExportTable {
 public:
  static constexpr int ColumnCount = 8;

  explicit TCombListModel(const TCombList& combs) : FCombs(combs) {}

  std::int64_t RowCount() const;
  static const char* ColumnHeader(int column);
  static int ColumnWidth(int column);
  static bool ColumnCentred(int column) { return column >= 1; }

  std::string CellText(std::int64_t row, int column) const;
  std::uint32_t CellColor(std::int64_t row, int column) const;

  /// The selection by row index (row index = index into the list); resized on every list change.
  TRowSelection& Selection() { return FSelection; }
  const TRowSelection& Selection() const { return FSelection; }
  /// Called when the list changed (new list, filter, undo): its rows hold other combinations now, so
  /// nothing stays selected.
  void ListChanged() {
    FSelection.Clear();
    FSelection.SetCurrent(-1);
    FSelection.Resize(RowCount());
  }

  bool ColorCombs() const { return FColored; }
  void SetColorCombs(bool colored) { FColored = colored; }
  void SetChannelSize(int size) { FChannelSize = size; }

  std::vector<TExportSourceColumn> ExportColumns() const override;
  std::int64_t ExportRowCount() const override { return RowCount(); }
  std::string ExportCellText(std::int64_t row, int column) const override { return CellText(row, column); }
  std::int64_t ExportSelectedCount() const override { return FSelection.SelectedCount(); }
  std::int64_t ExportNextSelected(std::int64_t after) const override { return FSelection.Next(after); }
  std::string ExportControlName() const override { return "lvCombs"; }

 private:
  const TCombList& FCombs;
  TRowSelection FSelection;
  bool FColored = true;
  int FChannelSize = 7;
};

}  // namespace numvex
