// Reads a written .xlsx file back through openpyxl.
#include "support_lib/xlsx_reader.h"

#include <cstdio>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace numvex::testing {

namespace {

// A backslash before t or n becomes a tab or a newline, and before any other character stands for
// that character, so "a\\tb" gives "a", a tab, "b". A lone backslash at the end is kept.
std::string Unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char next = text[++i];
    out += next == 't' ? '\t' : next == 'n' ? '\n' : next;
  }
  return out;
}

// std::getline drops an empty last field, so one is added: "A\tB\t" gives "A", "B" and "".
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream stream(line);
  for (std::string field; std::getline(stream, field, '\t');) fields.push_back(field);
  if (!line.empty() && line.back() == '\t') fields.emplace_back();
  return fields;
}

// Lines with an unknown tag or too few fields are ignored. CELL carries the row and column, then
// the cell's members in declaration order from Type to Wrap. std::stoi and std::stod throw on
// non-numeric text.
void AddLine(TXlsxSheet& sheet, const std::vector<std::string>& f) {
  if (f.empty()) return;
  if (f[0] == "SHEET" && f.size() >= 4) {
    sheet.Title = Unescape(f[1]);
    sheet.Orientation = f[2];
    sheet.SheetCount = std::stoi(f[3]);
  } else if (f[0] == "SIZE" && f.size() >= 3) {
    sheet.MaxRow = std::stoi(f[1]);
    sheet.MaxColumn = std::stoi(f[2]);
  } else if (f[0] == "WIDTH" && f.size() >= 3) {
    sheet.Widths[f[1]] = std::stod(f[2]);
  } else if (f[0] == "CELL" && f.size() >= 12) {
    TXlsxCell cell{f[3], Unescape(f[4]), f[5] == "1", f[6] == "1", std::stod(f[7]),
                   f[8], Unescape(f[9]), f[10],       f[11] == "1"};
    sheet.Cells[{std::stoi(f[1]), std::stoi(f[2])}] = cell;
  }
}

}  // namespace

const TXlsxCell& TXlsxSheet::At(int row, int column) const {
  // The static default cell lets a missing position be returned by reference like a found one.
  static const TXlsxCell empty;
  const auto found = Cells.find({row, column});
  return found == Cells.end() ? empty : found->second;
}

TXlsxSheet ReadXlsxBack(const std::filesystem::path& file) {
  // 2>&1 puts the script's error text into output, so a failure's exception carries it.
  const std::string command = std::string(NUMVEX_PYTHON3) + " '" + NUMVEX_XLSX_DUMP + "' '" + file.string() + "' 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::string output;
  char buffer[4096];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get())) output.append(buffer, n);
  // release() hands the pipe over, so the unique_ptr's deleter does not call pclose a second time.
  const int status = pclose(pipe.release());
  if (status != 0) throw std::runtime_error("xlsx_dump failed: " + output);
  TXlsxSheet sheet;
  std::stringstream lines(output);
  for (std::string line; std::getline(lines, line);) AddLine(sheet, Fields(line));
  return sheet;
}

}  // namespace numvex::testing
