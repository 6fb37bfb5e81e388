// Speed of scenarios on the real archive: the benchmark scenario (three lines from the full list, each
// with SUMS, EVEN and NUMS in multi-select, action RAND) back-tested and run as a forecast.
#include <benchmark/benchmark.h>

#include "betting/scenario/scenario_run.h"
#include "stats/framework/statistics_session.h"
#include "support_lib/betting_fixture.h"

namespace numvex {
namespace {

using testing::TBettingFixture;

const std::vector<std::string> BenchScenario = {
    "FULL:0#RAND|TMD1#SUMS:100#LMV:20#SF:1|TMD1#EVEN:100#LMV:10#SF:1|TMD1#NUMS:50#LMV:12#SF:1| | | | |depth",
    "FULL:0#RAND|TMD1#SUMS:200#LLV:3#SF:1|TMF1#EVEN:50#LDV:1,2,3#SF:1|TMD1#NUMS:100#LMV:8#SF:1| | | | |keep",
    "FULL:0#RAND|BMD2#SUMS:300#CLV:1#SF:1|TMD1#EVEN:30#LMV:5#SF:1|TMD1#NUMS:30#LMV:10#SF:1| | | | |count",
};

/// The real archive, the full set as the start list, the statistics session, the stakes and the runner.
struct TRealScenario : TBettingFixture {
  TRealScenario() {
    ImportRealDraws();
    Stats = std::make_unique<TStatisticsSession>(*Workspace);
    Stats->Setup();
    Betting = std::make_unique<TBettingSession>(*Workspace, Stats->Registry());
    if (!Betting->Start(Lock)) throw std::runtime_error("the stakes file is taken");
    Runner = std::make_unique<TScenarioRunner>(*Workspace, *Stats, *Betting);
  }
  ~TRealScenario() override {
    Runner.reset();
    Betting->Shutdown();
  }
  std::unique_ptr<TStatisticsSession> Stats;
  std::unique_ptr<TScenarioRunner> Runner;
};

// The back-test over the last N draws (900 filter steps for 100).
void BM_BackTest(benchmark::State& state) {
  TRealScenario scenario;
  for (auto _ : state)
    benchmark::DoNotOptimize(scenario.Runner->RunTest(BenchScenario, static_cast<int>(state.range(0))));
  state.counters["passes"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_BackTest)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The forecast for the next draw.
void BM_Forecast(benchmark::State& state) {
  TRealScenario scenario;
  for (auto _ : state) benchmark::DoNotOptimize(scenario.Runner->RunForecast(BenchScenario));
}
BENCHMARK(BM_Forecast)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace numvex
