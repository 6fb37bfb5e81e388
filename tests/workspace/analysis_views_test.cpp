/*
 * Tests the card, layout scheme and weekday views built over a draw archive, and the number filter
 * that a card selection feeds into the combination list. Refresh(false) reports whether a view's
 * data changed: it is true after draws are appended or edited in place or the length or offset
 * changes, and false after only colour, gradient or sort switches, which take effect at once. Each
 * view turns a grid range into numbers. The filter tests compare a card-driven filter with the
 * statistics session's filter on the same numbers, undoing between runs.
 */
#include <gtest/gtest.h>

#include "stats/framework/statistics_session.h"
#include "workspace/card_model.h"
#include "workspace/layout_scheme.h"
#include "workspace/week_model.h"
#include "workspace/workspace.h"
#include "workspace_fixture.h"

namespace numvex::testing {
namespace {

struct TAnalysisViewsTest : TArchiveFixture {
  // Add takes the date before the extra number, while MakeDraw takes them the other way round.
  void Add(int number, std::initializer_list<int> nums, const std::string& date = "", int extra = 0) {
    Archive.Append(MakeDraw(number, nums, extra, date));
  }
  /// The draw at index gets new numbers and the archive is saved: the count stays the same.
  void EditInPlace(int index, std::initializer_list<int> nums) {
    // The copy keeps Number, Extra and DateText, so only the numbers change and the draw count
    // stays the same.
    TDrawRec draw = Archive.Draws()[static_cast<std::size_t>(index)];
    draw = MakeDraw(draw.Number, nums, draw.Extra, draw.DateText.Str());
    Archive.Replace(index, draw);
    Archive.Save();
  }
};

// Row 0 is a header with 1–49 and "E", and data rows follow newest first, so row 1 is draw 2 and
// row 2 is draw 1. Column 0 holds the draw number.
TEST_F(TAnalysisViewsTest, CardRowsShowTheDrawsNewestFirstWithSequenceColours) {
  Add(1, {1, 2, 3, 10, 20, 30}, "", 7);
  Add(2, {3, 4, 15, 25, 35, 45}, "", 9);
  TCardModel card(Archive);
  ASSERT_TRUE(card.Refresh(false));
  ASSERT_EQ(card.RowCount(), 3);
  EXPECT_EQ(card.CellText(0, 49), "49");
  EXPECT_EQ(card.CellText(0, TCardModel::ExtraColumn), "E");
  EXPECT_EQ(card.CellText(1, 0), "2");
  EXPECT_EQ(card.CellText(1, 4), "4");
  // Draw 2 has no 5, so that cell is empty.
  EXPECT_EQ(card.CellText(1, 5), "");
  EXPECT_EQ(card.CellText(1, TCardModel::ExtraColumn), "9");
  // The newer row: 3 repeats with neighbour 4, 4 has its neighbour only; the older: 1 and 2 neighbours.
  EXPECT_EQ(card.CellColor(1, 3), CardRepeatAndNeighbourColor);
  EXPECT_EQ(card.CellColor(1, 4), CardNeighbourColor);
  EXPECT_EQ(card.CellColor(2, 1), CardNeighbourColor);
  EXPECT_EQ(card.CellColor(2, 2), CardNeighbourColor);
  EXPECT_EQ(card.CellColor(2, 3), CardRepeatAndNeighbourColor);
  EXPECT_EQ(card.CellColor(2, 10), ChannelColor(10, 7));  // neither: the channel colour
  EXPECT_EQ(card.CellColor(2, 11), ChannelColor(11, 7));  // empty cells too
  EXPECT_EQ(card.CellColor(2, TCardModel::ExtraColumn), CardPlainColor);
  // The colour switches act without Refresh, and the closing Refresh(false) shows they do not
  // count as a data change.
  card.SetColorChannels(false);
  EXPECT_EQ(card.CellColor(2, 10), CardPlainColor);
  card.SetColorSequences(false);
  EXPECT_EQ(card.CellColor(2, 3), CardPlainColor);
  EXPECT_FALSE(card.Refresh(false));
}

TEST_F(TAnalysisViewsTest, CardFollowsADrawEditedInPlaceAndAnEmptyArchive) {
  TCardModel card(Archive);
  card.Refresh(true);
  // An empty archive still gives the header and one blank data row.
  EXPECT_EQ(card.RowCount(), 2);  // one empty data row
  EXPECT_EQ(card.CellText(1, 0), "");
  Add(1, {1, 2, 3, 4, 5, 6});
  Archive.Save();
  EXPECT_TRUE(card.Refresh(false));
  EditInPlace(0, {7, 8, 9, 10, 11, 12});
  // The count is unchanged yet a change is reported, so the card notices edits as well as growth.
  EXPECT_TRUE(card.Refresh(false));
  EXPECT_EQ(card.CellText(1, 7), "7");
  EXPECT_EQ(card.CellText(1, 1), "");
}

TEST_F(TAnalysisViewsTest, CardSelectionGivesItsNumbersColumnByColumn) {
  Add(1, {1, 2, 3, 10, 20, 30});
  Add(2, {3, 4, 15, 25, 35, 45});
  TCardModel card(Archive);
  card.Refresh(false);
  // Columns 1–10 of both rows hold 3 and 4 (draw 2) and 1, 2, 3 and 10 (draw 1). These are
  // returned once each in column order: 1, 2, 3, 4, 10.
  card.SetSelection({.Left = 1, .Top = 1, .Right = 10, .Bottom = 2});
  EXPECT_EQ(card.SelectedNumbers(), (std::vector<int>{1, 2, 3, 4, 10}));
  card.SetSelection({.Left = 5, .Top = 1, .Right = 9, .Bottom = 2});
  EXPECT_TRUE(card.SelectedNumbers().empty());
  // The three cases show the range must lie within columns 1 to 49.
  EXPECT_TRUE((TGridRange{.Left = 1, .Top = 1, .Right = 49, .Bottom = 1}).InNumberColumns());
  EXPECT_FALSE((TGridRange{.Left = 0, .Top = 1, .Right = 3, .Bottom = 1}).InNumberColumns());
  EXPECT_FALSE((TGridRange{.Left = 2, .Top = 1, .Right = 50, .Bottom = 1}).InNumberColumns());
}

struct TLayoutSchemeTest : TAnalysisViewsTest {
  void SetUp() override {
    // Number 1 is in all three draws, 2 and 3 are in draws 10 and 11, and every other number is in
    // one draw.
    Add(10, {1, 2, 3, 4, 5, 6});
    Add(11, {1, 2, 3, 7, 8, 9});
    Add(12, {1, 10, 11, 12, 13, 14});
    Archive.Save();
  }
};

TEST_F(TLayoutSchemeTest, NumbersStandByTheirCountAndTheirLastDraw) {
  TLayoutScheme scheme(Archive);
  scheme.SetLength(500);  // longer than the archive: from the oldest draw
  ASSERT_TRUE(scheme.Refresh(false));
  ASSERT_EQ(scheme.RowCount(), 4);
  ASSERT_EQ(scheme.ColumnCount(), 4);
  // Row 0 lists the draws newest first, and column 0 lists the counts 3, 2, 1. Each cell holds the
  // numbers with that count whose latest draw heads the column. So 1 (3 times, last in 12) sits at
  // row 1, column 1, and 2 and 3 (twice, last in 11) sit at row 2, column 2.
  const std::vector<std::vector<std::string>> expected = {
      {"", "12", "11", "10"},
      {"3", "1", "", ""},
      {"2", "", "2, 3", ""},
      {"1", "10, 11, 12, 13, 14", "7, 8, 9", "4, 5, 6"},
  };
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      EXPECT_EQ(scheme.CellText(row, column), expected[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)])
          << row << ", " << column;
  EXPECT_EQ(scheme.CellColor(1, 1), 0xD8D88Bu);  // gradient: x = y = 39 of 155
  scheme.SetGradient(false);
  EXPECT_EQ(scheme.CellColor(1, 1), SchemePlainColor);
  EXPECT_FALSE(scheme.Refresh(false));
  // Only draw 12 is counted, so all its numbers have count 1 and share one cell.
  scheme.SetLength(1);
  ASSERT_TRUE(scheme.Refresh(false));
  EXPECT_EQ(scheme.CellText(1, 1), "1, 10, 11, 12, 13, 14");
}

TEST_F(TLayoutSchemeTest, LookingBackMarksTheNextDrawAndItsSelectionParses) {
  TLayoutScheme scheme(Archive);
  // Offset 1 leaves draw 12 out of the counts, so draw 11 heads column 1. Numbers of the left-out
  // draw are bracketed, and their cell gets SchemeNextDrawColor.
  ASSERT_TRUE(Archive.SetDrawsOffset(1));
  scheme.Refresh(false);
  EXPECT_EQ(scheme.CellText(0, 1), "11");
  EXPECT_EQ(scheme.CellText(1, 1), "[1], 2, 3");
  EXPECT_EQ(scheme.CellColor(1, 1), SchemeNextDrawColor);
  EXPECT_EQ(scheme.CellText(2, 1), "7, 8, 9");
  scheme.SetSelection({.Left = 1, .Top = 1, .Right = 2, .Bottom = 2});
  // The numbers are parsed without brackets, cell by cell down column 1 and then down column 2.
  EXPECT_EQ(scheme.SelectedNumbers(), (std::vector<int>{1, 2, 3, 7, 8, 9, 4, 5, 6}));
  ASSERT_TRUE(Archive.SetDrawsOffset(0));
  EXPECT_TRUE(scheme.Refresh(false));
  EXPECT_EQ(scheme.CellText(1, 1), "1");
}

TEST_F(TLayoutSchemeTest, ComparisonListsGroupTheNumbersByCountAndFollowEdits) {
  TLayoutScheme scheme(Archive);
  // List 0 over the last two draws: 1 occurs twice, and every other number once, listed in text
  // order ("10" before "2").
  scheme.SetCompareLength(0, 2);
  ASSERT_TRUE(scheme.RefreshCompare(false));
  const TCompareList& list = scheme.CompareList(0);
  EXPECT_EQ(list.Heading, "11 - 12");
  ASSERT_EQ(list.Rows.size(), 2u);
  EXPECT_EQ(list.Rows[0].Count, 2);
  EXPECT_EQ(list.Rows[0].Numbers, "1");
  EXPECT_EQ(list.Rows[1].Numbers, "10, 11, 12, 13, 14, 2, 3, 7, 8, 9");
  EXPECT_EQ(scheme.CompareList(4).Heading, "10 - 12");
  scheme.SortCompareList(0, 0, false);
  EXPECT_EQ(scheme.CompareList(0).Rows[0].Count, 1);
  EXPECT_FALSE(scheme.RefreshCompare(false));
  // After the edit every number of draws 11 and 12 occurs once, so a single count-1 row holds all
  // twelve.
  EditInPlace(2, {21, 22, 23, 24, 25, 26});
  ASSERT_TRUE(scheme.RefreshCompare(false));
  EXPECT_EQ(scheme.CompareList(0).Rows[0].Numbers, "21, 22, 23, 24, 25, 26, 1, 2, 3, 7, 8, 9");
}

TEST_F(TAnalysisViewsTest, WeekCountsTheDatedDrawsByWeekday) {
  // Draws 3 and 4 have no valid date and are not counted.
  Add(1, {1, 2, 3, 4, 5, 6}, "2024-01-01");  // a Monday
  Add(2, {1, 7, 8, 9, 10, 11}, "2024-01-03");
  Add(3, {1, 2, 3, 4, 5, 6}, "");                // no date
  Add(4, {1, 2, 3, 4, 5, 6}, "2024-13-40");      // not a date
  Add(5, {1, 2, 12, 13, 14, 15}, "2024-01-07");  // a Sunday
  Add(6, {1, 2, 20, 21, 22, 23}, "2024-01-08");
  Archive.Save();
  TWeekModel week(Archive);
  ASSERT_TRUE(week.Refresh(false));
  // Rows are weekdays from Monday as 1, and columns are numbers. Number 1 fell on two Mondays
  // (draws 1 and 6), one Wednesday and one Sunday.
  EXPECT_EQ(week.CellText(1, 1), "2");
  EXPECT_EQ(week.CellText(3, 1), "1");
  EXPECT_EQ(week.CellText(7, 1), "1");
  EXPECT_EQ(week.CellText(2, 1), "");
  // Colours run from white at 0 to pure red at Largest(), so a count of 1 of 2 is half way, 0x7F
  // in green and blue.
  EXPECT_EQ(week.Largest(), 2);
  EXPECT_EQ(week.CellColor(1, 1), 0xFF0000u);
  EXPECT_EQ(week.CellColor(3, 1), 0xFF7F7Fu);
  EXPECT_EQ(week.CellColor(2, 1), 0xFFFFFFu);
  const std::vector<TWeekPoint> byDays = week.ChartPoints(1, 5, 1);
  // Seven points, one per weekday. The first and last carry 2 and 1, as number 1's Monday and
  // Sunday cells do.
  ASSERT_EQ(byDays.size(), 7u);
  EXPECT_EQ(byDays[0].Y, 2);
  EXPECT_EQ(byDays[6].Y, 1);
  const std::vector<TWeekPoint> byNumbers = week.ChartPoints(0, 1, 30);
  ASSERT_EQ(byNumbers.size(), 49u);
  // Index 20 is number 21, drawn only in draw 6.
  EXPECT_EQ(byNumbers[20].Y, 1);  // 21 fell on a Monday once
  EXPECT_EQ(NextWeekChartMode(NextWeekChartMode(0)), 0);
  // Only draw 6, a Monday, is counted.
  week.SetLength(1);
  ASSERT_TRUE(week.Refresh(false));
  EXPECT_EQ(week.CellText(1, 1), "1");
  EXPECT_EQ(week.CellText(7, 1), "");
  week.SetSelection({.Left = 5, .Top = 3, .Right = 7, .Bottom = 3});
  // The numbers come from the selected columns even though these cells are empty.
  EXPECT_EQ(week.SelectedNumbers(), (std::vector<int>{5, 6, 7}));
}

TEST_F(TAnalysisViewsTest, WeekWithoutDatesStaysEmpty) {
  Add(1, {1, 2, 3, 4, 5, 6});
  TWeekModel week(Archive);
  week.Refresh(true);
  EXPECT_EQ(week.Largest(), 0);
  EXPECT_EQ(week.CellText(1, 1), "");
  EXPECT_EQ(week.CellColor(1, 1), 0xFFFFFFu);
}

/// A filter from a card selection keeps exactly what the statistics tab keeps with the same numbers
/// of "Числа тиража", and logs the tab's caption with the numbers.
struct TNumberFilterTest : ::testing::Test {
  TTempDir Dir;
  TRecordingHost Host;
  // Dir is declared first because Workspace uses its path, and Session comes after Workspace
  // because it is built on it.
  TWorkspace Workspace{Host, TDataFolder(Dir.Path())};
  TStatisticsSession Session{Workspace};

