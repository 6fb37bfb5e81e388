// One section of the window-layout file.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/layout_section.h"

#include <algorithm>
#include <cstdlib>

#include "support/format.h"
#include "support/ini_file.h"

namespace numvex {

namespace {

std::string ColumnKey(std::string_view list, std::size_t i) {
  // For example, list "Grid" and i 2 give "Grid.Column2".
  return Format("%s.Column%d", {list, static_cast<long long>(i)});
}

}  // namespace

bool TLayoutSection::ReadBool(std::string_view key, bool defaultValue) const {
  return FIni.ReadBool(FSection, key, defaultValue);
}

int TLayoutSection::ReadInt(std::string_view key, int defaultValue) const {
  return FIni.ReadInteger(FSection, key, defaultValue);
}

void TLayoutSection::WriteBool(std::string_view key, bool value) {
  FIni.WriteBool(FSection, key, value);
  // Flush may throw TFileError, for instance when the file could not be read at start.
  FIni.Flush();
}

void TLayoutSection::WriteInt(std::string_view key, int value) {
  FIni.WriteInteger(FSection, key, value);
  FIni.Flush();
}

void TLayoutSection::ReadColumnWidths(std::string_view list, std::vector<int>& widths) const {
  for (std::size_t i = 0; i < widths.size(); ++i)
    widths[i] = std::clamp(FIni.ReadInteger(FSection, ColumnKey(list, i), widths[i]), 0, 10000);
}

void TLayoutSection::WriteColumnWidths(std::string_view list, const std::vector<int>& widths) {
  // Unlike WriteBool and WriteInt, this does not flush, so the widths reach disk at the next
  // Flush.
  for (std::size_t i = 0; i < widths.size(); ++i) FIni.WriteInteger(FSection, ColumnKey(list, i), widths[i]);
}

bool TLayoutSection::ReadSortType(std::string_view list, int& column, bool& descending) const {
  const std::string text = FIni.ReadString(FSection, Format("%s.SortType", {list}), "");
  const auto comma = text.find(',');
  if (comma == std::string::npos) return false;
  char* end = nullptr;
  const long c = std::strtol(text.c_str(), &end, 10);
  // The column number must end exactly at the comma. "x,1" and "3 ,1" return false and leave
  // column and descending unchanged.
  if (end != text.c_str() + comma) return false;
  column = static_cast<int>(std::clamp<long>(c, 0, 1000));
  // "3,1" gives column 3, descending. Text after the comma that is not a number reads as 0,
  // meaning ascending.
  descending = std::atoi(text.c_str() + comma + 1) != 0;
  return true;
}

void TLayoutSection::WriteSortType(std::string_view list, int column, bool descending) {
  // This does not flush either; the value is written at the next Flush.
  FIni.WriteString(FSection, Format("%s.SortType", {list}), Format("%d,%d", {column, descending ? 1 : 0}));
}

}  // namespace numvex
