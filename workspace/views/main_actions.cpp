// The actions of the main window: one table of captions, hints, keys, handlers and enable rules; the menus.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolBar>
#include <QUrl>

#include "stats/views/form_shredding.h"
#include "stats/views/graphs_tab.h"
#include "stats/views/stats_tab.h"
#include "support/errors.h"
#include "support/languages.h"
#include "support/translation.h"
#include "support/views/action_button.h"
#include "support/views/excel_export.h"
#include "support/views/language_menu.h"
#include "support/views/qt_text.h"
#include "workspace/views/about_dialogs.h"
#include "workspace/views/form_config.h"
#include "workspace/views/list_tabs.h"
#include "workspace/views/program_restart.h"
#include "workspace/views/template_main.h"
#include "workspace/views/virtual_list_view.h"
#include "workspace/workspace.h"

namespace numvex {

namespace {

/// The switches of the layout that actions show, by the Tag of their line (the analysis tabs keep theirs).
constexpr bool TMainLayout::*LayoutSwitches[] = {&TMainLayout::AutoUpdates};
// Index of the AutoUpdates switch in LayoutSwitches; the AutoSelfUpdate line carries it as its
// Tag, and LayoutSwitch uses that Tag to pick the field. With one entry in the array, 0 is the
// only valid Tag for lines that use LayoutSwitch.
constexpr int AutoUpdatesSwitch = 0;

}  // namespace

// Returns the whole action table of the main window. Each Name is the key that Action() and
// AddToMenu look up, so a name used in CreateMenus must match one here or in another action
// source. Caption and Hint are marked for translation under the context numvex::TActionLine.
// Enabled and Checked are predicates that take the line itself, so one predicate can serve several
// lines by reading their Tag or Data.
std::span<const TTemplateMain::TLine> TTemplateMain::ActionLines() {
  using T = TTemplateMain;
  // A line without a handler is a feature that arrives with its own window: shown, disabled. The
  // parts of the window bring their own actions ("EditProxy", "DrawsDownload", the stakes).
  static constexpr TLine Lines[] = {
      {.Name = "EditConfig",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Параметры"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Редактирование параметров системы"),
       .Run = &T::EditConfig},
      {.Name = "EditShredding",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Формулы шинковки"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Редактирование формул для методов шинковки"),
       .Run = &T::EditShredding},
      {.Name = "DrawsXlsExport",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Экспорт в Microsoft Excel"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Экспорт списка тиражей в Microsoft Excel"),
       .Run = &T::DrawsXlsExport,
       .Enabled = &T::HasDraws},
      {.Name = "CombsXlsExport",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Экспорт в Microsoft Excel"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Экспорт списка комбинаций в Microsoft Excel"),
       .Run = &T::CombsXlsExport,
       .Enabled = &T::HasCombs},
      {.Name = "CheckUpdate",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Поиск обновлений"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Искать обновления программы через интернет")},

      {.Name = "ExitProgram",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Выход"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Завершить работу программы"),
       .Key = {.Standard = QKeySequence::Quit},
       .Run = &T::Quit},
      {.Name = "AutoDownload0",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "По запросу (по умолчанию)"),
       .Hint =
           QT_TRANSLATE_NOOP("numvex::TActionLine", "Загружать новые тиражи при запуске программы после подтверждения"),
       .Run = &T::SetAutoDownload,
       .Checked = &T::IsAutoDownload,
       .Tag = 0},
      {.Name = "AutoDownload1",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Автоматически"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Загружать новые тиражи при запуске программы без запроса"),
       .Run = &T::SetAutoDownload,
       .Checked = &T::IsAutoDownload,
       .Tag = 1},
      {.Name = "AutoDownload2",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Отключено"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Не загружать новые тиражи при запуске программы"),
       .Run = &T::SetAutoDownload,
       .Checked = &T::IsAutoDownload,
       .Tag = 2},
      {.Name = "AutoSelfUpdate",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Автоматическое обновление"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Автоматическое обновление программы при запуске"),
       .Run = &T::ToggleAutoUpdates,
       .Checked = &T::LayoutSwitch,
       .Tag = AutoUpdatesSwitch},

      {.Name = "DrawsAdd",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Добавить"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Добавить данные тиража вручную"),
       .Key = {.Combined = Qt::Key_Insert},
       .Run = &T::DrawsAdd},
      {.Name = "DrawsEdit",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Изменить"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Изменить данные выделенного тиража"),
       .Run = &T::DrawsEdit,
       .Enabled = &T::DrawSelected},
      {.Name = "DrawsDel",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Удалить"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Удалить выделенные тиражи из списка"),
       .Run = &T::DrawsDelete,
       .Enabled = &T::DrawSelected},
      {.Name = "DrawsInfo",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Сведения о тираже"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Подробная информация о выделенном тираже"),
       .Run = &T::DrawsInfo,
       .Enabled = &T::DrawSelected},
      {.Name = "DrawsImport",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Импорт из CSV-файла"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Импорт списка тиражей из CSV-файла"),
       .Run = &T::DrawsImport},
      {.Name = "DrawsExport",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Экспорт в CSV-файл"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Экспорт списка тиражей в CSV-файл"),
       .Run = &T::DrawsExport,
       .Enabled = &T::HasDraws},
      {.Name = "DrawsSorted",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Упорядочить MIN->MAX"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Упорядочить числа внутри тиража от меньшего к большему"),
       .Run = &T::ToggleSortedDraws,
       .Checked = &T::SortsDraws},

      {.Name = "CombsGen",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Генерировать"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Перегенерировать список комбинаций"),
       .Run = &T::CombsGenerate},
      {.Name = "CombsOpen",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Открыть"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Загрузить список комбинаций из файла"),
       .Key = {.Standard = QKeySequence::Open},
       .Run = &T::CombsOpen},
      {.Name = "CombsSave",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Сохранить"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Сохранить список комбинаций в файле"),
       .Key = {.Standard = QKeySequence::Save},
       .Run = &T::CombsSave,
       .Enabled = &T::HasCombs},
      {.Name = "CombsCopy",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Копировать в буфер"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Копировать выделенные комбинации в буфер обмена"),
       .Run = &T::CombsCopy,
       .Enabled = &T::HasCombs},
      {.Name = "CombsPaste",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Вставить из буфера"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Вставить комбинации из буфера обмена"),
       .Run = &T::CombsPaste,
       .Enabled = &T::ClipboardHasText},
      {.Name = "CombsSelectAll",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Выделить все"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Выделить все комбинации списка"),
       .Run = &T::CombsSelectAll,
       .Enabled = &T::HasCombs},
      {.Name = "CombsUndo",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Отменить"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Отменить последнее действие"),
       .Key = {.Standard = QKeySequence::Undo},
       .Run = &T::CombsUndo,
       .Enabled = &T::CanUndo},
      {.Name = "CombsDelSelected",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Удалить выделенные"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Удалить выделенные комбинации из списка"),
       .Run = &T::CombsDeleteSelected,
       .Enabled = &T::CanDeleteCombs},
      {.Name = "CombsDelExists",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Исключить тиражи"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Удалить N последних тиражей из списка комбинаций"),
       .Run = &T::CombsExcludeDraws,
       .Enabled = &T::CanExcludeDraws},
      {.Name = "CombsFindInDraws",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Проверить по архиву тиражей"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Проверка комбинации по списку тиражей"),
       .Run = &T::CombsFindInDraws,
       .Enabled = &T::CombSelected},
      {.Name = "CombsCheckNums",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Количество уникальных номеров"),
       .Hint =
           QT_TRANSLATE_NOOP("numvex::TActionLine",
                             "Подсчет количества уникальных номеров, которые содержатся в текущем списке комбинаций"),
       .Run = &T::CombsCheckNumbers},
      {.Name = "CombsInfo",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Сведения о комбинации"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Подробная информация о выделенной комбинации"),
       .Run = &T::CombsInfo,
       .Enabled = &T::CombSelected},

      {.Name = "ViewColorDraws",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Выделять каналы в списке тиражей"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Выделять цветом каналы номеров в списке тиражей"),
       .Run = &T::ToggleColorDraws,
       .Checked = &T::ColorsDraws},
      {.Name = "ViewColorCombs",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Выделять каналы в списке комбинаций"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Выделять цветом каналы номеров в списке комбинаций"),
       .Run = &T::ToggleColorCombs,
       .Checked = &T::ColorsCombs},
      {.Name = "TabGraps",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Вкладка \"Графики\""),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Скрыть / показать вкладку \"Графики\""),
       .Run = &T::ToggleTab,
       .Checked = &T::TabShown,
       .Data = "TabGraphs"},
      {.Name = "TabCard",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Вкладка \"Карта\""),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Скрыть / показать вкладку \"Карта\""),
       .Run = &T::ToggleTab,
       .Checked = &T::TabShown,
       .Data = "TabCard"},
      {.Name = "TabLayout",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Вкладка \"Схема\""),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Скрыть / показать вкладку \"Схема\""),
       .Run = &T::ToggleTab,
       .Checked = &T::TabShown,
       .Data = "TabLayout"},
      {.Name = "TabWeek",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Вкладка \"Неделя\""),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Скрыть / показать вкладку \"Неделя\""),
       .Run = &T::ToggleTab,
       .Checked = &T::TabShown,
       .Data = "TabWeek"},
      {.Name = "TabTables",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Вкладка \"Регуляры\""),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Скрыть / показать вкладку \"Регуляры\""),
       .Run = &T::ToggleTab,
       .Checked = &T::TabShown,
       .Data = "TabTables"},

      {.Name = "GetHelp",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Справка"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Открыть файл встроенной справочной системы"),
       .Key = {.Standard = QKeySequence::HelpContents},
       .Run = &T::OpenHelp,
       .Enabled = &T::HasHelpFile},
      {.Name = "OpenLotoSite",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Сайт лотереи"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Открыть сайт лотереи в браузере"),
       .Run = &T::OpenPage,
       .Enabled = &T::HasAddress,
       .Data = "https://www.lotto.de/lotto-6aus49"},
      // The project's pages; a page without an address stays disabled.
      {.Name = "urlMainSite",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Сайт программы"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Открыть сайт программы в браузере"),
       .Run = &T::OpenPage,
       .Enabled = &T::HasAddress},
      {.Name = "urlBlog",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Блог"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Открыть блог программы в браузере"),
       .Run = &T::OpenPage,
       .Enabled = &T::HasAddress},
      {.Name = "urlYT",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Канал YouTube"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Открыть канал программы на YouTube"),
       .Run = &T::OpenPage,
       .Enabled = &T::HasAddress},
      {.Name = "urlVK",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Группа ВКонтакте"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Открыть группу программы во ВКонтакте"),
       .Run = &T::OpenPage,
       .Enabled = &T::HasAddress},
      {.Name = "urlOK",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Группа в Одноклассниках"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Открыть группу программы в Одноклассниках"),
       .Run = &T::OpenPage,
       .Enabled = &T::HasAddress},
      {.Name = "urlTG",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Канал Telegram"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Открыть канал программы в Telegram"),
       .Run = &T::OpenPage,
       .Enabled = &T::HasAddress},
      {.Name = "urlAuthSite",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Сайт автора"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Открыть сайт автора программы в браузере"),
       .Run = &T::OpenPage,
       .Enabled = &T::HasAddress},
      {.Name = "urlAuthText",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Об авторе"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Сведения об авторе программы"),
       .Run = &T::OpenPage,
       .Enabled = &T::HasAddress},
      {.Name = "About",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "О программе"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Сведения о программе"),
       .Run = &T::ShowAbout},
  };
  // The array has static storage, so the span stays valid after the function returns and for the
  // rest of the program.
  return Lines;
}

