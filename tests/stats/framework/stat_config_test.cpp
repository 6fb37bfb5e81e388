// Tests of the analysis configuration: settings-file keys, clamps, the profit rule and chosen weights.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/stat_config.h"

#include <gtest/gtest.h>

#include "support/ini_file.h"
#include "support_lib/test_data.h"

namespace numvex::testing {
namespace {

TEST(TStatConfig, SettingsDefaultsClampsAndRoundTrip) {
  TTempDir dir;
  // This is a real file in a temporary directory, so the round trip at the end goes through the
  // disk.
  TIniFile ini(dir / "Numvex_6aus49.ini");
  ini.WriteInteger("GLOBAL", "MatrixCols", 500);
  ini.WriteInteger("GLOBAL", "ChannelSize", 0);
  // "1,5" uses a comma decimal. Money is read in ten-thousandths, so 1.5 becomes 15000 and 10.25
  // becomes 102500.
  ini.WriteString("STAKES", "Cost", "1,5");
  ini.WriteInteger("STAKES", "Profits", 1);
  ini.WriteInteger("STAKES", "Profit_0_Overlap", 3);
  ini.WriteString("STAKES", "Profit_0_Profit", "10.25");
  TStatConfig config;
  LoadStatSettings(ini, config);
  LoadShredding(ini, config);
  // A MatrixCols of 500 is clamped down to 49, and a ChannelSize of 0 is raised to 3.
  EXPECT_EQ(config.MatrixCols, 49);
  EXPECT_EQ(config.ChannelSize, 3);
  EXPECT_EQ(config.Cost, 15000);
  // Keys that were not written keep their defaults: the Deviation weight, the three formulas and
  // their digits.
  EXPECT_EQ(config.Weights.Deviation, -1);
  EXPECT_EQ(config.Formulas[2], "(n1+n3+n5)/(n2+n4+n6)");
  EXPECT_EQ(config.FormulaDigits[0], 2);
  // Profit rule: cost of C(n,6) combinations, the prize of the first row with the match count.
  EXPECT_EQ(StakeProfit(config, 6, -1), -15000);
  // One combination with 3 matches earns the first row's 10.25 minus its 1.5 cost.
  EXPECT_EQ(StakeProfit(config, 6, 3), 102500 - 15000);
  // C(7,6) = 7 combinations. 2 matches has no prize row, so the result is the cost of all seven.
  EXPECT_EQ(StakeProfit(config, 7, 2), -7 * 15000);
  SaveStatSettings(ini, config);
  TStatConfig again;
  // A new TIniFile on the saved path reads what SaveStatSettings wrote to disk, not the object
  // still in memory.
  LoadStatSettings(TIniFile(ini.Path()), again);
  EXPECT_EQ(again.Cost, 15000);
  ASSERT_EQ(again.Profits.size(), 1u);
  EXPECT_EQ(again.Profits[0].Profit, 102500);
}

TEST(TStatConfig, ChangedPartsAndTheirLines) {
  TStatConfig before;
  TStatConfig after = before;
  EXPECT_EQ(ChangedConfig(before, after), 0);
  after.FormulaDigits[1] = 3;
  after.MatrixCols = 9;
  // The changed parts come back as a bit union of their Uses flags.
  EXPECT_EQ(ChangedConfig(before, after), UsesFormula | UsesMatrixCols);
  // Parameter 2 selects Formulas[1] and FormulaDigits[1], which shows the parameter counts from 1.
  EXPECT_EQ(ConfigLines(after, UsesMatrixCols | UsesFormula, 2),
            "MatrixCols=9\nFormula=(n4+n5+n6)/(n1+n2+n3)\nDigits=3\n");
  // A parameter outside 1..3 reads no formula.
  EXPECT_EQ(ConfigLines(after, UsesFormula, 4), "");
}

TEST(TStatConfig, AScenarioLinesWeightsReplaceTheConfiguredOnesOnlyWhenUsed) {
  TWeights configured;
  TOptionalWeights given;
  given.Weights.Count = 2;
  // When Use is false, the call returns the configured object itself, so the check compares
  // addresses rather than contents.
  EXPECT_EQ(&ChosenWeights(given, configured), &configured);
  given.Use = true;
  EXPECT_EQ(ChosenWeights(given, configured).Count, 2);
}

}  // namespace
}  // namespace numvex::testing
