// Tests of the transition statistics.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/families/NvF_Chain.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "stats/stat_fixture.h"

namespace numvex::testing {
namespace {

/// "value text #count" of every row, in row order.
std::vector<std::string> TextsOf(TCustomStat& stat, const TStatDrawArray& rows) {
  std::vector<std::string> texts;
  for (const auto& row : rows) texts.push_back(stat.ValueText(row) + " #" + std::to_string(row.Count));
  return texts;
}

/// The rows one draw step adds, with the window ending at last.
std::vector<std::string> StepTexts(const TStatFixture& f, const std::string& code, int index, int last,
                                   bool sorted = false) {
  auto stat = f.Create(code);
  TStatRowSet rows;
  TRunState runState;
  TLastValueArray lastValues;
  TDrawWalk walk{last, sorted, rows, runState, lastValues};
  stat->AddDrawRows(index, walk);
  return TextsOf(*stat, rows.Rows());
}

TStatDrawArray Keys(std::initializer_list<TStatKey> keys) {
  TStatDrawArray rows;
  for (const auto& key : keys) rows.push_back(TStatDrawRec{.Key = key});
  return rows;
}

/// The worked example: P1, then C, then the window's last draw R.
TStatFixture WorkedExample() {
  return TStatFixture({MakeDraw(1, {5, 17, 29, 30, 38, 44}), MakeDraw(2, {1, 9, 17, 26, 33, 48}),
                       MakeDraw(3, {3, 17, 22, 30, 41, 45})});
}

TEST(TransitionRegistry, CodesInOrderWithTheConfigurationsRanges) {
  TStatFixture f;
  const int first = f.List.IndexOfCode("SDV2");
  ASSERT_EQ(first, f.List.IndexOfCode("PRDG") + 1);
  std::vector<std::string> expected = {"SDV2", "SDP2"};
  const auto add = [&expected](const std::string& code, int lo, int hi) {
    for (int p = lo; p <= hi; ++p) expected.push_back(code + std::to_string(p));
  };
  add("SDN", 1, 6);
  expected.push_back("SDP3");
  add("SDM", 1, 6);
  expected.insert(expected.end(), {"SCV2", "SCP2"});
  add("SCN", 1, 6);
  expected.push_back("SCP3");
  add("SCM", 1, 6);
  add("SC2C", 1, 7);
  add("SC3C", 1, 7);
  expected.insert(expected.end(), {"SDA2", "SDG2", "SDZ2", "SDC2", "SSV2", "SSP2"});
  add("SSN", 1, 6);
  expected.push_back("SSP3");
  add("SSM", 1, 6);
  add("SS2C", 1, 1);
  add("SS3C", 1, 1);
  ASSERT_EQ(expected.size(), 65u);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const TStatMethod& method = f.List.Item(first + static_cast<int>(i));
    EXPECT_EQ(method.Code(), expected[i]);
    EXPECT_EQ(method.StatClass.Group, TStatGroup::Transitions);
    EXPECT_FALSE(method.StatClass.IsNumeric);
    EXPECT_FALSE(method.StatClass.HasNorm());
  }
  EXPECT_EQ(f.DisplayName("SDV2"), "{ mov } Переходы чисел между 2 тиражами без учета позиции [ D ]");
  EXPECT_EQ(f.DisplayName("SDN3"), "{ mov } Переходы чисел между 2 тиражами в 3 позиции [ SD ]");
  EXPECT_EQ(f.DisplayName("SC2C4"), "{ mov } Переходы кол-ва чисел в 4 канале между 2 тиражами [ D ]");
  EXPECT_EQ(f.DisplayName("SDZ2"), "{ mov } Переходы чисел в пределах каналов (N-0, не удачные) [ D ]");
  EXPECT_EQ(f.DisplayName("SSM6"), "{ mov } Переходы сегментов между 3 тиражами в 6 позиции [ SD ]");
  EXPECT_EQ(f.Method("SCM2").StatClass.HelpCodeOf(2), "SCMx");
  EXPECT_EQ(f.Method("SS3C1").StatClass.HelpCodeOf(1), "SS3Cx");