// Looks the name up in a fixed order: own actions first, then the statistics tab, then the graphs
// tab, then each part in FParts order. The first match wins, so a name repeated in a later source
// is hidden. Sources that are null are skipped, and the result is nullptr when no source has the
// name.
QAction* TTemplateMain::Action(const QString& name) const {
  if (QAction* own = FActions ? FActions->Action(name) : nullptr) return own;
  if (QAction* stats = FStatsTab ? FStatsTab->Action(name) : nullptr) return stats;
  if (QAction* graphs = FGraphsTab ? FGraphsTab->Action(name) : nullptr) return graphs;
  for (const auto& part : FParts)
    if (QAction* action = part->Action(name)) return action;
  return nullptr;
}

// Action() resolves every name at this point, so the action sources (FActions, the tabs and
// FParts) must already exist. A name that no source knows is left out of its menu without any
// error.
void TTemplateMain::CreateMenus() {
  QMenu* file = menuBar()->addMenu(tr("Файл"));
  // The language menu does not touch the window directly; it calls back through these hooks.
  // StoreLanguage writes the chosen lcid under LanguageKey. Restart runs RestartProgram inside
  // RunCommand, and RestartProgram throws TUserError when the new process cannot be started.
  TLanguageMenuHooks hooks;
  hooks.IsIdle = [this] { return FHost.IsIdle(); };
  hooks.StoreLanguage = [this](int lcid) { FWorkspace->WriteLayoutInt(LanguageKey, lcid); };
  hooks.Restart = [this] { RunCommand([this] { RestartProgram(); }); };
  FLanguageMenu = new TLanguageMenu(file, FHost, FExecutableFolder, std::move(hooks));
  file->addMenu(FLanguageMenu);
  file->addSeparator();
  AddToMenu(file, {"EditConfig", "EditShredding", "EditProxy", "-"});
  // A submenu of three lines that share SetAutoDownload and IsAutoDownload. Each line's Tag (0, 1
  // or 2) is both the value it stores and the value that makes it show as checked.
  QMenu* autoDownload = file->addMenu(tr("Автозагрузка при запуске программы"));
  AddToMenu(autoDownload, {"AutoDownload0", "AutoDownload1", "AutoDownload2"});
  AddToMenu(file, {"AutoSelfUpdate", "-", "ExitProgram"});
  AddToMenu(menuBar()->addMenu(tr("Архив тиражей")),
            {"DrawsDownload", "-", "DrawsAdd", "DrawsEdit", "DrawsDel", "-", "DrawsInfo", "-", "DrawsImport",
             "DrawsExport", "DrawsXlsExport", "-", "DrawsSorted"});
  AddToMenu(menuBar()->addMenu(tr("Комбинации")),
            {"CombsGen", "CombsOpen", "CombsSave", "-", "CombsCopy", "CombsPaste", "CombsSelectAll", "-", "CombsUndo",
             "CombsDelSelected", "CombsDelExists", "-", "CombsFindInDraws", "CombsCheckNums", "CombsInfo", "-",
             "CombsXlsExport"});
  // The Statistics menu is kept in a member. Its entries come from the statistics and graphs tabs,
  // not from the own table.
  FStatisticsMenu = menuBar()->addMenu(tr("Статистика"));
  AddToMenu(FStatisticsMenu, {"FiltersManager", "FiltersReset", "-", "DrawsGraphDraw"});
  AddToMenu(menuBar()->addMenu(tr("Вид")),
            {"ViewColorDraws", "ViewColorCombs", "ViewColorCard", "ViewColorCardSequences", "ViewShemaGradient", "-",
             "TabGraps", "TabCard", "TabLayout", "TabWeek", "TabTables"});
  AddToMenu(menuBar()->addMenu(tr("Справка")),
            {"GetHelp", "-", "OpenLotoSite", "urlMainSite", "urlBlog", "urlYT", "urlVK", "urlOK", "urlTG",
             "urlAuthSite", "urlAuthText", "-", "CheckUpdate", "-", "About"});
  // findChildren searches recursively, so nested menus such as the auto-download submenu also show
  // hints. This only reaches menus that exist at this point; InsertMenu sets the same flag on the
  // menus it adds later.
  for (QMenu* menu : menuBar()->findChildren<QMenu*>()) menu->setToolTipsVisible(true);
  // Context menus of the lists and the buttons of the two tabs.
  AddToMenu(FDrawsTab->List(), {"DrawsDownload", "-", "DrawsAdd", "DrawsEdit", "DrawsDel", "-", "DrawsInfo", "-",
                                "DrawsImport", "DrawsExport", "DrawsXlsExport"});
  // With ActionsContextMenu, the actions that AddToMenu added to the list widget become its
  // right-click menu, separators included.
  FDrawsTab->List()->setContextMenuPolicy(Qt::ActionsContextMenu);
  // DrawsDownload comes from one of the parts rather than the own table, so the button is added
  // only when some source provides that action.
  if (QAction* download = Action("DrawsDownload"))
    FDrawsTab->AddButton(new TActionButton(download, tr("Загрузка"), FDrawsTab));
  AddToMenu(FCombsTab->List(), {"CombsCopy", "CombsPaste", "CombsSelectAll", "-", "CombsDelSelected", "-",
                                "CombsFindInDraws", "CombsInfo"});
  FCombsTab->List()->setContextMenuPolicy(Qt::ActionsContextMenu);
  QToolBar* tools = FCombsTab->Tools();
  // CombsGen, CombsOpen, CombsSave, CombsUndo and CombsDelSelected are all lines of the own table,
  // so Action() finds each of them here.
  tools->addWidget(new TActionButton(Action("CombsGen"), tr("Новый"), tools));
  for (const char* name : {"CombsOpen", "CombsSave", "CombsUndo", "CombsDelSelected"})
    tools->addWidget(new TActionButton(Action(name), tools));
  // The left page never gets narrower than its buttons: none hides behind "»".
  tools->setMinimumWidth(tools->sizeHint().width());
  // Passes the exclude action to the combinations tab. CanExcludeDraws enables that action only
  // while the tab's ExcludeField value is above zero.
  FCombsTab->SetExcludeAction(Action("CombsDelExists"));
  // Activating a row in the draws list opens the draw details through the DrawsInfo action, but
  // only while the host is idle. DrawsInfo is in the own table, so the lookup does not return
  // null.
  connect(FDrawsTab->List(), &TVirtualListView::RowActivated, this, [this] {
    if (FHost.IsIdle()) Action("DrawsInfo")->trigger();
  });
}

