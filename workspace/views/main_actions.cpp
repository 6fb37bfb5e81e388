// The actions of the main window: captions, hints, shortcuts, menus and enable rules.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMenuBar>
#include <QMimeData>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolBar>
#include <QUrl>

#include "stats/views/stats_tab.h"
#include "support/views/action_button.h"
#include "support/views/qt_text.h"
#include "workspace/views/about_dialogs.h"
#include "workspace/views/list_tabs.h"
#include "workspace/views/template_main.h"
#include "workspace/views/virtual_list_view.h"
#include "workspace/workspace.h"

namespace numvex {

namespace {

constexpr const char* LotteryPage = "https://www.lotto.de/lotto-6aus49";

// An action of a feature that has no window yet.
struct TPendingAction {
  const char* Name;
  const char* Caption;
  const char* Hint;
  bool Checkable = false;
};
constexpr TPendingAction PendingActions[] = {
    {"EditConfig", "Параметры", "Редактирование параметров системы"},
    {"EditShredding", "Формулы шинковки", "Редактирование формул для методов шинковки"},
    {"EditProxy", "Параметры proxy-сервера", "Настройка доступа к сети Интернет через proxy-сервер"},
    {"DrawsDownload", "Загрузка", "Загрузка архива тиражей с сайта лотереи"},
    {"DrawsXlsExport", "Экспорт в Microsoft Excel", "Экспорт списка тиражей в Microsoft Excel"},
    {"CombsXlsExport", "Экспорт в Microsoft Excel", "Экспорт списка комбинаций в Microsoft Excel"},
    {"CheckUpdate", "Поиск обновлений", "Искать обновления программы через интернет"},
    {"ViewColorCard", "Выделять каналы в карте тиражей", "Выделять цветом каналы номеров в карте тиражей", true},
    {"ViewColorCardSequences", "Выделять последовательности в карте тиражей",
     "Выделять цветом последовательности номеров в карте тиражей", true},
    {"ViewShemaGradient", "Градиентная раскраска схемы", "Градиентная раскраска схемы выпадения номеров", true},
};

// A menu entry that shows or hides a right-hand tab, with the layout key that remembers it.
struct TTabToggle {
  const char* Name;
  const char* Tab;
  const char* Key;
};
constexpr TTabToggle TabToggles[] = {{"TabGraps", "Графики", "TabGraphs"},
                                     {"TabCard", "Карта", "TabCard"},
                                     {"TabLayout", "Схема", "TabLayout"},
                                     {"TabWeek", "Неделя", "TabWeek"},
                                     {"TabTables", "Регуляры", "TabTables"}};

// The project's pages in the menu "Справка"; an entry without an address stays disabled.
struct TProjectPage {
  const char* Name;
  const char* Caption;
  const char* Hint;
  const char* Address;
};
constexpr TProjectPage ProjectPages[] = {
    {"urlMainSite", "Сайт программы", "Открыть сайт программы в браузере", ""},
    {"urlBlog", "Блог", "Открыть блог программы в браузере", ""},
    {"urlYT", "Канал YouTube", "Открыть канал программы на YouTube", ""},
    {"urlVK", "Группа ВКонтакте", "Открыть группу программы во ВКонтакте", ""},
    {"urlOK", "Группа в Одноклассниках", "Открыть группу программы в Одноклассниках", ""},
    {"urlTG", "Канал Telegram", "Открыть канал программы в Telegram", ""},
    {"urlAuthSite", "Сайт автора", "Открыть сайт автора программы в браузере", ""},
    {"urlAuthText", "Об авторе", "Сведения об авторе программы", ""},
};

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
  // Actions whose feature arrives with its own window; they stay in the menus, disabled.
  for (const TPendingAction& pending : PendingActions)
    AddAction(
        QString::fromLatin1(pending.Name), QString::fromUtf8(pending.Caption), QString::fromUtf8(pending.Hint), {},
        [] {}, pending.Checkable);
  AddAction("ExitProgram", "Выход", "Завершить работу программы", QKeySequence::Quit, [this] { close(); });
  for (int mode = 0; mode < 3; ++mode) {
    static const char* const Captions[] = {"По запросу (по умолчанию)", "Автоматически", "Отключено"};
    static const char* const Hints[] = {"Загружать новые тиражи при запуске программы после подтверждения",
                                        "Загружать новые тиражи при запуске программы без запроса",
                                        "Не загружать новые тиражи при запуске программы"};
    AddAction(
        QStringLiteral("AutoDownload%1").arg(mode), QString::fromUtf8(Captions[mode]), QString::fromUtf8(Hints[mode]),
        {}, [this, mode] { SetAutoDownload(mode); }, true);
  }
  AddAction(
      "AutoSelfUpdate", "Автоматическое обновление", "Автоматическое обновление программы при запуске", {},
      [this] {
        TBusyScope busy(FHost);
        FLayout.AutoUpdates = !FLayout.AutoUpdates;
        FWorkspace->WriteLayoutBool("AutoUpdates", FLayout.AutoUpdates);
      },
      true);
  AddAction("DrawsAdd", "Добавить", "Добавить данные тиража вручную", QKeySequence(Qt::Key_Insert),
            [this] { DrawsAdd(); });
  AddAction("DrawsEdit", "Изменить", "Изменить данные выделенного тиража", {}, [this] { DrawsEdit(); });
  AddAction("DrawsDel", "Удалить", "Удалить выделенные тиражи из списка", {}, [this] { DrawsDelete(); });
  AddAction("DrawsInfo", "Сведения о тираже", "Подробная информация о выделенном тираже", {}, [this] { DrawsInfo(); });
  AddAction("DrawsImport", "Импорт из CSV-файла", "Импорт списка тиражей из CSV-файла", {}, [this] { DrawsImport(); });
  AddAction("DrawsExport", "Экспорт в CSV-файл", "Экспорт списка тиражей в CSV-файл", {}, [this] { DrawsExport(); });
  AddAction(
      "DrawsSorted", "Упорядочить MIN->MAX", "Упорядочить числа внутри тиража от меньшего к большему", {},
      [this, &ws] {
        ws.SetSortedDraws(!ws.SortedDraws(), true);
        FDrawsTab->List()->Repaint();
        RefreshViews(true);
      },
      true);
  AddAction("CombsGen", "Генерировать", "Перегенерировать список комбинаций", {}, [this] { CombsGenerate(); });
  AddAction("CombsOpen", "Открыть", "Загрузить список комбинаций из файла", QKeySequence::Open,
            [this] { CombsOpen(); });
  AddAction("CombsSave", "Сохранить", "Сохранить список комбинаций в файле", QKeySequence::Save,
            [this] { CombsSave(); });
  AddAction("CombsCopy", "Копировать в буфер", "Копировать выделенные комбинации в буфер обмена", {},
            [this] { CombsCopy(); });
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
  AddAction("CombsInfo", "Сведения о комбинации", "Подробная информация о выделенной комбинации", {},
            [this] { CombsInfo(); });
  AddAction(
      "ViewColorDraws", "Выделять каналы в списке тиражей", "Выделять цветом каналы номеров в списке тиражей", {},
      [this, &ws] {
        TBusyScope busy(FHost);
        ws.SetColorDraws(!ws.DrawList().ColorDraws());
        FDrawsTab->List()->Repaint();
      },
      true);
  AddAction(
      "ViewColorCombs", "Выделять каналы в списке комбинаций", "Выделять цветом каналы номеров в списке комбинаций", {},
      [this, &ws] {
        TBusyScope busy(FHost);
        ws.SetColorCombs(!ws.CombListModel().ColorCombs());
        FCombsTab->List()->Repaint();
      },
      true);
  for (const TTabToggle& toggle : TabToggles) {
    const QString key = QString::fromLatin1(toggle.Key);
    const QString tab = QString::fromUtf8(toggle.Tab);
    AddAction(
        toggle.Name, QStringLiteral("Вкладка \"%1\"").arg(tab),
        QStringLiteral("Скрыть / показать вкладку \"%1\"").arg(tab), {},
        [this, key] { SetTabShown(key, !FRightPages->isTabVisible(FRightPages->indexOf(FRightTabs[key]))); }, true);
  }
  AddAction("GetHelp", "Справка", "Открыть файл встроенной справочной системы", QKeySequence::HelpContents,
            [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(ToQt(FHelpFile.string()))); });
  AddAction("OpenLotoSite", "Сайт лотереи", "Открыть сайт лотереи в браузере", {},
            [] { OpenWebAddress(QString::fromLatin1(LotteryPage)); });
  for (const TProjectPage& page : ProjectPages)
    AddAction(QString::fromLatin1(page.Name), QString::fromUtf8(page.Caption), QString::fromUtf8(page.Hint), {},
              [address = QString::fromLatin1(page.Address)] { OpenWebAddress(address); });
  AddAction("About", "О программе", "Сведения о программе", {}, [this] { ShowAbout(); });
}

