// Interface languages: the built-in table of language ids, the language modules beside the program,
// the language in use and the help file that follows it.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace numvex {

/// A language the program knows: its Windows language id (LCID), the three-letter abbreviation that
/// names its module and help file, its name as its readers write it, and its locale.
struct TLanguage {
  int Lcid;
  const char* Abbreviation;
  const char* Name;
  const char* Locale;
};

/// Russian, built into the program.
constexpr int BaseLcid = 1049;
/// The layout file's "Language" (main window section) and its default: the interface is Russian until
/// the user chooses another language, also when modules of other languages are installed.
constexpr const char* LanguageKey = "Language";
constexpr int DefaultLanguageSetting = BaseLcid;

/// The built-in table, ascending by id.
std::span<const TLanguage> Languages();
/// The entry of an id; null for an id the table does not hold.
const TLanguage* FindLanguage(int lcid);
/// The primary language of an id (its low 10 bits): English (United States) and (United Kingdom) share one.
constexpr int PrimaryLanguage(int lcid) { return lcid & 0x3FF; }

/// "<folder>/Numvex_6aus49_<ABBR>.lng"; empty for Russian (built in) and for an id outside the table.
std::filesystem::path LanguageModuleName(const std::filesystem::path& programFolder, int lcid);
/// Russian and every language of the table whose module file exists, ascending by id.
std::vector<int> AvailableLanguages(const std::filesystem::path& programFolder);
/// Position of lcid in the list; else the position of fallback; −1 when both are absent.
int LanguageIndexOf(const std::vector<int>& languages, int lcid, int fallback);
/// The id at position, or fallback outside the list.
int LanguageAt(const std::vector<int>& languages, int position, int fallback);

/// The language asked for at start: Russian with the "no-language" switch, else the setting.
constexpr int WantedLanguage(bool noLanguage, int setting) { return noLanguage ? BaseLcid : setting; }

/// The language in use, readable by every part of the program; Russian until a module was loaded.
int CurrentLcid();
void SetCurrentLcid(int lcid);

/// "Numvex_<ABBR>.chm" of the language in the program folder, else its "help" subfolder, else the
/// "help" folder beside the program folder; the last candidate when none exists.
std::filesystem::path HelpFilePath(const std::filesystem::path& programFolder, int lcid);

}  // namespace numvex
