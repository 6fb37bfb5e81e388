// A data folder with an archive, a registry with prices and prizes, and the betting session over them,
// for the betting tests, the tab tests and the benchmarks.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "betting/betting_session.h"
#include "core/draw_helpers.h"
#include "core/record_io.h"
#include "stats/framework/NumvexFilters.h"
#include "support/recording_host.h"
#include "support_lib/record_fixture.h"
#include "support_lib/test_data.h"
#include "workspace/draw_csv.h"
#include "workspace/start_switches.h"
#include "workspace/workspace.h"

namespace numvex::testing {

struct TBettingFixture {
  TBettingFixture() : Workspace(std::make_unique<TWorkspace>(Host, TDataFolder(Dir.Path()))) {}
  virtual ~TBettingFixture() = default;

  /// Draws numbered first..last; draw k holds k % 40 + 1 .. k % 40 + 5 and k % 40 + 10, in that order.
  void FillDraws(int first, int last) {
    for (int k = first; k <= last; ++k) Workspace->Archive().Append(DrawOf(k));
  }
  static TDrawRec DrawOf(int k) {
    const int b = k % 40 + 1;
    return MakeDraw(k, {b, b + 1, b + 2, b + 3, b + 4, b + 9});
  }
  void ImportRealDraws() {
    if (ImportDrawsCsv(Workspace->Archive(), RealDrawsCsv()) < 5000) throw std::runtime_error("no real history");
  }
  /// Cost of a stake and the prize table (matches, prize), amounts in money.
  void SetPrices(double cost, std::initializer_list<std::pair<int, double>> prizes) {
    Registry.Config.Cost = MoneyFromFloat(cost);
    Registry.Config.Profits.clear();
    for (const auto& [matches, prize] : prizes)
      Registry.Config.Profits.push_back({static_cast<std::uint8_t>(matches), MoneyFromFloat(prize)});
  }
  /// Creates the session and starts it (the stakes file locked and read, the ratings loaded).
  bool Open() {
    Betting = std::make_unique<TBettingSession>(*Workspace, Registry);
    return Betting->Start(Lock);
  }
  TStakes& Stakes() { return Betting->Stakes(); }
  std::filesystem::path StakesPath() const { return Dir / "Numvex_6aus49.lsk"; }
  std::vector<TStakeRec> StakesOnDisk() const { return DecodeRecords<TStakeRec>(ReadFileBytes(StakesPath())); }
  /// A manual stake of the numbers on the draw.
  TStakeRec Stake(std::initializer_list<int> numbers, int drawNumber, const std::string& comment = "test") {
    TNumberSet set;
    for (int n : numbers) set.Items[set.Count++] = static_cast<std::uint8_t>(n);
    TStakeRec rec = Stakes().NewStake(TStakeKind::Manual, set, comment);
    rec.DrawNumber = drawNumber;
    return rec;
  }

  TTempDir Dir;
  TRecordingHost Host;
  std::unique_ptr<TWorkspace> Workspace;
  TStatList Registry;
  TExclusiveLock Lock;
  std::unique_ptr<TBettingSession> Betting;
};

}  // namespace numvex::testing
