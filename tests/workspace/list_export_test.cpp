// The lists of the program as exported tables: the draw list over the real archive, the combination
// list and the statistics list give the sheet what they show, and their selections.
#include <gtest/gtest.h>

#include "stats/framework/statistics_list.h"
#include "stats/stat_fixture.h"
#include "support/xlsx_export.h"
#include "support/xlsx_writer.h"
#include "support_lib/xlsx_reader.h"
#include "workspace/comb_generation.h"
#include "workspace/comb_list.h"
#include "workspace/comb_list_model.h"
#include "workspace/draw_list_model.h"
#include "workspace/row_selection.h"
#include "workspace/workspace_fixture.h"

namespace numvex::testing {
namespace {

class ListExport : public TArchiveFixture {
 protected:
  /// Exports without notes and time line (heading on row 3) and checks every written cell against the table.
  void ExpectSheetShows(const TExportTable& table, bool selectedOnly, std::vector<std::int64_t> rows) {
    TExportParams params = DefaultExportParams(table, "Список", "Список");
    params.ShowCreateTime = false;
    params.SelectedOnly = selectedOnly;
    TTempDir out;
    const TXlsxSheet sheet = ReadXlsxBack(ExportTableToXlsx(Host, table, params, out.Path()));
    const auto columns = table.ExportColumns();
    ASSERT_EQ(sheet.MaxColumn, static_cast<int>(columns.size()));
    // The sheet must end at the last exported row, so no other rows are written.
    ASSERT_EQ(sheet.MaxRow, 3 + static_cast<int>(rows.size()));
    for (std::size_t c = 0; c < columns.size(); ++c)
      EXPECT_EQ(sheet.At(3, static_cast<int>(c) + 1).Value, columns[c].Caption);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      for (std::size_t c = 0; c < columns.size(); ++c) {
        const std::string shown = table.ExportCellText(rows[r], static_cast<int>(c));
        const TXlsxCell& cell = sheet.At(4 + static_cast<int>(r), static_cast<int>(c) + 1);
        EXPECT_EQ(ReadCellValue(shown).IsNumber ? ReadCellValue(shown).Number : 0,
                  cell.Type == "n" ? std::stod(cell.Value) : 0)
            << r << "," << c;
        if (cell.Type == "s") {
          EXPECT_EQ(cell.Value, shown) << r << "," << c;
        }
      }
    }
  }
};

TEST_F(ListExport, DrawListNewestFirstAndItsSelection) {
  ImportRealArchive();
  TDrawListModel model(Archive);
  model.ArchiveChanged();
  TRowSelection& selection = model.Selection();
  EXPECT_EQ(model.ExportControlName(), "lvDraws");
  EXPECT_EQ(model.ExportColumns()[9].Caption, "Дата тиража");
  EXPECT_EQ(model.ExportColumns()[1].Align, TExportAlign::Centre);
  // The rows are selected out of order, but the export lists them in row order: 1, 4, last.
  selection.Set(4, true);
  selection.Set(1, true);
  selection.Set(model.RowCount() - 1, true);
  EXPECT_EQ(model.ExportSelectedCount(), 3);
  ExpectSheetShows(model, true, {1, 4, model.RowCount() - 1});
}

TEST_F(ListExport, CombinationListAndItsSelection) {
  TCombList combs(Host);
  combs.ReserveCombs(1000, 0);
  // Choosing 6 of the 8 given numbers gives C(8,6) = 28 combinations.
  GenerateCombs(combs, false, static_cast<int>(TGenMode::OnlyMine), "1,2,3,4,5,6,7,8");
  TCombListModel model(combs);
  model.ListChanged();
  ASSERT_EQ(model.ExportRowCount(), 28);
  model.Selection().Set(27, true);
  model.Selection().Set(3, true);
  // Without SelectedOnly every row is exported despite the two selected ones; with it, only rows 3
  // and 27.
  ExpectSheetShows(model, false, [] {
    std::vector<std::int64_t> all;
    for (std::int64_t row = 0; row < 28; ++row) all.push_back(row);
    return all;
  }());
  ExpectSheetShows(model, true, {3, 27});
}

TEST_F(ListExport, StatisticsListInItsSortOrder) {
  TStatFixture fixture(LoadRealDraws());
  TStatisticsList lines;
  const int count = static_cast<int>(fixture.Draws.size());
  lines.Refresh(fixture.List, fixture.Method("NUMS"), AnalysisWindow(count, 0, 1000), {}, nullptr,
                fixture.List.Config.Weights);
  // The export follows the list's current sort, so rows 0 and 5 are positions in the sorted order.
  lines.Sort(2, false);
  lines.Select(0, true);
  lines.Select(5, true);
  EXPECT_EQ(lines.ExportColumns().size(), static_cast<std::size_t>(StatColumnCount));
  EXPECT_EQ(lines.ExportColumns()[0].Align, TExportAlign::Left);
  EXPECT_EQ(lines.ExportColumns()[1].Align, TExportAlign::Right);
  EXPECT_EQ(lines.ExportSelectedCount(), 2);
  ExpectSheetShows(lines, true, {0, 5});
}

}  // namespace
}  // namespace numvex::testing
