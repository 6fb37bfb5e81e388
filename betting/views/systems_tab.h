// The tab "Системы": the systems of the local store and the switch of system play.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "support/views/action_table.h"

class QAction;
class QTableView;

namespace numvex {

class THost;
class TBettingSession;
class TSystemsItemModel;

/// A self-contained tab over the betting session: the stored systems (one per count of numbers), with
/// the store's own actions. Until the online catalogue fills the store, a system comes from a text file
/// of six positions per line. "Системная игра" (SystemsOn) shows or hides the tab: the host window
/// follows ShownChanged (and the system-play actions of the stakes tab follow the session's switch).
class TSystemsTab : public QWidget {
  Q_OBJECT
 public:
  /// Chooses the text file of a system to add; empty when cancelled.
  using TFileChooser = std::function<QString()>;

  TSystemsTab(THost& host, TBettingSession& betting, QWidget* parent);
  ~TSystemsTab() override;

  /// The action of that name; null when the tab has none.
  QAction* Action(const QString& name) const;
  QAction* Action(const char* name) const { return Action(QString::fromLatin1(name)); }
  /// The actions of the menu "Системы" in order, "Системная игра" first.
  std::vector<QAction*> MenuActions() const;
  QTableView* List() const { return FList; }
  TSystemsItemModel* Model() const { return FModel; }

  void UpdateActions(bool idle);
  void UpdateActions();
  /// Reads the store's list again.
  void Refresh();
  void SetFileChooser(TFileChooser chooser) { FChooseFile = std::move(chooser); }

 signals:
  /// The switch changed: the host window shows (and brings to front) or hides the tab.
  void ShownChanged(bool shown);

 private:
  using TLine = TActionLine<TSystemsTab>;
  static std::span<const TLine> ActionLines();

  std::vector<int> SelectedRows() const;
  // Handlers of the action table.
  void Toggle(const TLine& line);
  void Reload(const TLine& line);
  void Import(const TLine& line);
  void DeleteSelected(const TLine& line);
  // Enable rules and check marks.
  bool Shown(const TLine& line) const;
  bool CanDelete(const TLine& line) const;

  THost& FHost;
  TBettingSession& FBetting;
  std::unique_ptr<TActionTable<TSystemsTab>> FActions;
  QTableView* FList;
  TSystemsItemModel* FModel;
  TFileChooser FChooseFile;
};

}  // namespace numvex
