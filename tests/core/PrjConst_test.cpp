// Game constants and the match table.
#include "core/PrjConst.h"

#include <gtest/gtest.h>

#include "core/NumvexUtils.h"

namespace numvex {

TEST(MatchTable, CountsAreTheSharedNumbersDistribution) {
  const int expected[] = {6096454, 5775588, 1851150, 246820, 13545, 258, 1};
  long long total = 0;
  long double probability = 0;
  for (int k = 0; k <= DrawSize; ++k) {
    EXPECT_EQ(MatchTable()[k].Count, expected[k]) << "k = " << k;
    total += MatchTable()[k].Count;
    probability += MatchTable()[k].Probability;
  }
  EXPECT_EQ(total, FullSetSize);
  EXPECT_NEAR(static_cast<double>(probability), 1.0, 1e-15);
}

TEST(ConfigData, DefaultsAreTheDialogDefaults) {
  TConfigData config;
  EXPECT_EQ(config.MatrixCols, 7);
  EXPECT_EQ(config.ChannelSize, 7);
  EXPECT_EQ(config.MaxStake, 6);
  EXPECT_EQ(config.Weights.Deviation, -1);
  EXPECT_EQ(config.Weights.Level, 1);
  for (auto s : config.MatrixSegments) EXPECT_EQ(s, 1);
}

}  // namespace numvex
