// Speed of the repeat, number combination, characteristic number and series statistics: filter passes
// over the full set, the tuple members over the whole archive with the "Факт" column, and the full-set
// distributions of the characteristic numbers.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench_common.h"
#include "stats/framework/statistics_list.h"

namespace numvex::bench {
namespace {

const char* const FilterCodes[] = {"RPV2", "RPV3", "PRL2",   "PRV2O3", "PRV+1", "PRV-2", "RPC2", "RPC3",
                                   "PRB2", "RPO1", "PRC2O3", "PRC+1",  "PRC-2", "KNM2",  "KNM3", "KNM4",
                                   "KNS2", "KNS3", "KNS4",   "KNP21",  "KNP34", "KNP43", "GRPV", "GRPP",
                                   "GRCV", "GRCP", "GRSV",   "GRSP",   "HCH1",  "HCH2",  "HCH3"};
constexpr int FilterCodeCount = static_cast<int>(std::size(FilterCodes));

/// Keeps the values that the last 100 real draws show (up to eight rows with a count), with the newest
/// draw as the reference of the dynamic members.
void BM_FilterPass(benchmark::State& state) {
  const char* code = FilterCodes[state.range(0)];
  TimeInstancePasses(state, RealArchive(), code, RecentHits(RealArchive(), code), true);
}
BENCHMARK(BM_FilterPass)->DenseRange(0, FilterCodeCount - 1)->Unit(benchmark::kMillisecond);

/// The same passes over the full set in a random order: no run of combinations shares a prefix.
void BM_FilterPassShuffled(benchmark::State& state) {
  const char* code = FilterCodes[state.range(0)];
  TimeInstancePasses(state, RealArchive(), code, RecentHits(RealArchive(), code), true, ShuffledFullSet());
}
BENCHMARK(BM_FilterPassShuffled)->Arg(9)->Arg(15)->Arg(18)->Arg(28)->Unit(benchmark::kMillisecond);

/// Refreshes of the statistics list of code over the whole archive but the newest offset draws, as the
/// statistics tab shows it: rows, totals, texts, sort and the "Факт" column.
void TimeListRefresh(benchmark::State& state, const char* code, int offset) {
  const testing::TStatFixture& fixture = RealArchive();
  const int count = DrawCount(fixture);
  TStatisticsList lines;
  for (auto _ : state) {
    lines.Refresh(fixture.List, fixture.Method(code), AnalysisWindow(count, offset, count), {}, nullptr,
                  fixture.List.Config.Weights);
    benchmark::DoNotOptimize(lines.Count());
  }
  state.SetLabel(code);
  state.counters["rows"] = lines.Count();
}

/// KNM3 and KNM4 (with the newest 100 draws after the window, or none).
void BM_TuplesWholeArchive(benchmark::State& state) {
  TimeListRefresh(state, state.range(0) == 3 ? "KNM3" : "KNM4", static_cast<int>(state.range(1)));
}
BENCHMARK(BM_TuplesWholeArchive)
    ->Args({3, 0})
    ->Args({3, 100})
    ->Args({4, 0})
    ->Args({4, 100})
    ->Unit(benchmark::kMillisecond);

/// The engine's part of the same: the evaluation and the "Факт" of every row, without the list's texts.
void BM_TuplesEvaluation(benchmark::State& state) {
  const testing::TStatFixture& fixture = RealArchive();
  const char* code = state.range(0) == 3 ? "KNM3" : "KNM4";
  const int count = DrawCount(fixture);
  const TAnalysisWindow window = AnalysisWindow(count, static_cast<int>(state.range(1)), count);
  auto stat = fixture.Create(code);
  std::size_t rows = 0;
  for (auto _ : state) {
    const TStatEvaluation evaluation = EvaluateStat(*stat, window, {}, nullptr);
    const std::vector<int> facts = NextOccurrencesOf(*stat, evaluation.Rows, window.Last, false);
    rows = facts.size();
    benchmark::DoNotOptimize(facts.data());
  }
  state.SetLabel(code);
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_TuplesEvaluation)
    ->Args({3, 0})
    ->Args({3, 100})
    ->Args({4, 0})
    ->Args({4, 100})
    ->Unit(benchmark::kMillisecond);

/// The series members, with the newest 100 draws after the window.
void BM_SeriesWholeArchive(benchmark::State& state) {
  TimeListRefresh(state, state.range(0) == 0 ? "GRPV" : "GRPP", 100);
}
BENCHMARK(BM_SeriesWholeArchive)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

/// The full-set distributions of HCH1 and HCH2, as their prefetch files hold them.
void BM_FullSet(benchmark::State& state) { TimeFullSet(state, RealArchive(), state.range(0) == 1 ? "HCH1" : "HCH2"); }
BENCHMARK(BM_FullSet)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace numvex::bench
