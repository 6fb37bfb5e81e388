// Speed of the graphs tab's refresh on the real archive: the default 100 draws and the whole archive,
// for a few graph methods, and every graph method in turn.
#include <benchmark/benchmark.h>

#include <memory>

#include "stats/framework/draws_graph.h"
#include "stats/framework/statistics_session.h"
#include "stats/stat_fixture.h"
#include "workspace/workspace.h"

namespace numvex {
namespace {

/// The real archive in a workspace with its statistics session.
struct TRealGraphs {
  TRealGraphs() {
    for (const TDrawRec& draw : testing::LoadRealDraws()) Workspace.Archive().Append(draw);
    Session.Setup();
  }
  testing::TTempDir Dir;
  TRecordingHost Host;
  TWorkspace Workspace{Host, TDataFolder(Dir.Path())};
  TStatisticsSession Session{Workspace};
};

TRealGraphs& Real() {
  static TRealGraphs real;
  return real;
}

const char* const Methods[] = {"SUMS", "SUMC", "EVEN", "HCH1"};

/// One forced refresh of a graph method over the last N draws (0: the whole archive).
void BM_GraphRefresh(benchmark::State& state) {
  TDrawsGraph graph(Real().Session);
  const char* code = Methods[state.range(0)];
  const int length = state.range(1) > 0 ? static_cast<int>(state.range(1)) : Real().Workspace.Archive().Count();
  for (auto _ : state) {
    graph.Refresh(true, code, length);
    benchmark::DoNotOptimize(graph.Data().Values.data());
  }
  state.SetLabel(code);
}
BENCHMARK(BM_GraphRefresh)->ArgsProduct({{0, 1, 2, 3}, {100, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();

/// Every graph method over the whole archive, one after another: the slowest bounds a refresh.
void BM_EveryGraphMethodWholeArchive(benchmark::State& state) {
  TDrawsGraph graph(Real().Session);
  const TStatList& list = Real().Session.Registry();
  const int length = Real().Workspace.Archive().Count();
  for (auto _ : state)
    for (int i = 0; i < list.Count(); ++i)
      if (list.HasGraph(i)) graph.Refresh(true, list.Item(i).Code(), length);
}
BENCHMARK(BM_EveryGraphMethodWholeArchive)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace numvex
