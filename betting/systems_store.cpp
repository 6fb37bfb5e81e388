// The local store of systems (wheels): one text file per system in the folder "Systems".
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/systems_store.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <regex>

#include "core/draw_helpers.h"
#include "support/format.h"
#include "support/safe_file.h"
#include "support/text_encoding.h"
#include "support/translation.h"

namespace numvex {

namespace {

// Each run of these characters counts as a single gap, because ReadSystemLine drops the empty
// fields between neighbouring separators; backslash and tab are among them.
constexpr std::string_view SystemSeparators = " *+,-./:;=_|~\\\t";
// LoadSystemFor puts the text of any TFileError it catches in place of %s, so the user sees this
// heading first and the exact cause below it.
constexpr const char* LoadMessage = "Ошибка загрузки комбинаций системы!\r\r%s";

// "6-NN-B_IIII.dat" with its three numbers.
bool ParseSystemFileName(const std::string& name, int& numbers, int& block, int& id) {
  // The whole name must match: two or more digits for the count, any digits for the block, four or
  // more for the id, with the leading 6 fixed. "6-12-0_0000.dat" gives 12, 0 and 0, while
  // "6-7-0_0000.dat" is not listed.
  static const std::regex Pattern(R"(6-([0-9]{2,})-([0-9]+)_([0-9]{4,})\.dat)");
  std::smatch match;
  if (!std::regex_match(name, match, Pattern)) return false;
  // A digit group that TryParseInt rejects also keeps the file out of the list.
  return TryParseInt(match[1].str(), numbers) && TryParseInt(match[2].str(), block) && TryParseInt(match[3].str(), id);
}

// Splits on LF and drops one trailing CR from each line, so CR LF and LF files read the same.
// Blank lines in the middle are kept, so line numbers in errors match the file. "a\r\nb\n" gives
// {"a", "b"}, because the loop stops once start reaches the end.
std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
  return TextLines(DecodeText(ReadWholeFile(file)));
}

// Counts non-blank lines without parsing them. A missing or unreadable file counts 0, so one bad
// file never stops the listing.
int CountCombinationLines(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return 0;
  try {
    const auto lines = ReadLines(file);
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return !Trim(line).empty(); }));
  } catch (const TFileError&) {
    return 0;
  }
}

// Sets both the access and the modification time to stamp, in whole seconds. List and
// SystemFileTime report the modification time as the system's stamp.
void SetFileTimes(const std::filesystem::path& file, std::time_t stamp) {
  const timespec times[2] = {{stamp, 0}, {stamp, 0}};
  if (utimensat(AT_FDCWD, file.c_str(), times, 0) != 0)
    throw TFileError(Format(TranslateText("numvex", "Не удалось изменить время файла \"%s\": %s"),
                            {file.string(), std::strerror(errno)}));
}

// Both bounds are inclusive.
void CheckRange(const char* what, int value, int minimum, int maximum) {
  if (value < minimum || value > maximum)
    throw std::invalid_argument(Format("%s: %d вне диапазона %d..%d", {what, value, minimum, maximum}));
}

}  // namespace

// Builds two texts for the same case: the full one with the download instruction for the message
// box, and the first sentence alone for ShortText.
TSystemNotFound::TSystemNotFound(int numbers)
    : std::runtime_error(Format(
          TranslateText(
              "numvex",
              "Система для %d чисел не найдена или не загружена на компьютер!\r\rПеред системной игрой необходимо "
              "предварительно загрузить системы на Ваш компьютер через меню \"Системы\" - \"Загрузить\"."),
          {numbers})),
      FShortText(Format(TranslateText("numvex", "Система для %d чисел не найдена или не загружена на компьютер!"),
                        {numbers})) {}

// With 12, 2 and 37 the name is "6-12-2_0037.dat". %.2d turns 7 into "07", and %.4d leaves a
// longer id such as 12345 unpadded, which is the shape ParseSystemFileName reads back.
std::string SystemFileName(int numbers, int block, int id) {
  CheckRange("Количество чисел системы", numbers, SystemNumbersMin, SystemNumbersMax);
  CheckRange("Длина блока системы", block, 0, SystemBlockMax);
  CheckRange("Номер системы", id, 0, INT32_MAX);
  return Format("%d-%.2d-%d_%.4d.dat", {DrawSize, numbers, block, id});
}

