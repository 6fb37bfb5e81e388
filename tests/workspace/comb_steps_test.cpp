/*
 * Checks the steps that shrink the combination list using the draw archive: excluding the last
 * draws counted from an offset, deleting selected rows, and finding a combination among the draws.
 * Each shrinking step adds a filter log row and ends the host's busy state. CountStatus counts the
 * status texts that contain a given part.
 */
#include "workspace/comb_steps.h"

#include "workspace/comb_generation.h"
#include "workspace/comb_list.h"
#include "workspace/draw_key_set.h"
#include "workspace/row_selection.h"
#include "workspace_fixture.h"

namespace numvex::testing {
namespace {

struct TCombStepsTest : testing::TArchiveFixture {
  TCombList Combs{Host};
  void Add(std::initializer_list<int> nums) { Combs.Append(MakeComb(nums)); }
  int CountStatus(std::string_view part) const {
    return static_cast<int>(
        std::count_if(Host.StatusTexts().begin(), Host.StatusTexts().end(),
                      [&](const std::string& text) { return text.find(part) != std::string::npos; }));
  }
};

// Each combination holds one draw's numbers in a different order, and that still counts as a
// six-number match.
TEST_F(TCombStepsTest, ExcludeCountsBackFromTheOffsetDraw) {
  for (int i = 1; i <= 6; ++i) Archive.Append(MakeDraw(i, {i, 10 + i, 20 + i, 30 + i, 40 + i, 7}));
  for (int i = 1; i <= 6; ++i) Add({7, 40 + i, 30 + i, 20 + i, 10 + i, i});  // each draw, other order
  Archive.SetDrawsOffset(2);
  ExcludeLastDraws(Combs, Archive, 3);
  // Rows 2, 3 and 4 are draws 4, 3 and 2; rows 0 and 1 (draws 6 and 5) lie after the offset.
  ASSERT_EQ(Combs.CombCount(), 3);
  // The remaining entries keep their list order: those of draws 1, 5 and 6.
  EXPECT_EQ(Combs[0].Nums[5], 1);
  EXPECT_EQ(Combs[1].Nums[5], 5);
  EXPECT_EQ(Combs[2].Nums[5], 6);
  const auto& row = Combs.FilterLog().Rows().back();
  EXPECT_EQ(row.Kind, TFilterLogKind::Remove);
  EXPECT_EQ(row.Name, "Последние тиражи");
  EXPECT_EQ(row.Values, "3");
  // Values holds the number of draws asked for, and Count holds the number of entries left.
  EXPECT_EQ(row.Count, 3);
  EXPECT_EQ(CountStatus("Удаление из списка комбинаций 3 последних тиражей..."), 1);
  EXPECT_EQ(Host.StatusTexts().back(), "");
  EXPECT_EQ(Host.BusyCount(), 0);
}

TEST_F(TCombStepsTest, ExcludeOfZeroDrawsOrAnEmptyArchiveKeepsAll) {
  Add({1, 2, 3, 4, 5, 6});
  ExcludeLastDraws(Combs, Archive, 5);
  EXPECT_EQ(Combs.CombCount(), 1);
  Archive.Append(MakeDraw(1, {1, 2, 3, 4, 5, 6}));
  ExcludeLastDraws(Combs, Archive, 0);
  EXPECT_EQ(Combs.CombCount(), 1);
  // A count larger than the archive covers the whole archive, so the one matching entry is
  // removed.
  ExcludeLastDraws(Combs, Archive, 1000);
  EXPECT_EQ(Combs.CombCount(), 0);
}

// DrawMatches counts pairs, so a repeated number can make six pairs without the same set.
TEST_F(TCombStepsTest, ExcludeCountsPairsForRepeatedNumbers) {
  Archive.Append(MakeDraw(1, {1, 2, 3, 4, 5, 6}));
  Archive.Append(MakeDraw(2, {9, 9, 10, 11, 12, 13}));
  Add({1, 1, 2, 3, 4, 5});       // 2 + 1 + 1 + 1 + 1 pairs with draw 1
  Add({9, 10, 11, 12, 13, 14});  // 2 + 1 + 1 + 1 + 1 pairs with draw 2
  Add({9, 10, 11, 12, 13, 99});  // 99 stored as given: same count
  Add({1, 2, 3, 4, 5, 7});       // five
  // The first three entries each make six pairs with a draw and are removed; the five-pair entry
  // stays.
  ExcludeLastDraws(Combs, Archive, 2);
  for (std::int64_t i = 0; i < Combs.CombCount(); ++i)
    for (const TDrawRec& draw : Archive.Draws()) EXPECT_NE(DrawMatches(draw, Combs[i]), 6);
  ASSERT_EQ(Combs.CombCount(), 1);
  EXPECT_EQ(Combs[0], MakeComb({1, 2, 3, 4, 5, 7}));
}

TEST_F(TCombStepsTest, ExcludeTheWholeRealArchiveFromTheFullSet) {
  ImportRealArchive();
  GenerateCombs(Combs, true, 0, "");
  std::vector<std::uint64_t> keys;
  for (const TDrawRec& draw : Archive.Draws()) {
    std::uint64_t key = 0;
    // Every real draw has six distinct numbers and therefore a key. A draw that repeats removes
    // only one entry, so the expected loss is the number of distinct keys.
    ASSERT_TRUE(TDrawKeySet::DistinctKey(draw.Nums, key));
    keys.push_back(key);
  }
  std::sort(keys.begin(), keys.end());
  const auto distinct = std::unique(keys.begin(), keys.end()) - keys.begin();
  ExcludeLastDraws(Combs, Archive, Archive.Count());
  EXPECT_EQ(Combs.CombCount(), FullSetSize - distinct);
  // The undo copy holds the whole full set from before the step.
  EXPECT_EQ(Combs.UndoCount(), FullSetSize);
  // Every UndoCount div 100 entries: 101 texts for 13 983 816 entries, the last at 100 %.
  EXPECT_EQ(CountStatus("( завершено"), 101);
  EXPECT_EQ(CountStatus("( завершено 1 % )"), 1);
  // The text before the last one is the 100 % step.
  EXPECT_NE(Host.StatusTexts().end()[-2].find("( завершено 100 % )"), std::string::npos);
  EXPECT_EQ(Host.BusyCount(), 0);
}

TEST_F(TCombStepsTest, DeleteSelectedRows) {
  for (int i = 1; i <= 5; ++i) Add({i, 2, 3, 4, 5, 6});
  TRowSelection selection;
  selection.Resize(5);
  selection.Set(1, true);
  selection.Set(4, true);
  // Rows 1 and 4 are removed, leaving first numbers 1, 3 and 4. The log records 2 removed, and the
  // selection is emptied.
  DeleteSelectedCombs(Combs, selection);
  ASSERT_EQ(Combs.CombCount(), 3);
  EXPECT_EQ(Combs[2].Nums[0], 4);
  EXPECT_EQ(Combs.FilterLog().Rows().back().Name, "Выделенные комбинации");
  EXPECT_EQ(Combs.FilterLog().Rows().back().Values, "2");
  EXPECT_TRUE(selection.Empty());
  EXPECT_EQ(Host.BusyCount(), 0);
}

TEST_F(TCombStepsTest, FindInDrawsListsAtMost26DrawsNewestFirst) {
  // Thirty draws match as sets and one does not. Only 26 matches are listed, newest first, so the
  // first line is draw 30.
  for (int i = 1; i <= 30; ++i) Archive.Append(MakeDraw(i, {6, 5, 4, 3, 2, 1}, 0, "2024-01-01"));
  Archive.Append(MakeDraw(31, {1, 2, 3, 4, 5, 7}));
  const auto lines = FindCombInDraws(Archive.Draws(), MakeComb({1, 2, 3, 4, 5, 6}));
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_EQ(lines[0], DrawDescription(Archive.Draws()[29]));
  EXPECT_EQ(FindInDrawsMessage({}), "Выделенная комбинация не найдена архиве тиражей!");
  // The found lines follow the header and "\r\r", each one preceded by a single "\r".
  EXPECT_EQ(FindInDrawsMessage({"a", "b"}), "Выделенная комбинация найдена в следующих тиражах:\r\ra\rb");
}

}  // namespace
}  // namespace numvex::testing
