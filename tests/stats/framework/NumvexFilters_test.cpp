// Tests of the statistic registry: registration, names, favourites, settings and the filters file.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/NumvexFilters.h"

#include <gtest/gtest.h>

#include <set>

#include "stats/framework/stat_registry.h"
#include "stats/stat_fixture.h"
#include "support/ini_file.h"

namespace numvex::testing {
namespace {

std::vector<std::string> Codes(const TStatList& list) {
  std::vector<std::string> codes;
  for (int i = 0; i < list.Count(); ++i) codes.push_back(list.Item(i).Code());
  return codes;
}

TEST(TStatList, RegistersTheTableInOrder) {
  TStatFixture f;
  const auto codes = Codes(f.List);
  const std::vector<std::string> numbers = {"NUMS", "DIGS", "EVEN", "EVNV", "SMAL", "SMLV", "PRIM", "PRMV"};
  ASSERT_GE(codes.size(), numbers.size());
  EXPECT_TRUE(std::equal(numbers.begin(), numbers.end(), codes.begin()));
  const auto pos = std::find(codes.begin(), codes.end(), "POS1");
  ASSERT_NE(pos, codes.end());
  EXPECT_EQ(std::vector<std::string>(pos, pos + 7),
            (std::vector<std::string>{"POS1", "POS2", "POS3", "POS4", "POS5", "POS6", "POE1"}));
}

TEST(TStatList, EveryDescriptorIsSound) {
  TStatFixture f;
  std::set<std::string> seen;
  for (int i = 0; i < f.List.Count(); ++i) {
    const TStatMethod& method = f.List.Item(i);
    EXPECT_TRUE(seen.insert(method.Code()).second) << "duplicate " << method.Code();
    auto stat = f.List.CreateStat(i);
    ASSERT_NE(stat, nullptr);
    EXPECT_EQ(stat->Param, method.Param);
    const bool graph = dynamic_cast<TCustomGraphStat*>(stat.get()) != nullptr;
    EXPECT_EQ(graph, method.StatClass.HasGraph) << method.Code();
    EXPECT_LE(method.StatClass.Group, 12);
    EXPECT_EQ(method.StatClass.Flags & FlagG, 0) << method.Code();
  }
}

TEST(TStatList, EmptyParameterRangeRegistersNothing) {
  static constexpr TStatClass Empty = {.CodeFormat = "CHN%d", .HasParam = true, .Params = {0, -1}};
  TStatFixture f;
  const auto nums = RegistrationTable();
  std::vector<const TStatClass*> table = {nums[0], &Empty, nums[1]};
  f.List.BuildRegistry(table);
  EXPECT_EQ(Codes(f.List), (std::vector<std::string>{"NUMS", "DIGS"}));
}

TEST(TStatList, DisplayNamesCarryGroupAndFlags) {
  TStatFixture f;
  const int nums = f.List.IndexOfCode("nums");
  EXPECT_EQ(f.List.DisplayName(nums, true), "{ num } Числа тиража [ N ]");
  EXPECT_EQ(f.List.DisplayName(f.List.IndexOfCode("POS2"), true), "{ num } Число в 2 позиции тиража [ SNG ]");
  f.List.ShowGroupName = false;
  EXPECT_EQ(f.List.DisplayName(nums, true), "Числа тиража [ N ]");
  f.List.ShowMethodFlags = false;
  EXPECT_EQ(f.List.DisplayName(f.List.IndexOfCode("POE1"), true), "Extra (Bonus, Star...) - число (!без фильтра!)");
  f.List.Item(nums).CustomCaption = "Мои числа";
  EXPECT_EQ(f.List.DisplayName(nums, false), "Мои числа");
  EXPECT_EQ(f.List.IndexOfCode("POS"), -1);
}

TEST(TStatMethod, ShreddingCaptionCarriesTheFormula) {
  static constexpr TStatClass Shredding = {.CodeFormat = "SHR%d",
                                           .CaptionFormat = "Метод шинковки %d: %%s",
                                           .Group = 12,
                                           .HasParam = true,
                                           .Params = {1, 3}};
  TStatList list;
  const std::vector<const TStatClass*> table = {&Shredding};
  list.BuildRegistry(table);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Item(0).FullCaption(), "Метод шинковки 1: (n1+n2+n3)/(n4+n5+n6)");
  EXPECT_EQ(list.Item(2).FullCaption(), "Метод шинковки 3: (n1+n3+n5)/(n2+n4+n6)");
  list.Item(1).CustomCaption = "100% %d";  // not a format for one text argument
  EXPECT_EQ(list.Item(1).FullCaption(), "100% %d");
}

TEST(TStatList, HelpTopicNeedsAnExistingHelpFile) {
  TStatFixture f;
  TTempDir dir;
  const auto help = dir / "Numvex_RUS.chm";
  const TStatMethod& pos = f.Method("POS3");
  EXPECT_EQ(pos.HelpTopic(help), "");
  testing::WriteFileBytes(help, "x");
  EXPECT_EQ(pos.HelpTopic(help), "ms-its:" + help.string() + "::/Filters_1049_POSx.htm");
  EXPECT_EQ(f.Method("NUMS").HelpTopic(help), "ms-its:" + help.string() + "::/Filters_1049_NUMS.htm");
}

TEST(TStatList, FavouritesTextRules) {
  TStatFixture f;
  EXPECT_EQ(f.List.FavoritesText(), "");
  f.List.SetFavoritesText(" even, nums ,XXXX");
  EXPECT_FALSE(f.List.AllFavorites);
  EXPECT_EQ(f.List.FavoritesText(), "NUMS,EVEN");
  EXPECT_FALSE(f.List.IsFavorite(f.List.IndexOfCode("DIGS")));
  f.List.SetFavoritesText("   ");
  EXPECT_TRUE(f.List.AllFavorites);
  EXPECT_EQ(f.List.FavoritesText(), "");
  // No favourite at all normalises to all favourites.
  for (auto& method : f.List.Methods) method->Favorite = false;
  f.List.AllFavorites = false;
  f.List.NormalizeFavorites();
  EXPECT_TRUE(f.List.AllFavorites);
  EXPECT_TRUE(f.List.Item(0).Favorite);
}

TEST(TStatList, FiltersFileRoundTrip) {
  TTempDir dir;
  const auto file = dir / "Numvex_6aus49.flt";
  TStatFixture f;
  f.List.SetFavoritesText("EVEN,POS1");
  f.List.Ordered = true;
  f.List.Item(f.List.IndexOfCode("NUMS")).CustomCaption = "Мои числа";
  ASSERT_TRUE(f.List.SaveFilters(file, true, false, f.Host));
  const TIniFile ini(file);
  EXPECT_EQ(ini.ReadString("FILTERS", "Favorites", ""), "EVEN,POS1");
  EXPECT_EQ(ini.Keys("STRINGS_RUS"), std::vector<std::string>{"NUMS"});

  TStatFixture g;
  ASSERT_TRUE(g.List.LoadFilters(file, true, g.Host));
  EXPECT_TRUE(g.List.Ordered);
  EXPECT_EQ(g.List.FavoritesText(), "EVEN,POS1");
  EXPECT_EQ(g.List.Item(0).Caption(), "Мои числа");

  ASSERT_TRUE(g.List.SaveFilters(file, false, true, g.Host));
  EXPECT_EQ(TIniFile(file).ReadString("STRINGS_RUS", "DIGS", ""), "Цифры тиража");
}

TEST(TStatList, FiltersFileErrorIsShown) {
  TTempDir dir;
  TStatFixture f;
  EXPECT_FALSE(f.List.SaveFilters(dir / "missing" / "x.flt", true, false, f.Host));
  ASSERT_EQ(f.Host.MessagesOf(TMessageKind::Error).size(), 1u);
  EXPECT_EQ(f.Host.MessagesOf(TMessageKind::Error)[0].rfind("Ошибка сохранения списка фильтров!\r\r", 0), 0u);
}

TEST(TStatList, SettingsDefaultsClampsAndRoundTrip) {
  TTempDir dir;
  TIniFile ini(dir / "Numvex_6aus49.ini");
  ini.WriteInteger("GLOBAL", "MatrixCols", 500);
  ini.WriteInteger("GLOBAL", "ChannelSize", 0);
  ini.WriteString("STAKES", "Cost", "1,5");
  ini.WriteInteger("STAKES", "Profits", 1);
  ini.WriteInteger("STAKES", "Profit_0_Overlap", 3);
  ini.WriteString("STAKES", "Profit_0_Profit", "10.25");
  TStatList list;
  list.LoadSettings(ini);
  list.LoadShredding(ini);
  EXPECT_EQ(list.Config.MatrixCols, 49);
  EXPECT_EQ(list.Config.ChannelSize, 3);
  EXPECT_EQ(list.Config.Cost, 15000);
  EXPECT_EQ(list.Config.Weights.Deviation, -1);
  EXPECT_EQ(list.Formulas[2], "(n1+n3+n5)/(n2+n4+n6)");
  EXPECT_EQ(list.FormulaDigits[0], 2);
  // Profit rule: cost of C(n,6) combinations, the prize of the first row with the match count.
  EXPECT_EQ(list.StakeProfit(6, -1), -15000);
  EXPECT_EQ(list.StakeProfit(6, 3), 102500 - 15000);
  EXPECT_EQ(list.StakeProfit(7, 2), -7 * 15000);
  list.SaveSettings(ini);
  TStatList again;
  again.LoadSettings(TIniFile(ini.Path()));
  EXPECT_EQ(again.Config.Cost, 15000);
  ASSERT_EQ(again.Config.Profits.size(), 1u);
  EXPECT_EQ(again.Config.Profits[0].Profit, 102500);
}

TEST(TStatList, ScenarioWeightsAreRestored) {
  TStatList list;
  list.SaveWeights();
  TOptionalWeights weights;
  weights.Use = true;
  weights.Weights.Count = 2;
  list.SetWeights(weights);
  EXPECT_EQ(list.Config.Weights.Count, 2);
  list.SetWeights({});
  EXPECT_EQ(list.Config.Weights.Count, 0);
}

}  // namespace
}  // namespace numvex::testing
