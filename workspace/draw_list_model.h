// The engine model of the draw list: rows newest first, cell texts and cell colours for the view.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "support/export_table.h"
#include "workspace/row_selection.h"

namespace numvex {

class TDrawsArchive;

/// Background of the row of the newest considered draw.
constexpr std::uint32_t OffsetRowColor = 0xFFAAAA;
constexpr std::uint32_t PlainCellColor = 0xFFFFFF;

/// Row r shows the draw at index High − r. Columns: 0 "Тираж", 1..6 the numbers, 7 "E",
/// 8 "S" (sum of the six), 9 "Дата тиража".
class TDrawListModel : public TExportTable {
 public:
  static constexpr int ColumnCount = 10;
  static constexpr int FirstNumberColumn = 1;
  static constexpr int LastNumberColumn = 6;

  explicit TDrawListModel(const TDrawsArchive& archive) : FArchive(archive) {}

  int RowCount() const;
  static const char* ColumnHeader(int column);
  static int ColumnWidth(int column);
  /// Columns 1..8 are centred.
  static bool ColumnCentred(int column) { return column >= 1 && column <= 8; }

  std::string CellText(int row, int column) const;
  /// 0xRRGGBB background of a cell.
  std::uint32_t CellColor(int row, int column) const;
  /// The draw number shown in column 0 of the row; 0 for a row outside the list.
  int DrawNumberAt(int row) const;
  /// Array index of the draw shown in the row.
  int DrawIndexOf(int row) const;

  bool SortedDraws() const { return FSorted; }
  void SetSortedDraws(bool sorted) { FSorted = sorted; }
  bool ColorDraws() const { return FColored; }
  void SetColorDraws(bool colored) { FColored = colored; }
  /// Channel size of the configuration, for the channel colours.
  void SetChannelSize(int size) { FChannelSize = size; }

  /// The selection by row, which stays on the same draws when the archive changes (ArchiveChanged).
  TRowSelection& Selection() { return FSelection; }
  const TRowSelection& Selection() const { return FSelection; }
  /// Called after every change of the archive: the selected rows and the current row follow their
  /// draws when draws were added or replaced, and are cleared when draws were deleted or reloaded.
  void ArchiveChanged();

  std::vector<TExportSourceColumn> ExportColumns() const override;
  std::int64_t ExportRowCount() const override { return RowCount(); }
  std::string ExportCellText(std::int64_t row, int column) const override;
  std::int64_t ExportSelectedCount() const override;
  std::int64_t ExportNextSelected(std::int64_t after) const override;
  std::string ExportControlName() const override { return "lvDraws"; }

 private:
  bool ValidRow(int row) const { return row >= 0 && row < RowCount(); }
  /// The number shown in number column c (1..6) of the row, sorted when the switch is on.
  int NumberAt(int row, int column) const;

  const TDrawsArchive& FArchive;
  TRowSelection FSelection;
  int FKnownRows = 0;
  std::uint64_t FKnownEpoch = 0;
  bool FSorted = false;
  bool FColored = true;
  int FChannelSize = 7;
};

}  // namespace numvex
