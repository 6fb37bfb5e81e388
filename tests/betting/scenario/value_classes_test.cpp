// Value classes give the same filter passes as the methods themselves.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/scenario/value_classes.h"

#include <gtest/gtest.h>

#include "stats/stat_fixture.h"

namespace numvex::testing {

namespace {

TEST(ValueClasses, EveryFixedValueMethodFiltersAsItsOwnPass) {
  TStatFixture fixture(LoadRealDraws());
  std::vector<TCombRec> list;
  TCombRec c{};
  // The six nested loops list every strictly increasing combination of six numbers from 1 to 18,
  // C(18,6) = 18564 in all, each sorted and none repeated, so both filters run over the same
  // sorted list.
  for (c.Nums[0] = 1; c.Nums[0] <= 18; ++c.Nums[0])
    for (c.Nums[1] = c.Nums[0] + 1; c.Nums[1] <= 18; ++c.Nums[1])
      for (c.Nums[2] = c.Nums[1] + 1; c.Nums[2] <= 18; ++c.Nums[2])
        for (c.Nums[3] = c.Nums[2] + 1; c.Nums[3] <= 18; ++c.Nums[3])
          for (c.Nums[4] = c.Nums[3] + 1; c.Nums[4] <= 18; ++c.Nums[4])
            for (c.Nums[5] = c.Nums[4] + 1; c.Nums[5] <= 18; ++c.Nums[5]) list.push_back(c);
  TValueClassCache cache;
  cache.Reset(list);
  const int last = static_cast<int>(fixture.Draws.size()) - 1;
  int checked = 0;
  for (int m = 0; m < fixture.List.Count(); ++m) {
    const TStatMethod& method = fixture.List.Item(m);
    // A null result means the method has no value classes; such methods are skipped and do not
    // count towards checked.
    const TValueClasses* classes = cache.Classes(method, fixture.List, false);
    if (classes == nullptr) continue;
    ++checked;
    const TStatDrawArray rows = fixture.EvaluateAll(method.Code()).Rows;
    TStatDrawArray selected;
    // Only every second row (indices 0, 2, 4 and so on) is selected, so the pass keeps or drops
    // combinations by a partial set of values rather than all of them.
    for (std::size_t i = 0; i < rows.size(); i += 2) selected.push_back(rows[i]);
    for (bool exclude : {false, true}) {
      const TPassContext pass{selected, last, false, exclude};
      std::vector<TCombRec> plain(list.size()), cached(list.size());
      // Each filter gets a stat of its own, so neither run starts from a stat the other has
      // already used.
      auto stat = method.CreateStat(fixture.List);
      const std::int64_t expected = FilterPass(*stat, list, plain.data(), pass);
      auto other = method.CreateStat(fixture.List);
      ASSERT_EQ(FilterByClasses(*classes, *other, list, cached.data(), pass), expected) << method.Code();
      // Both buffers were sized for the whole list; cutting them to the count written compares
      // only the combinations each filter wrote, in their order.
      plain.resize(static_cast<std::size_t>(expected));
      cached.resize(static_cast<std::size_t>(expected));
      ASSERT_TRUE(plain == cached) << method.Code();
    }
  }
  // More than 20 methods must have had classes, so the loop cannot pass by skipping nearly
  // everything.
  EXPECT_GT(checked, 20);
  // Methods whose value reads other draws have no classes.
  EXPECT_EQ(cache.Classes(fixture.Method("SUMC"), fixture.List, false), nullptr);
  EXPECT_NE(cache.Classes(fixture.Method("SUMS"), fixture.List, false), nullptr);
}

}  // namespace

}  // namespace numvex::testing
