// One section of the window-layout file, as the parts of a window read and write their own keys.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace numvex {

class TIniFile;

class TLayoutSection {
 public:
  TLayoutSection(TIniFile& ini, std::string section) : FIni(ini), FSection(std::move(section)) {}

  TIniFile& Ini() const { return FIni; }
  const std::string& Name() const { return FSection; }

  bool ReadBool(std::string_view key, bool defaultValue) const;
  int ReadInt(std::string_view key, int defaultValue) const;
  /// Writes the key and the file at once (a switch is kept even when the program ends abruptly).
  void WriteBool(std::string_view key, bool value);
  void WriteInt(std::string_view key, int value);

  /// Column widths "%s.Column%d" of a list: widths keeps its value for a missing key.
  void ReadColumnWidths(std::string_view list, std::vector<int>& widths) const;
  void WriteColumnWidths(std::string_view list, const std::vector<int>& widths);
  /// Sort column and direction "%s.SortType" ("%d,%d"); false when missing or malformed.
  bool ReadSortType(std::string_view list, int& column, bool& descending) const;
  void WriteSortType(std::string_view list, int column, bool descending);

 private:
  TIniFile& FIni;
  std::string FSection;
};

}  // namespace numvex
