// The tab "Ставки": the stakes grid, its actions and dialogs, system play and the profit chart.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "betting/stake_charts.h"
#include "support/views/action_table.h"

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
/// the grid and of the combination list) are found by name; a host window adds them to its menus,
/// calls UpdateActions whenever it is idle, shows PanelText in status panel 4 and connects the double
/// click on a combination row to StakeAdd.
class TStakesTab : public QWidget {
  Q_OBJECT
 public:
  TStakesTab(THost& host, TBettingSession& betting, QWidget* parent);
  ~TStakesTab() override;

  /// The action of that name; null when the tab has none.
  QAction* Action(const QString& name) const;
  QAction* Action(const char* name) const { return Action(QString::fromLatin1(name)); }
  /// The actions of the menu "Ставки" in order, separators included.
  std::vector<QAction*> MenuActions() const;
  /// The system-play actions, for the pop-up menu of the combination list.
  std::vector<QAction*> CombListActions() const;
  TStakesGrid* Grid() const { return FGrid; }
  TStakesItemModel* Model() const { return FModel; }

  void UpdateActions(bool idle);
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
  using TLine = TActionLine<TStakesTab>;
  static std::span<const TLine> ActionLines();

  void EditStake(const TCombRec* comb);
  // Handlers of the action table.
  void StakeAdd(const TLine& line);
  void StakeRandom(const TLine& line);
  void StakeCombs(const TLine& line);
  void PlaySystem(const TLine& line);
  void Check(const TLine& line);
  void DeleteSelected(const TLine& line);
  void DeleteWhere(const TLine& line);
  void ClearAll(const TLine& line);
  void DeleteLogs(const TLine& line);
  void ProfitGraph(const TLine& line);
  void Export(const TLine& line);
  void ToggleOption(const TLine& line);
  // Enable rules and check marks.
  bool IsOpen(const TLine& line) const;
  bool CanStakeList(const TLine& line) const;
  bool CanStakeSelected(const TLine& line) const;
  bool CanPlaySystem(const TLine& line) const;
  bool HasStakes(const TLine& line) const;
  bool CanDelete(const TLine& line) const;
  bool OptionOn(const TLine& line) const;

  THost& FHost;
  TBettingSession& FBetting;
  std::unique_ptr<TActionTable<TStakesTab>> FActions;
  TStakesGrid* FGrid;
  TStakesItemModel* FModel;
  TGraphShower FShowGraph;
};

}  // namespace numvex