// The loop runs while start <= size, so a field after the last separator is still read; start =
// size + 1 ends it. Fields are trimmed and empty ones dropped, so "01, 02  03" yields three
// fields. Fields after the sixth are ignored.
bool ReadSystemLine(std::string_view line, int lineNumber, int n, int (&positions)[DrawSize]) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (start <= line.size()) {
    std::size_t end = line.find_first_of(SystemSeparators, start);
    if (end == std::string_view::npos) end = line.size();
    std::string field = Trim(line.substr(start, end - start));
    if (!field.empty()) fields.push_back(std::move(field));
    start = end + 1;
  }
  // A line made only of blanks or separators counts as empty rather than as an error.
  if (fields.empty()) return false;
  if (fields.size() < static_cast<std::size_t>(DrawSize))
    throw TFileError(
        Format(TranslateText("numvex", "Строка %d: меньше шести позиций (\"%s\")"), {lineNumber, std::string(line)}));
  for (int k = 0; k < DrawSize; ++k) {
    std::int32_t p = 0;
    if (!TryParseInt(fields[static_cast<std::size_t>(k)], p))
      throw TFileError(
          Format(TranslateText("numvex", "Строка %d: \"%s\" не является номером позиции"), {lineNumber, fields[k]}));
    if (p < 1 || p > n)
      throw TFileError(
          Format(TranslateText("numvex", "Строка %d: позиция %d вне диапазона 1..%d"), {lineNumber, p, n}));
    // Each position is compared only with the ones already taken, so "1 2 3 3 4 5" fails at the
    // fourth field; on a throw, positions is filled only up to that field.
    if (std::find(positions, positions + k, p) != positions + k)
      throw TFileError(Format(TranslateText("numvex", "Строка %d: позиция %d повторяется"), {lineNumber, p}));
    positions[k] = p;
  }
  return true;
}

void TSystemsStore::WriteSystemFile(int numbers, int block, int id, std::time_t stamp,
                                    const std::vector<std::string>& lines) {
  // SystemFileName checks the ranges first, so a bad value throws before the folder is created or
  // anything is written.
  const std::filesystem::path file = FFolder / SystemFileName(numbers, block, id);
  std::error_code ec;
  std::filesystem::create_directories(FFolder, ec);
  if (ec)
    throw TFileError(
        Format(TranslateText("numvex", "Не удалось создать папку \"%s\": %s"), {FFolder.string(), ec.message()}));
  std::string text;
  // Every line, the last included, ends in CR LF.
  for (const std::string& line : lines) text += line + "\r\n";
  SafeWriteFile(file, text);
  // If this throws, the new file stays with the current time and the older files of the same N are
  // not removed, because removal comes after.
  SetFileTimes(file, stamp);
  // The new copy is complete: the store keeps one system per count of numbers.
  for (const TStoredSystem& stored : List())
    if (stored.Numbers == numbers && stored.File.filename() != file.filename())
      std::filesystem::remove(stored.File, ec);
}

bool TSystemsStore::SystemFileExists(int numbers, int block, int id) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(FFolder / SystemFileName(numbers, block, id), ec);
}

std::time_t TSystemsStore::SystemFileTime(int numbers, int block, int id) const {
  struct stat info {};
  const std::filesystem::path file = FFolder / SystemFileName(numbers, block, id);
  return stat(file.c_str(), &info) == 0 ? info.st_mtime : 0;
}

void TSystemsStore::DeleteSystemFile(int numbers, int block, int id) {
  std::error_code ec;
  std::filesystem::remove(FFolder / SystemFileName(numbers, block, id), ec);
}

