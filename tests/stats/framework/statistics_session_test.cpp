// Tests of the engine side of the statistics tab over a workspace: methods named by code across a
// configuration change, the filter through the list's undo point, and a comparison that fails.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/statistics_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "stats/framework/prefetch.h"
#include "stats/framework/stat_context.h"
#include "stats/session_fixture.h"
#include "support/errors.h"
#include "workspace/workspace.h"

namespace numvex::testing {
namespace {

using TStatisticsSessionTest = TSessionFixture;

/// A configuration change re-registers COL1..COLk; the method of the last refresh is its code, so it
/// stays chosen while it exists, the next refresh computes it for the new matrix, and a favourite
/// mark stays with its code.
TEST_F(TStatisticsSessionTest, AConfigurationChangeKeepsEveryChoiceThatStillExists) {
  Session.Preferences().SetFavoritesText("COL7,EVEN");
  ASSERT_TRUE(Session.Refresh(false, "COL7", 100));
  const auto counts = [this] {
    std::vector<int> byValue;
    for (const TStatDrawRec& row : Session.Lines().Evaluation().Rows) byValue.push_back(row.Count);
    return byValue;
  };
  const std::vector<int> atSeven = counts();
  TStatConfig eight = Session.Registry().Config;
  eight.MatrixCols = 8;
  Session.Reconfigure(eight);
  EXPECT_EQ(Session.Method(), "COL7");
  EXPECT_EQ(Codes(), (std::vector<std::string>{"EVEN", "COL7"}));
  EXPECT_NE(Session.Registry().Find("COL8"), nullptr);
  ASSERT_TRUE(Session.Refresh(false, "COL7", 100));  // the registry changed: computed again
  // Column 7 held the seven multiples of 7; of eight columns it holds 7, 15, ..., 47.
  EXPECT_NE(counts(), atSeven);
  TStatConfig five = eight;
  five.MatrixCols = 5;
  Session.Reconfigure(five);
  EXPECT_EQ(Session.Registry().Find("COL7"), nullptr);
  EXPECT_EQ(Codes(), std::vector<std::string>{"EVEN"});
  ASSERT_TRUE(Session.Refresh(false, "COL7", 100));
  EXPECT_EQ(Session.Lines().Count(), 0);
}

TEST_F(TStatisticsSessionTest, FilteringTakesTheUndoPointOfTheCombinationList) {
  Workspace.Initialise();
  ASSERT_TRUE(Session.Refresh(true, "EVEN", 1000));
  Session.Lines().SelectByTexts({"3:3"});
  Session.FilterSelected(false);
  EXPECT_EQ(Workspace.Combs().CombCount(), 2024 * 2300);  // C(24,3) · C(25,3)
  EXPECT_EQ(Workspace.Combs().UndoCount(), FullSetSize);
  EXPECT_EQ(Workspace.Combs().FilterLog().Rows().back().Name, "{ num } Количество четных чисел в тираже (Ч:Н) [ NG ]");
  EXPECT_TRUE(Host.IsIdle());
}

/// A comparison whose file cannot be built leaves the lines filled without it; the refresh then
/// fails with the file's message, for the caller to show.
TEST_F(TStatisticsSessionTest, AFailedComparisonComesAfterTheLines) {
  WriteFileBytes(Workspace.DataFolder().PrefetchFolder(), "a file where the folder should be");
  Session.SetCompare(true);
  const std::string error = ThrownText([&] { Session.Refresh(true, "EVEN", 100); });
  EXPECT_EQ(error.rfind("Ошибка создания файла данных для полного набора вариантов!", 0), 0u);
  EXPECT_EQ(Session.Lines().Count(), 7);
  EXPECT_FALSE(Session.Lines().Evaluation().NormApplied);
  EXPECT_TRUE(Host.IsIdle());
  EXPECT_EQ(Host.StatusText(), "");
}

/// New shredding formulas are saved, rename the methods and, with the comparison on, rebuild the
/// shredding full-set files in one walk, leaving the other files alone.
TEST_F(TStatisticsSessionTest, NewShreddingFormulasRebuildTheShreddingFiles) {
  // Every other full-set file is current (a stand-in of one record), so only the changed group builds.
  const TStatList& list = Session.Registry();
  TPrefetchStore store(list, Workspace.DataFolder().PrefetchFolder(), Host);
  WriteStandInFullSets(list, store, TGroupSet::Of(TStatGroup::Shredding));
  Session.SetCompare(true);
  Session.ChangeShredding({"n1/7", "n2/7", "n3/7"}, {1, 9, 3});
  EXPECT_EQ(Session.Registry().Config.FormulaDigits, (std::array<std::uint8_t, 3>{1, 5, 3}));
  EXPECT_EQ(Session.Preferences().FullCaption(*Session.Registry().Find("SHR2")), "Метод шинковки 2: n2/7");
  EXPECT_EQ(Workspace.Settings().ReadString("SHREDDING", "Formula3", ""), "n3/7");
  EXPECT_EQ(Host.StatusTexts().front(), "Сохранение файла конфигурации...");
  std::vector<std::string> builds;
  for (const std::string& text : Host.StatusTexts())
    if (text.starts_with("Создание файла предварительной")) builds.push_back(text);
  EXPECT_EQ(builds, std::vector<std::string>{"Создание файла предварительной выборки Numvex_6aus49_SHR1.dfc, "
                                             "Numvex_6aus49_SHR2.dfc, Numvex_6aus49_SHR3.dfc..."});
  EXPECT_EQ(ReadFileBytes(store.FilePath(*Session.Registry().Find("EVEN"))), StandInFullSet);
  ASSERT_TRUE(Session.Refresh(false, "SHR1", 100));
  EXPECT_TRUE(Session.Lines().Evaluation().NormApplied);
  EXPECT_EQ(Session.Lines().Evaluation().FullSet->Records.size(), 7u);  // the tenths of n / 7
  EXPECT_TRUE(Host.IsIdle());
}

}  // namespace
}  // namespace numvex::testing
