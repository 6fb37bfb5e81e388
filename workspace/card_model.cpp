// The card of draws.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/card_model.h"

#include "core/PrjConst.h"
#include "core/draw_helpers.h"
#include "workspace/draws_archive.h"

namespace numvex {

namespace {

// Numbers outside 1..BallCount are never stored or tested, which keeps every shift of the 64-bit
// row mask within range.
bool InNumbers(int n) { return n >= 1 && n <= BallCount; }

}  // namespace

TCardModel::TCardModel(TDrawsArchive& archive) : FArchive(archive), FWatch(archive) {}

// Inputs(0) is compared with the inputs of the last build, so any change in the archive's count,
// offset or change counter makes the rows stale.
bool TCardModel::Current() const { return FWatch.Inputs(0) == FInputs; }

bool TCardModel::Refresh(bool force) {
  // An unforced refresh of rows that are still current keeps them and reports false.
  if (!force && Current()) return false;
  FInputs = FWatch.Inputs(0);
  // Assign resets every row, so no bits remain from the previous build before new bits are OR-ed
  // in; an empty archive still gets one row, left not Present.
  FRows.assign(std::max<std::size_t>(1, FArchive.Draws().size()), {});
  const TDrawsArray& draws = FArchive.Draws();
  for (std::size_t r = 0; r < draws.size(); ++r) {
    // Rows run newest first: with three draws, row 0 takes draws[2] and row 2 takes draws[0].
    const TDrawRec& draw = draws[draws.size() - 1 - r];
    TCardRow& row = FRows[r];
    row.Number = draw.Number;
    row.Extra = draw.Extra;
    row.Present = true;
    for (std::uint8_t n : draw.Nums)
      if (InNumbers(n)) row.Numbers |= std::uint64_t{1} << n;
  }
  return true;
}

std::string TCardModel::ColumnHeader(int column) {
  if (column >= 1 && column <= BallCount) return std::to_string(column);
  return column == ExtraColumn ? "E" : "";
}

bool TCardModel::Holds(int row, int n) const {
  // Grid row r maps to FRows[r - 1]; the heading, rows past the end and numbers outside
  // 1..BallCount give false, so CellColor can test neighbours at the edges without its own bounds
  // checks.
  return row >= 1 && row < RowCount() && InNumbers(n) && (FRows[static_cast<std::size_t>(row - 1)].Numbers >> n & 1);
}

std::string TCardModel::CellText(int row, int column) const {
  if (row == 0) return ColumnHeader(column);
  if (row < 0 || row >= RowCount()) return {};
  const TCardRow& draw = FRows[static_cast<std::size_t>(row - 1)];
  if (!draw.Present) return {};
  if (column == 0) return std::to_string(draw.Number);
  if (column == ExtraColumn) return std::to_string(draw.Extra);
  return Holds(row, column) ? std::to_string(column) : std::string();
}

std::uint32_t TCardModel::CellColor(int row, int column) const {
  // The draw-number column, the extra column and the heading always stay plain.
  if (row < 1 || row >= RowCount() || !InNumbers(column)) return CardPlainColor;
  if (FColorSequences && Holds(row, column)) {
    // Only draw rows are neighbours: the heading above the newest draw repeats nothing.
    const bool repeat = Holds(row - 1, column) || Holds(row + 1, column);
    const bool neighbour = Holds(row, column - 1) || Holds(row, column + 1);
    // A cell that both repeats and has a neighbour takes the combined colour; repeat alone comes
    // before neighbour alone, and only then the channel colour.
    if (repeat) return neighbour ? CardRepeatAndNeighbourColor : CardRepeatColor;
    if (neighbour) return CardNeighbourColor;
  }
  return FColorChannels ? ChannelColor(column, FChannelSize) : CardPlainColor;
}

std::vector<int> TCardModel::SelectedNumbers() const {
  std::vector<int> numbers;
  if (FSelection.Empty()) return numbers;
  std::uint64_t seen = 0;
  // With columns as the outer loop, numbers come out from left to right; the seen mask keeps a
  // number found in several rows only once.
  for (int column = std::max(1, FSelection.Left); column <= std::min(BallCount, FSelection.Right); ++column)
    for (int row = std::max(1, FSelection.Top); row <= std::min(RowCount() - 1, FSelection.Bottom); ++row)
      if (Holds(row, column) && !(seen >> column & 1)) {
        seen |= std::uint64_t{1} << column;
        numbers.push_back(column);
      }
  return numbers;
}

std::vector<TExportSourceColumn> TCardModel::ExportColumns() const {
  // The draw-number column is 50 wide and each other column 18.
  return ListExportColumns(
      ColumnCount, [](int c) { return ColumnHeader(c); }, [](int c) { return c == 0 ? 50 : 18; },
      [](int c) { return c > 0; });
}

std::string TCardModel::ExportCellText(std::int64_t row, int column) const {
  // Export row 0 is grid row 1, so the heading is never exported as data.
  return CellText(static_cast<int>(row) + 1, column);
}

}  // namespace numvex
