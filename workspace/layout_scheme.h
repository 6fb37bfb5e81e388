// The layout of hits: numbers arranged by how often they fell in a window of draws and by the draw in
// which they fell last, with five comparison lists of the numbers by frequency.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/NumvexUtils.h"
#include "support/export_table.h"
#include "workspace/archive_watch.h"
#include "workspace/number_filter.h"

namespace numvex {

class TDrawsArchive;

/// Colours of the scheme cells as 0xRRGGBB.
constexpr std::uint32_t SchemeNextDrawColor = 0x00FF00;
constexpr std::uint32_t SchemeMarkedColor = 0xFFEAEA;
constexpr std::uint32_t SchemePlainColor = 0xEAFFEA;

/// Scheme rows of the draws first..last (array indexes, newest scanned first, each draw's numbers in
/// stored order): a row per number that occurs, in order of creation.
TShemaArray CountSchemeRows(const TDrawsArray& draws, int first, int last);

/// One row of a comparison list: a count and the numbers that fell that often, joined by ", ".
struct TCompareRow {
  int Count = 0;
  std::string Numbers;
};

/// A comparison list: the heading of its second column ("first - last" draw numbers) and its rows.
struct TCompareList {
  std::string Heading;
  std::vector<TCompareRow> Rows;
};

/// The scheme grid: row 0 holds the distinct last draws (descending), column 0 the distinct counts
/// (descending); the cell (last draw, count) lists the numbers with those measures, those of the draw
/// after the offset draw in brackets.
class TLayoutScheme : public TExportTable {
 public:
  static constexpr int CompareListCount = 5;

  explicit TLayoutScheme(TDrawsArchive& archive);

  /// The window length of the scheme ("LayoutLen", at least 1) and of each comparison list.
  int Length() const { return FLength; }
  void SetLength(int length) { FLength = std::max(1, length); }
  int CompareLength(int list) const { return FCompareLengths[static_cast<std::size_t>(list)]; }
  void SetCompareLength(int list, int length) { FCompareLengths[static_cast<std::size_t>(list)] = std::max(1, length); }

  /// Builds the scheme; unless forced only when the archive (also in place), the offset or the length
  /// changed since the last build. True when built.
  bool Refresh(bool force);
  /// Builds the comparison lists; unless forced only when the archive or the offset changed.
  bool RefreshCompare(bool force);
  /// The scheme and the comparison lists show the archive, the offset and the lengths as they are.
  bool SchemeCurrent() const { return FWatch.Inputs(FLength) == FSchemeInputs; }
  bool CompareCurrent() const { return FWatch.Inputs(0) == FCompareInputs; }

  /// Grid size with the heading row and column: at least 2 × 2.
  int RowCount() const { return std::max(2, static_cast<int>(FCounts.size()) + 1); }
  int ColumnCount() const { return std::max(2, static_cast<int>(FLastDraws.size()) + 1); }
  std::string CellText(int row, int column) const;
  /// Background of a data cell (row ≥ 1, column ≥ 1) with the gradient switch.
  std::uint32_t CellColor(int row, int column) const;
  bool Gradient() const { return FGradient; }
  void SetGradient(bool on) { FGradient = on; }
  const TShemaArray& Rows() const { return FRows; }

  const TCompareList& CompareList(int list) const { return FCompare[static_cast<std::size_t>(list)]; }
  /// Sorts a comparison list by its count (column 0) or its numbers' text (column 1).
  void SortCompareList(int list, int column, bool descending);

  const TGridRange& Selection() const { return FSelection; }
  void SetSelection(const TGridRange& range) { FSelection = range; }
  /// The different numbers of the selected cells, column by column from the left, each from the top,
  /// in order of appearance.
  std::vector<int> SelectedNumbers() const;

  std::vector<TExportSourceColumn> ExportColumns() const override;
  std::int64_t ExportRowCount() const override { return RowCount() - 1; }
  std::string ExportCellText(std::int64_t row, int column) const override;
  bool ExportIsGrid() const override { return true; }
  std::string ExportControlName() const override { return "sgLayout"; }

 private:
  /// Array indexes of the window of length draws ending at the newest considered draw; first > last
  /// when there is no draw to consider.
  std::pair<int, int> Window(int length) const;

  const TDrawsArchive& FArchive;
  TArchiveWatch FWatch;
  int FLength = 100;
  std::array<int, CompareListCount> FCompareLengths = {50, 100, 200, 300, 400};
  TViewInputs FSchemeInputs;
  TViewInputs FCompareInputs;
  TShemaArray FRows;
  std::vector<int> FCounts;
  std::vector<int> FLastDraws;
  std::vector<std::string> FCells;  ///< data cells, row by row
  std::array<TCompareList, CompareListCount> FCompare;
  bool FGradient = true;
  TGridRange FSelection;
};

}  // namespace numvex
