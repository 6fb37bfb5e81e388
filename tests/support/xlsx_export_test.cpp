/*
 * Checks the xlsx export in two layers. The first is how one cell's text is read as a number or
 * kept as text, and how text is cleaned for a sheet. The second is how ExportTableToXlsx lays out
 * a whole table, names its file, refuses lists too long for a sheet, and handles a cancel or a
 * folder it cannot write. The fixture exports through a recording host into a temporary folder and
 * reads the file back, so each check compares cells by row and column.
 */
#include "support/xlsx_export.h"

#include <gtest/gtest.h>

#include "support/recording_host.h"
#include "support/xlsx_writer.h"
#include "support_lib/export_fixture.h"
#include "support_lib/test_data.h"
#include "support_lib/xlsx_reader.h"

namespace numvex {
namespace {

using numvex::testing::ReadXlsxBack;
using numvex::testing::SampleTable;
using numvex::testing::TTempDir;
using numvex::testing::TXlsxSheet;

// A text becomes a number only in one exact shape. Decimals counts the digits after the comma or
// point ("21,50" gives 2). Groups of exactly three digits after a space or no-break space set
// Grouped. So "1 23" and "1234 567" stay text, as do a leading zero, a trailing comma, "-0" and
// dates.
TEST(XlsxCells, OnlyWholeNumbersBecomeNumbers) {
  const struct {
    const char* Text;
    bool Number;
    double Value;
    int Decimals;
    bool Grouped;
  } cases[] = {
      {"128", true, 128, 0, false},
      {"0", true, 0, 0, false},
      {"-17", true, -17, 0, false},
      {"21,50", true, 21.5, 2, false},
      {"0.125", true, 0.125, 3, false},
      {"1\u00A0234\u00A0567,5", true, 1234567.5, 1, true},
      {"12 345", true, 12345, 0, true},
      {"007", false, 0, 0, false},
      {"=1+1", false, 0, 0, false},
      {"3;7;12", false, 0, 0, false},
      {"12,5 %", false, 0, 0, false},
      {"1 23", false, 0, 0, false},
      {"1234 567", false, 0, 0, false},
      {"-0", false, 0, 0, false},
      {"1,", false, 0, 0, false},
      {"1234567890123456", false, 0, 0, false},
      {"0,0000000000000001", false, 0, 0, false},
      {"", false, 0, 0, false},
      {"2026-10-24", false, 0, 0, false},
  };
  for (const auto& c : cases) {
    const TCellValue value = ReadCellValue(c.Text);
    EXPECT_EQ(value.IsNumber, c.Number) << c.Text;
    // Number, Decimals and Grouped are only meaningful for a number, so a text case checks
    // IsNumber alone.
    if (!c.Number) continue;
    EXPECT_DOUBLE_EQ(value.Number, c.Value) << c.Text;
    EXPECT_EQ(value.Decimals, c.Decimals) << c.Text;
    EXPECT_EQ(value.Grouped, c.Grouped) << c.Text;
  }
}

TEST(XlsxCells, SheetTextIsValidAndBounded) {
  // Control characters \x01 and \x7f become spaces, while tab and newline are kept.
  EXPECT_EQ(SheetText("a\x01"
                      "b\tc\nd\x7f"),
            "a b\tc\nd ");
  EXPECT_EQ(SheetText("\xC0\xF0\xF5\xE8\xE2"), "Архив");  // Windows-1251
  // 40000 characters are cut to exactly CellTextLimit.
  EXPECT_EQ(SheetText(std::string(40000, 'x')).size(), CellTextLimit);
  // A sheet reads "_xHHHH_" as a character code: such text of the list is escaped to stay as written.
  EXPECT_EQ(SheetText("_x0041_ and _x12_ and _xZZZZ_"), "_x005F_x0041_ and _x12_ and _xZZZZ_");
}

class XlsxExport : public ::testing::Test {
 protected:
  TExportParams Params(const TExportTable& table) {
    TExportParams params = DefaultExportParams(table, "Архив тиражей", "Архив [2019]/draws?");
    params.Notes = "Только пятницы";
    params.Orientation = TPageOrientation::Landscape;
    return params;
  }
  // Every export must leave the host with no busy count and no open progress window before the
  // file is read back.
  TXlsxSheet Export(const TExportTable& table, const TExportParams& params) {
    const std::filesystem::path file = ExportTableToXlsx(FHost, table, params, FDir.Path());
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(FHost.BusyCount(), 0);
    EXPECT_FALSE(FHost.ProgressIsOpen());
    return ReadXlsxBack(file);
  }

