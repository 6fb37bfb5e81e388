// The analysis tabs of the main window: "Карта", "Схема" and "Неделя", with their actions, their
// switches in the menu "Вид" and their layout keys.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/notifier.h"
#include "workspace/views/main_window_part.h"

namespace numvex {

class TCardTab;
class TLayoutTab;
class TWeekTab;

/// The tabs refresh when the window's views do (an archive change, a new offset), when they become
/// the current tab, and with force when the user shows them.
class TAnalysisTabsPart : public TMainWindowPart {
 public:
  explicit TAnalysisTabsPart(TTemplateMain& window);
  ~TAnalysisTabsPart() override;

  TCardTab* CardTab() const { return FCardTab; }
  TLayoutTab* LayoutTab() const { return FLayoutTab; }
  TWeekTab* WeekTab() const { return FWeekTab; }

  void CreateViews(TTemplateMain& window) override;
  QAction* Action(const QString& name) const override;
  void UpdateActions(bool idle) override;
  void ReadLayout(const TLayoutSection& layout) override;
  void WriteLayout(TLayoutSection& layout) const override;
  void TabShown(const QString& key, bool shown) override;
  void DeleteViews() override;

  /// Refreshes every shown tab.
  void Refresh(bool force);

 private:
  TTemplateMain& FWindow;
  TCardTab* FCardTab = nullptr;
  TLayoutTab* FLayoutTab = nullptr;
  TWeekTab* FWeekTab = nullptr;
  TSubscription FRefreshViews;
  TSubscription FArchiveChanged;
};

/// The maker of the part, for the program's composition of its window.
TMainWindowPartMaker AnalysisTabsPart();

}  // namespace numvex
