// The tab "Неделя": counts of the numbers by day of the week, their chart, the filters by the
// selected number columns.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <memory>
#include <span>

#include "support/views/action_table.h"
#include "workspace/views/analysis_context.h"
#include "workspace/week_model.h"

class QCategoryAxis;
class QChartView;
class QValueAxis;
class QSpinBox;
class QSplitter;

namespace numvex {

class TAnalysisGrid;
class TShownWatch;

class TWeekTab : public QWidget {
  Q_OBJECT
 public:
  TWeekTab(const TAnalysisContext& context, QWidget* parent);
  ~TWeekTab() override;

  /// Counts the window when the tab is shown (unless forced, only when its inputs changed).
  void Refresh(bool force);
  void UpdateActions(bool idle);
  QAction* Action(const QString& name) const;
  /// "WeekLen", "WeekChartMode", "WeekChartType" and "WeekHeight" as the layout file holds them.
  void ApplyLayout(int length, int chartMode, bool chartType, int chartHeight);
  int ChartHeight() const;
  int ChartMode() const { return FChartMode; }
  bool ChartType() const { return FChartType; }
  TWeekModel& Model() { return FModel; }
  TAnalysisGrid* Grid() const { return FGrid; }
  QSpinBox* LengthField() const { return FLength; }
  QChartView* Chart() const { return FChart; }

 private:
  using TLine = TActionLine<TWeekTab>;
  static std::span<const TLine> ActionLines();
  void Calculate(const TLine& line);
  void Filter(const TLine& line);
  void ToggleChartMode(const TLine& line);
  void ToggleChartType(const TLine& line);
  bool CanCalculate(const TLine& line) const;
  bool CanFilter(const TLine& line) const;
  bool ChartByDays(const TLine& line) const;
  bool ChartAsLine(const TLine& line) const;

  /// Redraws the chart for the grid's current cell.
  void DrawChart();

  TAnalysisContext FContext;
  TWeekModel FModel;
  QSpinBox* FLength;
  TAnalysisGrid* FGrid;
  QSplitter* FSplitter;
  TShownWatch* FSplitterShown;
  QChartView* FChart;
  QCategoryAxis* FCategories;
  QValueAxis* FValues;
  int FChartMode = 0;
  bool FChartType = false;
  int FChartHeight = 0;
  std::unique_ptr<TActionTable<TWeekTab>> FActions;
};

}  // namespace numvex
