// The statistic registry: registered methods, favourites, user captions and the analysis configuration.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/NumvexUtils.h"
#include "stats/framework/custom_stat.h"

namespace numvex {

class THost;
class TIniFile;

/// One registered method: a class, its parameter and the user's preferences.
class TStatMethod {
 public:
  TStatMethod(const TStatClass& statClass, int param, std::string formula);

  /// CodeOf (Param) of the class: the identity of the method outside a run.
  std::string Code() const { return StatClass.CodeOf(Param); }
  std::string DefaultCaption() const { return StatClass.CaptionOf(Param); }
  /// CustomCaption when not empty, else DefaultCaption.
  std::string Caption() const;
  /// Caption; for the shredding group Format(Caption, [Formula]).
  std::string FullCaption() const;
  /// "ms-its:<help file>::/Filters_1049_<help code>.htm"; "" when the help file is unnamed or missing.
  std::string HelpTopic(const std::filesystem::path& helpFile) const;
  std::unique_ptr<TCustomStat> CreateStat(const TStatList& list) const;

  const TStatClass& StatClass;
  int Param = 0;
  bool Favorite = true;
  std::string CustomCaption;
  std::string Formula;  ///< the shredding formula of Param 1..3; empty for other groups
};

/// A set of method groups 0..12 (bit g = group g).
using TGroupSet = std::uint16_t;
constexpr TGroupSet AllGroups = (1u << StatGroupCount) - 1;
constexpr TGroupSet GroupBit(int group) { return static_cast<TGroupSet>(1u << group); }

/// An optional weight block handed to SetWeights by scenario lines.
struct TOptionalWeights {
  bool Use = false;
  TWeights Weights;
};

/// The single process-wide registry of methods, with the configuration every method reads.
class TStatList {
 public:
  TStatList();
  ~TStatList();
  TStatList(const TStatList&) = delete;
  TStatList& operator=(const TStatList&) = delete;

  int Count() const { return static_cast<int>(Methods.size()); }
  TStatMethod& Item(int i) const { return *Methods.at(static_cast<std::size_t>(i)); }
  bool IsAvailable(int i) const { return Item(i).StatClass.Available; }
  bool IsListed(int i) const { return Item(i).StatClass.Listed; }
  bool HasGraph(int i) const { return Item(i).StatClass.HasGraph; }
  bool HasNorm(int i) const { return Item(i).StatClass.HasNorm(); }
  bool IsFavorite(int i) const { return AllFavorites || Item(i).Favorite; }
  /// Full caption, with the group short name and flag letters as the switches say.
  std::string DisplayName(int i, bool withFlags) const;
  std::unique_ptr<TCustomStat> CreateStat(int i) const { return Item(i).CreateStat(*this); }
  /// Index of the method with this code (letter case ignored, never a prefix), or −1.
  int IndexOfCode(std::string_view code) const;

  /// Empties the registry and registers every available class of the registration table, in order,
  /// once per parameter of its range.
  void BuildRegistry();
  void BuildRegistry(std::span<const TStatClass* const> table);

  // Settings file keys (sections GLOBAL, STAKES, CDL, SHREDDING); missing keys take their defaults.
  void LoadSettings(const TIniFile& ini);
  /// Writes and flushes the file; throws TFileError.
  void SaveSettings(TIniFile& ini) const;
  void ClearProfits() { Config.Profits.clear(); }
  void LoadGenerateSettings(const TIniFile& ini);
  void SaveGenerateSettings(TIniFile& ini) const;
  void LoadShredding(const TIniFile& ini);
  void SaveShredding(TIniFile& ini) const;

  void SaveWeights() { SavedWeights = Config.Weights; }
  void RestoreWeights() { Config.Weights = SavedWeights; }
  /// A used block replaces the weights; an unused one restores the saved weights.
  void SetWeights(const TOptionalWeights& weights);
  /// Profit of a stake of n numbers with m matches (m = −1: the cost part alone).
  TMoney StakeProfit(int n, int m) const;

  // Favourites.
  void SetAllFavorites();
  void NormalizeFavorites();
  /// "" when AllFavorites; else the codes of the favourites in registry order, joined by ",".
  std::string FavoritesText() const;
  void SetFavoritesText(std::string_view text);

  /// Reads favourites and switches (withFilters) and user captions from the filters file.
  /// Errors are shown ("Ошибка загрузки списка фильтров!") and give false.
  bool LoadFilters(const std::filesystem::path& file, bool withFilters, THost& host);
  /// Writes them; allCaptions writes every caption, else only user captions.
  bool SaveFilters(const std::filesystem::path& file, bool withFilters, bool allCaptions, THost& host) const;
  /// The captions section, "STRINGS_" + the language abbreviation.
  std::string CaptionsSection() const { return "STRINGS_" + LanguageAbbreviation; }

  std::vector<std::unique_ptr<TStatMethod>> Methods;
  bool Ordered = false;
  bool ShowGroupName = true;
  bool ShowMethodFlags = true;
  bool AllFavorites = true;
  /// The main window's archive; set before the registry is built. Null reads as an empty archive.
  const TDrawsArray* Draws = nullptr;
  TConfigData Config;
  TWeights SavedWeights;
  std::uint8_t CombsGenerateMode = 0;
  std::string CombsGenerateParameters;  ///< up to 255 characters
  std::array<std::string, 3> Formulas;  ///< shredding formulas 1..3
  std::array<std::uint8_t, 3> FormulaDigits = {2, 2, 2};
  /// The help file of the interface language ("" when none).
  std::filesystem::path HelpFile;
  /// The abbreviated name of the interface language.
  std::string LanguageAbbreviation = "RUS";
};

/// Default shredding formulas 1..3.
extern const std::array<const char*, 3> DefaultFormulas;

}  // namespace numvex
