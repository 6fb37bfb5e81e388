// Tests of the filter passes and the filter history entries.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/stat_filter.h"

#include <gtest/gtest.h>

#include "stats/framework/statistics_list.h"
#include "stats/stat_fixture.h"

namespace numvex::testing {
namespace {

/// A combination list in memory that records its undo points and history entries.
class TMemoryTarget : public TFilterTarget {
 public:
  // Undo keeps the source combinations. Combs is a buffer of the same size into which the filter
  // writes the ones it keeps.
  explicit TMemoryTarget(TCombsArray combs) : Undo(std::move(combs)), Combs(Undo.size()) {}
  // Each filter pass counts one undo point and clears Count, so the count a log line shows belongs
  // to the current pass.
  std::span<const TCombRec> BeginFilter() override {
    ++UndoPoints;
    Count = 0;
    return Undo;
  }
  TCombRec* FilterStorage() override { return Combs.data(); }
  void EndFilter(std::int64_t kept) override { Count = kept; }
  // Log lines read "+ name | values | count" for keeping and "- ..." for removing. The count
  // appears only because EndFilter runs before AddFilterLog.
  void AddFilterLog(bool exclusion, std::string_view name, std::string_view values) override {
    Log.push_back((exclusion ? "- " : "+ ") + std::string(name) + " | " + std::string(values) + " | " +
                  std::to_string(Count));
  }
  // Kept returns the first Count entries of the buffer, so it is called after a filter pass.
  TCombsArray Kept() const { return TCombsArray(Combs.begin(), Combs.begin() + Count); }

  TCombsArray Undo;
  TCombsArray Combs;
  std::int64_t Count = -1;
  int UndoPoints = 0;
  std::vector<std::string> Log;
};

/// Every combination of 1..12 (924 of them), in lexicographic order.
TCombsArray SmallSet() {
  TCombsArray combs;
  ForEachCombination([&combs](const TCombRec& c) { combs.push_back(c); }, 1, LastFirstNumber(12), 12);
  return combs;
}

class TFilterTest : public ::testing::Test {
 protected:
  // Two draws are enough to give the EVEN lines their counts. The combinations filtered are all
  // 924 sets from 1..12.
  TFilterTest() : F({MakeDraw(1, {1, 2, 3, 4, 5, 6}), MakeDraw(2, {2, 4, 6, 8, 10, 11})}) {
    Lines.Refresh(F.List, F.Method("EVEN"), AnalysisWindow(2, 0, 2), {}, nullptr, F.List.Config.Weights);
  }
  TStatFixture F;
  TStatisticsList Lines;
};

TEST_F(TFilterTest, KeepAndRemoveWriteTheirHistoryEntries) {
  Lines.SelectByTexts({"3:3", "5:1"});
  const std::string caption = F.DisplayName("EVEN");
  TMemoryTarget keep(SmallSet());
  // false keeps the combinations whose even:odd split is one of the selected values.
  FilterCombinations(F.List, F.Method("EVEN"), Lines, caption, false, 1, false, keep, F.Host);
  // 1..12 has six even and six odd numbers: C(6,3)·C(6,3) + C(6,5)·C(6,1) = 400 + 36.
  EXPECT_EQ(keep.Count, 436);
  EXPECT_EQ(keep.UndoPoints, 1);
  ASSERT_EQ(keep.Log.size(), 1u);
  // Equal counts are ordered by value text.
  EXPECT_EQ(keep.Log[0], "+ { num } Количество четных чисел в тираже (Ч:Н) [ NG ] | 3:3; 5:1 | 436");
  // A status text is shown during the pass, then cleared, and the host is idle again afterwards.
  EXPECT_EQ(F.Host.StatusTexts().front(), "Фильтрация комбинаций...");
  EXPECT_EQ(F.Host.LastStatus(), "");
  EXPECT_TRUE(F.Host.IsIdle());

  TMemoryTarget remove(SmallSet());
  // true removes the selected splits instead: 924 - 436 = 488 remain.
  FilterCombinations(F.List, F.Method("EVEN"), Lines, "EVEN", true, 1, false, remove, F.Host);
  EXPECT_EQ(remove.Count, 924 - 436);
  EXPECT_EQ(remove.Log[0], "- EVEN | 3:3; 5:1 | 488");
}

TEST_F(TFilterTest, NothingSelectedOrNothingToFilter) {
  TMemoryTarget target(SmallSet());
  // With nothing selected, no pass starts: Count stays -1, and there is no undo point and no log
  // line.
  FilterCombinations(F.List, F.Method("EVEN"), Lines, "EVEN", false, 1, false, target, F.Host);
  EXPECT_EQ(target.Count, -1);
  EXPECT_EQ(target.UndoPoints, 0);
  EXPECT_TRUE(target.Log.empty());
  // An empty list is filtered as any other: its step gets its own row, with 0 combinations left.
  Lines.SelectAll(true);
  TMemoryTarget empty({});
  FilterCombinations(F.List, F.Method("EVEN"), Lines, "EVEN", true, 1, false, empty, F.Host);
  EXPECT_EQ(empty.Count, 0);
  ASSERT_EQ(empty.Log.size(), 1u);
  EXPECT_TRUE(empty.Log[0].starts_with("- EVEN | ")) << empty.Log[0];
  EXPECT_TRUE(empty.Log[0].ends_with(" | 0")) << empty.Log[0];
}

TEST_F(TFilterTest, OrderIsKept) {
  auto stat = F.Create("NUMS");
  TStatDrawArray selected(1);
  selected[0].Key = {12, 0, 0, 0};
  TMemoryTarget target(SmallSet());
  // Selecting the NUMS row with key 12 keeps the combinations that contain 12, which are the
  // C(11,5) ways to choose the other five numbers.
  FilterByRows(*stat, selected, "12", "NUMS", false, -5, false, target);
  const auto kept = target.Kept();
  ASSERT_EQ(kept.size(), 462u);  // C(11,5)
  EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end(), [](const TCombRec& a, const TCombRec& b) {
    return std::lexicographical_compare(a.Nums, a.Nums + 6, b.Nums, b.Nums + 6);
  }));
}

}  // namespace
}  // namespace numvex::testing
