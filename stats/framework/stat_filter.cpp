// Filter passes over the combination list.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/stat_filter.h"

#include <cstring>
#include <exception>
#include <thread>

#include "stats/framework/NumvexFilters.h"
#include "stats/framework/statistics_list.h"
#include "support/host.h"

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
  TPassScope(TCustomStat& stat, const TStatDrawArray& selected, int last, bool sorted) : FStat(stat) {
    FStat.PreparePass(selected, last, sorted);
  }
  ~TPassScope() { FStat.FinishPass(); }
  TPassScope(const TPassScope&) = delete;
  TPassScope& operator=(const TPassScope&) = delete;

 private:
  TCustomStat& FStat;
};

}  // namespace

std::int64_t FilterPass(TCustomStat& stat, std::span<const TCombRec> source, TCombRec* target,
                        const TStatDrawArray& selected, int last, bool sorted, bool exclude) {
  TPassScope pass(stat, selected, last, sorted);
  const auto count = static_cast<std::int64_t>(source.size());
  if (count < SplitThreshold || !stat.CanSplitPass() || std::thread::hardware_concurrency() < 2)
    return stat.FilterBlock(source.data(), count, selected, last, sorted, exclude, target);

  // The second half is filtered into the second half of the target, then moved down behind the
  // first: the order is that of the sequential pass.
  const std::int64_t half = count / 2;
  std::int64_t secondKept = 0;
  std::exception_ptr failure;
  std::thread worker([&] {
    try {
      secondKept = stat.FilterBlock(source.data() + half, count - half, selected, last, sorted, exclude, target + half);
    } catch (...) {
      failure = std::current_exception();
    }
  });
  std::int64_t firstKept = 0;
  try {
    firstKept = stat.FilterBlock(source.data(), half, selected, last, sorted, exclude, target);
  } catch (...) {
    worker.join();
    throw;
  }
  worker.join();
  if (failure) std::rethrow_exception(failure);
  if (firstKept != half && secondKept > 0)
    std::memmove(target + firstKept, target + half, static_cast<std::size_t>(secondKept) * sizeof(TCombRec));
  return firstKept + secondKept;
}

void FilterByRows(TCustomStat& stat, const TStatDrawArray& selected, std::string_view valuesText,
                  std::string_view caption, bool exclude, int last, bool sorted, TFilterTarget& target) {
  target.SetCombCount(0);
  const std::span<const TCombRec> source = target.UndoCombs();
  // An empty list still gets its row in the applied filters, with 0 combinations left.
  if (!source.empty()) {
    const int reference = last < 0 ? 0 : last;
    stat.LoadDraws(-1, reference, sorted);
    target.SetCombCount(FilterPass(stat, source, target.CombsStorage(), selected, reference, sorted, exclude));
  }
  target.AddFilterLog(exclude, caption, valuesText);
}

void FilterCombinations(TCustomStat& stat, const TStatisticsList& lines, std::string_view caption, bool exclude,
                        int last, bool sorted, TFilterTarget& target, THost& host) {
  if (lines.SelectedCount() == 0) return;
  host.ShowStatus("Фильтрация комбинаций...");
  TBusyScope busy(host);
  try {
    FilterByRows(stat, lines.SelectedRows(), JoinTexts(lines.SelectedTexts()), caption, exclude, last, sorted, target);
  } catch (...) {
    host.ShowStatus("");
    throw;
  }
  host.ShowStatus("");
}

void FilterCombinations(const TStatList& list, const TStatMethod& method, const TStatisticsList& lines,
                        std::string_view caption, bool exclude, int last, bool sorted, TFilterTarget& target,
                        THost& host) {
  if (lines.SelectedCount() == 0) return;
  auto stat = method.CreateStat(list);
  FilterCombinations(*stat, lines, caption, exclude, last, sorted, target, host);
}

}  // namespace numvex
