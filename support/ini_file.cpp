// Settings files: sections of key=value lines, read and written whole.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ini_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "support/format.h"
#include "support/safe_file.h"
#include "support/text_encoding.h"
#include "support/translation.h"

namespace numvex {

namespace {

// A line break inside a value would split it into two lines of the file on the next read.
std::string OneLine(std::string_view text) {
  // Carriage returns go as well as line feeds, so a value holding "a\r\nb" is stored as "a  b",
  // with two spaces.
  std::string out(text);
  std::replace_if(
      out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return out;
}

// Splits only on '\n'. A trailing newline adds no empty last line, but an empty line inside stays:
// "a\n\nb" gives "a", "" and "b". The views point into text, so text must outlive them.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Decimal, or hexadecimal with "$" or "0x" as the system reader takes them.
bool ParseInteger(std::string_view text, long long& value) {
  // A leading sign is taken off first and applied to the magnitude at the end, so "-$10" gives
  // -16.
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (text.starts_with('$')) {
    base = 16;
    text.remove_prefix(1);
  } else if (text.starts_with("0x") || text.starts_with("0X")) {
    base = 16;
    text.remove_prefix(2);
  }
  unsigned long long magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
  // Rejects empty digits, text that from_chars cannot read, and trailing characters, so "12abc"
  // and "$" both fail.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return false;
  // The magnitude must fit a positive long long even when negated, so INT64_MIN itself is not
  // accepted.
  if (magnitude > static_cast<unsigned long long>(INT64_MAX)) return false;
  value = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
  return true;
}

// Shortest general form with up to 15 significant digits: "0.1", "12", "1.5E20", "1E-10".
std::string FloatValueText(long double value) {
  // Zero and non-finite values are both written as "0".
  if (value == 0 || !std::isfinite(value)) return "0";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15Lg", value);
  std::string text = buffer;
  const std::size_t e = text.find('e');
  if (e == std::string::npos) return text;
  std::string mantissa = text.substr(0, e);
  std::string exponent = text.substr(e + 1);
  const bool negative = exponent.starts_with('-');
  // Drops the exponent's sign and leading zeros; the sign comes back only for a negative exponent.
  // For example "1.5e+20" becomes "1.5E20" and "1e-10" becomes "1E-10".
  exponent.erase(0, exponent.find_first_not_of("+-0"));
  return mantissa + "E" + (negative ? "-" : "") + (exponent.empty() ? "0" : exponent);
}

}  // namespace

bool ParseFloat(std::string_view text, long double& value) {
  // from_chars takes no leading '+', so it is removed here; a lone "+" leaves empty text and
  // fails.
  std::string normal(text.starts_with('+') ? text.substr(1) : text);
  std::replace(normal.begin(), normal.end(), ',', '.');
  const char* end = normal.data() + normal.size();
  const auto [stop, error] = std::from_chars(normal.data(), end, value, std::chars_format::general);
  // The whole text must be read. from_chars also reads "inf" and "nan", so isfinite makes those
  // fail, and out-of-range input sets error.
  return !normal.empty() && error == std::errc() && stop == end && std::isfinite(value);
}

TIniFile::TIniFile(std::filesystem::path path) : FPath(std::move(path)) {
  std::error_code ec;
  // exists with an error code reports false instead of throwing, so a path that cannot be checked
  // also counts as a missing file. A read failure still throws from ReadWholeFile.
  if (std::filesystem::exists(FPath, ec)) LoadFromText(ReadWholeFile(FPath));
}

TIniFile TIniFile::ReadOrEmpty(std::filesystem::path path) {
  try {
    return TIniFile(path);
  } catch (const std::exception& error) {
    TIniFile empty;
    empty.FPath = std::move(path);
    empty.FReadError = error.what();
    return empty;
  }
}

void TIniFile::LoadFromText(std::string_view text) {
  // Both containers are cleared together because FSectionIndex holds positions into FSections.
  FSections.clear();
  FSectionIndex.clear();
  // decoded must live through the loop, because SplitLines returns views into it.
  const std::string decoded = DecodeText(text);
  TSection* current = nullptr;
  for (std::string_view rawLine : SplitLines(decoded)) {
    const std::string line = Trim(rawLine);
    if (line.empty() || line[0] == ';') continue;
    if (line.front() == '[') {
      const std::size_t close = line.find(']');
      current = &SectionFor(
          Trim(std::string_view(line).substr(1, close == std::string::npos ? std::string::npos : close - 1)));
      continue;
    }
    const std::size_t equals = line.find('=');
    // Key lines before the first section header are dropped.
    if (current == nullptr || equals == std::string::npos) continue;  // no section yet, or not a key line
    // Only the first '=' splits, so "a=b=c" gives key "a" and value "b=c". A line such as "=5" has
    // an empty key and is skipped.
    const std::string key = Trim(std::string_view(line).substr(0, equals));
    if (key.empty()) continue;
    // The first of two equal keys is the one a reader sees; the second is dropped.
    if (current->Keys.emplace(LowerCase(key), current->Entries.size()).second)
      current->Entries.push_back({key, Trim(std::string_view(line).substr(equals + 1))});
  }
}

std::string TIniFile::ToText() const {
  std::string text;
  for (const auto& section : FSections) {
    // A blank line separates sections. A section without entries is still written as its header.
    if (!text.empty()) text += '\n';
    text += "[" + section.Name + "]\n";
    for (const auto& entry : section.Entries) text += entry.Key + "=" + entry.Value + "\n";
  }
  return text;
}

void TIniFile::Flush() const {
  if (FPath.empty()) throw TFileError(TranslateText("numvex", "Не задано имя файла настроек"));
  if (ReadFailed())
    throw TFileError(Format(TranslateText("numvex",
                                          "Файл \"%s\" не был прочитан при запуске программы; запись отменена, "
                                          "чтобы не потерять его содержимое."),
                            {FPath.string()}));
  // Both checks run before anything is written, so a thrown TFileError leaves the file untouched.
  SafeWriteFile(FPath, ToText());
}

const TIniFile::TSection* TIniFile::FindSection(std::string_view name) const {
  const auto found = FSectionIndex.find(LowerCase(name));
  // The pointer goes into FSections. A later SectionFor that adds a section may reallocate the
  // vector and make it dangle.
  return found == FSectionIndex.end() ? nullptr : &FSections[found->second];
}

TIniFile::TSection& TIniFile::SectionFor(std::string_view name) {
  // The name goes through OneLine before both the index and the stored name, so the "[name]" line
  // that ToText writes stays on one line.
  const auto [position, added] = FSectionIndex.emplace(LowerCase(OneLine(name)), FSections.size());
  if (added) FSections.push_back({OneLine(name), {}, {}});
  return FSections[position->second];
}

const TIniFile::TEntry* TIniFile::FindEntry(const TSection& section, std::string_view key) {
  const auto found = section.Keys.find(LowerCase(key));
  return found == section.Keys.end() ? nullptr : &section.Entries[found->second];
}

void TIniFile::RebuildSectionIndex() {
  FSectionIndex.clear();
  // Run after sections are erased, because every position after the erased one has shifted.
  for (std::size_t i = 0; i < FSections.size(); ++i) FSectionIndex.emplace(LowerCase(FSections[i].Name), i);
}

bool TIniFile::SectionExists(std::string_view section) const { return FindSection(section) != nullptr; }

bool TIniFile::ValueExists(std::string_view section, std::string_view key) const {
  const TSection* found = FindSection(section);
  return found != nullptr && FindEntry(*found, key) != nullptr;
}

std::vector<std::string> TIniFile::Sections() const {
  std::vector<std::string> names;
  for (const auto& section : FSections) names.push_back(section.Name);
  return names;
}

std::vector<std::string> TIniFile::Keys(std::string_view section) const {
  std::vector<std::string> keys;
  if (const TSection* found = FindSection(section))
    for (const auto& entry : found->Entries) keys.push_back(entry.Key);
  return keys;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const {
  const TSection* found = FindSection(section);
  const TEntry* entry = found == nullptr ? nullptr : FindEntry(*found, key);
  return entry == nullptr ? std::string(defaultValue) : entry->Value;
}

int TIniFile::ReadInteger(std::string_view section, std::string_view key, int defaultValue) const {
  long long value = 0;
  // Values outside int fall back to the default, as do non-integers. "$FF" gives 255, while
  // "3000000000" and "abc" give defaultValue.
  if (!ParseInteger(ReadString(section, key, ""), value) || value < INT32_MIN || value > INT32_MAX) return defaultValue;
  return static_cast<int>(value);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
  // Any nonzero integer reads as true. A value such as "true" is not an integer, so it gives the
  // default.
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

long double TIniFile::ReadFloat(std::string_view section, std::string_view key, long double defaultValue) const {
  long double value = 0;
  return ParseFloat(ReadString(section, key, ""), value) ? value : defaultValue;
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  TSection& target = SectionFor(section);
  // Key and value are flattened to one line and trimmed, so they read back as written.
  std::string cleanValue = Trim(OneLine(value));
  const std::string cleanKey = Trim(OneLine(key));
  const auto [position, added] = target.Keys.emplace(LowerCase(cleanKey), target.Entries.size());
  // A new key is appended at the end. An existing key (compared case-insensitively) keeps its
  // spelling and position and only its value changes.
  if (added)
    target.Entries.push_back({cleanKey, std::move(cleanValue)});
  else
    target.Entries[position->second].Value = std::move(cleanValue);
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, long long value) {
  WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void TIniFile::WriteFloat(std::string_view section, std::string_view key, long double value) {
  // A non-finite value is written as "0".
  WriteString(section, key, FloatValueText(value));
}

void TIniFile::EraseSection(std::string_view section) {
  // Every section whose name matches under SameText is removed, and the index is rebuilt only when
  // something was removed.
  if (std::erase_if(FSections, [&](const TSection& s) { return SameText(s.Name, section); }) > 0) RebuildSectionIndex();
}

void TIniFile::DeleteKey(std::string_view section, std::string_view key) {
  const auto found = FSectionIndex.find(LowerCase(section));
  if (found == FSectionIndex.end()) return;
  TSection& target = FSections[found->second];
  if (std::erase_if(target.Entries, [&](const TEntry& entry) { return SameText(entry.Key, key); }) == 0) return;
  target.Keys.clear();
  // Every entry matching the key is erased, and the key index is rebuilt because the positions
  // after it have shifted.
  for (std::size_t i = 0; i < target.Entries.size(); ++i) target.Keys.emplace(LowerCase(target.Entries[i].Key), i);
}

}  // namespace numvex
