// Speed of reading the data files: settings files with many keys and sections, draw CSV imports.
#include <benchmark/benchmark.h>

#include <string>

#include "support/ini_file.h"
#include "support/recording_host.h"
#include "support/safe_file.h"
#include "support_lib/test_data.h"
#include "workspace/draw_csv.h"
#include "workspace/draws_archive.h"

namespace numvex {
namespace {

// A settings file of 50 000 keys and a layout file of 20 000 sections, as a damaged or
// machine-written file may hold.
void BM_ReadLargeSettings(benchmark::State& state) {
  std::string text = "[GLOBAL]\n";
  for (int i = 0; i < 50000; ++i) text += "Key" + std::to_string(i) + "=" + std::to_string(i) + "\n";
  for (int i = 0; i < 20000; ++i) text += "[Section" + std::to_string(i) + "]\nA=1\n";
  for (auto _ : state) {
    TIniFile ini;
    ini.LoadFromText(text);
    benchmark::DoNotOptimize(ini.ReadInteger("GLOBAL", "MatrixCols", 7));
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadLargeSettings)->Unit(benchmark::kMillisecond);

// New draws looked up among those present: 273 473 lines, each a draw number the archive lacks.
void BM_AppendManyNewDraws(benchmark::State& state) {
  testing::TTempDir dir;
  TRecordingHost host;
  TDrawsArchive archive(host, dir / "Numvex_6aus49.ldr");
  std::string text;
  for (int number = 1; number <= 273473; ++number) text += std::to_string(number) + ";\"2024-04-03\";1;2;3;4;5;6;0\n";
  for (auto _ : state) {
    archive.Clear();
    benchmark::DoNotOptimize(AppendDrawsCsv(archive, text, "bench.csv").Added);
  }
  state.counters["draws"] = archive.Count();
}
BENCHMARK(BM_AppendManyNewDraws)->Unit(benchmark::kMillisecond);

// The real history, read and appended to an empty archive.
void BM_AppendRealHistory(benchmark::State& state) {
  testing::TTempDir dir;
  TRecordingHost host;
  TDrawsArchive archive(host, dir / "Numvex_6aus49.ldr");
  const std::string text = ReadWholeFile(testing::RealDrawsCsv());
  for (auto _ : state) {
    archive.Clear();
    benchmark::DoNotOptimize(AppendDrawsCsv(archive, text, "history.csv").Added);
  }
  state.counters["draws"] = archive.Count();
}
BENCHMARK(BM_AppendRealHistory)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace numvex
