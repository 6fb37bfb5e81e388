// Speed of the period, transition and shredding statistics: filter passes over the full set, the
// three shredding full sets in one walk, and evaluations over the whole archive.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <vector>

#include "bench_common.h"

namespace numvex::bench {
namespace {

const char* const FilterCodes[] = {"PRDV", "PRDC", "PRDG",  "SDV2",  "SDP2",  "SDN3", "SDP3",
                                   "SDM6", "SCV2", "SCP3",  "SC2C3", "SC3C5", "SDA2", "SDC2",
                                   "SSV2", "SSM2", "SS2C2", "SS3C3", "SHR1",  "SHR2", "SHR3"};
constexpr int FilterCodeCount = static_cast<int>(std::size(FilterCodes));

/// Keeps the values that the last 100 real draws show (up to eight rows with a count), relative to
/// the newest draw.
void BM_FilterPass(benchmark::State& state) {
  const char* code = FilterCodes[state.range(0)];
  TimeInstancePasses(state, SegmentedArchive(), code, RecentHits(SegmentedArchive(), code), true);
}
BENCHMARK(BM_FilterPass)->DenseRange(0, FilterCodeCount - 1)->Unit(benchmark::kMillisecond);

/// A shredding pass over the full set in a random order.
void BM_FilterPassShuffled(benchmark::State& state) {
  TimeInstancePasses(state, SegmentedArchive(), "SHR1", RecentHits(SegmentedArchive(), "SHR1"), true,
                     ShuffledFullSet());
}
BENCHMARK(BM_FilterPassShuffled)->Unit(benchmark::kMillisecond);

/// The three shredding full sets: one walk over the full set for all three (as the files are built).
void BM_ShreddingFullSets(benchmark::State& state) {
  auto& f = SegmentedArchive();
  std::size_t records = 0;
  for (auto _ : state) {
    std::vector<std::unique_ptr<TCustomStat>> stats;
    std::vector<TCustomStat*> instances;
    for (const char* code : {"SHR1", "SHR2", "SHR3"}) {
      stats.push_back(f.Create(code));
      instances.push_back(stats.back().get());
    }
    const auto data = ComputeFullSets(instances);
    records = data[0].Records.size() + data[1].Records.size() + data[2].Records.size();
    benchmark::DoNotOptimize(data.data());
  }
  state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_ShreddingFullSets)->Unit(benchmark::kMillisecond)->Iterations(3);

/// One shredding full set alone.
void BM_ShreddingFullSet(benchmark::State& state) { TimeFullSet(state, SegmentedArchive(), "SHR1"); }
BENCHMARK(BM_ShreddingFullSet)->Unit(benchmark::kMillisecond)->Iterations(3);

/// An evaluation over the whole archive with the next occurrences ("Факт") of an offset of 100 draws.
void BM_EvaluateArchive(benchmark::State& state) {
  auto& f = SegmentedArchive();
  const char* code = FilterCodes[state.range(0)];
  const int count = DrawCount(f);
  const TAnalysisWindow window = AnalysisWindow(count, 100, count);
  std::size_t rows = 0;
  for (auto _ : state) {
    const TStatEvaluation evaluation = EvaluateMethod(f.List, f.Method(code), window, {false, false}, nullptr);
    auto stat = f.Create(code);
    benchmark::DoNotOptimize(NextOccurrencesOf(*stat, evaluation.Rows, window.Last, false));
    rows = evaluation.Rows.size();
  }
  state.SetLabel(code);
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_EvaluateArchive)->Arg(0)->Arg(3)->Arg(8)->Arg(12)->Arg(18)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace numvex::bench
