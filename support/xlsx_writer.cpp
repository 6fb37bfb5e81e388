// The report sheet written with libxlsxwriter.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/xlsx_writer.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "support/format.h"
#include "support/shared_library.h"
#include "support/text_encoding.h"
#include "support/translation.h"

namespace numvex {

namespace {

/// libxlsxwriter, opened at the first export: a run that never exports does not load it and the
/// libraries behind it.
struct TXlsxApi {
  // TSharedLibrary gets two names, the versioned one first. Members initialise in declaration
  // order, so Library must stay first, because every Load below runs against it during
  // construction.
  TSharedLibrary Library{"libxlsxwriter.so.4", "libxlsxwriter.so"};
  template <class TFunction>
  TFunction* Load(const char* name) const {
    // Load is const because it is called from the member initialisers below.
    return Library.Function<TFunction>(name);
  }
  // Each pointer takes the exact type of the libxlsxwriter declaration through decltype, so calls
  // through it are checked against that signature.
  decltype(&format_set_align) FormatSetAlign = Load<decltype(format_set_align)>("format_set_align");
  decltype(&format_set_bold) FormatSetBold = Load<decltype(format_set_bold)>("format_set_bold");
  decltype(&format_set_border) FormatSetBorder = Load<decltype(format_set_border)>("format_set_border");
  decltype(&format_set_font_size) FormatSetFontSize = Load<decltype(format_set_font_size)>("format_set_font_size");
  decltype(&format_set_italic) FormatSetItalic = Load<decltype(format_set_italic)>("format_set_italic");
  decltype(&format_set_num_format) FormatSetNumFormat = Load<decltype(format_set_num_format)>("format_set_num_format");
  decltype(&format_set_text_wrap) FormatSetTextWrap = Load<decltype(format_set_text_wrap)>("format_set_text_wrap");
  decltype(&lxw_strerror) LxwStrerror = Load<decltype(lxw_strerror)>("lxw_strerror");
  decltype(&workbook_add_format) WorkbookAddFormat = Load<decltype(workbook_add_format)>("workbook_add_format");
  decltype(&workbook_add_worksheet) WorkbookAddWorksheet =
      Load<decltype(workbook_add_worksheet)>("workbook_add_worksheet");
  decltype(&workbook_close) WorkbookClose = Load<decltype(workbook_close)>("workbook_close");
  decltype(&workbook_new_opt) WorkbookNewOpt = Load<decltype(workbook_new_opt)>("workbook_new_opt");
  decltype(&worksheet_set_column) WorksheetSetColumn = Load<decltype(worksheet_set_column)>("worksheet_set_column");
  decltype(&worksheet_set_landscape) WorksheetSetLandscape =
      Load<decltype(worksheet_set_landscape)>("worksheet_set_landscape");
  decltype(&worksheet_set_portrait) WorksheetSetPortrait =
      Load<decltype(worksheet_set_portrait)>("worksheet_set_portrait");
  decltype(&worksheet_write_blank) WorksheetWriteBlank = Load<decltype(worksheet_write_blank)>("worksheet_write_blank");
  decltype(&worksheet_write_number) WorksheetWriteNumber =
      Load<decltype(worksheet_write_number)>("worksheet_write_number");
  decltype(&worksheet_write_string) WorksheetWriteString =
      Load<decltype(worksheet_write_string)>("worksheet_write_string");
};

// The function-local static is built at the first export only. If its construction throws, the
// static stays unbuilt and the next call tries again. A loading error is reported as TXlsxError.
const TXlsxApi& Xlsx() {
  try {
    static const TXlsxApi api;
    return api;
  } catch (const TSharedLibraryError& error) {
    throw TXlsxError(std::string("libxlsxwriter could not be loaded: ") + error.what());
  }
}

// This bounds both the decimals and all significant digits of a number read from text. A double
// holds 15 significant decimal digits exactly, so longer numbers stay text. It also sizes the
// number-format table.
constexpr int MaxSignificantDigits = 15;
// The title's font is four points above the base size.
constexpr int TitleFontGrowth = 4;
constexpr std::string_view NoBreakSpace = "\xC2\xA0";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the integer part "123" or "1 234 567" (blank or no-break space between groups of three) into
// digits; pos ends after it.
bool ReadIntegerPart(std::string_view text, std::size_t& pos, std::string& digits, bool& grouped) {
  // Some traces: "1 234 567" gives digits "1234567" and sets grouped. "12 34" fails at the end
  // because the last group has two digits. "1234 567" fails because the first group has four.
  // "0123" fails for its leading zero, while "0" passes.
  std::size_t groupLength = 0;
  while (pos < text.size()) {
    if (IsDigit(text[pos])) {
      digits += text[pos++];
      ++groupLength;
      continue;
    }
    // The no-break space is two bytes long, so it advances pos by two, while a blank advances it
    // by one.
    const std::size_t separator = text.substr(pos).starts_with(NoBreakSpace) ? NoBreakSpace.size()
                                  : text[pos] == ' '                         ? 1
                                                                             : 0;
    if (separator == 0) break;
    // A separator follows one to three digits (the first group) or exactly three, and precedes a digit.
    if (groupLength == 0 || groupLength > 3 || (grouped && groupLength != 3)) return false;
    // A separator at the end of the text, or one followed by another separator, rejects the text.
    if (pos + separator >= text.size() || !IsDigit(text[pos + separator])) return false;
    grouped = true;
    groupLength = 0;
    pos += separator;
  }
  if (digits.empty() || (grouped && groupLength != 3)) return false;
  // A leading zero is allowed only as the single digit "0".
  return digits.size() == 1 || digits[0] != '0';
}

// Left, and any other value, give left alignment.
lxw_format_alignments AlignOf(TExportAlign align) {
  switch (align) {
    case TExportAlign::Right:
      return LXW_ALIGN_RIGHT;
    case TExportAlign::Centre:
      return LXW_ALIGN_CENTER;
    case TExportAlign::Left:
      break;
  }
  return LXW_ALIGN_LEFT;
}

std::string NumberFormatOf(const TCellValue& value) {
  // Grouped with 2 decimals gives "#,##0.00", and plain with none gives "0". The cell therefore
  // shows as many decimals as its text had.
  std::string format = value.Grouped ? "#,##0" : "0";
  if (value.Decimals > 0) format.append(1, '.').append(static_cast<std::size_t>(value.Decimals), '0');
  return format;
}

// The message names the part of the sheet being written, followed by the library's text for the
// error.
void Check(lxw_error error, std::string_view what) {
  if (error != LXW_NO_ERROR) throw TXlsxError(Format("%s: %s", {what, Xlsx().LxwStrerror(error)}));
}

}  // namespace

// Only a text wholly in this form becomes a number. Anything else returns the default-built
// TCellValue and is written as text. For example, "-1 234,50" gives digits "1234", fraction "50",
// Grouped, the number from "-1234.50" and Decimals 2, shown with "#,##0.00".
TCellValue ReadCellValue(std::string_view text) {
  TCellValue result;
  std::size_t pos = 0;
  const bool negative = text.starts_with('-');
  if (negative) ++pos;
  std::string digits;
  if (!ReadIntegerPart(text, pos, digits, result.Grouped)) return {};
  std::string fraction;
  // Either a comma or a dot may separate the decimals.
  if (pos < text.size() && (text[pos] == ',' || text[pos] == '.')) {
    for (++pos; pos < text.size() && IsDigit(text[pos]); ++pos) fraction += text[pos];
    // "5," is rejected, as is a fraction longer than 15 digits.
    if (fraction.empty() || fraction.size() > MaxSignificantDigits) return {};
  }
  if (pos != text.size()) return {};
  const std::string significant = digits + fraction;
  // Leading zeros do not count. "0,000123" gives significant "0000123", which has only 3 digits
  // from its first non-zero.
  const std::size_t firstNonZero = significant.find_first_not_of('0');
  if (firstNonZero != std::string::npos && significant.size() - firstNonZero > MaxSignificantDigits) return {};
  // "-0" and "-0,00" keep their sign only as text.
  if (negative && firstNonZero == std::string::npos) return {};
  std::string number = negative ? "-" : "";
  // from_chars reads only "." and ignores the locale, so the number is rebuilt with a dot whatever
  // separator the text used.
  number.append(digits).append(fraction.empty() ? "" : ".").append(fraction);
  std::from_chars(number.data(), number.data() + number.size(), result.Number);
  // Decimals keeps the trailing zeros of the text, so "2,50" shows as 2.50.
  result.Decimals = static_cast<int>(fraction.size());
  result.IsNumber = true;
  return result;
}

namespace {

// Sheets read "_xHHHH_" in a text as the character HHHH; such a run of the text itself is kept by
// escaping its "_" as "_x005F".
std::string EscapeCharacterCodes(std::string text) {
  // For example, "a_x0041_b" becomes "a_x005F_x0041_b", which a sheet shows as the original text.
  const auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
  for (std::size_t pos = text.find("_x"); pos != std::string::npos; pos = text.find("_x", pos + 1)) {
    // A run needs seven characters: "_x", four hex digits and a closing "_".
    if (pos + 7 > text.size() || text[pos + 6] != '_' ||
        !std::all_of(text.begin() + static_cast<std::ptrdiff_t>(pos + 2),
                     text.begin() + static_cast<std::ptrdiff_t>(pos + 6), isHex))
      continue;
    text.insert(pos + 1, "x005F_");
    // After this, pos is at the inserted "_", which now begins the original run. The search
    // resumes after it, so the run is not escaped twice.
    pos += 6;
  }
  return text;
}

}  // namespace

std::string SheetText(std::string_view text) {
  std::string result = DecodeText(text);
  for (char& c : result) {
    const auto byte = static_cast<unsigned char>(c);
    // Control characters other than tab and line feed, and DEL, become spaces; carriage return is
    // among them.
    if ((byte < 0x20 && c != '\t' && c != '\n') || byte == 0x7F) c = ' ';
  }
  // Escaping runs before the cut, so the characters it adds count toward CellTextLimit.
  result = EscapeCharacterCodes(std::move(result));
  std::size_t chars = 0;
  for (std::size_t i = 0; i < result.size(); ++i) {
    // UTF-8 continuation bytes (10xxxxxx) are skipped. chars therefore counts characters, and the
    // cut at a lead byte never splits one.
    if ((static_cast<unsigned char>(result[i]) & 0xC0) == 0x80) continue;
    if (chars++ == CellTextLimit) {
      result.resize(i);
      break;
    }
  }
  return result;
}

struct TXlsxWriter::TState {
  // Number formats by grouping (0 plain, 1 grouped) and decimals (0..15).
  using TNumberFormats = std::array<std::array<lxw_format*, MaxSignificantDigits + 1>, 2>;
  static constexpr std::size_t AlignCount = 3;

