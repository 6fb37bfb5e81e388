// Combination files and clipboard texts that are damaged or random: nothing crashes, a failed paste keeps
// the list, and what a file gives survives saving and loading.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support_lib/fuzz_text.h"
#include "workspace/comb_file.h"
#include "workspace/comb_list.h"
#include "workspace_fixture.h"

namespace numvex::testing {
namespace {

struct TCombFileRobustness : ::testing::Test {
  TTempDir Dir;
  TRecordingHost Host;
  TCombList Combs{Host};
  TFuzzText Fuzz{4049};

  std::string ListText(const TCombList& combs) const { return CombFileText(combs.Data(), combs.CombCount()); }

  /// Lines of combinations with damage here and there.
  std::string MutatedText(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i) {
      const std::string line = std::to_string(1 + Fuzz.Below(49)) + ";7;13;21 ;34,45" + (Fuzz.Below(2) ? ";" : "");
      text += (Fuzz.Below(4) == 0 ? Fuzz.Random(10) : Fuzz.Mutate(line)) + (Fuzz.Below(4) == 0 ? "\n" : "\r\n");
    }
    return text;
  }
};

TEST_F(TCombFileRobustness, MutatedFilesLoadAndRoundTrip) {
  for (int file = 0; file < 200; ++file) {
    WriteFileBytes(Dir / "in.lcv", MutatedText(1 + Fuzz.Below(30)));
    ASSERT_NO_THROW(LoadCombFile(Combs, Dir / "in.lcv"));
    ASSERT_NO_THROW(SaveCombFile(Combs, Dir / "out.lcv"));
    TCombList reread(Host);
    ASSERT_NO_THROW(LoadCombFile(reread, Dir / "out.lcv"));
    EXPECT_EQ(ListText(reread), ListText(Combs));
  }
  EXPECT_TRUE(Host.MessagesOf(TMessageKind::Error).empty());
}

/// Files of several read blocks give what reading the whole text line by line gives, also for lines
/// that cross a block's end and a line longer than a block (skipped however it reads); saving writes
/// the same bytes as the text.
TEST_F(TCombFileRobustness, BlockReadingAgreesWithLineByLineReading) {
  std::string text = MutatedText(120000);
  text += std::string(3 << 20, ' ') + "1;2;3;4;5;" + std::string(1000, '0') + "49\n";  // longer than a block
  text += MutatedText(5000) + "7;8;9;10;11;12";                                        // no line end at the end
  WriteFileBytes(Dir / "in.lcv", text);
  ASSERT_NO_THROW(LoadCombFile(Combs, Dir / "in.lcv"));
  TCombList expected(Host);
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
    TCombRec comb;
    const std::string_view line = std::string_view(text).substr(start, i - start);
    if (line.size() < CombFileLineLimit && ParseCombFileLine(line, comb)) expected.Append(comb);
    start = i + 1;
  }
  ASSERT_GT(expected.CombCount(), 20000);
  ASSERT_EQ(ListText(Combs), ListText(expected));
  EXPECT_EQ(Combs[Combs.CombCount() - 1], MakeComb({7, 8, 9, 10, 11, 12}));
  ASSERT_NO_THROW(SaveCombFile(Combs, Dir / "out.lcv"));
  EXPECT_EQ(ReadFileBytes(Dir / "out.lcv"), ListText(Combs));
}

/// A line of the limit or longer is skipped even when it has six pieces, the last line of the file too;
/// a line just under the limit still reads.
TEST_F(TCombFileRobustness, OverlongLinesAreSkipped) {
  const std::string padding(CombFileLineLimit, ' ');
  const std::string text = "1;2;3;4;5;6\r\n" + padding + "7;8;9;10;11;12\r\n" +
                           padding.substr(0, CombFileLineLimit - 20) + "13;14;15;16;17;18\r\n" +
                           "19;20;21;22;23;24\r\n" + padding + "25;26;27;28;29;30";
  WriteFileBytes(Dir / "in.lcv", text);
  ASSERT_NO_THROW(LoadCombFile(Combs, Dir / "in.lcv"));
  TCombList expected(Host);
  for (const TCombRec& comb :
       {MakeComb({1, 2, 3, 4, 5, 6}), MakeComb({13, 14, 15, 16, 17, 18}), MakeComb({19, 20, 21, 22, 23, 24})})
    expected.Append(comb);
  EXPECT_EQ(ListText(Combs), ListText(expected));
}

TEST_F(TCombFileRobustness, EveryKindOfLineEndLoads) {
  for (const char* end : {"\r\n", "\n", "\r"}) {
    WriteFileBytes(Dir / "in.lcv", std::string("1;2;3;4;5;6") + end + "7;8;9;10;11;12" + end + "13;14;15;16;17;18");
    ASSERT_NO_THROW(LoadCombFile(Combs, Dir / "in.lcv"));
    ASSERT_EQ(Combs.CombCount(), 3) << end[0];
    EXPECT_EQ(Combs[2], MakeComb({13, 14, 15, 16, 17, 18}));
  }
}

TEST_F(TCombFileRobustness, FailedPasteKeepsTheListAndFilterLog) {
  for (int i = 1; i <= 5; ++i) Combs.Append(MakeComb({i, 12, 23, 34, 45, 49}));
  Combs.FilterLog().AddFilterLog(true, "a", "b", 5);
  for (int paste = 0; paste < 400; ++paste) {
    const std::string before = ListText(Combs);
    const int logRows = Combs.FilterLog().RowCount();
    const std::string text = paste % 3 == 0 ? Fuzz.Random(40) : MutatedText(1 + Fuzz.Below(6));
    if (ThrownText([&] { PasteCombs(Combs, text); }).empty() && !ClipboardLines(text).empty()) {
      EXPECT_EQ(Combs.CombCount(), static_cast<std::int64_t>(ClipboardLines(text).size()));
      EXPECT_EQ(Combs.FilterLog().RowCount(), 0);
      Combs.FilterLog().AddFilterLog(true, "a", "b", Combs.CombCount());
    } else {
      EXPECT_EQ(ListText(Combs), before) << text;
      EXPECT_EQ(Combs.FilterLog().RowCount(), logRows);
    }
  }
  EXPECT_EQ(Host.BusyCount(), 0);
}

}  // namespace
}  // namespace numvex::testing