  // Channel size 10 gives five channels; nine segments give SS2C1..SS2C9.
  TStatFixture changed;
  changed.List.Config.ChannelSize = 10;
  for (int n = 1; n <= BallCount; ++n)
    changed.List.Config.MatrixSegments[static_cast<std::size_t>(n - 1)] =
        static_cast<std::uint8_t>(1 + (n - 1) * 9 / 49);
  changed.List.BuildRegistry();
  EXPECT_NE(changed.List.IndexOfCode("SC2C5"), -1);
  EXPECT_EQ(changed.List.IndexOfCode("SC2C6"), -1);
  EXPECT_NE(changed.List.IndexOfCode("SS3C9"), -1);
  EXPECT_EQ(changed.List.IndexOfCode("SC2C5") + 1, changed.List.IndexOfCode("SC3C1"));
}

TEST(TransitionStats, WorkedExample) {
  const TStatFixture f = WorkedExample();
  std::vector<std::string> any;
  for (int from : {17, 30})
    for (int to : {1, 9, 17, 26, 33, 48}) any.push_back(std::to_string(from) + " -> " + std::to_string(to) + " #1");
  EXPECT_EQ(StepTexts(f, "SDV2", 1, 2), any);
  EXPECT_EQ(StepTexts(f, "SDP2", 1, 2), (std::vector<std::string>{"17 -> 9 #1", "30 -> 26 #1"}));
  EXPECT_EQ(StepTexts(f, "SDN2", 1, 2), (std::vector<std::string>{"17 -> 9 #1"}));
  EXPECT_EQ(StepTexts(f, "SDN4", 1, 2), (std::vector<std::string>{"30 -> 26 #1"}));
  for (const char* none : {"SDN1", "SDN3", "SDN5", "SDN6"}) EXPECT_TRUE(StepTexts(f, none, 1, 2).empty()) << none;
  EXPECT_EQ(StepTexts(f, "SCP2", 1, 2),
            (std::vector<std::string>{"01 -> 01 #1", "03 -> 02 #1", "05 -> 04 #1", "06 -> 05 #1", "07 -> 07 #1"}));
  // Every channel of P1 holds a number of R: six rows each, channel 5 twice (29 and 30).
  const auto channels = StepTexts(f, "SCV2", 1, 2);
  EXPECT_EQ(channels.size(), 30u);
  EXPECT_EQ(channels[12], "05 -> 01 #2");
  EXPECT_EQ(channels[29], "07 -> 07 #1");
  EXPECT_EQ(StepTexts(f, "SDA2", 1, 2), (std::vector<std::string>{"17 -> 17 #1", "30 -> 33 #1"}));
  EXPECT_EQ(StepTexts(f, "SDG2", 1, 2), (std::vector<std::string>{"17 -> 17 #1", "30 -> 33 #1"}));
  EXPECT_TRUE(StepTexts(f, "SDZ2", 1, 2).empty());
  EXPECT_EQ(StepTexts(f, "SDC2", 1, 2), (std::vector<std::string>{"17 -> 1 #1", "30 -> 1 #1"}));
  // One segment holds every number: each position agrees, and every number of R is in it.
  EXPECT_EQ(StepTexts(f, "SSP2", 1, 2), (std::vector<std::string>{"1 -> 1 #6"}));
  EXPECT_EQ(StepTexts(f, "SSV2", 1, 2), (std::vector<std::string>{"1 -> 1 #36"}));
}

TEST(TransitionStats, InsideChannelsWithoutANumberInTheChannel) {
  // 17 of P1 is in R; the draw has nothing in 15..21. 30 is in R; the draw has 29 and 35 in 29..35.
  const TStatFixture f({MakeDraw(1, {17, 30, 1, 2, 3, 4}), MakeDraw(2, {29, 35, 40, 41, 42, 43}),
                        MakeDraw(3, {17, 30, 44, 45, 46, 47})});
  EXPECT_EQ(StepTexts(f, "SDA2", 1, 2), (std::vector<std::string>{"17 -> 00 #1", "30 -> 29 #1", "30 -> 35 #1"}));
  EXPECT_EQ(StepTexts(f, "SDG2", 1, 2), (std::vector<std::string>{"30 -> 29 #1", "30 -> 35 #1"}));
  EXPECT_EQ(StepTexts(f, "SDZ2", 1, 2), (std::vector<std::string>{"17 -> 00 #1"}));
  EXPECT_EQ(StepTexts(f, "SDC2", 1, 2), (std::vector<std::string>{"17 -> 0 #1", "30 -> 2 #1"}));
}

TEST(TransitionStats, ThreeDrawsCompareBothDrawsBefore) {
  // P2, P1, C, R2, R: position 2 agrees in both pairs (2 = 2, 8 = 8); position 4 only in P1 and R.
  const TStatFixture f({MakeDraw(1, {40, 2, 41, 42, 43, 44}), MakeDraw(2, {45, 8, 46, 10, 47, 48}),
                        MakeDraw(3, {13, 14, 15, 16, 17, 18}), MakeDraw(4, {1, 2, 3, 4, 5, 6}),
                        MakeDraw(5, {7, 8, 9, 10, 11, 12})});
  EXPECT_EQ(StepTexts(f, "SDP3", 2, 4), (std::vector<std::string>{"2-8 -> 14 #1"}));
  EXPECT_EQ(StepTexts(f, "SDM2", 2, 4), (std::vector<std::string>{"2-8 -> 14 #1"}));
  EXPECT_TRUE(StepTexts(f, "SDM4", 2, 4).empty());
  EXPECT_EQ(StepTexts(f, "SDP2", 2, 4), (std::vector<std::string>{"8 -> 14 #1", "10 -> 16 #1"}));
  // Channels at position 2: 2 and 8 lie in channels 1 and 2, as R2's 2 and R's 8.
  EXPECT_EQ(StepTexts(f, "SCM2", 2, 4), (std::vector<std::string>{"01-02 -> 02 #1"}));
  // The first draw has no draw before, the second none two before.
  for (const char* code : {"SDV2", "SDP2", "SCV2", "SDA2", "SDC2", "SSV2", "SC2C1"})
    EXPECT_TRUE(StepTexts(f, code, 0, 4).empty()) << code;
  for (const char* code : {"SDP3", "SDM2", "SCP3", "SSP3", "SC3C1", "SS3C1"})
    EXPECT_TRUE(StepTexts(f, code, 1, 4).empty()) << code;
}

TEST(TransitionStats, PositionsFollowTheSortedSwitch) {
  // In drawn order only position 1 agrees (9 = 9); sorted (3, 4, … against 2, 9, …) none does. With R
  // holding P1's numbers in another order it is the other way round.
  const TStatFixture f(
      {MakeDraw(1, {9, 3, 4, 5, 6, 7}), MakeDraw(2, {20, 30, 25, 35, 40, 45}), MakeDraw(3, {9, 2, 40, 41, 42, 43})});
  EXPECT_EQ(StepTexts(f, "SDP2", 1, 2), (std::vector<std::string>{"9 -> 20 #1"}));
  EXPECT_TRUE(StepTexts(f, "SDP2", 1, 2, true).empty());
  const TStatFixture g(
      {MakeDraw(1, {9, 3, 4, 5, 6, 7}), MakeDraw(2, {20, 30, 25, 35, 40, 45}), MakeDraw(3, {3, 4, 5, 6, 7, 9})});
  EXPECT_TRUE(StepTexts(g, "SDP2", 1, 2).empty());
  EXPECT_EQ(StepTexts(g, "SDP2", 1, 2, true).size(), 6u);
}

TEST(TransitionStats, CountsInOneChannelOrSegment) {
  // Channel 3 (15..21): P1 holds two, R two, the draw one. R2 holds one and P2 one.
  const TStatFixture f({MakeDraw(1, {15, 1, 2, 3, 4, 5}), MakeDraw(2, {16, 17, 30, 31, 32, 33}),
                        MakeDraw(3, {18, 40, 41, 42, 43, 44}), MakeDraw(4, {21, 6, 7, 8, 9, 10}),
                        MakeDraw(5, {19, 20, 45, 46, 47, 48})});
  EXPECT_EQ(StepTexts(f, "SC2C3", 2, 4), (std::vector<std::string>{"2 -> 1 #1"}));
  EXPECT_EQ(StepTexts(f, "SC3C3", 2, 4), (std::vector<std::string>{"1-2 -> 1 #1"}));
  EXPECT_EQ(StepTexts(f, "SC2C2", 2, 4), (std::vector<std::string>{"0 -> 0 #1"}));  // none in 8..14
  // Pre-filled: (count in R, 0..7) and (count in R2, count in R, 0..7); one row for the segments, whose one
  // segment holds all six numbers of every draw.
  const auto evaluation = EvaluateMethod(f.List, f.Method("SC2C3"), AnalysisWindow(5, 0, 1), {}, nullptr);
  auto stat = f.Create("SC2C3");
  EXPECT_EQ(TextsOf(*stat, evaluation.Rows),
            (std::vector<std::string>{"2 -> 0 #0", "2 -> 1 #0", "2 -> 2 #0", "2 -> 3 #0", "2 -> 4 #0", "2 -> 5 #0",
                                      "2 -> 6 #0", "2 -> 7 #0"}));
  const auto three = EvaluateMethod(f.List, f.Method("SC3C3"), AnalysisWindow(5, 0, 1), {}, nullptr);
  EXPECT_EQ(three.Rows.size(), 8u);
  EXPECT_EQ(f.Create("SC3C3")->ValueText(three.Rows[7]), "1-2 -> 7");
  auto segments = f.Create("SS2C1");
  EXPECT_EQ(TextsOf(*segments, EvaluateMethod(f.List, f.Method("SS2C1"), AnalysisWindow(5, 0, 1), {}, nullptr).Rows),
            (std::vector<std::string>{"6 -> 0 #0", "6 -> 6 #1"}));
  auto segments3 = f.Create("SS3C1");
  EXPECT_EQ(TextsOf(*segments3, EvaluateMethod(f.List, f.Method("SS3C1"), AnalysisWindow(5, 0, 1), {}, nullptr).Rows),
            (std::vector<std::string>{"6-6 -> 0 #0", "6-6 -> 6 #1"}));
}

TEST(TransitionStats, FiltersLookAtTheToWordOnly) {
  const TStatFixture f = WorkedExample();
  const TCombRec with9 = MakeComb({9, 20, 21, 22, 23, 24});
  const TCombRec without = MakeComb({2, 20, 21, 22, 23, 24});
  const TCombsArray combs = {with9, without};
  for (const char* code : {"SDV2", "SDP2", "SDN2"}) {
    auto stat = f.Create(code);
    EXPECT_EQ(KeptByPass(*stat, combs, Keys({{17, 9, 0, 0}}), 2, false), (TCombsArray{with9})) << code;
    EXPECT_EQ(KeptByPass(*stat, combs, Keys({{99, 9, 0, 0}}), 2, true), (TCombsArray{without})) << code;
  }
  // Three draws: the third word; channels: the channel of any number (9 lies in channel 2).
  EXPECT_EQ(KeptByPass(*f.Create("SDP3"), combs, Keys({{1, 2, 9, 0}}), 2, false), (TCombsArray{with9}));
  EXPECT_EQ(KeptByPass(*f.Create("SDP3"), combs, Keys({{1, 9, 2, 0}}), 2, false), (TCombsArray{without}));
  EXPECT_EQ(KeptByPass(*f.Create("SCV2"), combs, Keys({{5, 2, 0, 0}}), 2, false), (TCombsArray{with9}));
  EXPECT_EQ(KeptByPass(*f.Create("SCM1"), combs, Keys({{5, 5, 1, 0}}), 2, false), (TCombsArray{without}));
  // Counts: both combinations hold three numbers of channel 4 (22..28); only one holds a number of
  // channel 1 (1..7).
  EXPECT_EQ(KeptByPass(*f.Create("SC2C4"), combs, Keys({{0, 3, 0, 0}}), 2, false), (TCombsArray{with9, without}));
  EXPECT_EQ(KeptByPass(*f.Create("SC2C4"), combs, Keys({{0, 2, 0, 0}}), 2, false), TCombsArray{});
  EXPECT_EQ(KeptByPass(*f.Create("SC3C1"), combs, Keys({{3, 3, 1, 0}}), 2, false), (TCombsArray{without}));
}

TEST(TransitionStats, InsideChannelFiltersReadTheWindowsLastDraw) {
  const TStatFixture f = WorkedExample();  // R = 3, 17, 22, 30, 41, 45
  const TCombRec in17sChannel = MakeComb({1, 2, 4, 5, 6, 16});
  const TCombRec with33 = MakeComb({1, 2, 4, 5, 6, 33});
  const TCombRec neither = MakeComb({1, 2, 4, 5, 6, 7});
  const TCombsArray combs = {in17sChannel, with33, neither};
  // (30, 33): 30 is in R, so a combination with 33 matches; (29, 33) names no number of R.
  EXPECT_EQ(KeptByPass(*f.Create("SDA2"), combs, Keys({{30, 33, 0, 0}}), 2, false), (TCombsArray{with33}));
  EXPECT_EQ(KeptByPass(*f.Create("SDG2"), combs, Keys({{29, 33, 0, 0}}), 2, false), TCombsArray{});
  // (17, 0): a number in the channel of 17 (15..21).
  EXPECT_EQ(KeptByPass(*f.Create("SDZ2"), combs, Keys({{17, 0, 0, 0}}), 2, false), (TCombsArray{in17sChannel}));
  // SDC2 filters by channel whatever the count says.
  EXPECT_EQ(KeptByPass(*f.Create("SDC2"), combs, Keys({{17, 4, 0, 0}}), 2, false), (TCombsArray{in17sChannel}));
  EXPECT_EQ(KeptByPass(*f.Create("SDC2"), combs, Keys({{17, 4, 0, 0}, {30, 0, 0, 0}}), 2, true),
            (TCombsArray{neither}));
  for (const char* code : {"SDA2", "SDC2"})
    for (bool exclude : {false, true}) {
      const auto selected = Keys({{17, 16, 0, 0}, {30, 0, 0, 0}, {3, 0, 0, 0}});
      EXPECT_EQ(KeptOneByOne(*f.Create(code), combs, selected, 2, exclude),
                KeptByPass(*f.Create(code), combs, selected, 2, exclude))
          << code;
    }
}

}  // namespace
}  // namespace numvex::testing
