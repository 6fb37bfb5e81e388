// The tab "Системы".
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/views/systems_tab.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include "betting/betting_session.h"
#include "betting/views/betting_item_models.h"
#include "betting/views/report_list.h"
#include "support/format.h"
#include "support/host.h"
#include "support/translation.h"
#include "support/views/action_button.h"
#include "support/views/qt_text.h"
#include "workspace/views/file_dialogs.h"

namespace numvex {

// The four actions of the tab, in menu order: MenuActions puts its separator right after the first
// line, so SystemsOn must stay first. Refresh and Import are enabled only while system play is on,
// and Delete also needs a selected row.
std::span<const TSystemsTab::TLine> TSystemsTab::ActionLines() {
  using T = TSystemsTab;
  // Static storage, so the returned span stays valid for the whole program.
  static constexpr TLine Lines[] = {
      {.Name = "SystemsOn",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Системная игра"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Включить или выключить список систем"),
       .Run = &T::Toggle,
       .Checked = &T::Shown},
      {.Name = "SystemsStoreRefresh",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Обновить"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Перечитать список систем, сохраненных на компьютере"),
       .Run = &T::Reload,
       .Enabled = &T::Shown},
      {.Name = "SystemsStoreImport",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Добавить из файла"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine",
                                 "Сохранить систему из текстового файла (шесть номеров позиций в строке)"),
       .Run = &T::Import,
       .Enabled = &T::Shown},
      {.Name = "SystemsStoreDelete",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Удалить"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Удалить выделенные системы с компьютера"),
       .Run = &T::DeleteSelected,
       .Enabled = &T::CanDelete},
  };
  return Lines;
}

TSystemsTab::TSystemsTab(THost& host, TBettingSession& betting, QWidget* parent)
    : QWidget(parent), FHost(host), FBetting(betting) {
  setObjectName("tsSystems");
  // The default chooser opens a file dialog of the "systems" kind in the workspace; SetFileChooser
  // can replace it, and Import treats an empty result as a cancel.
  FChooseFile = [this] {
    return ChooseFileOfKind(
        this, FBetting.Workspace(),
        {"systems", false, tr("Добавление системы"), tr("Текстовые файлы (*.txt *.dat);;Все файлы (*)"), {}});
  };
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  // The action table is built before the buttons and the list, because AddButtons and Action look
  // the actions up in it; UpdateActions is handed over as its update callback.
  FActions = GuardedActionTable(*this, this, host, ActionLines(), &TSystemsTab::UpdateActions);
  auto* buttons = new QHBoxLayout;
  FActions->AddButtons(buttons, this, {"SystemsStoreRefresh", "SystemsStoreImport", "SystemsStoreDelete"});
  buttons->addStretch();
  layout->addLayout(buttons);
  FModel = new TSystemsItemModel(this);
  FList = new QTableView(this);
  SetUpReportList(FList, "lvSystems");
  FList->setModel(FModel);
  FList->horizontalHeader()->setStretchLastSection(true);
  // The three store actions are also attached to the list widget itself.
  for (const char* name : {"SystemsStoreRefresh", "SystemsStoreImport", "SystemsStoreDelete"})
    FList->addAction(Action(name));
  layout->addWidget(FList, 1);
  // A change of selection re-runs the enable rules, so Delete follows CanDelete.
  connect(FList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { UpdateActions(); });
  // Needs FModel and FActions in place: it fills the model and then sets the enable state.
  Refresh();
}

TSystemsTab::~TSystemsTab() = default;

QAction* TSystemsTab::Action(const QString& name) const { return FActions->Action(name); }

// Yields five entries: SystemsOn, a separator, Refresh, Import, Delete. Each call makes a new
// separator parented to the tab.
std::vector<QAction*> TSystemsTab::MenuActions() const {
  std::vector<QAction*> menu;
  for (const TLine& line : ActionLines()) menu.push_back(Action(line.Name));
  auto* separator = new QAction(const_cast<TSystemsTab*>(this));
  separator->setSeparator(true);
  menu.insert(menu.begin() + 1, separator);
  return menu;
}

void TSystemsTab::UpdateActions(bool idle) { FActions->Update(idle); }

// Without an argument, the host decides whether the program is idle.
void TSystemsTab::UpdateActions() { UpdateActions(FHost.IsIdle()); }

// Actions are updated after the reload, because the rows (and so the selection that CanDelete
// tests) may have changed.
void TSystemsTab::Refresh() {
  FModel->Reload(FBetting.Systems());
  UpdateActions();
}

void TSystemsTab::Reload(const TLine&) { Refresh(); }

// Flips the session's switch and reloads the list only when turning it on. The busy scope covers
// the whole switch; the status is cleared before ShownChanged lets the host show or hide the tab.
void TSystemsTab::Toggle(const TLine&) {
  TBusyScope busy(FHost);
  FHost.ShowStatus(TranslateText("numvex", "Подождите пожалуйста..."));
  const bool shown = !FBetting.SystemsEnabled();
  FBetting.SetSystemsEnabled(shown);
  if (shown) Refresh();
  FHost.ShowStatus("");
  emit ShownChanged(shown);
}

// A cancelled choice returns before the busy scope and status text. The confirmation reports the
// count of numbers, the count of combinations and the bare file name of the stored system.
void TSystemsTab::Import(const TLine&) {
  const QString file = FChooseFile();
  if (file.isEmpty()) return;
  TBusyScope busy(FHost);
  FHost.ShowStatus(TranslateText("numvex", "Подождите пожалуйста..."));
  const TStoredSystem stored = FBetting.Systems().Import(FromQt(file));
  Refresh();
  FHost.ShowStatus("");
  FHost.ShowInformation(
      Format(TranslateText("numvex", "Система для %d чисел (%d комбинаций) сохранена в файле \"%s\"."),
             {stored.Numbers, stored.Lines, stored.File.filename().string()}));
}

std::vector<int> TSystemsTab::SelectedRows() const {
  std::vector<int> rows;
  // Row numbers index straight into the model's Systems list.
  for (const QModelIndex& index : FList->selectionModel()->selectedRows()) rows.push_back(index.row());
  return rows;
}

// Nothing is deleted unless the host confirms the count of rows. Each system is read from the
// model by row before any reload, and Refresh runs only after the loop, so the row numbers keep
// matching the model throughout.
void TSystemsTab::DeleteSelected(const TLine&) {
  const std::vector<int> rows = SelectedRows();
  if (!FHost.ConfirmDelete(static_cast<int>(rows.size()))) return;
  for (int row : rows) {
    const TStoredSystem& system = FModel->Systems()[static_cast<std::size_t>(row)];
    FBetting.Systems().DeleteSystemFile(system.Numbers, system.Block, system.Id);
  }
  Refresh();
}

// Serves both as the check mark of SystemsOn and as the enable rule of Refresh and Import.
bool TSystemsTab::Shown(const TLine&) const { return FBetting.SystemsEnabled(); }

// Example: with system play on and no row selected, Delete stays disabled.
bool TSystemsTab::CanDelete(const TLine& line) const { return Shown(line) && !SelectedRows().empty(); }

}  // namespace numvex
