// The engine side of the tabs "Ставки", "Рейтинг" and "Системы".
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/betting_session.h"

#include <exception>

#include "support/host.h"
#include "support/translation.h"
#include "workspace/workspace.h"

namespace numvex {

// Members are built in their declaration order, so FRatings exists before FStakes takes it, and
// FStakes before FRatingsList and FGrid read its file.
TBettingSession::TBettingSession(TWorkspace& workspace, const TStatList& registry)
    : FWorkspace(workspace),
      FRegistry(registry),
      FRatings(workspace.DataFolder().ProgramFile(".lrt")),
      FStakes(workspace, registry, FRatings),
      FRatingsList(workspace, registry, FRatings, FStakes.File()),
      FGrid(FStakes.File()),
      FSystems(workspace.DataFolder().File(SystemsFolderName)),
      FSystemsEnabled(workspace.ReadLayoutBool("SystemsEnabled", true)) {}

bool TBettingSession::Start(TExclusiveLock& lock) {
  try {
    if (!FStakes.Load(lock)) return false;
  } catch (const std::exception& error) {
    FWorkspace.Host().ShowStatus("");
    FWorkspace.Host().ShowError(error.what());
    return false;
  }
  // The grid is refreshed only once the stakes file has loaded.
  FGrid.Refresh();
  // The ratings load runs guarded, so an unreadable ratings file is reported and the start still
  // succeeds.
  RunCommandGuarded(FWorkspace.Host(), [this] { FRatingsList.Load(); });
  return true;
}

void TBettingSession::Shutdown() { FStakes.Save(); }

void TBettingSession::ClearStakes() {
  FStakes.Clear();
  // The ratings are rebuilt right after the stakes are emptied.
  FRatingsList.Rebuild();
}

void TBettingSession::SetSystemsEnabled(bool on) {
  FSystemsEnabled = on;
  FWorkspace.WriteLayoutBool("SystemsEnabled", on);
}

TSystemPlay TBettingSession::PrepareSystemPlay(TSystemPlayMode mode) {
  THost& host = FWorkspace.Host();
  TBusyScope busy(host);
  host.ShowStatus(TranslateText("numvex", "Подождите пожалуйста..."));
  TSystemPlay play = numvex::PrepareSystemPlay(FSystems, FWorkspace.Combs(), mode);
  host.ShowStatus("");
  return play;
}

int TBettingSession::PlaySystem(const TSystemPlay& play, int drawNumber, int draws, const std::string& comment) {
  // Every stake of a system has six numbers: the pattern's cost part is theirs.
  TStakeRec pattern = FStakes.NewStake(TStakeKind::System, TNumberSet{}, comment);
  pattern.DrawNumber = drawNumber;
  pattern.SampleSize = play.SampleSize;
  // The index is captured by reference: each call hands over the next combination of the play and
  // returns false once all have been given.
  std::size_t next = 0;
  return FStakes.AddCombStakes(
      [&](TCombRec& comb) {
        if (next >= play.Combs.size()) return false;
        comb = play.Combs[next++];
        return true;
      },
      pattern, draws, true);
}

}  // namespace numvex
