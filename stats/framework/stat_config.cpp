// The analysis configuration: settings-file keys, changes and the stake profit rule.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/stat_config.h"

#include <algorithm>

#include "core/config_limits.h"
#include "core/draw_helpers.h"
#include "support/format.h"
#include "support/ini_file.h"

namespace numvex {

namespace {

constexpr const char* GlobalSection = "GLOBAL";
constexpr const char* StakesSection = "STAKES";
constexpr const char* WeightsSection = "CDL";
constexpr const char* ShreddingSection = "SHREDDING";

// Stored digit counts are clamped into 1..5 on load, so a saved 0 reads back as 1 and a 9 as 5.
constexpr int FormulaDigitsMin = 1;
constexpr int FormulaDigitsMax = 5;
/// More prize rows than this are not read (a stake has at most 49 matches).
constexpr int ProfitRowsMax = 256;

// With i = 3 and field "Overlap" this gives the key "Profit_3_Overlap"; load and save build the
// same keys, so the rows round-trip.
std::string ProfitKey(int i, const char* field) { return Format("Profit_%d_%s", {i, field}); }
// Keys are numbered from 1 while the arrays are indexed from 0: index 0 reads "Formula1" and
// "Formula1Digits".
std::string FormulaKey(std::size_t i) { return "Formula" + std::to_string(i + 1); }
std::string DigitsKey(std::size_t i) { return FormulaKey(i) + "Digits"; }

/// The formula of parameter 1..3; none for other parameters.
bool FormulaIndex(int param, std::size_t& index) {
  // Parameters 1..3 pick formulas 0..2; for any other parameter index is left unchanged and the
  // caller gets false.
  if (param < 1 || param > 3) return false;
  index = static_cast<std::size_t>(param - 1);
  return true;
}

}  // namespace

const std::array<const char*, 3> DefaultFormulas = {"(n1+n2+n3)/(n4+n5+n6)", "(n4+n5+n6)/(n1+n2+n3)",
                                                    "(n1+n3+n5)/(n2+n4+n6)"};

// Most values are read without range checks here; ClampConfig at the end brings them into range in
// one place.
void LoadStatSettings(const TIniFile& ini, TStatConfig& config) {
  config.MatrixCols = ini.ReadInteger(GlobalSection, "MatrixCols", 7);
  config.MatrixSegments = TextToSegments(ini.ReadString(GlobalSection, "MatrixSegments", ""));
  config.ChannelSize = ini.ReadInteger(GlobalSection, "ChannelSize", 7);

  config.Cost = MoneyFromFloat(ini.ReadFloat(StakesSection, "Cost", 0));
  config.MaxStake = ini.ReadInteger(StakesSection, "MaxStake", 6);
  // Cleared first so that loading into a filled config replaces its prize rows instead of
  // appending to them.
  config.Profits.clear();
  // A negative count reads no rows, and a huge count stops at ProfitRowsMax.
  const int profits = std::clamp(ini.ReadInteger(StakesSection, "Profits", 0), 0, ProfitRowsMax);
  for (int i = 0; i < profits; ++i) {
    TProfitRule rule;
    rule.Overlap = static_cast<std::uint8_t>(ini.ReadInteger(StakesSection, ProfitKey(i, "Overlap"), 0));
    rule.Profit = MoneyFromFloat(ini.ReadFloat(StakesSection, ProfitKey(i, "Profit"), 0));
    config.Profits.push_back(rule);
  }

  TWeights& weights = config.Weights;
  weights.Count = ini.ReadFloat(WeightsSection, "Count", 0);
  weights.Deviation = ini.ReadFloat(WeightsSection, "Deviation", -1);
  weights.Level = ini.ReadFloat(WeightsSection, "Level", 1);
  // Any positive integer means true, so 0 and negative values both read as false.
  weights.UsePercents = ini.ReadInteger(WeightsSection, "UsePercents", 0) > 0;
  weights.UseAbsValues = ini.ReadInteger(WeightsSection, "UseAbsValues", 0) > 0;
  ClampConfig(config);
}

void SaveStatSettings(TIniFile& ini, const TStatConfig& config) {
  ini.WriteInteger(GlobalSection, "MatrixCols", config.MatrixCols);
  ini.WriteString(GlobalSection, "MatrixSegments", SegmentsToText(config.MatrixSegments));
  ini.WriteInteger(GlobalSection, "ChannelSize", config.ChannelSize);

  ini.WriteFloat(StakesSection, "Cost", MoneyToFloat(config.Cost));
  ini.WriteInteger(StakesSection, "MaxStake", config.MaxStake);
  // The row count is written before the rows so that LoadStatSettings knows how many keys to read
  // back.
  ini.WriteInteger(StakesSection, "Profits", static_cast<long long>(config.Profits.size()));
  for (std::size_t i = 0; i < config.Profits.size(); ++i) {
    const int row = static_cast<int>(i);
    ini.WriteInteger(StakesSection, ProfitKey(row, "Overlap"), config.Profits[i].Overlap);
    ini.WriteFloat(StakesSection, ProfitKey(row, "Profit"), MoneyToFloat(config.Profits[i].Profit));
  }

  const TWeights& weights = config.Weights;
  ini.WriteFloat(WeightsSection, "Count", weights.Count);
  ini.WriteFloat(WeightsSection, "Deviation", weights.Deviation);
  ini.WriteFloat(WeightsSection, "Level", weights.Level);
  ini.WriteBool(WeightsSection, "UsePercents", weights.UsePercents);
  ini.WriteBool(WeightsSection, "UseAbsValues", weights.UseAbsValues);
  ini.Flush();
}

void LoadShredding(const TIniFile& ini, TStatConfig& config) {
  for (std::size_t i = 0; i < config.Formulas.size(); ++i) {
    config.Formulas[i] = ini.ReadString(ShreddingSection, FormulaKey(i), DefaultFormulas[i]);
    // A missing key gives 2 digits, the same as TStatConfig's default.
    config.FormulaDigits[i] = static_cast<std::uint8_t>(
        std::clamp(ini.ReadInteger(ShreddingSection, DigitsKey(i), 2), FormulaDigitsMin, FormulaDigitsMax));
  }
}

void SaveShredding(TIniFile& ini, const TStatConfig& config) {
  for (std::size_t i = 0; i < config.Formulas.size(); ++i) {
    ini.WriteString(ShreddingSection, FormulaKey(i), config.Formulas[i]);
    ini.WriteInteger(ShreddingSection, DigitsKey(i), config.FormulaDigits[i]);
  }
  ini.Flush();
}

// Only parts with a TConfigUse bit are compared; cost, prizes and weights change no method's
// values, so they never appear here. A formula and its digits share one bit.
TConfigUse ChangedConfig(const TStatConfig& before, const TStatConfig& after) {
  TConfigUse changed = 0;
  if (before.ChannelSize != after.ChannelSize) changed |= UsesChannelSize;
  if (before.MatrixCols != after.MatrixCols) changed |= UsesMatrixCols;
  if (before.MatrixSegments != after.MatrixSegments) changed |= UsesSegments;
  if (before.Formulas != after.Formulas || before.FormulaDigits != after.FormulaDigits) changed |= UsesFormula;
  return changed;
}

// With the defaults, uses = UsesChannelSize | UsesFormula and param 2 give
// "ChannelSize=7\nFormula=(n4+n5+n6)/(n1+n2+n3)\nDigits=2\n".
std::string ConfigLines(const TStatConfig& config, TConfigUse uses, int param) {
  std::string text;
  if ((uses & UsesChannelSize) != 0) text += "ChannelSize=" + std::to_string(config.ChannelSize) + "\n";
  if ((uses & UsesMatrixCols) != 0) text += "MatrixCols=" + std::to_string(config.MatrixCols) + "\n";
  if ((uses & UsesSegments) != 0) text += "MatrixSegments=" + SegmentsToText(config.MatrixSegments) + "\n";
  std::size_t formula = 0;
  // A method that uses the formula but has a parameter outside 1..3 adds no formula lines.
  if ((uses & UsesFormula) != 0 && FormulaIndex(param, formula))
    text += "Formula=" + config.Formulas[formula] + "\nDigits=" + std::to_string(config.FormulaDigits[formula]) + "\n";
  return text;
}

TMoney StakeProfit(const TConfigData& config, int n, int m) {
  // A stake of DrawSize numbers or fewer counts as one combination; a larger stake plays every
  // subset of DrawSize of its numbers.
  const std::int64_t combinations = n <= DrawSize ? 1 : Binomial(n, DrawSize);
  const long double cost = static_cast<long double>(combinations) * static_cast<long double>(config.Cost);
  // The cost is taken as a negative amount, and a prize, if any, is added to it.
  TMoney result = -MoneyFromUnits(cost);
  // A negative m stops before the prize lookup, so only the cost is returned.
  if (m < 0) return result;
  // The first rule whose Overlap equals m decides; later rules with the same overlap are never
  // reached, and an m with no rule leaves the bare cost.
  for (const TProfitRule& rule : config.Profits) {
    if (rule.Overlap == m) return result + rule.Profit;
  }
  return result;
}

}  // namespace numvex
