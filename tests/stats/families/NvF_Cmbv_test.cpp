// Tests of the number combination statistics.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/families/NvF_Cmbv.h"

#include <gtest/gtest.h>

#include <map>

#include "core/draw_helpers.h"
#include "stats/families/row_texts.h"

namespace numvex::testing {
namespace {

using TTexts = std::vector<std::string>;

// Collects count consecutive codes starting at index first. Every index in that range must be
// valid for Item.
std::vector<std::string> Codes(const TStatList& list, int first, int count) {
  std::vector<std::string> codes;
  for (int i = first; i < first + count; ++i) codes.push_back(list.Item(i).Code());
  return codes;
}

TEST(NumberCombinationsRegistry, CodesCaptionsAndFlagsInOrder) {
  TStatFixture f;
  // The number-combination block starts right after PRC-2, and its nineteen codes must keep this
  // order.
  const int first = f.List.IndexOfCode("PRC-2") + 1;
  EXPECT_EQ(Codes(f.List, first, 19),
            (TTexts{"KNM2", "KNM3", "KNM4", "KNS2", "KNS3", "KNS4", "KNP21", "KNP22", "KNP23", "KNP24", "KNP25",
                    "KNP31", "KNP32", "KNP33", "KNP34", "KNP41", "KNP42", "KNP43", "KDS2"}));
  EXPECT_EQ(f.List.IndexOfCode("KNO2"), -1);  // the ascending tuples are not available
  EXPECT_EQ(f.DisplayName("KNM3"), "{ num } Сочетания из 3 чисел по всем числам тиража [ S ]");
  EXPECT_EQ(f.DisplayName("KNS4", false), "{ num } Сочетания из 4 соседних чисел тиража");
  EXPECT_EQ(f.DisplayName("KNP23", false), "{ num } Сочетания из 2-х чисел тиража начиная с 3 позиции");
  // With the argument 2, KNP42 gives the shared help code KNP4, while KNM2 with 0 keeps its own
  // code.
  EXPECT_EQ(f.Method("KNP42").StatClass.HelpCodeOf(2), "KNP4");
  EXPECT_EQ(f.Method("KNM2").StatClass.HelpCodeOf(0), "KNM2");
  EXPECT_FALSE(f.Method("KNP31").StatClass.IsNumeric);
  // A tuple text such as "8:9" has no numeric value, so parsing gives 0.
  EXPECT_EQ(f.Create("KNS2")->ParseNumericValue("8:9"), 0);
}

TEST(NumberCombinations, WorkedExample) {
  // All tuples come from the draw 5, 8, 9, 16, 17, 30: C(6,2) = 15 pairs, 5 adjacent pairs and 4
  // adjacent triples. KNPxy takes x numbers starting at position y, counted from 1.
  TStatFixture f({MakeDraw(1, {5, 8, 9, 16, 17, 30})});
  const auto texts = [&](const char* code) { return RowTexts(f, code, f.EvaluateAll(code).Rows); };
  EXPECT_EQ(texts("KNM2"), (TTexts{"5:8 #1", "5:9 #1", "5:16 #1", "5:17 #1", "5:30 #1", "8:9 #1", "8:16 #1", "8:17 #1",
                                   "8:30 #1", "9:16 #1", "9:17 #1", "9:30 #1", "16:17 #1", "16:30 #1", "17:30 #1"}));
  EXPECT_EQ(texts("KNS2"), (TTexts{"5:8 #1", "8:9 #1", "9:16 #1", "16:17 #1", "17:30 #1"}));
  EXPECT_EQ(texts("KNS3"), (TTexts{"5:8:9 #1", "8:9:16 #1", "9:16:17 #1", "16:17:30 #1"}));
  EXPECT_EQ(texts("KNP23"), (TTexts{"9:16 #1"}));
  EXPECT_EQ(texts("KNP41"), (TTexts{"5:8:9:16 #1"}));
  EXPECT_EQ(texts("KNP34"), (TTexts{"16:17:30 #1"}));
  // C(6,3) = 20 and C(6,4) = 15. Adjacent windows of four give 6 − 4 + 1 = 3.
  EXPECT_EQ(f.EvaluateAll("KNM3").Rows.size(), 20u);
  EXPECT_EQ(f.EvaluateAll("KNM4").Rows.size(), 15u);
  EXPECT_EQ(f.EvaluateAll("KNS4").Rows.size(), 3u);
  const auto row = f.EvaluateAll("KNM4").Rows[14];
  // The last four-number tuple in enumeration order is made of positions 3 to 6.
  EXPECT_EQ(row.Key, (TStatKey{9, 16, 17, 30}));
}

TEST(NumberCombinations, DrawnOrderTuplesNeverMatchAscendingCombinations) {
  // The draw is stored unsorted, so unsorted evaluation builds tuples in drawn order. Its first
  // pair is 17:5, whereas the sorted evaluation starts with 5:8.
  TStatFixture f({MakeDraw(1, {17, 5, 30, 8, 9, 16})});
  const TStatDrawArray unsorted = f.EvaluateAll("KNM2").Rows;
  EXPECT_EQ(RowTexts(f, "KNM2", unsorted).front(), "17:5 #1");
  EXPECT_EQ(RowTexts(f, "KNM2", f.EvaluateAll("KNM2", true).Rows).front(), "5:8 #1");
  const TStatDrawArray selected = {unsorted.front()};
  const TCombsArray sample = RandomCombSample(13, 3000);
  auto stat = f.Create("KNM2");
  // The ascending sample never holds 17 before 5. Keeping removes everything, while excluding
  // keeps the whole sample.
  EXPECT_TRUE(KeptByPass(*stat, sample, selected, 0, false).empty());
  EXPECT_EQ(KeptByPass(*stat, sample, selected, 0, true).size(), sample.size());
  EXPECT_FALSE(MatchesOne(*stat, MakeComb({5, 17, 20, 21, 22, 23}), selected));
}

TEST(NumberCombinations, TuplesMatchAtTheirRelativePositions) {
  TStatFixture f;
  struct TCase {
    const char* Code;
    TStatKey Key;
    std::initializer_list<int> Comb;
    bool Matches;
  };
  const TCase cases[] = {
      {"KNM3", {5, 9, 30, 0}, {5, 9, 11, 20, 30, 40}, true},
      {"KNM3", {5, 9, 30, 0}, {5, 8, 11, 20, 30, 40}, false},
      {"KNM2", {5, 9, 0, 0}, {9, 5, 1, 2, 3, 4}, false},  // a file's order counts
      {"KNM4", {1, 2, 48, 49}, {1, 2, 3, 4, 48, 49}, true},
      {"KNS2", {8, 16, 0, 0}, {1, 8, 16, 20, 30, 40}, true},
      {"KNS2", {8, 16, 0, 0}, {8, 9, 16, 20, 30, 40}, false},
      {"KNS3", {20, 30, 40, 0}, {1, 8, 16, 20, 30, 40}, true},
      {"KNP23", {9, 16, 0, 0}, {1, 2, 9, 16, 20, 30}, true},
      {"KNP23", {9, 16, 0, 0}, {9, 16, 20, 30, 40, 45}, false},
      {"KNP43", {3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, true},
      {"KNM2", {5, 9, 1, 0}, {5, 9, 11, 20, 30, 40}, false},  // an unused word that is not 0
      // Numbers from 64 up, as a damaged draw gives them, against a combination file.
      {"KNM2", {255, 3, 0, 0}, {255, 1, 3, 2, 4, 6}, true},
      {"KNS2", {64, 63, 0, 0}, {64, 63, 1, 2, 4, 6}, true},
      {"KNS2", {64, 63, 0, 0}, {64, 1, 63, 2, 4, 6}, false},
      {"KNP21", {200, 3, 0, 0}, {200, 3, 1, 2, 4, 6}, true},
      {"KNM3", {1, 300, 2, 0}, {1, 44, 2, 3, 4, 5}, false},  // a word above 255 is no number
  };
  for (const auto& c : cases) {
    const TCombRec comb = MakeComb(c.Comb);
    SCOPED_TRACE(std::string(c.Code) + " " + CombToText(comb));
    auto one = f.Create(c.Code);
    auto pass = f.Create(c.Code);
    // Each case selects its key together with the key 7:8:9:10, which none of the combinations
    // contain. A match must therefore come from the case key.
    const TStatDrawArray selected = SelectedKeys({c.Key, {7, 8, 9, 10}});
    // The single-combination check and the filter pass must agree on every case.
    EXPECT_EQ(MatchesOne(*one, comb, selected), c.Matches);
    EXPECT_EQ(KeptByPass(*pass, {comb}, selected, 0, false).size(), c.Matches ? 1u : 0u);
  }
}

/// Over the whole real archive KNM4 gathers tens of thousands of rows: each counted as often as its
/// tuple occurs, in order of first appearance.
TEST(NumberCombinations, LargeRowSetsOnTheRealArchive) {
  TStatFixture f(LoadRealDraws());
  // The default evaluation keeps drawn order. The reference below therefore builds its keys from
  // draw.Nums unsorted, in the same position order.
  const TStatDrawArray rows = f.EvaluateAll("KNM4").Rows;
  std::map<TStatKey, int> counts;
  TStatDrawArray firstSeen;
  for (const auto& draw : f.Draws) {
    const std::uint8_t* n = draw.Nums;
    for (int a = 0; a < 6; ++a)
      for (int b = a + 1; b < 6; ++b)
        for (int c = b + 1; c < 6; ++c)
          for (int d = c + 1; d < 6; ++d) {
            const TStatKey key = {n[a], n[b], n[c], n[d]};
            // The post-increment is zero only the first time a key is seen. That records the
            // first-appearance order the rows must follow.
            if (counts[key]++ == 0) firstSeen.emplace_back().Key = key;
          }
  }
  EXPECT_GT(rows.size(), 60000u);
  ASSERT_EQ(rows.size(), firstSeen.size());
  std::int64_t total = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ASSERT_EQ(rows[i].Key, firstSeen[i].Key) << i;
    EXPECT_EQ(rows[i].Count, counts[rows[i].Key]);
    total += rows[i].Count;
  }
  // Each draw yields C(6,4) = 15 tuples, and all of them are counted.
  EXPECT_EQ(total, 15 * static_cast<std::int64_t>(f.Draws.size()));
}

}  // namespace
}  // namespace numvex::testing
