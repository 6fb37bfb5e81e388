// Tests of the sequence statistics.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/families/NvF_Seqn.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>

#include "core/draw_helpers.h"
#include "stats/framework/prefetch.h"
#include "stats/framework/stat_filter.h"
#include "stats/stat_fixture.h"

namespace numvex::testing {
namespace {

/// Count of every K0 with a positive count.
std::map<int, int> CountsOf(const TStatDrawArray& rows) {
  // Rows with a zero count are left out, so prefilled empty rows do not show. A later row with the
  // same K0 overwrites an earlier one.
  std::map<int, int> counts;
  for (const auto& row : rows)
    if (row.Count > 0) counts[row.Key[0]] = row.Count;
  return counts;
}

// The dynamic_cast to a reference throws std::bad_cast if the created stat is not a
// TCustomGraphStat. The draw index is passed as both arguments.
int GraphValue(TStatFixture& f, const char* code, int index, bool sorted) {
  auto stat = f.Create(code);
  return dynamic_cast<TCustomGraphStat&>(*stat).DrawValue(index, index, sorted);
}

// Values the combination with zeros for the index arguments and in stored order, unsorted.
int CombGraphValue(TStatFixture& f, const char* code, const TCombRec& comb) {
  auto stat = f.Create(code);
  return dynamic_cast<TCustomGraphStat&>(*stat).CombinationValue(comb, 0, 0, false);
}

// One draw in drawn order with its expected results. Row values follow rising steps of 1 in the
// order given, while graph values follow steps of 1 in either direction.
struct TDrawCase {
  const char* Name;
  std::array<int, 6> Nums;
  std::map<int, int> Lengths;  ///< SEQL counts
  int Runs;                    ///< SEQS row
  int Longest;                 ///< LENS row
  int GraphRuns;               ///< SEQS graph (steps of 1 in either direction)
  int GraphLongest;            ///< LENS graph
};

// In the worked example the runs are 5 (length 1), 8, 9 (length 2) and 16..18 (length 3), so SEQS
// counts two runs of two or more and LENS gives 3. In zigzag each rising 8, 9 is a run of two,
// three in all, while the graph joins the six alternating steps into one run of 6. With no run,
// the graph's longest is 0 where the row reads 1.
TDrawCase DrawCases[] = {
    {"worked example", {5, 8, 9, 16, 17, 18}, {{1, 1}, {2, 1}, {3, 1}}, 2, 3, 2, 3},
    {"no neighbours", {3, 7, 12, 25, 33, 41}, {{1, 6}}, 0, 1, 0, 0},
    {"drawn order falls", {9, 8, 17, 16, 18, 5}, {{1, 6}}, 0, 1, 2, 2},
    {"two runs of two count twice", {1, 2, 10, 11, 30, 40}, {{1, 2}, {2, 2}}, 2, 2, 2, 2},
    {"six in a row", {20, 21, 22, 23, 24, 25}, {{6, 1}}, 1, 6, 1, 6},
    {"three pairs", {1, 2, 4, 5, 48, 49}, {{2, 3}}, 3, 2, 3, 2},
    {"falling six", {49, 48, 47, 46, 45, 44}, {{1, 6}}, 0, 1, 1, 6},
    // 255 then 0 wraps to a byte difference of 1 but is no step; duplicates break a run.
    {"odd numbers", {255, 0, 1, 2, 2, 3}, {{1, 1}, {3, 1}, {2, 1}}, 2, 3, 2, 3},
    {"all zero", {0, 0, 0, 0, 0, 0}, {{1, 6}}, 0, 1, 0, 0},
    {"zigzag", {8, 9, 8, 9, 8, 9}, {{2, 3}}, 3, 2, 1, 6},
};

TEST(SequenceStats, DrawRowsAndGraphValuesInDrawnOrder) {
  for (const auto& c : DrawCases) {
    TStatFixture f({MakeDraw(1, {c.Nums[0], c.Nums[1], c.Nums[2], c.Nums[3], c.Nums[4], c.Nums[5]})});
    EXPECT_EQ(CountsOf(f.EvaluateAll("SEQL").Rows), c.Lengths) << c.Name;
    EXPECT_EQ(CountsOf(f.EvaluateAll("SEQS").Rows), (std::map<int, int>{{c.Runs, 1}})) << c.Name;
    EXPECT_EQ(CountsOf(f.EvaluateAll("LENS").Rows), (std::map<int, int>{{c.Longest, 1}})) << c.Name;
    EXPECT_EQ(GraphValue(f, "SEQS", 0, false), c.GraphRuns) << c.Name;
    EXPECT_EQ(GraphValue(f, "LENS", 0, false), c.GraphLongest) << c.Name;
  }
}

// Sorted, the draw becomes the worked example 5, 8, 9, 16, 17, 18, so the rows match its counts
// instead of the drawn-order zeros.
TEST(SequenceStats, SortedDrawsCountRunsInAscendingOrder) {
  TStatFixture f({MakeDraw(1, {9, 8, 17, 16, 18, 5})});
  EXPECT_EQ(CountsOf(f.EvaluateAll("SEQL", true).Rows), (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}}));
  EXPECT_EQ(CountsOf(f.EvaluateAll("SEQS", true).Rows), (std::map<int, int>{{2, 1}}));
  EXPECT_EQ(CountsOf(f.EvaluateAll("LENS", true).Rows), (std::map<int, int>{{3, 1}}));
  EXPECT_EQ(GraphValue(f, "LENS", 0, true), 3);
  // Outside the archive the draw reads as all zero.
  EXPECT_EQ(GraphValue(f, "LENS", 5, false), 0);
}

