// What the analysis tabs (card, layout, week) use of the main window.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

#include "support/views/excel_export.h"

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

}  // namespace numvex
