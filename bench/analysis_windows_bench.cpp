// Speed of the analysis windows: the sums of all combinations against the draws, and the repeats list
// over the real archive.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "stats/analysis/repeats_analysis.h"
#include "stats/analysis/sum_distribution.h"
#include "stats/stat_fixture.h"
#include "support/recording_host.h"

namespace numvex::bench {
namespace {

const TDrawsArray& RealDraws() {
  static const TDrawsArray draws = testing::LoadRealDraws();
  return draws;
}

/// What the window computes for its chart: both distributions, the ranges and the series.
void BM_SumDistribution(benchmark::State& state) {
  TRecordingHost host;
  for (auto _ : state) {
    const TSumDistribution distribution = CollectSumDistribution(RealDraws(), host);
    benchmark::DoNotOptimize(SumDistributionGraph(distribution));
  }
}
BENCHMARK(BM_SumDistribution)->Unit(benchmark::kMillisecond);

/// The list and the chart series; lengths 100/100 (the defaults) and the whole archive against all
/// older draws.
void BM_RepeatsAnalysis(benchmark::State& state) {
  const int length = static_cast<int>(state.range(0));
  TRecordingHost host;
  TRepeatsAnalysis analysis;
  for (auto _ : state) {
    analysis.Compute(RealDraws(), {length, length}, host);
    benchmark::DoNotOptimize(analysis.Graph(host));
  }
}
BENCHMARK(BM_RepeatsAnalysis)->Arg(100)->Arg(1000)->Arg(6000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace numvex::bench
