// An .xlsx report sheet: title block, heading row and a bordered data block, rows streamed to disk.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "support/export_params.h"

namespace numvex {

/// Rows of one sheet, the heading included.
constexpr std::int64_t SheetRowLimit = 1048576;
/// Characters of the longest cell text a sheet takes.
constexpr std::size_t CellTextLimit = 32767;
/// Widths larger than this are written as this.
constexpr double MaxColumnWidth = 255;

/// A failure of the workbook; what() is the user's text.
class TXlsxError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TXlsxColumn {
  std::string Caption;
  TExportAlign Align = TExportAlign::Left;
  double Width = FallbackColumnWidth;
};

/// What the sheet holds besides its rows. Rows are numbered from 0 here (row 0 = the sheet's row 1).
struct TXlsxLayout {
  std::string Title;
  std::string Notes;        ///< a bold line under the title when not empty
  std::string CreatedLine;  ///< the italic time line when not empty
  std::string SheetName;    ///< cleaned; empty keeps the default name
  TPageOrientation Orientation = TPageOrientation::NotSet;
  int BaseFontSize = 8;
  std::vector<TXlsxColumn> Columns;

  /// One row stays empty between the title block and the heading: row 2, 3 or 4.
  int HeadingRow() const { return 2 + (Notes.empty() ? 0 : 1) + (CreatedLine.empty() ? 0 : 1); }
};

/// How a cell text is written: a number when the whole text reads as one, else a string.
struct TCellValue {
  bool IsNumber = false;
  double Number = 0;
  int Decimals = 0;      ///< digits after the decimal separator, kept by the number format
  bool Grouped = false;  ///< thousands separated, kept by the number format
};
/// A number is an optional "-", digits without leading zeros (or groups of three after a blank or a
/// non-breaking space), an optional "," or "." with digits, at most 15 significant digits. Anything
/// else (leading zeros, "=1+1", "12 %", "3;7") stays text.
TCellValue ReadCellValue(std::string_view text);
/// The text as a sheet can hold it: valid UTF-8 (Windows-1251 read as such), control characters other
/// than tab and line feed as blanks, "_xHHHH_" escaped so that it is not read as a character code, at
/// most CellTextLimit characters.
std::string SheetText(std::string_view text);

/// Writes the workbook in constant-memory mode: the title block and the heading at once, each data
/// row when it is added (in order), the file when closed.
class TXlsxWriter {
 public:
  /// Throws TXlsxError when the workbook or its sheet cannot be created.
  TXlsxWriter(const std::filesystem::path& file, const TXlsxLayout& layout);
  ~TXlsxWriter();
  TXlsxWriter(const TXlsxWriter&) = delete;
  TXlsxWriter& operator=(const TXlsxWriter&) = delete;

  /// Adds the next data row; cells beyond the columns are ignored, missing ones are blank.
  void AddRow(const std::vector<std::string>& cells);
  /// Writes the file; throws TXlsxError.
  void Close();

 private:
  struct TState;
  std::unique_ptr<TState> FState;
};

}  // namespace numvex
