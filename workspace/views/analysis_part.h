// The analyses of the whole archive in windows of their own: repeats by draw, and the sums of the draws
// against the sums of all combinations (menu "Статистика").
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <span>

#include "support/views/action_table.h"
#include "workspace/views/main_window_part.h"

namespace numvex {

/// The actions "Количество повторов в зависимости от тиража" (AnalyzeRepeats) and "Распределение сумм
/// тиражей и всех возможных комбинаций" (TotalSumCombs), each opening its modal window over every draw
/// of the archive; their windows keep their placement in the layout file.
class TAnalysisPart : public TMainWindowPart {
 public:
  explicit TAnalysisPart(TTemplateMain& window) : FWindow(window) {}

  void CreateViews(TTemplateMain& window) override;
  void CreateMenus(TTemplateMain& window) override;
  QAction* Action(const QString& name) const override;
  void UpdateActions(bool idle) override;

 private:
  using TLine = TActionLine<TAnalysisPart>;
  static std::span<const TLine> ActionLines();

  void AnalyzeRepeats(const TLine& line);
  void TotalSumCombs(const TLine& line);
  bool HasDraws(const TLine& line) const;

  TTemplateMain& FWindow;
  std::unique_ptr<TActionTable<TAnalysisPart>> FActions;
};

/// The maker of the part, for the program's composition of its window.
TMainWindowPartMaker AnalysisPart();

}  // namespace numvex
