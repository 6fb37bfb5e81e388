// Speed of the sequence statistics: filter passes over the full set and the full-set files.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench_common.h"

namespace numvex::bench {
namespace {

const char* const Codes[] = {"SEQL", "SEQS", "LENS"};

/// Keeps the values the last 100 real draws show most often (the first selected row of each
/// member's evaluation with a count, plus the next one).
void BM_FilterPass(benchmark::State& state) {
  const char* code = Codes[state.range(0)];
  const TStatDrawArray rows = RecentRows(RealArchive(), code);
  TimeInstancePasses(state, RealArchive(), code, TStatDrawArray(rows.begin(), rows.begin() + 2), false);
}
BENCHMARK(BM_FilterPass)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

/// The full-set distribution of one member, as its prefetch file holds it.
void BM_FullSet(benchmark::State& state) { TimeFullSet(state, RealArchive(), Codes[state.range(0)]); }
BENCHMARK(BM_FullSet)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace numvex::bench
