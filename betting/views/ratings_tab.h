// The tab "Рейтинг": the ratings list with its sort, efficiency modes, CSV export and charts.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "betting/views/stakes_tab.h"
#include "support/views/action_table.h"

class QAction;
class QTableView;

namespace numvex {

class THost;
class TLayoutSection;
class TBettingSession;
class TRatingsItemModel;

/// A self-contained tab over the betting session. Its actions are found by name; a host window adds
/// them to its menus, calls UpdateActions whenever it is idle and shows PanelText in status panel 5.
/// Turning rows back into scenario lines ("Добавить в сценарий") comes with the scenario model.
class TRatingsTab : public QWidget {
  Q_OBJECT
 public:
  /// Chooses the file of the CSV export; empty when cancelled.
  using TFileChooser = std::function<QString()>;

  TRatingsTab(THost& host, TBettingSession& betting, QWidget* parent);
  ~TRatingsTab() override;

  /// The action of that name; null when the tab has none.
  QAction* Action(const QString& name) const;
  QAction* Action(const char* name) const { return Action(QString::fromLatin1(name)); }
  /// The actions of the menu "Рейтинг" in order, separators included.
  std::vector<QAction*> MenuActions() const;
  QTableView* List() const { return FList; }
  TRatingsItemModel* Model() const { return FModel; }

  void UpdateActions(bool idle);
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
  using TLine = TActionLine<TRatingsTab>;
  static std::span<const TLine> ActionLines();

  void SelectionToEngine();
  void ShowGraph(const TLine& line, const std::vector<TGraphSeries>& series);
  // Handlers of the action table.
  void Rebuild(const TLine& line);
  void Export(const TLine& line);
  void XlsExport(const TLine& line);
  void SetMode(const TLine& line);
  void CommentsGraph(const TLine& line);
  void HistogramGraph(const TLine& line);
  // Enable rules and check marks.
  bool StakesOpen(const TLine& line) const;
  bool HasRows(const TLine& line) const;
  bool HasSelection(const TLine& line) const;
  bool HasStakesAndSelection(const TLine& line) const;
  bool ModeIs(const TLine& line) const;

  THost& FHost;
  TBettingSession& FBetting;
  std::unique_ptr<TActionTable<TRatingsTab>> FActions;
  QTableView* FList;
  TRatingsItemModel* FModel;
  TGraphShower FShowGraph;
  TFileChooser FChooseFile;
};

}  // namespace numvex
