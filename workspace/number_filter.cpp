// The filter of the combination list by the numbers selected in an analysis grid.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/number_filter.h"

#include <stdexcept>

#include "core/PrjConst.h"
#include "stats/framework/NumvexFilters.h"
#include "stats/framework/stat_context.h"
#include "stats/framework/stat_filter.h"
#include "support/errors.h"
#include "support/host.h"
#include "support/translation.h"

namespace numvex {

// Needs a non-empty range whose columns all lie in 1..BallCount, so a range that touches column 0
// fails.
bool TGridRange::InNumberColumns() const { return !Empty() && Left >= 1 && Right <= BallCount; }

// {3, 17, 42} gives "3; 17; 42", and an empty vector gives an empty string.
std::string JoinNumbers(const std::vector<int>& numbers) {
  std::string text;
  for (int n : numbers) {
    if (!text.empty()) text += "; ";
    text += std::to_string(n);
  }
  return text;
}

void FilterByNumbers(const TStatList& registry, TStatContext& context, const std::vector<int>& numbers,
                     std::string_view caption, bool exclude) {
  // Checked before any busy or status scope opens, so an empty selection throws with nothing
  // shown.
  if (numbers.empty()) throw TUserError(TranslateText("numvex", NoFilterValuesMessage));
  const TStatMethod* method = registry.Find("NUMS");
  if (method == nullptr) throw std::logic_error("the draw numbers method is not registered");
  TStatDrawArray selected;
  // Numbers outside 1..BallCount are left out of the rows, though JoinNumbers still lists them in
  // the log text. Each kept number fills the first key slot, and the other three slots are 0.
  for (int n : numbers)
    if (n >= 1 && n <= BallCount) selected.push_back({.Key = {static_cast<std::uint16_t>(n), 0, 0, 0}});
  TBusyScope busy(context.Host());
  TStatusScope status(context.Host(), TranslateText("numvex", "Фильтрация комбинаций..."));
  auto stat = method->CreateStat(registry);
  // Index of the newest considered draw: 1000 draws with offset 0 give 999, and with offset 10
  // give 989.
  const int last = static_cast<int>(context.Draws().size()) - 1 - context.DrawsOffset();
  FilterByRows(*stat, selected, JoinNumbers(numbers), caption, exclude, last, context.SortedDraws(),
               context.FilterTarget());
}

}  // namespace numvex