// Creates a menu and places it just before the menu whose text equals the translated "Вид". If
// several menus match, the last one wins. If none matches, before stays nullptr and the menu is
// appended at the end of the bar. The caption is passed through tr here, so callers pass the
// untranslated source text.
QMenu* TTemplateMain::InsertMenu(const char* caption) {
  auto* menu = new QMenu(tr(caption), menuBar());
  menu->setToolTipsVisible(true);
  QAction* before = nullptr;
  for (QAction* entry : menuBar()->actions())
    if (entry->text() == tr("Вид")) before = entry;
  menuBar()->insertMenu(before, menu);
  return menu;
}

// Accepts any QWidget, so the same lists fill both menus and list views. A name whose first
// character is '-' becomes a separator; any other name is looked up and skipped if no source has
// it. Each separator is a new QAction parented to the widget, so the widget owns it.
void TTemplateMain::AddToMenu(QWidget* menu, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (*name != '-') {
      if (QAction* action = Action(QString::fromLatin1(name))) menu->addAction(action);
      continue;
    }
    auto* separator = new QAction(menu);
    separator->setSeparator(true);
    menu->addAction(separator);
  }
}

// Returns early until the workspace, the draws tab and FActions all exist, so calls made during
// construction do nothing. Otherwise it passes the same idle flag to every action source, to the
// language menu and to each part, so they all refresh their enabled and checked states against one
// snapshot.
void TTemplateMain::UpdateActions() {
  if (!FWorkspace || !FDrawsTab || !FActions) return;
  const bool idle = FHost.IsIdle();
  FActions->Update(idle);
  if (FStatsTab) FStatsTab->UpdateActions(idle);
  if (FGraphsTab) FGraphsTab->UpdateActions(idle);
  if (FLanguageMenu) FLanguageMenu->UpdateItems();
  for (const auto& part : FParts) part->UpdateActions(idle);
}

