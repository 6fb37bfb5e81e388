// The tab "Карта": the card of draws, its colour switches, its filters and its export.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <memory>
#include <span>

#include "support/views/action_table.h"
#include "workspace/card_model.h"
#include "workspace/views/analysis_context.h"

namespace numvex {

class TAnalysisGrid;

class TCardTab : public QWidget {
  Q_OBJECT
 public:
  TCardTab(const TAnalysisContext& context, QWidget* parent);
  ~TCardTab() override;

  /// Rebuilds the card when the tab is shown (unless forced, only when the archive changed).
  void Refresh(bool force);
  void UpdateActions(bool idle);
  QAction* Action(const QString& name) const;
  /// The switches "ColorCard" and "ColorCardSequences" as the layout file holds them.
  void SetColorSwitches(bool channels, bool sequences);
  TCardModel& Model() { return FModel; }
  TAnalysisGrid* Grid() const { return FGrid; }

 private:
  using TLine = TActionLine<TCardTab>;
  static std::span<const TLine> ActionLines();
  void Filter(const TLine& line);
  void Export(const TLine& line);
  void ToggleColor(const TLine& line);
  bool CanFilter(const TLine& line) const;
  bool CanExport(const TLine& line) const;
  bool ColorSwitch(const TLine& line) const;

  TAnalysisContext FContext;
  TCardModel FModel;
  TAnalysisGrid* FGrid;
  std::unique_ptr<TActionTable<TCardTab>> FActions;
};

}  // namespace numvex
