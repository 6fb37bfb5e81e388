// Settings files: sections of key=value lines, read and written whole.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace numvex {

/// An INI file held in memory. Section and key names compare case-insensitively; order is kept.
/// Reading takes UTF-8 or Windows-1251; writing is UTF-8 through a safe rewrite.
class TIniFile {
 public:
  TIniFile() = default;
  /// Reads the file when it exists; a missing file is an empty one.
  explicit TIniFile(std::filesystem::path path);

  const std::filesystem::path& Path() const { return FPath; }
  void LoadFromText(std::string_view text);
  std::string ToText() const;
  /// Writes the whole file (safe rewrite); throws TFileError.
  void Flush() const;

  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view key) const;
  std::vector<std::string> Sections() const;
  std::vector<std::string> Keys(std::string_view section) const;

  std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const;
  /// A value that is not an integer gives the default.
  int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;
  bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;
  /// "." and "," both read as the decimal separator; a value that is not a number gives the default.
  long double ReadFloat(std::string_view section, std::string_view key, long double defaultValue) const;

  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, long long value);
  /// Written as 1 or 0.
  void WriteBool(std::string_view section, std::string_view key, bool value);
  /// Written with "." and up to 15 significant digits.
  void WriteFloat(std::string_view section, std::string_view key, long double value);

  void EraseSection(std::string_view section);
  void DeleteKey(std::string_view section, std::string_view key);

 private:
  struct TEntry {
    std::string Key;
    std::string Value;
  };
  struct TSection {
    std::string Name;
    std::vector<TEntry> Entries;
  };
  const TSection* FindSection(std::string_view name) const;
  TSection& SectionFor(std::string_view name);

  std::filesystem::path FPath;
  std::vector<TSection> FSections;
};

}  // namespace numvex
