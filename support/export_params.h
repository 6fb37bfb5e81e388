// The parameters of a spreadsheet export: sheet settings and the exported columns, kept per table in
// the settings file and in "*.exp" parameter files.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/export_table.h"

namespace numvex {

class TIniFile;

/// One row of the dialog's column list; Checked columns are exported, in list order.
struct TExportColumn {
  std::string Caption;  ///< heading written to the sheet
  TExportAlign Align = TExportAlign::Left;
  std::string WidthText;      ///< width in characters, two decimals ("12,50")
  std::string PhysicalField;  ///< the source column's caption, fixed
  int SourceIndex = 0;
  bool Checked = true;
};

/// Page orientation as stored: 0 not set, 1 portrait, 2 landscape.
enum class TPageOrientation { NotSet = 0, Portrait = 1, Landscape = 2 };

struct TExportParams {
  std::string Title;
  std::string Notes;
  bool ShowCreateTime = true;
  std::string SheetName;
  TPageOrientation Orientation = TPageOrientation::NotSet;
  int BaseFontSize = 8;
  /// Send mode: the selected rows only instead of all rows.
  bool SelectedOnly = false;
  /// "Сохранить параметры экспорта в файле конфигурации"; stored as "RestoreParameters".
  bool RememberParameters = true;
  std::vector<TExportColumn> Columns;
};

constexpr int MinFontSize = 1;
constexpr int MaxFontSize = 100;
constexpr std::size_t MaxSheetNameInput = 128;
/// Width of a column whose width text does not read.
constexpr double FallbackColumnWidth = 10;

/// The parameters a table starts with: every column checked, caption and alignment of the source,
/// width = pixel width / 8; title and sheet name as given.
TExportParams DefaultExportParams(const TExportTable& table, std::string_view title, std::string_view sheetName);

/// How many rows go out in each send mode, and which mode the dialog preselects.
struct TExportRowChoice {
  std::int64_t AllRows = 0;
  std::int64_t SelectedRows = 0;
  bool PreferSelected = false;
};
TExportRowChoice ExportRowChoice(const TExportTable& table);

/// Moves every checked column that stands after an unchecked one up behind the leading run of
/// checked columns, keeping the relative order of both kinds.
void KeepCheckedFirst(std::vector<TExportColumn>& columns);
/// Swaps the column at index with its neighbour (delta −1 or +1), then keeps checked first; returns
/// the new index of the moved column (index unchanged when it cannot move).
std::size_t MoveExportColumn(std::vector<TExportColumn>& columns, std::size_t index, int delta);

/// Removes " ' * ? :, replaces / and \ by "-", [ by "(" and ] by ")", keeps at most 31 characters, trims.
std::string SheetNameClean(std::string_view name);
/// The width text read leniently ("," or "."): FallbackColumnWidth when it does not read.
double ReadWidthText(std::string_view text);
/// The width as text with two decimals.
std::string WidthText(double width);

/// The section "EXPORT_EXCEL_<FORM>.<CONTROL>" (both upper-cased).
std::string ExportSection(std::string_view formName, std::string_view controlName);

/// Where parameters are read from or written to: the settings file carries "RestoreParameters".
enum class TParamsStore { Settings, ParameterFile };

/// Applies a saved section to params (nothing when the section is missing; in the settings file
/// nothing more when "RestoreParameters" is off). An item that fails adds its message to itemErrors.
void RestoreExportParams(const TIniFile& ini, std::string_view section, TParamsStore store, TExportParams& params,
                         std::vector<std::string>& itemErrors);
/// Erases the section and writes params into it (the caller flushes the file).
void SaveExportParams(TIniFile& ini, std::string_view section, TParamsStore store, const TExportParams& params);

/// "*.exp" files: one section. Loading a file without the table's section, or one that cannot be read,
/// throws "Ошибка загрузки параметров экспорта из файла \"%s\"!"; a failed write throws
/// "Ошибка сохранения параметров экспорта в файле \"%s\"!".
void LoadExportParamsFile(const std::filesystem::path& file, std::string_view section, TExportParams& params,
                          std::vector<std::string>& itemErrors);
void SaveExportParamsFile(const std::filesystem::path& file, std::string_view section, const TExportParams& params);

/// The folder exports are written to: the setting "EXPORT"/"Folder" when set, else fallback.
std::filesystem::path ExportFolder(const TIniFile& settings, const std::filesystem::path& fallback);
void SetExportFolder(TIniFile& settings, const std::filesystem::path& folder);

}  // namespace numvex
