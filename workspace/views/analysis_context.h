// What the analysis tabs (card, layout, week) use of the main window.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "support/views/action_table.h"
#include "support/views/excel_export.h"

class QSpinBox;
class QWidget;

namespace numvex {

class THost;
class TWorkspace;
class TStatisticsSession;

struct TAnalysisContext {
  TWorkspace& Workspace;
  TStatisticsSession& Statistics;
  THost& Host;
  /// The tab is shown among the window's tabs (it need not be the current one).
  std::function<bool(const QWidget* tab)> Shown;
  /// The caption of the tab, which names its filters in the applied-filters list.
  std::function<QString(const QWidget* tab)> Caption;
  /// Runs a command at the window's error boundary.
  std::function<void(const std::function<void()>& command)> Run;
  std::function<TExcelExportContext()> ExportContext;
};

/// "Оставить выделенные" (exclude false) and "Удалить выделенные" of a tab: the combination list by the
/// numbers of its selection, named by the tab's caption.
void FilterFromTab(const TAnalysisContext& context, const QWidget* tab, const std::vector<int>& numbers, bool exclude);
/// The filters of a tab are enabled while it is shown, the list is not empty and its selection fits.
bool CanFilterFromTab(const TAnalysisContext& context, const QWidget* tab, bool selectionFits);
/// The action line of a tab's filter: "Оставить выделенные" (Tag 0), or with exclude "Удалить выделенные"
/// (Tag 1).
template <class TTab>
constexpr TActionLine<TTab> TabFilterLine(const char* name, bool exclude, void (TTab::*run)(const TActionLine<TTab>&),
                                          bool (TTab::*enabled)(const TActionLine<TTab>&) const) {
  TActionLine<TTab> line{.Name = name, .Run = run, .Enabled = enabled, .Tag = exclude ? 1 : 0};
  line.Caption = exclude ? QT_TRANSLATE_NOOP("numvex::TActionLine", "Удалить выделенные")
                         : QT_TRANSLATE_NOOP("numvex::TActionLine", "Оставить выделенные");
  line.Hint = exclude ? QT_TRANSLATE_NOOP("numvex::TActionLine",
                                          "Из списка комбинаций удалить комбинации с выделенными  значениями")
                      : QT_TRANSLATE_NOOP("numvex::TActionLine",
                                          "В списке комбинаций оставить комбинации с выделенными значениями");
  return line;
}

/// The spin field of a window length (1 and more).
QSpinBox* NewLengthField(QWidget* parent, const QString& name, const QString& hint);

}  // namespace numvex
