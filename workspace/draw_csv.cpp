// Exchange of the draw archive with CSV text files.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/draw_csv.h"

#include "support/format.h"
#include "support/host.h"
#include "support/safe_file.h"
#include "support/text_encoding.h"
#include "workspace/draws_archive.h"
#include "workspace/number_text.h"

namespace numvex {

namespace {

constexpr char Quote = '"';
constexpr std::size_t DateTextLength = 10;

bool IsBlank(char c) { return c != '\0' && static_cast<unsigned char>(c) <= 32; }
bool EndsUnquoted(char c) { return c == ';' || static_cast<unsigned char>(c) <= 32; }

void SkipBlanks(std::string_view line, std::size_t& i) {
  while (i < line.size() && IsBlank(line[i])) ++i;
}

// A quoted field from the opening quote at i; i ends after the closing quote (or at the end).
std::string QuotedField(std::string_view line, std::size_t& i) {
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
  const std::size_t start = i;
  while (i < line.size() && !EndsUnquoted(line[i])) ++i;
  return std::string(line.substr(start, i - start));
}

// A line break or NUL inside the text (a damaged record) would cut the line on import: a blank stands for it.
std::string QuotedText(std::string_view text) {
  std::string out(1, Quote);
  for (char c : text) {
    if (c == Quote) out += Quote;
    out += c == '\r' || c == '\n' || c == '\0' ? ' ' : c;
  }
  return out + Quote;
}

std::uint8_t ByteOf(const std::string& field) { return static_cast<std::uint8_t>(ReadIntOrZero(field)); }

std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.emplace_back(text, start, end - start);
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

}  // namespace

std::vector<std::string> SplitCsvFields(std::string_view line) {
  line = line.substr(0, line.find('\0'));  // a NUL ends the text of a line
  std::vector<std::string> fields;
  std::size_t i = 0;
  SkipBlanks(line, i);
  if (i >= line.size()) return fields;
  while (true) {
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
  const std::size_t first = fields.size() - 8;  // index of the date field
  draw = TDrawRec{};
  draw.Number = first == 1 ? ReadIntOrZero(fields[0]) : archiveCount + 1;
  // Cut at a character boundary: half a letter would read back as other letters.
  const std::string_view date = fields[first];
  draw.DateText.Assign(date.substr(0, Utf8PrefixLength(date, DateTextLength)));
  for (int i = 0; i < DrawSize; ++i) draw.Nums[i] = ByteOf(fields[first + 1 + static_cast<std::size_t>(i)]);
  draw.Extra = ByteOf(fields[first + 7]);
  return true;
}

std::string DrawCsvLine(const TDrawRec& draw) {
  std::string line = std::to_string(draw.Number) + ';' + QuotedText(draw.DateText.Str());
  for (std::uint8_t n : draw.Nums) line += ';' + std::to_string(n);
  return line + ';' + std::to_string(draw.Extra);
}

int ImportDrawsCsv(TDrawsArchive& archive, const std::filesystem::path& file) {
  TBusyScope busy(archive.Host());
  TStatusScope status(archive.Host(), Format("Импорт тиражей из файла \"%s\"...", {file.string()}));
  int added = 0;
  for (const std::string& line : TextLines(DecodeText(ReadWholeFile(file)))) {
    if (Trim(line).empty()) continue;
    TDrawRec draw;
    if (!DrawFromCsvFields(SplitCsvFields(line), archive.Count(), draw)) continue;
    if (draw.Number <= 0 || archive.FindDrawIndex(draw.Number) >= 0) continue;
    archive.Append(draw);
    ++added;
  }
  archive.Save();
  return added;
}

void ExportDrawsCsv(const TDrawsArchive& archive, const std::filesystem::path& file) {
  TBusyScope busy(archive.Host());
  TStatusScope status(archive.Host(), Format("Экспорт тиражей в файл \"%s\"...", {file.string()}));
  std::string text;
  text.reserve(archive.Draws().size() * 40);
  for (const TDrawRec& draw : archive.Draws()) text += DrawCsvLine(draw) + "\r\n";
  SafeWriteFile(file, text);
}

}  // namespace numvex
