// The tab "Регуляры".
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/views/regulars_tab.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "betting/views/report_list.h"
#include "betting/views/stake_dialogs.h"
#include "support/host.h"
#include "support/translation.h"
#include "support/views/action_button.h"
#include "support/views/qt_text.h"
#include "workspace/views/list_item_models.h"
#include "workspace/workspace.h"

namespace numvex {

/// The regular bets as the list "lvTables" shows them.
class TRegularsItemModel : public TEngineTableModel {
 public:
  // Holds the regular bets by reference, so they must outlive the model.
  TRegularsItemModel(const TRegularBets& regulars, QObject* parent) : TEngineTableModel(parent), FRegulars(regulars) {}
  // The model is a flat table: a valid parent has no children.
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : FRegulars.Count(); }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    // Column 0 gets Alignment(false) and every other column Alignment(true).
    if (role == Qt::TextAlignmentRole) return Alignment(index.column() > 0);
    if (role != Qt::DisplayRole) return {};
    return ToQt(FRegulars.CellText(index.row(), index.column()));
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    return ToQt(TranslateText("numvex", TRegularBets::ColumnHeader(section)));
  }

 protected:
  // The column count comes from TRegularBets and must match the header texts and the width array
  // used by the tab.
  int ColumnTotal() const override { return TRegularBets::ColumnCount; }

 private:
  const TRegularBets& FRegulars;
};

namespace {

// Placeholder shown in the combination field whenever the number of selected combinations is not
// exactly one.
constexpr const char* MultipleSelection = QT_TRANSLATE_NOOP("numvex::TFormTable", "{...Выделенные комбинации...}");

}  // namespace

// ---- "Добавление регулярной ставки" -------------------------------------------------------------------

TFormTable::TFormTable(const TRegularBets& regulars, const TRegularBetRec& rec, int selected, QWidget* parent)
    : QDialog(parent), FRegulars(regulars), FRec(rec), FSelected(selected) {
  setObjectName("TFormTable");
  setWindowTitle(tr("Добавление регулярной ставки"));
  auto* form = new QFormLayout;
  FComment = new QLineEdit(ToQt(rec.Comment), this);
  // Comments longer than 64 characters cannot be typed.
  FComment->setMaxLength(64);
  form->addRow(tr("Комментарий:"), FComment);
  FMine = new QRadioButton(tr("Использовать постоянную стартовую комбинацию:"), this);
  FLastDraw = new QRadioButton(tr("Использовать данные предыдущего тиража"), this);
  (rec.UseLastDraw ? FLastDraw : FMine)->setChecked(true);
  form->addRow(FMine);
  FComb = new QLineEdit(this);
  // The record's start combination is shown only for a single selected combination. Otherwise the
  // placeholder appears, and UpdateCombination keeps the field disabled.
  FComb->setText(selected == 1 ? ToQt(RegularCombText(rec.StartCombination)) : tr(MultipleSelection));
  form->addRow(FComb);
  form->addRow(FLastDraw);
  FStep = new QSpinBox(this);
  FStep->setRange(-49, 49);
  FStep->setValue(rec.Step);
  FStep->setToolTip(tr("Шаг изменения элементов комбинации"));
  form->addRow(tr("Шаг"), FStep);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  // Connects before the direct call below, so the field's state is right both at start and after
  // every toggle.
  connect(FMine, &QRadioButton::toggled, this, &TFormTable::UpdateCombination);
  UpdateCombination();
}

// The field is enabled only for a fixed start combination with exactly one selected combination;
// Result reads it only in that state.
void TFormTable::UpdateCombination() { FComb->setEnabled(FMine->isChecked() && FSelected == 1); }

// The combination is parsed only when the field is in use. Problems are reported one at a time:
// the combination first, then the comment check of the regular bets.
std::optional<QString> TFormTable::Problem() const {
  if (FMine->isChecked() && FSelected == 1 && !ParseRegularComb(FromQt(FComb->text())))
    return tr("Введена некорректная комбинация!");
  if (const auto problem = FRegulars.CommentProblem(FromQt(FComment->text()))) return ToQt(*problem);
  return std::nullopt;
}

