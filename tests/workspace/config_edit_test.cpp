// Tests of the configuration dialog's engine side: the prize grid, the segment cells and what OK changes
// (settings file, registry, full-set files of the changed groups, channel colours of the lists).
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/config_edit.h"

#include <gtest/gtest.h>

#include "core/draw_helpers.h"
#include "stats/framework/prefetch.h"
#include "stats/framework/stat_config.h"
#include "stats/framework/statistics_session.h"
#include "stats/session_fixture.h"
#include "support/ini_file.h"
#include "workspace/workspace.h"

namespace numvex::testing {
namespace {

std::vector<TProfitRule> LoadProfits(const std::string& text) {
  TIniFile ini;
  ini.LoadFromText(text);
  TStatConfig config;
  LoadStatSettings(ini, config);
  return config.Profits;
}

std::vector<std::pair<int, TMoney>> Pairs(const std::vector<TProfitRule>& profits) {
  std::vector<std::pair<int, TMoney>> pairs;
  for (const TProfitRule& rule : profits) pairs.emplace_back(rule.Overlap, rule.Profit);
  return pairs;
}

/// A table stored as 6, 5, 4 shows every prize beside its own match count and comes back through the
/// settings file as seven rows 0..6 with the same prizes: no prize moves to another match count.
TEST(ProfitGrid, KeepsEveryPrizeWithItsMatchCountThroughTheSettingsFile) {
  const std::vector<TProfitRule> stored = LoadProfits(
      "[STAKES]\nProfits=3\nProfit_0_Overlap=6\nProfit_0_Profit=1000000\nProfit_1_Overlap=5\n"
      "Profit_1_Profit=3500.5\nProfit_2_Overlap=4\nProfit_2_Profit=42\n");
  const std::vector<TProfitRowText> rows = ProfitGridTexts(stored);
  std::vector<std::string> shown;
  for (const TProfitRowText& row : rows) shown.push_back(row.Key + "=" + row.Value);
  EXPECT_EQ(shown,
            (std::vector<std::string>{"0=0,00", "1=0,00", "2=0,00", "3=0,00", "4=42,00", "5=3500,50", "6=1000000,00"}));
  TStatConfig config;
  config.Profits = ReadProfitGrid(rows, stored);
  TTempDir dir;
  TIniFile ini(dir.Path() / "Numvex_6aus49.ini");
  SaveStatSettings(ini, config);
  const std::vector<TProfitRule> saved = LoadProfits(ini.ToText());
  EXPECT_EQ(Pairs(saved), (std::vector<std::pair<int, TMoney>>{
                              {0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 420000}, {5, 35005000}, {6, 10000000000}}));
  for (int matches = 0; matches <= DrawSize; ++matches) {
    TConfigData before;
    before.Profits = stored;
    TConfigData after;
    after.Profits = saved;
    EXPECT_EQ(StakeProfit(after, DrawSize, matches), StakeProfit(before, DrawSize, matches)) << matches;
  }
}

TEST(ProfitGrid, ReadsWhatWasTypedAndKeepsRulesBeyondTheGrid) {
  std::vector<TProfitRowText> rows = ProfitGridTexts({});
  rows[3].Value = "1\u00A0234,565";
  rows[4].Value = "12 000.5";
  rows[5].Value = "abc";
  rows[6].Value = "";
  const std::vector<TProfitRule> read = ReadProfitGrid(rows, {{9, 77}, {6, 5}});
  EXPECT_EQ(Pairs(read), (std::vector<std::pair<int, TMoney>>{
                             {0, 0}, {1, 0}, {2, 0}, {3, 12345650}, {4, 120005000}, {5, 0}, {6, 0}, {9, 77}}));
}

TEST(ConfigCells, TakeOnlyTheirKeysAndReadBadSegmentsAsOne) {
  EXPECT_TRUE(ProfitKeyAccepted(U'7'));
  EXPECT_TRUE(ProfitKeyAccepted(U','));
  EXPECT_TRUE(ProfitKeyAccepted(U'\b'));
  EXPECT_FALSE(ProfitKeyAccepted(U'.'));
  EXPECT_FALSE(ProfitKeyAccepted(U'a'));
  EXPECT_TRUE(SegmentKeyAccepted(U'9'));
  EXPECT_FALSE(SegmentKeyAccepted(U','));
  EXPECT_FALSE(SegmentKeyAccepted(U'-'));

  EXPECT_EQ(SegmentCellProblem("12"), "Некорректное значение: 12!\r\rУкажите любое число от 1 до 9");
  EXPECT_TRUE(SegmentCellProblem("0").has_value());
  EXPECT_FALSE(SegmentCellProblem("").has_value());
  EXPECT_FALSE(SegmentCellProblem("9").has_value());
  const std::pair<const char*, int> cells[] = {{"", 1}, {"x", 1}, {"12", 1}, {"0", 1}, {"7", 7}, {" 3 ", 3}};
  for (const auto& [text, segment] : cells) EXPECT_EQ(ReadSegmentCell(text), segment) << text;
}

struct ApplyConfigTest : TSessionFixture {
  void SetUp() override {
    TSessionFixture::SetUp();
    Session.SetCompare(true);
    ASSERT_TRUE(DrawListColoursBy(7));
  }
  /// The methods whose full-set file is no longer the stand-in.
  std::vector<const TStatMethod*> Rebuilt(const TPrefetchStore& store) const {
    std::vector<const TStatMethod*> rebuilt;
    const TStatList& list = Session.Registry();
    for (int i = 0; i < list.Count(); ++i)
      if (list.Item(i).StatClass.HasNorm() && ReadFileBytes(store.FilePath(list.Item(i))) != StandInFullSet)
        rebuilt.push_back(&list.Item(i));
    return rebuilt;
  }
  TIniFile SavedSettings() { return TIniFile(Workspace.Settings().Path()); }
  /// Whether the numbers of the newest draw in the draw list have the colours of channels of that width.
  bool DrawListColoursBy(int size) {
    const TDrawListModel& list = Workspace.DrawList();
    for (int column = TDrawListModel::FirstNumberColumn; column <= TDrawListModel::LastNumberColumn; ++column)
      if (list.CellColor(0, column) != ChannelColor(std::stoi(list.CellText(0, column)), size)) return false;
    return true;
  }
};

/// A new channel width re-registers the channel members, keeps the chosen methods by code, rebuilds the
/// full-set files of exactly the groups that read the width, is in the settings file and colours the lists.
TEST_F(ApplyConfigTest, ANewChannelSizeRebuildsTheChannelGroup) {
  Session.Preferences().SetFavoritesText("CHN7,CHN2,EVEN");
  TPrefetchStore store(Session.Registry(), Workspace.DataFolder().PrefetchFolder(), Host);
  WriteStandInFullSets(Session.Registry(), store);
  TConfigData config = Session.Registry().Config;
  config.ChannelSize = 10;
  const TGroupSet changed = ApplyConfig(Workspace, Session, config);

  EXPECT_TRUE(changed.Has(TStatGroup::Channels));
  EXPECT_FALSE(changed.Has(TStatGroup::Matrix));
  EXPECT_NE(Session.Registry().Find("CHN5"), nullptr);
  EXPECT_EQ(Session.Registry().Find("CHN6"), nullptr);
  EXPECT_EQ(Codes(), (std::vector<std::string>{"EVEN", "CHN2"}));
  const std::vector<const TStatMethod*> rebuilt = Rebuilt(store);
  EXPECT_FALSE(rebuilt.empty());
  for (const TStatMethod* method : rebuilt) EXPECT_TRUE(changed.Has(method->StatClass.Group)) << method->Code();
  for (const char* code : {"CHAN", "CHNV", "CHN1", "CHN5"})
    EXPECT_NE(ReadFileBytes(store.FilePath(*Session.Registry().Find(code))), StandInFullSet) << code;
  EXPECT_EQ(SavedSettings().ReadInteger("GLOBAL", "ChannelSize", 0), 10);
  EXPECT_TRUE(DrawListColoursBy(10));
  EXPECT_EQ(Host.StatusTexts().front(), "Сохранение файла конфигурации...");
  EXPECT_TRUE(Host.IsIdle());
}

TEST_F(ApplyConfigTest, OnlyTheStakePriceRebuildsNothing) {
  TPrefetchStore store(Session.Registry(), Workspace.DataFolder().PrefetchFolder(), Host);
  WriteStandInFullSets(Session.Registry(), store);
  TConfigData config = Session.Registry().Config;
  config.Cost = MoneyFromFloat(1.2L);
  EXPECT_TRUE(ApplyConfig(Workspace, Session, config).Empty());
  EXPECT_TRUE(Rebuilt(store).empty());
  for (const std::string& text : Host.StatusTexts()) EXPECT_FALSE(text.starts_with("Создание файла")) << text;
  EXPECT_EQ(SavedSettings().ReadString("STAKES", "Cost", ""), "1.2");
  EXPECT_EQ(StakeProfit(Session.Registry().Config, 6, -1), -12000);
}

/// A settings file that cannot be written is reported after the new values were taken.
TEST_F(ApplyConfigTest, AnUnwritableSettingsFileKeepsTheNewValuesInUse) {
  std::filesystem::create_directories(Workspace.Settings().Path());
  Session.SetCompare(false);
  TConfigData config = Session.Registry().Config;
  config.ChannelSize = 3;
  config.MatrixSegments[48] = 9;
  const std::string error = ThrownText([&] { ApplyConfig(Workspace, Session, config); });
  EXPECT_EQ(error.rfind("Ошибка записи в файл конфигурации!\r\r", 0), 0u) << error;
  EXPECT_EQ(Session.Registry().Config.ChannelSize, 3);
  EXPECT_EQ(Session.Registry().Config.MatrixSegments[48], 9);
  EXPECT_NE(Session.Registry().Find("CHN17"), nullptr);
  EXPECT_TRUE(DrawListColoursBy(3));
  EXPECT_TRUE(Host.IsIdle());
}

}  // namespace
}  // namespace numvex::testing