void TTemplateMain::CreateMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("Файл"));
  QMenu* languages = file->addMenu(QStringLiteral("Язык интерфейса"));
  languages->setObjectName("menuLanguages");
  languages->setStatusTip(QStringLiteral("Выбор языка интерфейса программы"));
  languages->setToolTipsVisible(true);
  // No language modules are installed: the one entry is the built-in Russian interface.
  QAction* russian = languages->addAction(QStringLiteral("Русский"));
  russian->setCheckable(true);
  russian->setChecked(true);
  russian->setStatusTip(russian->text());
  file->addSeparator();
  AddToMenu(file, {"EditConfig", "EditShredding", "EditProxy", "-"});
  QMenu* autoDownload = file->addMenu(QStringLiteral("Автозагрузка при запуске программы"));
  AddToMenu(autoDownload, {"AutoDownload0", "AutoDownload1", "AutoDownload2"});
  AddToMenu(file, {"AutoSelfUpdate", "-", "ExitProgram"});
  AddToMenu(menuBar()->addMenu(QStringLiteral("Архив тиражей")),
            {"DrawsDownload", "-", "DrawsAdd", "DrawsEdit", "DrawsDel", "-", "DrawsInfo", "-", "DrawsImport",
             "DrawsExport", "DrawsXlsExport", "-", "DrawsSorted"});
  AddToMenu(menuBar()->addMenu(QStringLiteral("Комбинации")),
            {"CombsGen", "CombsOpen", "CombsSave", "-", "CombsCopy", "CombsPaste", "CombsSelectAll", "-", "CombsUndo",
             "CombsDelSelected", "CombsDelExists", "-", "CombsFindInDraws", "CombsCheckNums", "CombsInfo", "-",
             "CombsXlsExport"});
  AddToMenu(menuBar()->addMenu(QStringLiteral("Вид")),
            {"ViewColorDraws", "ViewColorCombs", "ViewColorCard", "ViewColorCardSequences", "ViewShemaGradient", "-",
             "TabGraps", "TabCard", "TabLayout", "TabWeek", "TabTables"});
  QMenu* help = menuBar()->addMenu(QStringLiteral("Справка"));
  AddToMenu(help, {"GetHelp", "-", "OpenLotoSite"});
  for (const TProjectPage& page : ProjectPages) AddToMenu(help, {page.Name});
  AddToMenu(help, {"-", "CheckUpdate", "-", "About"});
  for (QMenu* menu : menuBar()->findChildren<QMenu*>()) menu->setToolTipsVisible(true);
  // Context menus of the lists and the buttons of the two tabs.
  AddToMenu(FDrawsTab->List(), {"DrawsDownload", "-", "DrawsAdd", "DrawsEdit", "DrawsDel", "-", "DrawsInfo", "-",
                                "DrawsImport", "DrawsExport", "DrawsXlsExport"});
  FDrawsTab->List()->setContextMenuPolicy(Qt::ActionsContextMenu);
  FDrawsTab->AddButton(new TActionButton(Action("DrawsDownload"), QStringLiteral("Загрузка"), FDrawsTab));
  AddToMenu(FCombsTab->List(), {"CombsCopy", "CombsPaste", "CombsSelectAll", "-", "CombsDelSelected", "-",
                                "CombsFindInDraws", "CombsInfo"});
  FCombsTab->List()->setContextMenuPolicy(Qt::ActionsContextMenu);
  QToolBar* tools = FCombsTab->Tools();
  tools->addWidget(new TActionButton(Action("CombsGen"), QStringLiteral("Новый"), tools));
  for (const char* name : {"CombsOpen", "CombsSave", "CombsUndo", "CombsDelSelected"})
    tools->addWidget(new TActionButton(Action(name), Action(name)->text(), tools));
  FCombsTab->SetExcludeAction(Action("CombsDelExists"));
  connect(FDrawsTab->List(), &TVirtualListView::RowActivated, this, [this] {
    if (FHost.IsIdle()) Action("DrawsInfo")->trigger();
  });
}