// ---- Handlers ----

void TTemplateMain::Quit(const TLine&) { close(); }

// Stores the line's Tag both in memory and in the layout file. IsAutoDownload reads the in-memory
// copy, so the check mark moves to the chosen line. TBusyScope keeps the host busy until the
// function returns.
void TTemplateMain::SetAutoDownload(const TLine& line) {
  TBusyScope busy(FHost);
  FLayout.DownloadDrawsOnStart = line.Tag;
  FWorkspace->WriteLayoutInt("DownloadDrawsOnStart", line.Tag);
}

// Flips FLayout.AutoUpdates, the same field LayoutSwitch reaches through
// LayoutSwitches[AutoUpdatesSwitch], so the check mark follows the new value. The value is then
// saved as "AutoUpdates".
void TTemplateMain::ToggleAutoUpdates(const TLine&) {
  TBusyScope busy(FHost);
  FLayout.AutoUpdates = !FLayout.AutoUpdates;
  FWorkspace->WriteLayoutBool("AutoUpdates", FLayout.AutoUpdates);
}

// Repaints the draws list so that it redraws with the new order of numbers inside each draw.
void TTemplateMain::ToggleSortedDraws(const TLine&) {
  FWorkspace->SetSortedDraws(!FWorkspace->SortedDraws(), true);
  FDrawsTab->List()->Repaint();
}

