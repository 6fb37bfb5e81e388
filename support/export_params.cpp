// Export parameters: defaults, column order, sheet names and their sections in INI files.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/export_params.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "support/format.h"
#include "support/ini_file.h"
#include "support/safe_file.h"
#include "support/text_encoding.h"
#include "support/translation.h"

namespace numvex {

namespace {

// The spreadsheet limit used by SheetNameClean, separate from MaxSheetNameInput, which bounds
// stored names.
constexpr std::size_t MaxSheetName = 31;
constexpr const char* FolderSection = "EXPORT";
constexpr const char* FolderKey = "Folder";

// Continuation bytes have the form 10xxxxxx; skipping them counts only lead bytes, so each
// character is counted once.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The first maxChars characters of UTF-8 text.
std::string Utf8Prefix(std::string_view text, std::size_t maxChars) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsContinuationByte(text[i])) continue;
    // The cut falls on the lead byte of character maxChars + 1, so no multibyte character is
    // split; "äbc" with maxChars 2 meets lead bytes at 0, 2 and 3 and returns "äb".
    if (chars++ == maxChars) return std::string(text.substr(0, i));
  }
  return std::string(text);
}

// Empty pieces are dropped: "a;;b;" gives {"a", "b"}; the loop ends once start passes the end.
std::vector<std::string> NonEmptyParts(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t stop = text.find(separator, start);
    if (stop == std::string_view::npos) stop = text.size();
    if (stop > start) parts.emplace_back(text.substr(start, stop - start));
    start = stop + 1;
  }
  return parts;
}

