// The analyses of the whole archive in windows of their own.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/views/analysis_part.h"

#include <QMenu>

#include "stats/analysis/sum_distribution.h"
#include "stats/views/form_repeats.h"
#include "support/layout_section.h"
#include "support/views/form_graph.h"
#include "workspace/views/template_main.h"
#include "workspace/views/window_placement.h"
#include "workspace/workspace.h"

namespace numvex {

namespace {

// These are section names in the layout file. The repeats form reads its settings and placement
// from the first; the sum graph stores only its placement under the second.
constexpr const char* RepeatsSection = "TFormRepeats";
constexpr const char* GraphSection = "TFormGraph";

}  // namespace

std::span<const TAnalysisPart::TLine> TAnalysisPart::ActionLines() {
  using T = TAnalysisPart;
  // Each line's Name is the key that Action and CreateMenus look up. TotalSumCombs gives no
  // Enabled check of its own, unlike AnalyzeRepeats, which needs at least one draw.
  static constexpr TLine Lines[] = {
      {.Name = "AnalyzeRepeats",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Количество повторов в зависимости от тиража"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Количество повторов в зависимости от тиража"),
       .Run = &T::AnalyzeRepeats,
       .Enabled = &T::HasDraws},
      {.Name = "TotalSumCombs",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Распределение сумм тиражей и всех возможных комбинаций"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine",
                                 "Распределение сумм всех возможных комбинаций и архива тиражей одновременно"),
       .Run = &T::TotalSumCombs},
  };
  return Lines;
}

void TAnalysisPart::CreateViews(TTemplateMain& window) {
  // Commands run through the window's RunCommand, at the same error boundary the tabs use.
  FActions = std::make_unique<TActionTable<TAnalysisPart>>(
      *this, &window, window.Host(), ActionLines(),
      [&window](const std::function<void()>& command) { window.RunCommand(command); });
}

void TAnalysisPart::CreateMenus(TTemplateMain& window) {
  QMenu* menu = window.StatisticsMenu();
  // A separator is added only when the menu already has entries, so this part's actions are set
  // apart without the menu opening on a separator. Actions follow table order, and CreateViews
  // must have run first so Action finds them.
  if (!menu->isEmpty()) menu->addSeparator();
  for (const TLine& line : ActionLines()) menu->addAction(Action(QString::fromLatin1(line.Name)));
}

// Returns null until CreateViews has built the action table.
QAction* TAnalysisPart::Action(const QString& name) const { return FActions ? FActions->Action(name) : nullptr; }

void TAnalysisPart::UpdateActions(bool idle) {
  if (FActions) FActions->Update(idle);
}

bool TAnalysisPart::HasDraws(const TLine&) const { return !FWindow.Workspace().Draws().empty(); }

void TAnalysisPart::AnalyzeRepeats(const TLine&) {
  TIniFile& layout = FWindow.Workspace().Layout();
  TLayoutSection section(layout, RepeatsSection);
  TFormRepeats form(&FWindow, FWindow.Host(), FWindow.Workspace().Draws(), section);
  // The placement is restored before the calculation and the modal loop, and stored after exec
  // returns, so the size and position the user leaves are kept. The section object lives through
  // exec.
  RestoreWindowPlacement(&form, layout, RepeatsSection);
  form.Calculate();
  form.exec();
  StoreWindowPlacement(&form, layout, RepeatsSection);
}

void TAnalysisPart::TotalSumCombs(const TLine&) {
  // The distribution is collected before the window opens. The window takes its title from the
  // action's current, translated text.
  const TSumDistribution distribution = CollectSumDistribution(FWindow.Workspace().Draws(), FWindow.Host());
  TFormGraph form(&FWindow, Action("TotalSumCombs")->text(), SumDistributionGraph(distribution));
  TIniFile& layout = FWindow.Workspace().Layout();
  RestoreWindowPlacement(&form, layout, GraphSection);
  form.exec();
  StoreWindowPlacement(&form, layout, GraphSection);
}

TMainWindowPartMaker AnalysisPart() {
  return [](TTemplateMain& window) { return std::make_unique<TAnalysisPart>(window); };
}

}  // namespace numvex
