// Speed of evaluating a method over the whole real archive with the "Факт" column.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench_common.h"
#include "stats/framework/statistics_list.h"

namespace numvex::bench {
namespace {

void BM_StatsNumsWholeArchive(benchmark::State& state) {
  const testing::TStatFixture& fixture = RealArchive();
  const int count = DrawCount(fixture);
  TStatisticsList lines;
  for (auto _ : state) {
    lines.Refresh(fixture.List, fixture.Method("NUMS"), AnalysisWindow(count, 100, count), {}, nullptr,
                  fixture.List.Config.Weights);
    benchmark::DoNotOptimize(lines.Count());
  }
  state.counters["draws"] = count;
}

BENCHMARK(BM_StatsNumsWholeArchive)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace numvex::bench
