// A family built as every new family is: a rule and a descriptor line, registered from its own table,
// with nothing added to the framework; the framework then writes its rows, texts, selection and test.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/rule_stat.h"

#include <gtest/gtest.h>

#include <atomic>

#include "core/comb_enumeration.h"
#include "stats/framework/prefetch.h"
#include "stats/stat_fixture.h"

namespace numvex::testing {
namespace {

/// How many of the six numbers lie above 40, pre-filled 0..6.
struct THighNumbersRule {
  static int Value(const std::uint8_t* n) {
    int high = 0;
    for (int k = 0; k < DrawSize; ++k) high += n[k] > 40 ? 1 : 0;
    return high;
  }
  static void Prefill(TStatRowSet& rows) { PrefillRange(rows, 0, DrawSize); }
};

/// The numbers shared with the reference draw (the window's last draw), one row per shared number;
/// a combination matches when it shares a selected number with it. The reference is read when a
/// pass starts, which this rule counts.
struct TSharedRule {
  static inline std::atomic<int> Selections = 0;
  static constexpr bool CombinationRows = false;
  template <class TEmit>
  static void ForEachDrawKey(const TRuleStep& step, TEmit&& emit) {
    const TDrawRec reference = step.Read(step.Last, false);
    for (std::uint8_t n : step.Member.CurrentDraw.Nums)
      for (std::uint8_t r : reference.Nums)
        if (n == r) emit(TStatKey{n, 0, 0, 0});
  }
  using TSelection = TByteSet;
  static TByteSet Select(const TRulePass& pass) {
    ++Selections;
    const TDrawRec reference = pass.Read(pass.Pass.Last, false);
    const TByteSet chosen = SelectedValues<TByteSet>(pass.Selected(), TKeyWords::K0);
    TByteSet shared;
    for (std::uint8_t r : reference.Nums)
      if (chosen.Has(r)) shared.Add(r);
    return shared;
  }
  static bool Test(const TByteSet& shared, const std::uint8_t* n) {
    return (shared.HasByte(n[0]) | shared.HasByte(n[1]) | shared.HasByte(n[2]) | shared.HasByte(n[3]) |
            shared.HasByte(n[4]) | shared.HasByte(n[5])) != 0;
  }
};

/// The same with the numbers of the window's last draw pre-filled, in their drawn order.
struct TSharedPrefilledRule : TSharedRule {
  static void Prefill(const TRuleStep& step, TStatRowSet& rows) {
    for (std::uint8_t r : step.Read(step.Last, false).Nums) PrefillRange(rows, r, r);
  }
};

using TstHighNumbers = TRuleStat<TCustomRatioStat, THighNumbersRule>;
using TstShared = TRuleStat<TCustomValuesStat, TSharedRule>;
using TstSharedPrefilled = TRuleStat<TCustomValuesStat, TSharedPrefilledRule>;

// clang-format off
constexpr TStatClass TestFamily[] = {
    {.CodeFormat = "HIGH", .CaptionFormat = "Числа выше 40", .Flags = FlagN, .Create = New<TstHighNumbers>},
    {.CodeFormat = "SHRD", .CaptionFormat = "Общие с последним тиражом числа", .Flags = FlagD, .Create = New<TstShared>},
    {.CodeFormat = "SHRP", .CaptionFormat = "Числа последнего тиража", .Flags = FlagD,
     .Create = New<TstSharedPrefilled>},
};
// clang-format on

struct TRuleStatTest : ::testing::Test {
  TRuleStatTest() : F({MakeDraw(1, {41, 2, 43, 4, 5, 49}), MakeDraw(2, {1, 2, 3, 41, 42, 7})}) {
    const std::vector<const TStatClass*> table = {&TestFamily[0], &TestFamily[1], &TestFamily[2]};
    F.List.BuildRegistry(table);
  }
  TStatFixture F;
};

TEST_F(TRuleStatTest, ARuleAndADescriptorLineMakeAMethod) {
  EXPECT_TRUE(F.Method("HIGH").StatClass.HasGraph());  // a ratio is a graph: its class says so
  EXPECT_FALSE(F.Method("SHRD").StatClass.HasGraph());
  const auto rows = F.EvaluateAll("HIGH").Rows;
  ASSERT_EQ(rows.size(), 7u);
  auto stat = F.Create("HIGH");
  EXPECT_EQ(stat->ValueText(rows[3]), "3:3");
  EXPECT_EQ(rows[3].Count, 1);  // the first draw
  EXPECT_EQ(rows[2].Count, 1);  // the second
  EXPECT_EQ(rows[3].LastDraw, 1);
  auto* graph = dynamic_cast<TCustomGraphStat*>(stat.get());
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(graph->DrawValue(0, 1, false), 3);
  // Its full set: C(9,k)·C(40,6−k) combinations have k numbers above 40.
  const TPrefetchData full = ComputeFullSet(F.List, F.Method("HIGH"));
  ASSERT_EQ(full.Records.size(), 7u);
  EXPECT_EQ(full.Records[0].Count, 3838380);
  EXPECT_EQ(full.Records[6].Count, 84);
  // Matches of a selection, one by one and in a pass.
  TStatDrawArray selected(1);
  selected[0].Key = {2, 0, 0, 0};
  const TCombsArray sample = RandomCombSample(7, 5000);
  EXPECT_EQ(KeptOneByOne(*stat, sample, selected, 1, false), KeptByPass(*stat, sample, selected, 1, false));
  EXPECT_TRUE(MatchesOne(*stat, MakeComb({41, 42, 1, 2, 3, 4}), selected));
}

TEST_F(TRuleStatTest, ADynamicRuleReadsItsReferenceOncePerPass) {
  // The first draw shares 41 and 2 with the last one, which shares all six numbers with itself.
  const auto rows = F.EvaluateAll("SHRD").Rows;
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0].Key[0], 41);
  EXPECT_EQ(rows[0].Count, 2);
  EXPECT_EQ(rows[2].Key[0], 1);
  EXPECT_EQ(rows[2].Count, 1);
  TStatDrawArray selected(2);
  selected[0].Key = {41, 0, 0, 0};
  selected[1].Key = {5, 0, 0, 0};  // not in the reference draw
  auto stat = F.Create("SHRD");
  TCombsArray combs;
  ForEachCombination([&](const TCombRec& comb) { combs.push_back(comb); }, 1, 1, 12);
  TSharedRule::Selections = 0;
  const auto kept = KeptByPass(*stat, combs, selected, 1, false);
  EXPECT_EQ(TSharedRule::Selections, 1);
  EXPECT_TRUE(kept.empty());  // no combination of 1..12 holds 41
  // 5 is shared with the first draw only: it counts when that draw is the reference.
  EXPECT_FALSE(MatchesOne(*stat, MakeComb({5, 6, 7, 8, 9, 10}), selected, 1));
  EXPECT_TRUE(MatchesOne(*stat, MakeComb({5, 6, 7, 8, 9, 10}), selected, 0));
}

TEST_F(TRuleStatTest, APrefillMayReadTheWindowsLastDraw) {
  // The window of the first draw pre-fills its own numbers; the window of both draws those of the second.
  auto stat = F.Create("SHRP");
  const auto first = EvaluateMethod(F.List, F.Method("SHRP"), TAnalysisWindow{0, 0}, {}, nullptr).Rows;
  ASSERT_EQ(first.size(), 6u);
  for (const auto& row : first) EXPECT_EQ(row.Count, 1);
  EXPECT_EQ(stat->ValueText(first[5]), "49");
  const auto both = F.EvaluateAll("SHRP").Rows;
  std::vector<int> keys;
  for (const auto& row : both) keys.push_back(row.Key[0]);
  EXPECT_EQ(keys, (std::vector<int>{1, 2, 3, 41, 42, 7}));
  EXPECT_EQ(both[3].Count, 2);  // 41 in both draws
  EXPECT_EQ(both[0].Count, 1);  // 1 in the second only
}

}  // namespace
}  // namespace numvex::testing
