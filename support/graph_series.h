// One line of a chart as the engine hands it to the graph windows.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace numvex {

/// One series of the graph window: points and value marks as asked, a colour 0xRRGGBB (−1: the
/// chart's own), and whether only the line is drawn.
struct TGraphSeries {
  std::string Title;
  std::int32_t Color = -1;
  bool Marks = true;
  bool LineOnly = false;
  std::vector<std::pair<double, double>> Points;
};

}  // namespace numvex