// Passes forceViews as false, while the configuration editor passes true; Reconfigure hands the
// flag on to RefreshViews.
void TTemplateMain::EditShredding(const TLine&) {
  Reconfigure([this] { return EditShreddingFormulas(this, *FStatistics); }, false);
}

void TTemplateMain::EditConfig(const TLine&) {
  Reconfigure([this] { return EditConfiguration(this, *FWorkspace, *FStatistics); }, true);
}

// If edit returns false, nothing is refreshed. If it returns true, follow refreshes the method
// lists, the views, both lists and every part. If edit throws, follow still runs before the
// exception is rethrown, so the views match whatever state the editor left behind. follow captures
// forceViews and this by reference, which is valid because it runs only inside this call.
void TTemplateMain::Reconfigure(const std::function<bool()>& edit, bool forceViews) {
  const auto follow = [&] {
    FillMethodLists(true);
    FWorkspace->RefreshViews(forceViews);
    FDrawsTab->List()->Repaint();
    FCombsTab->List()->Repaint();
    for (const auto& part : FParts) part->ConfigChanged();
  };
  try {
    if (!edit()) return;
  } catch (...) {
    follow();
    throw;
  }
  follow();
}

// Selecting every combination can be slow, so the host is marked busy and a wait message is shown.
// Both scopes end, in reverse order, when the function returns.
void TTemplateMain::CombsSelectAll(const TLine&) {
  TBusyScope busy(FHost);
  TStatusScope status(FHost, TranslateText("numvex", "Подождите пожалуйста..."));
  FCombsTab->List()->SelectAll();
}