// SEQL, SEQS and LENS sit next to each other in this order. Each has one row for every key from Lo
// to Hi even with a single draw; SEQS ends at 3 because six numbers hold at most three runs of
// two. Each row's text is its key in decimal and parses back to it.
TEST(SequenceStats, PrefilledRowsAndRegistration) {
  TStatFixture f({MakeDraw(1, {5, 8, 9, 16, 17, 18})});
  const struct {
    const char* Code;
    int Lo, Hi;
    const char* Flags;
  } members[] = {{"SEQL", 1, 6, "SN"}, {"SEQS", 0, 3, "SNG"}, {"LENS", 1, 6, "SNG"}};
  const int first = f.List.IndexOfCode("SEQL");
  for (int i = 0; i < 3; ++i) {
    const auto& m = members[i];
    EXPECT_EQ(f.List.Item(first + i).Code(), m.Code);
    EXPECT_EQ(f.Method(m.Code).StatClass.Group, TStatGroup::Sequences);
    EXPECT_EQ(FlagLetters(f.Method(m.Code).StatClass.AllFlags()), m.Flags);
    const auto rows = f.EvaluateAll(m.Code).Rows;
    ASSERT_EQ(static_cast<int>(rows.size()), m.Hi - m.Lo + 1) << m.Code;
    auto stat = f.Create(m.Code);
    for (int k = m.Lo; k <= m.Hi; ++k) {
      const auto& row = rows[static_cast<std::size_t>(k - m.Lo)];
      EXPECT_EQ(row.Key[0], k);
      EXPECT_EQ(stat->ValueText(row), std::to_string(k));
      EXPECT_EQ(stat->ParseNumericValue(stat->ValueText(row)), k);
    }
  }
  EXPECT_EQ(f.Preferences.Caption(f.Method("SEQS")), "Количество последовательностей в тираже");
}

// LENS is 3 in draws 10 and 14 and 1 in draw 11. Depth counts back from the newest draw, so 3
// (last in draw 14) has depth 1 and 1 (last in draw 11) has depth 2. Both periods of 3 are 14 - 10
// = 4.
TEST(SequenceStats, RowsTrackDepthAndPeriods) {
  TStatFixture f(
      {MakeDraw(10, {1, 2, 3, 20, 30, 40}), MakeDraw(11, {5, 9, 13, 17, 21, 25}), MakeDraw(14, {7, 8, 9, 33, 44, 46})});
  const auto rows = f.EvaluateAll("LENS").Rows;
  const auto* three = FindRow(rows, 3);
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(three->Count, 2);
  EXPECT_EQ(three->LastDraw, 14);
  EXPECT_EQ(three->Depth, 1);
  EXPECT_EQ(three->PeriodMin, 4);
  EXPECT_EQ(three->PeriodMax, 4);
  EXPECT_EQ(FindRow(rows, 1)->Depth, 2);
}

