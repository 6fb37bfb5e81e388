// A small table for the export tests: columns and rows of texts, a selection by row.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "support/export_table.h"

namespace numvex::testing {

class TTestTable : public TExportTable {
 public:
  std::vector<TExportSourceColumn> Columns;
  std::vector<std::vector<std::string>> Rows;
  std::set<std::int64_t> Selected;
  /// Rows beyond Rows (all alike) for the size tests; 0 uses Rows.size().
  std::int64_t VirtualRows = 0;

  std::vector<TExportSourceColumn> ExportColumns() const override { return Columns; }
  std::int64_t ExportRowCount() const override {
    return VirtualRows > 0 ? VirtualRows : static_cast<std::int64_t>(Rows.size());
  }
  std::string ExportCellText(std::int64_t row, int column) const override {
    if (Rows.empty() || row < 0 || row >= ExportRowCount()) return {};
    const auto& cells = Rows[static_cast<std::size_t>(row) % Rows.size()];
    return column >= 0 && static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)]
                                                                          : std::string();
  }
  std::int64_t ExportSelectedCount() const override { return static_cast<std::int64_t>(Selected.size()); }
  std::int64_t ExportNextSelected(std::int64_t after) const override {
    const auto next = Selected.upper_bound(after);
    return next == Selected.end() ? -1 : *next;
  }
  std::string ExportControlName() const override { return "lvTest"; }
};

/// Three columns ("Тираж" left 54 px, "Числа" centred 160 px, "Сумма" right 300 × 8 px) and four rows.
inline TTestTable SampleTable() {
  TTestTable table;
  table.Columns = {
      {"Тираж", 54, TExportAlign::Left}, {"Числа", 160, TExportAlign::Centre}, {"Сумма", 2400, TExportAlign::Right}};
  table.Rows = {{"5060", "3;7;12;25;33;48", "128"},
                {"5059", "1;2;3;4;5;6", "21,50"},
                {"5058", "=1+1", "1\u00A0234"},
                {"5057", "007", ""}};
  return table;
}

}  // namespace numvex::testing
