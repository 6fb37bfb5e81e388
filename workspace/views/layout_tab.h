// The tab "Схема": the layout of hits over a window of draws, the five comparison lists, the filters by
// the selected cells and the export.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <span>

#include "support/views/action_table.h"
#include "workspace/layout_scheme.h"
#include "workspace/views/analysis_context.h"

class QSpinBox;
class QSplitter;
class QTreeWidget;

namespace numvex {

class TAnalysisGrid;
class TShownWatch;

class TLayoutTab : public QWidget {
  Q_OBJECT
 public:
  TLayoutTab(const TAnalysisContext& context, QWidget* parent);
  ~TLayoutTab() override;

  /// Builds the scheme, then the comparison lists, when the tab is shown (unless forced, only when
  /// their inputs changed).
  void Refresh(bool force);
  void RefreshScheme(bool force);
  void RefreshCompare(bool force);
  void UpdateActions(bool idle);
  QAction* Action(const QString& name) const;

  /// "LayoutLen", "LayoutCompareLen1..5", "LayoutGradient" and "LayoutCompareHeight" as the layout file
  /// holds them.
  void ApplyLayout(int length, const std::array<int, TLayoutScheme::CompareListCount>& compareLengths, bool gradient,
                   int compareHeight);
  /// The height of the comparison lists.
  int CompareHeight() const;
  TLayoutScheme& Model() { return FModel; }
  TAnalysisGrid* Grid() const { return FGrid; }
  QSpinBox* LengthField() const { return FLength; }
  QSpinBox* CompareField(int list) const { return FCompareLengths[static_cast<std::size_t>(list)]; }
  QTreeWidget* CompareList(int list) const { return FCompareLists[static_cast<std::size_t>(list)]; }

 private:
  using TLine = TActionLine<TLayoutTab>;
  static std::span<const TLine> ActionLines();
  void Calculate(const TLine& line);
  void CalculateCompare(const TLine& line);
  void Filter(const TLine& line);
  void Export(const TLine& line);
  void ToggleGradient(const TLine& line);
  bool CanCalculate(const TLine& line) const;
  bool CanFilter(const TLine& line) const;
  bool CanExport(const TLine& line) const;
  bool IsGradient(const TLine& line) const;

  /// Widens the columns whose texts need it (text width plus 10 pixels).
  void FitColumns();
  void ShowCompareList(int list);

  TAnalysisContext FContext;
  TLayoutScheme FModel;
  QSpinBox* FLength;
  TAnalysisGrid* FGrid;
  QSplitter* FSplitter;
  TShownWatch* FSplitterShown;
  std::array<QSpinBox*, TLayoutScheme::CompareListCount> FCompareLengths{};
  std::array<QTreeWidget*, TLayoutScheme::CompareListCount> FCompareLists{};
  int FCompareHeight = 0;
  std::unique_ptr<TActionTable<TLayoutTab>> FActions;
};

}  // namespace numvex
