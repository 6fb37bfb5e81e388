// Exchange of the draw archive with CSV text files.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/NumvexUtils.h"

namespace numvex {

class TDrawsArchive;

/// Fields of one line. A field that begins with a double quote runs to the matching closing quote
/// (two quotes inside stand for one); an unquoted field ends at ";" or at a character with a code
/// up to 32. Blanks around fields are skipped, so blanks between two values separate them too;
/// a ";" that ends the line adds an empty last field.
std::vector<std::string> SplitCsvFields(std::string_view line);

/// Reads the 9-field form (number; date; six numbers; extra) or the 8-field form (date; six
/// numbers; extra; the number is archiveCount + 1). False for any other field count.
bool DrawFromCsvFields(const std::vector<std::string>& fields, int archiveCount, TDrawRec& draw);

/// The 9-field export line of a draw, without the line end: 1;"2024-04-03";5;12;19;27;33;44;7
/// Line breaks and NULs in the date are written as blanks, so that every draw reads back.
std::string DrawCsvLine(const TDrawRec& draw);

/// Appends the draws of the file whose numbers are above 0 and not yet in the archive, in file
/// order, then saves the archive. Returns the number of draws added; a file that cannot be read
/// throws its TFileError, a failed save its TUserError.
int ImportDrawsCsv(TDrawsArchive& archive, const std::filesystem::path& file);

/// Writes the whole archive, oldest first, lines ended by CR LF; throws TFileError.
void ExportDrawsCsv(const TDrawsArchive& archive, const std::filesystem::path& file);

}  // namespace numvex
