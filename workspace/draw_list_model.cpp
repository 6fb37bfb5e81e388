// The engine model of the draw list: rows newest first, cell texts and cell colours for the view.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/draw_list_model.h"

#include <algorithm>

#include "core/draw_helpers.h"
#include "support/translation.h"
#include "workspace/draws_archive.h"
#include "workspace/row_selection.h"

namespace numvex {

namespace {

// The index of each header is its column number.
constexpr const char* Headers[TDrawListModel::ColumnCount] = {
    TranslatableText("numvex", "Тираж"),      "1", "2", "3", "4", "5", "6", "E", "S",
    TranslatableText("numvex", "Дата тиража")};
constexpr int Widths[TDrawListModel::ColumnCount] = {54, 24, 24, 24, 24, 24, 24, 24, 30, 100};

bool IsNumberColumn(int column) {
  return column >= TDrawListModel::FirstNumberColumn && column <= TDrawListModel::LastNumberColumn;
}

}  // namespace

int TDrawListModel::RowCount() const { return FArchive.Count(); }

const char* TDrawListModel::ColumnHeader(int column) {
  return column >= 0 && column < ColumnCount ? Headers[column] : "";
}

int TDrawListModel::ColumnWidth(int column) { return column >= 0 && column < ColumnCount ? Widths[column] : 0; }

// Row 0 is the newest draw: with 10 draws, High is 9, so row 0 shows index 9 and row 9 shows index
// 0.
int TDrawListModel::DrawIndexOf(int row) const { return FArchive.High() - row; }

int TDrawListModel::DrawNumberAt(int row) const {
  return ValidRow(row) ? FArchive.Draws()[static_cast<std::size_t>(DrawIndexOf(row))].Number : 0;
}

int TDrawListModel::NumberAt(int row, int column) const {
  // A copy, so sorting for display leaves the archive's order untouched. The caller must pass a
  // valid row.
  TDrawRec draw = FArchive.Draws()[static_cast<std::size_t>(DrawIndexOf(row))];
  if (FSorted) SortDrawNums(draw);
  return draw.Nums[column - FirstNumberColumn];
}

std::string TDrawListModel::CellText(int row, int column) const {
  if (!ValidRow(row)) return {};
  const TDrawRec& draw = FArchive.Draws()[static_cast<std::size_t>(DrawIndexOf(row))];
  if (IsNumberColumn(column)) return std::to_string(NumberAt(row, column));
  switch (column) {
    case 0:
      return std::to_string(draw.Number);
    case 7:
      return std::to_string(draw.Extra);
    case 8: {
      int sum = 0;
      // The sum does not depend on order, so the stored order serves.
      for (std::uint8_t n : draw.Nums) sum += n;
      return std::to_string(sum);
    }
    case 9:
      return draw.DateText.Str();
    default:
      return {};
  }
}

std::uint32_t TDrawListModel::CellColor(int row, int column) const {
  if (!ValidRow(row)) return PlainCellColor;
  const bool offsetRow = row == FArchive.DrawsOffset();
  // When colouring is on, number cells take the channel colour even on the offset row; the other
  // cells of that row get OffsetRowColor.
  if (FColored && IsNumberColumn(column)) return ChannelColor(NumberAt(row, column), FChannelSize);
  return offsetRow ? OffsetRowColor : PlainCellColor;
}

std::vector<TExportSourceColumn> TDrawListModel::ExportColumns() const {
  return ListExportColumns(ColumnCount, &ColumnHeader, &ColumnWidth, &ColumnCentred);
}

std::string TDrawListModel::ExportCellText(std::int64_t row, int column) const {
  // The 64-bit row is range-checked before it is narrowed to int.
  return row >= 0 && row < RowCount() ? CellText(static_cast<int>(row), column) : std::string();
}

std::int64_t TDrawListModel::ExportSelectedCount() const { return FSelection.SelectedCount(); }

std::int64_t TDrawListModel::ExportNextSelected(std::int64_t after) const { return FSelection.Next(after); }

void TDrawListModel::ArchiveChanged() {
  const int rows = RowCount();
  // The first resize keeps room for both the old and the new row count during the shift or clear;
  // the second trims to the new count.
  FSelection.Resize(std::max(rows, FKnownRows));
  // An unchanged epoch and no fewer rows mean that old indexes still hold. With 3 draws added, a
  // selection on row 0 moves to row 3.
  if (FArchive.IndexEpoch() == FKnownEpoch && rows >= FKnownRows) {
    // Every draw kept its index; the new ones came in as the newest, in rows above the old.
    FSelection.Shift(rows - FKnownRows);
  } else {
    FSelection.Clear();
    FSelection.SetCurrent(-1);
  }
  FSelection.Resize(rows);
  FKnownRows = rows;
  // The next call compares against these values.
  FKnownEpoch = FArchive.IndexEpoch();
}

}  // namespace numvex
