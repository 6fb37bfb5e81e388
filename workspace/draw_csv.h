// Exchange of the draw archive with CSV text files.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <stdexcept>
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

/// What an import did.
struct TCsvImportResult {
  int Added = 0;            ///< draws appended to the archive
  int Present = 0;          ///< draws whose number the archive held already (also from an earlier line)
  int Unread = 0;           ///< non-blank lines that gave no draw: another field count, or no number above 0
  std::string FirstUnread;  ///< the first of those lines
};

/// A draw file with lines of which not a single one is a draw. The text says so, shows the first
/// unreadable line and the form that is expected.
class TCsvFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Appends the draws of the text whose numbers are above 0 and not yet in the archive, in text
/// order, without saving; linear in the text. Throws TCsvFormatError (naming fileName) and appends
/// nothing when the text holds lines but not one draw.
TCsvImportResult AppendDrawsCsv(TDrawsArchive& archive, std::string_view text, const std::string& fileName);

/// "Импорт из CSV-файла": reads the file, appends its new draws, saves the archive and shows what
/// it did as the status text. Throws TFileError for a file that cannot be read and TCsvFormatError
/// for one without a single draw, and the archive's TUserError when it cannot be saved.
TCsvImportResult ImportDrawsFromCsv(TDrawsArchive& archive, const std::filesystem::path& file);
/// The number of draws that ImportDrawsFromCsv added.
int ImportDrawsCsv(TDrawsArchive& archive, const std::filesystem::path& file);

/// The status texts after an import and an export.
std::string ImportStatusText(const TCsvImportResult& result);
std::string ExportStatusText(int written);

/// The export form of the draws: one line per draw, oldest first, each ended by CR LF.
std::string DrawsCsvText(const TDrawsArray& draws);
/// "Экспорт в CSV-файл": writes the whole archive and shows the number of draws written as the
/// status text; returns that number. Throws TFileError.
int ExportDrawsCsv(const TDrawsArchive& archive, const std::filesystem::path& file);

}  // namespace numvex
