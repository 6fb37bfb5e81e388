// The analysis tabs of the main window.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/views/analysis_tabs_part.h"

#include <QTabWidget>

#include "support/layout_section.h"
#include "workspace/views/card_tab.h"
#include "workspace/views/layout_tab.h"
#include "workspace/views/template_main.h"
#include "workspace/views/week_tab.h"
#include "workspace/workspace.h"

namespace numvex {

TAnalysisTabsPart::TAnalysisTabsPart(TTemplateMain& window) : FWindow(window) {}

TAnalysisTabsPart::~TAnalysisTabsPart() = default;

void TAnalysisTabsPart::CreateViews(TTemplateMain& window) {
  QTabWidget* pages = window.RightPages();
  // Shown and Caption look the tab up by index on every call, so they follow tabs being hidden or
  // moved. Shown tests visibility, not whether the tab is current.
  TAnalysisContext context{
      .Workspace = window.Workspace(),
      .Statistics = window.Statistics(),
      .Host = window.Host(),
      .Shown = [pages](const QWidget* tab) { return pages->isTabVisible(pages->indexOf(const_cast<QWidget*>(tab))); },
      .Caption = [pages](const QWidget* tab) { return pages->tabText(pages->indexOf(const_cast<QWidget*>(tab))); },
      .Run = [&window](const std::function<void()>& command) { window.RunCommand(command); },
      .ExportContext =
          [&window] {
            // A fresh context is built on each export, so it uses the settings and data folder in
            // effect at that moment.
            return TExcelExportContext{&window, window.Host(), window.Workspace().Settings(),
                                       window.Workspace().DataFolder().Path()};
          },
  };
  // The tabs are parented to the page widget, which owns them.
  FCardTab = new TCardTab(context, pages);
  FLayoutTab = new TLayoutTab(context, pages);
  FWeekTab = new TWeekTab(context, pages);
  window.PlaceRightTab(FCardTab, "Карта");
  window.PlaceRightTab(FLayoutTab, "Схема");
  window.PlaceRightTab(FWeekTab, "Неделя");
  // The subscriptions are kept in members so they last as long as the part; DeleteViews drops
  // them.
  FRefreshViews = window.Workspace().OnRefreshViews([this](bool force) { Refresh(force); });
  // Every saved change of the archive reaches the tabs, also one that refreshes no other view.
  FArchiveChanged = window.Workspace().Archive().OnChanged([this] { Refresh(false); });
  // The card tab is the connection context, so the connection ends with that tab. Any change of
  // the current tab refreshes all three without force.
  QObject::connect(pages, &QTabWidget::currentChanged, FCardTab, [this] { Refresh(false); });
}

// The tabs are searched in order: card, layout, week. The first one that knows the name wins, and
// null is returned before CreateViews.
QAction* TAnalysisTabsPart::Action(const QString& name) const {
  if (!FCardTab) return nullptr;
  if (QAction* action = FCardTab->Action(name)) return action;
  if (QAction* action = FLayoutTab->Action(name)) return action;
  return FWeekTab->Action(name);
}

void TAnalysisTabsPart::UpdateActions(bool idle) {
  // The three tabs are created together, so a null card tab check covers all of them.
  if (!FCardTab) return;
  FCardTab->UpdateActions(idle);
  FLayoutTab->UpdateActions(idle);
  FWeekTab->UpdateActions(idle);
}

void TAnalysisTabsPart::ReadLayout(const TLayoutSection&) {
  // CreateViews must have run: the tabs are used here without a null check.
  const TMainLayout& layout = FWindow.Layout();
  FCardTab->SetColorSwitches(layout.ColorCard, layout.ColorCardSequences);
  FLayoutTab->ApplyLayout(layout.LayoutLen, layout.LayoutCompareLen, layout.LayoutGradient, layout.LayoutCompareHeight);
  FWeekTab->ApplyLayout(layout.WeekLen, layout.WeekChartMode, layout.WeekChartType, layout.WeekHeight);
}

void TAnalysisTabsPart::WriteLayout(TLayoutSection& layout) const {
  if (!FCardTab) return;
  // The window writes its own copies of these keys first; the tabs' values are the current ones.
  const TLayoutScheme& scheme = FLayoutTab->Model();
  layout.WriteInt("LayoutLen", scheme.Length());
  // There is one key per comparison list, numbered from 1, so the keys run from LayoutCompareLen1
  // up to the count of lists.
  for (int i = 0; i < TLayoutScheme::CompareListCount; ++i)
    layout.WriteInt("LayoutCompareLen" + std::to_string(i + 1), scheme.CompareLength(i));
  layout.WriteInt("WeekLen", FWeekTab->Model().Length());
  layout.WriteInt("LayoutCompareHeight", FLayoutTab->CompareHeight());
  layout.WriteInt("WeekHeight", FWeekTab->ChartHeight());
}

void TAnalysisTabsPart::Refresh(bool force) {
  if (!FCardTab) return;
  // All three refreshes run in one command at the window's error boundary, and the force flag
  // reaches each tab unchanged.
  FWindow.RunCommand([&] {
    FCardTab->Refresh(force);
    FLayoutTab->Refresh(force);
    FWeekTab->Refresh(force);
  });
}

void TAnalysisTabsPart::TabShown(const QString& key, bool shown) {
  // A tab the user shows is built anew.
  if (!shown || !FCardTab) return;
  // "TabCard" is the card tab's object name. A matching key that is shown forces that one tab to
  // rebuild.
  if (key == "TabCard") FWindow.RunCommand([this] { FCardTab->Refresh(true); });
  if (key == "TabLayout") FWindow.RunCommand([this] { FLayoutTab->Refresh(true); });
  if (key == "TabWeek") FWindow.RunCommand([this] { FWeekTab->Refresh(true); });
}

void TAnalysisTabsPart::DeleteViews() {
  // Both subscriptions are dropped first, so no later notification calls Refresh. The pointers are
  // only cleared: the page widget owns the tabs. Afterwards Action, UpdateActions, Refresh and
  // TabShown return early.
  FRefreshViews = {};
  FArchiveChanged = {};
  FCardTab = nullptr;
  FLayoutTab = nullptr;
  FWeekTab = nullptr;
}

TMainWindowPartMaker AnalysisTabsPart() {
  return [](TTemplateMain& window) { return std::make_unique<TAnalysisTabsPart>(window); };
}

}  // namespace numvex
