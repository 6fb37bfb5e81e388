// The rectangular selection of the analysis grids and the filter of the combination list by numbers.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/translation.h"

namespace numvex {

class TStatContext;
class TStatList;

/// A rectangular range of grid cells, columns Left..Right and rows Top..Bottom inclusive; empty when
/// nothing is selected.
struct TGridRange {
  int Left = 0;
  int Top = 0;
  int Right = -1;
  int Bottom = -1;

  bool Empty() const { return Right < Left || Bottom < Top; }
  /// The range lies within the number columns 1..49.
  bool InNumberColumns() const;
  friend bool operator==(const TGridRange&, const TGridRange&) = default;
};

/// The message when a selection holds no number.
constexpr const char* NoFilterValuesMessage =
    TranslatableText("numvex", "В выделенном диапазоне нет значений для фильтра!");

/// The numbers joined by "; ", as the applied-filters list shows them.
std::string JoinNumbers(const std::vector<int>& numbers);

/// Keeps (exclude false) or removes the combinations of the list that hold one of the numbers, by the
/// draw numbers method over the newest considered draw, with the undo point; the applied-filters list
/// gets a row named caption with the numbers. No numbers: TUserError NoFilterValuesMessage, the list
/// untouched.
void FilterByNumbers(const TStatList& registry, TStatContext& context, const std::vector<int>& numbers,
                     std::string_view caption, bool exclude);

}  // namespace numvex
