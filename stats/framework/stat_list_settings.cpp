// The registry's settings-file keys and the filters file (favourites, switches, user captions).
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <exception>

#include "core/config_limits.h"
#include "core/draw_helpers.h"
#include "stats/framework/NumvexFilters.h"
#include "support/format.h"
#include "support/host.h"
#include "support/ini_file.h"
#include "support/text_encoding.h"

namespace numvex {

namespace {

// GLOBAL holds the matrix keys and also the generation mode keys.
constexpr const char* GlobalSection = "GLOBAL";
constexpr const char* StakesSection = "STAKES";
constexpr const char* WeightsSection = "CDL";
constexpr const char* ShreddingSection = "SHREDDING";
constexpr const char* FiltersSection = "FILTERS";

// Limits of the configuration dialog; values from the file are kept inside them.
constexpr int MatrixColsMin = 1;
// Both column and channel limits top out at BallCount, so neither can exceed the balls of a draw.
constexpr int MatrixColsMax = BallCount;
constexpr int ChannelSizeMin = 3;
constexpr int ChannelSizeMax = BallCount;
constexpr int FormulaDigitsMin = 1;
constexpr int FormulaDigitsMax = 5;
/// More prize rows than this are not read (a stake has at most 49 matches).
constexpr int ProfitRowsMax = 256;

// For i 2 and field "Overlap" this gives "Profit_2_Overlap". The rows are numbered from 0.
std::string ProfitKey(int i, const char* field) { return Format("Profit_%d_%s", {i, field}); }
// Slots are numbered from 1 in the file: index 0 gives "Formula1", and DigitsKey then gives
// "Formula1Digits".
std::string FormulaKey(std::size_t i) { return "Formula" + std::to_string(i + 1); }
std::string DigitsKey(std::size_t i) { return FormulaKey(i) + "Digits"; }

}  // namespace

// A missing key takes the default shown: 7 columns, channel size 7, cost 0, MaxStake 6, no prize
// rows, and weights 0/−1/1 with both switches off. The matrix and channel values are clamped as
// they are read, and ClampConfig then applies its rules to the whole configuration.
void TStatList::LoadSettings(const TIniFile& ini) {
  Config.MatrixCols = std::clamp(ini.ReadInteger(GlobalSection, "MatrixCols", 7), MatrixColsMin, MatrixColsMax);
  const std::string segments = ini.ReadString(GlobalSection, "MatrixSegments", "");
  Config.MatrixSegments = TextToSegments(segments);
  Config.ChannelSize = std::clamp(ini.ReadInteger(GlobalSection, "ChannelSize", 7), ChannelSizeMin, ChannelSizeMax);

  Config.Cost = MoneyFromFloat(ini.ReadFloat(StakesSection, "Cost", 0));
  Config.MaxStake = ini.ReadInteger(StakesSection, "MaxStake", 6);
  // Clearing first means a reload replaces the prize table instead of appending to the rows of an
  // earlier load.
  ClearProfits();
  // A negative count reads as no rows, and more than 256 rows are cut to 256.
  const int profits = std::clamp(ini.ReadInteger(StakesSection, "Profits", 0), 0, ProfitRowsMax);
  for (int i = 0; i < profits; ++i) {
    TProfitRule rule;
    rule.Overlap = static_cast<std::uint8_t>(ini.ReadInteger(StakesSection, ProfitKey(i, "Overlap"), 0));
    rule.Profit = MoneyFromFloat(ini.ReadFloat(StakesSection, ProfitKey(i, "Profit"), 0));
    Config.Profits.push_back(rule);
  }

  TWeights& weights = Config.Weights;
  weights.Count = ini.ReadFloat(WeightsSection, "Count", 0);
  weights.Deviation = ini.ReadFloat(WeightsSection, "Deviation", -1);
  weights.Level = ini.ReadFloat(WeightsSection, "Level", 1);
  // Only a value above 0 switches these on, so 0, a negative value or a missing key all mean off.
  weights.UsePercents = ini.ReadInteger(WeightsSection, "UsePercents", 0) > 0;
  weights.UseAbsValues = ini.ReadInteger(WeightsSection, "UseAbsValues", 0) > 0;
  ClampConfig(Config);
}

// Writes the same keys LoadSettings reads, so a save followed by a load gives the same
// configuration. Flush is called once, after every write.
void TStatList::SaveSettings(TIniFile& ini) const {
  ini.WriteInteger(GlobalSection, "MatrixCols", Config.MatrixCols);
  ini.WriteString(GlobalSection, "MatrixSegments", SegmentsToText(Config.MatrixSegments));
  ini.WriteInteger(GlobalSection, "ChannelSize", Config.ChannelSize);

  ini.WriteFloat(StakesSection, "Cost", MoneyToFloat(Config.Cost));
  ini.WriteInteger(StakesSection, "MaxStake", Config.MaxStake);
  // The count goes before the rows because LoadSettings reads exactly that many Profit_i pairs.
  ini.WriteInteger(StakesSection, "Profits", static_cast<long long>(Config.Profits.size()));
  for (std::size_t i = 0; i < Config.Profits.size(); ++i) {
    const int row = static_cast<int>(i);
    ini.WriteInteger(StakesSection, ProfitKey(row, "Overlap"), Config.Profits[i].Overlap);
    ini.WriteFloat(StakesSection, ProfitKey(row, "Profit"), MoneyToFloat(Config.Profits[i].Profit));
  }

  const TWeights& weights = Config.Weights;
  ini.WriteFloat(WeightsSection, "Count", weights.Count);
  ini.WriteFloat(WeightsSection, "Deviation", weights.Deviation);
  ini.WriteFloat(WeightsSection, "Level", weights.Level);
  ini.WriteBool(WeightsSection, "UsePercents", weights.UsePercents);
  ini.WriteBool(WeightsSection, "UseAbsValues", weights.UseAbsValues);
  ini.Flush();
}

void TStatList::LoadGenerateSettings(const TIniFile& ini) {
  // Clamping before the narrowing keeps out-of-range values from wrapping: 300 becomes 255 and −4
  // becomes 0.
  CombsGenerateMode =
      static_cast<std::uint8_t>(std::clamp(ini.ReadInteger(GlobalSection, "CombsGenerateMode", 0), 0, 255));
  CombsGenerateParameters = ini.ReadString(GlobalSection, "CombsGenerateParameters", "");
}

void TStatList::SaveGenerateSettings(TIniFile& ini) const {
  ini.WriteInteger(GlobalSection, "CombsGenerateMode", CombsGenerateMode);
  ini.WriteString(GlobalSection, "CombsGenerateParameters", CombsGenerateParameters);
  ini.Flush();
}

void TStatList::LoadShredding(const TIniFile& ini) {
  // Formulas and FormulaDigits are indexed together. Each slot falls back to its entry in
  // DefaultFormulas, and digits default to 2, kept within 1..5.
  for (std::size_t i = 0; i < Formulas.size(); ++i) {
    Formulas[i] = ini.ReadString(ShreddingSection, FormulaKey(i), DefaultFormulas[i]);
    FormulaDigits[i] = static_cast<std::uint8_t>(
        std::clamp(ini.ReadInteger(ShreddingSection, DigitsKey(i), 2), FormulaDigitsMin, FormulaDigitsMax));
  }
}

void TStatList::SaveShredding(TIniFile& ini) const {
  for (std::size_t i = 0; i < Formulas.size(); ++i) {
    ini.WriteString(ShreddingSection, FormulaKey(i), Formulas[i]);
    ini.WriteInteger(ShreddingSection, DigitsKey(i), FormulaDigits[i]);
  }
  ini.Flush();
}

// The current values serve as defaults, so keys missing from the file change nothing. Captions are
// different: every method's CustomCaption is overwritten, and a missing key clears it. On an
// exception the error is shown and false is returned, and whatever was assigned before the failure
// stays.
bool TStatList::LoadFilters(const std::filesystem::path& file, bool withFilters, THost& host) {
  try {
    const TIniFile ini(file);
    if (withFilters) {
      SetFavoritesText(ini.ReadString(FiltersSection, "Favorites", FavoritesText()));
      Ordered = ini.ReadBool(FiltersSection, "Ordered", Ordered);
      ShowGroupName = ini.ReadBool(FiltersSection, "ShowGroupName", ShowGroupName);
      ShowMethodFlags = ini.ReadBool(FiltersSection, "ShowMethodFlags", ShowMethodFlags);
    }
    const std::string section = CaptionsSection();
    for (auto& method : Methods) method->CustomCaption = Trim(ini.ReadString(section, method->Code(), ""));
    return true;
  } catch (const std::exception& error) {
    host.ShowError(Format("Ошибка загрузки списка фильтров!\r\r%s", {error.what()}));
    return false;
  }
}

// withFilters false writes only the captions. On failure the error goes to the host and false is
// returned.
bool TStatList::SaveFilters(const std::filesystem::path& file, bool withFilters, bool allCaptions, THost& host) const {
  try {
    TIniFile ini(file);
    if (withFilters) {
      ini.WriteString(FiltersSection, "Favorites", FavoritesText());
      ini.WriteBool(FiltersSection, "Ordered", Ordered);
      ini.WriteBool(FiltersSection, "ShowGroupName", ShowGroupName);
      ini.WriteBool(FiltersSection, "ShowMethodFlags", ShowMethodFlags);
    }
    const std::string section = CaptionsSection();
    // Erasing the section first drops captions left behind by methods that are gone or now use
    // their default caption.
    ini.EraseSection(section);
    for (const auto& method : Methods) {
      if (allCaptions) {
        // With allCaptions, every method gets a line holding its current Caption(), whether it is
        // custom or not.
        ini.WriteString(section, method->Code(), method->Caption());
      } else if (!method->CustomCaption.empty()) {
        ini.WriteString(section, method->Code(), method->CustomCaption);
      }
    }
    ini.Flush();
    return true;
  } catch (const std::exception& error) {
    host.ShowError(Format("Ошибка сохранения списка фильтров!\r\r%s", {error.what()}));
    return false;
  }
}

}  // namespace numvex
