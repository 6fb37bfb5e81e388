// The tab "Графики": the graph method, the length, the marks switch and the chart of the values by draw.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <span>

#include "stats/framework/draws_graph.h"
#include "support/views/action_table.h"

class QAction;
class QCheckBox;
class QComboBox;
class QSpinBox;

namespace numvex {

class THost;
class TStatisticsSession;
class TGraphsChart;

/// Shows the session's graph methods through a TDrawsGraph; reads nothing of the program but the session.
class TGraphsTab : public QWidget {
  Q_OBJECT
 public:
  TGraphsTab(TStatisticsSession& session, QWidget* parent);
  ~TGraphsTab() override;

  /// Fills the graph-method list with the favourite methods that have a graph and chooses, when the list
  /// has it, the method chosen before (keepSelection) or the one stored when the window was last
  /// closed; else its first method. The next refresh computes.
  void FillMethodList(bool keepSelection = false);
  /// Draws the chosen method unless the tab is hidden or nothing changed since the last time (force:
  /// whenever the tab is shown).
  void RefreshGraph(bool force);
  void UpdateActions(bool idle);
  /// Tells whether the window shows the tab; a hidden tab is not computed.
  void SetShownRule(std::function<bool()> shown) { FShown = std::move(shown); }

  /// Selects the method with that code; false when the list has none.
  bool SelectMethod(const QString& code);
  QString SelectedMethod() const;
  /// "DrawsGraphLen"
  int Length() const;
  void SetLength(int length);
  /// Writes the chosen method to the layout store.
  void WriteLayout() const;

  QAction* Action(const QString& name) const;
  QComboBox* MethodField() const { return FMethods; }
  QSpinBox* LengthField() const { return FLength; }
  QCheckBox* MarksBox() const { return FMarks; }
  TGraphsChart* Chart() const { return FChart; }
  const TDrawsGraph& Graph() const { return FGraph; }

 private:
  using TLine = TActionLine<TGraphsTab>;
  static std::span<const TLine> ActionLines();

  void Draw(const TLine& line);
  bool CanDraw(const TLine& line) const;
  void Run(const std::function<void()>& command);
  /// Refreshes (not forced) when the action may run: a new method or an entered length.
  void InputChanged();

  TStatisticsSession& FSession;
  THost& FHost;
  TDrawsGraph FGraph;
  QSpinBox* FLength;
  QComboBox* FMethods;
  QCheckBox* FMarks;
  TGraphsChart* FChart;
  std::unique_ptr<TActionTable<TGraphsTab>> FActions;
  std::function<bool()> FShown;
};

}  // namespace numvex
