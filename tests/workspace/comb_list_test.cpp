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
    for (const TCombRec& comb : Combs.ReductionSource())
      if (comb.Nums[0] % 2 == 1) Combs.Keep(comb);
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

/// The undo array is allocated by the first undo point, and an undo point moves the list there
/// instead of copying it: undo, a second step and a failed rewrite all find the right entries.
TEST_F(TCombListTest, UndoPointsMoveTheListAndAllocateTheUndoArrayLazily) {
  Fill(10);
  EXPECT_EQ(Combs.UndoCapacity(), 0);
  KeepOdd();
  EXPECT_GE(Combs.UndoCapacity(), 10);
  ASSERT_EQ(Combs.CombCount(), 5);
  KeepOdd();  // the second step reads the list of the first, in the other array
  EXPECT_EQ(Combs.UndoCount(), 5);
  Combs.RestoreUndo(false);
  ASSERT_EQ(Combs.CombCount(), 5);
  for (std::int64_t i = 0; i < 5; ++i) EXPECT_EQ(Combs[i].Nums[0], 2 * i + 1);
  // A rewrite of the whole list that fails brings the list before it back.
  Combs.MoveToUndo(false);
  EXPECT_EQ(Combs.CombCount(), 0);
  Combs.Append(MakeComb({40, 41, 42, 43, 44, 45}));
  Combs.RestoreUndo(false);
  ASSERT_EQ(Combs.CombCount(), 5);
  EXPECT_EQ(Combs[4].Nums[0], 9);
}

/// Without undo points (numvex-cli) a step reduces the list in place: the same entries, no undo,
/// and the undo array never allocated.
TEST_F(TCombListTest, WithoutUndoPointsStepsWorkInPlace) {
  Fill(3000);
  TCombList inPlace(Host);
  inPlace.SetKeepsUndo(false);
  inPlace.ReserveCombs(3000, 3000);
  std::copy_n(Combs.Data(), 3000, inPlace.Data());
  TStatFixture f;
  auto stat = f.Create("POS1");
  TStatDrawArray selected(3);
  for (int k = 0; k < 3; ++k)
    selected[static_cast<std::size_t>(k)].Key = {static_cast<std::uint16_t>(2 * k + 1), 0, 0, 0};
  for (TCombList* list : {&Combs, &inPlace}) FilterByRows(*stat, selected, "1; 3; 5", "POS1", true, 0, false, *list);
  ASSERT_EQ(inPlace.CombCount(), Combs.CombCount());
  EXPECT_TRUE(std::equal(Combs.Data(), Combs.Data() + Combs.CombCount(), inPlace.Data()));
  EXPECT_EQ(inPlace.UndoCount(), 0);
  EXPECT_EQ(inPlace.UndoCapacity(), 0);
  EXPECT_EQ(inPlace.FilterLog().RowCount(), 1);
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
