// Speed of the sequence statistics: filter passes over the full set and the full-set files.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "stats/framework/prefetch.h"
#include "stats/framework/stat_filter.h"
#include "stats/stat_fixture.h"

namespace numvex {
namespace {

/// The full set in lexicographic order.
const TCombsArray& FullSet() {
  static const TCombsArray combs = [] {
    TCombsArray all;
    all.reserve(FullSetSize);
    TCombRec c;
    for (int a = 1; a <= 44; ++a)
      for (int b = a + 1; b <= 45; ++b)
        for (int d = b + 1; d <= 46; ++d)
          for (int e = d + 1; e <= 47; ++e)
            for (int g = e + 1; g <= 48; ++g)
              for (int h = g + 1; h <= 49; ++h) {
                const int nums[] = {a, b, d, e, g, h};
                for (int i = 0; i < DrawSize; ++i) c.Nums[i] = static_cast<std::uint8_t>(nums[i]);
                all.push_back(c);
              }
    return all;
  }();
  return combs;
}

testing::TStatFixture& RealArchive() {
  static testing::TStatFixture fixture(testing::LoadRealDraws());
  return fixture;
}

const char* const Codes[] = {"SEQL", "SEQS", "LENS"};

/// Keeps the values the last 100 real draws show most often (the first selected row of each
/// member's evaluation with a count, plus the next one).
void BM_FilterPass(benchmark::State& state) {
  auto& f = RealArchive();
  const char* code = Codes[state.range(0)];
  const int count = static_cast<int>(f.Draws.size());
  const auto evaluation =
      EvaluateMethod(f.List, f.Method(code), AnalysisWindow(count, 0, 100), {false, false}, nullptr);
  TStatDrawArray selected(evaluation.Rows.begin(), evaluation.Rows.begin() + 2);
  auto stat = f.Create(code);
  const auto& source = FullSet();
  TCombsArray target(source.size());
  std::int64_t kept = 0;
  for (auto _ : state) {
    kept = FilterPass(*stat, source, target.data(), selected, count - 1, false, false);
    benchmark::DoNotOptimize(kept);
  }
  state.SetLabel(code);
  state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_FilterPass)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

/// The full-set distribution of one member, as its prefetch file holds it.
void BM_FullSet(benchmark::State& state) {
  auto& f = RealArchive();
  const char* code = Codes[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(ComputeFullSet(f.List, f.Method(code)));
  state.SetLabel(code);
}
BENCHMARK(BM_FullSet)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace numvex
