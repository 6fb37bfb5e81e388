// The spreadsheet export of a table: the rows chosen, a new file in the export folder, progress.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "support/export_params.h"

namespace numvex {

class THost;

/// The message of every failed export: "%s" is the reason.
extern const char* const ExportFailedMessage;

/// The data rows a sheet with this heading row (0-based) takes.
std::int64_t SheetDataRowLimit(int headingRow);
/// The reason a list of rows data rows does not fit the sheet; empty when it fits.
std::string SheetSizeRefusal(std::int64_t rows, int headingRow);

/// A name in folder that no file has: "<base>.xlsx", else "<base> (2).xlsx", "<base> (3).xlsx", …
std::filesystem::path UniqueExportFile(const std::filesystem::path& folder, std::string_view baseName);

/// "Отчет построен: dd.mm.yyyy hh:mm:ss." for the current local time.
std::string CreatedLineNow();

/// Writes the checked columns of the rows the parameters choose into a new .xlsx file of folder (never
/// over an existing file) and returns its path; empty when the user cancelled in the progress window.
/// Every failure throws std::runtime_error with ExportFailedMessage, and no partial file stays.
std::filesystem::path ExportTableToXlsx(THost& host, const TExportTable& table, const TExportParams& params,
                                        const std::filesystem::path& folder);

}  // namespace numvex