// A refused OK keeps the dialog open. The warning box is shown only when the dialog is visible, so
// a hidden dialog refuses silently.
void TFormTable::accept() {
  if (const auto problem = Problem()) {
    if (isVisible()) QMessageBox::warning(this, tr("Внимание!"), *problem);
    return;
  }
  QDialog::accept();
}

// Starts from the given record, so fields the dialog does not show are kept. The start combination
// changes only when the field is enabled and parses; otherwise the record's own combination stays.
TRegularBetRec TFormTable::Result() const {
  TRegularBetRec rec = FRec;
  rec.Comment = FromQt(FComment->text());
  rec.UseLastDraw = FLastDraw->isChecked();
  rec.Step = FStep->value();
  if (FComb->isEnabled())
    if (const auto comb = ParseRegularComb(FromQt(FComb->text()))) rec.StartCombination = *comb;
  return rec;
}

// ---- the tab --------------------------------------------------------------------------------------

std::span<const TRegularsTab::TLine> TRegularsTab::ActionLines() {
  using T = TRegularsTab;
  // Add has no enable rule and is always available; the other three need a selected regular.
  static constexpr TLine Lines[] = {
      {.Name = "TablesAdd",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Добавить регулярную ставку"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Добавить регулярную ставку"),
       .Run = &T::Add},
      {.Name = "TablesDel",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Удалить регулярную ставку"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Удалить выделенные регулярные ставки"),
       .Run = &T::DeleteSelected,
       .Enabled = &T::HasSelection},
      {.Name = "TablesStakeAdd",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Сделать ставку по регуляру"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Сделать ставку по выделенному регуляру"),
       .Run = &T::StakeOne,
       .Enabled = &T::HasSelection},
      {.Name = "TablesStakeTest",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Тест регуляров"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Тестирование регулярных ставок"),
       .Run = &T::Test,
       .Enabled = &T::HasSelection},
  };
  return Lines;
}

TRegularsTab::TRegularsTab(THost& host, TWorkspace& workspace, TRegularBets& regulars, QWidget* parent)
    : QWidget(parent), FHost(host), FWorkspace(workspace), FRegulars(regulars) {
  setObjectName("tsTables");
  // By default no combinations are selected, so Add opens the dialog with zero selected
  // combinations until SetSelection is called.
  FSelection = [] { return std::vector<std::pair<int, TCombRec>>{}; };
  FPrompts.Add = [](TFormTable& dialog) -> std::optional<TRegularBetRec> {
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Result();
  };
  FPrompts.StakeDraws = [this](const TStakeRec& stake) {
    TFormStake dialog(this, FHost, stake, 1);
    // The dialog is opened for one stake, and cancelling yields 0 draws.
    return dialog.exec() == QDialog::Accepted ? dialog.Draws() : 0;
  };
  FPrompts.TestCount = [this](int maximum) {
    bool ok = false;
    // The prompt proposes 10, or the maximum when that is smaller, and accepts 1 through the
    // maximum.
    const int count = QInputDialog::getInt(this, tr("Количество тестов"), tr("Укажите количество тестов:"),
                                           std::min(10, maximum), 1, maximum, 1, &ok);
    return ok ? count : 0;
  };
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  FActions = GuardedActionTable(*this, this, host, ActionLines(), &TRegularsTab::UpdateActions);
  auto* buttons = new QHBoxLayout;
  // One button per action, in table order; this needs FActions from the line above.
  for (QAction* action : MenuActions()) buttons->addWidget(new TActionButton(action, this));
  buttons->addStretch();
  layout->addLayout(buttons);
  FModel = new TRegularsItemModel(regulars, this);
  FList = new QTableView(this);
  SetUpReportList(FList, "lvTables");
  FList->setModel(FModel);
  // The loop indexes this array by column, so it needs at least TRegularBets::ColumnCount entries.
  const int widths[] = {200, 150, 60, 150, 60};
  for (int column = 0; column < TRegularBets::ColumnCount; ++column) FList->setColumnWidth(column, widths[column]);
  layout->addWidget(FList, 1);
  // setModel replaces the view's selection model, so this connection has to come after it.
  connect(FList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { UpdateActions(); });
  // The subscription is kept in FChanged for the tab's life; every change of the regular bets
  // refreshes the list.
  FChanged = FRegulars.OnChanged([this] { Refresh(); });
  Refresh();
}

