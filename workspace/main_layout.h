// The main window's keys of the layout file, window placements and list columns.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numvex {

class TIniFile;

/// The lengths, heights and view options of the main window. Heights and widths whose default is
/// the designed size of a control hold the designed value given by the window.
struct TMainLayout {
  int LeftPanelWidth = 420;
  int DrawsStatLen = 1000;
  int DrawsStatHeight = 200;
  int DrawsGraphLen = 100;
  int FiltersHeight = 150;
  int LayoutLen = 100;
  std::array<int, 5> LayoutCompareLen = {50, 100, 200, 300, 400};
  int LayoutCompareHeight = 150;
  int WeekLen = 1000;
  int WeekHeight = 200;
  int WeekChartMode = 0;
  bool WeekChartType = false;
  bool AutoUpdates = true;
  int DownloadDrawsOnStart = 0;  ///< 0 ask, 1 download without asking, 2 never
  bool ScriptLogEnabled = false;
  bool StakesLogEnabled = false;
  bool StakesScrollEnabled = true;
  bool StakesCheckOnLine = true;
  bool ColorCard = true;
  bool ColorCardSequences = true;
  bool LayoutGradient = true;
  bool PrefetchsEnabled = false;
  bool ShowTotalLine = true;
  int RatingsEffMode = 1;
  bool ScriptLibraryOn = true;
  int ScriptLibraryHeight = 150;
  int ScriptLibraryFilter = 2;
  bool TabGraphs = true;
  bool TabCard = true;
  bool TabLayout = true;
  bool TabWeek = true;
  bool TabTables = true;
  bool SystemsEnabled = true;
  bool FirstRun = false;
  int Language = 1033;
};

/// Reads the keys of the section; a missing key keeps the value of designed. Numbers are clamped
/// to the ranges of their fields.
TMainLayout ReadMainLayout(const TIniFile& ini, std::string_view section, const TMainLayout& designed);
/// Writes the keys that the window stores when it closes (sizes and lengths).
void WriteMainLayoutOnClose(TIniFile& ini, std::string_view section, const TMainLayout& layout);

/// The placement of a window: flags, show state, screen density, the minimised and maximised
/// positions and the normal rectangle (left, top, right, bottom).
struct TWindowPlacement {
  int Flags = 0;
  int ShowCmd = 1;
  int PixelsPerInch = 96;
  std::array<int, 4> MinMaxPos = {-1, -1, -1, -1};
  std::array<int, 4> NormPos = {0, 0, 0, 0};
};

/// Show states of the placement.
enum class TShowState { Normal, Minimised, Maximised };
TShowState ShowStateOf(int showCmd);

/// Reads the placement: the keys of the screen resolution first, the plain keys when those are
/// missing. None when no normal rectangle is stored or its left edge is not left of its right edge.
std::optional<TWindowPlacement> ReadWindowPlacement(const TIniFile& ini, std::string_view section, int screenWidth,
                                                    int screenHeight);
/// Writes all seven keys (plain and resolution-specific).
void WriteWindowPlacement(TIniFile& ini, std::string_view section, const TWindowPlacement& placement, int screenWidth,
                          int screenHeight);

/// Four integers separated by blanks or commas; none when fewer than four read.
std::optional<std::array<int, 4>> ParseFourInts(std::string_view text);

}  // namespace numvex
