// The scenario side of the main window.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/views/scenario_part.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>

#include "betting/betting_session.h"
#include "betting/scenario/script_model.h"
#include "betting/views/ratings_tab.h"
#include "betting/views/regulars_tab.h"
#include "betting/views/scenario_tab.h"
#include "stats/framework/statistics_session.h"
#include "stats/views/stats_tab.h"
#include "support/format.h"
#include "support/host.h"
#include "support/translation.h"
#include "workspace/views/list_tabs.h"
#include "workspace/views/template_main.h"
#include "workspace/workspace.h"

namespace numvex {

namespace {

// The same key names the layout setting read in Start and the tab key that TabShown reacts to.
constexpr const char* RegularsKey = "TabTables";

// Actions are added in the order given, separator actions included.
void AddActions(QMenu* menu, const std::vector<QAction*>& actions) {
  for (QAction* action : actions) menu->addAction(action);
}

}  // namespace

// The scenario is bound to the program's ".lss" file in the data folder. The members are built in
// declaration order: FScenario, FRunner, FRegulars.
TScenarioPart::TScenarioPart(TTemplateMain& window, TBettingSession& betting)
    : FWindow(window),
      FBetting(betting),
      FScenario(window.Workspace().DataFolder().ProgramFile(".lss")),
      FRunner(window.Workspace(), window.Statistics(), betting),
      FRegulars(window.Workspace(), betting) {}

// Must run before CreateMenus, which uses both tabs without a check. Action and UpdateActions
// return early until this has run.
void TScenarioPart::CreateViews(TTemplateMain& window, TRatingsTab& ratings) {
  QTabWidget* pages = window.RightPages();
  FRegularsTab = new TRegularsTab(window.Host(), window.Workspace(), FRegulars, pages);
  FScenarioTab = new TScenarioTab(window.Host(), window.Workspace(), window.Statistics(), FScenario, FRunner, pages);
  window.PlaceRightTab(FRegularsTab, "Регуляры");
  window.PlaceRightTab(FScenarioTab, "Сценарий");
  // pages is the connection context, so the connection ends when the page widget is destroyed.
  QObject::connect(FScenarioTab, &TScenarioTab::RunningChanged, pages, [this](bool running) { LockTabs(running); });
  // A regular bet starts from the combinations selected in the combination list.
  FRegularsTab->SetSelection([this] {
    const TCombList& combs = FWindow.Workspace().Combs();
    const TRowSelection& selection = FWindow.Workspace().CombListModel().Selection();
    std::vector<std::pair<int, TCombRec>> selected;
    // Walks the selection from First through Next until a negative row or one past the list. For
    // example, selected rows 0 and 4 give the pairs (1, combs[0]) and (5, combs[4]), with 1-based
    // numbers.
    for (std::int64_t row = selection.First(); row >= 0 && row < combs.CombCount(); row = selection.Next(row))
      selected.emplace_back(static_cast<int>(row + 1), combs[row]);
    return selected;
  });
  // Parented to the ratings tab and translated in the same "numvex::TActionLine" context as the
  // tab actions.
  FRatingsToScript = new QAction(QCoreApplication::translate("numvex::TActionLine", "Добавить в сценарий"), &ratings);
  FRatingsToScript->setObjectName(QStringLiteral("RatingsToScript"));
  FRatingsToScript->setStatusTip(
      QCoreApplication::translate("numvex::TActionLine", "Добавить выделенные строки в сценарий"));
  FRatingsToScript->setToolTip(FRatingsToScript->statusTip());
  // Ignored while the host is busy. Otherwise the command runs under RunCommandGuarded, and then
  // the window refreshes its actions.
  QObject::connect(FRatingsToScript, &QAction::triggered, &ratings, [this] {
    if (!FWindow.Host().IsIdle()) return;
    RunCommandGuarded(FWindow.Host(), [this] { RatingsToScript(); });
    FWindow.UpdateActions();
  });
  ratings.List()->addAction(FRatingsToScript);
}

void TScenarioPart::CreateMenus(TTemplateMain& window) {
  AddActions(window.InsertMenu("Сценарий"), FScenarioTab->MenuActions());
  FRegularsMenu = window.InsertMenu("Регуляры");
  AddActions(FRegularsMenu, FRegularsTab->MenuActions());
}

// Gives nullptr before CreateViews. After that it looks up "RatingsToScript" first, then the
// scenario tab's actions, then the regulars tab's.
QAction* TScenarioPart::Action(const QString& name) const {
  if (!FScenarioTab) return nullptr;
  if (name == QLatin1String("RatingsToScript")) return FRatingsToScript;
  if (QAction* action = FScenarioTab->Action(name.toLatin1().constData())) return action;
  return FRegularsTab->Action(name.toLatin1().constData());
}

void TScenarioPart::UpdateActions(bool idle) {
  if (!FScenarioTab) return;
  FScenarioTab->UpdateActions(idle);
  FRegularsTab->UpdateActions(idle);
  // Enabled only when idle and at least one rating is selected.
  FRatingsToScript->setEnabled(idle && !FBetting.RatingsList().Selection().Empty());
}

void TScenarioPart::Start() {
  // A file that cannot be read is reported; the program goes on without it.
  RunCommandGuarded(FWindow.Host(), [this] { FScenario.LoadCurrent(); });
  RunCommandGuarded(FWindow.Host(), [this] { ShowRegulars(FWindow.Workspace().ReadLayoutBool(RegularsKey, true)); });
}

void TScenarioPart::TabShown(const QString& key, bool shown) {
  if (key == QLatin1String(RegularsKey)) ShowRegulars(shown);
}

// The regulars menu is hidden together with the tab. The bets are loaded only while shown and
// unloaded when hidden.
void TScenarioPart::ShowRegulars(bool shown) {
  if (FRegularsMenu) FRegularsMenu->menuAction()->setVisible(shown);
  if (shown)
    FRegulars.Load();
  else
    FRegulars.Unload();
}

void TScenarioPart::CloseRequested() {
  // A stop is requested only once per run. A second close request while the first is pending does
  // nothing.
  if (FRunner.Running() && !FRunner.StopRequested()) FRunner.RequestStop();
}

void TScenarioPart::LockTabs(bool running) {
  // Each tab may be missing, so null entries are skipped.
  for (QWidget* tab : {static_cast<QWidget*>(FWindow.DrawsTab()), static_cast<QWidget*>(FWindow.CombsTab()),
                       static_cast<QWidget*>(FWindow.StatsTab())})
    if (tab) tab->setEnabled(!running);
}

void TScenarioPart::RatingsToScript() {
  TStatusScope status(FWindow.Host(), TranslateText("numvex", "Генерация новых строк в сценарии..."));
  int added = 0;
  // Each selected comment is tried on its own. One that yields no line is reported and skipped,
  // and the rest are still added.
  for (const std::string& comment : FBetting.RatingsList().SelectedComments()) {
    const auto line = LineFromStakeComment(comment, FWindow.Statistics().Registry());
    if (!line) {
      FWindow.Host().ShowError(
          Format(TranslateText("numvex", "Строку\r\r%s\r\rневозможно добавить в сценарий!"), {comment}));
      continue;
    }
    FScenario.Append(*line);
    ++added;
  }
  // The view switches to the scenario tab only when at least one line was added.
  if (added > 0) FWindow.RightPages()->setCurrentWidget(FScenarioTab);
}

// Only the pointers are cleared; the widgets belong to their Qt parents. Afterwards Action gives
// nullptr and UpdateActions returns early.
void TScenarioPart::DeleteViews() {
  FScenarioTab = nullptr;
  FRegularsTab = nullptr;
  FRatingsToScript = nullptr;
  FRegularsMenu = nullptr;
}

}  // namespace numvex