TEST(SequenceStats, MatchesComparesTheCombinationsValues) {
  TStatFixture f;
  const auto select = [](std::initializer_list<int> keys) {
    TStatDrawArray rows;
    for (int k : keys) {
      TStatDrawRec row;
      row.Key[0] = static_cast<std::uint16_t>(k);
      rows.push_back(row);
    }
    return rows;
  };
  // runs123 has runs of lengths 1, 2 and 3; apart has only runs of 1.
  const TCombRec runs123 = MakeComb({5, 8, 9, 16, 17, 18});
  const TCombRec apart = MakeComb({3, 7, 12, 25, 33, 41});
  const struct {
    const char* Code;
    TCombRec Comb;
    TStatDrawArray Selected;
    bool Expected;
  } cases[] = {
      {"SEQL", runs123, select({3}), true},    {"SEQL", runs123, select({4, 6}), false},
      {"SEQL", apart, select({1}), true},      {"SEQL", apart, select({2, 3, 4, 5, 6}), false},
      {"SEQS", apart, select({0}), true},      {"SEQS", runs123, select({1, 3}), false},
      {"SEQS", runs123, select({2}), true},    {"LENS", apart, select({1}), true},
      {"LENS", runs123, select({3}), true},    {"LENS", runs123, select({2}), false},
      {"LENS", runs123, select({259}), false},  // only the low byte would give 3
      {"SEQL", runs123, select({}), false},
  };
  // SEQL matches when any run length of the combination is selected, so 3 matches runs123 and 4 or
  // 6 do not, and an empty selection matches nothing. 259 differs from 3 only above the low byte,
  // and LENS rejects it. Each case is checked once plainly and once inside a PreparePass that
  // FinishPass closes before the next case.
  for (const auto& c : cases) {
    auto stat = f.Create(c.Code);
    EXPECT_EQ(MatchesOne(*stat, c.Comb, c.Selected, 0, false, false), c.Expected) << c.Code;
    stat->PreparePass(TPassContext{c.Selected, 0, false});
    EXPECT_EQ(MatchesOne(*stat, c.Comb, c.Selected, 0, false, true), c.Expected) << c.Code << " prepared";
    stat->FinishPass();
  }
  // A combination in stored order 9, 8, ... has no rising step; its graph value still sees one.
  EXPECT_EQ(CombGraphValue(f, "SEQS", MakeComb({9, 8, 20, 30, 40, 45})), 1);
  // The row value reads rising steps only, so this combination has 0 runs and matches a selection
  // of 0.
  EXPECT_TRUE(MatchesOne(*f.Create("SEQS"), MakeComb({9, 8, 20, 30, 40, 45}), select({0}), 0, false, false));
}

// Filtering the whole sample in one pass must keep exactly the combinations that Matches keeps one
// by one, in both keep and remove modes.
TEST(SequenceStats, FilterPassEqualsMatchesOnASample) {
  TStatFixture f;
  std::mt19937 random(77);
  TCombsArray sample;
  for (int i = 0; i < 4000; ++i) {
    // Narrow draws from a short range so that runs are common.
    TCombRec c;
    // Numbers come from 1 to 14 and may repeat within a combination. Every other combination is
    // sorted, so both stored orders are tested.
    for (auto& n : c.Nums) n = static_cast<std::uint8_t>(1 + random() % 14);
    if (i % 2 == 0) SortComb(c);
    sample.push_back(c);
  }
  for (const char* code : {"SEQL", "SEQS", "LENS"}) {
    auto stat = f.Create(code);
    // Picks run 1, 8, 15 up to 57, and bit k of the pick selects key k. Since picks stay below 64,
    // key 6 is never selected.
    for (std::uint16_t pick = 1; pick < 64; pick += 7) {
      TStatDrawArray selected;
      for (std::uint16_t k = 0; k <= 6; ++k)
        if ((pick >> k) & 1u) selected.push_back(TStatDrawRec{.Key = {k, 0, 0, 0}});
      for (bool exclude : {false, true}) {
        const TCombsArray expected = KeptOneByOne(*stat, sample, selected, 0, exclude);
        EXPECT_EQ(KeptByPass(*stat, sample, selected, 0, exclude), expected)
            << code << " " << pick << (exclude ? " remove" : " keep");
      }
    }
  }
}

