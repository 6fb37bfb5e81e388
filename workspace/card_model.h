// The card of draws: one row per draw, newest first, one column per number, with its colours.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/export_table.h"
#include "workspace/archive_watch.h"
#include "workspace/number_filter.h"

namespace numvex {

class TDrawsArchive;

/// Colours of the card cells as 0xRRGGBB.
constexpr std::uint32_t CardPlainColor = 0xFFFFFF;
constexpr std::uint32_t CardRepeatAndNeighbourColor = 0xFFFF00;
constexpr std::uint32_t CardRepeatColor = 0x00FF00;
constexpr std::uint32_t CardNeighbourColor = 0x00FFFF;

/// Grid of 51 columns: 0 the draw number, 1..49 the numbers, 50 the extra number. Row 0 is the heading;
/// row r (1..count) shows the draw r − 1 places back from the newest one (the offset does not apply).
/// The rows are a snapshot of the archive taken by Refresh.
class TCardModel : public TExportTable {
 public:
  static constexpr int ColumnCount = 51;
  static constexpr int ExtraColumn = 50;

  explicit TCardModel(TDrawsArchive& archive);

  /// Rebuilds the rows; unless forced only when the archive changed (also in place) or the offset
  /// moved since the last build. True when rebuilt.
  bool Refresh(bool force);
  /// The rows show the archive as it is.
  bool Current() const;
  /// Grid rows with the heading: count + 1, and 2 for an empty archive (one empty data row).
  int RowCount() const { return static_cast<int>(FRows.size()) + 1; }
  static std::string ColumnHeader(int column);
  std::string CellText(int row, int column) const;
  /// Background of a data cell (row ≥ 1, column ≥ 1) with the colour switches; the view draws the
  /// selection itself.
  std::uint32_t CellColor(int row, int column) const;

  bool ColorChannels() const { return FColorChannels; }
  void SetColorChannels(bool on) { FColorChannels = on; }
  bool ColorSequences() const { return FColorSequences; }
  void SetColorSequences(bool on) { FColorSequences = on; }
  void SetChannelSize(int size) { FChannelSize = size; }

  const TGridRange& Selection() const { return FSelection; }
  void SetSelection(const TGridRange& range) { FSelection = range; }
  /// The different numbers in the selected cells, column by column from the left, each from the top.
  std::vector<int> SelectedNumbers() const;

  std::vector<TExportSourceColumn> ExportColumns() const override;
  std::int64_t ExportRowCount() const override { return RowCount() - 1; }
  std::string ExportCellText(std::int64_t row, int column) const override;
  bool ExportIsGrid() const override { return true; }
  std::string ExportControlName() const override { return "sgCard"; }

 private:
  struct TCardRow {
    int Number = 0;
    std::uint64_t Numbers = 0;  ///< bit n for each main number n in 1..49
    int Extra = 0;
    bool Present = false;  ///< false for the empty row of an empty archive
  };
  bool Holds(int row, int n) const;

  const TDrawsArchive& FArchive;
  TArchiveWatch FWatch;
  std::vector<TCardRow> FRows;
  TViewInputs FInputs;
  TGridRange FSelection;
  bool FColorChannels = true;
  bool FColorSequences = true;
  int FChannelSize = 7;
};

}  // namespace numvex
