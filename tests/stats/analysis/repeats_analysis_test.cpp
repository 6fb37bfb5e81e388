// The repeats list: lines by draw and match count, the lengths, outside input and the chart.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/analysis/repeats_analysis.h"

#include <gtest/gtest.h>

#include "core/draw_helpers.h"
#include "stats/stat_fixture.h"
#include "support/recording_host.h"
#include "support_lib/record_fixture.h"

namespace numvex {
namespace {

using testing::MakeDraw;

/// Draw, matches, repeats and the list of draws of every line.
using TLineTexts = std::vector<std::array<std::string, 4>>;

TLineTexts Texts(const TRepeatsAnalysis& analysis) {
  TLineTexts texts;
  for (std::size_t row = 0; row < analysis.Lines().size(); ++row)
    texts.push_back({analysis.CellText(row, TRepeatsColumn::Draw), analysis.CellText(row, TRepeatsColumn::Matches),
                     analysis.CellText(row, TRepeatsColumn::Repeats),
                     analysis.CellText(row, TRepeatsColumn::DrawList)});
  return texts;
}

TDrawsArray SmallArchive() {
  return {MakeDraw(1, {1, 2, 3, 4, 5, 6}), MakeDraw(2, {1, 2, 3, 10, 11, 12}), MakeDraw(3, {1, 20, 21, 22, 23, 24}),
          MakeDraw(4, {30, 31, 32, 33, 34, 35}), MakeDraw(5, {1, 2, 20, 21, 40, 41})};
}

TEST(RepeatsAnalysis, LinesByDrawAndMatchCount) {
  struct TCase {
    TRepeatsSettings Settings;
    TLineTexts Expected;
    int Largest;
  };
  const TCase cases[] = {
      // Lines of a draw in the order their counts are first met, newest older draw first; draw 4
      // shares nothing and has no line.
      {{100, 100}, {{"5", "3", "1", "3"}, {"5", "2", "2", "2 1"}, {"3", "1", "2", "2 1"}, {"2", "3", "1", "1"}}, 3},
      // A depth of one: each draw against the one before it only.
      {{100, 1}, {{"3", "1", "1", "2"}, {"2", "3", "1", "1"}}, 3},
      // The two newest draws listed, compared with every older draw.
      {{2, 100}, {{"5", "3", "1", "3"}, {"5", "2", "2", "2 1"}}, 3},
      // One draw listed, depth one: nothing in common.
      {{1, 1}, {}, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.Settings.DrawsLength << "/" << c.Settings.DrawsDeep);
    TRecordingHost host;
    TRepeatsAnalysis analysis;
    analysis.Compute(SmallArchive(), c.Settings, host);
    EXPECT_EQ(Texts(analysis), c.Expected);
    EXPECT_EQ(analysis.LargestMatches(), c.Largest);
    EXPECT_TRUE(host.IsIdle());
    EXPECT_FALSE(host.ProgressIsOpen());
    EXPECT_EQ(host.ProgressTexts().front(), "Идет сбор статистики....");
  }
}

TEST(RepeatsAnalysis, GraphHasASeriesPerMatchCountOldestDrawFirst) {
  TRecordingHost host;
  TRepeatsAnalysis analysis;
  analysis.Compute(SmallArchive(), {}, host);
  const std::vector<TGraphSeries> graph = analysis.Graph(host);
  ASSERT_EQ(graph.size(), 3u);
  EXPECT_EQ(graph[0].Title, "Совпадений: 1");
  EXPECT_EQ(graph[2].Title, "Совпадений: 3");
  using TPoints = std::vector<std::pair<double, double>>;
  EXPECT_EQ(graph[0].Points, (TPoints{{3, 2}}));
  EXPECT_EQ(graph[1].Points, (TPoints{{5, 2}}));
  EXPECT_EQ(graph[2].Points, (TPoints{{2, 1}, {5, 1}}));
  EXPECT_FALSE(graph[0].Marks);
  EXPECT_EQ(host.ProgressTexts().back(), "Создание графиков...");
  EXPECT_FALSE(host.ProgressIsOpen());
}

TEST(RepeatsAnalysis, EmptyArchiveAndHugeLengths) {
  TRecordingHost host;
  TRepeatsAnalysis analysis;
  analysis.Compute({}, {INT_MAX, INT_MAX}, host);
  EXPECT_TRUE(analysis.Lines().empty());
  EXPECT_TRUE(analysis.Graph(host).empty());
  analysis.Compute(SmallArchive(), {INT_MAX, INT_MAX}, host);
  EXPECT_EQ(analysis.Lines().size(), 4u);
}

// Numbers repeated or beyond 63 (outside input) are compared number by number as everywhere else.
TEST(RepeatsAnalysis, OutsideNumbersCountLikeDrawDrawMatches) {
  const TDrawsArray draws = {MakeDraw(1, {1, 2, 3, 4, 5, 6}), MakeDraw(2, {1, 1, 2, 70, 80, 90}),
                             MakeDraw(3, {70, 1, 7, 8, 9, 10})};
  TRecordingHost host;
  TRepeatsAnalysis analysis;
  analysis.Compute(draws, {}, host);
  EXPECT_EQ(Texts(analysis), (TLineTexts{{"3", "3", "1", "2"}, {"3", "1", "1", "1"}, {"2", "3", "1", "1"}}));
}

// Over the real history the fast comparison finds what the plain rule finds.
TEST(RepeatsAnalysis, RealHistoryAgreesWithThePlainRule) {
  const TDrawsArray draws = testing::LoadRealDraws();
  const int length = 300, deep = 250;
  TRecordingHost host;
  TRepeatsAnalysis analysis;
  analysis.Compute(draws, {length, deep}, host);
  std::vector<TRepeatsLine> expected;
  const int newest = static_cast<int>(draws.size()) - 1;
  for (int p = newest; p > newest - length; --p) {
    const std::size_t first = expected.size();
    for (int k = p - 1; k >= std::max(0, p - deep); --k) {
      const int m = DrawDrawMatches(draws[static_cast<std::size_t>(p)], draws[static_cast<std::size_t>(k)]);
      if (m == 0) continue;
      auto line = std::find_if(expected.begin() + static_cast<std::ptrdiff_t>(first), expected.end(),
                               [m](const TRepeatsLine& l) { return l.Matches == m; });
      if (line == expected.end()) {
        expected.push_back({draws[static_cast<std::size_t>(p)].Number, m, {}});
        line = expected.end() - 1;
      }
      line->Draws.push_back(draws[static_cast<std::size_t>(k)].Number);
    }
  }
  ASSERT_EQ(analysis.Lines().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(analysis.Lines()[i].Draw, expected[i].Draw);
    EXPECT_EQ(analysis.Lines()[i].Matches, expected[i].Matches);
    EXPECT_EQ(analysis.Lines()[i].Draws, expected[i].Draws);
  }
  EXPECT_EQ(host.ProgressMaximum(), length);
}

}  // namespace
}  // namespace numvex