void TTemplateMain::CombsUndo(const TLine&) { FWorkspace->CombsUndo(); }

void TTemplateMain::CombsDeleteSelected(const TLine&) { FWorkspace->CombsDeleteSelected(); }

// The number of recent draws to exclude is read from the tab's spin box. CanExcludeDraws keeps the
// action disabled while that value is zero.
void TTemplateMain::CombsExcludeDraws(const TLine&) {
  FWorkspace->CombsExcludeDraws(FCombsTab->ExcludeField()->value());
}

// SelectedRow can be negative; CombSelected enables this action only when it is at least 0.
void TTemplateMain::CombsFindInDraws(const TLine&) { FWorkspace->CombsFindInDraws(FCombsTab->SelectedRow()); }

void TTemplateMain::CombsCheckNumbers(const TLine&) { FWorkspace->CombsCheckNumbers(); }

void TTemplateMain::ToggleColorDraws(const TLine&) {
  FWorkspace->SetColorDraws(!FWorkspace->DrawList().ColorDraws());
  FDrawsTab->List()->Repaint();
}

void TTemplateMain::ToggleColorCombs(const TLine&) {
  FWorkspace->SetColorCombs(!FWorkspace->CombListModel().ColorCombs());
  FCombsTab->List()->Repaint();
}

// The line's Data is both the layout key and the key of the page in FRightTabs. The tab's current
// visibility is inverted and passed to SetTabShown.
void TTemplateMain::ToggleTab(const TLine& line) {
  const QString key = QString::fromLatin1(line.Data);
  SetTabShown(key, !FRightPages->isTabVisible(FRightPages->indexOf(FRightTabs[key])));
}

// The column widths of the list header go into the Excel export along with the list model and the
// sheet title.
void TTemplateMain::DrawsXlsExport(const TLine&) {
  ExportTableToExcel(ExportContext(), FWorkspace->DrawList(), tr("Архив тиражей"),
                     HeaderWidths(FDrawsTab->List()->Header()));
}

void TTemplateMain::CombsXlsExport(const TLine&) {
  ExportTableToExcel(ExportContext(), FWorkspace->CombListModel(), tr("Комбинации"),
                     HeaderWidths(FCombsTab->List()->Header()));
}

// Gathers the window, the host, the workspace settings and the data folder path that every Excel
// export needs.
TExcelExportContext TTemplateMain::ExportContext() {
  return {this, FHost, FWorkspace->Settings(), FWorkspace->DataFolder().Path()};
}

// When FRestarter is set, it replaces StartRestartedProgram. If either one returns false,
// TUserError is thrown before close(), so the window stays open.
void TTemplateMain::RestartProgram() {
  // The language applies from the next start; the new process waits for this one to end.
  if (FRestarter ? !FRestarter() : !StartRestartedProgram())
    throw TUserError(TranslateText("numvex", "Не удалось перезапустить программу!"));
  close();
}