/// Full-set counts of SEQS and LENS, by a walk over the numbers 1..49 that tracks how many are
/// chosen, the length of the run in progress, the runs of two or more and the longest run.
struct TFullSetCounts {
  std::array<std::int64_t, 4> Runs{};
  std::array<std::int64_t, 7> Longest{};
};

// Dynamic programming over the numbers in rising order. Leaving a number out resets the run to 0,
// and choosing it extends the run by one. The step that makes a run reach 2 adds one to the count
// of runs, so each run is counted once however long it grows; for 5, 8, 9 the run reaches 2 at 9.
// No number is added once six are chosen, which keeps every index inside its array.
TFullSetCounts CountFullSet() {
  // state[chosen][run][longRuns][longest]
  using TStates = std::array<std::array<std::array<std::array<std::int64_t, 7>, 4>, 7>, 7>;
  TStates states{};
  states[0][0][0][0] = 1;
  for (int number = 1; number <= BallCount; ++number) {
    TStates next{};
    for (int k = 0; k <= 6; ++k)
      for (int run = 0; run <= 6; ++run)
        for (int runs = 0; runs <= 3; ++runs)
          for (int longest = 0; longest <= 6; ++longest) {
            const std::int64_t ways = states[k][run][runs][longest];
            if (ways == 0) continue;
            next[k][0][runs][longest] += ways;  // the number is not chosen
            if (k == 6) continue;
            const int grown = run + 1;
            next[k + 1][grown][runs + (grown == 2 ? 1 : 0)][std::max(longest, grown)] += ways;
          }
    states = next;
  }
  TFullSetCounts counts;
  // Only states with six chosen are whole combinations. Summing out the other dimensions gives the
  // distributions of SEQS and LENS.
  for (int run = 0; run <= 6; ++run)
    for (int runs = 0; runs <= 3; ++runs)
      for (int longest = 0; longest <= 6; ++longest) {
        counts.Runs[static_cast<std::size_t>(runs)] += states[6][run][runs][longest];
        counts.Longest[static_cast<std::size_t>(longest)] += states[6][run][runs][longest];
      }
  return counts;
}

// Maps each full-set record's K0 to its count.
std::map<int, std::int64_t> FullSetOf(TStatFixture& f, const char* code) {
  const TPrefetchData data = ComputeFullSet(f.List, f.Method(code));
  std::map<int, std::int64_t> counts;
  for (const auto& record : data.Records) counts[record.Key[0]] = record.Count;
  return counts;
}

TEST(SequenceStats, FullSetCountsFollowFromCombinatorics) {
  TStatFixture f;
  const TFullSetCounts expected = CountFullSet();
  // Choosing six numbers with no two adjacent from 49 matches choosing any 6 of 44, by shifting
  // each chosen number down by its rank.
  EXPECT_EQ(expected.Runs[0], Binomial(44, 6));  // no two neighbours
  std::map<int, std::int64_t> runs;
  std::map<int, std::int64_t> longest;
  for (int v = 0; v <= 3; ++v) runs[v] = expected.Runs[static_cast<std::size_t>(v)];
  for (int v = 1; v <= 6; ++v) longest[v] = expected.Longest[static_cast<std::size_t>(v)];
  EXPECT_EQ(FullSetOf(f, "SEQS"), runs);
  EXPECT_EQ(FullSetOf(f, "LENS"), longest);
  // A run of six can start at any of 1 to 44.
  EXPECT_EQ(longest[6], 44);

  // A run of exactly L numbers starting at a: a − 1 and a + L left out, 6 − L others chosen freely.
  std::map<int, std::int64_t> lengths;
  // Runs that start at 1 or end at BallCount have only one neighbour to leave out, hence the
  // doubled term; the other BallCount - 1 - L starts need both neighbours left out. A combination
  // with two runs of length L is counted twice, as in the draw cases. For L = 6 this gives 42 + 2
  // = 44.
  for (int L = 1; L <= 6; ++L)
    lengths[L] = (BallCount - 1 - L) * Binomial(BallCount - 2 - L, 6 - L) + 2 * Binomial(BallCount - 1 - L, 6 - L);
  EXPECT_EQ(FullSetOf(f, "SEQL"), lengths);
}

}  // namespace
}  // namespace numvex::testing
