// Speed of building the full-set distribution of a number statistic.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "stats/framework/prefetch.h"
#include "stats/stat_fixture.h"

namespace {

using namespace numvex;

void BuildFullSet(benchmark::State& state, const char* code) {
  testing::TStatFixture fixture;
  std::size_t records = 0;
  for (auto _ : state) {
    const TPrefetchData data = ComputeFullSet(fixture.List, fixture.Method(code));
    records = data.Records.size();
    benchmark::DoNotOptimize(data.Records.data());
  }
  state.counters["records"] = static_cast<double>(records);
}

void BM_PrefetchNums(benchmark::State& state) { BuildFullSet(state, "NUMS"); }
void BM_PrefetchEvnv(benchmark::State& state) { BuildFullSet(state, "EVNV"); }
void BM_PrefetchDigs(benchmark::State& state) { BuildFullSet(state, "DIGS"); }

}  // namespace

BENCHMARK(BM_PrefetchNums)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PrefetchEvnv)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PrefetchDigs)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
