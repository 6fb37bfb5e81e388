// Settings and filters files with garbage values: the configuration stays in its ranges, prizes stay
// finite, and every method still evaluates and names itself.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/config_limits.h"
#include "stats/framework/statistics_list.h"
#include "stats/stat_fixture.h"
#include "support/ini_file.h"
#include "support_lib/fuzz_text.h"
#include "workspace/comb_generation.h"

namespace numvex::testing {
namespace {

/// A value that is odd for a number field: huge, negative, fractional, not a number at all.
std::string OddValue(TFuzzText& fuzz) {
  // The table mixes values at the 32- and 64-bit integer limits, values beyond the range of a
  // double, a comma decimal, an empty string and a few plain in-range numbers, so some keys still
  // receive values the reader accepts.
  const char* values[] = {"-2147483648",
                          "2147483647",
                          "1e300",
                          "-1e300",
                          "1e-300",
                          "0x7FFFFFFF",
                          "$FF",
                          "nan",
                          "-0",
                          "3,5",
                          "",
                          "50",
                          "0",
                          "-1",
                          "9223372036854775807",
                          "123456789012",
                          "1e4900",
                          "-1e4900"};
  // One draw in three yields 4 random characters instead of a table entry; the table holds exactly
  // the 18 entries that the bound passed to Below allows for.
  return fuzz.Below(3) == 0 ? fuzz.Random(4) : values[fuzz.Below(18)];
}

// The settings exist only in memory and have no file path; each key gets its own odd value, so
// "Profits" can ask for more rows than the Profit_0 and Profit_1 keys supply.
TIniFile GarbageSettings(TFuzzText& fuzz) {
  TIniFile ini;
  for (const char* key :
       {"MatrixCols", "MatrixSegments", "ChannelSize", "CombsGenerateMode", "CombsGenerateParameters"})
    ini.WriteString("GLOBAL", key, OddValue(fuzz));
  for (const char* key :
       {"Cost", "MaxStake", "Profits", "Profit_0_Overlap", "Profit_0_Profit", "Profit_1_Overlap", "Profit_1_Profit"})
    ini.WriteString("STAKES", key, OddValue(fuzz));
  for (const char* key : {"Count", "Deviation", "Level", "UsePercents", "UseAbsValues"})
    ini.WriteString("CDL", key, OddValue(fuzz));
  return ini;
}

// The draws hold balls outside 1..49 (0, 50, 254, 255), a repeated 49 and an all-zero draw, so
// evaluation also meets keys that no valid draw produces.
TDrawsArray OddArchive() {
  return {MakeDraw(1, {1, 2, 3, 4, 5, 6}, 1),          MakeDraw(2, {0, 50, 255, 49, 49, 7}, 255),
          MakeDraw(3, {7, 14, 21, 28, 35, 42}, 3),     MakeDraw(4, {0, 0, 0, 0, 0, 0}, 0),
          MakeDraw(5, {255, 254, 100, 60, 51, 50}, 9), MakeDraw(6, {44, 45, 46, 47, 48, 49}, 2)};
}

TEST(StatConfigRobustness, GarbageSettingsKeepTheConfigurationUsable) {
  // A fixed seed makes each round's garbage the same on every run, so a failure can be reproduced.
  TFuzzText fuzz(649);
  for (int round = 0; round < 6; ++round) {
    // A new fixture in each round means the clamped values of one round cannot hide garbage loaded
    // in the next.
    TStatFixture fixture(OddArchive());
    TStatList& list = fixture.List;
    const TIniFile ini = GarbageSettings(fuzz);
    LoadStatSettings(ini, list.Config);
    const TGenSettings generation = ReadGenSettings(ini);
    // Generation parameters read from the same garbage file still have to fit within the stored
    // length limit.
    EXPECT_LE(generation.Params.size(), GenParamsMaxLength);
    const TConfigData& config = list.Config;
    EXPECT_GE(config.MatrixCols, TConfigLimits::MatrixColsMin);
    EXPECT_LE(config.MatrixCols, TConfigLimits::MatrixColsMax);
    EXPECT_GE(config.ChannelSize, TConfigLimits::ChannelSizeMin);
    EXPECT_LE(config.ChannelSize, TConfigLimits::ChannelSizeMax);
    // Each loaded segment id must be a fixed point of ClampSegmentId, which means it is already
    // inside the allowed range.
    for (std::uint8_t id : config.MatrixSegments) EXPECT_EQ(ClampSegmentId(id), id);
    // m starts at -1, the no-match case that stat_config_test prices as cost only, and runs up to
    // a full DrawSize match.
    for (int n = 0; n <= BallCount; ++n)
      for (int m = -1; m <= DrawSize; ++m) {
        const TMoney profit = list.StakeProfit(n, m);
        // Twice MoneyLimit leaves room for a prize minus a cost. The check only requires a finite
        // profit inside that bound, not any particular value.
        EXPECT_LE(profit, 2 * MoneyLimit);
        EXPECT_GE(profit, -2 * MoneyLimit);
      }

    // The registry is rebuilt after loading, so the channel methods follow the clamped ChannelSize
    // and not the fixture's defaults.
    list.BuildRegistry();
    const int count = static_cast<int>(fixture.Draws.size());
    for (int i = 0; i < list.Count(); ++i) {
      fixture.Preferences.DisplayName(list.Item(i), true);
      // Each method is evaluated in both orders without a prefetch store, which means no norm is
      // applied.
      for (bool sorted : {false, true})
        EvaluateMethod(list, list.Item(i), AnalysisWindow(count, 0, count), {sorted, false}, nullptr);
    }
    // Extreme weights give infinite or undefined scores; the list still shows and sorts them.
    TStatisticsList lines;
    lines.Refresh(list, fixture.Method("NUMS"), AnalysisWindow(count, 0, count), {false, false}, nullptr,
                  list.Config.Weights);
    // Column -1 is the ordinal order. In C++, -1 % 2 is -1, so column -1 sorts descending, column
    // 0 ascending, and the direction alternates from there.
    for (int column = -1; column < StatColumnCount; ++column) lines.Sort(column, column % 2 == 0);
  }
}

TEST(StatConfigRobustness, GarbageFiltersFileKeepsEveryMethodNamed) {
  TTempDir dir;
  TFuzzText fuzz(1049);
  // One fixture serves all 40 rounds, so favourites and captions loaded in one round are still
  // present when the next garbage file is read.
  TStatFixture fixture;
  const TStatList& list = fixture.List;
  TStatPreferences& preferences = fixture.Preferences;
  for (int round = 0; round < 40; ++round) {
    // A fresh garbage file each round: the random bytes make a file Windows-1251, and carrying one
    // file over would encode its earlier texts again every round.
    std::filesystem::remove(dir / "filters.flt");
    TIniFile ini(dir / "filters.flt");
    // Half of the rounds write pure random text. The other half write a list with an empty entry
    // between known codes and a random tail.
    ini.WriteString("FILTERS", "Favorites", fuzz.Below(2) ? fuzz.Random(20) : "SUM,,EVEN," + fuzz.Random(3));
    ini.WriteString("FILTERS", "Ordered", OddValue(fuzz));
    // The random step of 1 to 5 gives a caption to a scattered subset of the methods.
    for (int i = 0; i < list.Count(); i += 1 + fuzz.Below(5))
      ini.WriteString(preferences.CaptionsSection(), list.Item(i).Code(), fuzz.Random(12));
    // The file is flushed before LoadFilters reads it back from disk by path.
    ini.Flush();
    ASSERT_NO_THROW(preferences.LoadFilters(dir / "filters.flt", true, list));
    // Normalising covers favourites that name no registered code; stat_preferences_test shows
    // these turning into all favourites.
    preferences.NormalizeFavorites(list);
    for (int i = 0; i < list.Count(); ++i) EXPECT_FALSE(preferences.DisplayName(list.Item(i), true).empty());
    // Saving to the same path must not throw either; the next round deletes the file before
    // writing a new one.
    ASSERT_NO_THROW(preferences.SaveFilters(dir / "filters.flt", true, false, list));
  }
}

}  // namespace
}  // namespace numvex::testing
