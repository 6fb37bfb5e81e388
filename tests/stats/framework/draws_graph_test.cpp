// Tests of the graphs tab's engine side on a five-draw archive: the values series with its draw
// numbers, the mean and the most frequent value, the window under an offset and what leaves no series.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/draws_graph.h"

#include <gtest/gtest.h>

#include "stats/stat_fixture.h"
#include "workspace/workspace.h"

namespace numvex::testing {
namespace {

std::vector<double> Ys(const std::vector<TChartPoint>& points) {
  std::vector<double> ys;
  for (const TChartPoint& point : points) ys.push_back(point.Y);
  return ys;
}

struct TDrawsGraphTest : ::testing::Test {
  TTempDir Dir;
  TRecordingHost Host;
  TWorkspace Workspace{Host, TDataFolder(Dir.Path())};
  TStatisticsSession Session{Workspace};
  TDrawsGraph Graph{Session};

  void SetUp() override {
    // Sums 21, 42, 36, 184, 147; even numbers 3, 6, 0, 4, 3.
    const int numbers[][6] = {{1, 2, 3, 4, 5, 6},
                              {2, 4, 6, 8, 10, 12},
                              {1, 3, 5, 7, 9, 11},
                              {10, 20, 30, 40, 41, 43},
                              {7, 14, 21, 28, 35, 42}};
    int number = 101;
    for (const auto& six : numbers) {
      TDrawRec draw;
      draw.Number = number++;
      for (int i = 0; i < 6; ++i) draw.Nums[i] = static_cast<std::uint8_t>(six[i]);
      Workspace.Archive().Append(draw);
    }
    Session.Setup();
  }
  const TDrawsGraphData& Draw(const char* code, int length, int offset = 0) {
    Workspace.Archive().SetDrawsOffset(offset);
    Graph.Refresh(true, code, length);
    return Graph.Data();
  }
};

TEST_F(TDrawsGraphTest, ValuesMeanAndMostFrequentOverTheLastDraws) {
  const TDrawsGraphData& data = Draw("SUMS", 3);
  ASSERT_TRUE(data.HasSeries);
  EXPECT_EQ(data.Title, Session.Preferences().DisplayName(*Session.Registry().Find("SUMS"), true));
  ASSERT_EQ(data.Values.size(), 3u);
  EXPECT_EQ(Ys(data.Values), (std::vector<double>{36, 184, 147}));
  EXPECT_EQ(data.Values.front().X, 103);
  EXPECT_EQ(data.Values.back().X, 105);
  EXPECT_EQ(data.Values.back().Label, "105");
  EXPECT_EQ(Ys(data.Mean), std::vector<double>(3, (36.0 + 184 + 147) / 3));
  EXPECT_EQ(Ys(data.MostFrequent), std::vector<double>(3, 36));  // every value once: the oldest
  EXPECT_EQ(data.Mean.back().X, 105);
  EXPECT_TRUE(Host.IsIdle());
}

TEST_F(TDrawsGraphTest, TheMostFrequentValueIsTheFirstSeenOfTheLargestCount) {
  EXPECT_EQ(Ys(Draw("EVEN", 5).MostFrequent).front(), 3);  // 3, 6, 0, 4, 3
  EXPECT_EQ(Ys(Draw("EVEN", 4).MostFrequent).front(), 6);  // 6, 0, 4, 3: the oldest of the ties
}

/// A window ending at the offset, a window before the first draw, and a dynamic method whose value
/// of a draw is taken against that draw's predecessor.
TEST_F(TDrawsGraphTest, WindowsAndDynamicValues) {
  const TDrawsGraphData& shifted = Draw("SUMS", 2, 2);
  EXPECT_EQ(Ys(shifted.Values), (std::vector<double>{42, 36}));
  EXPECT_EQ(shifted.Values.front().X, 102);
  const TDrawsGraphData& beyond = Draw("SUMS", 2, 10);
  EXPECT_TRUE(beyond.HasSeries);
  EXPECT_TRUE(beyond.Values.empty());
  EXPECT_TRUE(beyond.Mean.empty());
  EXPECT_EQ(Ys(Draw("SUMC", 2, 1).Values), (std::vector<double>{36 - 42, 184 - 36}));
}

TEST_F(TDrawsGraphTest, NoSeriesWithoutAGraphMethodOrDraws) {
  EXPECT_FALSE(Draw("SUMV", 10).HasSeries);  // no graph
  EXPECT_FALSE(Draw("", 10).HasSeries);
  Workspace.Archive().SetDrawsOffset(0);
  TTempDir other;
  TWorkspace empty{Host, TDataFolder(other.Path())};
  TStatisticsSession session{empty};
  session.Setup();
  TDrawsGraph graph{session};
  graph.Refresh(true, "SUMS", 10);
  EXPECT_FALSE(graph.Data().HasSeries);
}

/// Unless forced, the same inputs draw nothing again; a new length, offset or method does.
TEST_F(TDrawsGraphTest, UnforcedRefreshFollowsItsInputs) {
  ASSERT_TRUE(Graph.Refresh(false, "SUMS", 3));
  EXPECT_FALSE(Graph.Refresh(false, "SUMS", 3));
  EXPECT_TRUE(Graph.Refresh(false, "SUMS", 4));
  EXPECT_TRUE(Graph.Refresh(false, "EVEN", 4));
  Workspace.Archive().SetDrawsOffset(1);
  EXPECT_TRUE(Graph.Refresh(false, "EVEN", 4));
}

}  // namespace
}  // namespace numvex::testing