  void SetUp() override {
    Session.Setup();
    Workspace.Archive().Append(MakeDraw(1, {1, 2, 3, 10, 20, 30}));
    Workspace.Archive().Append(MakeDraw(2, {3, 4, 15, 25, 35, 45}));
    Workspace.Archive().Save();
    Workspace.CombsGenerate(2, "1;2;3;4;5;6;7;8;9;10;11;12;13;14", false);
  }
  std::vector<TCombRec> List() const {
    const TCombList& combs = Workspace.Combs();
    // Copies the combinations, so snapshots stay comparable after later filters and undos.
    return {combs.Data(), combs.Data() + combs.CombCount()};
  }
};

TEST_F(TNumberFilterTest, ACardFilterEqualsTheSameDrawNumbersFilter) {
  for (const bool exclude : {false, true}) {
    const std::vector<TCombRec> before = List();
    TCardModel card(Workspace.Archive());
    card.Refresh(true);
    // Columns 3–4 of both rows give 3 (in both draws) and 4 (draw 2), logged as "3; 4". The same
    // run is made keeping and excluding.
    card.SetSelection({.Left = 3, .Top = 1, .Right = 4, .Bottom = 2});
    FilterByNumbers(Session.Registry(), Workspace, card.SelectedNumbers(), "Карта", exclude);
    const std::vector<TCombRec> byCard = List();
    ASSERT_LT(byCard.size(), before.size());
    const TFilterLogRow& logged = Workspace.Combs().FilterLog().Rows().back();
    EXPECT_EQ(logged.Name, "Карта");
    EXPECT_EQ(logged.Values, "3; 4");
    Workspace.CombsUndo();
    ASSERT_EQ(List(), before);
    ASSERT_TRUE(Session.Refresh(true, "NUMS", 100));
    Session.Lines().SelectByTexts({"3", "4"});
    // Selecting lines "3" and "4" of the "NUMS" statistic must leave exactly the list the card
    // filter left. Undo then restores the list for the next pass.
    Session.FilterSelected(exclude);
    EXPECT_EQ(List(), byCard);
    Workspace.CombsUndo();
  }
  // Every busy state the filters started has ended.
  EXPECT_EQ(Host.BusyCount(), 0);
}

TEST_F(TNumberFilterTest, ASelectionWithoutNumbersLeavesTheListAsItWas) {
  const std::vector<TCombRec> before = List();
  // An empty number list throws before the list or the filter log change.
  EXPECT_EQ(ThrownText([&] { FilterByNumbers(Session.Registry(), Workspace, {}, "Карта", false); }),
            NoFilterValuesMessage);
  EXPECT_EQ(List(), before);
  EXPECT_EQ(Workspace.Combs().FilterLog().RowCount(), 0);
  EXPECT_EQ(Host.BusyCount(), 0);
}

}  // namespace
}  // namespace numvex::testing
