// Clamping the configuration to the ranges of the configuration dialog.
#include "core/config_limits.h"

#include <gtest/gtest.h>

#include <climits>

namespace numvex {
namespace {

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

TEST(ConfigLimits, SegmentIdsOutsideOneToNineBecomeOne) {
  TConfigData config;
  for (int n = 0; n < BallCount; ++n)
    config.MatrixSegments[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(n % 12);
  ClampConfig(config);
  for (int n = 0; n < BallCount; ++n) {
    const int raw = n % 12;
    EXPECT_EQ(config.MatrixSegments[static_cast<std::size_t>(n)], raw >= 1 && raw <= 9 ? raw : 1) << n;
  }
}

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
