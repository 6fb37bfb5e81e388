/*
 * Tests export parameters. It covers defaults derived from a source table, the choice between
 * selected and all rows, and the rule that keeps checked columns ahead of unchecked ones. It also
 * covers sheet-name and width-text cleanup, and saving and restoring through an ini section or a
 * standalone parameter file. Order reduces a column list to a short signature and Columns builds
 * one-letter columns. The ExportParamsStore fixture gives one customised set (Saved) and one
 * default set (Fresh), so each round trip checks that Saved's changes come back.
 */
#include "support/export_params.h"

#include <gtest/gtest.h>

#include "support/ini_file.h"
#include "support_lib/export_fixture.h"
#include "support_lib/test_data.h"

namespace numvex {
namespace {

using numvex::testing::SampleTable;
using numvex::testing::TTempDir;

// Builds a signature such as "A+C-" from the first character of each PhysicalField, with + for
// checked and - for unchecked. Where char is signed, a first byte below zero is a UTF-8 lead byte,
// so two bytes are taken; this covers the two-byte Cyrillic letters in the store tests.
std::string Order(const std::vector<TExportColumn>& columns) {
  std::string order;
  for (const TExportColumn& column : columns)
    order += column.PhysicalField.substr(0, column.PhysicalField[0] < 0 ? 2 : 1) + (column.Checked ? "+" : "-");
  return order;
}

// Each letter becomes a checked column whose two string fields are that letter and whose source
// index is its position, so Order prints it back as the letter.
std::vector<TExportColumn> Columns(const std::string& names) {
  std::vector<TExportColumn> columns;
  for (char name : names)
    columns.push_back({std::string(1, name), TExportAlign::Left, "1,00", std::string(1, name),
                       static_cast<int>(columns.size()), true});
  return columns;
}

TEST(ExportParams, DefaultsFollowTheSource) {
  const TExportParams params = DefaultExportParams(SampleTable(), "Архив тиражей", "Архив тиражей");
  ASSERT_EQ(params.Columns.size(), 3U);
  EXPECT_EQ(params.Columns[0].Caption, "Тираж");
  EXPECT_EQ(params.Columns[0].WidthText, "6,75");  // 54 px / 8
  EXPECT_EQ(params.Columns[1].Align, TExportAlign::Centre);
  EXPECT_EQ(params.Columns[2].SourceIndex, 2);
  EXPECT_TRUE(params.ShowCreateTime);
  EXPECT_EQ(params.BaseFontSize, 8);
  EXPECT_EQ(params.Orientation, TPageOrientation::NotSet);
}

TEST(ExportParams, RowChoiceOfListsAndGrids) {
  testing::TTestTable table = SampleTable();
  EXPECT_FALSE(ExportRowChoice(table).PreferSelected);
  EXPECT_EQ(ExportRowChoice(table).SelectedRows, 0);
  table.Selected = {2};
  // One selected row out of four is not enough to prefer the selection; the three selected below
  // are.
  EXPECT_FALSE(ExportRowChoice(table).PreferSelected);
  table.Selected = {0, 2, 3};
  EXPECT_TRUE(ExportRowChoice(table).PreferSelected);
  EXPECT_EQ(ExportRowChoice(table).SelectedRows, 3);
  EXPECT_EQ(ExportRowChoice(table).AllRows, 4);
}

TEST(ExportParams, CheckedColumnsStayFirst) {
  std::vector<TExportColumn> columns = Columns("ABCDE");
  columns[1].Checked = false;  // B unchecked moves behind every checked column
  KeepCheckedFirst(columns);
  // B goes to the end while the checked columns keep their relative order A, C, D, E.
  EXPECT_EQ(Order(columns), "A+C+D+E+B-");
  columns[1].Checked = false;  // then C
  KeepCheckedFirst(columns);
  EXPECT_EQ(Order(columns), "A+D+E+C-B-");
  columns[4].Checked = true;  // B checked again lands right after the last checked column
  KeepCheckedFirst(columns);
  EXPECT_EQ(Order(columns), "A+D+E+B+C-");
}

TEST(ExportParams, MovingAColumnUpAndDown) {
  std::vector<TExportColumn> columns = Columns("ABC");
  // The return value is the moved column's new index: C moves from 2 to 1.
  EXPECT_EQ(MoveExportColumn(columns, 2, -1), 1U);
  EXPECT_EQ(Order(columns), "A+C+B+");
  // Moving the first column up, or the last one down, leaves it where it is and returns its own
  // index.
  EXPECT_EQ(MoveExportColumn(columns, 0, -1), 0U);
  EXPECT_EQ(MoveExportColumn(columns, 2, +1), 2U);
  columns[2].Checked = false;
  // A checked column moved below an unchecked one comes back above it.
  EXPECT_EQ(MoveExportColumn(columns, 1, +1), 1U);
  // The returned index 1 and the unchanged order show the move was reverted by the checked-first
  // rule.
  EXPECT_EQ(Order(columns), "A+C+B-");
}

TEST(ExportParams, SheetNameClean) {
  const struct {
    const char* Name;
    const char* Clean;
  } cases[] = {
      {"Архив [2019]/draws?", "Архив (2019)-draws"},
      {"  'Statistik': \"SUM*\"  ", "Statistik SUM"},
      {"a\\b", "a-b"},
      {"Статистика статистика статистика статистика", "Статистика статистика статистик"},
      {"", ""},
  };
  // Brackets become parentheses, slashes and backslashes become hyphens, quotes, colons, question
  // marks and asterisks are dropped, and outer spaces are trimmed. The long name is cut to 31
  // characters, counted as characters rather than bytes: 10 + 1 + 10 + 1 + 9.
  for (const auto& c : cases) EXPECT_EQ(SheetNameClean(c.Name), c.Clean) << c.Name;
}

TEST(ExportParams, WidthTextsReadLeniently) {
  EXPECT_DOUBLE_EQ(ReadWidthText("12,5"), 12.5);
  EXPECT_DOUBLE_EQ(ReadWidthText(" 7.25 "), 7.25);
  // Both comma and dot are accepted as the decimal separator and outer spaces are ignored.
  // Unparsable and negative widths fall back to FallbackColumnWidth instead of failing.
  EXPECT_DOUBLE_EQ(ReadWidthText("abc"), FallbackColumnWidth);
  EXPECT_DOUBLE_EQ(ReadWidthText("-3"), FallbackColumnWidth);
  EXPECT_EQ(WidthText(300), "300,00");
  // The section is the form and control joined by a dot, upper-cased, behind the EXPORT_EXCEL_
  // prefix.
  EXPECT_EQ(ExportSection("TFormMain", "lvDraws"), "EXPORT_EXCEL_TFORMMAIN.LVDRAWS");
}

class ExportParamsStore : public ::testing::Test {
 protected:
  // Changes every stored field away from its default. Unchecking column 0 and calling
  // KeepCheckedFirst sends it to the end, so the saved order is Ч, С, Т with column 2's edits at
  // index 1.
  TExportParams Saved() {
    TExportParams params = DefaultExportParams(SampleTable(), "Архив тиражей", "Архив");
    params.Notes = "Только пятницы";
    params.ShowCreateTime = false;
    params.Orientation = TPageOrientation::Landscape;
    params.BaseFontSize = 11;
    params.Columns[0].Checked = false;
    params.Columns[2].Caption = "Сумма чисел";
    params.Columns[2].Align = TExportAlign::Centre;
    params.Columns[2].WidthText = "20,00";
    KeepCheckedFirst(params.Columns);
    return params;
  }
  // Fresh has an empty title, so a restore shows whether the title came from the store.
  TExportParams Fresh() { return DefaultExportParams(SampleTable(), "", "Архив"); }

