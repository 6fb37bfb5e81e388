// Counts of the numbers by day of the week.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/week_model.h"

#include <algorithm>
#include <cmath>

#include "core/dates.h"
#include "workspace/draws_archive.h"

namespace numvex {

int DrawWeekDay(const TDrawRec& draw) {
  try {
    const TDateTime date = ParseDateText(draw.DateText.Str());
    // Dates at or below zero count as no date.
    const int sundayFirst = date > 0 ? DayOfWeek(date) : 0;
    // Turns a Sunday-first number into Monday = 1. For example, 2 becomes 1, 7 becomes 6 and 1
    // becomes 7; 0 stays 0.
    return sundayFirst == 0 ? 0 : (sundayFirst + 5) % DaysInWeek + 1;
  } catch (const std::exception&) {
    return 0;  // not a date
  }
}

TWeekModel::TWeekModel(TDrawsArchive& archive) : FArchive(archive), FWatch(archive) {}

bool TWeekModel::Refresh(bool force) {
  if (!force && Current()) return false;
  // The inputs are recorded before counting, so Current is true after this call.
  FInputs = FWatch.Inputs(FLength);
  FCounts = {};
  const int last = FArchive.AnalysisIndex();
  const TDrawsArray& draws = FArchive.Draws();
  // The window ends at the analysis index and holds at most FLength draws. Index 999 with length
  // 1000 covers 0..999; index 99 covers only 0..99; an index below 0 counts nothing.
  for (int index = std::max(0, last - FLength + 1); index <= last; ++index) {
    const TDrawRec& draw = draws[static_cast<std::size_t>(index)];
    const int day = DrawWeekDay(draw);
    if (day == 0) continue;
    for (std::uint8_t n : draw.Nums)
      if (n >= 1 && n <= BallCount) ++FCounts[n - 1u][static_cast<std::size_t>(day - 1)];
  }
  FLargest = 0;
  // Stays 0 when nothing was counted, and CellColor then returns white for every cell.
  for (const auto& days : FCounts) FLargest = std::max(FLargest, *std::max_element(days.begin(), days.end()));
  return true;
}

int TWeekModel::Count(int n, int day) const {
  if (n < 1 || n > BallCount || day < 1 || day > DaysInWeek) return 0;
  return FCounts[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(day - 1)];
}

std::string TWeekModel::CellText(int row, int column) const {
  // The column is the number and the row is the day.
  const int count = Count(column, row);
  return count > 0 ? std::to_string(count) : std::string();
}

std::uint32_t TWeekModel::CellColor(int row, int column) const {
  const int count = Count(column, row);
  if (count == 0 || FLargest == 0) return 0xFFFFFF;
  // The fade follows count/largest: the largest count gives 0, pure red; half of it gives 255 -
  // 128 = 127, that is 0xFF7F7F.
  const auto fade = static_cast<std::uint32_t>(255 - std::lround(count * 255.0 / FLargest));
  return 0xFF0000 | fade << 8 | fade;
}

std::vector<TWeekPoint> TWeekModel::ChartPoints(int mode, int row, int column) const {
  std::vector<TWeekPoint> points;
  if (mode == 1) {
    for (int day = 1; day <= DaysInWeek; ++day) points.push_back({day, Count(column, day)});
  } else {
    for (int n = 1; n <= BallCount; ++n) points.push_back({n, Count(n, row)});
  }
  return points;
}

std::vector<int> TWeekModel::SelectedNumbers() const {
  std::vector<int> numbers;
  if (FSelection.Empty()) return numbers;
  // Column 0 and columns past BallCount are not numbers, so they are cut off.
  for (int column = std::max(1, FSelection.Left); column <= std::min(BallCount, FSelection.Right); ++column)
    numbers.push_back(column);
  return numbers;
}

}  // namespace numvex
