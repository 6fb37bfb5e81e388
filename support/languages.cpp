// Interface languages.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/languages.h"

#include <algorithm>
#include <atomic>
#include <system_error>

#include "support/data_folder.h"

namespace numvex {

namespace {

// clang-format off
constexpr TLanguage LanguageTable[] = {
    {1026, "BGR", "Български",               "bg_BG"},
    {1029, "CSY", "Čeština",                 "cs_CZ"},
    {1030, "DAN", "Dansk",                   "da_DK"},
    {1031, "DEU", "Deutsch (Deutschland)",   "de_DE"},
    {1032, "ELL", "Ελληνικά",                "el_GR"},
    {1033, "ENU", "English (United States)", "en_US"},
    {1035, "FIN", "Suomi",                   "fi_FI"},
    {1036, "FRA", "Français (France)",       "fr_FR"},
    {1037, "HEB", "עברית",                   "he_IL"},
    {1038, "HUN", "Magyar",                  "hu_HU"},
    {1040, "ITA", "Italiano (Italia)",       "it_IT"},
    {1041, "JPN", "日本語",                  "ja_JP"},
    {1043, "NLD", "Nederlands (Nederland)",  "nl_NL"},
    {1044, "NOR", "Norsk bokmål",            "nb_NO"},
    {1045, "PLK", "Polski",                  "pl_PL"},
    {1046, "PTB", "Português (Brasil)",      "pt_BR"},
    {1048, "ROM", "Română",                  "ro_RO"},
    {1049, "RUS", "Русский",                 "ru_RU"},
    {1050, "HRV", "Hrvatski",                "hr_HR"},
    {1051, "SKY", "Slovenčina",              "sk_SK"},
    {1053, "SVE", "Svenska",                 "sv_SE"},
    {1055, "TRK", "Türkçe",                  "tr_TR"},
    {1058, "UKR", "Українська",              "uk_UA"},
    {1059, "BEL", "Беларуская",              "be_BY"},
    {1061, "ETI", "Eesti",                   "et_EE"},
    {1062, "LVI", "Latviešu",                "lv_LV"},
    {1063, "LTH", "Lietuvių",                "lt_LT"},
    {1087, "KKZ", "Қазақ тілі",              "kk_KZ"},
    {2052, "CHS", "中文（简体）",            "zh_CN"},
    {2055, "DES", "Deutsch (Schweiz)",       "de_CH"},
    {2057, "ENG", "English (United Kingdom)", "en_GB"},
    {2070, "PTG", "Português (Portugal)",    "pt_PT"},
    {3079, "DEA", "Deutsch (Österreich)",    "de_AT"},
    {3082, "ESN", "Español (España)",        "es_ES"},
};
// clang-format on

std::atomic<int> CurrentLanguage{BaseLcid};

bool FileExists(const std::filesystem::path& path) {
  std::error_code ec;
  // The error-code overload returns false on an error as well as for a missing path or a
  // directory.
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::span<const TLanguage> Languages() { return LanguageTable; }

const TLanguage* FindLanguage(int lcid) {
  const auto found = std::find_if(std::begin(LanguageTable), std::end(LanguageTable),
                                  [lcid](const TLanguage& language) { return language.Lcid == lcid; });
  // A linear search over the fixed table. An unknown id gives null, not an entry.
  return found == std::end(LanguageTable) ? nullptr : found;
}

std::filesystem::path LanguageModuleName(const std::filesystem::path& programFolder, int lcid) {
  const TLanguage* language = FindLanguage(lcid);
  if (language == nullptr || lcid == BaseLcid) return {};
  // For example, id 1031 gives "<ProgramBaseName>_DEU.lng" inside programFolder.
  return programFolder / (std::string(ProgramBaseName) + "_" + language->Abbreviation + ".lng");
}

std::vector<int> AvailableLanguages(const std::filesystem::path& programFolder) {
  std::vector<int> available;
  for (const TLanguage& language : LanguageTable) {
    // The base language is always listed without a module file. The list keeps table order, so it
    // stays ascending by id.
    if (language.Lcid == BaseLcid || FileExists(LanguageModuleName(programFolder, language.Lcid)))
      available.push_back(language.Lcid);
  }
  return available;
}

int LanguageIndexOf(const std::vector<int>& languages, int lcid, int fallback) {
  // The position of lcid is tried first and then that of fallback. With languages {1031, 1049},
  // lcid 1033 and fallback 1049, the result is 1.
  for (int wanted : {lcid, fallback}) {
    const auto found = std::find(languages.begin(), languages.end(), wanted);
    if (found != languages.end()) return static_cast<int>(found - languages.begin());
  }
  return -1;
}

int LanguageAt(const std::vector<int>& languages, int position, int fallback) {
  return position >= 0 && static_cast<std::size_t>(position) < languages.size()
             ? languages[static_cast<std::size_t>(position)]
             : fallback;
}

// Atomic, so any thread can read the language while another sets it.
int CurrentLcid() { return CurrentLanguage.load(); }
void SetCurrentLcid(int lcid) { CurrentLanguage.store(lcid); }

std::filesystem::path HelpFilePath(const std::filesystem::path& programFolder, int lcid) {
  const TLanguage* language = FindLanguage(lcid);
  // An id outside the table falls back to the Russian help file name. For example, 2057 gives
  // "Numvex_ENG.chm".
  const std::string name = std::string("Numvex_") + (language ? language->Abbreviation : "RUS") + ".chm";
  const std::filesystem::path candidates[] = {programFolder / name, programFolder / "help" / name,
                                              programFolder.parent_path() / "help" / name};
  for (const std::filesystem::path& candidate : candidates)
    if (FileExists(candidate)) return candidate;
  // When no candidate exists, the path under the "help" folder beside the program folder is
  // returned, though no such file is there.
  return candidates[2];
}

}  // namespace numvex
