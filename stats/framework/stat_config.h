// The analysis configuration every method reads, with its keys of the settings file.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/NumvexUtils.h"
#include "stats/framework/stat_class.h"

namespace numvex {

class TIniFile;

/// Default shredding formulas 1..3.
extern const std::array<const char*, 3> DefaultFormulas;

/// The configuration record (matrix, channels, segments, stake cost, prizes, weights) and the
/// shredding formulas with their digits.
struct TStatConfig : TConfigData {
  std::array<std::string, 3> Formulas = {DefaultFormulas[0], DefaultFormulas[1], DefaultFormulas[2]};
  std::array<std::uint8_t, 3> FormulaDigits = {2, 2, 2};
};

/// The sections GLOBAL, STAKES and CDL of the settings file; missing keys take their defaults and
/// values outside the configuration dialog's ranges are brought into them.
void LoadStatSettings(const TIniFile& ini, TStatConfig& config);
/// Writes and flushes the file; throws TFileError.
void SaveStatSettings(TIniFile& ini, const TStatConfig& config);
/// The section SHREDDING.
void LoadShredding(const TIniFile& ini, TStatConfig& config);
void SaveShredding(TIniFile& ini, const TStatConfig& config);

/// The parts of the configuration that differ between before and after.
TConfigUse ChangedConfig(const TStatConfig& before, const TStatConfig& after);
/// The configuration a method of a class reading uses (with parameter param) depends on, one
/// "Key=value" line per part.
std::string ConfigLines(const TStatConfig& config, TConfigUse uses, int param);

/// Profit of a stake of n numbers with m matches (m = −1: the cost part alone).
TMoney StakeProfit(const TConfigData& config, int n, int m);

/// A weight block a scenario line may give instead of the configured one.
struct TOptionalWeights {
  bool Use = false;
  TWeights Weights;
};
/// The weights an evaluation uses: the given block when used, else the configured weights.
inline const TWeights& ChosenWeights(const TOptionalWeights& given, const TWeights& configured) {
  return given.Use ? given.Weights : configured;
}

}  // namespace numvex
