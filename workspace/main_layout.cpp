// The main window's keys of the layout file, window placements and list columns.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/main_layout.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "support/format.h"
#include "support/ini_file.h"

namespace numvex {

namespace {

// Lengths have no upper bound of their own: with INT_MAX as Max, the clamp in ReadMainLayout only
// lifts values below Min.
constexpr int MaxLength = INT_MAX;

// One integer key with the range of its field.
struct TIntKey {
  const char* Key;
  int TMainLayout::*Field;
  // Min and Max are inclusive and apply only when reading; WriteMainLayoutOnClose writes the field
  // as it stands.
  int Min;
  int Max;
};

// One boolean key.
struct TBoolKey {
  const char* Key;
  bool TMainLayout::*Field;
};

// Read order of the window's creation; the "on close" ones are written when the window closes.
constexpr TIntKey IntKeys[] = {
    {"LeftPanelWidth", &TMainLayout::LeftPanelWidth, 0, 10000},
    {"DrawsStatLen", &TMainLayout::DrawsStatLen, 1, MaxLength},
    {"DrawsStatHeight", &TMainLayout::DrawsStatHeight, 0, 10000},
    {"DrawsGraphLen", &TMainLayout::DrawsGraphLen, 1, MaxLength},
    {"FiltersHeight", &TMainLayout::FiltersHeight, 0, 10000},
    {"LayoutLen", &TMainLayout::LayoutLen, 1, MaxLength},
    {"WeekLen", &TMainLayout::WeekLen, 1, MaxLength},
    {"WeekHeight", &TMainLayout::WeekHeight, 0, 10000},
    {"LayoutCompareHeight", &TMainLayout::LayoutCompareHeight, 0, 10000},
    {"ScriptLibraryHeight", &TMainLayout::ScriptLibraryHeight, 0, 10000},
    {"ScriptLibraryFilter", &TMainLayout::ScriptLibraryFilter, 0, 100},
    // Read at start only.
    {"WeekChartMode", &TMainLayout::WeekChartMode, 0, 100},
    {"DownloadDrawsOnStart", &TMainLayout::DownloadDrawsOnStart, 0, 2},
    {"RatingsEffMode", &TMainLayout::RatingsEffMode, 0, 100},
    {"Language", &TMainLayout::Language, 0, MaxLength},
};
// The first 11 entries of IntKeys, LeftPanelWidth through ScriptLibraryFilter, are written on
// close, and the entries from WeekChartMode on are only read. A key inserted before WeekChartMode
// without raising this count pushes ScriptLibraryFilter out of the written set.
constexpr std::size_t IntKeysWrittenOnClose = 11;

// Read by ReadMainLayout only; WriteMainLayoutOnClose never writes these keys back.
constexpr TBoolKey BoolKeys[] = {
    {"WeekChartType", &TMainLayout::WeekChartType},
    {"AutoUpdates", &TMainLayout::AutoUpdates},
    {"ScriptLogEnabled", &TMainLayout::ScriptLogEnabled},
    {"StakesLogEnabled", &TMainLayout::StakesLogEnabled},
    {"StakesScrollEnabled", &TMainLayout::StakesScrollEnabled},
    {"StakesCheckOnLine", &TMainLayout::StakesCheckOnLine},
    {"ColorCard", &TMainLayout::ColorCard},
    {"ColorCardSequences", &TMainLayout::ColorCardSequences},
    {"LayoutGradient", &TMainLayout::LayoutGradient},
    {"PrefetchsEnabled", &TMainLayout::PrefetchsEnabled},
    {"ShowTotalLine", &TMainLayout::ShowTotalLine},
    {"ScriptLibraryOn", &TMainLayout::ScriptLibraryOn},
    {"TabGraphs", &TMainLayout::TabGraphs},
    {"TabCard", &TMainLayout::TabCard},
    {"TabLayout", &TMainLayout::TabLayout},
    {"TabWeek", &TMainLayout::TabWeek},
    {"TabTables", &TMainLayout::TabTables},
    {"SystemsEnabled", &TMainLayout::SystemsEnabled},
    {"FirstRun", &TMainLayout::FirstRun},
};

// Keys count from 1: index 0 gives "LayoutCompareLen1" and index 4 gives "LayoutCompareLen5".
std::string CompareLenKey(std::size_t i) { return "LayoutCompareLen" + std::to_string(i + 1); }

// Uses the comma-separated form that ParseFourInts reads back: {10, 20, 800, 600} gives
// "10,20,800,600".
std::string FourIntsText(const std::array<int, 4>& v) { return Format("%d,%d,%d,%d", {v[0], v[1], v[2], v[3]}); }

// Suffixes the key with the screen size, so "NormPos" at 1920 by 1080 gives "NormPos_1920x1080".
std::string ResolutionKey(std::string_view key, int width, int height) {
  return Format("%s_%dx%d", {key, width, height});
}

}  // namespace

TMainLayout ReadMainLayout(const TIniFile& ini, std::string_view section, const TMainLayout& designed) {
  TMainLayout layout = designed;
  // The designed value is the default of ReadInteger, so a missing key yields it, clamped like a
  // stored value: a stored DownloadDrawsOnStart of 5 becomes 2, and a LeftPanelWidth of -3 becomes
  // 0.
  for (const TIntKey& key : IntKeys)
    layout.*key.Field = std::clamp(ini.ReadInteger(section, key.Key, designed.*key.Field), key.Min, key.Max);
  // Compare lengths have only a lower bound: a stored 0 becomes 1, and any larger value is kept.
  for (std::size_t i = 0; i < layout.LayoutCompareLen.size(); ++i)
    layout.LayoutCompareLen[i] = std::max(1, ini.ReadInteger(section, CompareLenKey(i), designed.LayoutCompareLen[i]));
  for (const TBoolKey& key : BoolKeys) layout.*key.Field = ini.ReadBool(section, key.Key, designed.*key.Field);
  return layout;
}

// Writes the first IntKeysWrittenOnClose table entries and the five compare lengths, unclamped;
// the ints read only at start and all bools stay as stored.
void WriteMainLayoutOnClose(TIniFile& ini, std::string_view section, const TMainLayout& layout) {
  for (std::size_t i = 0; i < IntKeysWrittenOnClose; ++i)
    ini.WriteInteger(section, IntKeys[i].Key, layout.*IntKeys[i].Field);
  for (std::size_t i = 0; i < layout.LayoutCompareLen.size(); ++i)
    ini.WriteInteger(section, CompareLenKey(i), layout.LayoutCompareLen[i]);
}

// showCmd 2, 6 and 7 give Minimised and 3 gives Maximised; any other number, including 0 and 1,
// gives Normal.
TShowState ShowStateOf(int showCmd) {
  switch (showCmd) {
    case 2:
    case 6:
    case 7:
      return TShowState::Minimised;
    case 3:
      return TShowState::Maximised;
    default:
      return TShowState::Normal;
  }
}

// Copies the view into a std::string because strtol needs a null-terminated buffer, which a
// string_view need not end in.
std::optional<std::array<int, 4>> ParseFourInts(std::string_view text) {
  std::array<int, 4> result{};
  std::size_t read = 0;
  std::string rest(text);
  const char* p = rest.c_str();
  // Before each number the loop skips blanks, commas and tabs. Separators are optional because
  // strtol stops at the first character that can't continue a number, so "1-2-3-4" reads 1, -2,
  // -3, -4. Text after the fourth number is ignored.
  while (read < 4) {
    while (*p == ' ' || *p == ',' || *p == '\t') ++p;
    char* end = nullptr;
    const long value = std::strtol(p, &end, 10);
    // Missing digits where a number is due end the parse: "1,2,3" fails at its end, and empty text
    // fails at once.
    if (end == p) return std::nullopt;
    // A value beyond the int range is clamped to INT_MIN or INT_MAX rather than wrapped.
    result[read++] = static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
    p = end;
  }
  return result;
}

std::optional<TWindowPlacement> ReadWindowPlacement(const TIniFile& ini, std::string_view section, int screenWidth,
                                                    int screenHeight) {
  // Tries the resolution key first and the plain key only when that one is empty or missing: at
  // 1920 by 1080, "NormPos_1920x1080" and then "NormPos".
  auto readFour = [&](std::string_view key) {
    std::string text = ini.ReadString(section, ResolutionKey(key, screenWidth, screenHeight), "");
    if (text.empty()) text = ini.ReadString(section, key, "");
    return ParseFourInts(text);
  };
  const auto normal = readFour("NormPos");
  // Only left against right is checked: "500,0,500,400" is rejected, while a top below the bottom
  // passes.
  if (!normal || (*normal)[0] >= (*normal)[2]) return std::nullopt;
  TWindowPlacement placement;
  placement.NormPos = *normal;
  // A missing or unreadable MinMaxPos keeps the default {-1, -1, -1, -1} instead of failing the
  // read.
  if (const auto minMax = readFour("MinMaxPos")) placement.MinMaxPos = *minMax;
  // Flags, ShowCmd and PixelsPerInch use plain keys only, with defaults 0, 1 and 96.
  placement.Flags = ini.ReadInteger(section, "Flags", 0);
  placement.ShowCmd = ini.ReadInteger(section, "ShowCmd", 1);
  placement.PixelsPerInch = ini.ReadInteger(section, "PixelsPerInch", 96);
  return placement;
}

// Writes both forms, so a later run at a resolution without its own keys falls back to the plain
// positions written last.
void WriteWindowPlacement(TIniFile& ini, std::string_view section, const TWindowPlacement& placement, int screenWidth,
                          int screenHeight) {
  ini.WriteInteger(section, "Flags", placement.Flags);
  ini.WriteInteger(section, "ShowCmd", placement.ShowCmd);
  ini.WriteInteger(section, "PixelsPerInch", placement.PixelsPerInch);
  ini.WriteString(section, "MinMaxPos", FourIntsText(placement.MinMaxPos));
  ini.WriteString(section, "NormPos", FourIntsText(placement.NormPos));
  ini.WriteString(section, ResolutionKey("MinMaxPos", screenWidth, screenHeight), FourIntsText(placement.MinMaxPos));
  ini.WriteString(section, ResolutionKey("NormPos", screenWidth, screenHeight), FourIntsText(placement.NormPos));
}

}  // namespace numvex