void TTemplateMain::AddToMenu(QWidget* menu, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (*name != '-') {
      menu->addAction(Action(QString::fromLatin1(name)));
      continue;
    }
    auto* separator = new QAction(menu);
    separator->setSeparator(true);
    menu->addAction(separator);
  }
}

bool TTemplateMain::ActionCondition(const QString& name) const {
  const TWorkspace& ws = *FWorkspace;
  const bool drawSelected = !FDrawsTab->List()->Selection().Empty();
  const std::int64_t combs = ws.Combs().CombCount();
  for (const TPendingAction& pending : PendingActions)
    if (name == QLatin1String(pending.Name)) return false;
  for (const TProjectPage& page : ProjectPages)
    if (name == QLatin1String(page.Name)) return *page.Address != 0;
  if (name == "GetHelp") return !FHelpFile.empty() && std::filesystem::is_regular_file(FHelpFile);
  if (name == "OpenLotoSite") return *LotteryPage != 0;
  if (name == "DrawsInfo" || name == "DrawsEdit" || name == "DrawsDel") return drawSelected;
  if (name == "DrawsExport") return !ws.Archive().Empty();
  if (name == "CombsInfo" || name == "CombsFindInDraws") return FCombsTab->SelectedRow() >= 0;
  if (name == "CombsSave" || name == "CombsCopy" || name == "CombsSelectAll") return combs > 0;
  if (name == "CombsDelSelected") return combs > 0 && FCombsTab->SelectedRow() >= 0;
  if (name == "CombsDelExists") return combs > 0 && !ws.Archive().Empty() && FCombsTab->ExcludeField()->value() > 0;
  if (name == "CombsPaste") {
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    return mime != nullptr && mime->hasText();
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
  Action("ViewColorCard")->setChecked(FLayout.ColorCard);
  Action("ViewColorCardSequences")->setChecked(FLayout.ColorCardSequences);
  Action("ViewShemaGradient")->setChecked(FLayout.LayoutGradient);
  Action("AutoSelfUpdate")->setChecked(FLayout.AutoUpdates);
  for (int mode = 0; mode < 3; ++mode)
    Action(QStringLiteral("AutoDownload%1").arg(mode))->setChecked(FLayout.DownloadDrawsOnStart == mode);
  for (const TTabToggle& toggle : TabToggles)
    Action(toggle.Name)
        ->setChecked(FRightPages->isTabVisible(FRightPages->indexOf(FRightTabs[QString::fromLatin1(toggle.Key)])));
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
