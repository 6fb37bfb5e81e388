// The tab "Ставки": the stakes grid, its actions and dialogs, system play and the profit chart.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "betting/stake_charts.h"
#include "support/views/action_set.h"

class QAction;

namespace numvex {

class THost;
class TLayoutSection;
class TBettingSession;
class TStakesGrid;
class TStakesItemModel;
enum class TSystemPlayMode;

/// Shows a chart (the graph window by default; tests look at the series instead).
using TGraphShower = std::function<void(const QString& title, const std::vector<TGraphSeries>& series)>;

/// A self-contained tab over the betting session. Its actions (the menu "Ставки" and the pop-up menus of
/// the grid and of the combination list) come from Actions(); a host window adds them to its menus,
/// calls UpdateActions whenever it is idle, shows PanelText in status panel 4 and connects the double
/// click on a combination row to StakeAdd.
class TStakesTab : public QWidget {
  Q_OBJECT
 public:
  TStakesTab(THost& host, TBettingSession& betting, QWidget* parent);

  TActionSet& Actions() { return *FActions; }
  QAction* Action(const char* name) const;
  /// The actions of the menu "Ставки" in order, separators included.
  std::vector<QAction*> MenuActions() const;
  /// The system-play actions, for the pop-up menu of the combination list.
  std::vector<QAction*> CombListActions() const;
  TStakesGrid* Grid() const { return FGrid; }
  TStakesItemModel* Model() const { return FModel; }

  void UpdateActions();
  /// The grid follows the file; moveToEnd brings the last row into view.
  void Refresh(bool moveToEnd);
  /// "Ставок: %d".
  QString PanelText() const;
  /// Column widths of the grid ("sgStakes.Column%d").
  void ReadColumns(const TLayoutSection& layout);
  void WriteColumns(TLayoutSection& layout) const;
  void SetGraphShower(TGraphShower shower) { FShowGraph = std::move(shower); }

  /// "Сделать ставку": the first selected combination of the list in the stake dialog.
  void StakeAdd();

 signals:
  void PanelChanged(const QString& text);

 private:
  void CreateActions();
  void EditStake(const TCombRec* comb);
  void StakeCombs(bool selectedOnly);
  void DeleteSelected();
  void DeleteWhere();
  void ClearAll();
  void DeleteLogs();
  void ProfitGraph();
  void PlaySystem(TSystemPlayMode mode);
  bool ListHasCombs() const;

  THost& FHost;
  TBettingSession& FBetting;
  TActionSet* FActions;
  TStakesGrid* FGrid;
  TStakesItemModel* FModel;
  TGraphShower FShowGraph;
};

}  // namespace numvex
