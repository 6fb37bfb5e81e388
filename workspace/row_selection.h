// A selection of list rows held as a bit set of row indexes.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace numvex {

/// Rows of a list of millions of rows: one bit per row, no per-row objects.
class TRowSelection {
 public:
  /// Keeps the selected rows below rowCount; rows at or above it are dropped, and so is a current
  /// row there.
  void Resize(std::int64_t rowCount);
  std::int64_t RowCount() const { return FRowCount; }

  bool Contains(std::int64_t row) const {
    return row >= 0 && row < FRowCount && (FBits[Word(row)] >> Bit(row) & 1U) != 0;
  }
  /// Rows outside 0..RowCount − 1 are ignored.
  void Set(std::int64_t row, bool selected);
  void SetRange(std::int64_t first, std::int64_t last, bool selected);
  void SelectAll();
  void Clear();
  /// Moves every selected row, the current row and the top row down by rows (rows were inserted above
  /// them); those that would leave the list are dropped.
  void Shift(std::int64_t rows);

  /// The row that has the keyboard focus, −1 when none.
  std::int64_t Current() const { return FCurrent; }
  /// A row outside 0..RowCount − 1 leaves no current row.
  void SetCurrent(std::int64_t row) { FCurrent = row >= 0 && row < FRowCount ? row : -1; }

  /// The first row a view shows. It moves with its rows, so the rows on screen stay in place when rows
  /// come in above them; at the top of the list it stays there, and the new rows come into view.
  std::int64_t Top() const { return FTop; }
  void SetTop(std::int64_t row) { FTop = row > 0 ? row : 0; }

  std::int64_t SelectedCount() const;
  bool Empty() const { return SelectedCount() == 0; }
  /// The first selected row, −1 when none.
  std::int64_t First() const;
  /// The selected row after row, −1 when none.
  std::int64_t Next(std::int64_t row) const;

 private:
  static std::size_t Word(std::int64_t row) { return static_cast<std::size_t>(row >> 6); }
  static unsigned Bit(std::int64_t row) { return static_cast<unsigned>(row & 63); }
  void ClearTail();

  std::vector<std::uint64_t> FBits;
  std::int64_t FRowCount = 0;
  std::int64_t FCurrent = -1;
  std::int64_t FTop = 0;
};

}  // namespace numvex
