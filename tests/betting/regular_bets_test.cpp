// Regular bets: the ring shift, advancing, the file and the test over past draws.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/regular_bets.h"

#include <gtest/gtest.h>

#include "support_lib/betting_fixture.h"

namespace numvex::testing {

namespace {

// Draws 1 to 20 are loaded and the workspace opened before the regulars are made over Workspace
// and Betting.
struct TRegularBetsTest : ::testing::Test, TBettingFixture {
  TRegularBetsTest() {
    FillDraws(1, 20);
    EXPECT_TRUE(Open());
    Regulars = std::make_unique<TRegularBets>(*Workspace, *Betting);
  }
  // The parse result is dereferenced unchecked, so the start text must be a valid combination;
  // CurrentCombination stays default, which is why the tests that advance from the start copy it
  // in first.
  static TRegularBetRec Regular(const std::string& comment, const std::string& start, int step, bool lastDraw = false) {
    TRegularBetRec rec;
    rec.Comment = comment;
    rec.StartCombination = *ParseRegularComb(start);
    rec.Step = step;
    rec.UseLastDraw = lastDraw;
    return rec;
  }
  std::unique_ptr<TRegularBets> Regulars;
};

TEST_F(TRegularBetsTest, AdvanceShiftsAroundTheRing) {
  // Numbers form a ring over 1..49: 48+2 = 50 wraps to 1, and 1-3 = -2 wraps to 47.
  EXPECT_EQ(RingShift(48, 2), 1);
  EXPECT_EQ(RingShift(1, -3), 47);
  EXPECT_EQ(RingShift(5, 0), 5);
  TRegularBetRec up = Regular("up", "1;2;3;47;48;49", 2);
  up.CurrentCombination = up.StartCombination;
  Regulars->Advance(up, 0);
  // Step 2 takes 47, 48, 49 to 49, 1, 2 and 1, 2, 3 to 3, 4, 5; the result is stored sorted.
  EXPECT_EQ(RegularCombText(up.CurrentCombination), "1;2;3;4;5;49");
  TRegularBetRec down = Regular("down", "1,2,3,10,20,30", -3);
  down.CurrentCombination = down.StartCombination;
  Regulars->Advance(down, 0);
  // Step -3 takes 1, 2, 3 to 47, 48, 49 and 10, 20, 30 to 7, 17, 27; one Advance counts one stake.
  EXPECT_EQ(RegularCombText(down.CurrentCombination), "7;17;27;47;48;49");
  EXPECT_EQ(down.StakesMade, 1);
  // The base of "Использовать данные предыдущего тиража" at offset 0 is the newest draw (20: 21..25, 30).
  TRegularBetRec last = Regular("last", "1;2;3;4;5;6", 1, true);
  Regulars->Advance(last, 0);
  // The start 1..6 plays no part: 21..25 and 30 each move up by one.
  EXPECT_EQ(RegularCombText(last.CurrentCombination), "22;23;24;25;26;31");

  // Five numbers, a repeated number, 50 and a letter are each refused.
  EXPECT_FALSE(ParseRegularComb("1;2;3;4;5").has_value());
  EXPECT_FALSE(ParseRegularComb("1;2;3;4;5;5").has_value());
  EXPECT_FALSE(ParseRegularComb("1;2;3;4;5;50").has_value());
  EXPECT_FALSE(ParseRegularComb("1;2;3;4;5;x").has_value());
}

TEST_F(TRegularBetsTest, FileKeepsTheRecordLayoutAndTheTestStakesEveryDraw) {
  Regulars->Add(Regular("a", "1;2;3;4;5;6", 1), {});
  Regulars->Add(Regular("b", "10;20;30;40;41;42", -1), {});
  // A comment already in the list and one of only spaces are both refused.
  EXPECT_EQ(Regulars->CommentProblem("a").value_or(""),
            "Запись с таким комментарией уже присутствует в списке!\rВыберите другой комментарий.");
  EXPECT_EQ(Regulars->CommentProblem(" ").value_or(""), "Необходимо ввести комментарий!");
  const std::string bytes = ReadFileBytes(Dir / "Numvex_6aus49.ltb");
  ASSERT_EQ(bytes.size(), 2 * RegularBetRecordSize);
  EXPECT_EQ(bytes.substr(0, 2), std::string("\x01"
                                            "a",
                                            2));
  // Fixed byte offsets in both records pin the layout, so a shifted field fails here.
  EXPECT_EQ(bytes[257], 1);
  EXPECT_EQ(bytes.substr(272 + 280, 4), std::string("\xff\xff\xff\xff", 4));

  // Two regulars over three past draws give six stakes, all on known draws and so all checked.
  const int added = Regulars->Test({0, 1}, 3);
  EXPECT_EQ(added, 6);
  EXPECT_EQ(Workspace->DrawsOffset(), 0);
  EXPECT_EQ(Regulars->Item(0).StakesMade, 3);
  EXPECT_EQ(RegularCombText(Regulars->Item(0).CurrentCombination), "4;5;6;7;8;9");
  // Step -1 three times takes 10, 20, 30, 40, 41, 42 to 7, 17, 27, 37, 38, 39.
  EXPECT_EQ(RegularCombText(Regulars->Item(1).CurrentCombination), "7;17;27;37;38;39");
  int checked = 0;
  for (int i = 0; i < Stakes().Count(); ++i) checked += Stakes().File().Read(i).Checked ? 1 : 0;
  EXPECT_EQ(checked, 6);

  TRegularBets reread(*Workspace, *Betting);
  reread.Load();
  ASSERT_EQ(reread.Count(), 2);
  // Column 3 shows the advanced combination and column 2 the step.
  EXPECT_EQ(reread.CellText(1, 3), "7;17;27;37;38;39");
  EXPECT_EQ(reread.CellText(1, 2), "-1");

  // Several selected combinations make one regular each, numbered by their place in the list.
  TCombRec first{{1, 2, 3, 4, 5, 7}};
  TCombRec second{{2, 3, 4, 5, 6, 8}};
  Regulars->Add(Regular("multi", "1;2;3;4;5;6", 2), {{4, first}, {9, second}});
  // The new regulars are rows 2 and 3; the last starts from the second selected combination, not
  // from the record's 1..6.
  EXPECT_EQ(Regulars->CellText(3, 0), "multi (9)");
  EXPECT_EQ(Regulars->CellText(3, 1), "2;3;4;5;6;8");
  Regulars->Delete({0, 3});
  EXPECT_EQ(Regulars->Count(), 2);
}

}  // namespace

}  // namespace numvex::testing
