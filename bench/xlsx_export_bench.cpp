// Spreadsheet export: the draw list of the real archive and a combination list of a sheet's size,
// written as .xlsx files (libxlsxwriter, constant memory), and the cell typing alone.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "support/recording_host.h"
#include "support/xlsx_export.h"
#include "support/xlsx_writer.h"
#include "support_lib/test_data.h"
#include "workspace/comb_generation.h"
#include "workspace/comb_list.h"
#include "workspace/comb_list_model.h"
#include "workspace/draw_csv.h"
#include "workspace/draw_list_model.h"
#include "workspace/draws_archive.h"

namespace numvex {
namespace {

void ExportOnce(benchmark::State& state, const TExportTable& table) {
  TRecordingHost host;
  TExportParams params = DefaultExportParams(table, "Benchmark", "Benchmark");
  for (auto _ : state) {
    testing::TTempDir out;
    benchmark::DoNotOptimize(ExportTableToXlsx(host, table, params, out.Path()));
  }
  state.SetItemsProcessed(state.iterations() * table.ExportRowCount());
}

void BM_ExportRealDrawList(benchmark::State& state) {
  testing::TTempDir dir;
  TRecordingHost host;
  TDrawsArchive archive(host, dir / "Numvex_6aus49.ldr");
  ImportDrawsCsv(archive, testing::RealDrawsCsv());
  ExportOnce(state, TDrawListModel(archive));
}
BENCHMARK(BM_ExportRealDrawList)->Unit(benchmark::kMillisecond);

// 1 028 790 combinations of 31 numbers (C(31,6)): close to the most a sheet holds.
void BM_ExportSheetOfCombinations(benchmark::State& state) {
  TRecordingHost host;
  TCombList combs(host);
  combs.ReserveCombs(FullSetSize, 0);
  std::string numbers;
  for (int n = 1; n <= 31; ++n) numbers += std::to_string(n) + ",";
  GenerateCombs(combs, false, static_cast<int>(TGenMode::OnlyMine), numbers);
  TCombListModel model(combs);
  ExportOnce(state, model);
}
BENCHMARK(BM_ExportSheetOfCombinations)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ReadCellValue(benchmark::State& state) {
  const char* texts[] = {"5060", "1\u00A0234,50", "3;7;12;25;33;48", "2026-10-24", "0,125", "=1+1"};
  for (auto _ : state)
    for (const char* text : texts) benchmark::DoNotOptimize(ReadCellValue(text));
  state.SetItemsProcessed(state.iterations() * 6);
}
BENCHMARK(BM_ReadCellValue);

}  // namespace
}  // namespace numvex
