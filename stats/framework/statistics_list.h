// The statistics list: one line per value of an evaluation with its twenty column texts, sort and selection.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/NumvexUtils.h"
#include "stats/framework/stat_evaluation.h"
#include "support/export_table.h"
#include "support/notifier.h"

namespace numvex {

class TCustomStat;
class TStatList;
class TStatMethod;
class TPrefetchStore;

constexpr int StatColumnCount = 20;
/// Column indexes (0-based) of the list.
enum class TStatColumn {
  Value,
  Count,
  CountPercent,
  Norm,
  Deviation,
  DeviationPercent,
  Depth,
  DepthPercent,
  Weight,
  LastDraw,
  PeriodMin,
  Period,
  PeriodMax,
  ExpectedPrd,
  ExpectedStf,
  ExpectedKrn,
  Fact,
  DiffPrd,
  DiffStf,
  DiffKrn
};

/// The twelve texts of one line that scenario conditions read; all empty for a missing line.
using TStatValues = std::array<std::string, 12>;

/// One line: its own copy of the row and the texts it shows.
struct TStatLine {
  TStatDrawRec Row;
  std::int32_t Fact = -1;  ///< "Факт": the next occurrence after the window, −1 when none
  std::array<std::string, StatColumnCount> Texts;
  bool Selected = false;
  int Ordinal = 0;  ///< position in the evaluation result
};

/// What the texts of a line are computed from, besides its row.
struct TStatLineContext {
  const TStatEvaluation& Evaluation;
  const TWeights& Weights;
};

/// The twenty texts of a row with the "-" rules of the list.
std::array<std::string, StatColumnCount> StatLineTexts(const TCustomStat& stat, const TStatDrawRec& row,
                                                       std::int32_t fact, const TStatLineContext& context);
/// Strict weak order of two column texts: numbers (with "," or ".") before texts, numbers by value,
/// texts ignoring letter case. Negative, 0 or positive.
int CompareColumnTexts(const std::string& a, const std::string& b);

/// The engine model behind the statistics tab, the scenario steps and `numvex-cli stats`.
class TStatisticsList : public TExportTable {
 public:
  static const std::array<const char*, StatColumnCount>& ColumnCaptions();
  /// "Значение" left, "Последний тираж" and the expectation columns centred, the other numbers right.
  static TExportAlign ColumnAlign(int column);
  /// Designed width in pixels.
  static int ColumnWidth(int column) { return column == 0 ? 120 : 80; }

  /// Evaluates method over the window and fills one line per row, in the order of the result, with
  /// "Факт" from the draws after the window and the weights given; then sorts by the current sort column.
  void Refresh(const TStatList& list, const TStatMethod& method, TAnalysisWindow window, TEvaluationOptions options,
               TPrefetchStore* store, const TWeights& weights);
  /// Fills the lines from an evaluation done by the caller's instance.
  void Fill(TCustomStat& stat, TStatEvaluation evaluation, const TWeights& weights, bool sorted);
  void Clear();

  int Count() const { return static_cast<int>(FLines.size()); }
  const TStatLine& Line(int i) const { return FLines.at(static_cast<std::size_t>(i)); }
  const TStatEvaluation& Evaluation() const { return FEvaluation; }

  /// Sorts by a column (stable); ascending false reverses the order; column −1 is the order of the
  /// evaluation result.
  void Sort(int column, bool ascending);
  /// Sorts again by the current column and direction (column 1 "Количество" ascending at first).
  void Resort() { Sort(FSortColumn, FSortAscending); }
  int SortColumn() const { return FSortColumn; }
  bool SortAscending() const { return FSortAscending; }

  void Select(int i, bool selected);
  void SelectAll(bool selected);
  int SelectedCount() const;
  /// The rows and value texts of the selected lines, in list order.
  TStatDrawArray SelectedRows() const;
  std::vector<std::string> SelectedTexts() const;
  /// Selects the lines whose value text is one of texts; returns the texts without a line.
  std::vector<std::string> SelectByTexts(const std::vector<std::string>& texts);

  TStatValues GetStatValues(int line) const;

  std::vector<TExportSourceColumn> ExportColumns() const override;
  std::int64_t ExportRowCount() const override { return Count(); }
  std::string ExportCellText(std::int64_t row, int column) const override;
  std::int64_t ExportSelectedCount() const override { return SelectedCount(); }
  std::int64_t ExportNextSelected(std::int64_t after) const override;
  std::string ExportControlName() const override { return "lvDrawsStat"; }

  /// Tells the listener of every change of the lines or their order (while subscribed).
  [[nodiscard]] TSubscription OnChanged(std::function<void()> listener) {
    return FChanged.Subscribe(std::move(listener));
  }
  /// Tells the listener of every change of the selection.
  [[nodiscard]] TSubscription OnSelectionChanged(std::function<void()> listener) {
    return FSelectionChanged.Subscribe(std::move(listener));
  }

 private:
  std::vector<TStatLine> FLines;
  TStatEvaluation FEvaluation;
  int FSortColumn = 1;
  bool FSortAscending = true;
  TNotifier FChanged;
  TNotifier FSelectionChanged;
};

}  // namespace numvex
