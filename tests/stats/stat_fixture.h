// A registry over a small or the real archive, for the statistics tests and benchmarks.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fstream>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "stats/framework/NumvexFilters.h"
#include "stats/framework/stat_evaluation.h"
#include "support/recording_host.h"
#include "support_lib/test_data.h"
#include "workspace/draw_csv.h"

namespace numvex::testing {

inline TDrawRec MakeDraw(int number, std::initializer_list<int> nums, int extra = 0) {
  TDrawRec draw;
  draw.Number = number;
  int i = 0;
  for (int n : nums) draw.Nums[i++] = static_cast<std::uint8_t>(n);
  draw.Extra = static_cast<std::uint8_t>(extra);
  return draw;
}

inline TCombRec MakeComb(std::initializer_list<int> nums) {
  TCombRec comb;
  int i = 0;
  for (int n : nums) comb.Nums[i++] = static_cast<std::uint8_t>(n);
  return comb;
}

/// The real draw history (5 060 draws), read from its CSV form.
inline TDrawsArray LoadRealDraws() {
  std::ifstream in(RealDrawsCsv());
  if (!in) throw std::runtime_error("the real draw history is missing");
  TDrawsArray draws;
  std::string line;
  while (std::getline(in, line)) {
    TDrawRec draw;
    if (DrawFromCsvFields(SplitCsvFields(line), static_cast<int>(draws.size()), draw)) draws.push_back(draw);
  }
  return draws;
}

/// A registry built over its own archive.
struct TStatFixture {
  explicit TStatFixture(TDrawsArray draws = {}) : Draws(std::move(draws)) {
    List.Draws = &Draws;
    List.BuildRegistry();
  }
  const TStatMethod& Method(const std::string& code) const {
    const int i = List.IndexOfCode(code);
    if (i < 0) throw std::runtime_error("no method " + code);
    return List.Item(i);
  }
  std::unique_ptr<TCustomStat> Create(const std::string& code) const { return Method(code).CreateStat(List); }
  /// The whole archive as the window, without comparison.
  TStatEvaluation EvaluateAll(const std::string& code, bool sorted = false) const {
    const int count = static_cast<int>(Draws.size());
    return EvaluateMethod(List, Method(code), AnalysisWindow(count, 0, count), {sorted, false}, nullptr);
  }

  TRecordingHost Host;
  TDrawsArray Draws;
  TStatList List;
};

/// The row with K0 = k0 (K1..K3 zero); a failed test when missing.
inline const TStatDrawRec* FindRow(const TStatDrawArray& rows, int k0, int k1 = 0) {
  for (const auto& row : rows)
    if (row.Key[0] == k0 && row.Key[1] == k1 && row.Key[2] == 0 && row.Key[3] == 0) return &row;
  return nullptr;
}

}  // namespace numvex::testing
