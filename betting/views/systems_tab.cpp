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
#include "support/views/action_button.h"
#include "support/views/qt_text.h"
#include "workspace/views/file_dialogs.h"

namespace numvex {

namespace {

// clang-format off
constexpr TActionSpec SystemActions[] = {
    {"SystemsOn", "Системная игра", "Включить или выключить список систем", "", true},
    {"SystemsStoreRefresh", "Обновить", "Перечитать список систем, сохраненных на компьютере", ""},
    {"SystemsStoreImport", "Добавить из файла",
     "Сохранить систему из текстового файла (шесть номеров позиций в строке)", ""},
    {"SystemsStoreDelete", "Удалить", "Удалить выделенные системы с компьютера", ""},
};
// clang-format on

}  // namespace

TSystemsTab::TSystemsTab(THost& host, TBettingSession& betting, QWidget* parent)
    : QWidget(parent), FHost(host), FBetting(betting) {
  setObjectName("tsSystems");
  FChooseFile = [this] {
    return ChooseFileOfKind(this, FBetting.Workspace(),
                            {"systems",
                             false,
                             QStringLiteral("Добавление системы"),
                             QStringLiteral("Текстовые файлы (*.txt *.dat);;Все файлы (*)"),
                             {}});
  };
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  FActions = new TActionSet(this, host);
  CreateActions();
  auto* buttons = new QHBoxLayout;
  for (const char* name : {"SystemsStoreRefresh", "SystemsStoreImport", "SystemsStoreDelete"})
    buttons->addWidget(new TActionButton(Action(name), Action(name)->text(), this));
  buttons->addStretch();
  layout->addLayout(buttons);
  FModel = new TSystemsItemModel(this);
  FList = new QTableView(this);
  SetUpReportList(FList, "lvSystems");
  FList->setModel(FModel);
  FList->horizontalHeader()->setStretchLastSection(true);
  for (const char* name : {"SystemsStoreRefresh", "SystemsStoreImport", "SystemsStoreDelete"})
    FList->addAction(Action(name));
  layout->addWidget(FList, 1);
  connect(FList->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TSystemsTab::UpdateActions);
  Refresh();
}

QAction* TSystemsTab::Action(const char* name) const { return FActions->Action(QString::fromLatin1(name)); }

void TSystemsTab::CreateActions() {
  const auto shown = [this] { return FBetting.SystemsEnabled(); };
  FActions->Add(
      SystemActions, "SystemsOn", [this] { Toggle(); }, {}, shown);
  FActions->Add(
      SystemActions, "SystemsStoreRefresh", [this] { Refresh(); }, shown);
  FActions->Add(
      SystemActions, "SystemsStoreImport", [this] { Import(); }, shown);
  FActions->Add(
      SystemActions, "SystemsStoreDelete", [this] { DeleteSelected(); },
      [this, shown] { return shown() && !SelectedRows().empty(); });
}

std::vector<QAction*> TSystemsTab::MenuActions() const {
  std::vector<QAction*> menu;
  for (const TTabAction& entry : FActions->Actions()) menu.push_back(entry.Action);
  auto* separator = new QAction(const_cast<TSystemsTab*>(this));
  separator->setSeparator(true);
  menu.insert(menu.begin() + 1, separator);
  return menu;
}

void TSystemsTab::UpdateActions() { FActions->Update(); }

void TSystemsTab::Refresh() {
  FModel->Reload(FBetting.Systems());
  UpdateActions();
}

void TSystemsTab::Toggle() {
  TBusyScope busy(FHost);
  FHost.ShowStatus("Подождите пожалуйста...");
  const bool shown = !FBetting.SystemsEnabled();
  FBetting.SetSystemsEnabled(shown);
  if (shown) Refresh();
  FHost.ShowStatus("");
  emit ShownChanged(shown);
}

void TSystemsTab::Import() {
  const QString file = FChooseFile();
  if (file.isEmpty()) return;
  TBusyScope busy(FHost);
  FHost.ShowStatus("Подождите пожалуйста...");
  const TStoredSystem stored = FBetting.Systems().Import(FromQt(file));
  Refresh();
  FHost.ShowStatus("");
  FHost.ShowInformation(Format("Система для %d чисел (%d комбинаций) сохранена в файле \"%s\".",
                               {stored.Numbers, stored.Lines, stored.File.filename().string()}));
}

std::vector<int> TSystemsTab::SelectedRows() const {
  std::vector<int> rows;
  for (const QModelIndex& index : FList->selectionModel()->selectedRows()) rows.push_back(index.row());
  return rows;
}

void TSystemsTab::DeleteSelected() {
  const std::vector<int> rows = SelectedRows();
  if (!FHost.ConfirmDelete(static_cast<int>(rows.size()))) return;
  for (int row : rows) {
    const TStoredSystem& system = FModel->Systems()[static_cast<std::size_t>(row)];
    FBetting.Systems().DeleteSystemFile(system.Numbers, system.Block, system.Id);
  }
  Refresh();
}

}  // namespace numvex
