// Speed of building the full-set distribution of a number statistic.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench_common.h"

namespace numvex::bench {
namespace {

void BuildFullSet(benchmark::State& state, const char* code) {
  const testing::TStatFixture fixture;
  TimeFullSet(state, fixture, code);
}

void BM_PrefetchNums(benchmark::State& state) { BuildFullSet(state, "NUMS"); }
void BM_PrefetchEvnv(benchmark::State& state) { BuildFullSet(state, "EVNV"); }
void BM_PrefetchDigs(benchmark::State& state) { BuildFullSet(state, "DIGS"); }
// Keys of a unit and a small value, such as (column, numbers in it).
void BM_PrefetchColv(benchmark::State& state) { BuildFullSet(state, "COLV"); }
void BM_PrefetchDifo(benchmark::State& state) { BuildFullSet(state, "DIFO"); }

BENCHMARK(BM_PrefetchNums)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PrefetchEvnv)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PrefetchDigs)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PrefetchColv)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PrefetchDifo)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace numvex::bench
