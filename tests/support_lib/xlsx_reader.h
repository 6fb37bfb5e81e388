// Reads a written .xlsx file back through openpyxl (tests/tools/xlsx_dump.py) for the tests.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace numvex::testing {

struct TXlsxCell {
  std::string Type;  ///< openpyxl's data type: "s" string, "n" number, "f" formula
  std::string Value;
  bool Bold = false;
  bool Italic = false;
  double Size = 0;
  std::string Align;
  std::string NumberFormat;
  std::string Border;  ///< style of the left border: "thin", "medium" or empty
  bool Wrap = false;
};

struct TXlsxSheet {
  std::string Title;
  std::string Orientation;
  int SheetCount = 0;
  int MaxRow = 0;
  int MaxColumn = 0;
  std::map<std::string, double> Widths;            ///< by column letter
  std::map<std::pair<int, int>, TXlsxCell> Cells;  ///< by 1-based (row, column)

  /// The cell, or an empty one when the sheet has none there.
  const TXlsxCell& At(int row, int column) const;
};

/// The first sheet of the file; throws std::runtime_error when the file does not read.
TXlsxSheet ReadXlsxBack(const std::filesystem::path& file);

}  // namespace numvex::testing
