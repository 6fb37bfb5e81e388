// Filter passes over the combination list.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/stat_filter.h"

#include <cstring>
#include <vector>

#include "stats/framework/NumvexFilters.h"
#include "stats/framework/parallel_split.h"
#include "stats/framework/statistics_list.h"
#include "support/host.h"
#include "support/translation.h"

namespace numvex {

namespace {

/// Below this many combinations a second thread costs more than it saves.
constexpr std::int64_t SplitThreshold = 1 << 20;

/// The values text of a filter step: the value texts joined by "; ".
std::string JoinTexts(const std::vector<std::string>& texts) {
  std::string joined;
  for (const auto& text : texts) {
    if (!joined.empty()) joined += "; ";
    joined += text;
  }
  return joined;
}

/// Ends the pass also when Matches throws.
class TPassScope {
 public:
  TPassScope(TCustomStat& stat, const TPassContext& pass) : FStat(stat) { FStat.PreparePass(pass); }
  ~TPassScope() { FStat.FinishPass(); }
  TPassScope(const TPassScope&) = delete;
  TPassScope& operator=(const TPassScope&) = delete;

 private:
  TCustomStat& FStat;
};

}  // namespace

std::int64_t FilterPass(TCustomStat& stat, std::span<const TCombRec> source, TCombRec* target,
                        const TPassContext& pass) {
  const auto count = static_cast<std::int64_t>(source.size());
  const int parts = SplitParts(stat, count, SplitThreshold);
  // Part k filters its share of the source into the same place of the target; the shares are then
  // moved down behind each other, so the order is that of the sequential pass.
  std::vector<std::int64_t> begin(static_cast<std::size_t>(parts) + 1);
  for (int part = 0; part <= parts; ++part) begin[static_cast<std::size_t>(part)] = count * part / parts;
  std::vector<std::int64_t> kept(static_cast<std::size_t>(parts));
  RunSplit(stat, parts, [&](TCustomStat& instance, int part) {
    const auto at = static_cast<std::size_t>(part);
    instance.LoadDraws(-1, pass.Last, pass.Sorted);
    TPassScope scope(instance, pass);
    kept[at] = instance.FilterBlock(source.data() + begin[at], begin[at + 1] - begin[at], pass, target + begin[at]);
  });
  std::int64_t total = kept[0];
  for (std::size_t part = 1; part < kept.size(); ++part) {
    if (total != begin[part] && kept[part] > 0)
      std::memmove(target + total, target + begin[part], static_cast<std::size_t>(kept[part]) * sizeof(TCombRec));
    total += kept[part];
  }
  return total;
}

void FilterByRows(TCustomStat& stat, const TStatDrawArray& selected, std::string_view valuesText,
                  std::string_view caption, bool exclude, int last, bool sorted, TFilterTarget& target) {
  const std::span<const TCombRec> source = target.BeginFilter();
  std::int64_t kept = 0;
  try {
    if (!source.empty()) {
      const TPassContext pass{selected, last < 0 ? 0 : last, sorted, exclude};
      kept = FilterPass(stat, source, target.FilterStorage(), pass);
    }
  } catch (...) {
    // The list stays as far as it was rebuilt: empty, with the undo point that restores it.
    target.EndFilter(0);
    throw;
  }
  target.EndFilter(kept);
  // An empty list still gets its row in the applied filters, with 0 combinations left.
  target.AddFilterLog(exclude, caption, valuesText);
}

void FilterCombinations(TCustomStat& stat, const TStatisticsList& lines, std::string_view caption, bool exclude,
                        int last, bool sorted, TFilterTarget& target, THost& host) {
  if (lines.SelectedCount() == 0) return;
  TBusyScope busy(host);
  TStatusScope status(host, TranslateText("numvex", "Фильтрация комбинаций..."));
  FilterByRows(stat, lines.SelectedRows(), JoinTexts(lines.SelectedTexts()), caption, exclude, last, sorted, target);
}

void FilterCombinations(const TStatList& list, const TStatMethod& method, const TStatisticsList& lines,
                        std::string_view caption, bool exclude, int last, bool sorted, TFilterTarget& target,
                        THost& host) {
  if (lines.SelectedCount() == 0) return;
  auto stat = method.CreateStat(list);
  FilterCombinations(*stat, lines, caption, exclude, last, sorted, target, host);
}

}  // namespace numvex
