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

BENCHMARK(BM_PrefetchNums)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PrefetchEvnv)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PrefetchDigs)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace numvex::bench
