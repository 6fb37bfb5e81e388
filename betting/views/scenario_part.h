// The scenario side of the main window: the tabs "Сценарий" and "Регуляры", their menus, the action
// "RatingsToScript" of the ratings list, and the scenario's share of the window's life.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "betting/regular_bets.h"
#include "betting/scenario/scenario.h"
#include "betting/scenario/scenario_run.h"

class QAction;
class QMenu;

namespace numvex {

class TBettingSession;
class TRatingsTab;
class TRegularsTab;
class TScenarioTab;
class TTemplateMain;

/// Owned by the betting part, which hands on the window's calls. The current scenario is read at start
/// after the ratings; the regular bets are read while their tab is shown. While a scenario runs the
/// archive, combinations and statistics tabs are locked, and a window asked to close asks the run to stop.
class TScenarioPart {
 public:
  TScenarioPart(TTemplateMain& window, TBettingSession& betting);

  TScenario& Scenario() { return FScenario; }
  TScenarioRunner& Runner() { return FRunner; }
  TRegularBets& Regulars() { return FRegulars; }
  TScenarioTab* ScenarioTab() const { return FScenarioTab; }
  TRegularsTab* RegularsTab() const { return FRegularsTab; }

  void CreateViews(TTemplateMain& window, TRatingsTab& ratings);
  void CreateMenus(TTemplateMain& window);
  QAction* Action(const QString& name) const;
  void UpdateActions(bool idle);
  void Start();
  void TabShown(const QString& key, bool shown);
  void CloseRequested();
  void DeleteViews();

 private:
  /// "RatingsToScript": a scenario line from each selected rating whose comment holds one.
  void RatingsToScript();
  void LockTabs(bool running);
  void ShowRegulars(bool shown);

  TTemplateMain& FWindow;
  TBettingSession& FBetting;
  TScenario FScenario;
  TScenarioRunner FRunner;
  TRegularBets FRegulars;
  TScenarioTab* FScenarioTab = nullptr;
  TRegularsTab* FRegularsTab = nullptr;
  QAction* FRatingsToScript = nullptr;
  QMenu* FRegularsMenu = nullptr;
};

}  // namespace numvex
