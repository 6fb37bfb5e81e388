// Game constants and the match table.
#include "core/PrjConst.h"

#include <gtest/gtest.h>

#include "core/NumvexUtils.h"
#include "core/dates.h"
#include "core/draw_helpers.h"

namespace numvex {

// Count k is C(6,k)·C(43,6−k), the number of the 13983816 combinations that share exactly k
// numbers with a fixed draw. For example, k = 5 gives 6 · 43 = 258.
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
  // The probabilities are summed as long double so that the total can be held to within 1e-15 of
  // one.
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

// The first draw date is formatted, parsed back and compared with a date built independently from
// 19551009.
TEST(GameConstants, TheFirstDrawDateReadsBackAsADate) {
  EXPECT_EQ(ParseDateText(FormatDateText(YmdToDate(FirstDrawYmd))), YmdToDate(19551009));
}

TEST(ChannelColors, DefaultChannelsOfSeven) {
  EXPECT_EQ(ChannelOf(49, 7), 7);
  EXPECT_EQ(ChannelColor(49, 7), 0xD5AAFFu);
  EXPECT_EQ(ChannelOf(1, 7), 1);
  EXPECT_EQ(ChannelColor(1, 7), 0xAAFFAAu);
  EXPECT_EQ(ChannelColor(0, 7), OutOfRangeColor);
  EXPECT_EQ(ChannelColor(50, 7), 0xFF0000u);
  // Channel c of width 1 is number c, so each table entry shows up once.
  for (int c = 1; c <= 19; ++c) EXPECT_EQ(ChannelColor(c, 1), ChannelColors[c - 1]) << c;
  // Index 18 is the last of the 19 table colours.
  EXPECT_EQ(ChannelColors[7], 0xD4D4D4u);
  EXPECT_EQ(ChannelColors[18], 0xD5EAFFu);
}

TEST(DrawRec, DateTextParsesToItsDate) {
  TDrawRec draw;
  // A default draw has empty date text, and ParseDateText gives 0 for empty text.
  EXPECT_TRUE(draw.DateText.Empty());
  EXPECT_EQ(ParseDateText(draw.DateText.Str()), 0);  // no date
  draw.DateText.Assign("2024-02-29");
  EXPECT_EQ(draw.DateText.Len, 10);
  EXPECT_EQ(ParseDateText(draw.DateText.Str()), EncodeDate(2024, 2, 29));
  draw.DateText.Assign("2024-02-29T12:00:00");  // imported text is cut to the capacity
  // The kept text has 12 characters: the ten-character date plus "T1".
  EXPECT_EQ(draw.DateText.Str(), "2024-02-29T1");
}

}  // namespace numvex
