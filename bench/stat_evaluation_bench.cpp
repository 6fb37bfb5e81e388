// Speed of evaluating a method over the whole real archive with the "Факт" column.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "stats/framework/statistics_list.h"
#include "stats/stat_fixture.h"

namespace {

using namespace numvex;

void BM_StatsNumsWholeArchive(benchmark::State& state) {
  testing::TStatFixture fixture(testing::LoadRealDraws());
  const int count = static_cast<int>(fixture.Draws.size());
  TStatisticsList lines;
  for (auto _ : state) {
    lines.Refresh(fixture.List, fixture.Method("NUMS"), AnalysisWindow(count, 100, count), {}, nullptr);
    benchmark::DoNotOptimize(lines.Count());
  }
  state.counters["draws"] = count;
}

}  // namespace

BENCHMARK(BM_StatsNumsWholeArchive)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
