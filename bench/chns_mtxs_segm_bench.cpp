// Speed of the channel, matrix and segment statistics: filter passes over the full set and the
// full-set distributions of their "N" members, family by family.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench_common.h"

namespace numvex::bench {
namespace {

const char* const FilterCodes[] = {"CHAN", "CHNV", "CHNC", "KCM4", "KCS3", "CHN3", "COLS", "COLV", "COLM", "ROWM",
                                   "COLA", "ROWC", "KFM4", "KRS2", "COL4", "SGMS", "SGMV", "SGMC", "KGM3", "SGM2"};

/// Keeps the values that the last 100 real draws show (up to eight rows with a count).
void BM_FilterPass(benchmark::State& state) {
  const char* code = FilterCodes[state.range(0)];
  TimeInstancePasses(state, SegmentedArchive(), code, RecentHits(SegmentedArchive(), code), true);
}
BENCHMARK(BM_FilterPass)->DenseRange(0, 19)->Unit(benchmark::kMillisecond);

/// The same passes over the full set in a random order: no run of combinations shares a prefix.
void BM_FilterPassShuffled(benchmark::State& state) {
  const char* code = FilterCodes[state.range(0)];
  TimeInstancePasses(state, SegmentedArchive(), code, RecentHits(SegmentedArchive(), code), true, ShuffledFullSet());
}
BENCHMARK(BM_FilterPassShuffled)->Arg(1)->Arg(3)->Arg(7)->Arg(10)->Arg(11)->Unit(benchmark::kMillisecond);

/// Every full-set distribution of one family's "N" members (group 3, 4 or 5).
void BM_FamilyFullSets(benchmark::State& state) {
  auto& f = SegmentedArchive();
  const auto group = static_cast<TStatGroup>(state.range(0));
  int members = 0;
  for (auto _ : state) {
    members = 0;
    for (int i = 0; i < f.List.Count(); ++i) {
      const TStatMethod& method = f.List.Item(i);
      if (method.StatClass.Group != group || !method.StatClass.HasNorm()) continue;
      benchmark::DoNotOptimize(ComputeFullSet(f.List, method));
      ++members;
    }
  }
  state.SetLabel(std::string(GroupShortName(group)));
  state.counters["members"] = members;
}
BENCHMARK(BM_FamilyFullSets)->DenseRange(3, 5)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace numvex::bench
