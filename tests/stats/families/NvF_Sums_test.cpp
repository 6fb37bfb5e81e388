// Tests of the sum statistics.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/families/NvF_Sums.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/draw_helpers.h"
#include "stats/framework/prefetch.h"
#include "stats/framework/stat_filter.h"
#include "stats/stat_fixture.h"

namespace numvex::testing {
namespace {

/// The 32-bit value over K0 (low half) and K1 as a key.
TStatKey Key32(int v) {
  // The cast to uint32_t keeps the two's-complement bits, so 130 gives K0 = 130 and K1 = 0, while
  // -1 gives 0xFFFF in both K0 and K1; K2 and K3 stay 0.
  const auto u = static_cast<std::uint32_t>(v);
  return {static_cast<std::uint16_t>(u & 0xFFFF), static_cast<std::uint16_t>(u >> 16), 0, 0};
}

/// Six different ascending numbers with the sum s (21..279), raised from the top position down.
TDrawRec DrawWithSum(int number, int s) {
  // 1..6 is the smallest draw, with sum 21, so s - 21 is what must be added.
  int nums[6] = {1, 2, 3, 4, 5, 6};
  int rest = s - 21;
  for (int i = 5; i >= 0 && rest > 0; --i) {
    // The cap 44 + i lets position 5 reach 49 and position 0 reach 44. Each lower position is
    // raised only after all above it are full, so the numbers stay ascending and distinct. For s =
    // 190 the remainder 169 fills 49, 48 and 47, then adds 40 to position 2, giving {1, 2, 43, 47,
    // 48, 49}.
    const int step = std::min(rest, 44 + i - nums[i]);  // position i holds at most 44 + i
    nums[i] += step;
    rest -= step;
  }
  return MakeDraw(number, {nums[0], nums[1], nums[2], nums[3], nums[4], nums[5]});
}

/// Draws numbered 1.. with the given sums, oldest first.
TDrawsArray DrawsWithSums(std::initializer_list<int> sums) {
  TDrawsArray draws;
  // Numbers follow the current size, so a draw's index is always its number minus one.
  for (int s : sums) draws.push_back(DrawWithSum(static_cast<int>(draws.size()) + 1, s));
  return draws;
}

// Both option flags are off; the first is the sorted reading, as CheckEvaluation passes it. The
// window runs from index first to index last.
TStatEvaluation Evaluate(const TStatFixture& f, const std::string& code, int first, int last) {
  return EvaluateMethod(f.List, f.Method(code), TAnalysisWindow{first, last}, {false, false}, nullptr);
}

// Rows with a zero count are dropped, so pre-filled members such as SUMS (259 rows) yield only the
// counted values. Each value is written as its text followed by " #count".
std::vector<std::string> CountedTexts(const TStatFixture& f, const std::string& code, const TStatEvaluation& e) {
  auto stat = f.Create(code);
  std::vector<std::string> texts;
  for (const auto& row : e.Rows)
    if (row.Count > 0) texts.push_back(stat->ValueText(row) + " #" + std::to_string(row.Count));
  return texts;
}

// Only the key is set; every other field keeps its default.
TStatDrawRec SelectedRow(const TStatKey& key) {
  TStatDrawRec row;
  row.Key = key;
  return row;
}

// The ten sum members sit directly after PRMV in this order, so the loop can index them from
// first.
TEST(SumsRegistry, CodesCaptionsAndFlagsInOrder) {
  TStatFixture f;
  const int first = f.List.IndexOfCode("SUMS");
  ASSERT_EQ(first, f.List.IndexOfCode("PRMV") + 1);
  const char* codes[] = {"SUMS", "SUM1", "SUM2", "SUM3", "SUMC", "SUMV", "SUMT", "SUME", "SUMP", "S2T3"};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(f.List.Item(first + i).Code(), codes[i]);
  EXPECT_EQ(f.Preferences.DisplayName(f.List.Item(first), true), "{ sum } Сумма тиража: все значения [ NG ]");
  EXPECT_EQ(f.Preferences.Caption(f.Method("SUM1")), "Сумма тиража: диапазон 1 (1/3)");
  EXPECT_EQ(f.Preferences.Caption(f.Method("SUM2")), "Сумма тиража: диапазон 2 (1/2)");
  EXPECT_EQ(f.Preferences.Caption(f.Method("SUM3")), "Сумма тиража: диапазон 3 (2/3)");
  EXPECT_EQ(f.Preferences.DisplayName(f.List.Item(first + 4), true), "{ sum } Сумма тиража: изменения (точно) [ DG ]");
  EXPECT_EQ(f.Preferences.DisplayName(f.List.Item(first + 5), true),
            "{ sum } Сумма тиража: изменения (диапазон) [ D ]");
  for (const char* code : {"SUM1", "SUMC", "SUMV", "SUMT"}) EXPECT_FALSE(f.Method(code).StatClass.IsNumeric) << code;
  for (const char* code : {"SUMS", "SUME", "SUMP", "S2T3"}) EXPECT_TRUE(f.Method(code).StatClass.IsNumeric) << code;
}

// Sums of six distinct numbers from 1..49 run from 21 (1..6) to 279 (44..49), which is 259 rows.
// The one draw sums to 3 + 8 + 15 + 22 + 40 + 41 = 129.
TEST(TstSumValues, PrefillsEverySumAndCountsTheDraw) {
  TStatFixture f({MakeDraw(1, {3, 8, 15, 22, 40, 41})});
  const auto rows = f.EvaluateAll("SUMS").Rows;
  ASSERT_EQ(rows.size(), 259u);
  EXPECT_EQ(rows.front().Key[0], 21);
  EXPECT_EQ(rows.back().Key[0], 279);
  EXPECT_EQ(CountedTexts(f, "SUMS", f.EvaluateAll("SUMS")), std::vector<std::string>{"129 #1"});
}

// The draws sum to 190 and 191, on either side of SUM2's upper bound. Key 1 is the range row and
// key 0 is the rest row; SUM1 and SUM3 print their own bounds.
TEST(TstSumRanges, RangeBoundsAndTexts) {
  TStatFixture f(DrawsWithSums({190, 191}));
  EXPECT_EQ(CountedTexts(f, "SUM2", Evaluate(f, "SUM2", 0, 0)), std::vector<std::string>{"110-190 #1"});
  EXPECT_EQ(CountedTexts(f, "SUM2", Evaluate(f, "SUM2", 1, 1)), std::vector<std::string>{"Остальные #1"});
  const auto rows = f.EvaluateAll("SUM3").Rows;
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Key[0], 0);
  EXPECT_EQ(f.Create("SUM1")->ValueText(rows[1]), "100-200");
  EXPECT_EQ(f.Create("SUM3")->ValueText(rows[1]), "120-180");
}

// With both rows selected, the range row decides, so 191 no longer matches even though the rest
// row is selected.
TEST(TstSumRanges, SelectingTheRangeWinsOverTheRest) {
  TStatFixture f;
  auto stat = f.Create("SUM2");
  const TCombRec inside = MakeComb({10, 20, 30, 40, 44, 46});   // 190
  const TCombRec outside = MakeComb({11, 20, 30, 40, 44, 46});  // 191
  const TStatDrawArray range = {SelectedRow({1, 0, 0, 0})};
  const TStatDrawArray rest = {SelectedRow({0, 0, 0, 0})};
  const TStatDrawArray both = {SelectedRow({0, 0, 0, 0}), SelectedRow({1, 0, 0, 0})};
  EXPECT_TRUE(MatchesOne(*stat, inside, range, 0, false, false));
  EXPECT_FALSE(MatchesOne(*stat, outside, range, 0, false, false));
  EXPECT_FALSE(MatchesOne(*stat, inside, rest, 0, false, false));
  EXPECT_TRUE(MatchesOne(*stat, outside, rest, 0, false, false));
  EXPECT_TRUE(MatchesOne(*stat, inside, both, 0, false, false));
  EXPECT_FALSE(MatchesOne(*stat, outside, both, 0, false, false));
}

TEST(TstSumChange, RecordsWhatFollowedTheReferenceSum) {
  // Sums 120, 125, 150, 130, 120, 99, 150: the reference (last) sum is 150; its earlier occurrence at
  // index 2 was followed by 130.
  TStatFixture f(DrawsWithSums({120, 125, 150, 130, 120, 99, 150}));
  // The whole window ends at index 6 (sum 150). The earlier 150 at index 2 was followed by 130, a
  // change of -20.
  EXPECT_EQ(CountedTexts(f, "SUMC", f.EvaluateAll("SUMC")), std::vector<std::string>{"- 20 : 150 - 20 = 130 #1"});
  // With the window ending at index 4 the reference sum is 120, followed by 125 and by 99.
  EXPECT_EQ(CountedTexts(f, "SUMC", Evaluate(f, "SUMC", 0, 4)), std::vector<std::string>{"+05 : 120 + 5 = 125 #1"});
  // A window ending at index 5 has the reference sum 99, which occurs nowhere earlier, so no row
  // is counted.
  EXPECT_EQ(CountedTexts(f, "SUMC", Evaluate(f, "SUMC", 0, 5)), std::vector<std::string>{});
  // SUMT keeps only the direction: 120 → 125 rises ("+"), while 150 → 130 in the whole window
  // falls ("-").
  EXPECT_EQ(CountedTexts(f, "SUMT", Evaluate(f, "SUMT", 0, 4)), std::vector<std::string>{"+ #1"});
  EXPECT_EQ(CountedTexts(f, "SUMT", f.EvaluateAll("SUMT")), std::vector<std::string>{"- #1"});
}

// All three sums differ, so the reference 120 has no earlier occurrence.
TEST(TstSumChange, NoRowsWithoutAMatchingPredecessor) {
  TStatFixture f(DrawsWithSums({100, 110, 120}));
  EXPECT_TRUE(f.EvaluateAll("SUMC").Rows.empty());
  // SUMT keeps its three pre-filled rows, in the order "=", "+", "-".
  const auto rows = f.EvaluateAll("SUMT").Rows;
  auto stat = f.Create("SUMT");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(stat->ValueText(rows[0]) + stat->ValueText(rows[1]) + stat->ValueText(rows[2]), "=+-");
  // The falling row's key is -1 spread over K0 and K1.
  EXPECT_EQ(rows[2].Key, Key32(-1));
  for (const auto& row : rows) EXPECT_EQ(row.Count, 0);
}

TEST(TstSumChange, FirstDrawHasAnAllZeroPredecessor) {
  // The first draw counts only when the reference sum is 0, as for a window ending at a zero draw.
  TDrawsArray draws = DrawsWithSums({150});
  // The zero draw at index 1 makes the reference sum 0. The first draw then counts as following an
  // all-zero draw: 0 + 150 = 150.
  draws.push_back(MakeDraw(2, {0, 0, 0, 0, 0, 0}));
  TStatFixture f(std::move(draws));
  EXPECT_EQ(CountedTexts(f, "SUMC", f.EvaluateAll("SUMC")), std::vector<std::string>{"+150 : 0 + 150 = 150 #1"});
}

TEST(TstSumChangeSome, BandAroundTheReferenceSumIsInclusive) {
  // Reference sum 150: the predecessors 125 and 175 are inside the band, 124 and 176 outside.
  TStatFixture f(DrawsWithSums({125, 118, 175, 187, 124, 100, 176, 30, 150}));
  // 125 is followed by 118 (-7) and 175 by 187 (+12). The changes after 124 and 176 are not
  // counted.
  EXPECT_EQ(CountedTexts(f, "SUMV", f.EvaluateAll("SUMV")), (std::vector<std::string>{"- 07 #1", "+12 #1"}));
  auto stat = f.Create("SUMV");
  TStatDrawRec row;
  row.Key = Key32(0);
  // Changes are padded to two digits with a sign, and wider values keep all their digits.
  EXPECT_EQ(stat->ValueText(row), "+00");
  row.Key = Key32(-130);
  EXPECT_EQ(stat->ValueText(row), "- 130");
}

TEST(TstSumChangeSome, MatchesMeasureFromTheWindowsLastDraw) {
  // The window ends at index 1 (sum 100), not at the newest draw (sum 200).
  TStatFixture f(DrawsWithSums({150, 100, 200}));
  const TCombRec comb = DrawToComb(DrawWithSum(9, 112));
  const TStatDrawArray plus12 = {SelectedRow(Key32(12))};
  const TStatDrawArray up = {SelectedRow(Key32(1))};
  const TStatDrawArray same = {SelectedRow(Key32(0))};
  // At last = 1 the reference sum is 100, so the sum 112 is +12. At last = 2 the reference is 200,
  // where +12 would need a sum of 212.
  EXPECT_TRUE(MatchesOne(*f.Create("SUMV"), comb, plus12, 1, false, false));
  EXPECT_FALSE(MatchesOne(*f.Create("SUMV"), comb, plus12, 2, false, false));
  // 112 above 100 rises (key 1), and 112 below 200 falls.
  EXPECT_TRUE(MatchesOne(*f.Create("SUMT"), comb, up, 1, false, false));
  EXPECT_FALSE(MatchesOne(*f.Create("SUMT"), comb, up, 2, false, false));
  // A sum of 200 against the reference 200 is the "=" row, key 0.
  EXPECT_TRUE(MatchesOne(*f.Create("SUMT"), DrawToComb(DrawWithSum(9, 200)), same, 2, false, false));
  // SUMC compares a combination's sum with the selected new sum.
  const TStatDrawArray newSum = {SelectedRow({100, 0, 112, 0})};
  EXPECT_TRUE(MatchesOne(*f.Create("SUMC"), comb, newSum, 1, false, false));
  EXPECT_FALSE(MatchesOne(*f.Create("SUMC"), comb, {SelectedRow({112, 0, 100, 0})}, 1, false, false));
}

TEST(TstSumChange, GraphMeasuresEachDrawAgainstItsPredecessor) {
  TStatFixture f(DrawsWithSums({150, 100, 100}));
  auto change = f.Create("SUMC");
  auto trend = f.Create("SUMT");
  auto* changeGraph = dynamic_cast<TCustomGraphStat*>(change.get());
  auto* trendGraph = dynamic_cast<TCustomGraphStat*>(trend.get());
  // Draw 0 is measured against an all-zero predecessor: 150 - 0 = 150. Draw 1 gives 100 - 150 =
  // -50.
  EXPECT_EQ(changeGraph->DrawValue(0, 2, false), 150);
  EXPECT_EQ(changeGraph->DrawValue(1, 2, false), -50);
  // The trend graph gives -1 for a fall (150 → 100) and 0 for an equal sum (100 → 100).
  EXPECT_EQ(trendGraph->DrawValue(1, 2, false), -1);
  EXPECT_EQ(trendGraph->DrawValue(2, 2, false), 0);
  // SUMV has no graph class.
  EXPECT_EQ(dynamic_cast<TCustomGraphStat*>(f.Create("SUMV").get()), nullptr);
}

TEST(SumParts, EvenPrimeAndPairSums) {
  TStatFixture f;
  struct TCase {
    std::initializer_list<int> nums;
    int even, prime, triples;
  };
  // In the first case the even numbers give 2 + 4 + 6 = 12, and the primes, counting 1, give 1 + 2
  // + 3 + 5 = 11. The second case gives 8 + 22 + 40 = 70 and 3 + 41 = 44.
  const TCase cases[] = {
      {{1, 2, 3, 4, 5, 6}, 12, 11, 6},  // 1 is prime; 1+2=3, 1+3=4, 1+4=5, 2+3=5, 1+5=6, 2+4=6
      {{3, 8, 15, 22, 40, 41}, 70, 44, 0},      {{10, 20, 30, 40, 45, 49}, 100, 0, 2},  // 10+20=30, 10+30=40
      {{0, 0, 0, 0, 0, 0}, 0, 0, 60},            // outside 1..49: every triple counts
      {{2, 2, 4, 4, 6, 8}, 26, 4, 9},            // repeats: 2+2 twice, 2+4 four times, 2+6 twice, 4+4
      {{200, 100, 100, 7, 93, 255}, 400, 7, 3},  // 100+100 = 200, and 7+93 equals each of the two 100s
  };
  for (const auto& c : cases) {
    const TCombRec comb = MakeComb(c.nums);
    // A fresh stat is made for each value, evaluated at index 0 with last 0.
    EXPECT_EQ(dynamic_cast<TCustomGraphStat*>(f.Create("SUME").get())->CombinationValue(comb, 0, 0, false), c.even);
    EXPECT_EQ(dynamic_cast<TCustomGraphStat*>(f.Create("SUMP").get())->CombinationValue(comb, 0, 0, false), c.prime);
    EXPECT_EQ(dynamic_cast<TCustomGraphStat*>(f.Create("S2T3").get())->CombinationValue(comb, 0, 0, false), c.triples);
  }
  // The largest byte sum still finds its selected row; a selected value beyond any sum matches nothing.
  const TCombRec top = MakeComb({255, 255, 255, 255, 255, 255});
  // 6 × 255 = 1530. Adding 65536 sets K1 to 1, so this key differs from 1530 even though K0 is the
  // same.
  EXPECT_TRUE(MatchesOne(*f.Create("SUMS"), top, {SelectedRow(Key32(1530))}, 0, false, false));
  EXPECT_FALSE(MatchesOne(*f.Create("SUMS"), top, {SelectedRow(Key32(1530 + 65536))}, 0, false, false));
  EXPECT_TRUE(
      MatchesOne(*f.Create("SUMV"), top, {SelectedRow(Key32(1530))}, 0, false, false));  // empty archive: S(R) = 0
}

/// Number of 6-subsets of 1..49 with each sum, by dynamic programming over the numbers.
std::map<int, std::int64_t> SubsetSums() {
  // ways[k][s] counts the k-subsets of the numbers processed so far that have sum s. 300 columns
  // cover the top sum of 279.
  std::vector<std::vector<std::int64_t>> ways(7, std::vector<std::int64_t>(300, 0));
  ways[0][0] = 1;
  // k and s descend so that each number n is added to a subset at most once.
  for (int n = 1; n <= 49; ++n)
    for (int k = 6; k >= 1; --k)
      for (int s = 299; s >= n; --s) ways[k][s] += ways[k - 1][s - n];
  std::map<int, std::int64_t> sums;
  for (int s = 0; s < 300; ++s)
    if (ways[6][s] > 0) sums[s] = ways[6][s];
  return sums;
}

TEST(SumsFullSet, SumDistributionAndRangesFollowTheSubsetCounts) {
  TStatFixture f;
  const auto sums = SubsetSums();
  const TPrefetchData sumsSet = ComputeFullSet(f.List, f.Method("SUMS"));
  ASSERT_EQ(sumsSet.Records.size(), 259u);
  for (const auto& record : sumsSet.Records) EXPECT_EQ(record.Count, sums.at(record.Key[0])) << record.Key[0];
  // Sums 21 and 279 each come from one subset only. 150, the middle of 21..279, is the most
  // frequent.
  EXPECT_EQ(sumsSet.MinCount, 1);
  EXPECT_EQ(sumsSet.MaxCount, sums.at(150));
  const int lows[] = {100, 110, 120};
  const int highs[] = {200, 190, 180};
  for (int p = 1; p <= 3; ++p) {
    std::int64_t inside = 0;
    for (const auto& [s, n] : sums) inside += (s >= lows[p - 1] && s <= highs[p - 1]) ? n : 0;
    const TPrefetchData ranges = ComputeFullSet(f.List, f.Method("SUM" + std::to_string(p)));
    ASSERT_EQ(ranges.Records.size(), 2u);
    // Record 1 is the range and record 0 is everything else, so the two counts add up to
    // FullSetSize.
    EXPECT_EQ(ranges.Records[1].Count, inside);
    EXPECT_EQ(ranges.Records[0].Count, FullSetSize - inside);
  }
}

TEST(SumsFullSet, DynamicMembersHaveNoFullSetRows) {
  // These members value a combination against a reference draw. A lone combination therefore adds
  // no rows, and they have no norm.
  TStatFixture f(DrawsWithSums({150, 150}));
  for (const char* code : {"SUMC", "SUMV", "SUMT"}) {
    auto stat = f.Create(code);
    TStatRowSet rows;
    stat->AddCombinationRows(MakeComb({1, 2, 3, 4, 5, 6}), rows);
    EXPECT_TRUE(rows.Empty()) << code;
    EXPECT_FALSE(f.Method(code).StatClass.HasNorm()) << code;
  }
}

/// Every combination of a random sample is kept exactly when Matches says so, for every member.
TEST(SumsFilterPass, EqualsMatchesOnARandomSample) {
  TStatFixture f(DrawsWithSums({120, 125, 150, 130, 120, 99, 150, 141, 163}));
  const TCombsArray sample = testing::RandomCombSample(20240411, 3000);
  // The window ends at index 7 (sum 141), not at the newest draw.
  const int last = 7;
  for (const char* code : {"SUMS", "SUM1", "SUM3", "SUMC", "SUMV", "SUMT", "SUME", "SUMP", "S2T3"}) {
    auto stat = f.Create(code);
    // Selected: every third row of the sample's own values, and the window's rows for the dynamic ones.
    TStatRowSet all;
    for (const auto& c : sample) stat->AddCombinationRows(c, all);
    TStatDrawArray selected;
    for (std::size_t i = 0; i < all.Size(); i += 3) selected.push_back(all[i]);
    for (const auto& row : Evaluate(f, code, 0, last).Rows) selected.push_back(row);
    // These are change keys for SUMC, SUMV and SUMT: a fall, the "-" and "=" rows, a rise and +12.
    for (int v : {-30, -1, 0, 1, 12}) selected.push_back(SelectedRow(Key32(v)));
    // K0 = 141 is the window's reference sum and K2 = 150 is a new sum.
    selected.push_back(SelectedRow({141, 0, 150, 0}));
    for (bool exclude : {false, true}) {
      const TCombsArray expected = testing::KeptOneByOne(*stat, sample, selected, last, exclude);
      EXPECT_EQ(testing::KeptByPass(*stat, sample, selected, last, exclude), expected)
          << code << (exclude ? " remove" : " keep");
      if (!exclude) {
        // Only the keep direction must keep something, so that the comparison of the two kept
        // lists is not between empty lists.
        EXPECT_GT(expected.size(), 0u) << code;
      }
    }
  }
}

}  // namespace
}  // namespace numvex::testing