// The whole trimmed text must be a number: " 12 " reads 12, while "12x", "" and values out of int
// range give nullopt.
std::optional<int> ReadInt(std::string_view text) {
  const std::string trimmed = Trim(text);
  int value = 0;
  const char* end = trimmed.data() + trimmed.size();
  const auto [stop, error] = std::from_chars(trimmed.data(), end, value);
  if (trimmed.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// Boolean texts as the parameter files hold them: "-1"/"0", "1", "True"/"False".
std::optional<bool> ReadBoolText(std::string_view text) {
  const std::string trimmed = Trim(text);
  if (SameText(trimmed, "true")) return true;
  if (SameText(trimmed, "false")) return false;
  // Any nonzero number counts as true, so both "-1" and "1" read as true.
  if (const std::optional<int> number = ReadInt(trimmed)) return *number != 0;
  return std::nullopt;
}

std::optional<TExportAlign> ReadAlign(std::string_view text) {
  const std::optional<int> number = ReadInt(text);
  // Only 0 to 2 are taken; any other number leaves the caller's alignment as it was.
  if (!number || *number < 0 || *number > 2) return std::nullopt;
  return static_cast<TExportAlign>(*number);
}

// Six fields joined by ';', with Checked written as "-1" or "0", which ReadBoolText reads back.
std::string ItemText(const TExportColumn& column) {
  return Format("%d;%s;%s;%s;%d;%s", {column.SourceIndex, Trim(column.PhysicalField), column.Caption,
                                      column.Checked ? "-1" : "0", static_cast<int>(column.Align), column.WidthText});
}

// Applies one "Item_%d" value at position; false when it names no column of the table.
bool ApplyItem(std::vector<TExportColumn>& columns, std::size_t position, std::string_view value) {
  // Because NonEmptyParts drops empty pieces, an item with an empty caption or width has fewer
  // than six parts and is rejected here.
  const std::vector<std::string> parts = NonEmptyParts(value, ';');
  if (parts.size() != 6) return false;
  const std::optional<int> source = ReadInt(parts[0]);
  if (!source) return false;
  // The column is matched on both source index and physical field (trimmed, case-insensitive), so
  // a saved item for a column the table no longer has is skipped.
  const auto found = std::find_if(columns.begin(), columns.end(), [&](const TExportColumn& column) {
    return column.SourceIndex == *source && SameText(Trim(column.PhysicalField), Trim(parts[1]));
  });
  if (found == columns.end()) return false;
  // The column is copied, erased and reinserted at position, clamped to the shortened size; as
  // items are applied in order 0, 1, 2 …, each lands at its saved index and the saved order builds
  // up from the front.
  TExportColumn column = *found;
  columns.erase(found);
  column.Caption = parts[2];
  // An unreadable checked or alignment field keeps the previous value, while caption and width
  // text are taken verbatim.
  if (const std::optional<bool> checked = ReadBoolText(parts[3])) column.Checked = *checked;
  if (const std::optional<TExportAlign> align = ReadAlign(parts[4])) column.Align = *align;
  column.WidthText = parts[5];
  columns.insert(columns.begin() + static_cast<std::ptrdiff_t>(std::min(position, columns.size())), column);
  return true;
}

void RestoreSheetSettings(const TIniFile& ini, std::string_view section, TParamsStore store, TExportParams& params) {
  const std::string title = ini.ReadString(section, "Title", "");
  // A parameter file always sets the title; the settings file sets it only over a blank title.
  // Notes only fill an empty value.
  if (ini.ValueExists(section, "Title") && (store == TParamsStore::ParameterFile || Trim(params.Title).empty()))
    params.Title = title;
  if (ini.ValueExists(section, "Notes") && params.Notes.empty()) params.Notes = ini.ReadString(section, "Notes", "");
  params.ShowCreateTime = ini.ReadBool(section, "ShowCreateTime", params.ShowCreateTime);
  // The sheet name is cut to MaxSheetNameInput characters, an orientation outside 0 to 2 is
  // ignored, and the font size is clamped to 1 to 100.
  params.SheetName = Utf8Prefix(ini.ReadString(section, "SheetName", params.SheetName), MaxSheetNameInput);
  const int orientation = ini.ReadInteger(section, "PageOrientation", static_cast<int>(params.Orientation));
  if (orientation >= 0 && orientation <= 2) params.Orientation = static_cast<TPageOrientation>(orientation);
  params.BaseFontSize =
      std::clamp(ini.ReadInteger(section, "BaseFontSize", params.BaseFontSize), MinFontSize, MaxFontSize);
}

}  // namespace

TExportParams DefaultExportParams(const TExportTable& table, std::string_view title, std::string_view sheetName) {
  TExportParams params;
  params.Title = title;
  params.SheetName = Utf8Prefix(sheetName, MaxSheetNameInput);
  int index = 0;
  for (const TExportSourceColumn& source : table.ExportColumns()) {
    // The initialiser follows TExportColumn's field order; the width is pixel width / 8, so 100 px
    // gives 12.5 characters, and SourceIndex is the position in ExportColumns.
    params.Columns.push_back(
        {source.Caption, source.Align, WidthText(source.PixelWidth / 8.0), source.Caption, index++, true});
  }
  return params;
}

TExportRowChoice ExportRowChoice(const TExportTable& table) {
  TExportRowChoice choice;
  choice.AllRows = table.ExportRowCount();
  const std::int64_t selected = table.ExportSelectedCount();
  // The count shown is the rows that would go out (a list with no selection sends none).
  choice.SelectedRows = selected;
  // The selected-only mode is preselected only with more than one selected row, and for a grid
  // only when ExportNextSelected(-1) returns above 0.
  choice.PreferSelected = selected > 1 && (!table.ExportIsGrid() || table.ExportNextSelected(-1) > 0);
  return choice;
}

void KeepCheckedFirst(std::vector<TExportColumn>& columns) {
  // stable_partition keeps the relative order within the checked and within the unchecked columns.
  std::stable_partition(columns.begin(), columns.end(), [](const TExportColumn& column) { return column.Checked; });
}

std::size_t MoveExportColumn(std::vector<TExportColumn>& columns, std::size_t index, int delta) {
  // An index out of range, or a move past either end, changes nothing and returns index.
  if (index >= columns.size() || (delta < 0 && index == 0) || (delta > 0 && index + 1 >= columns.size())) return index;
  const std::size_t target = delta < 0 ? index - 1 : index + 1;
  std::swap(columns[index], columns[target]);
  // The moved column is copied before the partition shifts elements, then found again by index and
  // field; moving an unchecked column above a checked one is undone, e.g. [checked, unchecked]
  // stays as it was and returns 1.
  const TExportColumn moved = columns[target];
  KeepCheckedFirst(columns);
  const auto at = std::find_if(columns.begin(), columns.end(), [&](const TExportColumn& column) {
    return column.SourceIndex == moved.SourceIndex && column.PhysicalField == moved.PhysicalField;
  });
  return static_cast<std::size_t>(at - columns.begin());
}

std::string SheetNameClean(std::string_view name) {
  std::string result;
  for (char c : name) {
    switch (c) {
      case '"':
      case '\'':
      case '*':
      case '?':
      case ':':
        break;
      case '/':
      case '\\':
        result += '-';
        break;
      case '[':
        result += '(';
        break;
      case ']':
        result += ')';
        break;
      default:
        result += c;
    }
  }
  // Trimming comes after the cut, so the result may be shorter than 31 characters; "a/b[1]"
  // becomes "a-b(1)".
  return Trim(Utf8Prefix(result, MaxSheetName));
}

double ReadWidthText(std::string_view text) {
  std::string normal = Trim(text);
  // A comma is accepted as the decimal separator, so "12,50" reads 12.5; empty, trailing text,
  // non-finite or negative values give FallbackColumnWidth.
  std::replace(normal.begin(), normal.end(), ',', '.');
  double value = 0;
  const char* end = normal.data() + normal.size();
  const auto [stop, error] = std::from_chars(normal.data(), end, value);
  if (normal.empty() || error != std::errc() || stop != end || !std::isfinite(value) || value < 0)
    return FallbackColumnWidth;
  return value;
}

std::string WidthText(double width) { return FloatText(width, 2); }

std::string ExportSection(std::string_view formName, std::string_view controlName) {
  return "EXPORT_EXCEL_" + UpperCase(formName) + "." + UpperCase(controlName);
}

void RestoreExportParams(const TIniFile& ini, std::string_view section, TParamsStore store, TExportParams& params,
                         std::vector<std::string>& itemErrors) {
  if (!ini.SectionExists(section)) return;
  // In the settings file the flag itself is still updated from the section even when it turns
  // restoring off.
  if (store == TParamsStore::Settings) {
    params.RememberParameters = ini.ReadBool(section, "RestoreParameters", params.RememberParameters);
    if (!params.RememberParameters) return;
  }
  RestoreSheetSettings(ini, section, store, params);
  const std::size_t count = params.Columns.size();
  // Only Item_0 up to one below the column count are read; empty values are skipped, a false
  // result from ApplyItem is ignored, and only a thrown exception is recorded, with the item
  // index.
  for (std::size_t i = 0; i < count; ++i) {
    const std::string value = ini.ReadString(section, Format("Item_%d", {static_cast<int>(i)}), "");
    if (value.empty()) continue;
    try {
      ApplyItem(params.Columns, i, value);
    } catch (const std::exception&) {
      itemErrors.push_back(Format(TranslateText("numvex", "Ошибка загрузки параметров экспортируемого поля ID=\"%d\"!"),
                                  {static_cast<int>(i)}));
    }
  }
  // Saved items may interleave checked and unchecked columns, so checked ones are moved to the
  // front again.
  KeepCheckedFirst(params.Columns);
}

void SaveExportParams(TIniFile& ini, std::string_view section, TParamsStore store, const TExportParams& params) {
  // Erasing first stops items of an earlier, longer column list from staying in the section.
  ini.EraseSection(section);
  if (store == TParamsStore::Settings) ini.WriteBool(section, "RestoreParameters", params.RememberParameters);
  ini.WriteString(section, "Title", params.Title);
  ini.WriteString(section, "Notes", params.Notes);
  ini.WriteBool(section, "ShowCreateTime", params.ShowCreateTime);
  ini.WriteString(section, "SheetName", params.SheetName);
  ini.WriteInteger(section, "PageOrientation", static_cast<int>(params.Orientation));
  ini.WriteInteger(section, "BaseFontSize", params.BaseFontSize);
  for (std::size_t i = 0; i < params.Columns.size(); ++i)
    ini.WriteString(section, Format("Item_%d", {static_cast<int>(i)}), ItemText(params.Columns[i]));
}

void LoadExportParamsFile(const std::filesystem::path& file, std::string_view section, TExportParams& params,
                          std::vector<std::string>& itemErrors) {
  // The message is built once so that an unreadable file and a missing section throw the same
  // text; the original error is replaced.
  const std::string failure =
      Format(TranslateText("numvex", "Ошибка загрузки параметров экспорта из файла \"%s\"!"), {file.string()});
  TIniFile ini;
  try {
    ini.LoadFromText(ReadWholeFile(file));
  } catch (const std::exception&) {
    throw std::runtime_error(failure);
  }
  if (!ini.SectionExists(section)) throw std::runtime_error(failure);
  RestoreExportParams(ini, section, TParamsStore::ParameterFile, params, itemErrors);
}

void SaveExportParamsFile(const std::filesystem::path& file, std::string_view section, const TExportParams& params) {
  TIniFile ini;
  // A fresh TIniFile is written, so the file holds only this section, without "RestoreParameters".
  SaveExportParams(ini, section, TParamsStore::ParameterFile, params);
  try {
    SafeWriteFile(file, ini.ToText());
  } catch (const std::exception&) {
    // Any failure of the write is replaced by the translated message naming the file.
    throw std::runtime_error(
        Format(TranslateText("numvex", "Ошибка сохранения параметров экспорта в файле \"%s\"!"), {file.string()}));
  }
}

std::filesystem::path ExportFolder(const TIniFile& settings, const std::filesystem::path& fallback) {
  // A blank or whitespace-only setting gives the fallback; the stored path is not checked for
  // existence.
  const std::string folder = Trim(settings.ReadString(FolderSection, FolderKey, ""));
  return folder.empty() ? fallback : std::filesystem::path(folder);
}

void SetExportFolder(TIniFile& settings, const std::filesystem::path& folder) {
  // The path is stored as given, untrimmed.
  settings.WriteString(FolderSection, FolderKey, folder.string());
}

}  // namespace numvex