  TTempDir FDir;
  std::vector<std::string> FErrors;
  const std::string FSection = ExportSection("TFormMain", "lvTest");
};

TEST_F(ExportParamsStore, ParameterFileRoundTrip) {
  SaveExportParamsFile(FDir / "draws.exp", FSection, Saved());
  TExportParams params = Fresh();
  params.Title = "Набранный заголовок";  // a parameter file replaces even a typed title
  LoadExportParamsFile(FDir / "draws.exp", FSection, params, FErrors);
  EXPECT_TRUE(FErrors.empty());
  EXPECT_EQ(params.Title, "Архив тиражей");
  EXPECT_EQ(params.Notes, "Только пятницы");
  EXPECT_FALSE(params.ShowCreateTime);
  EXPECT_EQ(params.Orientation, TPageOrientation::Landscape);
  EXPECT_EQ(params.BaseFontSize, 11);
  // Both the order and column 2's caption, align and width come through the file, now at index 1.
  EXPECT_EQ(Order(params.Columns), "Ч+С+Т-");
  EXPECT_EQ(params.Columns[1].Caption, "Сумма чисел");
  EXPECT_EQ(params.Columns[1].Align, TExportAlign::Centre);
  EXPECT_EQ(params.Columns[1].WidthText, "20,00");
  const std::string text = testing::ReadFileBytes(FDir / "draws.exp");
  EXPECT_NE(text.find("Item_2=0;Тираж;Тираж;0;0;6,75\n"), std::string::npos) << text;
  // The file holds the unchecked column as item 2 and has no RestoreParameters switch; only the
  // settings store writes that switch, as shown below.
  EXPECT_EQ(text.find("RestoreParameters"), std::string::npos) << text;
}

TEST_F(ExportParamsStore, SettingsKeepATypedTitleAndHonourTheRestoreSwitch) {
  TIniFile ini;
  SaveExportParams(ini, FSection, TParamsStore::Settings, Saved());
  EXPECT_EQ(ini.ReadString(FSection, "RestoreParameters", ""), "1");
  TExportParams typed = Fresh();
  typed.Title = "Свой заголовок";
  RestoreExportParams(ini, FSection, TParamsStore::Settings, typed, FErrors);
  EXPECT_EQ(typed.Title, "Свой заголовок");
  EXPECT_EQ(typed.BaseFontSize, 11);
  TExportParams empty = Fresh();
  empty.Title = "  ";
  // A whitespace-only title counts as blank and is replaced by the saved title, whereas a real
  // typed title is kept.
  RestoreExportParams(ini, FSection, TParamsStore::Settings, empty, FErrors);
  EXPECT_EQ(empty.Title, "Архив тиражей");

  // With the switch off nothing is restored: the font size and column order stay at their defaults
  // and RememberParameters reads false.
  ini.WriteBool(FSection, "RestoreParameters", false);
  TExportParams off = Fresh();
  RestoreExportParams(ini, FSection, TParamsStore::Settings, off, FErrors);
  EXPECT_FALSE(off.RememberParameters);
  EXPECT_EQ(off.BaseFontSize, 8);
  EXPECT_EQ(Order(off.Columns), "Т+Ч+С+");
}

TEST_F(ExportParamsStore, ItemsThatNoLongerMatchAreIgnored) {
  TIniFile ini;
  SaveExportParams(ini, FSection, TParamsStore::Settings, Saved());
  ini.WriteString(FSection, "Item_0", "1;Другой столбец;Числа;0;1;5,00");  // the table's column 1 was renamed
  // This item has an extra trailing field and a -1 where the others hold 0 or 1. It is skipped, as
  // the default caption at index 1 shows.
  ini.WriteString(FSection, "Item_1", "2;Сумма;Сумма чисел;-1;2;20,00;лишнее");
  ini.WriteString(FSection, "BaseFontSize", "500");
  TExportParams params = Fresh();
  RestoreExportParams(ini, FSection, TParamsStore::Settings, params, FErrors);
  EXPECT_TRUE(FErrors.empty());
  // An oversized font size is clamped to MaxFontSize rather than rejected. Together with the
  // skipped items, it leaves FErrors empty.
  EXPECT_EQ(params.BaseFontSize, MaxFontSize);
  EXPECT_EQ(Order(params.Columns), "Ч+С+Т-");
  EXPECT_EQ(params.Columns[0].Caption, "Числа");
  EXPECT_EQ(params.Columns[1].Caption, "Сумма");
}

TEST_F(ExportParamsStore, FilesThatDoNotServeFail) {
  const std::string other = ExportSection("TFormMain", "lvCombs");
  SaveExportParamsFile(FDir / "combs.exp", other, Saved());
  TExportParams params = Fresh();
  // Turns a throwing load into its message text, or an empty string on success, so the message can
  // be compared exactly.
  const auto load = [&](const std::filesystem::path& file) {
    try {
      LoadExportParamsFile(file, FSection, params, FErrors);
      return std::string();
    } catch (const std::exception& error) {
      return std::string(error.what());
    }
  };
  // A file whose section belongs to another control fails with the general load message naming the
  // path in quotes, just as a missing file does.
  EXPECT_EQ(load(FDir / "combs.exp"),
            "Ошибка загрузки параметров экспорта из файла \"" + (FDir / "combs.exp").string() + "\"!");
  EXPECT_NE(load(FDir / "missing.exp").find("Ошибка загрузки параметров экспорта"), std::string::npos);
  EXPECT_THROW(SaveExportParamsFile(FDir / "no-folder" / "a.exp", FSection, Saved()), std::runtime_error);
}

TEST(ExportParams, ExportFolderSetting) {
  TIniFile ini;
  // With nothing stored, the caller's default folder is returned.
  EXPECT_EQ(ExportFolder(ini, "/home/user/Documents"), "/home/user/Documents");
  SetExportFolder(ini, "/srv/Отчеты");
  EXPECT_EQ(ExportFolder(ini, "/home/user/Documents"), "/srv/Отчеты");
}

}  // namespace
}  // namespace numvex
