/*
 * Checks the language table and the lookups built on it: finding a language by LCID, naming its
 * module file, listing the languages a folder offers and choosing one with fallbacks. The base
 * language needs no module and is offered even by an empty folder, and help files are sought in a
 * fixed order of folders.
 */
#include "support/languages.h"

#include <gtest/gtest.h>

#include "support_lib/test_data.h"

namespace numvex {
namespace {

using numvex::testing::TTempDir;
using numvex::testing::WriteFileBytes;

TEST(Languages, TableNamesModulesByAbbreviation) {
  const struct {
    int Lcid;
    const char* Abbreviation;
  } cases[] = {{1049, "RUS"}, {1033, "ENU"}, {2057, "ENG"}, {1031, "DEU"}, {3079, "DEA"}, {1058, "UKR"}};
  for (const auto& c : cases) {
    // ASSERT stops this case before the null pointer would be dereferenced.
    ASSERT_NE(FindLanguage(c.Lcid), nullptr) << c.Lcid;
    EXPECT_STREQ(FindLanguage(c.Lcid)->Abbreviation, c.Abbreviation);
  }
  EXPECT_EQ(FindLanguage(9999), nullptr);
  // The table must stay sorted by LCID.
  EXPECT_TRUE(std::is_sorted(Languages().begin(), Languages().end(),
                             [](const TLanguage& a, const TLanguage& b) { return a.Lcid < b.Lcid; }));
  // A module is the program folder plus Numvex_6aus49_, the abbreviation and .lng; the base
  // language has no module, so its name is empty.
  EXPECT_EQ(LanguageModuleName("/opt/numvex", 1033), "/opt/numvex/Numvex_6aus49_ENU.lng");
  EXPECT_EQ(LanguageModuleName("/opt/numvex", BaseLcid), "");
  EXPECT_EQ(PrimaryLanguage(1033), PrimaryLanguage(2057));
  EXPECT_NE(PrimaryLanguage(1033), PrimaryLanguage(1031));
}

TEST(Languages, AvailableAreRussianAndTheLanguagesWithModules) {
  TTempDir dir;
  // Folders and abbreviations not in the table are ignored; the result is sorted by LCID and holds
  // the base language, which these expectations make 1049.
  EXPECT_EQ(AvailableLanguages(dir.Path()), std::vector<int>{BaseLcid});
  WriteFileBytes(dir / "Numvex_6aus49_ENG.lng", "x");
  WriteFileBytes(dir / "Numvex_6aus49_ENU.lng", "x");
  WriteFileBytes(dir / "Numvex_6aus49_XYZ.lng", "x");  // no language of the table
  std::filesystem::create_directory(dir / "Numvex_6aus49_DEU.lng");
  const std::vector<int> available = AvailableLanguages(dir.Path());
  EXPECT_EQ(available, (std::vector<int>{1033, 1049, 2057}));
  EXPECT_EQ(LanguageIndexOf(available, 2057, BaseLcid), 2);
  // An LCID not offered falls back to the index of the fallback; when that is missing as well the
  // result is -1.
  EXPECT_EQ(LanguageIndexOf(available, 1031, BaseLcid), 1);
  EXPECT_EQ(LanguageIndexOf(available, 1031, 1036), -1);
  EXPECT_EQ(LanguageAt(available, 0, BaseLcid), 1033);
  // An index out of range, 3 or -1, gives the fallback.
  EXPECT_EQ(LanguageAt(available, 3, BaseLcid), BaseLcid);
  EXPECT_EQ(LanguageAt(available, -1, BaseLcid), BaseLcid);
}

TEST(Languages, NoLanguageSwitchForcesRussian) {
  // The switch forces the base language, and the setting's default value also means the base.
  EXPECT_EQ(WantedLanguage(true, 1033), BaseLcid);
  EXPECT_EQ(WantedLanguage(false, 1033), 1033);
  EXPECT_EQ(WantedLanguage(false, DefaultLanguageSetting), BaseLcid);
}

TEST(Languages, HelpFileLookupOrder) {
  TTempDir dir;
  const std::filesystem::path program = dir / "bin";
  std::filesystem::create_directories(program / "help");
  std::filesystem::create_directories(dir / "help");
  // Candidates in order: the program folder, its help subfolder, then help beside the program
  // folder; with none present the last is returned.
  EXPECT_EQ(HelpFilePath(program, 1033), dir / "help" / "Numvex_ENU.chm");  // none exists: the last candidate
  WriteFileBytes(dir / "help" / "Numvex_ENU.chm", "x");
  EXPECT_EQ(HelpFilePath(program, 1033), dir / "help" / "Numvex_ENU.chm");
  WriteFileBytes(program / "help" / "Numvex_ENU.chm", "x");
  EXPECT_EQ(HelpFilePath(program, 1033), program / "help" / "Numvex_ENU.chm");
  WriteFileBytes(program / "Numvex_ENU.chm", "x");
  EXPECT_EQ(HelpFilePath(program, 1033), program / "Numvex_ENU.chm");
  EXPECT_EQ(HelpFilePath(program, BaseLcid).filename(), "Numvex_RUS.chm");
}

}  // namespace
}  // namespace numvex
