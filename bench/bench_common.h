// Shared pieces of the statistics benchmarks: the real archive, selections from its newest draws,
// timed filter passes over the full set and timed full-set distributions.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>

#include "core/draw_helpers.h"
#include "stats/framework/prefetch.h"
#include "stats/framework/stat_filter.h"
#include "stats/stat_fixture.h"

namespace numvex::bench {

/// The registry over the real archive, read once per program.
inline testing::TStatFixture& RealArchive() {
  static testing::TStatFixture fixture(testing::LoadRealDraws());
  return fixture;
}

/// The real archive with a segment map of three bands (so that the segment members have work to do).
inline testing::TStatFixture& SegmentedArchive() {
  static testing::TStatFixture& fixture = []() -> testing::TStatFixture& {
    testing::TStatFixture& f = RealArchive();
    f.List.Config.MatrixSegments = TextToSegments(std::string(16, '1') + std::string(16, '2') + std::string(17, '3'));
    f.List.BuildRegistry();
    return f;
  }();
  return fixture;
}

/// The archive's size: the index of its newest draw plus one.
inline int DrawCount(const testing::TStatFixture& fixture) { return static_cast<int>(fixture.Draws.size()); }

/// The rows a method gives over the newest 100 draws.
inline TStatDrawArray RecentRows(const testing::TStatFixture& fixture, const char* code) {
  const int count = DrawCount(fixture);
  return EvaluateMethod(fixture.List, fixture.Method(code), AnalysisWindow(count, 0, 100), {false, false}, nullptr)
      .Rows;
}

/// The values the newest 100 draws show: up to eight of those rows with a count.
inline TStatDrawArray RecentHits(const testing::TStatFixture& fixture, const char* code) {
  TStatDrawArray selected;
  for (const auto& row : RecentRows(fixture, code))
    if (row.Count > 0 && selected.size() < 8) selected.push_back(row);
  return selected;
}

/// Rows with the given K0 values (K1..K3 zero).
inline TStatDrawArray KeyRows(std::initializer_list<int> values) {
  TStatDrawArray rows;
  for (int v : values) {
    TStatDrawRec row;
    row.Key = {static_cast<std::uint16_t>(v), 0, 0, 0};
    rows.push_back(row);
  }
  return rows;
}

/// The full set in a random order, where no two neighbours share their first five numbers.
inline const TCombsArray& ShuffledFullSet() {
  static const TCombsArray combs = [] {
    TCombsArray all = testing::LexicographicFullSet();
    std::shuffle(all.begin(), all.end(), std::mt19937_64(49));
    return all;
  }();
  return combs;
}

/// Times filter passes over the full set (by default in lexicographic order), relative to the draw last.
/// statForPass gives the instance of each pass (and does what the timing should include before it).
template <class TStatForPass>
void TimeFullSetPasses(benchmark::State& state, TStatForPass&& statForPass, const TStatDrawArray& selected, int last,
                       const TCombsArray& source = testing::LexicographicFullSet()) {
  TCombsArray target(source.size());
  std::int64_t kept = 0;
  for (auto _ : state) {
    TCustomStat& stat = statForPass();
    kept = FilterPass(stat, source, target.data(), {selected, last, false, false});
    benchmark::DoNotOptimize(kept);
    benchmark::DoNotOptimize(target.data());
  }
  state.counters["kept"] = static_cast<double>(kept);
}

/// Times passes of one instance of code with the newest draw as the reference; with loadDraws the
/// draws are loaded before each pass, as the program does for members that read them.
inline void TimeInstancePasses(benchmark::State& state, const testing::TStatFixture& fixture, const char* code,
                               const TStatDrawArray& selected, bool loadDraws,
                               const TCombsArray& source = testing::LexicographicFullSet()) {
  const int last = DrawCount(fixture) - 1;
  auto stat = fixture.Create(code);
  TimeFullSetPasses(
      state,
      [&]() -> TCustomStat& {
        if (loadDraws) stat->LoadDraws(-1, last, false);
        return *stat;
      },
      selected, last, source);
  state.SetLabel(code);
}

/// Times the full-set distribution of code, as its prefetch file holds it.
inline void TimeFullSet(benchmark::State& state, const testing::TStatFixture& fixture, const char* code) {
  std::size_t records = 0;
  for (auto _ : state) {
    const TPrefetchData data = ComputeFullSet(fixture.List, fixture.Method(code));
    records = data.Records.size();
    benchmark::DoNotOptimize(data.Records.data());
  }
  state.SetLabel(code);
  state.counters["records"] = static_cast<double>(records);
}

}  // namespace numvex::bench
