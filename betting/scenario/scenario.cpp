// The scenario: its lines, their files and the editing of the list.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/scenario/scenario.h"

#include <algorithm>
#include <set>

#include "support/errors.h"
#include "support/format.h"
#include "support/safe_file.h"
#include "support/text_encoding.h"
#include "support/translation.h"

namespace numvex {

namespace {

// The two %s take the file name and the text of the exception caught, as Load, LoadCurrent and
// Save fill them.
constexpr const char* ReadErrorMessage = "Ошибка чтения файла \"%s\"!\r\r%s";
constexpr const char* WriteErrorMessage = "Ошибка записи в файл \"%s\"!\r\r%s";

}  // namespace

// Splits at every CR, LF or CR LF, and a break at the very end adds no empty line: "a\r\nb\r\n"
// gives two lines, while "a\r\n\r\nb" gives "a", "", "b". An empty file gives an empty list.
std::vector<std::string> ReadScenarioLines(const std::filesystem::path& file) {
  const std::string text = DecodeText(ReadWholeFile(file));
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    // The last line may have no break of its own, so it runs to the end of the text.
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    // CR LF is one break; a lone CR or LF is one too.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

void WriteScenarioLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  std::string text;
  // Every line ends with CR LF, the last one too, and ReadScenarioLines drops that final break
  // without adding an empty line. So lines that hold no breaks of their own read back unchanged.
  for (const std::string& line : lines) text += line + "\r\n";
  SafeWriteFile(file, text);
}

const std::string& TScenario::Line(int index) const {
  // Line checks the range for Replace and Delete too, so each editing method throws this message
  // for an index outside the list.
  if (index < 0 || index >= Count())
    throw TUserError(Format(TranslateText("numvex", "Запись со индексом %d в файле данных не найдена!"), {index}));
  return FLines[static_cast<std::size_t>(index)];
}

void TScenario::LoadCurrent() {
  // With no current file, or a current file that does not exist, the lines stay as they are and no
  // listener is told.
  if (FCurrentFile.empty() || !std::filesystem::exists(FCurrentFile)) return;
  try {
    FLines = ReadScenarioLines(FCurrentFile);
  } catch (const std::exception& error) {
    throw TUserError(Format(ReadErrorMessage, {FCurrentFile.string(), error.what()}));
  }
  // Uses FChanged.Notify and not Changed, so the file just read is not written back to itself.
  FChanged.Notify();
}

void TScenario::Load(const std::filesystem::path& file, bool append) {
  std::vector<std::string> read;
  try {
    read = ReadScenarioLines(file);
  } catch (const std::exception& error) {
    throw TUserError(Format(ReadErrorMessage, {file.string(), error.what()}));
  }
  // A plain load, or an append to an empty scenario, takes the read lines as they are. Appending
  // an empty file leaves the lines unchanged but still notifies and saves.
  if (!append || FLines.empty()) {
    FLines = std::move(read);
  } else if (!read.empty()) {
    // An empty line goes between the old and the appended lines unless the last line already
    // passes IsSeparatorLine.
    if (!IsSeparatorLine(FLines.back())) FLines.emplace_back();
    FLines.insert(FLines.end(), read.begin(), read.end());
  }
  Changed();
}

void TScenario::Save(const std::filesystem::path& file) const {
  try {
    WriteScenarioLines(file, FLines);
  } catch (const std::exception& error) {
    throw TUserError(Format(WriteErrorMessage, {file.string(), error.what()}));
  }
}

void TScenario::Append(const std::string& line) {
  FLines.push_back(line);
  Changed();
}

void TScenario::Replace(int index, const std::string& line) {
  // Called only for its range check, so an index outside the list throws before anything is
  // written.
  Line(index);
  FLines[static_cast<std::size_t>(index)] = line;
  Changed();
}

void TScenario::Delete(std::vector<int> indexes) {
  const std::set<int> unique(indexes.begin(), indexes.end());
  for (auto i = unique.rbegin(); i != unique.rend(); ++i) {
    Line(*i);
    FLines.erase(FLines.begin() + *i);
  }
  Changed();
}

void TScenario::Clear() {
  FLines.clear();
  Changed();
}

bool TScenario::Move(int index, int direction) {
  const int other = index + direction;
  // Both the line and its neighbour must lie in the list, so moving the first line up or the last
  // line down returns false and notifies no one.
  if (index < 0 || index >= Count() || other < 0 || other >= Count()) return false;
  std::swap(FLines[static_cast<std::size_t>(index)], FLines[static_cast<std::size_t>(other)]);
  Changed();
  return true;
}

void TScenario::SetLines(std::vector<std::string> lines) {
  FLines = std::move(lines);
  Changed();
}

const char* TScenario::ColumnHeader(int column) {
  static const char* const Headers[ColumnCount] = {
      TranslatableText("numvex", "Комментарии"), TranslatableText("numvex", "Опции"),
      TranslatableText("numvex", "Фильтр 1"),    TranslatableText("numvex", "Фильтр 2"),
      TranslatableText("numvex", "Фильтр 3"),    TranslatableText("numvex", "Фильтр 4"),
      TranslatableText("numvex", "Фильтр 5"),    TranslatableText("numvex", "Фильтр 6"),
      TranslatableText("numvex", "Фильтр 7")};
  // A column outside 0..ColumnCount-1 gets an empty header.
  return column >= 0 && column < ColumnCount ? Headers[column] : "";
}

std::string TScenario::CellText(int row, int column, const TStatList& registry) const {
  // Rows outside the list and separator lines show an empty cell in every column.
  if (row < 0 || row >= Count()) return {};
  const std::string& line = FLines[static_cast<std::size_t>(row)];
  if (IsSeparatorLine(line)) return {};
  if (column == 0) return LineField(line, CommentField);
  if (column == 1) return DescribeOptionsForList(ParseLineOptions(LineField(line, OptionsField)));
  // Columns from 2 on map to the filter fields in order: column 2 reads FirstFilterField and
  // column 8 reads FirstFilterField + 6.
  return FormatFilterItem(ParseFilterItem(LineField(line, FirstFilterField + column - 2), registry));
}

std::string TScenario::CountText() const { return Format(TranslateText("numvex", "Строк: %d"), {Count()}); }

void TScenario::Changed() {
  // Listeners are told before the save, so they see the change even when writing the current file
  // throws. With no current file, nothing is written.
  FChanged.Notify();
  if (FCurrentFile.empty()) return;
  Save(FCurrentFile);
}

}  // namespace numvex