  lxw_workbook* Workbook = nullptr;
  lxw_worksheet* Sheet = nullptr;
  std::filesystem::path File;
  int FontSize = 8;
  std::vector<TXlsxColumn> Columns;
  // Formats by alignment, shared by the columns: libxlsxwriter looks a format that equals an earlier one
  // up again on every cell, so each distinct format is made once.
  std::array<lxw_format*, AlignCount> ColumnFormats{};
  std::array<lxw_format*, AlignCount> TextFormats{};
  std::array<TNumberFormats, AlignCount> NumberFormats{};
  lxw_row_t NextRow = 0;

  // Taking the value modulo AlignCount keeps the index inside the arrays for any enumeration
  // value.
  static std::size_t AlignIndex(TExportAlign align) { return static_cast<std::size_t>(align) % AlignCount; }

  lxw_format* NewFormat(TExportAlign align, lxw_format_borders border) {
    lxw_format* format = Xlsx().WorkbookAddFormat(Workbook);
    Xlsx().FormatSetFontSize(format, FontSize);
    Xlsx().FormatSetAlign(format, AlignOf(align));
    // format_set_align sets horizontal or vertical alignment depending on its value, so the two
    // calls set both.
    Xlsx().FormatSetAlign(format, LXW_ALIGN_VERTICAL_CENTER);
    if (border != LXW_BORDER_NONE) Xlsx().FormatSetBorder(format, border);
    return format;
  }
  lxw_format* ColumnFormat(TExportAlign align) {
    lxw_format*& slot = ColumnFormats[AlignIndex(align)];
    // A format is made on first use and belongs to the workbook, which frees it when it closes.
    if (slot == nullptr) slot = NewFormat(align, LXW_BORDER_NONE);
    return slot;
  }
  lxw_format* TextFormat(TExportAlign align) {
    lxw_format*& slot = TextFormats[AlignIndex(align)];
    // Body text and blank cells share the thin-border format of their alignment.
    if (slot == nullptr) slot = NewFormat(align, LXW_BORDER_THIN);
    return slot;
  }
  // Number formats are keyed by alignment, grouping and decimals. The number format string is set
  // only when a slot is first filled.
  lxw_format* NumberFormat(TExportAlign align, const TCellValue& value) {
    lxw_format*& slot =
        NumberFormats[AlignIndex(align)][value.Grouped ? 1 : 0][static_cast<std::size_t>(value.Decimals)];
    if (slot == nullptr) {
      slot = NewFormat(align, LXW_BORDER_THIN);
      Xlsx().FormatSetNumFormat(slot, NumberFormatOf(value).c_str());
    }
    return slot;
  }
  void WriteLine(lxw_row_t row, const std::string& text, double size, bool bold, bool italic) {
    // Each title line gets its own format, since at most three such lines are written.
    lxw_format* format = Xlsx().WorkbookAddFormat(Workbook);
    Xlsx().FormatSetFontSize(format, size);
    if (bold) Xlsx().FormatSetBold(format);
    if (italic) Xlsx().FormatSetItalic(format);
    Xlsx().FormatSetAlign(format, LXW_ALIGN_LEFT);
    Xlsx().FormatSetAlign(format, LXW_ALIGN_VERTICAL_CENTER);
    // Title lines go in column 0 and may run across the empty cells to their right.
    Check(Xlsx().WorksheetWriteString(Sheet, row, 0, SheetText(text).c_str(), format), "Заголовок отчета");
  }
  void WriteHeading(lxw_row_t row) {
    // The heading is centred with a medium border, and it wraps so that a long caption takes more
    // lines rather than spilling over.
    lxw_format* format = NewFormat(TExportAlign::Centre, LXW_BORDER_MEDIUM);
    Xlsx().FormatSetTextWrap(format);
    for (std::size_t c = 0; c < Columns.size(); ++c) {
      Check(Xlsx().WorksheetWriteString(Sheet, row, static_cast<lxw_col_t>(c), SheetText(Columns[c].Caption).c_str(),
                                        format),
            "Строка заголовков");
    }
  }
  void SetUpColumns() {
    for (std::size_t c = 0; c < Columns.size(); ++c) {
      // The width is kept between 0 and MaxColumnWidth. The column format gives cells that have no
      // format of their own the column's alignment and font size.
      const double width = std::clamp(Columns[c].Width, 0.0, MaxColumnWidth);
      Check(Xlsx().WorksheetSetColumn(Sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), width,
                                      ColumnFormat(Columns[c].Align)),
            "Столбцы листа");
    }
  }
};

