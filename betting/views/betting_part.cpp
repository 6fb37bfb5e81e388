// The betting side of the main window.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/views/betting_part.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>

#include "betting/views/ratings_tab.h"
#include "betting/views/report_list.h"
#include "betting/views/stakes_tab.h"
#include "betting/views/systems_tab.h"
#include "stats/framework/statistics_session.h"
#include "support/host.h"
#include "workspace/views/list_tabs.h"
#include "workspace/views/template_main.h"
#include "workspace/views/virtual_list_view.h"
#include "workspace/workspace.h"

namespace numvex {

namespace {

// Status-bar panel indices for the stakes and ratings summaries.
constexpr int StakesPanel = 4;
constexpr int RatingsPanel = 5;
// Key under which the systems list's column widths are kept in the layout.
constexpr const char* SystemsListName = "lvSystems";

void AddActions(QMenu* menu, const std::vector<QAction*>& actions) {
  for (QAction* action : actions) menu->addAction(action);
}

}  // namespace

// FScenarios is handed FSession, which must already be constructed by then.
TBettingPart::TBettingPart(TTemplateMain& window)
    : FWindow(window),
      FSession(window.Workspace(), window.Statistics().Registry()),
      FScenarios(std::make_unique<TScenarioPart>(window, FSession)) {}

// The tabs are parented to the right-hand pages widget. The scenario views take the ratings tab,
// so they are created after it. The panel texts are set once at the end because the signals report
// only later changes.
void TBettingPart::CreateViews(TTemplateMain& window) {
  QTabWidget* pages = window.RightPages();
  FStakesTab = new TStakesTab(window.Host(), FSession, pages);
  FRatingsTab = new TRatingsTab(window.Host(), FSession, pages);
  FSystemsTab = new TSystemsTab(window.Host(), FSession, pages);
  window.PlaceRightTab(FStakesTab, "Ставки");
  window.PlaceRightTab(FRatingsTab, "Рейтинг");
  window.PlaceRightTab(FSystemsTab, "Системы");
  FScenarios->CreateViews(window, *FRatingsTab);
  QObject::connect(FStakesTab, &TStakesTab::PanelChanged, pages,
                   [&window](const QString& text) { window.SetPanelText(StakesPanel, text); });
  QObject::connect(FRatingsTab, &TRatingsTab::PanelChanged, pages,
                   [&window](const QString& text) { window.SetPanelText(RatingsPanel, text); });
  // A change reported by the systems tab also brings the tab to the front (activate true).
  QObject::connect(FSystemsTab, &TSystemsTab::ShownChanged, pages, [this](bool shown) { ShowSystems(shown, true); });
  window.SetPanelText(StakesPanel, FStakesTab->PanelText());
  window.SetPanelText(RatingsPanel, FRatingsTab->PanelText());
}

// Uses the tabs' actions, so it must run after CreateViews.
void TBettingPart::CreateMenus(TTemplateMain& window) {
  AddActions(window.InsertMenu("Ставки"), FStakesTab->MenuActions());
  QMenu* ratings = window.InsertMenu("Рейтинг");
  AddActions(ratings, FRatingsTab->MenuActions());
  ratings->addSeparator();
  ratings->addAction(FScenarios->Action("RatingsToScript"));
  FSystemsMenu = window.InsertMenu("Системы");
  AddActions(FSystemsMenu, FSystemsTab->MenuActions());
  FScenarios->CreateMenus(window);
  // The combination list stakes its rows: the pop-up menu, and a double click as "Сделать ставку".
  TVirtualListView* combs = window.CombsTab()->List();
  auto* separator = new QAction(combs);
  separator->setSeparator(true);
  combs->addAction(separator);
  for (QAction* action : FStakesTab->CombListActions()) combs->addAction(action);
  // UpdateActions runs first so that isEnabled reflects the current selection before the stake is
  // triggered.
  QObject::connect(combs, &TVirtualListView::RowActivated, FStakesTab, [this] {
    QAction* stake = FStakesTab->Action("StakeAdd");
    FWindow.UpdateActions();
    if (stake->isEnabled()) stake->trigger();
  });
  // Until the start-up has decided, system play is hidden.
  ShowSystems(false, false);
}

// Returns null before CreateViews or after DeleteViews. Lookup goes stakes, ratings, systems, then
// scenarios, and the first tab with the name wins.
QAction* TBettingPart::Action(const QString& name) const {
  if (!FStakesTab) return nullptr;
  if (QAction* action = FStakesTab->Action(name)) return action;
  if (QAction* action = FRatingsTab->Action(name)) return action;
  if (QAction* action = FSystemsTab->Action(name)) return action;
  return FScenarios->Action(name);
}

void TBettingPart::UpdateActions(bool idle) {
  if (!FStakesTab) return;
  FStakesTab->UpdateActions(idle);
  FRatingsTab->UpdateActions(idle);
  FSystemsTab->UpdateActions(idle);
  FScenarios->UpdateActions(idle);
}

// Unlike WriteLayout it does not check FStakesTab, so it needs the views to exist.
void TBettingPart::ReadLayout(const TLayoutSection& layout) {
  FStakesTab->ReadColumns(layout);
  FRatingsTab->ReadColumns(layout);
  ReadColumnWidths(FSystemsTab->List()->horizontalHeader(), layout, SystemsListName);
}

void TBettingPart::WriteLayout(TLayoutSection& layout) const {
  if (!FStakesTab) return;
  FStakesTab->WriteColumns(layout);
  FRatingsTab->WriteColumns(layout);
  WriteColumnWidths(FSystemsTab->List()->horizontalHeader(), layout, SystemsListName);
}

// If the session does not start, nothing else starts and false is returned.
bool TBettingPart::Start(TExclusiveLock& lock) {
  if (!FSession.Start(lock)) return false;
  // The scenario and the regular bets after the ratings.
  FScenarios->Start();
  // The batch runs of the switches end before anyone plays a system.
  const TStartSwitches& switches = FWindow.Switches();
  // Any one of the batch switches keeps system play unavailable for the whole run, and ShowSystems
  // then keeps the menu hidden too.
  FSystemsAvailable = !switches.LoadOnly && !switches.FullRecreate && !switches.FullRefresh;
  if (FSystemsAvailable) {
    FSystemsMenu->menuAction()->setVisible(true);
    if (FSession.SystemsEnabled()) FSystemsTab->Refresh();
    ShowSystems(FSession.SystemsEnabled(), false);
  }
  return true;
}

// The menu's visibility is applied again on every call. The tab and both system stake actions show
// only when systems are available and shown is true.
void TBettingPart::ShowSystems(bool shown, bool activate) {
  FSystemsMenu->menuAction()->setVisible(FSystemsAvailable);
  const bool visible = FSystemsAvailable && shown;
  FWindow.ShowRightTab(FSystemsTab, visible, activate);
  for (const char* name : {"SystemStakeAll", "SystemStakeFilter"}) FStakesTab->Action(name)->setVisible(visible);
}

void TBettingPart::DrawsAdded() {
  // The stakes are checked against the new draws only when there are any stakes.
  if (FSession.Stakes().HasStakes()) RunCommandGuarded(FWindow.Host(), [this] { FSession.Stakes().Check(); });
}

void TBettingPart::TabShown(const QString& key, bool shown) {
  RunCommandGuarded(FWindow.Host(), [this, &key, shown] { FScenarios->TabShown(key, shown); });
}

void TBettingPart::CloseRequested() { FScenarios->CloseRequested(); }

void TBettingPart::Shutdown() { FSession.Shutdown(); }

// Empty handlers stop the session's stakes and ratings from calling into the tabs. The null
// pointers make Action, UpdateActions and WriteLayout return early.
void TBettingPart::DeleteViews() {
  FSession.Stakes().OnChanged({});
  FSession.RatingsList().OnChanged({});
  FStakesTab = nullptr;
  FRatingsTab = nullptr;
  FSystemsTab = nullptr;
  FSystemsMenu = nullptr;
  FScenarios->DeleteViews();
}

// Returns a factory that builds the betting part for a given main window.
TMainWindowPartMaker BettingPart() {
  return [](TTemplateMain& window) { return std::make_unique<TBettingPart>(window); };
}

}  // namespace numvex
