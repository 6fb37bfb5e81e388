// Speed of one filter pass over the full set of combinations.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "stats/framework/stat_filter.h"
#include "stats/stat_fixture.h"

namespace {

using namespace numvex;

const TCombsArray& FullSet() {
  static const TCombsArray combs = [] {
    TCombsArray all;
    all.reserve(FullSetSize);
    TCombRec c;
    for (c.Nums[0] = 1; c.Nums[0] <= 44; ++c.Nums[0])
      for (c.Nums[1] = c.Nums[0] + 1; c.Nums[1] <= 45; ++c.Nums[1])
        for (c.Nums[2] = c.Nums[1] + 1; c.Nums[2] <= 46; ++c.Nums[2])
          for (c.Nums[3] = c.Nums[2] + 1; c.Nums[3] <= 47; ++c.Nums[3])
            for (c.Nums[4] = c.Nums[3] + 1; c.Nums[4] <= 48; ++c.Nums[4])
              for (c.Nums[5] = c.Nums[4] + 1; c.Nums[5] <= 49; ++c.Nums[5]) all.push_back(c);
    return all;
  }();
  return combs;
}

TStatDrawArray Keys(std::initializer_list<int> values) {
  TStatDrawArray rows;
  for (int v : values) {
    TStatDrawRec row;
    row.Key = {static_cast<std::uint16_t>(v), 0, 0, 0};
    rows.push_back(row);
  }
  return rows;
}

void FilterFullSet(benchmark::State& state, const char* code, const TStatDrawArray& selected) {
  testing::TStatFixture fixture;
  const TCombsArray& source = FullSet();
  TCombsArray target(source.size());
  std::int64_t kept = 0;
  for (auto _ : state) {
    auto stat = fixture.Create(code);
    kept = FilterPass(*stat, source, target.data(), selected, 0, false, false);
    benchmark::DoNotOptimize(target.data());
  }
  state.counters["kept"] = static_cast<double>(kept);
}

void BM_FilterEven(benchmark::State& state) { FilterFullSet(state, "EVEN", Keys({3})); }
void BM_FilterNumsSix(benchmark::State& state) { FilterFullSet(state, "NUMS", Keys({3, 8, 15, 22, 40, 41})); }
void BM_FilterPos1(benchmark::State& state) { FilterFullSet(state, "POS1", Keys({1, 2, 3, 4, 5})); }

}  // namespace

BENCHMARK(BM_FilterEven)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FilterNumsSix)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FilterPos1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
