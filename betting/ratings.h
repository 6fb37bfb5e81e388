// The ratings: checked stakes summed up per comment, their file and their order.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/NumvexUtils.h"

namespace numvex {

class TChanceLine;
class TStakesFile;

/// Columns of the ratings list; the order of the file follows the last sort.
enum class TRatingColumn {
  Comment = 0,
  Stakes = 1,
  Matched = 2,
  Average = 3,
  Profit = 4,
  AverageProfit = 5,
  FirstHistogram = 6,  ///< "0" .. "6": columns 6..12
  FirstExpected = 13,  ///< "E0" .. "E6": columns 13..19, never sorted
  ChancePrize = 20,    ///< what random stakes would win
  ChanceProfit = 21,   ///< what random stakes would gain
};
constexpr int RatingColumnCount = 22;

/// "Numvex_6aus49.lrt" holds the 304-byte rating records (core/record_io.h) in array order, no header.
/// A row is keyed by its comment, compared ignoring letter case (Latin and Cyrillic).
class TRatings {
 public:
  explicit TRatings(std::filesystem::path file) : FFile(std::move(file)) {}

  const std::filesystem::path& File() const { return FFile; }
  const TRatingsArray& Rows() const { return FRows; }
  int Count() const { return static_cast<int>(FRows.size()); }
  const TRatingRec& Row(int i) const { return FRows.at(static_cast<std::size_t>(i)); }
  /// The row of the comment (letter case ignored); −1 when none.
  int IndexOf(std::string_view comment) const;

  /// Adds a checked stake to the row of its comment, appending a row for a new comment (which keeps
  /// the comment as first met). Nothing for a stake without a match count 0..6.
  void Accumulate(const TStakeRec& stake);
  void Clear();
  /// Replaces the rows (ratings restored after a failed save).
  void Assign(TRatingsArray rows);
  /// Replaces the rows by the ratings of the stakes: the file may be written again after a failed read.
  void AssignRebuilt(TRatingsArray rows);

  /// The sort of the list: column (−1 none) and direction, applied by Sort.
  int SortColumn() const { return FSortColumn; }
  bool SortDescending() const { return FDescending; }
  void SetSort(int column, bool descending);
  /// Sorts the rows by the sort of the list: a stable sort on a strict weak order. Rows without
  /// stakes come last in either direction; the "E" columns leave the order as it is; averages and
  /// profits per stake compare exactly. chance gives the values of the chance columns.
  void Sort(const TChanceLine& chance);

  /// Reads the file; a missing file leaves no rows. Throws TFileError; the rows stay as they were.
  void Load();
  /// The last read of the file failed: the rows in memory lack what the file holds, so writing them
  /// would lose it. Saving is refused until a read succeeds or the ratings are rebuilt.
  bool ReadFailed() const { return FReadFailed; }
  /// Rewrites the whole file (safe rewrite), then tells the list; throws TFileError.
  void Save();
  /// While deferred, saves rewrite the file atomically without flushing it to disk (a run that checks
  /// stakes after every line); ending the deferral saves once more, flushed, when a save was deferred.
  /// Throws as Save.
  void DeferFlush(bool defer);
  /// Called after every save (the list shows the rows again).
  void OnSaved(std::function<void()> callback) { FOnSaved = std::move(callback); }

 private:
  void Reindex();

  std::filesystem::path FFile;
  bool FDeferFlush = false;
  bool FFlushDeferred = false;  ///< a save since the deferral began was not flushed
  TRatingsArray FRows;
  std::unordered_map<std::string, int> FIndex;  ///< folded comment → row
  std::string FLastComment;                     ///< the comment of the last accumulated stake, as stored
  int FLastRow = -1;
  int FSortColumn = static_cast<int>(TRatingColumn::Average);
  bool FDescending = true;
  bool FReadFailed = false;
  std::function<void()> FOnSaved;
};

/// The rating of every checked stake of the file (draw number ≥ 0), in file order.
TRatingsArray RatingsOfStakes(const TStakesFile& stakes);

}  // namespace numvex
