// Exchange of the draw archive with CSV text files.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/draw_csv.h"

#include <algorithm>
#include <unordered_set>

#include "core/short_string.h"
#include "support/format.h"
#include "support/host.h"
#include "support/safe_file.h"
#include "support/text_encoding.h"
#include "support/translation.h"
#include "workspace/draws_archive.h"
#include "workspace/number_text.h"

namespace numvex {

namespace {

constexpr char Quote = '"';
// The date field is cut to at most this length, at a UTF-8 character boundary.
constexpr std::size_t DateTextLength = 10;

// Codes 1..32 are blanks; NUL is not one, but SplitCsvFields has already cut the line at the first
// NUL.
bool IsBlank(char c) { return c != '\0' && static_cast<unsigned char>(c) <= 32; }
// Any code up to 32 ends an unquoted field, so "5 12" gives two fields.
bool EndsUnquoted(char c) { return c == ';' || static_cast<unsigned char>(c) <= 32; }

void SkipBlanks(std::string_view line, std::size_t& i) {
  while (i < line.size() && IsBlank(line[i])) ++i;
}

// A quoted field from the opening quote at i; i ends after the closing quote (or at the end).
std::string QuotedField(std::string_view line, std::size_t& i) {
  // i points at the opening quote. A doubled quote yields one quote, so "a""b" gives a"b. A quote
  // never closed runs to the end of the line.
  std::string field;
  for (++i; i < line.size(); ++i) {
    if (line[i] != Quote) {
      field += line[i];
    } else if (i + 1 < line.size() && line[i + 1] == Quote) {
      field += Quote;
      ++i;
    } else {
      ++i;
      break;
    }
  }
  return field;
}

std::string UnquotedField(std::string_view line, std::size_t& i) {
  // The field may be empty when i already sits on ";", as in ";;".
  const std::size_t start = i;
  while (i < line.size() && !EndsUnquoted(line[i])) ++i;
  return std::string(line.substr(start, i - start));
}

// A line break or NUL inside the text (a damaged record) would cut the line on import: a blank stands for it.
std::string QuotedText(std::string_view text) {
  // Doubling each quote is the inverse of QuotedField, so a date with quotes reads back unchanged.
  std::string out(1, Quote);
  for (char c : text) {
    if (c == Quote) out += Quote;
    out += c == '\r' || c == '\n' || c == '\0' ? ' ' : c;
  }
  return out + Quote;
}

// A field that is not a number reads as 0.
std::uint8_t ByteOf(const std::string& field) { return static_cast<std::uint8_t>(ReadIntOrZero(field)); }

// Calls visit with every line of the text; CR LF, LF and CR end a line.
template <class TVisit>
void ForEachLine(std::string_view text, TVisit&& visit) {
  std::size_t start = 0;
  while (start < text.size()) {
    // A lone CR ends a line too, so "\r\r" yields an empty line between, which is later skipped as
    // blank.
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    visit(text.substr(start, end - start));
    // CR LF is consumed as one break. A break at the very end adds no empty line, because the loop
    // stops when start reaches the size.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
}

bool IsBlankLine(std::string_view line) {
  // Empty lines and lines of blanks only are skipped without counting as unread.
  return std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

// A line as the error message shows it: control characters as blanks, long lines cut.
std::string ShownLine(std::string_view line) {
  constexpr std::size_t MaxShown = 100;
  // The cut is at a character boundary; control characters become blanks, and "…" marks a line
  // that was cut.
  std::string shown(line.substr(0, Utf8PrefixLength(line, MaxShown)));
  std::replace_if(
      shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; }, ' ');
  return shown.size() < line.size() ? shown + "…" : shown;
}

std::string NoDrawMessage(const std::string& fileName, std::string_view firstUnread) {
  return Format(
      TranslateText("numvex",
                    "Ошибка импорта тиражей из файла \"%s\"!\r\r"
                    "В файле не найдено ни одного тиража. Первая непрочитанная строка:\r%s\r\r"
                    "Ожидается одна строка на тираж, поля разделены точкой с запятой: номер тиража; дата; шесть "
                    "чисел; дополнительное число, например:\r1;\"2024-04-03\";5;12;19;27;33;44;7\r"
                    "Номер тиража можно опустить (тогда тираж получает следующий номер архива):\r"
                    "\"2024-04-03\";5;12;19;27;33;44;7"),
      {fileName, ShownLine(firstUnread)});
}

}  // namespace

std::vector<std::string> SplitCsvFields(std::string_view line) {
  line = line.substr(0, line.find('\0'));  // a NUL ends the text of a line
  std::vector<std::string> fields;
  std::size_t i = 0;
  SkipBlanks(line, i);
  // A blank line gives no fields, which DrawFromCsvFields refuses.
  if (i >= line.size()) return fields;
  while (true) {
    // When the character after a field is neither ";" nor the end, the next field starts at once.
    // For example, "1; 2 ;;3" gives "1", "2", "" and "3".
    fields.push_back(i < line.size() && line[i] == Quote ? QuotedField(line, i) : UnquotedField(line, i));
    SkipBlanks(line, i);
    if (i >= line.size()) break;
    if (line[i] == ';') {
      ++i;
      SkipBlanks(line, i);
      if (i >= line.size()) {
        fields.emplace_back();  // a ";" that ends the line adds an empty last field
        break;
      }
    }
  }
  return fields;
}

bool DrawFromCsvFields(const std::vector<std::string>& fields, int archiveCount, TDrawRec& draw) {
  if (fields.size() != 8 && fields.size() != 9) return false;
  // 0 for the 8-field form and 1 for the 9-field form, so the date, numbers and extra keep fixed
  // offsets from it.
  const std::size_t first = fields.size() - 8;  // index of the date field
  draw = TDrawRec{};
  // An unreadable draw number reads as 0, which AppendDrawsCsv counts as unread.
  draw.Number = first == 1 ? ReadIntOrZero(fields[0]) : archiveCount + 1;
  // Cut at a character boundary: half a letter would read back as other letters.
  const std::string_view date = fields[first];
  draw.DateText.Assign(date.substr(0, Utf8PrefixLength(date, DateTextLength)));
  // Fields first+1..first+6 are the six numbers in stored order, and field first+7 is the extra.
  for (int i = 0; i < DrawSize; ++i) draw.Nums[i] = ByteOf(fields[first + 1 + static_cast<std::size_t>(i)]);
  draw.Extra = ByteOf(fields[first + 7]);
  return true;
}

std::string DrawCsvLine(const TDrawRec& draw) {
  // Only the date is quoted; the numbers are written bare.
  std::string line = std::to_string(draw.Number) + ';' + QuotedText(draw.DateText.Str());
  for (std::uint8_t n : draw.Nums) line += ';' + std::to_string(n);
  return line + ';' + std::to_string(draw.Extra);
}

TCsvImportResult AppendDrawsCsv(TDrawsArchive& archive, std::string_view text, const std::string& fileName) {
  TCsvImportResult result;
  std::unordered_set<int> present;
  present.reserve(archive.Draws().size());
  // The set starts with the archive's numbers, and each accepted line adds its own, so a number
  // repeated within the text counts as present.
  for (const TDrawRec& draw : archive.Draws()) present.insert(draw.Number);
  TDrawsArray added;
  ForEachLine(text, [&](std::string_view line) {
    if (IsBlankLine(line)) return;
    TDrawRec draw;
    // The count includes the draws accepted so far, so two 8-field lines after 100 archived draws
    // get 101 and 102.
    if (!DrawFromCsvFields(SplitCsvFields(line), archive.Count() + static_cast<int>(added.size()), draw) ||
        draw.Number <= 0) {
      // The post-increment test keeps only the first unread line.
      if (result.Unread++ == 0) result.FirstUnread = line;
    } else if (!present.insert(draw.Number).second) {
      ++result.Present;
    } else {
      added.push_back(draw);
    }
  });
  // The import fails only when nothing at all was recognised. A text of blank lines only returns
  // zeros without throwing.
  if (added.empty() && result.Present == 0 && result.Unread > 0)
    throw TCsvFormatError(NoDrawMessage(fileName, result.FirstUnread));
  // Appending waits until the whole text is scanned, so a throw leaves the archive untouched.
  for (const TDrawRec& draw : added) archive.Append(draw);
  result.Added = static_cast<int>(added.size());
  return result;
}

TCsvImportResult ImportDrawsFromCsv(TDrawsArchive& archive, const std::filesystem::path& file) {
  THost& host = archive.Host();
  TBusyScope busy(host);
  TCsvImportResult result;
  {
    TStatusScope status(host, Format(TranslateText("numvex", "Импорт тиражей из файла \"%s\"..."), {file.string()}));
    // Decoding happens before parsing, so the splitting works on the decoded text.
    result = AppendDrawsCsv(archive, DecodeText(ReadWholeFile(file)), file.string());
    // The archive is saved even when no draw was added. The inner block ends the status scope
    // before the summary is shown.
    archive.Save();
  }
  host.ShowStatus(ImportStatusText(result));
  return result;
}

int ImportDrawsCsv(TDrawsArchive& archive, const std::filesystem::path& file) {
  return ImportDrawsFromCsv(archive, file).Added;
}

std::string ImportStatusText(const TCsvImportResult& result) {
  return Format(TranslateText("numvex", "Добавлено тиражей: %d, уже в архиве: %d, не прочитано строк: %d"),
                {result.Added, result.Present, result.Unread});
}

std::string ExportStatusText(int written) {
  return Format(TranslateText("numvex", "Экспортировано тиражей: %d"), {written});
}

std::string DrawsCsvText(const TDrawsArray& draws) {
  std::string text;
  // Reserves an estimated 40 bytes per line.
  text.reserve(draws.size() * 40);
  for (const TDrawRec& draw : draws) text += DrawCsvLine(draw) + "\r\n";
  return text;
}

int ExportDrawsCsv(const TDrawsArchive& archive, const std::filesystem::path& file) {
  THost& host = archive.Host();
  TBusyScope busy(host);
  {
    TStatusScope status(host, Format(TranslateText("numvex", "Экспорт тиражей в файл \"%s\"..."), {file.string()}));
    SafeWriteFile(file, DrawsCsvText(archive.Draws()));
  }
  // Every draw of the archive is written, so the count is the archive's count.
  host.ShowStatus(ExportStatusText(archive.Count()));
  return archive.Count();
}

}  // namespace numvex
