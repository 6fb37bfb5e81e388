// The stakes of the data folder as numvex-cli commands use them.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <stdexcept>

#include "betting/betting_session.h"
#include "cli/commands.h"
#include "cli/workspace_session.h"
#include "stats/framework/NumvexFilters.h"
#include "stats/framework/stat_config.h"
#include "support/exclusive_lock.h"

namespace numvex::cli {

/// The stakes of the data folder, held under the exclusive lock for the run, with the registry's
/// prices and prizes.
struct TStakesRun {
  explicit TStakesRun(TCliContext& context) : Lock(context.LockDataFolder()), Workspace(OpenWorkspace(context)) {
    LoadStatSettings(Workspace->Settings(), Registry.Config);
    Betting = std::make_unique<TBettingSession>(*Workspace, Registry);
    if (!Betting->Start(Lock)) throw std::runtime_error(ExclusiveAccessMessage);
  }
  ~TStakesRun() {
    if (Betting) Betting->Shutdown();
  }
  TStakesRun(const TStakesRun&) = delete;
  TStakesRun& operator=(const TStakesRun&) = delete;

  TStakes& Stakes() { return Betting->Stakes(); }

  TExclusiveLock& Lock;  // the data folder's lock, taken before the workspace is opened
  std::unique_ptr<TWorkspace> Workspace;
  TStatList Registry;
  std::unique_ptr<TBettingSession> Betting;
};

}  // namespace numvex::cli
