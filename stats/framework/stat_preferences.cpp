// The user's preferences over the methods and the filters file.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/stat_preferences.h"

#include <exception>

#include "stats/framework/NumvexFilters.h"
#include "support/errors.h"
#include "support/format.h"
#include "support/ini_file.h"
#include "support/text_encoding.h"
#include "support/translation.h"

namespace numvex {

namespace {

constexpr const char* FiltersSection = "FILTERS";
// Goes into the help page name with four digits, as in Filters_1049_<code>.htm.
constexpr int HelpLanguageId = 1049;

// Trimmed and upper-cased, so " abc" and "ABC" name the same favourite.
std::string CodeKey(std::string_view code) { return UpperCase(Trim(code)); }

}  // namespace

void TStatPreferences::Reset() {
  Ordered = false;
  ShowGroupName = true;
  ShowMethodFlags = true;
  SetAllFavorites();
}

bool TStatPreferences::IsFavorite(const TStatMethod& method) const {
  // When every method is a favourite the set is not consulted, because SetAllFavorites leaves it
  // empty.
  return FAllFavorites || FFavorites.count(CodeKey(method.Code())) != 0;
}

void TStatPreferences::SetAllFavorites() {
  FAllFavorites = true;
  FFavorites.clear();
}

// Only registered methods are checked, so codes in the set that are not registered do not count.
// An empty registry also ends with all favourites, since some stays false.
void TStatPreferences::NormalizeFavorites(const TStatList& list) {
  if (FAllFavorites) return;
  bool some = false;
  bool all = true;
  for (int i = 0; i < list.Count(); ++i) {
    const bool favorite = IsFavorite(list.Item(i));
    some = some || favorite;
    all = all && favorite;
  }
  // No favourite at all reads as every method, as a list with only favourites does.
  if (all || !some) SetAllFavorites();
}

// Codes stored in the set but not registered are dropped here. The codes are written in the
// registry's own letter case.
std::string TStatPreferences::FavoritesText(const TStatList& list) const {
  if (FAllFavorites) return "";
  std::string text;
  for (int i = 0; i < list.Count(); ++i) {
    if (!IsFavorite(list.Item(i))) continue;
    if (!text.empty()) text += ",";
    text += list.Item(i).Code();
  }
  return text;
}

void TStatPreferences::SetFavoritesText(std::string_view text) {
  if (Trim(text).empty()) {
    SetAllFavorites();
    return;
  }
  FAllFavorites = false;
  FFavorites.clear();
  std::size_t start = 0;
  // find returns npos for the last piece and min turns that into text.size(). Then start becomes
  // size + 1 and the loop ends. For example, "a, b" gives {"A", "B"}.
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    FFavorites.insert(CodeKey(text.substr(start, comma - start)));
    start = comma + 1;
  }
}

std::string TStatPreferences::CustomCaption(const TStatMethod& method) const {
  // Captions are matched on the exact code, unlike favourites, which ignore case and surrounding
  // spaces.
  const auto found = FCaptions.find(method.Code());
  return found == FCaptions.end() ? std::string() : found->second;
}

void TStatPreferences::SetCustomCaption(const TStatMethod& method, std::string_view caption) {
  // Removing the entry makes an emptied caption behave as one that was never set.
  if (caption.empty()) {
    FCaptions.erase(method.Code());
  } else {
    FCaptions[method.Code()] = std::string(caption);
  }
}

std::string TStatPreferences::Caption(const TStatMethod& method) const {
  std::string custom = CustomCaption(method);
  return custom.empty() ? method.DefaultCaption() : custom;
}

std::string TStatPreferences::FullCaption(const TStatMethod& method) const {
  return method.WithFormula(Caption(method));
}

std::string TStatPreferences::DisplayName(const TStatMethod& method, bool withFlags) const {
  std::string name = FullCaption(method);
  // The arguments are positional: name "X" and group "G" give "{ G } X", and flag letters "ab"
  // then give "{ G } X [ ab ]".
  if (ShowGroupName) name = Format("{ %1:s } %0:s", {name, GroupShortName(method.StatClass.Group)});
  if (withFlags && ShowMethodFlags) {
    const std::string letters = FlagLetters(method.StatClass.AllFlags());
    if (!letters.empty()) name = Format("%0:s [ %1:s ]", {name, letters});
  }
  return name;
}

std::string TStatPreferences::HelpTopic(const TStatMethod& method) const {
  std::error_code error;
  // The error_code overload makes a failing existence check return "" instead of throwing.
  if (HelpFile.empty() || !std::filesystem::exists(HelpFile, error)) return "";
  // With HelpFile "help" and help code "X" the result is "ms-its:help::/Filters_1049_X.htm".
  return "ms-its:" + HelpFile.string() +
         Format("::/Filters_%.4d_%s.htm", {HelpLanguageId, method.StatClass.HelpCodeOf(method.Param)});
}

void TStatPreferences::LoadFilters(const std::filesystem::path& file, bool withFilters, const TStatList& list) {
  try {
    const TIniFile ini(file);
    if (withFilters) {
      // Passing the current favourites text as the default keeps them when the key is missing. A
      // blank value makes every method a favourite.
      SetFavoritesText(ini.ReadString(FiltersSection, "Favorites", FavoritesText(list)));
      Ordered = ini.ReadBool(FiltersSection, "Ordered", Ordered);
      ShowGroupName = ini.ReadBool(FiltersSection, "ShowGroupName", ShowGroupName);
      ShowMethodFlags = ini.ReadBool(FiltersSection, "ShowMethodFlags", ShowMethodFlags);
    }
    const std::string section = CaptionsSection();
    // Captions are rebuilt only for registered methods, so stored captions of other codes are
    // lost. Any failure is rethrown as TUserError with the translated message, and the values
    // already read stay.
    FCaptions.clear();
    for (int i = 0; i < list.Count(); ++i)
      SetCustomCaption(list.Item(i), Trim(ini.ReadString(section, list.Item(i).Code(), "")));
  } catch (const std::exception& error) {
    throw TUserError(Format(TranslateText("numvex", "Ошибка загрузки списка фильтров!\r\r%s"), {error.what()}));
  }
}

void TStatPreferences::SaveFilters(const std::filesystem::path& file, bool withFilters, bool allCaptions,
                                   const TStatList& list) const {
  try {
    TIniFile ini(file);
    if (withFilters) {
      ini.WriteString(FiltersSection, "Favorites", FavoritesText(list));
      ini.WriteBool(FiltersSection, "Ordered", Ordered);
      ini.WriteBool(FiltersSection, "ShowGroupName", ShowGroupName);
      ini.WriteBool(FiltersSection, "ShowMethodFlags", ShowMethodFlags);
    }
    const std::string section = CaptionsSection();
    // Erasing first keeps stale captions of removed or reset methods out of the file.
    ini.EraseSection(section);
    for (int i = 0; i < list.Count(); ++i) {
      const TStatMethod& method = list.Item(i);
      const std::string custom = CustomCaption(method);
      if (allCaptions) {
        // With allCaptions each method gets its custom caption, or its default when it has none.
        ini.WriteString(section, method.Code(), Caption(method));
      } else if (!custom.empty()) {
        ini.WriteString(section, method.Code(), custom);
      }
    }
    ini.Flush();
  } catch (const std::exception& error) {
    throw TUserError(Format(TranslateText("numvex", "Ошибка сохранения списка фильтров!\r\r%s"), {error.what()}));
  }
}

}  // namespace numvex
