#include "workspace/comb_list.h"

#include "stats/framework/stat_filter.h"
#include "stats/stat_fixture.h"
#include "workspace_fixture.h"

namespace numvex::testing {
namespace {

struct TCombListTest : ::testing::Test {
  TRecordingHost Host;
  TCombList Combs{Host};

  void Fill(int count) {
    Combs.SetCombCount(0);
    for (int i = 0; i < count; ++i) Combs.Append(MakeComb({i % 44 + 1, 2, 3, 4, 5, 6}));
  }
  // A reduction step that keeps the entries whose first number is odd.
  void KeepOdd() {
    Combs.BeginReduction();
    for (std::int64_t i = 0; i < Combs.UndoCount(); ++i)
      if (Combs.UndoData()[i].Nums[0] % 2 == 1) Combs.Keep(Combs.UndoData()[i]);
    Combs.EndReduction(false, "odd", "1|3");
  }
};

TEST_F(TCombListTest, ReductionKeepsOrderAndUndoBringsTheListBackOnce) {
  Fill(10);
  KeepOdd();
  ASSERT_EQ(Combs.CombCount(), 5);
  EXPECT_EQ(Combs[1].Nums[0], 3);
  EXPECT_EQ(Combs.UndoCount(), 10);
  Combs.RestoreUndo(true);
  EXPECT_EQ(Combs.CombCount(), 10);
  EXPECT_EQ(Combs[9].Nums[0], 10);
  EXPECT_EQ(Combs.UndoCount(), 0);  // one step only
  EXPECT_EQ(Host.BusyCount(), 0);   // SaveUndo(true) and RestoreUndo(true) end their busy state
  EXPECT_EQ(Host.LastStatus(), "");
}

/// A filter pass shrinks the list through the list's own undo point, so "Отменить" brings it back.
TEST_F(TCombListTest, AFilterPassShrinksTheListThroughItsOwnUndoPoint) {
  Fill(10);
  TStatFixture f;
  auto stat = f.Create("POS1");
  TStatDrawArray selected(2);
  selected[0].Key = {3, 0, 0, 0};
  selected[1].Key = {4, 0, 0, 0};
  int changes = 0;
  const TSubscription listening = Combs.OnChanged([&] { ++changes; });
  FilterByRows(*stat, selected, "3; 4", "POS1", false, 0, false, Combs);
  ASSERT_EQ(Combs.CombCount(), 2);
  EXPECT_EQ(Combs[0].Nums[0], 3);
  EXPECT_EQ(Combs.UndoCount(), 10);
  EXPECT_EQ(changes, 1);
  ASSERT_EQ(Combs.FilterLog().RowCount(), 1);
  EXPECT_EQ(Combs.FilterLog().Rows()[0].Count, 2);
  Combs.RestoreUndo(true);
  EXPECT_EQ(Combs.CombCount(), 10);
  EXPECT_EQ(Host.BusyCount(), 0);
}

TEST_F(TCombListTest, StatusStepsOfUndoAreBracketed) {
  Fill(3);
  Combs.SaveUndo(true);
  EXPECT_EQ(Host.StatusTexts().front(), "Создание файла отката...");
  Combs.SaveUndo(false);
  Combs.RestoreUndo(false);
  EXPECT_EQ(Host.BusyCount(), 0);
  EXPECT_EQ(Combs.CombCount(), 3);
}

TEST_F(TCombListTest, FilterLogRecordsKindsAndCounts) {
  Fill(10);
  KeepOdd();
  Combs.AddFilterLog(true, "Последние тиражи", "3");
  Combs.AddUndoLog();
  const auto& rows = Combs.FilterLog().Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Kind, TFilterLogKind::Keep);
  EXPECT_EQ(rows[0].Count, 5);
  EXPECT_EQ(Combs.FilterLog().CellText(0, 1), "1|3");
  EXPECT_EQ(rows[1].Kind, TFilterLogKind::Remove);
  EXPECT_EQ(rows[2].Kind, TFilterLogKind::Undo);
  EXPECT_EQ(rows[2].Name, "Отмена последней операции");
  EXPECT_EQ(rows[2].Values, "");
  Combs.FilterLog().RemoveLastFilterLog();
  EXPECT_EQ(Combs.FilterLog().RowCount(), 2);
  Combs.FilterLog().ClearFilterLog();
  Combs.FilterLog().RemoveLastFilterLog();  // nothing to remove
  EXPECT_EQ(Combs.FilterLog().RowCount(), 0);
}

TEST_F(TCombListTest, FindCombLooksOnlyAtValidEntriesInStoredOrder) {
  Fill(4);
  EXPECT_TRUE(Combs.FindComb(MakeComb({4, 2, 3, 4, 5, 6})));
  EXPECT_FALSE(Combs.FindComb(MakeComb({2, 3, 4, 5, 6, 4})));
  Combs.SetCombCount(2);
  EXPECT_FALSE(Combs.FindComb(MakeComb({4, 2, 3, 4, 5, 6})));
}

TEST_F(TCombListTest, CapacityNeverShrinksAndGrowsForLargeInput) {
  Combs.ReserveCombs(100, 0);
  Combs.ReserveCombs(10, 0);
  EXPECT_EQ(Combs.Capacity(), 100);
  Fill(150);
  EXPECT_EQ(Combs.CombCount(), 150);
  Combs.SaveUndo(false);  // the undo copy grows with the list
  EXPECT_EQ(Combs.UndoCount(), 150);
  EXPECT_EQ(Combs.CountPanelText(), "Комбинаций: 150");
}

}  // namespace
}  // namespace numvex::testing
