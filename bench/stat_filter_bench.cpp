// Speed of one filter pass over the full set of combinations.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench_common.h"

namespace numvex::bench {
namespace {

/// Each pass creates its instance over an empty archive, so the creation is timed too.
void FilterFullSet(benchmark::State& state, const char* code, const TStatDrawArray& selected) {
  testing::TStatFixture fixture;
  std::unique_ptr<TCustomStat> stat;
  TimeFullSetPasses(
      state,
      [&]() -> TCustomStat& {
        stat = fixture.Create(code);
        return *stat;
      },
      selected, 0);
}

void BM_FilterEven(benchmark::State& state) { FilterFullSet(state, "EVEN", KeyRows({3})); }
void BM_FilterNumsSix(benchmark::State& state) { FilterFullSet(state, "NUMS", KeyRows({3, 8, 15, 22, 40, 41})); }
void BM_FilterPos1(benchmark::State& state) { FilterFullSet(state, "POS1", KeyRows({1, 2, 3, 4, 5})); }

BENCHMARK(BM_FilterEven)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FilterNumsSix)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FilterPos1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace numvex::bench
