// Speed of the analysis tabs' refresh on the real archive: the card, the layout with its five
// comparison lists, the week counts.
#include <benchmark/benchmark.h>

#include "stats/stat_fixture.h"
#include "support/recording_host.h"
#include "workspace/card_model.h"
#include "workspace/draws_archive.h"
#include "workspace/layout_scheme.h"
#include "workspace/week_model.h"

namespace numvex {
namespace {

TDrawsArchive& RealArchive() {
  static TRecordingHost host;
  static TDrawsArchive archive(host, "unused.ldr");
  if (archive.Empty())
    for (const TDrawRec& draw : testing::LoadRealDraws()) archive.Append(draw);
  return archive;
}

void BM_CardRefresh(benchmark::State& state) {
  TCardModel card(RealArchive());
  for (auto _ : state) {
    card.Refresh(true);
    benchmark::DoNotOptimize(card.CellColor(1, 1));
  }
}
BENCHMARK(BM_CardRefresh)->Unit(benchmark::kMillisecond);

// The scheme over the default 100 draws and over the whole archive, then the comparison lists.
void BM_LayoutRefresh(benchmark::State& state) {
  TLayoutScheme scheme(RealArchive());
  scheme.SetLength(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    scheme.Refresh(true);
    scheme.RefreshCompare(true);
    benchmark::DoNotOptimize(scheme.ColumnCount());
  }
}
BENCHMARK(BM_LayoutRefresh)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

// The default 1000 draws and the whole archive.
void BM_WeekRefresh(benchmark::State& state) {
  TWeekModel week(RealArchive());
  week.SetLength(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    week.Refresh(true);
    benchmark::DoNotOptimize(week.Largest());
  }
}
BENCHMARK(BM_WeekRefresh)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace numvex