// Iteration stops quietly at the first error, and a missing folder gives an empty list. An entry
// must match the name pattern and be a regular file. Every listed file is read in full to count
// its lines.
std::vector<TStoredSystem> TSystemsStore::List() const {
  std::vector<TStoredSystem> systems;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(FFolder, ec), end; !ec && it != end; it.increment(ec)) {
    TStoredSystem system;
    if (!ParseSystemFileName(it->path().filename().string(), system.Numbers, system.Block, system.Id)) continue;
    system.File = it->path();
    struct stat info {};
    if (stat(system.File.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    system.Time = info.st_mtime;
    system.Lines = CountCombinationLines(system.File);
    systems.push_back(std::move(system));
  }
  std::sort(systems.begin(), systems.end(), [](const TStoredSystem& a, const TStoredSystem& b) {
    return a.Numbers != b.Numbers ? a.Numbers < b.Numbers : a.File.filename() < b.File.filename();
  });
  return systems;
}

// Because List sorts by count and then by name, the first match is the first name.
std::filesystem::path TSystemsStore::FindSystemFor(int n) const {
  for (const TStoredSystem& system : List())
    if (system.Numbers == n) return system.File;
  return {};
}

// With numbers {5, 9, 17, 23, 30, 41, 44}, so n = 7, the line "1 2 3 4 5 7" becomes 5 9 17 23 30
// 44. The file's field order is kept. A position above n throws, so the system must fit exactly
// this count.
TCombsArray TSystemsStore::LoadSystemFor(const TByteArray& numbers, std::filesystem::path& file) const {
  const int n = static_cast<int>(numbers.size());
  file = FindSystemFor(n);
  // Thrown outside the try, so TSystemNotFound reaches the caller without the load heading.
  if (file.empty()) throw TSystemNotFound(n);
  try {
    TCombsArray combs;
    const std::vector<std::string> lines = ReadLines(file);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      int positions[DrawSize];
      if (!ReadSystemLine(lines[i], static_cast<int>(i) + 1, n, positions)) continue;
      TCombRec comb;
      for (int k = 0; k < DrawSize; ++k) comb.Nums[k] = numbers[static_cast<std::size_t>(positions[k] - 1)];
      combs.push_back(comb);
    }
    if (combs.empty())
      throw TFileError(Format(TranslateText("numvex", "Файл \"%s\" не содержит комбинаций"), {file.string()}));
    return combs;
  } catch (const TFileError& error) {
    throw TFileError(Format(LoadMessage, {error.what()}));
  }
}

// The count N is unknown until every line is read, so positions are checked against
// SystemNumbersMax. N is then the largest position. Each line is rewritten as two-digit positions
// with single spaces, so "1,2,3,4,5,10" becomes "01 02 03 04 05 10" and, if 10 is the largest, the
// file is "6-10-0_0000.dat".
TStoredSystem TSystemsStore::Import(const std::filesystem::path& source) {
  std::vector<std::string> lines;
  int largest = 0;
  const std::vector<std::string> text = ReadLines(source);
  for (std::size_t i = 0; i < text.size(); ++i) {
    int positions[DrawSize];
    if (!ReadSystemLine(text[i], static_cast<int>(i) + 1, SystemNumbersMax, positions)) continue;
    std::string line;
    for (int p : positions) {
      if (!line.empty()) line += ' ';
      line += Format("%.2d", {p});
      largest = std::max(largest, p);
    }
    lines.push_back(std::move(line));
  }
  if (lines.empty())
    throw TFileError(Format(TranslateText("numvex", "Файл \"%s\" не содержит комбинаций"), {source.string()}));
  // A file whose positions all lie in 1..6 covers fewer numbers than any system may.
  if (largest < SystemNumbersMin)
    throw TFileError(Format(TranslateText("numvex", "Система должна охватывать от %d до %d чисел"),
                            {SystemNumbersMin, SystemNumbersMax}));
  // WriteSystemFile also removes any other stored system with the same N, so the import replaces
  // it.
  WriteSystemFile(largest, 0, 0, std::time(nullptr), lines);
  TStoredSystem stored;
  stored.Numbers = largest;
  stored.File = FFolder / SystemFileName(largest, 0, 0);
  // Read back from the file, so the time equals what List reports later; it is 0 if stat fails.
  stored.Time = SystemFileTime(largest, 0, 0);
  stored.Lines = static_cast<int>(lines.size());
  return stored;
}

}  // namespace numvex
