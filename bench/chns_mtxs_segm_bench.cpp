// Speed of the channel, matrix and segment statistics: filter passes over the full set and the
// full-set distributions of their "N" members, family by family.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "core/draw_helpers.h"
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

/// The real archive with a segment map of three bands (so the segment members have work to do).
testing::TStatFixture& RealArchive() {
  static testing::TStatFixture& fixture = *[] {
    auto* f = new testing::TStatFixture(testing::LoadRealDraws());
    f->List.Config.MatrixSegments = TextToSegments(std::string(16, '1') + std::string(16, '2') + std::string(17, '3'));
    f->List.BuildRegistry();
    return f;
  }();
  return fixture;
}

const char* const FilterCodes[] = {"CHAN", "CHNV", "CHNC", "KCM4", "KCS3", "CHN3", "COLS", "COLV", "COLM",
                                   "ROWM", "COLA", "ROWC", "KFM4", "KRS2", "COL4", "SGMS", "SGMV", "SGMC",
                                   "KGM3", "SGM2"};

/// Keeps the values that the last 100 real draws show (up to eight rows with a count).
void BM_FilterPass(benchmark::State& state) {
  auto& f = RealArchive();
  const char* code = FilterCodes[state.range(0)];
  const int count = static_cast<int>(f.Draws.size());
  const auto evaluation =
      EvaluateMethod(f.List, f.Method(code), AnalysisWindow(count, 0, 100), {false, false}, nullptr);
  TStatDrawArray selected;
  for (const auto& row : evaluation.Rows)
    if (row.Count > 0 && selected.size() < 8) selected.push_back(row);
  auto stat = f.Create(code);
  const auto& source = FullSet();
  TCombsArray target(source.size());
  std::int64_t kept = 0;
  for (auto _ : state) {
    stat->LoadDraws(-1, count - 1, false);
    kept = FilterPass(*stat, source, target.data(), selected, count - 1, false, false);
    benchmark::DoNotOptimize(kept);
  }
  state.SetLabel(code);
  state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_FilterPass)->DenseRange(0, 19)->Unit(benchmark::kMillisecond);

/// Every full-set distribution of one family's "N" members (group 3, 4 or 5).
void BM_FamilyFullSets(benchmark::State& state) {
  auto& f = RealArchive();
  const int group = static_cast<int>(state.range(0));
  int members = 0;
  for (auto _ : state) {
    members = 0;
    for (const auto& method : f.List.Methods) {
      if (method->StatClass.Group != group || !method->StatClass.HasNorm()) continue;
      benchmark::DoNotOptimize(ComputeFullSet(f.List, *method));
      ++members;
    }
  }
  state.SetLabel(group == 3 ? "channels" : group == 4 ? "matrix" : "segments");
  state.counters["members"] = members;
}
BENCHMARK(BM_FamilyFullSets)->DenseRange(3, 5)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace numvex
