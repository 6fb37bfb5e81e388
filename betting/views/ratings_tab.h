// The tab "Рейтинг": the ratings list with its sort, efficiency modes, CSV export and charts.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "betting/views/stakes_tab.h"
#include "support/views/action_set.h"

class QAction;
class QTableView;

namespace numvex {

class THost;
class TLayoutSection;
class TBettingSession;
class TRatingsItemModel;

/// A self-contained tab over the betting session. Its actions come from Actions(); a host window adds
/// them to its menus, calls UpdateActions whenever it is idle and shows PanelText in status panel 5.
/// Turning rows back into scenario lines ("Добавить в сценарий") comes with the scenario model.
class TRatingsTab : public QWidget {
  Q_OBJECT
 public:
  /// Chooses the file of the CSV export; empty when cancelled.
  using TFileChooser = std::function<QString()>;

  TRatingsTab(THost& host, TBettingSession& betting, QWidget* parent);

  TActionSet& Actions() { return *FActions; }
  QAction* Action(const char* name) const;
  /// The actions of the menu "Рейтинг" in order, separators included.
  std::vector<QAction*> MenuActions() const;
  QTableView* List() const { return FList; }
  TRatingsItemModel* Model() const { return FModel; }

  void UpdateActions();
  /// The list follows the ratings; the sort indicator follows their sort.
  void Refresh();
  /// "Рейтинг: %d".
  QString PanelText() const;
  void ReadColumns(const TLayoutSection& layout);
  void WriteColumns(TLayoutSection& layout) const;
  void SetGraphShower(TGraphShower shower) { FShowGraph = std::move(shower); }
  void SetFileChooser(TFileChooser chooser) { FChooseFile = std::move(chooser); }

 signals:
  void PanelChanged(const QString& text);

 private:
  void CreateActions();
  void SelectionToEngine();
  void Export();
  void CommentsGraph(const char* action, bool profits);
  void HistogramGraph();

  THost& FHost;
  TBettingSession& FBetting;
  TActionSet* FActions;
  QTableView* FList;
  TRatingsItemModel* FModel;
  TGraphShower FShowGraph;
  TFileChooser FChooseFile;
};

}  // namespace numvex
