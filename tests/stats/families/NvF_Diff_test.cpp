// Tests of the difference statistics.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/families/NvF_Diff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "stats/framework/prefetch.h"
#include "stats/framework/stat_filter.h"
#include "stats/stat_fixture.h"

namespace numvex::testing {
namespace {

/// The value texts of the counted rows, each with its count, in row order.
std::vector<std::string> CountedTexts(const TStatFixture& f, const std::string& code, bool sorted = false) {
  // Rows with a zero count are skipped, so pre-filled values the draws never reach do not appear
  // in the texts.
  auto stat = f.Create(code);
  std::vector<std::string> texts;
  for (const auto& row : f.EvaluateAll(code, sorted).Rows)
    if (row.Count > 0) texts.push_back(stat->ValueText(row) + " #" + std::to_string(row.Count));
  return texts;
}

using TTexts = std::vector<std::string>;

TEST(DiffRegistry, CodesCaptionsAndFlagsInOrder) {
  TStatFixture f;
  const int first = f.List.IndexOfCode("DIFA");
  // The difference block must follow S2T3 directly, with its five members in the order below.
  ASSERT_EQ(first, f.List.IndexOfCode("S2T3") + 1);
  const char* codes[] = {"DIFA", "DIFM", "DIFD", "DIFO", "DIFK"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(f.List.Item(first + i).Code(), codes[i]);
  EXPECT_EQ(f.Preferences.DisplayName(f.List.Item(first), true),
            "{ dif } Все разности между соседними позициями [ SN ]");
  EXPECT_EQ(f.Preferences.DisplayName(f.List.Item(first + 2), true),
            "{ dif } Разность между минимальным и максимальным числом [ NG ]");
  EXPECT_EQ(f.Preferences.DisplayName(f.List.Item(first + 4), true),
            "{ dif } Количество одинаковых разностей между соседними позициями [ SNG ]");
  EXPECT_EQ(f.Preferences.Caption(f.Method("KDS3")), "Сочетания из 3 разностей между числами");
  EXPECT_EQ(f.DisplayName("KDS4"), "{ dif } Сочетания из 4 разностей между числами [ S ]");
  // The KDS methods belong before the position methods starting with POS1.
  EXPECT_LT(f.List.IndexOfCode("KDS4"), f.List.IndexOfCode("POS1"));
  for (const char* code : {"DIFO", "KDS2", "KDS3", "KDS4"}) EXPECT_FALSE(f.Method(code).StatClass.IsNumeric) << code;
}

/// The worked example: draw 5, 8, 9, 16, 17, 30 with the gaps 3, 1, 7, 1, 13.
TEST(DiffWorkedExample, EveryMember) {
  TStatFixture f({MakeDraw(1, {5, 8, 9, 16, 17, 30})});
  // The gaps are 3, 1, 7, 1 and 13. DIFA lists the counted gaps in pre-filled order, so gap 1
  // comes first with a count of 2.
  EXPECT_EQ(CountedTexts(f, "DIFA"), (TTexts{"1 #2", "3 #1", "7 #1", "13 #1"}));  // pre-filled order 1..48
  EXPECT_EQ(CountedTexts(f, "DIFM"), TTexts{"13 #1"});
  // The spread is 30 − 5 = 25.
  EXPECT_EQ(CountedTexts(f, "DIFD"), TTexts{"25 #1"});
  // Each distinct gap appears with its multiplicity, in the order it first occurs.
  EXPECT_EQ(CountedTexts(f, "DIFO"), (TTexts{"3 x 1 #1", "1 x 2 #1", "7 x 1 #1", "13 x 1 #1"}));
  // The largest multiplicity is 2, for gap 1.
  EXPECT_EQ(CountedTexts(f, "DIFK"), TTexts{"2 #1"});
  // KDS2, KDS3 and KDS4 take windows of 2, 3 and 4 consecutive gaps.
  EXPECT_EQ(CountedTexts(f, "KDS2"), (TTexts{"3:1 #1", "1:7 #1", "7:1 #1", "1:13 #1"}));
  EXPECT_EQ(CountedTexts(f, "KDS3"), (TTexts{"3:1:7 #1", "1:7:1 #1", "7:1:13 #1"}));
  EXPECT_EQ(CountedTexts(f, "KDS4"), (TTexts{"3:1:7:1 #1", "1:7:1:13 #1"}));
}

TEST(DiffPrefills, FollowTheValueRanges) {
  // The gaps are 2, 3, 4, 5 and 6, so every multiplicity is 1.
  TStatFixture f({MakeDraw(1, {1, 3, 6, 10, 15, 21})});  // five different gaps
  // The row counts follow from the gaps: DIFA, DIFM and DIFD pre-fill 48 values each. DIFK
  // pre-fills 5, and DIFO gives one row per distinct gap. Five gaps give 4 pairs and 2 windows of
  // four.
  for (const auto& [code, size] : std::map<std::string, std::size_t>{
           {"DIFA", 48}, {"DIFM", 48}, {"DIFD", 48}, {"DIFK", 5}, {"DIFO", 5}, {"KDS2", 4}, {"KDS4", 2}})
    EXPECT_EQ(f.EvaluateAll(code).Rows.size(), size) << code;
  EXPECT_EQ(CountedTexts(f, "DIFK"), TTexts{"1 #1"});
  EXPECT_EQ(f.EvaluateAll("DIFA").Rows.front().Key[0], 1);
}

TEST(DiffDrawnOrder, GapsAreAbsoluteAndFollowTheSortedSwitch) {
  // In drawn order the gaps are |30−5| = 25, |5−17| = 12, |17−8| = 9, |8−16| = 8 and |16−9| = 7.
  // Sorted, the largest gap is 13.
  TStatFixture f({MakeDraw(1, {30, 5, 17, 8, 16, 9})});
  // Drawn order: gaps 25, 12, 9, 8, 7; spread 25 either way.
  EXPECT_EQ(CountedTexts(f, "DIFM"), TTexts{"25 #1"});
  EXPECT_EQ(CountedTexts(f, "DIFM", true), TTexts{"13 #1"});
  // The spread is max − min, so it stays 25 whatever the order.
  EXPECT_EQ(CountedTexts(f, "DIFD"), TTexts{"25 #1"});
  EXPECT_EQ(CountedTexts(f, "KDS2"), (TTexts{"25:12 #1", "12:9 #1", "9:8 #1", "8:7 #1"}));
  auto stat = f.Create("DIFM");
  // This call returns the drawn-order largest gap, 25.
  EXPECT_EQ(dynamic_cast<TCustomGraphStat*>(stat.get())->DrawValue(0, 0, false), 25);
}

TEST(DiffPeriods, OnlyTheFirstRowOfADrawTracksPeriods) {
  // The same draw numbered 1 and 4: gaps 1, 2, 3, 4, 5.
  TStatFixture f({MakeDraw(1, {1, 2, 4, 7, 11, 16}), MakeDraw(4, {1, 2, 4, 7, 11, 16})});
  // The same draw at numbers 1 and 4 gives each key a distance of 4 − 1 = 3. Only the first row a
  // draw adds (gap 1, and the window 1:2) stores that as a period, while the later rows still
  // update Count and PrevDraw.
  const auto difa = f.EvaluateAll("DIFA").Rows;
  EXPECT_EQ(FindRow(difa, 1)->PeriodMin, 3);
  EXPECT_EQ(FindRow(difa, 2)->PeriodMin, 0);
  EXPECT_EQ(FindRow(difa, 2)->Count, 2);
  EXPECT_EQ(FindRow(difa, 2)->PrevDraw, 4);
  const auto kds = f.EvaluateAll("KDS2").Rows;
  EXPECT_EQ(FindRow(kds, 1, 2)->PeriodMax, 3);
  EXPECT_EQ(FindRow(kds, 2, 3)->PeriodMax, 0);
  // Every DIFO row gets the period 3.
  for (const auto& row : f.EvaluateAll("DIFO").Rows) EXPECT_EQ(row.PeriodMin, 3);
}

TEST(DiffRepeats, RepeatedWindowsCountTwice) {
  // Gaps of 1, 1, 1, 1, 1 and of 0, 0, 0, 0, 0: five gaps give four pair windows and two windows
  // of four per draw.
  TStatFixture f({MakeDraw(1, {1, 2, 3, 4, 5, 6}), MakeDraw(2, {0, 0, 0, 0, 0, 0})});
  EXPECT_EQ(CountedTexts(f, "KDS2"), (TTexts{"1:1 #4", "0:0 #4"}));
  EXPECT_EQ(CountedTexts(f, "KDS4"), (TTexts{"1:1:1:1 #2", "0:0:0:0 #2"}));
  EXPECT_EQ(CountedTexts(f, "DIFO"), (TTexts{"1 x 5 #1", "0 x 5 #1"}));
  // A gap of 0 is not pre-filled: it gets its own row after 1..48.
  const auto difa = f.EvaluateAll("DIFA").Rows;
  // Gap 0 lies outside the pre-filled range 1..48, so it is appended as the 49th row.
  ASSERT_EQ(difa.size(), 49u);
  EXPECT_EQ(difa.back().Key[0], 0);
  EXPECT_EQ(difa.back().Count, 5);
}

TEST(DiffMatches, SelectedPairsAndWindows) {
  TStatFixture f;
  // The combination has the gaps 3, 1, 7, 1 and 13, spread 25, largest gap 13 and largest
  // multiplicity 2.
  const TCombRec comb = MakeComb({5, 8, 9, 16, 17, 30});
  auto selected = [](std::initializer_list<TStatKey> keys) {
    TStatDrawArray rows;
    for (const auto& key : keys) rows.push_back(TStatDrawRec{.Key = key});
    return rows;
  };
  struct TCase {
    const char* code;
    TStatKey key;
    bool matches;
  };
  // A DIFO key is a gap with its exact multiplicity. Windows must occur in this order, and a
  // non-zero word beyond the method's width makes the key fail.
  const TCase cases[] = {
      {"DIFO", {1, 2, 0, 0}, true},   {"DIFO", {1, 1, 0, 0}, false}, {"DIFO", {3, 1, 0, 0}, true},
      {"DIFO", {3, 1, 1, 0}, false},  {"KDS2", {7, 1, 0, 0}, true},  {"KDS2", {1, 3, 0, 0}, false},
      {"KDS2", {7, 1, 13, 0}, false}, {"KDS3", {7, 1, 13, 0}, true}, {"KDS4", {3, 1, 7, 1}, true},
      {"KDS4", {1, 7, 1, 3}, false},  {"DIFA", {13, 0, 0, 0}, true}, {"DIFA", {2, 0, 0, 0}, false},
      {"DIFK", {2, 0, 0, 0}, true},   {"DIFD", {25, 0, 0, 0}, true}, {"DIFM", {7, 0, 0, 0}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MatchesOne(*f.Create(c.code), comb, selected({c.key}), 0, false, false), c.matches)
        << c.code << " " << c.key[0] << ":" << c.key[1] << ":" << c.key[2] << ":" << c.key[3];
  // Bytes outside 1..49 (from a combination file) give gaps of 64 and more, matched exactly.
  const TCombRec odd = MakeComb({1, 200, 0, 0, 255, 0});  // gaps 199, 200, 0, 255, 255
  EXPECT_TRUE(MatchesOne(*f.Create("KDS2"), odd, selected({{199, 200, 0, 0}}), 0, false, false));
  EXPECT_TRUE(MatchesOne(*f.Create("KDS4"), odd, selected({{200, 0, 255, 255}}), 0, false, false));
  // The window at 199:200 continues with 0, so a third word of 1 does not match.
  EXPECT_FALSE(MatchesOne(*f.Create("KDS3"), odd, selected({{199, 200, 1, 0}}), 0, false, false));
  EXPECT_TRUE(MatchesOne(*f.Create("DIFO"), odd, selected({{255, 2, 0, 0}}), 0, false, false));
  EXPECT_TRUE(MatchesOne(*f.Create("DIFA"), odd, selected({{255, 0, 0, 0}}), 0, false, false));
  // The spread is 255 − 0. The largest multiplicity is 2, for gap 255.
  EXPECT_EQ(dynamic_cast<TCustomGraphStat*>(f.Create("DIFD").get())->CombinationValue(odd, 0, 0, false), 255);
  EXPECT_EQ(dynamic_cast<TCustomGraphStat*>(f.Create("DIFK").get())->CombinationValue(odd, 0, 0, false), 2);
}

/// DIFA: a gap g at a given position of a combination maps one to one onto five numbers of 1..49 − g,
/// so each position has C(49 − g, 5) combinations. DIFD: spread s has (49 − s) · C(s − 1, 4).
TEST(DiffFullSet, GapsAndSpreadFollowClosedForms) {
  // Six distinct numbers need 49 − g ≥ 5, so the gaps run from 1 to 44, giving 44 records. Each is
  // counted at all five positions, so gap 1 counts 5·C(48,5).
  TStatFixture f;
  const TPrefetchData gaps = ComputeFullSet(f.List, f.Method("DIFA"));
  ASSERT_EQ(gaps.Records.size(), 44u);
  for (const auto& record : gaps.Records)
    EXPECT_EQ(record.Count, 5 * BinomialExact(49 - record.Key[0], 5)) << record.Key[0];
  // A spread s needs 5 ≤ s ≤ 48, which again gives 44 values. The minimum has 49 − s choices and
  // the four inner numbers come from s − 1 values, so s = 5 gives 44·1.
  const TPrefetchData spread = ComputeFullSet(f.List, f.Method("DIFD"));
  ASSERT_EQ(spread.Records.size(), 44u);
  for (const auto& record : spread.Records)
    EXPECT_EQ(record.Count, (49 - record.Key[0]) * BinomialExact(record.Key[0] - 1, 4)) << record.Key[0];
}

/// DIFM, DIFO and DIFK against one plain enumeration of the full set.
TEST(DiffFullSet, LargestAndEqualGapsMatchAPlainEnumeration) {
  std::map<int, int> largest, equal;
  std::map<std::pair<int, int>, int> pairs;
  // Ascending combinations give gaps of at most 44 and multiplicities of at most 5, so arrays of
  // 49 and 6 cover them.
  int byLargest[49] = {}, byEqual[6] = {}, byPair[49][6] = {};
  ForEachCombination([&](const TCombRec& c) {
    const std::uint8_t* n = c.Nums;
    int gap[5], most = 0, same = 0;
    for (int k = 0; k < 5; ++k) gap[k] = n[k + 1] - n[k], most = std::max(most, gap[k]);
    for (int k = 0; k < 5; ++k) {
      int count = 0, earlier = 0;
      for (int j = 0; j < 5; ++j) count += gap[j] == gap[k], earlier += j < k && gap[j] == gap[k];
      // A (gap, multiplicity) pair is counted once per combination, at the gap's first occurrence.
      // This matches DIFO keeping one row per distinct gap.
      if (earlier == 0) ++byPair[gap[k]][count];
      same = std::max(same, count);
    }
    ++byLargest[most];
    ++byEqual[same];
  });
  for (int v = 0; v < 49; ++v) {
    if (byLargest[v] > 0) largest[v] = byLargest[v];
    for (int c = 0; c < 6; ++c)
      if (byPair[v][c] > 0) pairs[{v, c}] = byPair[v][c];
  }
  for (int c = 0; c < 6; ++c)
    if (byEqual[c] > 0) equal[c] = byEqual[c];
  TStatFixture f;
  // The number of records must equal the number of values the enumeration reached, and each
  // record's count must equal the enumerated count for its key.
  const auto check = [&](const std::string& code, std::size_t size, auto&& expected) {
    const TPrefetchData data = ComputeFullSet(f.List, f.Method(code));
    ASSERT_EQ(data.Records.size(), size) << code;
    for (const auto& record : data.Records) EXPECT_EQ(record.Count, expected(record.Key)) << code;
  };
  check("DIFM", largest.size(), [&](const TStatKey& key) { return largest.at(key[0]); });
  check("DIFK", equal.size(), [&](const TStatKey& key) { return equal.at(key[0]); });
  check("DIFO", pairs.size(), [&](const TStatKey& key) { return pairs.at({key[0], key[1]}); });
}

/// Every combination of a random sample is kept exactly when Matches says so, for every member.
TEST(DiffFilterPass, EqualsMatchesOnARandomSample) {
  TStatFixture f(testing::LoadRealDraws());
  const TCombsArray sample = testing::RandomCombSample(20240412, 3000);
  for (const char* code : {"DIFA", "DIFM", "DIFD", "DIFO", "DIFK", "KDS2", "KDS3", "KDS4"}) {
    auto stat = f.Create(code);
    TStatDrawArray selected;
    const auto rows = f.EvaluateAll(code).Rows;
    // Every fifth row is selected, so the filter sees a spread of values rather than a single one.
    for (std::size_t i = 0; i < rows.size(); i += 5) selected.push_back(rows[i]);
    for (bool exclude : {false, true}) {
      // Checking one combination at a time is the reference that the filter pass must reproduce,
      // both when keeping and when excluding.
      const TCombsArray expected = testing::KeptOneByOne(*stat, sample, selected, 0, exclude);
      EXPECT_EQ(testing::KeptByPass(*stat, sample, selected, 0, exclude), expected)
          << code << (exclude ? " remove" : " keep");
      if (!exclude) {
        // Keeping must retain some combinations, so that the comparison is not between two empty
        // results.
        EXPECT_GT(expected.size(), 0u) << code;
      }
    }
  }
}

}  // namespace
}  // namespace numvex::testing
