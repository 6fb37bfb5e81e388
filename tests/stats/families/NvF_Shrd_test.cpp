// Tests of the shredding methods.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/families/NvF_Shrd.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/draw_helpers.h"
#include "stats/framework/prefetch.h"
#include "stats/stat_fixture.h"

namespace numvex::testing {
namespace {

/// A registry over draws with formula 1 (and its digits) replaced.
struct TShredFixture : TStatFixture {
  TShredFixture(TDrawsArray draws, const std::string& formula, int digits) : TStatFixture(std::move(draws)) {
    List.Config.Formulas[0] = formula;
    List.Config.FormulaDigits[0] = static_cast<std::uint8_t>(digits);
    List.BuildRegistry();
  }
};

/// Count of every value with a count, over K0 and K1.
std::map<std::uint32_t, int> ShredCountsOf(const TStatDrawArray& rows) {
  std::map<std::uint32_t, int> counts;
  for (const auto& row : rows)
    if (row.Count > 0) counts[KeyLow32(row.Key)] = row.Count;
  return counts;
}

TStatDrawArray SelectValues(std::initializer_list<std::uint32_t> values) {
  TStatDrawArray rows;
  for (std::uint32_t v : values) {
    TStatDrawRec row;
    row.Key = {static_cast<std::uint16_t>(v & 0xFFFF), static_cast<std::uint16_t>(v >> 16), 0, 0};
    rows.push_back(row);
  }
  return rows;
}

int GraphValue(const TStatFixture& f, const char* code, const TCombRec& comb, int index, bool sorted) {
  auto stat = f.Create(code);
  return dynamic_cast<TCustomGraphStat&>(*stat).CombinationValue(comb, index, index - 1, sorted);
}

TEST(ShreddingRegistry, LastThreeMethodsShowTheirFormulas) {
  TStatFixture f;
  ASSERT_GE(f.List.Count(), 3);
  const char* formulas[] = {"(n1+n2+n3)/(n4+n5+n6)", "(n4+n5+n6)/(n1+n2+n3)", "(n1+n3+n5)/(n2+n4+n6)"};
  for (int k = 0; k < 3; ++k) {
    const TStatMethod& method = f.List.Item(f.List.Count() - 3 + k);
    EXPECT_EQ(method.Code(), "SHR" + std::to_string(k + 1));
    EXPECT_EQ(method.Formula, formulas[k]);
    EXPECT_EQ(method.StatClass.Group, TStatGroup::Shredding);
    EXPECT_EQ(method.StatClass.HelpCodeOf(method.Param), "SHRx");
    EXPECT_TRUE(method.StatClass.IsNumeric);
  }
  EXPECT_EQ(f.DisplayName("SHR1"), "{ shr } Метод шинковки 1: (n1+n2+n3)/(n4+n5+n6) [ SNG ]");
  EXPECT_EQ(f.Preferences.FullCaption(f.Method("SHR3")), "Метод шинковки 3: (n1+n3+n5)/(n2+n4+n6)");
  // A changed formula renames the method at the next registry build.
  TShredFixture changed({}, "n1/7", 2);
  EXPECT_EQ(changed.Preferences.FullCaption(changed.Method("SHR1")), "Метод шинковки 1: n1/7");
}

TEST(TstShreddingStat, WorkedExampleWithTwoAndThreeDigits) {
  const TDrawRec draw = MakeDraw(1, {5, 12, 23, 31, 40, 44});
  EXPECT_EQ(ShredCountsOf(TShredFixture({draw}, "(n1+n2+n3)/(n4+n5+n6)", 2).EvaluateAll("SHR1").Rows),
            (std::map<std::uint32_t, int>{{34, 1}}));
  EXPECT_EQ(ShredCountsOf(TShredFixture({draw}, "(n1+n2+n3)/(n4+n5+n6)", 3).EvaluateAll("SHR1").Rows),
            (std::map<std::uint32_t, int>{{347, 1}}));
  // A plain sum is a whole number: every draw falls into row 0.
  EXPECT_EQ(ShredCountsOf(TShredFixture({draw, draw}, "n1+n2", 2).EvaluateAll("SHR1").Rows),
            (std::map<std::uint32_t, int>{{0, 2}}));
}

TEST(TstShreddingStat, DrawRowsReadTheTwoDrawsBeforeInTheSortedOrder) {
  // p1 / 7 and t1 / 7: the first number of the draw before and of the one before that.
  const TDrawsArray draws = {MakeDraw(1, {9, 3, 4, 5, 6, 7}), MakeDraw(2, {10, 2, 4, 5, 6, 7}),
                             MakeDraw(3, {1, 20, 30, 40, 45, 49})};
  TShredFixture byP(draws, "p1/7", 2);
  // Draw 1 has no draw before (0/7 = 0); draw 2 reads 9 (1.2857…), draw 3 reads 10 (1.4285…).
  EXPECT_EQ(ShredCountsOf(byP.EvaluateAll("SHR1").Rows), (std::map<std::uint32_t, int>{{0, 1}, {28, 1}, {42, 1}}));
  // Sorted, the first numbers are 3 and 2: 0.4285… and 0.2857….
  EXPECT_EQ(ShredCountsOf(byP.EvaluateAll("SHR1", true).Rows),
            (std::map<std::uint32_t, int>{{0, 1}, {42, 1}, {28, 1}}));
  EXPECT_EQ(ShredCountsOf(TShredFixture(draws, "t1/7", 3).EvaluateAll("SHR1").Rows),
            (std::map<std::uint32_t, int>{{0, 2}, {285, 1}}));
  // The graph of a draw is its row's value: a combination standing for draw 3 reads draws 2 and 1.
  EXPECT_EQ(GraphValue(byP, "SHR1", DrawToComb(draws[2]), 2, false), 42);
  EXPECT_EQ(GraphValue(byP, "SHR1", DrawToComb(draws[2]), 2, true), 28);
  EXPECT_EQ(GraphValue(byP, "SHR1", DrawToComb(draws[2]), 0, false), 0);
}

TEST(TstShreddingStat, MatchesValuesTheCombinationAsTheDrawAfterTheWindow) {
  const TDrawsArray draws = {MakeDraw(1, {8, 3, 4, 5, 6, 7}), MakeDraw(2, {12, 2, 4, 5, 6, 7}),
                             MakeDraw(3, {20, 2, 4, 5, 6, 7})};
  // (n1 + p1 + t1) / 7 with 1 digit; the window ends at draw 2: p = draw 2, t = draw 1.
  TShredFixture f(draws, "(n1+p1+t1)/7", 1);
  auto stat = f.Create("SHR1");
  const TCombRec comb = MakeComb({1, 9, 10, 11, 12, 13});  // (1 + 12 + 8) / 7 = 3: value 0
  EXPECT_TRUE(MatchesOne(*stat, comb, SelectValues({0}), 1));
  EXPECT_FALSE(MatchesOne(*stat, comb, SelectValues({1, 2, 3}), 1));
  // Ending at draw 3: (1 + 20 + 12) / 7 = 4.714…: value 7.
  EXPECT_TRUE(MatchesOne(*stat, comb, SelectValues({7}), 2));
  // Sorted, the first numbers of draws 3 and 2 are 2 and 2: (1 + 2 + 2) / 7 = 0.714…
  EXPECT_TRUE(MatchesOne(*stat, comb, SelectValues({7}), 2, true));
  EXPECT_FALSE(MatchesOne(*stat, comb, SelectValues({7}), 1, true));
}

TEST(TstShreddingStat, FiveDigitsKeepValuesAbove65535Whole) {
  // 7/10 with five digits is 70000, which does not fit one key word.
  TShredFixture f({MakeDraw(1, {7, 10, 1, 2, 3, 4})}, "n1/n2", 5);
  const auto rows = f.EvaluateAll("SHR1").Rows;
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(KeyLow32(rows[0].Key), 70000u);
  auto stat = f.Create("SHR1");
  EXPECT_EQ(stat->ValueText(rows[0]), "70000");
  EXPECT_EQ(stat->ParseNumericValue("70000"), 70000);
  const TCombRec comb = MakeComb({7, 10, 11, 12, 13, 14});
  EXPECT_TRUE(MatchesOne(*stat, comb, SelectValues({70000}), 0));
  EXPECT_FALSE(MatchesOne(*stat, comb, SelectValues({70000 & 0xFFFF}), 0));
  EXPECT_EQ(GraphValue(f, "SHR1", comb, 0, false), 70000);
}

TEST(TstShreddingStat, BrokenFormulaPutsEveryDrawIntoRowZero) {
  const TDrawsArray draws = {MakeDraw(1, {5, 12, 23, 31, 40, 44}), MakeDraw(2, {1, 2, 3, 4, 5, 6})};
  for (const char* formula : {"(n1+n2", "n7/3", "n1/(n2-n2)", "", "n1 % 7"}) {
    TShredFixture f(draws, formula, 2);
    EXPECT_EQ(ShredCountsOf(f.EvaluateAll("SHR1").Rows), (std::map<std::uint32_t, int>{{0, 2}})) << formula;
    EXPECT_TRUE(MatchesOne(*f.Create("SHR1"), MakeComb({1, 2, 3, 4, 5, 6}), SelectValues({0}), 1)) << formula;
  }
}

/// The full set is valued with empty draws before: a formula over p or t sees zeros.
TEST(TstShreddingStat, FullSetCountsFollowFromCombinatorics) {
  // n1 / 2 with one digit: 5 when the smallest number is odd, else 0.
  TShredFixture half({}, "n1/2", 1);
  const TPrefetchData data = ComputeFullSet(half.List, half.Method("SHR1"));
  std::int64_t odd = 0;
  for (int first = 1; first <= BallCount - 5; first += 2) odd += Binomial(BallCount - first, 5);
  ASSERT_EQ(data.Records.size(), 2u);
  EXPECT_EQ(data.Records[0].Key, (TStatKey{0, 0, 0, 0}));
  EXPECT_EQ(data.Records[0].Count, FullSetSize - odd);
  EXPECT_EQ(data.Records[1].Key, (TStatKey{5, 0, 0, 0}));
  EXPECT_EQ(data.Records[1].Count, odd);
  EXPECT_EQ(data.MinCount, std::min<std::int64_t>(odd, FullSetSize - odd));
  EXPECT_EQ(data.MaxCount, std::max<std::int64_t>(odd, FullSetSize - odd));

  TShredFixture previous({}, "(n1+p1)/(t1+7)", 2);
  const TPrefetchData flat = ComputeFullSet(previous.List, previous.Method("SHR1"));
  std::map<std::uint32_t, std::int64_t> counts;
  for (const auto& record : flat.Records) counts[KeyLow32(record.Key)] = record.Count;
  // n1 / 7: the smallest number n gives the decimals of n / 7.
  std::map<std::uint32_t, std::int64_t> expected;
  for (int first = 1; first <= BallCount - 5; ++first)
    expected[(first % 7) * 100 / 7] += Binomial(BallCount - first, 5);
  EXPECT_EQ(counts, expected);
}

}  // namespace
}  // namespace numvex::testing
