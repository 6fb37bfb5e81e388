// For every recent draw, how many of its predecessors share 1, 2, 3 … numbers with it: the lines of
// the repeats list and the chart over them.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/NumvexUtils.h"
#include "support/graph_series.h"

namespace numvex {

class THost;

/// How far the analysis looks: the newest draws it lists and the older draws each is compared with.
struct TRepeatsSettings {
  int DrawsLength = 100;
  int DrawsDeep = 100;
};

/// One line of the list: a draw, a count of common numbers, and the older draws that share exactly
/// that many numbers with it, newest first.
struct TRepeatsLine {
  std::int32_t Draw = 0;
  int Matches = 0;
  std::vector<std::int32_t> Draws;
  int Repeats() const { return static_cast<int>(Draws.size()); }
};

/// The columns of the list.
enum class TRepeatsColumn { Draw, Matches, Repeats, DrawList };
constexpr int RepeatsColumnCount = 4;

/// The list of the analysis: newest draw first; the lines of one draw in the order in which their match
/// counts are first met, scanning its older draws newest first. A draw that shares no number with any
/// of the draws it is compared with has no line.
class TRepeatsAnalysis {
 public:
  /// Compares each of the last DrawsLength draws with the DrawsDeep draws before it (fewer at the start
  /// of the archive), in the busy state with the progress window "Идет сбор статистики....", one step
  /// per listed draw. The whole archive counts: the draws offset does not apply here.
  void Compute(const TDrawsArray& draws, const TRepeatsSettings& settings, THost& host);

  const std::vector<TRepeatsLine>& Lines() const { return FLines; }
  /// The largest count of common numbers met, 0 when none.
  int LargestMatches() const { return FLargestMatches; }

  /// The caption and the text of a cell as the list shows them.
  static const char* ColumnCaption(TRepeatsColumn column);
  std::string CellText(std::size_t row, TRepeatsColumn column) const;

  /// One series "Совпадений: m" for each m from 1 to the largest, with (draw number, repeats) of the
  /// lines of that m, oldest draw first; the progress window "Создание графиков..." steps once per line.
  std::vector<TGraphSeries> Graph(THost& host) const;

 private:
  std::vector<TRepeatsLine> FLines;
  int FLargestMatches = 0;
};

}  // namespace numvex
