/*
 * Checks the CSV side of the draw archive, from splitting one line into fields up to importing and
 * exporting whole files. SplitCsvFields feeds DrawFromCsvFields, which fills one draw record, and
 * DrawCsvLine writes a record back in the nine-field form. ImportDrawsCsv and ExportDrawsCsv run
 * over a TArchiveFixture archive and report through its recording Host. The file tests look at the
 * archive's draws and the bytes it saves, at the status texts the import leaves, and at the
 * message carried by the exception when nothing could be read.
 */
#include "workspace/draw_csv.h"

#include "support/errors.h"
#include "support/safe_file.h"
#include "workspace_fixture.h"

namespace numvex::testing {
namespace {

using TDrawCsvTest = TArchiveFixture;

TEST(SplitCsvFields, QuotesBlanksAndTrailingSeparator) {
  using TFields = std::vector<std::string>;
  // Each case pairs a line with the fields expected from it. Blanks around a field are dropped,
  // and a separator with nothing after it still yields one empty field.
  const std::vector<std::pair<std::string, TFields>> cases = {
      {"", {}},
      {"   ", {}},
      {"a;b", {"a", "b"}},
      {"a;b;", {"a", "b", ""}},
      {"a;;b", {"a", "", "b"}},
      {"  a ; b  ", {"a", "b"}},
      {"a b", {"a", "b"}},  // a blank separates two values
      {"a\tb;c", {"a", "b", "c"}},
      {"\"x;y z\";1", {"x;y z", "1"}},  // inside quotes ";" and blanks are characters
      {"\"say \"\"hi\"\"\";2", {"say \"hi\"", "2"}},
      {"\"open", {"open"}},  // an unclosed quote runs to the end
      {"a\0b;c", {"a"}},     // a NUL ends the line
  };
  // The table's strings are built from C strings, so the NUL case already ends at "a" before the
  // splitter sees it.
  for (const auto& [line, fields] : cases) EXPECT_EQ(SplitCsvFields(line), fields) << line;
  // Passing all five bytes explicitly makes the splitter itself stop at the embedded NUL.
  EXPECT_EQ(SplitCsvFields(std::string_view("a\0b;c", 5)), (TFields{"a"}));
}

TEST(DrawFromCsvFields, NineAndEightFieldForms) {
  TDrawRec draw;
  // Nine fields are the number, the date, six numbers and the extra number. The date keeps only
  // its first 10 characters, so the time is dropped.
  ASSERT_TRUE(DrawFromCsvFields(SplitCsvFields("7;\"2024-04-03 20:00\";5;12;19;27;33;44;7"), 100, draw));
  EXPECT_EQ(draw.Number, 7);
  EXPECT_EQ(draw.DateText.Str(), "2024-04-03");  // cut to 10 characters
  EXPECT_EQ(DrawToComb(draw), testing::MakeComb({5, 12, 19, 27, 33, 44}));
  EXPECT_EQ(draw.Extra, 7);

  // With eight fields there is no number field, so the number becomes the given last number plus
  // one: 100 + 1 = 101.
  ASSERT_TRUE(DrawFromCsvFields(SplitCsvFields("\"2024-04-03\";5;12;19;27;33;44;7"), 100, draw));
  EXPECT_EQ(draw.Number, 101);

  // The trailing ";" makes a ninth, empty field, so this line still has the nine-field form.
  ASSERT_TRUE(DrawFromCsvFields(SplitCsvFields("x;d;300;a;3;4;5;6;"), 0, draw));
  EXPECT_EQ(draw.Number, 0);    // not a number reads as 0
  // 300 does not fit in a byte: 300 − 256 = 44.
  EXPECT_EQ(draw.Nums[0], 44);  // 300 stored as a byte
  EXPECT_EQ(draw.Nums[1], 0);
  EXPECT_EQ(draw.Extra, 0);  // the empty last field

  // The unquoted date contains a blank, which splits it into two fields, so the line has ten
  // fields and is refused.
  EXPECT_FALSE(DrawFromCsvFields(SplitCsvFields("7;2024-04-03 20:00;5;12;19;27;33;44;7"), 0, draw));  // 10 fields
  // Seven fields match neither form.
  EXPECT_FALSE(DrawFromCsvFields(SplitCsvFields("1;2;3;4;5;6;7"), 0, draw));
}

TEST(DrawCsvLine, NineFieldsWithTheDateQuoted) {
  EXPECT_EQ(DrawCsvLine(MakeDraw(1, {5, 12, 19, 27, 33, 44}, 7, "2024-04-03")), "1;\"2024-04-03\";5;12;19;27;33;44;7");
  // A quote inside the date is written doubled, the same way SplitCsvFields reads it back.
  EXPECT_EQ(DrawCsvLine(MakeDraw(2, {1, 2, 3, 4, 5, 6}, 0, "a\"b")), "2;\"a\"\"b\";1;2;3;4;5;6;0");
}

TEST_F(TDrawCsvTest, ImportSkipsKnownNumbersZeroNumbersAndOtherForms) {
  std::vector<int> numbers(100);
  for (int i = 0; i < 100; ++i) numbers[static_cast<std::size_t>(i)] = i + 1;
  // The archive holds numbers 1 to 100, so an eight-field line receives number 101.
  FillArchive(Archive, numbers);
  WriteFileBytes(Dir / "in.csv",
                 "\"2024-04-03\";5;12;19;27;33;44;7\r\n"  // 8 fields: number 101
                 "   \r\n"
                 "50;\"2024-01-01\";1;2;3;4;5;6;1\r\n"      // known number, other numbers
                 "0;\"2024-01-01\";1;2;3;4;5;6;1\n"         // number 0
                 "7;2024-04-03 20:00;5;12;19;27;33;44;7\n"  // 10 fields
                 "200;\"2024-04-06\";1;2;3;4;5;6;1\n"
                 "200;\"2024-04-07\";6;5;4;3;2;1;1\n");  // repeated within the file
  // Only 101 and the first 200 are added. The blank line is neither read nor counted as unread.
  EXPECT_EQ(ImportDrawsCsv(Archive, Dir / "in.csv"), 2);
  ASSERT_EQ(Archive.Count(), 102);
  EXPECT_EQ(Archive.Draws()[100].Number, 101);
  EXPECT_EQ(Archive.Draws()[101].Number, 200);
  EXPECT_EQ(Archive.Draws()[101].DateText.Str(), "2024-04-06");
  EXPECT_EQ(Archive.Draws()[49].Nums[0], 11);  // the known draw is untouched
  EXPECT_EQ(Host.BusyCount(), 0);
  EXPECT_EQ(Host.StatusTexts().front(), "Импорт тиражей из файла \"" + (Dir / "in.csv").string() + "\"...");
  // Known numbers (50, the second 200) are present; number 0 and 10 fields are lines not read.
  EXPECT_EQ(Host.LastStatus(), "Добавлено тиражей: 2, уже в архиве: 2, не прочитано строк: 2");
  // The import saves the archive, at 24 bytes per draw.
  EXPECT_EQ(ReadFileBytes(Archive.File()).size(), 102u * 24);  // saved
}

TEST_F(TDrawCsvTest, RealArchiveExportsAndImportsUnchanged) {
  ImportRealArchive();
  // Every draw of the real CSV is already in the archive, so the import adds nothing.
  EXPECT_EQ(ImportDrawsCsv(Archive, testing::RealDrawsCsv()), 0);  // the second import adds nothing
  ASSERT_NO_THROW(ExportDrawsCsv(Archive, Dir / "out.csv"));
  const std::string text = ReadFileBytes(Dir / "out.csv");
  // 33 characters cover exactly the first line without its line break, which the next check
  // expects to be "\r\n".
  EXPECT_EQ(text.substr(0, 33), "1;\"1955-10-09\";13;41;3;23;12;16;0");
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");

  TDrawsArchive copy(Host, Dir / "copy.ldr");
  // A fresh archive built from the exported file saves the same bytes as the original, so export
  // and import lose nothing.
  EXPECT_EQ(ImportDrawsCsv(copy, Dir / "out.csv"), Archive.Count());
  EXPECT_EQ(ReadFileBytes(copy.File()), ReadFileBytes(Archive.File()));
  EXPECT_EQ(Host.BusyCount(), 0);
}

TEST_F(TDrawCsvTest, UnreadableOrUnwritableFileThrowsAndChangesNothing) {
  FillArchive(Archive, {1, 2});
  // The missing file throws before anything is added.
  EXPECT_THROW(ImportDrawsCsv(Archive, Dir / "missing.csv"), TFileError);
  EXPECT_EQ(Archive.Count(), 2);
  EXPECT_THROW(ExportDrawsCsv(Archive, Dir / "no-folder" / "out.csv"), TFileError);
  EXPECT_EQ(Host.BusyCount(), 0);
  EXPECT_EQ(Host.LastStatus(), "");
  // On these failures the host shows no status and no error message; the exception alone carries
  // the failure.
  EXPECT_TRUE(Host.MessagesOf(TMessageKind::Error).empty());  // the command's guard shows them
}

TEST_F(TDrawCsvTest, ExportTellsTheDrawsWritten) {
  FillArchive(Archive, {1, 2, 3});
  EXPECT_EQ(ExportDrawsCsv(Archive, Dir / "out.csv"), 3);
  EXPECT_EQ(Host.LastStatus(), "Экспортировано тиражей: 3");
  EXPECT_EQ(Host.BusyCount(), 0);
}

// A file with lines of which none is a draw fails; one with no line or only known draws does not.
TEST_F(TDrawCsvTest, FileWithoutASingleDrawFails) {
  struct TCase {
    std::string Text;
    std::string FirstUnread;  // empty: the import succeeds
  };
  // Each case gives the file text and the first unread line the error must quote. Leading blank
  // lines are skipped, so the second case quotes the number-0 line.
  const std::vector<TCase> cases = {
      {"Datum,Zahl1,Zahl2,Zahl3,Zahl4,Zahl5,Zahl6,Superzahl\r\n03.04.2024,5,12,19,27,33,44,7\r\n",
       "Datum,Zahl1,Zahl2,Zahl3,Zahl4,Zahl5,Zahl6,Superzahl"},
      {"\n\n0;\"2024-04-03\";5;12;19;27;33;44;7\n", "0;\"2024-04-03\";5;12;19;27;33;44;7"},
      {std::string("\x01\x02\tPK\x03\x04") + std::string(300, 'x'), "   PK  " + std::string(93, 'x') + "…"},
      {"", ""},
      {" \r\n\t\r\n", ""},
      {"1;\"2024-04-03\";5;12;19;27;33;44;7\nrubbish\n", ""},  // a known draw was read
  };
  // Every case starts again from a saved archive of draws 1 and 2, so that a failed import can be
  // shown to leave the file unchanged.
  for (const TCase& c : cases) {
    Archive.Clear();
    FillArchive(Archive, {1, 2});
    ASSERT_NO_THROW(Archive.Save());
    const std::string before = ReadFileBytes(Archive.File());
    // In the binary case the three leading control bytes and the two after "PK" appear as blanks.
    // The quoted text is cut after 100 characters (7 + 93) and ends with "…".
    WriteFileBytes(Dir / "in.csv", c.Text);
    if (c.FirstUnread.empty()) {
      // An empty file, blanks only, or a file in which at least one line is a draw (even a known
      // one) succeeds with 0 added.
      EXPECT_EQ(ImportDrawsCsv(Archive, Dir / "in.csv"), 0) << c.Text;
      continue;
    }
    try {
      ImportDrawsCsv(Archive, Dir / "in.csv");
      ADD_FAILURE() << "no failure for " << c.Text;
    } catch (const TCsvFormatError& error) {
      const std::string text = error.what();
      EXPECT_TRUE(text.starts_with("Ошибка импорта тиражей из файла \"" + (Dir / "in.csv").string() + "\"!")) << text;
      EXPECT_NE(text.find("ни одного тиража"), std::string::npos) << text;
      EXPECT_NE(text.find("\r" + c.FirstUnread + "\r"), std::string::npos) << text;
      EXPECT_NE(text.find("1;\"2024-04-03\";5;12;19;27;33;44;7"), std::string::npos) << text;
    }
    EXPECT_EQ(Archive.Count(), 2);
    EXPECT_EQ(ReadFileBytes(Archive.File()), before);
    EXPECT_EQ(Host.LastStatus(), "");
  }
  EXPECT_EQ(Host.BusyCount(), 0);
}

TEST_F(TDrawCsvTest, FailedSaveIsToldAndNotCounted) {
  // The archive's folder does not exist, so the save after the import has to fail.
  TDrawsArchive archive(Host, Dir / "no-folder" / "Numvex_6aus49.ldr");
  WriteFileBytes(Dir / "in.csv", "1;\"2024-04-03\";5;12;19;27;33;44;7\n");
  // ImportDrawsFromCsv turns the failed save into a TUserError, and no "added" status is left
  // behind.
  EXPECT_THROW(ImportDrawsFromCsv(archive, Dir / "in.csv"), TUserError);
  EXPECT_EQ(Host.LastStatus(), "");
}

// Each new number is looked up in a set: an import of many new draws is linear.
TEST_F(TDrawCsvTest, ManyNewDrawsImportInFileOrder) {
  constexpr int Count = 100000;
  FillArchive(Archive, {5, 7});
  std::string text;
  // The numbers run from 100000 down to 1, so the file order is the reverse of numeric order.
  for (int number = Count; number >= 1; --number) text += std::to_string(number) + ";\"2024-04-03\";1;2;3;4;5;6;0\r\n";
  WriteFileBytes(Dir / "in.csv", text);
  // Numbers 5 and 7 are already in the archive, so 99998 lines are added.
  EXPECT_EQ(ImportDrawsCsv(Archive, Dir / "in.csv"), Count - 2);
  ASSERT_EQ(Archive.Count(), Count);
  // New draws follow the two existing ones in file order: index 2 holds the file's first number,
  // and the last draw holds 1.
  EXPECT_EQ(Archive.Draws()[2].Number, Count);
  EXPECT_EQ(Archive.Draws().back().Number, 1);
  EXPECT_EQ(Host.LastStatus(), "Добавлено тиражей: 99998, уже в архиве: 2, не прочитано строк: 0");
}

}  // namespace
}  // namespace numvex::testing
