// The engine model of the stakes grid: one row per record, cell texts, colours and the selection.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/NumvexUtils.h"
#include "support/export_table.h"
#include "workspace/row_selection.h"

namespace numvex {

class TStakesFile;

/// One number of the columns "Моя ставка" and "Результаты тиража": matched numbers are drawn apart.
struct TNumberCell {
  int Number = 0;
  bool Matched = false;
};

/// Row r shows record r; an empty file keeps one empty row. Columns: 0 "№ тиража", 1 "Вид ставки",
/// 2 "Моя ставка", 3 "Выборка", 4 "Результаты тиража", 5 "Совпадений", 6 "Совпадения", 7 "Профит",
/// 8 "Комментарий". Every cell of a separator (draw number 0 or below) is empty.
class TStakesGridModel : public TExportTable {
 public:
  static constexpr int ColumnCount = 9;
  static constexpr int StakeColumn = 2;
  static constexpr int ResultColumn = 4;
  static constexpr int ProfitColumn = 7;

  explicit TStakesGridModel(const TStakesFile& file) : FFile(file) {}

  int RowCount() const;
  static const char* ColumnHeader(int column);
  static int ColumnWidth(int column);
  /// -1 left (from 2 pixels in), 0 centred, 1 right (2 pixels from the edge).
  static int ColumnAlignment(int column);

  /// The record of the row; none for the empty row or a record that cannot be read.
  std::optional<TStakeRec> Record(int row) const;
  std::string CellText(int row, int column) const;
  /// Row background 0xRRGGBB by kind; −1 for the window colour.
  std::int32_t RowColor(int row) const;
  /// Text colour of a cell: green for the result columns of a winning checked stake, red for a
  /// checked one that did not win; −1 for the window text colour.
  std::int32_t TextColor(int row, int column) const;
  /// The numbers of the columns "Моя ставка" and "Результаты тиража", each marked when matched.
  std::vector<TNumberCell> NumberCells(int row, int column) const;

  /// The selected rows (record indexes).
  TRowSelection& Selection() { return FSelection; }
  const TRowSelection& Selection() const { return FSelection; }
  /// The selection follows the row count (after every change of the file).
  void Refresh() { FSelection.Resize(RowCount()); }

  // The grid as the spreadsheet export reads it ("sgStakes").
  std::vector<TExportSourceColumn> ExportColumns() const override;
  std::int64_t ExportRowCount() const override { return RowCount(); }
  std::string ExportCellText(std::int64_t row, int column) const override;
  std::int64_t ExportSelectedCount() const override { return FSelection.SelectedCount(); }
  std::int64_t ExportNextSelected(std::int64_t after) const override { return FSelection.Next(after); }
  bool ExportIsGrid() const override { return true; }
  std::string ExportControlName() const override { return "sgStakes"; }

 private:
  const TStakesFile& FFile;
  TRowSelection FSelection;
};

/// Text colours of the result columns.
constexpr std::int32_t ProfitTextColor = 0x008000;
constexpr std::int32_t LossTextColor = 0xFF0000;

}  // namespace numvex
