/*
 * Checks the combination-file line parser, saving and loading, the clipboard text of selected
 * rows, and pasting, which either replaces the whole list or leaves it and its filter log
 * untouched.
 */
#include "workspace/comb_file.h"

#include "workspace/comb_list.h"
#include "workspace/row_selection.h"
#include "workspace_fixture.h"

namespace numvex::testing {
namespace {

struct TCombFileTest : ::testing::Test {
  testing::TTempDir Dir;
  TRecordingHost Host;
  TCombList Combs{Host};
};

// A line reads only with exactly six pieces. Both ';' and ',' separate, and runs of separators or
// ones at the ends are treated as one. Spaces around a piece are allowed but do not separate.
TEST(ParseCombFileLine, AcceptsSixPiecesOnly) {
  // Pieces are kept as bytes: "x" reads as 0, 300 becomes 300 - 256 = 44, and 99 stays 99.
  const std::vector<std::pair<std::string, std::optional<TCombRec>>> cases = {
      {"1;2;3;4;5;6", MakeComb({1, 2, 3, 4, 5, 6})},
      {"1,,2;3;4;5;6", MakeComb({1, 2, 3, 4, 5, 6})},
      {";6;5, 4 ;3;2;1;", MakeComb({6, 5, 4, 3, 2, 1})},
      {"1;x;3;4;300;99", MakeComb({1, 0, 3, 4, 44, 99})},  // stored as given, as bytes
      {"1;2;3;4;5", std::nullopt},
      {"1;2;3;4;5;6;7", std::nullopt},
      {"", std::nullopt},
      {"1 2 3 4 5 6", std::nullopt},
  };
  for (const auto& [line, expected] : cases) {
    TCombRec comb;
    EXPECT_EQ(ParseCombFileLine(line, comb), expected.has_value()) << line;
    if (expected) {
      EXPECT_EQ(comb, *expected) << line;
    }
  }
}

TEST_F(TCombFileTest, SaveAndLoadRoundTrip) {
  Combs.Append(MakeComb({1, 2, 3, 4, 5, 6}));
  Combs.Append(MakeComb({49, 10, 0, 255, 7, 100}));
  ASSERT_NO_THROW(SaveCombFile(Combs, Dir / "a.lcv"));
  // Each combination is written as its stored values joined by ';', with CRLF after every line,
  // including the last.
  EXPECT_EQ(testing::ReadFileBytes(Dir / "a.lcv"), "1;2;3;4;5;6\r\n49;10;0;255;7;100\r\n");
  TCombList loaded(Host);
  ASSERT_NO_THROW(LoadCombFile(loaded, Dir / "a.lcv"));
  ASSERT_EQ(loaded.CombCount(), 2);
  EXPECT_EQ(loaded[1], Combs[1]);
  // Saving into a folder that does not exist throws a text beginning with the write-error prefix
  // (rfind at 0 checks the prefix). The failure produces no host message.
  EXPECT_EQ(ThrownText([&] { SaveCombFile(Combs, Dir / "none" / "a.lcv"); }).rfind("Ошибка записи в файл \"", 0), 0u);
  EXPECT_TRUE(Host.Messages().empty());
}

TEST_F(TCombFileTest, ClipboardTextHoldsTheSelectedRowsInListOrder) {
  for (int i = 1; i <= 5; ++i) Combs.Append(MakeComb({i, 12, 23, 34, 45, 49}));
  TRowSelection selection;
  selection.Resize(5);
  selection.Set(3, true);
  selection.Set(0, true);
  // Lines follow list order, not the order the rows were selected in. Numbers are two-digit and
  // space-separated, and each line ends with LF.
  EXPECT_EQ(CombsClipboardText(Combs, selection), "01 12 23 34 45 49\n04 12 23 34 45 49\n");
  EXPECT_EQ(Host.BusyCount(), 0);
}

TEST_F(TCombFileTest, PasteReplacesTheListAllOrNothing) {
  for (int i = 1; i <= 4; ++i) Combs.Append(MakeComb({i, 2, 3, 4, 5, 6}));
  Combs.FilterLog().AddFilterLog(true, "a", "b", 4);

  // The second line has five pieces, so the whole paste fails with that line quoted. The four
  // entries and the filter log row stay as they were.
  EXPECT_EQ(ThrownText([&] { PasteCombs(Combs, "1 2 3 4 5 6\r\n1;2;3;4;5\r\n\r\n7 8 9 10 11 12"); }),
            "Некорректная комбинация: \"1;2;3;4;5\"!");
  EXPECT_EQ(Combs.CombCount(), 4);
  EXPECT_EQ(Combs[3], MakeComb({4, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Combs.FilterLog().RowCount(), 1);

  EXPECT_NE(ThrownText([&] { PasteCombs(Combs, "1 2 3 4 5 6\n\n7 8 9 10 11 12\n"); }), "");  // an empty line fails it
  EXPECT_EQ(Combs.CombCount(), 4);

  // Spaces, '|' and ',' all separate pieces, and CRLF and LF can be mixed. A successful paste
  // replaces the list and clears the filter log.
  EXPECT_NO_THROW(PasteCombs(Combs, "01 02 03 04 05 06\r\n7|8|9|10|11|12\n13,14,15,16,17,99\n"));
  ASSERT_EQ(Combs.CombCount(), 3);
  EXPECT_EQ(Combs[2], MakeComb({13, 14, 15, 16, 17, 99}));
  EXPECT_EQ(Combs.FilterLog().RowCount(), 0);
  EXPECT_EQ(Combs.UndoCount(), 0);  // no undo after a paste

  EXPECT_NO_THROW(PasteCombs(Combs, ""));  // nothing to paste changes nothing
  EXPECT_EQ(Combs.CombCount(), 3);
  EXPECT_EQ(Host.BusyCount(), 0);
  EXPECT_EQ(Host.LastStatus(), "");
}

TEST(ClipboardLines, LineBreaksOfEveryKind) {
  using TLines = std::vector<std::string_view>;
  // A final line break ends the last line without starting an empty one, so "\n" alone gives one
  // empty line and "" gives none.
  EXPECT_EQ(ClipboardLines(""), TLines{});
  EXPECT_EQ(ClipboardLines("a\r\nb\rc\nd\n"), (TLines{"a", "b", "c", "d"}));
  EXPECT_EQ(ClipboardLines("a\n\nb"), (TLines{"a", "", "b"}));
  EXPECT_EQ(ClipboardLines("\n"), (TLines{""}));
}

}  // namespace
}  // namespace numvex::testing
