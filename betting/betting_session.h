// The engine side of the tabs "Ставки", "Рейтинг" and "Системы": stakes, ratings, the systems store and
// system play, composed over the workspace and the statistic registry.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "betting/ratings.h"
#include "betting/ratings_list.h"
#include "betting/stakes.h"
#include "betting/stakes_grid_model.h"
#include "betting/system_play.h"
#include "betting/systems_store.h"

namespace numvex {

class TExclusiveLock;
class TStatList;
class TWorkspace;

/// Owns what the main window keeps for the whole run on the betting side. The window (or numvex-cli)
/// creates it after the workspace and the registry, calls Start once the archive is loaded and
/// Shutdown when it closes.
class TBettingSession {
 public:
  TBettingSession(TWorkspace& workspace, const TStatList& registry);

  TWorkspace& Workspace() { return FWorkspace; }
  const TStatList& Registry() const { return FRegistry; }
  TStakes& Stakes() { return FStakes; }
  TRatings& Ratings() { return FRatings; }
  TRatingsList& RatingsList() { return FRatingsList; }
  TStakesGridModel& Grid() { return FGrid; }
  TSystemsStore& Systems() { return FSystems; }

  /// Start-up: the stakes file through the lock (false when it cannot be had or read: the program ends;
  /// a read error is shown first), then the ratings. A ratings file that cannot be read is reported and
  /// the start goes on.
  bool Start(TExclusiveLock& lock);
  /// Shutdown: the stakes file to disk and closed.
  void Shutdown();

  /// "StakeClear": empties the stakes file, then the ratings rebuild with its own question.
  void ClearStakes();

  /// The switch of the tab "Системы" and the system-play actions ("SystemsEnabled", default on).
  bool SystemsEnabled() const { return FSystemsEnabled; }
  void SetSystemsEnabled(bool on);

  /// System play, first half: the list's numbers and the system for them ("Подождите пожалуйста...").
  TSystemPlay PrepareSystemPlay(TSystemPlayMode mode);
  /// Second half: a separator, then a stake of kind "Система" on drawNumber for every combination of
  /// the play (series of draws), then the check. Returns the stakes added.
  int PlaySystem(const TSystemPlay& play, int drawNumber, int draws, const std::string& comment);

 private:
  TWorkspace& FWorkspace;
  const TStatList& FRegistry;
  TRatings FRatings;
  TStakes FStakes;
  TRatingsList FRatingsList;
  TStakesGridModel FGrid;
  TSystemsStore FSystems;
  bool FSystemsEnabled = true;
};

}  // namespace numvex
