// Tests of the user's preferences over the methods: display names, favourites, captions, the filters file.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/stat_preferences.h"

#include <gtest/gtest.h>

#include "stats/stat_fixture.h"
#include "support/errors.h"
#include "support/ini_file.h"

namespace numvex::testing {
namespace {

TEST(TStatPreferences, DisplayNamesCarryGroupAndFlags) {
  TStatFixture f;
  TStatPreferences& p = f.Preferences;
  // The code is found regardless of case; the group appears in braces and the method flags in
  // brackets.
  EXPECT_EQ(f.DisplayName("nums"), "{ num } Числа тиража [ N ]");
  EXPECT_EQ(f.DisplayName("POS2"), "{ num } Число в 2 позиции тиража [ SNG ]");
  p.ShowGroupName = false;
  EXPECT_EQ(f.DisplayName("NUMS"), "Числа тиража [ N ]");
  p.ShowMethodFlags = false;
  EXPECT_EQ(f.DisplayName("POE1"), "Extra (Bonus, Star...) - число (!без фильтра!)");
  // A custom caption replaces the built name when the call passes false.
  p.SetCustomCaption(f.Method("NUMS"), "Мои числа");
  EXPECT_EQ(f.DisplayName("NUMS", false), "Мои числа");
}

TEST(TStatPreferences, HelpTopicNeedsAnExistingHelpFile) {
  TStatFixture f;
  TTempDir dir;
  f.Preferences.HelpFile = dir / "Numvex_RUS.chm";
  const std::string help = f.Preferences.HelpFile.string();
  // While the help file does not exist, no topic is returned.
  EXPECT_EQ(f.Preferences.HelpTopic(f.Method("POS3")), "");
  testing::WriteFileBytes(f.Preferences.HelpFile, "x");
  // POS3 is given the shared POSx topic, while NUMS gets its own.
  EXPECT_EQ(f.Preferences.HelpTopic(f.Method("POS3")), "ms-its:" + help + "::/Filters_1049_POSx.htm");
  EXPECT_EQ(f.Preferences.HelpTopic(f.Method("NUMS")), "ms-its:" + help + "::/Filters_1049_NUMS.htm");
}

TEST(TStatPreferences, FavouritesTextRules) {
  TStatFixture f;
  TStatPreferences& p = f.Preferences;
  EXPECT_EQ(p.FavoritesText(f.List), "");
  // Spaces are trimmed and case is folded, the unknown XXXX is dropped, and the text comes back in
  // registry order, with NUMS before EVEN.
  p.SetFavoritesText(" even, nums ,XXXX");
  EXPECT_FALSE(p.AllFavorites());
  EXPECT_EQ(p.FavoritesText(f.List), "NUMS,EVEN");
  EXPECT_FALSE(p.IsFavorite(f.Method("DIGS")));
  // Blank text means every method is a favourite, and that state is written back as an empty text.
  p.SetFavoritesText("   ");
  EXPECT_TRUE(p.AllFavorites());
  EXPECT_EQ(p.FavoritesText(f.List), "");
  // No registered favourite at all normalises to all favourites.
  p.SetFavoritesText("XXXX");
  p.NormalizeFavorites(f.List);
  EXPECT_TRUE(p.AllFavorites());
  EXPECT_TRUE(p.IsFavorite(f.List.Item(0)));
}

/// Favourites and captions belong to codes: a registry built again for another channel size keeps
/// them for every method that still exists, and gets them back for one that returns.
TEST(TStatPreferences, ARebuiltRegistryKeepsThePreferencesOfItsCodes) {
  TStatFixture f;
  TStatPreferences& p = f.Preferences;
  p.SetFavoritesText("CHN7,CHN2,EVEN");
  p.SetCustomCaption(f.Method("CHN7"), "Седьмой канал");
  // A channel size of 10 leaves no CHN7, so the text lists only present codes in registry order.
  f.List.Config.ChannelSize = 10;  // five channels
  f.List.BuildRegistry();
  EXPECT_EQ(p.FavoritesText(f.List), "EVEN,CHN2");
  EXPECT_EQ(f.List.Find("CHN7"), nullptr);
  // A size of 7 brings CHN7 back, and its favourite mark and caption return because both were kept
  // by code.
  f.List.Config.ChannelSize = 7;
  f.List.BuildRegistry();
  EXPECT_TRUE(p.IsFavorite(f.Method("CHN7")));
  EXPECT_EQ(p.Caption(f.Method("CHN7")), "Седьмой канал");
}

TEST(TStatPreferences, FiltersFileRoundTrip) {
  TTempDir dir;
  const auto file = dir / "Numvex_6aus49.flt";
  TStatFixture f;
  f.Preferences.SetFavoritesText("EVEN,POS1");
  f.Preferences.Ordered = true;
  f.Preferences.SetCustomCaption(f.Method("NUMS"), "Мои числа");
  f.Preferences.SaveFilters(file, true, false, f.List);
  const TIniFile ini(file);
  EXPECT_EQ(ini.ReadString("FILTERS", "Favorites", ""), "EVEN,POS1");
  // With these arguments, only custom captions are written to the captions section.
  EXPECT_EQ(ini.Keys("STRINGS_RUS"), std::vector<std::string>{"NUMS"});

  TStatFixture g;
  g.Preferences.LoadFilters(file, true, g.List);
  EXPECT_TRUE(g.Preferences.Ordered);
  EXPECT_EQ(g.Preferences.FavoritesText(g.List), "EVEN,POS1");
  EXPECT_EQ(g.Preferences.Caption(g.List.Item(0)), "Мои числа");

  // With the arguments reversed, the default caption of DIGS is written as well.
  g.Preferences.SaveFilters(file, false, true, g.List);
  EXPECT_EQ(TIniFile(file).ReadString("STRINGS_RUS", "DIGS", ""), "Цифры тиража");
}

TEST(TStatPreferences, AFiltersFileThatCannotBeWrittenThrowsItsMessage) {
  TTempDir dir;
  TStatFixture f;
  try {
    // The directory "missing" does not exist, so the write fails.
    f.Preferences.SaveFilters(dir / "missing" / "x.flt", true, false, f.List);
    FAIL() << "no error";
  } catch (const TUserError& error) {
    // rfind with a start position of 0 checks that the message begins with this prefix.
    EXPECT_EQ(std::string(error.what()).rfind("Ошибка сохранения списка фильтров!\r\r", 0), 0u);
  }
  // The failure reaches the caller as an exception, not as a host message.
  EXPECT_TRUE(f.Host.Messages().empty());
}

}  // namespace
}  // namespace numvex::testing
