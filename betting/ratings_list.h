// The engine model of the ratings list: loading, rebuilding, sorting and saving the ratings, the cell
// texts with the efficiency columns and the chance line, the selection and the CSV export.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "betting/ratings.h"
#include "support/export_table.h"
#include "workspace/row_selection.h"

namespace numvex {

class TStakesFile;
class TStatList;
class TWorkspace;

/// What the columns "E0".."E6" show.
enum class TEfficiencyMode { Expected = 0, Absolute = 1, Relative = 2 };

/// Row r shows rating row r. Columns: "Комментарий", "Ставок", "Угадано", "Среднее", "Профит",
/// "Ср. профит", "0".."6", "E0".."E6", then the chance line: what as many random six-number stakes
/// would be expected to win and gain (the matches they would give are the "E" columns of mode 0).
class TRatingsList : public TExportTable {
 public:
  TRatingsList(TWorkspace& workspace, const TStatList& registry, TRatings& ratings, const TStakesFile& stakes);

  static const char* ColumnHeader(int column);
  static int ColumnWidth(int column);
  /// -1 left, 0 centred, 1 right.
  static int ColumnAlignment(int column);
  int RowCount() const { return FRatings.Count(); }
  std::string CellText(int row, int column) const;
  /// The caption a row shows when its values cannot be read.
  static constexpr const char* BadDataText = "# bad data #";

  TEfficiencyMode EfficiencyMode() const { return FMode; }
  /// Sets the mode and saves it in the layout file ("RatingsEffMode").
  void SetEfficiencyMode(TEfficiencyMode mode);

  TRowSelection& Selection() { return FSelection; }
  const TRowSelection& Selection() const { return FSelection; }
  /// The comments of the selected rows, in list order.
  std::vector<std::string> SelectedComments() const;
  std::vector<TRatingRec> SelectedRows() const;

  /// Start-up ("LoadRatings"): reads the file when it exists, then sorts and saves.
  void Load();
  /// "SortRatings": sorts by column (−1 none) and direction, saves, and remembers the sort.
  void Sort(int column, bool descending);
  /// A click on a column header: that column ascending, a second click on it reverses the order.
  void ClickColumn(int column);
  /// "RebuildRatings": after the question (when rows exist), the ratings of the stakes in the file.
  /// False when the user said No.
  bool Rebuild();
  /// A run of many checks: the ratings file is rewritten without flushing until it ends, and then
  /// flushed once (TRatings::DeferFlush); a failed flush throws with the message of a failed save.
  void DeferFlush(bool defer);
  /// "RatingsExport": the captions of the columns of the list, then one line per row (13 fields).
  void ExportCsv(const std::filesystem::path& file) const;

  // The list as the spreadsheet export reads it.
  std::vector<TExportSourceColumn> ExportColumns() const override;
  std::int64_t ExportRowCount() const override { return RowCount(); }
  std::string ExportCellText(std::int64_t row, int column) const override;
  std::int64_t ExportSelectedCount() const override { return FSelection.SelectedCount(); }
  std::int64_t ExportNextSelected(std::int64_t after) const override { return FSelection.Next(after); }
  std::string ExportControlName() const override;

  /// Called when the rows changed (the view resets).
  void OnChanged(std::function<void()> callback) { FOnChanged = std::move(callback); }

 private:
  void Save();
  std::string EfficiencyText(const TRatingRec& row, int m) const;
  std::string ChanceText(const TRatingRec& row, int column) const;

  TWorkspace& FWorkspace;
  const TStatList& FRegistry;
  TRatings& FRatings;
  const TStakesFile& FStakes;
  TRowSelection FSelection;
  TEfficiencyMode FMode = TEfficiencyMode::Absolute;
  std::function<void()> FOnChanged;
};

/// The name of the list in the layout file (column widths, sort).
constexpr const char* RatingsListName = "lvRatings";

}  // namespace numvex
