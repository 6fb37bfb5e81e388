// A registry over a small or the real archive, for the statistics tests and benchmarks.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

#include "stats/framework/NumvexFilters.h"
#include "stats/framework/prefetch.h"
#include "stats/framework/stat_evaluation.h"
#include "stats/framework/stat_filter.h"
#include "stats/framework/stat_preferences.h"
#include "support/recording_host.h"
#include "support_lib/record_fixture.h"
#include "support_lib/test_data.h"
#include "workspace/draw_csv.h"

namespace numvex::testing {

/// The real draw history, read from its CSV form.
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

  /// The display name of the method with this code, as the method lists show it.
  std::string DisplayName(const std::string& code, bool withFlags = true) const {
    return Preferences.DisplayName(Method(code), withFlags);
  }

  TRecordingHost Host;
  TDrawsArray Draws;
  TStatList List;
  TStatPreferences Preferences;
};

/// Matches of one combination, as a filter pass with these selected rows would ask it.
inline bool MatchesOne(TCustomStat& stat, const TCombRec& comb, const TStatDrawArray& selected, int last = 0,
                       bool sorted = false, bool exclude = false) {
  return stat.Matches(comb, TPassContext{selected, last, sorted, exclude});
}

/// The row with K0 = k0 (K1..K3 zero); a failed test when missing.
inline const TStatDrawRec* FindRow(const TStatDrawArray& rows, int k0, int k1 = 0) {
  for (const auto& row : rows)
    if (row.Key[0] == k0 && row.Key[1] == k1 && row.Key[2] == 0 && row.Key[3] == 0) return &row;
  return nullptr;
}

/// count combinations of six different numbers 1..49, ascending, from a generator seeded with seed.
inline TCombsArray RandomCombSample(unsigned seed, int count) {
  std::mt19937 random(seed);
  TCombsArray sample;
  for (int i = 0; i < count; ++i) {
    TCombRec c;
    bool used[BallCount + 1] = {};
    for (int k = 0; k < DrawSize;) {
      const int n = 1 + static_cast<int>(random() % BallCount);
      if (used[n]) continue;
      used[n] = true;
      c.Nums[k++] = static_cast<std::uint8_t>(n);
    }
    std::sort(std::begin(c.Nums), std::end(c.Nums));
    sample.push_back(c);
  }
  return sample;
}

/// The combinations of sample that Matches keeps (with exclude: those it does not), one call each.
inline TCombsArray KeptOneByOne(TCustomStat& stat, const TCombsArray& sample, const TStatDrawArray& selected, int last,
                                bool exclude) {
  TCombsArray kept;
  for (const auto& c : sample)
    if (MatchesOne(stat, c, selected, last, false, exclude) != exclude) kept.push_back(c);
  return kept;
}

/// The same through one filter pass.
inline TCombsArray KeptByPass(TCustomStat& stat, const TCombsArray& sample, const TStatDrawArray& selected, int last,
                              bool exclude) {
  TCombsArray kept(sample.size());
  kept.resize(static_cast<std::size_t>(FilterPass(stat, sample, kept.data(), {selected, last, false, exclude})));
  return kept;
}

/// What a full-set file holds when a test stands it in: one empty record.
inline const std::string StandInFullSet(24, '\0');

/// Makes the full-set file of every "N" method current with a stand-in, except those of the groups
/// left out, so that a build touches only what a change made outdated.
inline void WriteStandInFullSets(const TStatList& list, const TPrefetchStore& store, TGroupSet leftOut = {}) {
  for (int i = 0; i < list.Count(); ++i) {
    const TStatMethod& method = list.Item(i);
    if (!method.StatClass.HasNorm() || leftOut.Has(method.StatClass.Group)) continue;
    std::filesystem::create_directories(store.FilePath(method).parent_path());
    WriteFileBytes(store.FilePath(method), StandInFullSet);
    WriteFileBytes(store.SignaturePath(method), PrefetchSignature(list, method));
  }
}

}  // namespace numvex::testing
