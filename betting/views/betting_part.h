// The betting side of the main window: the tabs "Ставки", "Рейтинг", "Системы" (and through the scenario
// part "Регуляры", "Сценарий"), their menus and the stakes' share of the window's life.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "betting/betting_session.h"
#include "betting/views/scenario_part.h"
#include "workspace/views/main_window_part.h"

class QMenu;

namespace numvex {

class TStakesTab;
class TRatingsTab;
class TSystemsTab;

/// Owns the betting session of the window (created with the workspace and the registry). The stakes
/// file opens at the initialisation tick under the window's exclusive lock and closes before the lock
/// is released; draws added to the archive check the stakes; a double click on a combination stakes it.
class TBettingPart : public TMainWindowPart {
 public:
  explicit TBettingPart(TTemplateMain& window);

  TBettingSession& Session() { return FSession; }
  TStakesTab* StakesTab() const { return FStakesTab; }
  TRatingsTab* RatingsTab() const { return FRatingsTab; }
  TSystemsTab* SystemsTab() const { return FSystemsTab; }
  TScenarioPart& Scenarios() { return *FScenarios; }

  void CreateViews(TTemplateMain& window) override;
  void CreateMenus(TTemplateMain& window) override;
  QAction* Action(const QString& name) const override;
  void UpdateActions(bool idle) override;
  void ReadLayout(const TLayoutSection& layout) override;
  void WriteLayout(TLayoutSection& layout) const override;
  bool Start(TExclusiveLock& lock) override;
  void DrawsAdded() override;
  void TabShown(const QString& key, bool shown) override;
  void CloseRequested() override;
  void Shutdown() override;
  void DeleteViews() override;

 private:
  /// The tab "Системы", its menu and the two system-play actions follow the switch.
  void ShowSystems(bool shown, bool activate);

  TTemplateMain& FWindow;
  TBettingSession FSession;
  TStakesTab* FStakesTab = nullptr;
  TRatingsTab* FRatingsTab = nullptr;
  TSystemsTab* FSystemsTab = nullptr;
  QMenu* FSystemsMenu = nullptr;
  bool FSystemsAvailable = false;
  /// The scenario and regulars tabs, over this part's session.
  std::unique_ptr<TScenarioPart> FScenarios;
};

/// The maker of the part, for the program's composition of its window.
TMainWindowPartMaker BettingPart();

}  // namespace numvex
