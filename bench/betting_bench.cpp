// Speed of the stakes on the real archive: staking a whole list, checking a million stakes, system play
// on a list of a million combinations.
#include <benchmark/benchmark.h>

#include <random>

#include "stats/stat_fixture.h"
#include "support_lib/betting_fixture.h"

namespace numvex {
namespace {

using testing::TBettingFixture;

// The real archive with prices and prizes, the stakes file open and empty.
struct TRealBetting : TBettingFixture {
  TRealBetting() {
    ImportRealDraws();
    SetPrices(1.2, {{2, 5}, {3, 10.8}, {4, 42.5}, {5, 3500}, {6, 500000}});
    if (!Open()) throw std::runtime_error("the stakes file is taken");
  }
  // The first count combinations of the full set, in lexicographic order.
  void FillList(std::int64_t count) {
    TCombList& list = Workspace->Combs();
    list.SetCombCount(0);
    const TCombsArray& all = testing::LexicographicFullSet();
    for (std::int64_t i = 0; i < count; ++i) list.Append(all[static_cast<std::size_t>(i)]);
  }
};

// "Сделать ставки для всех комбинаций" on a list of 100 000 with an offset of 10: the stakes land on a
// draw the archive holds, so the check runs over all of them too.
void BM_StakeWholeList(benchmark::State& state) {
  TRealBetting betting;
  betting.FillList(state.range(0));
  betting.Workspace->Archive().SetDrawsOffset(10);
  for (auto _ : state) {
    state.PauseTiming();
    betting.Stakes().Clear();
    state.ResumeTiming();
    const TStakeRec pattern = betting.Stakes().NewStake(TStakeKind::Manual, TNumberSet{}, ManualStakeComment);
    benchmark::DoNotOptimize(betting.Stakes().AddAllStakes(pattern, 1));
  }
  state.counters["checked"] = betting.Stakes().LastChecked();
}
BENCHMARK(BM_StakeWholeList)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A million open stakes on random draws of the real archive under ten comments: opening the file
// (which finds the due stakes) and checking them all.
void BM_CheckMillionStakes(benchmark::State& state) {
  TRealBetting betting;
  std::mt19937 random(49);
  const TDrawsArray& draws = betting.Workspace->Archive().Draws();
  const TCombsArray combs = testing::RandomCombSample(49, static_cast<int>(state.range(0)));
  {
    TStakeBatch batch(betting.Stakes().File());
    for (int i = 0; i < state.range(0); ++i) {
      TStakeRec rec = betting.Stakes().NewStake(TStakeKind::Scenario, combs[static_cast<std::size_t>(i)],
                                                "Сценарий " + std::to_string(i % 10));
      rec.DrawNumber = draws[random() % draws.size()].Number;
      batch.Add(rec, 1);
    }
    batch.Flush();
  }
  const std::string pristine = testing::ReadFileBytes(betting.StakesPath());
  for (auto _ : state) {
    state.PauseTiming();
    betting.Betting->Shutdown();
    testing::WriteFileBytes(betting.StakesPath(), pristine);
    betting.Betting->Ratings().Clear();
    state.ResumeTiming();
    betting.Stakes().File().Open(betting.Lock);
    benchmark::DoNotOptimize(betting.Stakes().Check());
  }
  state.counters["checked"] = betting.Stakes().LastChecked();
}
BENCHMARK(BM_CheckMillionStakes)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// System play on a list of a million combinations (49 numbers) with a 49-number system of 20 000
// lines, filtered by the list: the numbers, the system read and mapped, membership, the stakes.
void BM_SystemPlayFiltered(benchmark::State& state) {
  TRealBetting betting;
  betting.FillList(state.range(0));
  std::vector<std::string> lines;
  for (const TCombRec& comb : testing::RandomCombSample(7, 20000)) {
    std::string line;
    for (int n : comb.Nums) {
      if (!line.empty()) line += ' ';
      line += std::to_string(n);
    }
    lines.push_back(line);
  }
  betting.Betting->Systems().WriteSystemFile(49, 0, 1, 1700000000, lines);
  int added = 0;
  for (auto _ : state) {
    state.PauseTiming();
    betting.Stakes().Clear();
    state.ResumeTiming();
    const TSystemPlay play = betting.Betting->PrepareSystemPlay(TSystemPlayMode::Filtered);
    added = betting.Betting->PlaySystem(play, 1, 1, play.Comment());
  }
  state.counters["stakes"] = added;
}
BENCHMARK(BM_SystemPlayFiltered)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace numvex
