// The tab "Регуляры": the regular bets, their add dialog, a stake by a regular and their test.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "betting/regular_bets.h"
#include "support/views/action_table.h"

class QAbstractItemModel;
class QCheckBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTableView;

namespace numvex {

class THost;
class TRegularsItemModel;
class TWorkspace;

/// "Добавление регулярной ставки".
class TFormTable : public QDialog {
  Q_OBJECT
 public:
  /// selected: the number of combinations selected in the combination list.
  TFormTable(const TRegularBets& regulars, const TRegularBetRec& rec, int selected, QWidget* parent);
  /// The checks of OK; the refusal text, none when the record may be added.
  std::optional<QString> Problem() const;
  TRegularBetRec Result() const;
  void accept() override;

  QLineEdit* Comment() const { return FComment; }
  QLineEdit* Combination() const { return FComb; }
  QRadioButton* UseLastDraw() const { return FLastDraw; }
  QSpinBox* Step() const { return FStep; }

 private:
  void UpdateCombination();

  const TRegularBets& FRegulars;
  TRegularBetRec FRec;
  int FSelected;
  QLineEdit* FComment;
  QRadioButton* FMine;
  QRadioButton* FLastDraw;
  QLineEdit* FComb;
  QSpinBox* FStep;
};

/// What the tab asks outside its widgets; tests answer it themselves.
struct TRegularsPrompts {
  /// The add dialog; the record, none when cancelled.
  std::function<std::optional<TRegularBetRec>(TFormTable& dialog)> Add;
  /// The stake dialog of "Сделать ставку по регуляру" for the stake; the draws count, 0 when cancelled.
  std::function<int(const TStakeRec& stake)> StakeDraws;
  /// "Количество тестов" with the upper limit; 0 when cancelled.
  std::function<int(int maximum)> TestCount;
};

/// A self-contained tab over the regular bets. The host window adds MenuActions() to its menus, calls
/// UpdateActions whenever it is idle and passes the selected combinations of the list (SetSelection).
class TRegularsTab : public QWidget {
  Q_OBJECT
 public:
  TRegularsTab(THost& host, TWorkspace& workspace, TRegularBets& regulars, QWidget* parent);
  ~TRegularsTab() override;

  /// The actions of the menu "Регуляры".
  std::vector<QAction*> MenuActions() const;
  QAction* Action(const char* name) const;
  TRegularsPrompts& Prompts() { return FPrompts; }
  QAbstractItemModel* Model() const;
  QTableView* List() const { return FList; }
  /// The combinations selected in the combination list with their 1-based positions.
  void SetSelection(std::function<std::vector<std::pair<int, TCombRec>>()> selection) {
    FSelection = std::move(selection);
  }
  std::vector<int> SelectedRows() const;
  void UpdateActions(bool idle);
  void UpdateActions();
  void Refresh();

 private:
  using TLine = TActionLine<TRegularsTab>;
  static std::span<const TLine> ActionLines();

  // Handlers of the action table and their enable rule.
  void Add(const TLine& line);
  void DeleteSelected(const TLine& line);
  void StakeOne(const TLine& line);
  void Test(const TLine& line);
  bool HasSelection(const TLine& line) const;

  THost& FHost;
  TWorkspace& FWorkspace;
  TRegularBets& FRegulars;
  std::unique_ptr<TActionTable<TRegularsTab>> FActions;
  TRegularsItemModel* FModel;
  QTableView* FList;
  TRegularsPrompts FPrompts;
  std::function<std::vector<std::pair<int, TCombRec>>()> FSelection;
  TSubscription FChanged;
};

}  // namespace numvex
