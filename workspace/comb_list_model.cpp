// The engine model of the combination list: cell texts, cell colours and the selection.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/comb_list_model.h"

#include "core/draw_helpers.h"
#include "support/translation.h"
#include "workspace/comb_list.h"
#include "workspace/draw_list_model.h"

namespace numvex {

namespace {

// Headers and Widths are indexed by column: 0 is the row number, 1..6 are the numbers and 7 is the
// sum.
constexpr const char* Headers[TCombListModel::ColumnCount] = {
    TranslatableText("numvex", "№ п.п."), "1", "2", "3", "4", "5", "6", "S"};
constexpr int Widths[TCombListModel::ColumnCount] = {80, 30, 30, 30, 30, 30, 30, 40};

// Column c shows Nums[c - 1].
bool IsNumberColumn(int column) { return column >= 1 && column <= DrawSize; }

}  // namespace

std::int64_t TCombListModel::RowCount() const { return FCombs.CombCount(); }

const char* TCombListModel::ColumnHeader(int column) {
  return column >= 0 && column < ColumnCount ? Headers[column] : "";
}

int TCombListModel::ColumnWidth(int column) { return column >= 0 && column < ColumnCount ? Widths[column] : 0; }

std::string TCombListModel::CellText(std::int64_t row, int column) const {
  // Rows outside the list give empty text instead of reading past the count.
  if (row < 0 || row >= RowCount()) return {};
  const TCombRec& comb = FCombs[row];
  // Row 0 shows "1".
  if (column == 0) return std::to_string(row + 1);
  if (IsNumberColumn(column)) return std::to_string(comb.Nums[column - 1]);
  if (column == ColumnCount - 1) {
    // The bytes are summed into an int, so 44 45 46 47 48 49 shows 279 without wrapping.
    int sum = 0;
    for (std::uint8_t n : comb.Nums) sum += n;
    return std::to_string(sum);
  }
  return {};
}

std::uint32_t TCombListModel::CellColor(std::int64_t row, int column) const {
  // Colour is given only to number cells of existing rows while colouring is on.
  if (!FColored || !IsNumberColumn(column) || row < 0 || row >= RowCount()) return PlainCellColor;
  return ChannelColor(FCombs[row].Nums[column - 1], FChannelSize);
}

std::vector<TExportSourceColumn> TCombListModel::ExportColumns() const {
  return ListExportColumns(ColumnCount, &ColumnHeader, &ColumnWidth, &ColumnCentred);
}

}  // namespace numvex