TRegularsTab::~TRegularsTab() = default;

QAction* TRegularsTab::Action(const char* name) const { return FActions->Action(QString::fromLatin1(name)); }

QAbstractItemModel* TRegularsTab::Model() const { return FModel; }

std::vector<QAction*> TRegularsTab::MenuActions() const {
  std::vector<QAction*> menu;
  for (const TLine& line : ActionLines()) menu.push_back(Action(line.Name));
  return menu;
}

// StakeOne relies on this rule when it takes front() of the selected rows.
bool TRegularsTab::HasSelection(const TLine&) const { return !SelectedRows().empty(); }

void TRegularsTab::DeleteSelected(const TLine&) {
  const std::vector<int> rows = SelectedRows();
  // Rows arrive sorted ascending; if the confirmation is declined, nothing is deleted.
  if (FHost.ConfirmDelete(static_cast<int>(rows.size()))) FRegulars.Delete(rows);
}

std::vector<int> TRegularsTab::SelectedRows() const {
  std::vector<int> rows;
  for (const QModelIndex& index : FList->selectionModel()->selectedRows()) rows.push_back(index.row());
  // selectedRows gives one index per fully selected row in selection order, so the rows are sorted
  // ascending here.
  std::sort(rows.begin(), rows.end());
  return rows;
}

void TRegularsTab::UpdateActions(bool idle) { FActions->Update(idle); }

void TRegularsTab::UpdateActions() { UpdateActions(FHost.IsIdle()); }

// Rows beyond the new count are not reselected. For example, with rows 2 and 5 selected and four
// records left, only row 2 stays selected.
void TRegularsTab::Refresh() {
  // The rows stay selected across a change of the records (an advance, a test).
  const std::vector<int> rows = SelectedRows();
  FModel->Refresh();
  for (int row : rows)
    if (row < FRegulars.Count())
      FList->selectionModel()->select(FModel->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  UpdateActions();
}

void TRegularsTab::Add(const TLine&) {
  const std::vector<std::pair<int, TCombRec>> selection = FSelection();
  TRegularBetRec rec;
  rec.Comment = FromQt(tr("Регулярная ставка"));
  rec.Step = 1;
  // For a single selected combination, its DrawSize numbers become the start combination, sorted
  // ascending. The whole selection also goes to FRegulars.Add.
  if (selection.size() == 1) {
    std::copy(selection[0].second.Nums, selection[0].second.Nums + DrawSize, rec.StartCombination.begin());
    std::sort(rec.StartCombination.begin(), rec.StartCombination.end());
  }
  TFormTable dialog(FRegulars, rec, static_cast<int>(selection.size()), this);
  if (const auto result = FPrompts.Add(dialog)) FRegulars.Add(*result, selection);
}

void TRegularsTab::StakeOne(const TLine&) {
  // Only the first selected row is staked.
  const int row = SelectedRows().front();
  TRegularBetRec copy = FRegulars.Item(row);
  // Advances a copy, so the stake shown in the dialog is a preview and the stored record is
  // untouched if the dialog is cancelled.
  FRegulars.Advance(copy, FWorkspace.DrawsOffset());
  const int draws = FPrompts.StakeDraws(FRegulars.Stake(copy));
  if (draws > 0) FRegulars.StakeOne(row, draws);
}

void TRegularsTab::Test(const TLine&) {
  // The maximum is the number of archive draws minus one. With 100 draws, 1 to 99 tests are
  // allowed; with fewer than two draws, nothing happens.
  const int maximum = static_cast<int>(FWorkspace.Archive().Draws().size()) - 1;
  if (maximum < 1) return;
  const int count = FPrompts.TestCount(maximum);
  // Drops a cancelled prompt (0) and any answer outside 1 through the maximum.
  if (count < 1 || count > maximum) return;
  FRegulars.Test(SelectedRows(), count);
}

}  // namespace numvex