  TTempDir FDir;
  TRecordingHost FHost;
};

TEST_F(XlsxExport, LayoutFormatsAndTypes) {
  const testing::TTestTable table = SampleTable();
  const TXlsxSheet sheet = Export(table, Params(table));
  // Characters a sheet name cannot hold are replaced: brackets become parentheses, the slash
  // becomes a dash and the question mark is dropped.
  EXPECT_EQ(sheet.Title, "Архив (2019)-draws");
  EXPECT_EQ(sheet.Orientation, "landscape");
  EXPECT_EQ(sheet.SheetCount, 1);
  // Title block: title, notes, time line; one empty row; heading on row 5; four data rows.
  EXPECT_EQ(sheet.At(1, 1).Value, "Архив тиражей");
  EXPECT_TRUE(sheet.At(1, 1).Bold);
  EXPECT_DOUBLE_EQ(sheet.At(1, 1).Size, 12);
  EXPECT_EQ(sheet.At(2, 1).Value, "Только пятницы");
  EXPECT_TRUE(sheet.At(2, 1).Bold);
  EXPECT_EQ(sheet.At(3, 1).Value.rfind("Отчет построен: ", 0), 0U) << sheet.At(3, 1).Value;
  EXPECT_TRUE(sheet.At(3, 1).Italic);
  EXPECT_EQ(sheet.At(4, 1).Value, "");
  EXPECT_EQ(sheet.MaxRow, 9);
  for (int c = 1; c <= 3; ++c) {
    EXPECT_EQ(sheet.At(5, c).Value, table.Columns[static_cast<std::size_t>(c - 1)].Caption);
    EXPECT_EQ(sheet.At(5, c).Border, "medium");
    EXPECT_EQ(sheet.At(5, c).Align, "center");
    EXPECT_TRUE(sheet.At(5, c).Wrap);
    EXPECT_FALSE(sheet.At(5, c).Bold);
  }
  // Data: numbers only where the whole text is one, with a format that shows the same digits.
  EXPECT_EQ(sheet.At(6, 1).Type, "n");
  // "5060" is a number, yet it keeps its column's left alignment; the column's alignment wins over
  // the type.
  EXPECT_EQ(sheet.At(6, 1).Value, "5060");
  EXPECT_EQ(sheet.At(6, 1).Align, "left");
  EXPECT_EQ(sheet.At(6, 1).Border, "thin");
  EXPECT_DOUBLE_EQ(sheet.At(6, 1).Size, 8);
  EXPECT_EQ(sheet.At(6, 2).Type, "s");
  EXPECT_EQ(sheet.At(6, 2).Align, "center");
  EXPECT_EQ(sheet.At(7, 3).Type, "n");
  // "21,50" has two decimals, hence "0.00". The grouped "1 234" below gets "#,##0" and the plain
  // value 1234.
  EXPECT_EQ(sheet.At(7, 3).NumberFormat, "0.00");
  EXPECT_EQ(sheet.At(7, 3).Align, "right");
  EXPECT_EQ(sheet.At(8, 3).NumberFormat, "#,##0");
  EXPECT_EQ(sheet.At(8, 3).Value, "1234");
  // A comment that looks like a formula and a number with leading zeros stay text.
  EXPECT_EQ(sheet.At(8, 2).Type, "s");
  EXPECT_EQ(sheet.At(8, 2).Value, "=1+1");
  EXPECT_EQ(sheet.At(9, 2).Value, "007");
  EXPECT_EQ(sheet.At(9, 3).Border, "thin");  // an empty cell keeps the block's border
  // Widths: pixels / 8, a width above 255 written as 255.
  EXPECT_NEAR(sheet.Widths.at("A"), 6.75, 0.72);
  EXPECT_NEAR(sheet.Widths.at("C"), 255, 0.72);
}

TEST_F(XlsxExport, CheckedColumnsInOrderAndSelectedRows) {
  testing::TTestTable table = SampleTable();
  table.Selected = {0, 2, 3};
  TExportParams params = Params(table);
  params.Notes.clear();
  params.ShowCreateTime = false;
  params.SelectedOnly = true;
  // Column 0 ("Тираж") is unchecked, then "Числа" and "Сумма" are swapped. KeepCheckedFirst moves
  // the checked ones ahead, so the sheet has two columns: "Сумма", then "Числа".
  params.Columns[0].Checked = false;
  std::swap(params.Columns[1], params.Columns[2]);
  KeepCheckedFirst(params.Columns);
  const TXlsxSheet sheet = Export(table, params);
  EXPECT_EQ(sheet.At(3, 1).Value, "Сумма");  // heading on row 3 without notes and time line
  EXPECT_EQ(sheet.At(3, 2).Value, "Числа");
  EXPECT_EQ(sheet.MaxColumn, 2);
  // Title on row 1, an empty row 2, heading on row 3, and the selected rows 0, 2 and 3 on rows 4
  // to 6.
  EXPECT_EQ(sheet.MaxRow, 6);
  EXPECT_EQ(sheet.At(4, 2).Value, "3;7;12;25;33;48");
  EXPECT_EQ(sheet.At(5, 2).Value, "=1+1");
  EXPECT_EQ(sheet.At(6, 2).Value, "007");
}

TEST_F(XlsxExport, FilesGetFreeNamesAndAreNeverOverwritten) {
  const testing::TTestTable table = SampleTable();
  TExportParams params = Params(table);
  params.SheetName = "Архив";
  testing::WriteFileBytes(FDir / "Архив.xlsx", "keep");
  const std::filesystem::path first = ExportTableToXlsx(FHost, table, params, FDir.Path());
  const std::filesystem::path second = ExportTableToXlsx(FHost, table, params, FDir.Path());
  // "Архив.xlsx" already exists, so numbering starts at 2, and each later export takes the next
  // free number.
  EXPECT_EQ(first.filename(), "Архив (2).xlsx");
  EXPECT_EQ(second.filename(), "Архив (3).xlsx");
  EXPECT_EQ(testing::ReadFileBytes(FDir / "Архив.xlsx"), "keep");
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(FDir.Path())) ++files;
  EXPECT_EQ(files, 3U);  // no temporary file stays behind
}

TEST_F(XlsxExport, ListsLongerThanASheetAreRefused) {
  // A list of exactly the limit is still accepted.
  EXPECT_EQ(SheetSizeRefusal(SheetDataRowLimit(4), 4), "");
  // That is 1,048,576 sheet rows less three.
  EXPECT_EQ(SheetDataRowLimit(2), 1048573);
  testing::TTestTable table = SampleTable();
  table.VirtualRows = 13983816;
  try {
    ExportTableToXlsx(FHost, table, Params(table), FDir.Path());
    FAIL() << "a list of the full set was exported";
  } catch (const std::runtime_error& error) {
    const std::string text = error.what();
    // The row count is written with no-break spaces between its groups of three digits.
    EXPECT_EQ(text.rfind("Ошибка экспорта данных в Microsoft Excel!\rСписок из 13\u00A0983\u00A0816 строк", 0), 0U)
        << text;
    EXPECT_NE(text.find("файле комбинаций"), std::string::npos);
  }
  // A refused list writes nothing and releases the busy state.
  EXPECT_TRUE(std::filesystem::is_empty(FDir.Path()));
  EXPECT_EQ(FHost.BusyCount(), 0);
}

TEST_F(XlsxExport, CancelInTheProgressWindowLeavesNoFile) {
  testing::TTestTable table = SampleTable();
  table.VirtualRows = 5000;
  FHost.CancelProgressAtStep(2 * 3 + 3 + 10);  // at a tenth of the rows
  // A cancel returns an empty path rather than throwing.
  EXPECT_EQ(ExportTableToXlsx(FHost, table, Params(table), FDir.Path()), std::filesystem::path());
  EXPECT_TRUE(std::filesystem::is_empty(FDir.Path()));
  EXPECT_EQ(FHost.BusyCount(), 0);
  EXPECT_FALSE(FHost.ProgressIsOpen());
  EXPECT_EQ(FHost.ProgressTexts().front(), "Вызов Microsoft Excel...");
}

TEST_F(XlsxExport, AFolderThatCannotBeWrittenFailsWithTheMessage) {
  const testing::TTestTable table = SampleTable();
  testing::WriteFileBytes(FDir / "file", "x");
  EXPECT_THROW(
      {
        try {
          // A regular file is passed where a folder is expected.
          ExportTableToXlsx(FHost, table, Params(table), FDir / "file");
        } catch (const std::runtime_error& error) {
          EXPECT_EQ(std::string(error.what()).rfind("Ошибка экспорта данных в Microsoft Excel!\r", 0), 0U);
          // The message prefix is checked here, then the error is rethrown so EXPECT_THROW still
          // sees it.
          throw;
        }
      },
      std::runtime_error);
  // Even after the failure, the progress window is closed.
  EXPECT_FALSE(FHost.ProgressIsOpen());
}

}  // namespace
}  // namespace numvex
