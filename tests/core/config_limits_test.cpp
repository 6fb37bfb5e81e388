// Clamping the configuration to the ranges of the configuration dialog.
#include "core/config_limits.h"

#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <utility>

namespace numvex {
namespace {

// Columns are clamped to 1..49, and the channel size is raised to at least 3, while 49 is kept.
// The INT_MAX and INT_MIN cases check that clamping the extremes does not overflow.
TEST(ConfigLimits, ClampsColumnsAndChannelSize) {
  struct TCase {
    int Cols, Size, WantCols, WantSize;
  };
  const TCase cases[] = {{7, 7, 7, 7},     {0, 0, 1, 3},   {-5, -1, 1, 3},
                         {49, 49, 49, 49}, {50, 2, 49, 3}, {INT_MAX, INT_MIN, 49, 3},
                         {1, 3, 1, 3}};
  for (const TCase& c : cases) {
    TConfigData config;
    config.MatrixCols = c.Cols;
    config.ChannelSize = c.Size;
    ClampConfig(config);
    EXPECT_EQ(config.MatrixCols, c.WantCols) << c.Cols;
    EXPECT_EQ(config.ChannelSize, c.WantSize) << c.Size;
  }
}

// Each case is written into its own segment slot, so one ClampConfig call checks all six cases.
// Ids 1..9 are kept and any other id becomes 1.
TEST(ConfigLimits, SegmentIdsOutsideOneToNineBecomeOne) {
  const std::pair<std::uint8_t, std::uint8_t> cases[] = {{0, 1}, {1, 1}, {5, 5}, {9, 9}, {10, 1}, {255, 1}};
  TConfigData config;
  for (std::size_t i = 0; i < std::size(cases); ++i) config.MatrixSegments[i] = cases[i].first;
  ClampConfig(config);
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(config.MatrixSegments[i], cases[i].second) << int{cases[i].first};
}

// MaxStake 99 is far above the default of 6 yet passes unchanged, and so do Cost and the profit
// list.
TEST(ConfigLimits, OtherFieldsPassUnchanged) {
  TConfigData config;
  config.MaxStake = 99;
  config.Cost = 12345;
  config.Profits = {{6, 100}};
  ClampConfig(config);
  EXPECT_EQ(config.MaxStake, 99);
  EXPECT_EQ(config.Cost, 12345);
  ASSERT_EQ(config.Profits.size(), 1u);
}

}  // namespace
}  // namespace numvex
