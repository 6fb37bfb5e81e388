// Scenario lines, filter elements and scenario files.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/scenario/script_model.h"

#include <gtest/gtest.h>

#include "betting/scenario/scenario.h"
#include "stats/framework/NumvexFilters.h"
#include "support_lib/test_data.h"

namespace numvex::testing {

namespace {

// Builds the statistics registry in which ParseFilterItem looks up method codes.
struct TScriptModelTest : ::testing::Test {
  TScriptModelTest() { Registry.BuildRegistry(); }
  TStatList Registry;
};

TEST_F(TScriptModelTest, LineOptionsReadTolerantlyAndWriteBothForms) {
  struct TCase {
    const char* Text;
    TStartList Start;
    int N;
    TScriptAction Action;
    bool Clear, NewOnly;
    const char* Full;
    const char* Compact;
  };
  // Reading is lenient: case is ignored, EXCLUDE reads as EXCL, an unknown or missing action gives
  // RAND, a bad count gives 0, and empty or unknown pieces are dropped. The full form always
  // writes the count; the compact form drops ":0" after FULL and CURR but keeps it after EXCL, and
  // leaves out CLR.
  const TCase cases[] = {
      {"EXCL:3#ALL#CLR#NEX", TStartList::Excl, 3, TScriptAction::All, true, true, "EXCL:3#ALL#CLR#NEX",
       "EXCL:3#ALL#NEX"},
      {"curr:0#last", TStartList::Curr, 0, TScriptAction::Last, false, false, "CURR:0#LAST", "CURR#LAST"},
      {"EXCLUDE:4#ALL", TStartList::Excl, 4, TScriptAction::All, false, false, "EXCL:4#ALL", "EXCL:4#ALL"},
      {"FULL#XYZ", TStartList::Full, 0, TScriptAction::Rand, false, false, "FULL:0#RAND", "FULL#RAND"},
      {"", TStartList::Full, 0, TScriptAction::Rand, false, false, "FULL:0#RAND", "FULL#RAND"},
      {"EXCL:x##NONE##nex#junk", TStartList::Excl, 0, TScriptAction::None, false, true, "EXCL:0#NONE#NEX",
       "EXCL:0#NONE#NEX"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    const TScriptLineOptions options = ParseLineOptions(c.Text);
    EXPECT_EQ(options.StartList, c.Start);
    EXPECT_EQ(options.DrawsToExclude, c.N);
    EXPECT_EQ(options.Action, c.Action);
    EXPECT_EQ(options.ClearStakesFirst, c.Clear);
    EXPECT_EQ(options.NewStakesOnly, c.NewOnly);
    EXPECT_EQ(FormatLineOptions(options), c.Full);
    EXPECT_EQ(DescribeLineOptions(options), c.Compact);
  }
  EXPECT_EQ(DescribeOptionsForList(ParseLineOptions("EXCL:3#ALL#CLR#NEX")),
            "Исключить 3 тиражей; Все; Удалить ставки; Только новые ставки");
}

TEST_F(TScriptModelTest, FilterElementsRoundTrip) {
  // The letters B, M and F come back as BottomUp, MultiSelect and KeepSelected, 12 as the sort
  // column, LDV as select mode 5 and ST:3 as the Steps stop with value 3.
  const TFilterItem item = ParseFilterItem("BMF12#CHAN:5#LDV:1,2#ST:3", Registry);
  EXPECT_TRUE(item.Enabled);
  EXPECT_TRUE(item.BottomUp);
  EXPECT_TRUE(item.MultiSelect);
  EXPECT_TRUE(item.KeepSelected);
  EXPECT_EQ(item.SortColumn, 12);
  EXPECT_EQ(item.MethodCode, "CHAN");
  EXPECT_EQ(item.DrawsText, "5");
  EXPECT_EQ(item.SelectMode, 5);
  EXPECT_EQ(item.ValuesText, "1,2");
  EXPECT_EQ(item.StopMode, TStopMode::Steps);
  EXPECT_EQ(item.StopValue, 3);
  EXPECT_EQ(FormatFilterItem(item), "BMF12#CHAN:5#LDV:1,2#ST:3");

  // Elements come back as written except that a code in lower case is written in upper case; a
  // sort column of 0 is kept.
  const char* sameBack[] = {"TSD1#SUMS:10-30;10#LMV:2#SF:1", "TSD0#sums:10#LNO:#SF:1", "TMD3#EVEN:100#LVA:3#SV:7"};
  const char* written[] = {"TSD1#SUMS:10-30;10#LMV:2#SF:1", "TSD0#SUMS:10#LNO:#SF:1", "TMD3#EVEN:100#LVA:3#SV:7"};
  for (std::size_t i = 0; i < std::size(sameBack); ++i)
    EXPECT_EQ(FormatFilterItem(ParseFilterItem(sameBack[i], Registry)), written[i]);

  // Pieces beyond the fifth disappear; a missing sort column reads as 1, a missing stop value as 1.
  EXPECT_EQ(FormatFilterItem(ParseFilterItem("TSD#SUMS:10#LMV:2#SF#1:2:3:0:0#extra", Registry)),
            "TSD1#SUMS:10#LMV:2#SF:1#1:2:3:0:0");
  EXPECT_EQ(FormatFilterItem(ParseFilterItem("   ", Registry)), "");
}

TEST_F(TScriptModelTest, UnknownCodesKeepTheirTextAndCodesMatchExactly) {
  // An unknown code keeps its whole text, draws count included, in CodeText and is written back
  // unchanged.
  const TFilterItem unknown = ParseFilterItem("TSD1#ZZZZ:10#LMV:2#SF:1", Registry);
  EXPECT_TRUE(unknown.MethodCode.empty());
  EXPECT_EQ(unknown.CodeText, "ZZZZ:10");
  EXPECT_TRUE(unknown.DrawsText.empty());
  EXPECT_EQ(FormatFilterItem(unknown), "TSD1#ZZZZ:10#LMV:2#SF:1");

  // A prefix is never taken for a code: "SUMSX" is no "SUMS", and COL10 on a 10-column matrix is COL10.
  EXPECT_TRUE(ParseFilterItem("TSD1#SUMSX:10#LNO:#SF:1", Registry).MethodCode.empty());
  // With ten matrix columns the registry holds both COL1 and COL10, so only an exact match tells
  // them apart; case is still ignored.
  TStatList wide;
  wide.Config.MatrixCols = 10;
  wide.BuildRegistry();
  EXPECT_EQ(ParseFilterItem("TSD1#col10:10#LNO:#SF:1", wide).MethodCode, "COL10");
  EXPECT_EQ(ParseFilterItem("TSD1#COL1:10#LNO:#SF:1", wide).MethodCode, "COL1");
}

TEST_F(TScriptModelTest, WeightsReadWithEitherDecimalPointAndWriteWithDot) {
  // The fifth piece overrides the weights: count, deviation and level as numbers, then the percent
  // and absolute flags as 1 or 0; a comma works as the decimal point.
  const TFilterItem item = ParseFilterItem("TSD1#SUMS:10#LMV:2#SF:1#0,5:1:2:1:0", Registry);
  ASSERT_TRUE(item.OverrideWeights);
  EXPECT_DOUBLE_EQ(static_cast<double>(item.Weights.Count), 0.5);
  EXPECT_DOUBLE_EQ(static_cast<double>(item.Weights.Deviation), 1);
  EXPECT_DOUBLE_EQ(static_cast<double>(item.Weights.Level), 2);
  EXPECT_TRUE(item.Weights.UsePercents);
  EXPECT_FALSE(item.Weights.UseAbsValues);
  EXPECT_EQ(FormatFilterItem(item), "TSD1#SUMS:10#LMV:2#SF:1#0.5:1:2:1:0");
  // Stray text around a number is skipped, a piece with no number reads 0, and missing pieces read
  // 0.
  EXPECT_EQ(FormatFilterItem(ParseFilterItem("TSD1#SUMS:10#LMV:2#SF:1#a-1.25x:zz:3", Registry)),
            "TSD1#SUMS:10#LMV:2#SF:1#-1.25:0:3:0:0");
}

TEST_F(TScriptModelTest, LinesSplitAtBarsAndStakeCommentsCarryTheDescription) {
  const std::string line = "FULL:0#RAND|TSD1#SUMS:10#LNO:#SF:1| | | | | | |";
  // Fields split at bars into options, seven filter fields and the comment; a field holding one
  // space is an empty filter and yields no element.
  const TScriptLine parsed = ParseScriptLine(line, Registry);
  ASSERT_EQ(parsed.Filters.size(), 1u);
  EXPECT_TRUE(parsed.Comment.empty());
  EXPECT_EQ(DescribeOptionsForList(parsed.Options), "Исходный список; Случайно; Все создаваемые ставки");
  EXPECT_EQ(FormatScriptLine(parsed), line);

  const std::array<std::string, FiltersPerLine> filters = {"", "TSD1#EVEN:5#LNO:#SF:1", "", "", "", "", ""};
  // Each empty filter is written as a single space between bars.
  const std::string joined = JoinLine("EXCL:2#LAST", filters, "my comment");
  EXPECT_EQ(joined, "EXCL:2#LAST| |TSD1#EVEN:5#LNO:#SF:1| | | | | |my comment");
  EXPECT_EQ(LineField(joined, CommentField), "my comment");
  EXPECT_EQ(LineField(joined, FirstFilterField + 1), "TSD1#EVEN:5#LNO:#SF:1");
  // A field index beyond the line gives an empty string.
  EXPECT_EQ(LineField(joined, 12), "");

  // The line number is padded to two digits and the stake index to three; a comment of only spaces
  // leaves nothing between the colon and '@'.
  EXPECT_EQ(MakeStakeComment(3, 12, "my comment", "FULL#RAND + TSD#SUMS:20#LMV:2#SF:1"),
            "03.012: my comment @ FULL#RAND + TSD#SUMS:20#LMV:2#SF:1");
  EXPECT_EQ(MakeStakeComment(1, 0, " ", "FULL#FIRST"), "01.000:@ FULL#FIRST");
  // Bars split lines into fields and '@' splits a stake comment from its description, so text
  // holding either is refused.
  EXPECT_TRUE(LineTextProblem("a | b").has_value());
  EXPECT_TRUE(LineTextProblem("a@b").has_value());
  EXPECT_FALSE(LineTextProblem("ok; fine").has_value());
}

TEST_F(TScriptModelTest, StakeCommentsTurnBackIntoLines) {
  const auto line = LineFromStakeComment("03.012: my comment @ FULL#RAND + TSD#SUMS:20#LMV:2#SF:1", Registry);
  ASSERT_TRUE(line.has_value());
  // The stake's number stays behind: the line gets its own when it runs.
  EXPECT_EQ(*line, "FULL#RAND|TSD#SUMS:20#LMV:2#SF:1| | | | | | |my comment");
  const TScriptLine parsed = ParseScriptLine(*line, Registry);
  ASSERT_EQ(parsed.Filters.size(), 1u);
  EXPECT_EQ(parsed.Filters[0].SortColumn, 1);
  EXPECT_EQ(parsed.Filters[0].DrawsText, "20");
  // A three-digit line number is also taken as the number prefix and dropped.
  EXPECT_EQ(LineFromStakeComment("101.002:@ FULL#RAND + TSD#SUMS:20#LMV:2#SF:1", Registry),
            "FULL#RAND|TSD#SUMS:20#LMV:2#SF:1| | | | | | |");
  // Text before the colon that is not in the number form stays part of the comment.
  EXPECT_EQ(LineFromStakeComment("version 2.5: @ FULL#RAND + TSD#SUMS:20#LMV:2#SF:1", Registry),
            "FULL#RAND|TSD#SUMS:20#LMV:2#SF:1| | | | | | |version 2.5:");
  // A description with no filter after the options, and a comment without '@', give no line.
  EXPECT_FALSE(LineFromStakeComment("01.000:@ FULL#FIRST", Registry).has_value());
  EXPECT_FALSE(LineFromStakeComment("Ставка \"вручную\"", Registry).has_value());
}

TEST(ScenarioFile, LoadAppendSaveAndFailedLoads) {
  TTempDir dir;
  const auto current = dir / "Numvex_6aus49.lss";
  // The scenario mirrors its lines into the current file given here, so loads and edits below are
  // checked against that file.
  TScenario scenario(current);
  WriteFileBytes(dir / "a.lsc", "FULL:0#RAND|TSD1#SUMS:10#LNO:#SF:1| | | | | | |one\r\n\r\nCURR:0#LAST| | | | | | | |");
  scenario.Load(dir / "a.lsc", false);
  ASSERT_EQ(scenario.Count(), 3);
  // All three lines are kept, the blank one included, and the current file ends each line with
  // CRLF.
  EXPECT_EQ(ReadFileBytes(current), ReadFileBytes(dir / "a.lsc") + "\r\n");

  // Appending after a filter line puts one separator before the appended lines; LF and a
  // Windows-1251 comment read too.
  WriteFileBytes(dir / "b.lsc", "FULL:0#FIRST| | | | | | | |\xCF\xF0\xE8\xEC\xE5\xF0\n");
  scenario.Load(dir / "b.lsc", true);
  // Appending puts a separator line at index 3 before the loaded line, so three lines become five.
  ASSERT_EQ(scenario.Count(), 5);
  EXPECT_TRUE(IsSeparatorLine(scenario.Line(3)));
  EXPECT_EQ(LineField(scenario.Line(4), CommentField), "Пример");

  // A failed load leaves the scenario and the current file as they were.
  const std::string before = ReadFileBytes(current);
  EXPECT_NE(ThrownText([&] { scenario.Load(dir / "missing.lsc", false); }).find("Ошибка чтения файла"),
            std::string::npos);
  EXPECT_EQ(scenario.Count(), 5);
  EXPECT_EQ(ReadFileBytes(current), before);

  // Moving the last line up succeeds; moving the first line up is refused.
  EXPECT_TRUE(scenario.Move(4, -1));
  EXPECT_FALSE(scenario.Move(0, -1));
  // A repeated index deletes only once, so five lines become three.
  scenario.Delete({0, 2, 2});
  EXPECT_EQ(scenario.Count(), 3);
  // An index out of range throws with the index in the message.
  EXPECT_NE(ThrownText([&] { scenario.Replace(7, "x"); }).find("Запись со индексом 7"), std::string::npos);

  TScenario reopened(current);
  reopened.LoadCurrent();
  // A fresh object reading the current file sees the edited lines, so each edit was written
  // through.
  EXPECT_EQ(reopened.Lines(), scenario.Lines());

  // Binary junk reads without a crash; every line parses.
  TStatList registry;
  registry.BuildRegistry();
  // The length argument keeps the embedded NUL bytes in the written file.
  WriteFileBytes(dir / "junk.lsc", std::string("\x00\xff|#:|||##:::\r\r\n|@|", 20));
  scenario.Load(dir / "junk.lsc", false);
  for (int row = 0; row < scenario.Count(); ++row)
    for (int column = 0; column < TScenario::ColumnCount; ++column) scenario.CellText(row, column, registry);
}

}  // namespace

}  // namespace numvex::testing
