// A selection of list rows held as a bit set of row indexes.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/row_selection.h"

#include <bit>

namespace numvex {

// Growing appends zero words, so new rows start unselected; 130 rows need 3 words. ClearTail then
// drops bits at or above the new count, and SetCurrent re-checks the current row. Top is not
// changed.
void TRowSelection::Resize(std::int64_t rowCount) {
  FRowCount = rowCount < 0 ? 0 : rowCount;
  FBits.resize(static_cast<std::size_t>((FRowCount + 63) / 64), 0);
  ClearTail();
  SetCurrent(FCurrent);
}

void TRowSelection::ClearTail() {
  // With 70 rows, Bit(70) is 6 and the mask 0x3F keeps rows 64..69 of the last word. A multiple of
  // 64, including an empty FBits, has no tail to clear.
  if (FRowCount % 64 != 0) FBits.back() &= (std::uint64_t{1} << Bit(FRowCount)) - 1;
}

void TRowSelection::Set(std::int64_t row, bool selected) {
  if (row < 0 || row >= FRowCount) return;
  const std::uint64_t mask = std::uint64_t{1} << Bit(row);
  if (selected) {
    FBits[Word(row)] |= mask;
  } else {
    FBits[Word(row)] &= ~mask;
  }
}

// Both ends are clamped to the list; a first after last selects nothing.
void TRowSelection::SetRange(std::int64_t first, std::int64_t last, bool selected) {
  if (first < 0) first = 0;
  if (last >= FRowCount) last = FRowCount - 1;
  for (std::int64_t row = first; row <= last; ++row) Set(row, selected);
}

// Clearing the tail keeps SelectedCount and Next from seeing rows past RowCount.
void TRowSelection::SelectAll() {
  for (auto& word : FBits) word = ~std::uint64_t{0};
  ClearTail();
}

void TRowSelection::Clear() {
  for (auto& word : FBits) word = 0;
}

// Collects the selected rows before clearing, because setting bits in place would mix old and
// moved bits. Set drops moved rows outside the list. Top moves only when above 0, so a view at the
// head stays there.
void TRowSelection::Shift(std::int64_t rows) {
  if (rows == 0) return;
  std::vector<std::int64_t> selected;
  for (std::int64_t row = First(); row >= 0; row = Next(row)) selected.push_back(row);
  Clear();
  for (std::int64_t row : selected) Set(row + rows, true);
  SetCurrent(FCurrent < 0 ? -1 : FCurrent + rows);
  if (FTop > 0) SetTop(FTop + rows);
}

std::int64_t TRowSelection::SelectedCount() const {
  std::int64_t count = 0;
  for (std::uint64_t word : FBits) count += std::popcount(word);
  return count;
}

std::int64_t TRowSelection::First() const { return Next(-1); }

// Masks off the bits below from in its word, then scans whole words: Next(5) tests bits 6..63 of
// word 0 before word 1. Cleared tail bits keep it from returning a row past RowCount.
std::int64_t TRowSelection::Next(std::int64_t row) const {
  std::int64_t from = row + 1;
  if (from < 0) from = 0;
  if (from >= FRowCount) return -1;
  std::size_t w = Word(from);
  std::uint64_t word = FBits[w] & (~std::uint64_t{0} << Bit(from));
  while (word == 0) {
    if (++w >= FBits.size()) return -1;
    word = FBits[w];
  }
  return static_cast<std::int64_t>(w) * 64 + std::countr_zero(word);
}

}  // namespace numvex
