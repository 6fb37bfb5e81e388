// Tests of the characteristic number statistics.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/families/NvF_HCH.h"

#include <gtest/gtest.h>

#include <map>

#include "core/comb_enumeration.h"
#include "core/draw_helpers.h"
#include "core/stat_rows.h"
#include "stats/families/row_texts.h"
#include "stats/framework/prefetch.h"
#include "stats/heavy_checks.h"

namespace numvex::testing {
namespace {

using TTexts = std::vector<std::string>;

// HCH1, HCH2 and HCH3 must sit together, right after an entry whose code starts with SS3C and
// right before SHR1. HCH2 is numeric and HCH3 is not, which matches the SNG and SD tags at the
// ends of the captions.
TEST(CharacteristicRegistry, CodesCaptionsAndFlags) {
  TStatFixture f;
  // After the transitions, before the shredding methods.
  const int first = f.List.IndexOfCode("HCH1");
  // The assertion must hold before Item(first - 1) is read, so the neighbour lookup never uses an
  // index below zero.
  ASSERT_GT(first, 0);
  EXPECT_TRUE(f.List.Item(first - 1).Code().starts_with("SS3C"));
  EXPECT_EQ(f.List.Item(first + 3).Code(), "SHR1");
  EXPECT_EQ(f.List.Item(first + 1).Code(), "HCH2");
  EXPECT_EQ(f.List.Item(first + 2).Code(), "HCH3");
  EXPECT_EQ(f.DisplayName("HCH1"), "{ hlv } Число Халвара 1 (только разность) [ SNG ]");
  EXPECT_EQ(f.DisplayName("HCH2"), "{ hlv } Число Халвара 2 (разность + сложение, если {0,1}) [ SNG ]");
  EXPECT_EQ(f.DisplayName("HCH3"), "{ hlv } Числа Халвара 3 (динамический, только фильтр) [ SD ]");
  EXPECT_TRUE(f.Method("HCH2").StatClass.IsNumeric);
  EXPECT_FALSE(f.Method("HCH3").StatClass.IsNumeric);
}

// Holds the draw in drawn order and the value that each of HCH1 and HCH2 must give for it.
struct TNumberCase {
  std::initializer_list<int> Draw;
  int Hch1;
  int Hch2;
};

TEST(Characteristic, NumbersOfDrawsCombinationsAndGraphs) {
  // The case {1, 2, 3, 4, 5, 31} traces as 1 1 1 1 26, then 0 0 0 25, 0 0 25, and 0 25. The last
  // pair is not {0,1}, so both members give the difference 25.
  const TNumberCase cases[] = {
      {{5, 8, 9, 16, 17, 30}, 2, 2},   // 3 1 7 1 13, 2 6 6 12, 4 0 6, 4 6
      {{1, 2, 3, 4, 5, 6}, 0, 0},      // every difference 1, then 0: x + y = 0
      {{2, 9, 13, 20, 31, 44}, 0, 2},  // ends in the pair 1, 1
      {{1, 2, 3, 4, 5, 7}, 1, 1},      // ends in 0, 1: x + y = 1
      {{1, 2, 3, 4, 5, 31}, 25, 25},
      {{30, 5, 8, 9, 16, 17}, 12, 12},  // drawn order: 25 3 1 7 1, 22 2 6 6, 20 4 0, 16 4
  };
  for (const auto& c : cases) {
    const TDrawRec draw = MakeDraw(1, c.Draw);
    // The fixture holds only this draw, so each evaluation gives exactly one row, and that row's
    // first key field is the number.
    TStatFixture f({draw});
    SCOPED_TRACE(CombToText(DrawToComb(draw)));
    ASSERT_EQ(f.EvaluateAll("HCH1").Rows.size(), 1u);
    EXPECT_EQ(f.EvaluateAll("HCH1").Rows[0].Key[0], c.Hch1);
    EXPECT_EQ(f.EvaluateAll("HCH2").Rows[0].Key[0], c.Hch2);
    for (const char* code : {"HCH1", "HCH2"}) {
      auto stat = f.Create(code);
      auto& graph = dynamic_cast<TCustomGraphStat&>(*stat);
      // The graph value of draw index 0, unsorted, must equal the evaluated key, so the graph path
      // and the row path agree.
      EXPECT_EQ(graph.DrawValue(0, 0, false), f.EvaluateAll(code).Rows[0].Key[0]);
      // code[3] tells HCH1 from HCH2 and picks that member's expected value as the single selected
      // key.
      const TStatDrawArray selected = SelectedKeys({{static_cast<std::uint16_t>(code[3] == '1' ? c.Hch1 : c.Hch2)}});
      // The draw's own combination must match a selection made of its own number.
      EXPECT_TRUE(MatchesOne(*stat, DrawToComb(draw), selected)) << code;
    }
  }
}

TEST(Characteristic, SortedDrawsTakeTheNumbersAscending) {
  // The draw in drawn order gives 12 (the last case above). With sorted = true it gives 2, the
  // same as the first case, and HCH3 then has that case's four rows.
  TStatFixture f({MakeDraw(1, {30, 5, 8, 9, 16, 17})});
  EXPECT_EQ(f.EvaluateAll("HCH1", true).Rows[0].Key[0], 2);
  EXPECT_EQ(f.EvaluateAll("HCH3", true).Rows.size(), 4u);
}

// Holds a draw and the expected HCH3 rows, written as "value #count" in row order.
struct TListCase {
  std::initializer_list<int> Draw;
  TTexts Rows;
};

TEST(HalvarList, TheNumberThenItsMultiplesDownToTwice) {
  // In these cases the multiples start at the square, or at the cube where the square is below 49.
  // They step down by the number to twice it, and only values up to 49 appear. For 10 the
  // multiples are 100, 90 and so on, of which only 40, 30 and 20 remain. A triangle ending in 0, 1
  // or 13, 12 ends in 1, so it takes the sum (1 or 25) and the text adds "(1)".
  const TListCase cases[] = {
      {{5, 8, 9, 16, 17, 30}, {"2 #0", "8 #0", "6 #0", "4 #0"}},  // 2² = 4 < 49: from 2³ = 8
      {{1, 2, 3, 4, 5, 9}, {"3 #0", "27 #0", "24 #0", "21 #0", "18 #0", "15 #0", "12 #0", "9 #0", "6 #0"}},
      {{1, 2, 3, 4, 5, 13}, {"7 #0", "49 #0", "42 #0", "35 #0", "28 #0", "21 #0", "14 #0"}},
      {{1, 2, 3, 4, 5, 16}, {"10 #0", "40 #0", "30 #0", "20 #0"}},
      {{1, 2, 3, 4, 5, 36}, {"30 #0"}},
      {{1, 2, 3, 4, 5, 6}, {"0 #0"}},         // no draw after the window: nothing drawn, not six zeros
      {{1, 2, 3, 4, 5, 7}, {"1 (1) #0"}},     // the triangle ends in 1: x + y, and the 1 in brackets
      {{1, 2, 3, 4, 18, 20}, {"25 (1) #0"}},  // its multiples from 625 on are no lottery numbers
      {{1, 2, 3, 4, 12, 42}, {"15 (1) #0", "45 #0", "30 #0"}},
  };
  for (const auto& c : cases) {
    // The draw is numbered 9, so every row must name 9 as its last draw. Each count is 0 because
    // no draw follows the window.
    TStatFixture f({MakeDraw(9, c.Draw)});
    const TStatDrawArray rows = f.EvaluateAll("HCH3").Rows;
    EXPECT_EQ(RowTexts(f, "HCH3", rows), c.Rows);
    for (const auto& row : rows) {
      EXPECT_EQ(row.LastDraw, 9);
      EXPECT_EQ(row.Depth, 1);
      EXPECT_EQ(row.PeriodMin, 0);
    }
  }
}

TEST(HalvarList, OnlyTheWindowsLastDrawByItsPlaceCountsTheDrawAfterIt) {
  // Every draw bears the same number: only the window's last draw (the third) yields rows, counted
  // against the fourth.
  TStatFixture f({MakeDraw(7, {5, 8, 9, 16, 17, 30}), MakeDraw(7, {1, 2, 3, 4, 5, 9}),
                  MakeDraw(7, {5, 8, 9, 16, 17, 30}), MakeDraw(7, {2, 8, 21, 22, 23, 24})});
  // The third draw gives 2, 8, 6 and 4. Against the fourth draw {2, 8, 21, ...}, only 2 and 8
  // count 1.
  EXPECT_EQ(RowTexts(f, "HCH3", EvaluateWindow(f, "HCH3", 0, 2).Rows), (TTexts{"2 #1", "8 #1", "6 #0", "4 #0"}));
  // The second draw gives the list for 3. Against the third draw, only 9 counts 1.
  EXPECT_EQ(RowTexts(f, "HCH3", EvaluateWindow(f, "HCH3", 0, 1).Rows),
            (TTexts{"3 #0", "27 #0", "24 #0", "21 #0", "18 #0", "15 #0", "12 #0", "9 #1", "6 #0"}));
  // The rows of a window's last draw never occur again.
  auto stat = f.Create("HCH3");
  // A lookup from index 2 finds no later draw that bears any of these rows, so every answer is -1.
  for (int fact : NextOccurrencesOf(*stat, EvaluateWindow(f, "HCH3", 0, 2).Rows, 2, false)) EXPECT_EQ(fact, -1);
}

TEST(HalvarList, CombinationsHoldingASelectedNumberMatch) {
  // This draw gives the single row "25 (1)". A combination holding 25 matches, and the same
  // combination with 26 in its place does not.
  TStatFixture f({MakeDraw(1, {1, 2, 3, 4, 18, 20})});
  auto stat = f.Create("HCH3");
  const TStatDrawArray rows = f.EvaluateAll("HCH3").Rows;
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_TRUE(MatchesOne(*stat, MakeComb({1, 2, 3, 4, 25, 40}), rows));
  EXPECT_FALSE(MatchesOne(*stat, MakeComb({1, 2, 3, 4, 26, 40}), rows));
}

/// The full-set files hold the count of every characteristic number over the ascending combinations,
/// byte for byte as the plain procedure writes them.
TEST(Characteristic, FullSetFilesEqualThePlainProcedure) {
  // The loop runs over every combination, so it only runs where HeavyChecks is set.
  if (!HeavyChecks) GTEST_SKIP() << "full sets run in optimised builds without sanitizers";
  TTempDir dir;
  TStatFixture f;
  TPrefetchStore store(f.List, dir.Path(), f.Host);
  // Mode 0 builds HCH1 and mode 1 builds HCH2. The same mode is passed to HalvarDiffBytes, so the
  // expected counts use the same rule.
  for (int mode : {0, 1}) {
    const std::string code = mode == 0 ? "HCH1" : "HCH2";
    std::map<int, std::int32_t> counts;
    ForEachCombination([&](const TCombRec& c) {
      std::uint8_t bytes[2] = {};
      HalvarDiffBytes(c.Nums, DrawSize, mode, bytes);
      // Only bytes[0], the number itself, is counted. bytes[1] is not used here.
      ++counts[bytes[0]];
    });
    TPrefetchData expected;
    // MinCount starts at the int32 maximum, so the first std::min takes the first real count.
    expected.MinCount = 2147483647;
    for (const auto& [value, count] : counts) {
      // std::map iterates in ascending key order, so the records come out sorted by value with the
      // remaining key fields at 0.
      expected.Records.push_back({{static_cast<std::uint16_t>(value), 0, 0, 0}, count});
      expected.MinCount = std::min(expected.MinCount, count);
      expected.MaxCount = std::max(expected.MaxCount, count);
    }
    // Build must produce the file before its bytes can be compared with the encoding of the
    // expected data.
    ASSERT_NE(store.Build(f.Method(code)), nullptr);
    EXPECT_EQ(ReadFileBytes(store.FilePath(f.Method(code))), EncodePrefetch(expected)) << code;
  }
}

}  // namespace
}  // namespace numvex::testing
