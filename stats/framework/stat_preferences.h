// The user's preferences over the registered methods: favourites, own captions and the display switches,
// kept by method code in the filters file.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace numvex {

class TStatList;
class TStatMethod;

/// Favourites and captions belong to a code, not to a place in the registry, so a re-registration
/// after a configuration change keeps them for every method that still exists.
class TStatPreferences {
 public:
  /// The switches as a rebuilt registry starts with: not ordered, group names and flags shown,
  /// every method a favourite.
  void Reset();

  bool AllFavorites() const { return FAllFavorites; }
  bool IsFavorite(const TStatMethod& method) const;
  void SetAllFavorites();
  /// When every registered method has the same mark: all are favourites (and AllFavorites holds).
  void NormalizeFavorites(const TStatList& list);
  /// "" when AllFavorites; else the codes of the registered favourites in registry order, joined by ",".
  std::string FavoritesText(const TStatList& list) const;
  /// A blank text makes every method a favourite; else the comma-separated codes (letter case ignored).
  void SetFavoritesText(std::string_view text);

  /// The user's caption of the method ("" when none).
  std::string CustomCaption(const TStatMethod& method) const;
  void SetCustomCaption(const TStatMethod& method, std::string_view caption);
  /// CustomCaption when not empty, else the default caption.
  std::string Caption(const TStatMethod& method) const;
  /// Caption, with the formula put in for a method that reads one.
  std::string FullCaption(const TStatMethod& method) const;
  /// Full caption, with the group short name and the flag letters as the switches say.
  std::string DisplayName(const TStatMethod& method, bool withFlags) const;
  /// "ms-its:<help file>::/Filters_1049_<help code>.htm"; "" when the help file is unnamed or missing.
  std::string HelpTopic(const TStatMethod& method) const;

  /// Reads favourites and switches (withFilters) and the user captions of the registered methods from
  /// the filters file. Throws TUserError "Ошибка загрузки списка фильтров!" with the cause.
  void LoadFilters(const std::filesystem::path& file, bool withFilters, const TStatList& list);
  /// Writes them; allCaptions writes every caption, else only user captions. Throws TUserError
  /// "Ошибка сохранения списка фильтров!" with the cause.
  void SaveFilters(const std::filesystem::path& file, bool withFilters, bool allCaptions, const TStatList& list) const;
  /// The captions section, "STRINGS_" + the language abbreviation.
  std::string CaptionsSection() const { return "STRINGS_" + LanguageAbbreviation; }

  bool Ordered = false;
  bool ShowGroupName = true;
  bool ShowMethodFlags = true;
  /// The help file of the interface language ("" when none).
  std::filesystem::path HelpFile;
  /// The abbreviated name of the interface language.
  std::string LanguageAbbreviation = "RUS";

 private:
  bool FAllFavorites = true;
  std::set<std::string> FFavorites;              ///< upper-case codes
  std::map<std::string, std::string> FCaptions;  ///< by code
};

}  // namespace numvex