TXlsxWriter::TXlsxWriter(const std::filesystem::path& file, const TXlsxLayout& layout)
    : FState(std::make_unique<TState>()) {
  TState& s = *FState;
  s.File = file;
  // The font size is clamped to MinFontSize through MaxFontSize before any format uses it.
  s.FontSize = std::clamp(layout.BaseFontSize, MinFontSize, MaxFontSize);
  s.Columns = layout.Columns;
  lxw_workbook_options options{};
  // In constant_memory mode libxlsxwriter writes each row out once a later row starts, so rows
  // must go top to bottom. Column settings and title lines come first here, and AddRow only ever
  // increases NextRow. use_zip64 allows files beyond the classic zip limits.
  options.constant_memory = LXW_TRUE;
  options.use_zip64 = LXW_TRUE;
  s.Workbook = Xlsx().WorkbookNewOpt(file.c_str(), &options);
  if (s.Workbook == nullptr)
    throw TXlsxError(Format(TranslateText("numvex", "Не удалось создать рабочую книгу \"%s\"."), {file.string()}));
  const std::string sheetName = SheetNameClean(layout.SheetName);
  // Passing nullptr lets the library choose its default sheet name.
  s.Sheet = Xlsx().WorkbookAddWorksheet(s.Workbook, sheetName.empty() ? nullptr : sheetName.c_str());
  if (s.Sheet == nullptr)
    throw TXlsxError(Format(TranslateText("numvex", "Не удалось создать лист \"%s\"."), {sheetName}));
  // Any other orientation leaves the library's default.
  if (layout.Orientation == TPageOrientation::Portrait) Xlsx().WorksheetSetPortrait(s.Sheet);
  if (layout.Orientation == TPageOrientation::Landscape) Xlsx().WorksheetSetLandscape(s.Sheet);
  s.SetUpColumns();
  // The title always takes a row; the notes and the created line take one each only when they are
  // non-empty.
  lxw_row_t row = 0;
  s.WriteLine(row++, layout.Title, s.FontSize + TitleFontGrowth, true, false);
  if (!layout.Notes.empty()) s.WriteLine(row++, layout.Notes, s.FontSize, true, false);
  if (!layout.CreatedLine.empty()) s.WriteLine(row++, layout.CreatedLine, s.FontSize, false, true);
  // The heading row comes from layout.HeadingRow(), the same value SheetSizeRefusal uses for its
  // limit, not from the counter above.
  s.WriteHeading(static_cast<lxw_row_t>(layout.HeadingRow()));
  s.NextRow = static_cast<lxw_row_t>(layout.HeadingRow() + 1);
}

