// Speed of the combination list: generation, exclusion of the whole archive, combination files.
#include <benchmark/benchmark.h>

#include "support/big_memory.h"
#include "support/recording_host.h"
#include "support_lib/test_data.h"
#include "workspace/comb_file.h"
#include "workspace/comb_generation.h"
#include "workspace/comb_list.h"
#include "workspace/comb_steps.h"
#include "workspace/draw_csv.h"
#include "workspace/draws_archive.h"

namespace numvex {
namespace {

// Mode 0 (the full set) and mode 1 (any of five numbers of mine).
void BM_Generate(benchmark::State& state) {
  TRecordingHost host;
  TCombList combs(host);
  const int mode = static_cast<int>(state.range(0));
  for (auto _ : state) {
    GenerateCombs(combs, true, mode, "1;7;13;25;49");
    benchmark::DoNotOptimize(combs.CombCount());
  }
  state.counters["combinations"] = static_cast<double>(combs.CombCount());
}
BENCHMARK(BM_Generate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The full set generated into fresh memory every time, as a new process does: with huge pages
// (argument 1) and with the ordinary pages a refusing kernel gives (argument 0).
void BM_GenerateIntoFreshMemory(benchmark::State& state) {
  SetBigHugePages(state.range(0) != 0);
  TRecordingHost host;
  for (auto _ : state) {
    TCombList combs(host);
    GenerateCombs(combs, false, 0, "");
    benchmark::DoNotOptimize(combs.CombCount());
    combs.ClearCombs();
    BigReleaseCache();
  }
  SetBigHugePages(true);
}
BENCHMARK(BM_GenerateIntoFreshMemory)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_ExcludeWholeArchive(benchmark::State& state) {
  testing::TTempDir dir;
  TRecordingHost host;
  TDrawsArchive archive(host, dir / "Numvex_6aus49.ldr");
  ImportDrawsCsv(archive, testing::RealDrawsCsv());
  TCombList combs(host);
  GenerateCombs(combs, true, 0, "");
  for (auto _ : state) {
    ExcludeLastDraws(combs, archive, archive.Count());
    state.PauseTiming();
    combs.RestoreUndo(false);
    state.ResumeTiming();
  }
  state.counters["draws"] = archive.Count();
}
BENCHMARK(BM_ExcludeWholeArchive)->Unit(benchmark::kMillisecond);

// A million lines of the full set, spread over it.
void FillMillion(TCombList& combs) {
  TCombList full(combs.Host());
  GenerateCombs(full, false, 0, "");
  combs.SetCombCount(0);
  for (std::int64_t i = 0; i < 1000000; ++i) combs.Append(full[i * 13]);
}

void BM_SaveCombFileMillion(benchmark::State& state) {
  testing::TTempDir dir;
  TRecordingHost host;
  TCombList combs(host);
  FillMillion(combs);
  for (auto _ : state) SaveCombFile(combs, dir / "million.lcv");
}
BENCHMARK(BM_SaveCombFileMillion)->Unit(benchmark::kMillisecond);

void BM_LoadCombFileMillion(benchmark::State& state) {
  testing::TTempDir dir;
  TRecordingHost host;
  TCombList combs(host);
  FillMillion(combs);
  SaveCombFile(combs, dir / "million.lcv");
  for (auto _ : state) {
    LoadCombFile(combs, dir / "million.lcv");
    benchmark::DoNotOptimize(combs.CombCount());
  }
}
BENCHMARK(BM_LoadCombFileMillion)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace numvex
