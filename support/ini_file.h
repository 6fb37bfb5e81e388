// Settings files: sections of key=value lines, read and written whole.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace numvex {

/// A number as settings files hold it: "." or "," as the decimal separator, an optional exponent;
/// only finite values count.
bool ParseFloat(std::string_view text, long double& value);

/// An INI file held in memory. Section and key names compare case-insensitively; order is kept,
/// and of two equal keys in one section the first is the one read. Reading takes UTF-8 or
/// Windows-1251; writing is UTF-8 through a safe rewrite. Lookups go through an index, so reading a
/// file of any size is linear.
class TIniFile {
 public:
  TIniFile() = default;
  /// Reads the file when it exists; a missing file is an empty one. Throws TFileError when the file
  /// exists but cannot be read.
  explicit TIniFile(std::filesystem::path path);
  /// Reads the file as the constructor does, but a file that cannot be read (a folder, no
  /// permission) gives an empty one that remembers why and is never written over: the program goes
  /// on with the defaults and the file keeps what it holds.
  static TIniFile ReadOrEmpty(std::filesystem::path path);

  const std::filesystem::path& Path() const { return FPath; }
  /// The reason the file could not be read by ReadOrEmpty; empty when it was read.
  const std::string& ReadError() const { return FReadError; }
  bool ReadFailed() const { return !FReadError.empty(); }
  void LoadFromText(std::string_view text);
  std::string ToText() const;
  /// Writes the whole file (safe rewrite); throws TFileError, also when the file could not be read.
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
  /// Positions by folded name (Latin and Cyrillic letters in lower case).
  using TIndex = std::unordered_map<std::string, std::size_t>;
  struct TSection {
    std::string Name;
    std::vector<TEntry> Entries;
    TIndex Keys;
  };
  const TSection* FindSection(std::string_view name) const;
  TSection& SectionFor(std::string_view name);
  static const TEntry* FindEntry(const TSection& section, std::string_view key);
  void RebuildSectionIndex();

  std::filesystem::path FPath;
  std::string FReadError;
  std::vector<TSection> FSections;
  TIndex FSectionIndex;
};

}  // namespace numvex
