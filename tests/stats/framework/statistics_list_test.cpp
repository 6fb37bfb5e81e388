// Tests of the statistics list: column texts, "-" rules, weight, sort, selection and scenario values.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/statistics_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

#include "stats/stat_fixture.h"
#include "support/text_encoding.h"

namespace numvex::testing {
namespace {

using TLineTexts = std::array<std::string, StatColumnCount>;

TStatDrawRec Row(int count, int depth, int lastDraw, int norm = 0) {
  TStatDrawRec row;
  row.Count = count;
  row.Depth = depth;
  row.LastDraw = lastDraw;
  row.Norm = norm;
  row.PeriodMin = 2;
  row.PeriodMax = 9;
  row.Key = {7, 0, 0, 0};
  return row;
}

struct TTextsCase : ::testing::Test {
  TLineTexts Texts(const TStatDrawRec& row, int fact, bool normApplied) {
    TStatEvaluation e;
    e.Total = 60;
    e.MaxDepth = 10;
    e.WindowSize = 100;
    e.NormApplied = normApplied;
    return StatLineTexts(*Stat, row, fact, {e, F.List.Config.Weights});
  }
  TStatFixture F;
  std::unique_ptr<TCustomStat> Stat = F.Create("NUMS");
};

TEST_F(TTextsCase, FullLine) {
  const TLineTexts t = Texts(Row(10, 3, 50, 12), 57, true);
  const TLineTexts expected = {"7", "10",      "16,66667", "12", "-2", "-16,66667", "3",  "30,00", "5,00", "50",
                               "2", "10,0000", "9",        "60", "55", "56",        "57", "+3",    "-2",   "-1"};
  EXPECT_EQ(t, expected);  // the weight of count 10, norm 12, depth 3 is 5 with the default coefficients
}

TEST_F(TTextsCase, DashRules) {
  // Without comparison: columns 4 to 6.
  TLineTexts t = Texts(Row(10, 3, 50, 12), -1, false);
  EXPECT_EQ(t[3], "-");
  EXPECT_EQ(t[5], "-");
  EXPECT_EQ(t[8], "3,00");
  // No next occurrence: 17 to 20.
  for (int c = 16; c < 20; ++c) EXPECT_EQ(t[static_cast<std::size_t>(c)], "-");
  EXPECT_EQ(t[15], "56");
  // A pre-filled row: "-" from "Глубина" on, but count and percentage shown.
  t = Texts(Row(0, 0, 0), 5, true);
  EXPECT_EQ(t[1], "0");
  EXPECT_EQ(t[2], "0,00000");
  EXPECT_EQ(t[5], "0,00000");
  for (int c = 6; c < 20; ++c) EXPECT_EQ(t[static_cast<std::size_t>(c)], "-");
  // One occurrence: no periods and no ПРД, but СТФ = 2 × last and КРН = 3 × (last + 1) / 2.
  t = Texts(Row(1, 4, 41), 44, true);
  for (int c = 10; c < 14; ++c) EXPECT_EQ(t[static_cast<std::size_t>(c)], "-");
  EXPECT_EQ(t[14], "82");
  EXPECT_EQ(t[15], "63");  // 3 × 42 / 2 = 63
  EXPECT_EQ(t[17], "-");
  EXPECT_EQ(t[18], "+38");
  EXPECT_EQ(t[19], "+19");
  EXPECT_EQ(Texts(Row(1, 4, 40), 44, true)[15], "62");  // 61.5 ties to even
  EXPECT_EQ(Texts(Row(3, 1, 44), 44, true)[17], "+33");
  EXPECT_EQ(Texts(Row(2, 1, 44), 94, true)[17], "0");
}

TEST(CompareColumnTexts, IsAStrictWeakOrderWithNumbersFirst) {
  EXPECT_LT(CompareColumnTexts("9", "10"), 0);
  EXPECT_LT(CompareColumnTexts("-2,5", "1.5"), 0);
  EXPECT_EQ(CompareColumnTexts("2,50", "2.5"), 0);
  EXPECT_LT(CompareColumnTexts("+3", "4"), 0);
  EXPECT_LT(CompareColumnTexts("100", "-"), 0);
  EXPECT_GT(CompareColumnTexts("-", "5"), 0);
  EXPECT_EQ(CompareColumnTexts("ab", "AB"), 0);
  EXPECT_LT(CompareColumnTexts("2:4", "3:3"), 0);
  // Transitivity over a mixed sample.
  const std::vector<std::string> texts = {"1", "-", "10", "2:4", "1,5", "abc", "-3", "+2", "", "нЧ", "0,0"};
  for (const auto& a : texts)
    for (const auto& b : texts)
      for (const auto& c : texts) {
        if (CompareColumnTexts(a, b) < 0 && CompareColumnTexts(b, c) < 0) {
          EXPECT_LT(CompareColumnTexts(a, c), 0);
        }
        EXPECT_EQ(CompareColumnTexts(a, b), -CompareColumnTexts(b, a));
      }
}

TEST(CompareColumnTexts, TextsCompareAsCompareTextDoes) {
  using namespace std::string_literals;
  const std::vector<std::string> texts = {"12:34:45:49", "12:34:45:5", "12:34:45", "12:34:4", "ABCDEFGH",  "abcdefgh",
                                          "abcdefghi",   "abcdefgH",   "Abc",      "abc ",    "ёлка",      "Елка",
                                          "ab\0c"s,      "ab\0"s,      "a",        "ab:x",    "12 [1-7]x", "02 x 3"};
  for (const auto& a : texts)
    for (const auto& b : texts) {
      const int expected = CompareText(a, b);
      EXPECT_EQ(CompareColumnTexts(a, b), expected < 0 ? -1 : (expected > 0 ? 1 : 0)) << a << " / " << b;
    }
}

class TStatisticsListTest : public ::testing::Test {
 protected:
  TStatisticsListTest()
      : F({MakeDraw(1, {1, 2, 3, 4, 5, 6}), MakeDraw(2, {1, 2, 3, 7, 8, 9}), MakeDraw(3, {1, 10, 11, 12, 13, 14}),
           MakeDraw(4, {1, 2, 20, 21, 22, 23})}) {}
  void RefreshEven(int offset) {
    Lines.Refresh(F.List, F.Method("EVEN"), AnalysisWindow(4, offset, 10), {}, nullptr, F.List.Config.Weights);
  }
  TStatFixture F;
  TStatisticsList Lines;
};

TEST_F(TStatisticsListTest, RefreshSortsByCountAndFindsTheFact) {
  RefreshEven(1);
  ASSERT_EQ(Lines.Count(), 6);
  // Counts: 3:3 twice (draws 1, 2), 4:2 once (draw 3); the rest 0, first by value.
  EXPECT_EQ(Lines.Line(0).Texts[0], "1:5");
  EXPECT_EQ(Lines.Line(5).Texts[0], "3:3");
  EXPECT_EQ(Lines.Line(5).Texts[16], "4");  // draw 4 has 3 even numbers again
  EXPECT_EQ(Lines.Line(4).Texts[16], "-");
  Lines.Sort(0, false);
  EXPECT_EQ(Lines.Line(0).Texts[0], "6:0");
  Lines.Sort(-1, true);
  EXPECT_EQ(Lines.Line(0).Texts[0], "1:5");
  EXPECT_EQ(Lines.Line(2).Texts[0], "3:3");
}

TEST_F(TStatisticsListTest, SelectionAndScenarioValues) {
  RefreshEven(0);
  const auto missing = Lines.SelectByTexts({"3:3", "9:9"});
  EXPECT_EQ(missing, std::vector<std::string>{"9:9"});
  EXPECT_EQ(Lines.SelectedCount(), 1);
  EXPECT_EQ(Lines.SelectedRows()[0].Key[0], 3);
  EXPECT_EQ(Lines.SelectedTexts(), std::vector<std::string>{"3:3"});
  const int line = Lines.Count() - 1;
  const TStatValues v = Lines.GetStatValues(line);
  EXPECT_EQ(v[0], "3:3");
  EXPECT_EQ(v[1], "");
  EXPECT_EQ(v[2], "3");
  EXPECT_EQ(v[4], "-");  // no comparison
  EXPECT_EQ(v[6], "1");
  EXPECT_EQ(v[9], "1");  // period min between draws 1, 2 and 4
  EXPECT_EQ(v[11], "2");
  EXPECT_EQ(Lines.GetStatValues(99), TStatValues{});
}

/// The list tells every listener itself, whoever changes it (a tab, a scenario), and a listener that
/// goes away stops hearing.
TEST_F(TStatisticsListTest, EveryListenerHearsTheChangesOfItsKind) {
  int tab = 0;
  int scenario = 0;
  int selections = 0;
  const TSubscription tabListens = Lines.OnChanged([&] { ++tab; });
  std::optional<TSubscription> scenarioListens = Lines.OnChanged([&] { ++scenario; });
  const TSubscription selectionListens = Lines.OnSelectionChanged([&] { ++selections; });
  RefreshEven(0);  // cleared, filled, sorted
  EXPECT_EQ(tab, 3);
  EXPECT_EQ(scenario, 3);
  const int afterRefresh = selections;
  Lines.Select(0, true);
  Lines.Select(0, true);  // no change, no notice
  EXPECT_EQ(selections, afterRefresh + 1);
  EXPECT_EQ(tab, 3);
  scenarioListens.reset();
  Lines.Sort(2, false);
  EXPECT_EQ(tab, 4);
  EXPECT_EQ(scenario, 3);
}

/// Weights belong to an evaluation: two lists over one registry weigh their rows each their own way,
/// and the registry's configured weights stay as they are.
TEST_F(TStatisticsListTest, WeightsAreHandedToAnEvaluation) {
  TWeights counts;
  counts.Count = 1;
  counts.Deviation = 0;
  counts.Level = 0;
  TStatisticsList scenario;
  scenario.Refresh(F.List, F.Method("EVEN"), AnalysisWindow(4, 0, 10), {}, nullptr, counts);
  RefreshEven(0);
  const auto weight = [](const TStatisticsList& lines, const char* value) {
    for (int i = 0; i < lines.Count(); ++i)
      if (lines.Line(i).Texts[0] == value) return lines.Line(i).Texts[static_cast<std::size_t>(TStatColumn::Weight)];
    return std::string();
  };
  EXPECT_EQ(weight(scenario, "3:3"), "3,00");  // its count
  EXPECT_EQ(weight(Lines, "3:3"), "1,00");     // the configured weights: its depth
  EXPECT_EQ(F.List.Config.Weights.Count, 0);
}

/// A list of thousands of lines sorts, in each column and direction, as a stable sort of the lines by
/// their texts does.
TEST(TStatisticsListSort, EqualsAStableSortByTheTexts) {
  TDrawsArray draws = LoadRealDraws();
  draws.resize(300);
  TStatFixture f(std::move(draws));
  TStatisticsList lines;
  lines.Refresh(f.List, f.Method("KNM2"), AnalysisWindow(300, 0, 300), {}, nullptr, f.List.Config.Weights);
  ASSERT_GT(lines.Count(), 1000);
  for (int column : {-1, 0, 1, 8, 9, 12, 16})
    for (bool ascending : {true, false}) {
      std::vector<TStatLine> expected;
      for (int i = 0; i < lines.Count(); ++i) expected.push_back(lines.Line(i));
      const auto less = [&](const TStatLine& a, const TStatLine& b) {
        if (column < 0) return a.Ordinal < b.Ordinal;
        const auto c = static_cast<std::size_t>(column);
        int order = CompareColumnTexts(a.Texts[c], b.Texts[c]);
        if (order == 0) order = CompareColumnTexts(a.Texts[0], b.Texts[0]);
        return order < 0;
      };
      std::stable_sort(expected.begin(), expected.end(),
                       [&](const TStatLine& a, const TStatLine& b) { return ascending ? less(a, b) : less(b, a); });
      lines.Sort(column, ascending);
      for (int i = 0; i < lines.Count(); ++i)
        ASSERT_EQ(lines.Line(i).Ordinal, expected[static_cast<std::size_t>(i)].Ordinal) << column << " " << i;
    }
}

}  // namespace
}  // namespace numvex::testing
