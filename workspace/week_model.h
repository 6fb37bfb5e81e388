// Counts of the numbers by day of the week over a window of draws, with its heat map and chart.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/NumvexUtils.h"
#include "core/PrjConst.h"
#include "workspace/archive_watch.h"
#include "workspace/number_filter.h"

namespace numvex {

class TDrawsArchive;

constexpr int DaysInWeek = 7;

/// Day of the week of a draw, Monday = 1 … Sunday = 7; 0 when its date is empty or not a date.
int DrawWeekDay(const TDrawRec& draw);

/// One point of the week chart: x from 1, the count as y.
struct TWeekPoint {
  int X = 0;
  int Y = 0;
};

/// Grid of 50 columns (0 the day names, n the number n) and 8 rows (0 the heading, d the day d,
/// Monday = 1).
class TWeekModel {
 public:
  static constexpr int ColumnCount = BallCount + 1;
  static constexpr int RowCount = DaysInWeek + 1;

  explicit TWeekModel(TDrawsArchive& archive);

  /// "WeekLen": the window length, at least 1.
  int Length() const { return FLength; }
  void SetLength(int length) { FLength = std::max(1, length); }

  /// Counts the window; unless forced only when the archive (also in place), the offset or the
  /// length changed since the last build. True when counted.
  bool Refresh(bool force);
  /// The counts are those of the archive, the offset and the length as they are.
  bool Current() const { return FWatch.Inputs(FLength) == FInputs; }
  /// The count of number n (1..49) on day d (1..7); 0 outside.
  int Count(int n, int day) const;
  /// The largest count, the scale of the colours.
  int Largest() const { return FLargest; }
  /// The text of a data cell (column n, row d): the count, empty for 0.
  std::string CellText(int row, int column) const;
  /// The background of a data cell: white for few, full red for the largest count; white when empty.
  std::uint32_t CellColor(int row, int column) const;

  /// The chart for the current cell: by days (mode 1) seven points of the cell's number, by numbers
  /// (mode 0) 49 points of the cell's day.
  std::vector<TWeekPoint> ChartPoints(int mode, int row, int column) const;

  const TGridRange& Selection() const { return FSelection; }
  void SetSelection(const TGridRange& range) { FSelection = range; }
  /// The numbers of the selected columns, left to right, whatever the rows.
  std::vector<int> SelectedNumbers() const;

 private:
  const TDrawsArchive& FArchive;
  TArchiveWatch FWatch;
  int FLength = 1000;
  TViewInputs FInputs;
  std::array<std::array<int, DaysInWeek>, BallCount> FCounts{};
  int FLargest = 0;
  TGridRange FSelection;
};

/// "WeekChartMode" after the switch: a mode above 0 becomes 0, otherwise it grows by 1.
inline int NextWeekChartMode(int mode) { return mode > 0 ? 0 : mode + 1; }

}  // namespace numvex
