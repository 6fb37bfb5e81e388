// Speed of the sum and difference statistics: filter passes over the full set and the full-set files.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "stats/framework/prefetch.h"
#include "stats/framework/stat_filter.h"
#include "stats/stat_fixture.h"

namespace numvex {
namespace {

testing::TStatFixture& RealArchive() {
  static testing::TStatFixture fixture(testing::LoadRealDraws());
  return fixture;
}

const char* const FilterCodes[] = {"SUMS", "SUM2", "SUMC", "SUMV", "SUMT", "SUME", "SUMP", "S2T3",
                                   "DIFA", "DIFM", "DIFD", "DIFO", "DIFK", "KDS2", "KDS3", "KDS4"};
const char* const FullSetCodes[] = {"SUMS", "SUM1", "SUM2", "SUM3", "SUME", "SUMP",
                                    "S2T3", "DIFA", "DIFM", "DIFD", "DIFO", "DIFK"};

/// Keeps the values that the last 100 real draws show (up to eight rows with a count); the dynamic
/// members compare with the newest draw as their reference.
void BM_FilterPass(benchmark::State& state) {
  auto& f = RealArchive();
  const char* code = FilterCodes[state.range(0)];
  const int count = static_cast<int>(f.Draws.size());
  const auto evaluation =
      EvaluateMethod(f.List, f.Method(code), AnalysisWindow(count, 0, 100), {false, false}, nullptr);
  TStatDrawArray selected;
  for (const auto& row : evaluation.Rows)
    if (row.Count > 0 && selected.size() < 8) selected.push_back(row);
  auto stat = f.Create(code);
  const auto& source = testing::LexicographicFullSet();
  TCombsArray target(source.size());
  std::int64_t kept = 0;
  for (auto _ : state) {
    stat->LoadDraws(-1, count - 1, false);
    kept = FilterPass(*stat, source, target.data(), selected, count - 1, false, false);
    benchmark::DoNotOptimize(kept);
  }
  state.SetLabel(code);
  state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_FilterPass)->DenseRange(0, 15)->Unit(benchmark::kMillisecond);

/// The full-set distribution of one "N" member, as its prefetch file holds it.
void BM_FullSet(benchmark::State& state) {
  auto& f = RealArchive();
  const char* code = FullSetCodes[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(ComputeFullSet(f.List, f.Method(code)));
  state.SetLabel(code);
}
BENCHMARK(BM_FullSet)->DenseRange(0, 11)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace numvex