// HasHelpFile enables this action only when FHelpFile names an existing regular file.
void TTemplateMain::OpenHelp(const TLine&) { QDesktopServices::openUrl(QUrl::fromLocalFile(ToQt(FHelpFile.string()))); }

// The web address is the line's Data. HasAddress keeps lines whose Data is an empty string
// disabled.
void TTemplateMain::OpenPage(const TLine& line) { OpenWebAddress(QString::fromLatin1(line.Data)); }

// ---- Enable rules and check marks ----

bool TTemplateMain::DrawSelected(const TLine&) const { return !FDrawsTab->List()->Selection().Empty(); }

// Export actions use this, so they stay disabled while the archive is empty.
bool TTemplateMain::HasDraws(const TLine&) const { return !FWorkspace->Archive().Empty(); }

bool TTemplateMain::HasCombs(const TLine&) const { return FWorkspace->Combs().CombCount() > 0; }

// Any row index of 0 or more counts as a selected combination.
bool TTemplateMain::CombSelected(const TLine&) const { return FCombsTab->SelectedRow() >= 0; }

// Deleting needs at least one combination in the list and a selected row.
bool TTemplateMain::CanDeleteCombs(const TLine& line) const { return HasCombs(line) && CombSelected(line); }

// Excluding draws needs combinations, draws and a count above zero in the tab's spin box.
bool TTemplateMain::CanExcludeDraws(const TLine& line) const {
  return HasCombs(line) && HasDraws(line) && FCombsTab->ExcludeField()->value() > 0;
}

// mimeData() may be null, so it is checked before hasText(). The paste action stays disabled
// unless the clipboard holds text.
bool TTemplateMain::ClipboardHasText(const TLine&) const {
  const QMimeData* mime = QApplication::clipboard()->mimeData();
  return mime != nullptr && mime->hasText();
}

// Undo is enabled only while the combination list reports at least one undo step.
bool TTemplateMain::CanUndo(const TLine&) const { return FWorkspace->Combs().UndoCount() > 0; }

// An empty path is rejected first, without asking the filesystem.
bool TTemplateMain::HasHelpFile(const TLine&) const {
  return !FHelpFile.empty() && std::filesystem::is_regular_file(FHelpFile);
}

// Dereferences Data, so every line that uses this rule needs a non-null Data. The rule is true
// only when Data's first character is not NUL.
bool TTemplateMain::HasAddress(const TLine& line) const { return *line.Data != 0; }

// All three auto-download lines share this predicate, so only the line whose Tag equals the stored
// value shows as checked. A stored value outside 0..2 leaves all three unchecked.
bool TTemplateMain::IsAutoDownload(const TLine& line) const { return FLayout.DownloadDrawsOnStart == line.Tag; }

// Applies the pointer to member chosen by the line's Tag to FLayout. The Tag must be a valid index
// into LayoutSwitches.
bool TTemplateMain::LayoutSwitch(const TLine& line) const {
  return FLayout.*LayoutSwitches[static_cast<std::size_t>(line.Tag)];
}

bool TTemplateMain::SortsDraws(const TLine&) const { return FWorkspace->SortedDraws(); }

bool TTemplateMain::ColorsDraws(const TLine&) const { return FWorkspace->DrawList().ColorDraws(); }

bool TTemplateMain::ColorsCombs(const TLine&) const { return FWorkspace->CombListModel().ColorCombs(); }

// Uses find, so a key with no page reports the tab as hidden.
bool TTemplateMain::TabShown(const TLine& line) const {
  const auto page = FRightTabs.find(QString::fromLatin1(line.Data));
  return page != FRightTabs.end() && FRightPages->isTabVisible(FRightPages->indexOf(page->second));
}

// Saves the new visibility under the page key, then shows or hides the page. A page that is being
// shown also becomes the current page. Only the graphs tab is told to redraw when shown. The parts
// are told about every change, after the tab widget has been updated.
void TTemplateMain::SetTabShown(const QString& key, bool shown) {
  TBusyScope busy(FHost);
  FWorkspace->WriteLayoutBool(FromQt(key), shown);
  const int index = FRightPages->indexOf(FRightTabs[key]);
  FRightPages->setTabVisible(index, shown);
  if (shown) FRightPages->setCurrentIndex(index);
  if (shown && FRightTabs[key] == FGraphsTab) FGraphsTab->RefreshGraph(true);
  for (const auto& part : FParts) part->TabShown(key, shown);
}

}  // namespace numvex
