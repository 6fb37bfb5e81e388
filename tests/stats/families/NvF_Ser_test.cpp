// Tests of the series statistics.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/families/NvF_Ser.h"

#include <gtest/gtest.h>

#include "stats/families/row_texts.h"

namespace numvex::testing {
namespace {

using TTexts = std::vector<std::string>;

TEST(SeriesRegistry, CodesCaptionsAndFlagsInOrder) {
  TStatFixture f;
  const int first = f.List.IndexOfCode("SGM1") + 1;
  const char* codes[] = {"GRPV", "GRPP", "GRCV", "GRCP", "GRSV", "GRSP"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(f.List.Item(first + i).Code(), codes[i]);
    EXPECT_FALSE(f.List.Item(first + i).StatClass.IsNumeric);
  }
  EXPECT_EQ(f.DisplayName("GRPV"), "{ ser } Повторы чисел в нескольких тиражах подряд [ D ]");
  EXPECT_EQ(f.DisplayName("GRPP", false), "{ ser } Интервалы между повторениями чисел");
  EXPECT_EQ(f.DisplayName("GRCV", false), "{ ser } Повторы каналов в нескольких тиражах подряд");
  EXPECT_EQ(f.DisplayName("GRCP", false), "{ ser } Интервалы между повторениями каналов");
  EXPECT_EQ(f.DisplayName("GRSV", false), "{ ser } Повторы сегментов в нескольких тиражах подряд");
  EXPECT_EQ(f.DisplayName("GRSP", false), "{ ser } Интервалы между повторениями сегментов");
}

/// 17 is drawn in the draws 1, 2, 4, 5 and 6; 28..32 come only with the sixth draw; the seventh
/// shares no number with any other.
struct SeriesTest : ::testing::Test {
  TStatFixture F{{MakeDraw(1, {17, 1, 2, 3, 4, 5}), MakeDraw(2, {17, 6, 7, 8, 9, 10}),
                  MakeDraw(3, {11, 12, 13, 14, 15, 16}), MakeDraw(4, {17, 18, 19, 20, 21, 22}),
                  MakeDraw(5, {17, 23, 24, 25, 26, 27}), MakeDraw(6, {17, 28, 29, 30, 31, 32}),
                  MakeDraw(7, {34, 35, 36, 37, 38, 39})}};
};

TEST_F(SeriesTest, WorkedExample) {
  const TStatDrawArray groups = EvaluateWindow(F, "GRPV", 0, 5).Rows;
  EXPECT_EQ(RowTexts(F, "GRPV", groups),
            (TTexts{"17 x 2 #1", "17 x 3 #1", "28 x 1 #1", "29 x 1 #1", "30 x 1 #1", "31 x 1 #1", "32 x 1 #1"}));
  EXPECT_EQ(groups[0].LastDraw, 2);  // the series of draws 1 and 2, ended by draw 3
  EXPECT_EQ(groups[0].Depth, 5);
  EXPECT_EQ(groups[1].LastDraw, 6);  // still running at the window's last draw
  EXPECT_EQ(groups[1].Depth, 1);
  // Absence: 17 missed draw 3 only; 28..32 missed the five draws before theirs.
  const TStatDrawArray pauses = EvaluateWindow(F, "GRPP", 0, 5).Rows;
  EXPECT_EQ(RowTexts(F, "GRPP", pauses),
            (TTexts{"17 x 1 #1", "28 x 5 #1", "29 x 5 #1", "30 x 5 #1", "31 x 5 #1", "32 x 5 #1"}));
  EXPECT_EQ(pauses[0].LastDraw, 3);
  EXPECT_EQ(pauses[0].Depth, 4);
}

TEST_F(SeriesTest, SeriesCountFromTheWindowsFirstDrawAndOnlyForTheLastDrawsValues) {
  EXPECT_EQ(RowTexts(F, "GRPV", EvaluateWindow(F, "GRPV", 1, 5).Rows).front(), "17 x 1 #1");
  // The newest draw shares no number with any earlier draw: only its own open series of one draw.
  EXPECT_EQ(RowTexts(F, "GRPV", F.EvaluateAll("GRPV").Rows),
            (TTexts{"34 x 1 #1", "35 x 1 #1", "36 x 1 #1", "37 x 1 #1", "38 x 1 #1", "39 x 1 #1"}));
}

TEST(SeriesNextOccurrence, EachSearchStartsAfresh) {
  // 17 in the draws 1, 2, 4 and 6. Window of the first four draws: 17 x 2 never recurs; 17 x 1 recurs
  // with draw 6, ended by draw 7. A search sharing its series with the one begun at draw 3 would take
  // the series of draw 4 itself, ended by draw 5.
  TStatFixture f({MakeDraw(1, {17, 1, 2, 3, 4, 5}), MakeDraw(2, {17, 6, 7, 8, 9, 10}),
                  MakeDraw(3, {11, 12, 13, 14, 15, 16}), MakeDraw(4, {17, 18, 19, 20, 21, 22}),
                  MakeDraw(5, {23, 24, 25, 26, 27, 28}), MakeDraw(6, {17, 29, 30, 31, 32, 33}),
                  MakeDraw(7, {34, 35, 36, 37, 38, 39})});
  const TStatDrawArray rows = EvaluateWindow(f, "GRPV", 0, 3).Rows;
  EXPECT_EQ(RowTexts(f, "GRPV", rows),
            (TTexts{"17 x 2 #1", "17 x 1 #1", "18 x 1 #1", "19 x 1 #1", "20 x 1 #1", "21 x 1 #1", "22 x 1 #1"}));
  auto stat = f.Create("GRPV");
  EXPECT_EQ(NextOccurrencesOf(*stat, rows, 3, false), (std::vector<int>{-1, 6, -1, -1, -1, -1, -1}));
  EXPECT_EQ(stat->NextOccurrence(rows[1], 4, 3, false), 6);
}

TEST(SeriesChannels, AShortLastChannelIsScannedLikeTheOthers) {
  // Channels of 8: the seventh holds 49 alone.
  TStatFixture f(
      {MakeDraw(1, {1, 2, 3, 4, 5, 6}), MakeDraw(2, {49, 2, 3, 4, 5, 6}), MakeDraw(3, {49, 10, 11, 12, 13, 14})});
  f.List.Config.ChannelSize = 8;
  f.List.BuildRegistry();
  EXPECT_EQ(RowTexts(f, "GRCV", f.EvaluateAll("GRCV").Rows), (TTexts{"02 x 1 #1", "07 x 2 #1"}));
  EXPECT_EQ(RowTexts(f, "GRCP", f.EvaluateAll("GRCP").Rows), (TTexts{"07 x 1 #1", "02 x 2 #1"}));
  const TStatDrawArray selected = SelectedKeys({{7, 2, 0, 0}});
  auto stat = f.Create("GRCV");
  EXPECT_TRUE(MatchesOne(*stat, MakeComb({1, 2, 3, 4, 5, 49}), selected));
  EXPECT_FALSE(MatchesOne(*stat, MakeComb({1, 2, 3, 4, 5, 48}), selected));
  // Without channels nothing is scanned.
  f.List.Config.ChannelSize = 0;
  f.List.BuildRegistry();
  EXPECT_TRUE(f.EvaluateAll("GRCV").Rows.empty());
}

TEST(SeriesSegments, ASingleSegmentRunsThroughTheWholeWindow) {
  TStatFixture f({MakeDraw(1, {1, 2, 3, 4, 5, 6}), MakeDraw(2, {7, 8, 9, 10, 11, 12}),
                  MakeDraw(3, {13, 14, 15, 16, 17, 18}), MakeDraw(4, {19, 20, 21, 22, 23, 24})});
  EXPECT_EQ(RowTexts(f, "GRSV", f.EvaluateAll("GRSV").Rows), (TTexts{"1 x 4 #1"}));
  EXPECT_TRUE(f.EvaluateAll("GRSP").Rows.empty());
  // Segment 2 for the numbers 1..24 holds every draw; segment 1 is missed by the last draw.
  for (int n = 1; n <= 24; ++n) f.List.Config.MatrixSegments[static_cast<std::size_t>(n - 1)] = 2;
  f.List.BuildRegistry();
  EXPECT_EQ(RowTexts(f, "GRSV", f.EvaluateAll("GRSV").Rows), (TTexts{"2 x 4 #1"}));
  EXPECT_EQ(RowTexts(f, "GRSP", f.EvaluateAll("GRSP").Rows), (TTexts{}));
  EXPECT_TRUE(MatchesOne(*f.Create("GRSP"), MakeComb({30, 31, 32, 33, 34, 1}), SelectedKeys({{2, 4, 0, 0}})));
  EXPECT_FALSE(MatchesOne(*f.Create("GRSP"), MakeComb({30, 31, 32, 33, 34, 35}), SelectedKeys({{2, 4, 0, 0}})));
}

}  // namespace
}  // namespace numvex::testing