// After Close the pointer is null, so nothing is done here.
TXlsxWriter::~TXlsxWriter() {
  // A workbook that was not closed is still freed; the caller removes the half-written file.
  if (FState->Workbook != nullptr) Xlsx().WorkbookClose(FState->Workbook);
}

void TXlsxWriter::AddRow(const std::vector<std::string>& cells) {
  TState& s = *FState;
  // NextRow is 0-based, so a row at index SheetRowLimit would lie past the last row of the sheet.
  if (s.NextRow >= static_cast<lxw_row_t>(SheetRowLimit))
    throw TXlsxError(
        Format(TranslateText("numvex", "Лист вмещает не более %d строк."), {static_cast<long long>(SheetRowLimit)}));
  for (std::size_t c = 0; c < s.Columns.size(); ++c) {
    const auto column = static_cast<lxw_col_t>(c);
    // Missing cells are written blank, and cells beyond the columns are ignored.
    const std::string_view text = c < cells.size() ? std::string_view(cells[c]) : std::string_view();
    const TExportAlign align = s.Columns[c].Align;
    lxw_error error = LXW_NO_ERROR;
    // Empty cells still get the bordered format so that the grid has no gaps.
    if (text.empty()) {
      error = Xlsx().WorksheetWriteBlank(s.Sheet, s.NextRow, column, s.TextFormat(align));
    } else if (const TCellValue value = ReadCellValue(text); value.IsNumber) {
      error = Xlsx().WorksheetWriteNumber(s.Sheet, s.NextRow, column, value.Number, s.NumberFormat(align, value));
    } else {
      error = Xlsx().WorksheetWriteString(s.Sheet, s.NextRow, column, SheetText(text).c_str(), s.TextFormat(align));
    }
    // The first failing cell throws, and NextRow is not advanced for that row.
    Check(error, "Данные листа");
  }
  ++s.NextRow;
}

void TXlsxWriter::Close() {
  lxw_workbook* workbook = FState->Workbook;
  // Workbook is set to null before closing, so the destructor never closes it again, even when
  // closing fails.
  FState->Workbook = nullptr;
  const lxw_error error = Xlsx().WorkbookClose(workbook);
  if (error != LXW_NO_ERROR)
    throw TXlsxError(Format(TranslateText("numvex", "Не удалось записать файл \"%s\": %s"),
                            {FState->File.string(), Xlsx().LxwStrerror(error)}));
}

}  // namespace numvex
