// The actions of the main window: captions, hints, shortcuts, menus and enable rules.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QMimeData>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolBar>

#include "stats/views/stats_tab.h"
#include "support/views/qt_text.h"
#include "workspace/views/about_dialogs.h"
#include "workspace/views/list_tabs.h"
#include "workspace/views/template_main.h"
#include "workspace/views/virtual_list_view.h"
#include "workspace/workspace.h"

namespace numvex {

namespace {

constexpr const char* LotteryPage = "https://www.lotto.de/lotto-6aus49";

}  // namespace

QAction* TTemplateMain::AddAction(const QString& name, const QString& caption, const QString& hint,
                                  const QKeySequence& shortcut, std::function<void()> handler, bool checkable) {
  auto* action = new QAction(caption, this);
  action->setObjectName(name);
  action->setToolTip(hint.isEmpty() ? caption : hint);
  action->setStatusTip(hint);
  action->setShortcut(shortcut);
  action->setCheckable(checkable);
  connect(action, &QAction::triggered, this, [this, handler = std::move(handler)] {
    if (FHost.IsIdle()) RunCommand(handler);
  });
  addAction(action);
  FActions[name] = action;
  return action;
}

QAction* TTemplateMain::Action(const QString& name) const {
  const auto it = FActions.find(name);
  return it == FActions.end() ? nullptr : it->second;
}

void TTemplateMain::CreateActions() {
  TWorkspace& ws = *FWorkspace;
  AddAction("ExitProgram", "Выход", "Завершить работу программы", QKeySequence::Quit, [this] { close(); });
  for (int mode = 0; mode < 3; ++mode) {
    static const char* const Captions[] = {"По запросу (по умолчанию)", "Автоматически", "Отключено"};
    AddAction(QStringLiteral("AutoDownload%1").arg(mode), QString::fromUtf8(Captions[mode]), {}, {},
              [this, mode] { SetAutoDownload(mode); }, true);
  }
  AddAction("DrawsAdd", "Добавить", "Добавить данные тиража вручную", QKeySequence(Qt::Key_Insert), [this] { DrawsAdd(); });
  AddAction("DrawsEdit", "Изменить", "Изменить данные выделенного тиража", {}, [this] { DrawsEdit(); });
  AddAction("DrawsDel", "Удалить", "Удалить выделенные тиражи из списка", {}, [this] { DrawsDelete(); });
  AddAction("DrawsInfo", "Сведения о тираже", "Подробная информация о выделенном тираже", {}, [this] { DrawsInfo(); });
  AddAction("DrawsImport", "Импорт из CSV-файла", "Импорт списка тиражей из CSV-файла", {}, [this] { DrawsImport(); });
  AddAction("DrawsExport", "Экспорт в CSV-файл", "Экспорт списка тиражей в CSV-файл", {}, [this] { DrawsExport(); });
  AddAction("DrawsSorted", "Упорядочить MIN->MAX", "Упорядочить числа внутри тиража от меньшего к большему", {},
            [this, &ws] {
              ws.SetSortedDraws(!ws.SortedDraws(), true);
              FDrawsTab->List()->Repaint();
              RefreshViews(true);
            },
            true);
  AddAction("CombsGen", "Генерировать", "Перегенерировать список комбинаций", {}, [this] { CombsGenerate(); });
  AddAction("CombsOpen", "Открыть", "Загрузить список комбинаций из файла", QKeySequence::Open, [this] { CombsOpen(); });
  AddAction("CombsSave", "Сохранить", "Сохранить список комбинаций в файле", QKeySequence::Save, [this] { CombsSave(); });
  AddAction("CombsCopy", "Копировать в буфер", "Копировать выделенные комбинации в буфер обмена", {}, [this] { CombsCopy(); });
  AddAction("CombsPaste", "Вставить из буфера", "Вставить комбинации из буфера обмена", {}, [this] { CombsPaste(); });
  AddAction("CombsSelectAll", "Выделить все", "Выделить все комбинации списка", {}, [this] {
    TBusyScope busy(FHost);
    FHost.ShowStatus("Подождите пожалуйста...");
    FCombsTab->List()->SelectAll();
    FHost.ShowStatus("");
  });
  AddAction("CombsUndo", "Отменить", "Отменить последнее действие", QKeySequence::Undo, [&ws] { ws.CombsUndo(); });
  AddAction("CombsDelSelected", "Удалить выделенные", "Удалить выделенные комбинации из списка", {},
            [&ws] { ws.CombsDeleteSelected(); });
  AddAction("CombsDelExists", "Исключить тиражи", "Удалить N последних тиражей из списка комбинаций", {},
            [this, &ws] { ws.CombsExcludeDraws(FCombsTab->ExcludeField()->value()); });
  AddAction("CombsFindInDraws", "Проверить по архиву тиражей", "Проверка комбинации по списку тиражей", {},
            [this, &ws] { ws.CombsFindInDraws(FCombsTab->SelectedRow()); });
  AddAction("CombsCheckNums", "Количество уникальных номеров",
            "Подсчет количества уникальных номеров, которые содержатся в текущем списке комбинаций", {},
            [&ws] { ws.CombsCheckNumbers(); });
  AddAction("CombsInfo", "Сведения о комбинации", "Подробная информация о выделенной комбинации", {}, [this] { CombsInfo(); });
  AddAction("ViewColorDraws", "Выделять каналы в списке тиражей", {}, {}, [this, &ws] {
    ws.SetColorDraws(!ws.DrawList().ColorDraws());
    FDrawsTab->List()->Repaint();
  }, true);
  AddAction("ViewColorCombs", "Выделять каналы в списке комбинаций", {}, {}, [this, &ws] {
    ws.SetColorCombs(!ws.CombListModel().ColorCombs());
    FCombsTab->List()->Repaint();
  }, true);
  static const std::pair<const char*, const char*> TabToggles[] = {
      {"TabGraps", "Графики"}, {"TabCard", "Карта"}, {"TabLayout", "Схема"}, {"TabWeek", "Неделя"}, {"TabTables", "Регуляры"}};
  static const char* const TabKeys[] = {"TabGraphs", "TabCard", "TabLayout", "TabWeek", "TabTables"};
  for (std::size_t i = 0; i < 5; ++i) {
    const QString key = QString::fromLatin1(TabKeys[i]);
    AddAction(TabToggles[i].first, QStringLiteral("Вкладка \"%1\"").arg(QString::fromUtf8(TabToggles[i].second)), {}, {},
              [this, key] { SetTabShown(key, !FRightPages->isTabVisible(FRightPages->indexOf(FRightTabs[key]))); }, true);
  }
  AddAction("OpenLotoSite", "Сайт лотереи", "Открыть сайт лотереи в браузере", {},
            [] { OpenWebAddress(QString::fromLatin1(LotteryPage)); });
  AddAction("About", "О программе", "Сведения о программе", {}, [this] { ShowAbout(); });
}

void TTemplateMain::CreateMenus() {
  auto addAll = [this](QMenu* menu, std::initializer_list<const char*> names) {
    for (const char* name : names) {
      if (*name == '-')
        menu->addSeparator();
      else
        menu->addAction(Action(QString::fromLatin1(name)));
    }
  };
  QMenu* file = menuBar()->addMenu(QStringLiteral("Файл"));
  QMenu* autoDownload = file->addMenu(QStringLiteral("Автозагрузка при запуске программы"));
  addAll(autoDownload, {"AutoDownload0", "AutoDownload1", "AutoDownload2"});
  addAll(file, {"-", "ExitProgram"});
  addAll(menuBar()->addMenu(QStringLiteral("Архив тиражей")),
         {"DrawsAdd", "DrawsEdit", "DrawsDel", "-", "DrawsInfo", "-", "DrawsImport", "DrawsExport", "-", "DrawsSorted"});
  addAll(menuBar()->addMenu(QStringLiteral("Комбинации")),
         {"CombsGen", "CombsOpen", "CombsSave", "-", "CombsCopy", "CombsPaste", "CombsSelectAll", "-", "CombsUndo",
          "CombsDelSelected", "CombsDelExists", "-", "CombsFindInDraws", "CombsCheckNums", "CombsInfo"});
  addAll(menuBar()->addMenu(QStringLiteral("Вид")),
         {"ViewColorDraws", "ViewColorCombs", "-", "TabGraps", "TabCard", "TabLayout", "TabWeek", "TabTables"});
  addAll(menuBar()->addMenu(QStringLiteral("Справка")), {"OpenLotoSite", "-", "About"});
  // Context menus of the lists and the buttons of the combination tab.
  for (const char* name : {"DrawsAdd", "DrawsEdit", "DrawsDel", "-", "DrawsInfo", "-", "DrawsImport", "DrawsExport"}) {
    if (*name != '-') {
      FDrawsTab->List()->addAction(Action(QString::fromLatin1(name)));
      continue;
    }
    auto* separator = new QAction(FDrawsTab->List());
    separator->setSeparator(true);
    FDrawsTab->List()->addAction(separator);
  }
  FDrawsTab->List()->setContextMenuPolicy(Qt::ActionsContextMenu);
  for (const char* name : {"CombsCopy", "CombsPaste", "CombsSelectAll", "CombsDelSelected", "CombsFindInDraws", "CombsInfo"})
    FCombsTab->List()->addAction(Action(QString::fromLatin1(name)));
  FCombsTab->List()->setContextMenuPolicy(Qt::ActionsContextMenu);
  QToolBar* tools = FCombsTab->Tools();
  tools->addAction(Action("CombsGen"));
  tools->widgetForAction(Action("CombsGen"))->setProperty("text", QStringLiteral("Новый"));
  for (const char* name : {"CombsOpen", "CombsSave", "CombsUndo", "CombsDelSelected"}) tools->addAction(Action(name));
  FCombsTab->SetExcludeAction(Action("CombsDelExists"));
  connect(FDrawsTab->List(), &TVirtualListView::RowActivated, this, [this] {
    if (FHost.IsIdle()) Action("DrawsInfo")->trigger();
  });
}

bool TTemplateMain::ActionCondition(const QString& name) const {
  const TWorkspace& ws = *FWorkspace;
  const bool drawSelected = !FDrawsTab->List()->Selection().Empty();
  const std::int64_t combs = ws.Combs().CombCount();
  if (name == "DrawsInfo" || name == "DrawsEdit" || name == "DrawsDel") return drawSelected;
  if (name == "DrawsExport") return !ws.Archive().Empty();
  if (name == "CombsInfo" || name == "CombsFindInDraws") return FCombsTab->SelectedRow() >= 0;
  if (name == "CombsSave" || name == "CombsCopy" || name == "CombsSelectAll") return combs > 0;
  if (name == "CombsDelSelected") return combs > 0 && FCombsTab->SelectedRow() >= 0;
  if (name == "CombsDelExists") return combs > 0 && !ws.Archive().Empty() && FCombsTab->ExcludeField()->value() > 0;
  if (name == "CombsPaste") {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data != nullptr && data->hasText();
  }
  if (name == "CombsUndo") return ws.Combs().UndoCount() > 0;
  return true;
}

void TTemplateMain::UpdateActions() {
  if (!FWorkspace || !FDrawsTab) return;
  const bool idle = FHost.IsIdle();
  for (const auto& [name, action] : FActions) action->setEnabled(idle && ActionCondition(name));
  Action("DrawsSorted")->setChecked(FWorkspace->SortedDraws());
  Action("ViewColorDraws")->setChecked(FWorkspace->DrawList().ColorDraws());
  Action("ViewColorCombs")->setChecked(FWorkspace->CombListModel().ColorCombs());
  for (int mode = 0; mode < 3; ++mode)
    Action(QStringLiteral("AutoDownload%1").arg(mode))->setChecked(FLayout.DownloadDrawsOnStart == mode);
  static const char* const Toggles[][2] = {
      {"TabGraps", "TabGraphs"}, {"TabCard", "TabCard"}, {"TabLayout", "TabLayout"}, {"TabWeek", "TabWeek"}, {"TabTables", "TabTables"}};
  for (const auto& toggle : Toggles)
    Action(toggle[0])->setChecked(FRightPages->isTabVisible(FRightPages->indexOf(FRightTabs[toggle[1]])));
  if (FStatsTab) FStatsTab->UpdateActions(idle);
}

void TTemplateMain::SetAutoDownload(int mode) {
  TBusyScope busy(FHost);
  FLayout.DownloadDrawsOnStart = mode;
  FWorkspace->WriteLayoutInt("DownloadDrawsOnStart", mode);
}

void TTemplateMain::SetTabShown(const QString& key, bool shown) {
  TBusyScope busy(FHost);
  FWorkspace->WriteLayoutBool(FromQt(key), shown);
  const int index = FRightPages->indexOf(FRightTabs[key]);
  FRightPages->setTabVisible(index, shown);
  if (shown) FRightPages->setCurrentIndex(index);
}

}  // namespace numvex
