// Speed of the sum and difference statistics: filter passes over the full set and the full-set files.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench_common.h"

namespace numvex::bench {
namespace {

const char* const FilterCodes[] = {"SUMS", "SUM2", "SUMC", "SUMV", "SUMT", "SUME", "SUMP", "S2T3",
                                   "DIFA", "DIFM", "DIFD", "DIFO", "DIFK", "KDS2", "KDS3", "KDS4"};
const char* const FullSetCodes[] = {"SUMS", "SUM1", "SUM2", "SUM3", "SUME", "SUMP",
                                    "S2T3", "DIFA", "DIFM", "DIFD", "DIFO", "DIFK"};

/// Keeps the values that the last 100 real draws show (up to eight rows with a count); the dynamic
/// members compare with the newest draw as their reference.
void BM_FilterPass(benchmark::State& state) {
  const char* code = FilterCodes[state.range(0)];
  TimeInstancePasses(state, RealArchive(), code, RecentHits(RealArchive(), code), true);
}
BENCHMARK(BM_FilterPass)->DenseRange(0, 15)->Unit(benchmark::kMillisecond);

/// The full-set distribution of one "N" member, as its prefetch file holds it.
void BM_FullSet(benchmark::State& state) { TimeFullSet(state, RealArchive(), FullSetCodes[state.range(0)]); }
BENCHMARK(BM_FullSet)->DenseRange(0, 11)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace numvex::bench
