// The desktop program's whole window, composed as the program composes it: stakes by a double click,
// checked when draws are added by hand or downloaded; the tabs' models; the proxy dialog.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>
#include <fstream>
#include <functional>

#include "app/program_parts.h"
#include "betting/views/betting_item_models.h"
#include "betting/views/ratings_tab.h"
#include "betting/views/regulars_tab.h"
#include "betting/views/scenario_dialogs.h"
#include "betting/views/scenario_tab.h"
#include "betting/views/stake_dialogs.h"
#include "betting/views/stakes_tab.h"
#include "online/results_page.h"
#include "online/views/form_proxy.h"
#include "stats/views/form_shredding.h"
#include "stats/views/stats_item_model.h"
#include "stats/views/stats_tab.h"
#include "support/ini_file.h"
#include "support/languages.h"
#include "support/views/excel_export.h"
#include "support/views/form_exp_excel.h"
#include "support/views/interface_language.h"
#include "support/views/language_menu.h"
#include "support_lib/local_web_server.h"
#include "workspace/draw_csv.h"
#include "workspace/views/form_draw.h"
#include "workspace/views/list_tabs.h"
#include "workspace/views/virtual_list_view.h"
#include "workspace/views/window_run.h"
#include "workspace/workspace.h"

using namespace numvex;
using numvex::testing::TWindowRun;

namespace {

// Runs fill on the next modal dialog of type TDialog as soon as it is open (the window may run pending
// events before it opens it), then closes it with OK (or not).
template <class TDialog>
void AnswerDialog(std::function<void(TDialog*)> fill, bool accept = true) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, fill, accept] {
    auto* dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    timer->deleteLater();
    timer->stop();
    fill(dialog);
    if (!dialog->isVisible()) return;  // fill closed it
    if (accept)
      dialog->accept();
    else
      dialog->reject();
  });
  timer->start();
}

// The program's parts with the proxy password for the session only (no keychain in the tests).
TMainWindowParts TestParts() {
  return ProgramParts([] { return std::unique_ptr<TSecretStore>(); });
}

// The first count draws of the real history as a CSV file; the draws after them.
std::vector<TDrawRec> WriteHistory(const std::filesystem::path& file, int count) {
  std::ifstream in(numvex::testing::RealDrawsCsv());
  std::ofstream out(file);
  std::vector<TDrawRec> rest;
  int line = 0;
  for (std::string text; std::getline(in, text); ++line) {
    if (line < count) {
      out << text << '\n';
      continue;
    }
    TDrawRec draw;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (DrawFromCsvFields(SplitCsvFields(text), line, draw)) rest.push_back(draw);
  }
  return rest;
}

// A data folder whose program never asks to download at start.
void NoDownloadAtStart(const std::filesystem::path& folder) {
  TIniFile layout(folder / "Numvex_6aus49.frm");
  layout.WriteInteger("TFormMain", "DownloadDrawsOnStart", 2);
  layout.Flush();
}

QString Cell(const QAbstractItemModel* model, int row, int column) {
  return model->index(row, column).data().toString();
}

// Double-clicks the first combination row (a press first, as the mouse sends it); the stake dialog
// that opens is accepted as it stands when it shows the row's numbers.
void StakeFirstCombination(TWindowRun& run) {
  TVirtualListView* list = run.Window->CombsTab()->List();
  QString numbers;
  AnswerDialog<TFormStake>([&numbers](TFormStake* dialog) {
    numbers = dialog->NumbersField()->text();
    if (numbers.isEmpty()) dialog->reject();
  });
  const QPoint row(20, list->RowHeight() / 2);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
  QCOMPARE(numbers, QStringLiteral("1;2;3;4;5;6"));
}

// What a user meets first in the window and the statistics tab, in one language.
struct TWindowTexts {
  const char* ErrorCaption;
  const char* ImportError;
  const char* ArchivePanel;
  const char* StakesPanel;
  const char* DrawColumn;
  const char* ValueColumn;
  const char* DrawDialogCaption;
  const char* ShreddingCaption;
  const char* MethodName;
  const char* PasteError;
  const char* NotFoundMessage;
  const char* StakeColumn;
};

const TWindowTexts English{"Error",
                           "Error importing draws from the file",
                           "Draw archive: 0",
                           "Stakes: 0",
                           "Draw",
                           "Value",
                           "Enter the data of the next draw",
                           "Shredding methods",
                           "Draw sum: all values",
                           "Invalid combination: \"1 2 3 4 5\"!",
                           "The selected combination was not found in the draw archive!",
                           "Type"};
const TWindowTexts Russian{"Ошибка",
                           "Ошибка импорта тиражей из файла",
                           "Архив тиражей: 0",
                           "Ставок: 0",
                           "Тираж",
                           "Значение",
                           "Введите данные следующего тиража",
                           "Методы шинковки",
                           "Сумма тиража: все значения",
                           "Некорректная комбинация: \"1 2 3 4 5\"!",
                           "Выделенная комбинация не найдена архиве тиражей!",
                           "Вид ставки"};

// The error of an import from a file without draws, two status panels, a column caption of the draw list, of the
// statistics and of the stakes, the draw dialog and the shredding dialog of the statistics tab, a method name of the
// statistics tab, the engine's error for a pasted text that is no combination and a message of the combination list.
void ExpectTheWindowTexts(TWindowRun& run, const TWindowTexts& texts) {
  const std::filesystem::path noDraws = std::filesystem::temp_directory_path() / "numvex-no-draws.csv";
  std::ofstream(noDraws) << "not a draw\n";
  run.NextFile = QString::fromStdString(noDraws.string());
  run.Trigger("DrawsImport");
  std::filesystem::remove(noDraws);
  QVERIFY(!run.Messages.empty());
  QCOMPARE(run.Messages.back().Caption, QString::fromUtf8(texts.ErrorCaption));
  QVERIFY2(run.Messages.back().Text.startsWith(QString::fromUtf8(texts.ImportError)),
           qPrintable(run.Messages.back().Text));
  QCOMPARE(run.Window->PanelText(0), QString::fromUtf8(texts.ArchivePanel));
  QCOMPARE(run.Window->PanelText(4), QString::fromUtf8(texts.StakesPanel));
  QCOMPARE(run.Window->DrawsTab()->List()->Model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
           QString::fromUtf8(texts.DrawColumn));
  QCOMPARE(run.Window->StatsTab()->Model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
           QString::fromUtf8(texts.ValueColumn));
  QString caption;
  AnswerDialog<TFormDraw>([&caption](TFormDraw* dialog) { caption = dialog->windowTitle(); }, false);
  run.Trigger("DrawsAdd");
  QCOMPARE(caption, QString::fromUtf8(texts.DrawDialogCaption));
  QCOMPARE(TFormShredding(run.Window.get(), {}, {}).windowTitle(), QString::fromUtf8(texts.ShreddingCaption));
  QVERIFY2(run.Window->StatsTab()->MethodField()->findText(QString::fromUtf8(texts.MethodName), Qt::MatchContains) >= 0,
           texts.MethodName);
  QCOMPARE(run.Window->findChild<TStakesTab*>()->Model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
           QString::fromUtf8(texts.StakeColumn));
  QApplication::clipboard()->setText(QStringLiteral("1 2 3 4 5"));
  run.Trigger("CombsPaste");
  QCOMPARE(run.Messages.back().Caption, QString::fromUtf8(texts.ErrorCaption));
  QCOMPARE(run.Messages.back().Text, QString::fromUtf8(texts.PasteError));
  QApplication::clipboard()->setText(QStringLiteral("1 2 3 4 5 6"));
  run.Trigger("CombsPaste");
  run.Window->Workspace().CombsFindInDraws(0);
  QCOMPARE(run.Messages.back().Text, QString::fromUtf8(texts.NotFoundMessage));
}

}  // namespace

class TProgramWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void StakeByDoubleClickIsCheckedWhenTheDrawIsAdded();
  void DownloadThroughTheWindowChecksTheStakes();
  void MenusOfTheParts();
  void EnglishModuleAndTheSwitchBackToRussian();
  void ScenarioForecastTestAndRatingsToScript();
};

void TProgramWindowTest::StakeByDoubleClickIsCheckedWhenTheDrawIsAdded() {
  numvex::testing::TTempDir folder;
  NoDownloadAtStart(folder.Path());
  WriteHistory(folder / "history.csv", 5060);
  TWindowRun run(folder.Path(), {false}, TestParts());  // the shipped history is not wanted
  run.Window->resize(1280, 800);
  run.Window->show();
  run.Window->Initialise();
  run.NextFile = QString::fromStdString((folder / "history.csv").string());
  run.Trigger("DrawsImport");
  QCOMPARE(run.Window->Workspace().Archive().Count(), 5060);

  auto* stakes = run.Window->findChild<TStakesTab*>();
  auto* ratings = run.Window->findChild<TRatingsTab*>();
  QVERIFY(stakes && ratings);
  // The tabs stand in place of their placeholders.
  QTabWidget* pages = run.Window->RightPages();
  QStringList captions;
  for (int i = 0; i < pages->count(); ++i) captions << pages->tabText(i);
  QCOMPARE(captions, QStringList({"Статистика", "Графики", "Карта", "Схема", "Неделя", "Ставки", "Рейтинг", "Регуляры",
                                  "Системы", "Сценарий"}));
  QCOMPARE(pages->indexOf(stakes), 5);
  StakeFirstCombination(run);
  QCOMPARE(stakes->Model()->rowCount(), 1);
  QCOMPARE(Cell(stakes->Model(), 0, 0), QStringLiteral("5061"));
  QCOMPARE(Cell(stakes->Model(), 0, 5), QString());  // not yet checked
  QCOMPARE(run.Window->PanelText(4), QStringLiteral("Ставок: 1"));

  // The draw that the stake was placed on, added by hand, checks it at once.
  AnswerDialog<TFormDraw>([](TFormDraw* dialog) { dialog->DataField()->setText(QStringLiteral("1;2;3;4;40;41;7")); });
  run.Trigger("DrawsAdd");
  QCOMPARE(Cell(stakes->Model(), 0, 5), QStringLiteral("4"));
  QCOMPARE(Cell(stakes->Model(), 0, 6), QStringLiteral("1 2 3 4"));
  QCOMPARE(ratings->Model()->rowCount(), 1);
  QCOMPARE(Cell(ratings->Model(), 0, 0), QStringLiteral("Ставка \"вручную\""));
  QCOMPARE(run.Window->PanelText(5), QStringLiteral("Рейтинг: 1"));

  // Every list of the window goes to a spreadsheet of its own when it fits a sheet.
  std::filesystem::create_directory(folder / "out");
  run.Window->Workspace().Settings().WriteString("EXPORT", "Folder", (folder / "out").string());
  std::vector<std::filesystem::path> opened;
  SetExportFileOpener([&opened](const std::filesystem::path& file) {
    opened.push_back(file);
    return true;
  });
  SetExportDialogRunner([](TFormExpExcel&) { return true; });
  for (const char* name : {"DrawsXlsExport", "CombsXlsExport", "StakesXlsExport", "RatingsXlsExport"})
    run.Trigger(name);
  SetExportDialogRunner(nullptr);
  SetExportFileOpener(nullptr);
  // The full set of combinations does not fit a sheet: refused, pointing to the combination file.
  QVERIFY(run.Asked(QStringLiteral("не помещается на лист")));
  QCOMPARE(int(opened.size()), 3);
  for (const auto& file : opened) QVERIFY2(std::filesystem::file_size(file) > 1000, file.c_str());

  // The stakes file is the window's for the whole run and closed with it; the grid's widths are kept.
  stakes->Grid()->Header()->resizeSection(8, 333);
  run.Window.reset();
  QCOMPARE(std::filesystem::file_size(folder / "Numvex_6aus49.lsk"), std::uintmax_t{312});
  QCOMPARE(TIniFile(folder / "Numvex_6aus49.frm").ReadInteger("TFormMain", "sgStakes.Column8", 0), 333);
}

void TProgramWindowTest::DownloadThroughTheWindowChecksTheStakes() {
  numvex::testing::TTempDir folder;
  NoDownloadAtStart(folder.Path());
  const std::vector<TDrawRec> later = WriteHistory(folder / "history.csv", 5057);
  QCOMPARE(int(later.size()), 3);
  numvex::testing::TLocalWebServer& server = numvex::testing::SharedWebServer();
  for (const TDrawRec& draw : later)
    server.Serve(numvex::testing::ResultsPath(numvex::testing::DrawYmd(draw)), numvex::testing::ResultsPageOf(draw));
  {
    TIniFile settings(folder / "Numvex_6aus49.ini");
    settings.WriteString("ONLINE", "ResultsPageUrl", server.Url("http"));
    settings.Flush();
  }
  TWindowRun run(folder.Path(), {false}, TestParts());  // the shipped history is not wanted
  run.Window->resize(1280, 800);
  run.Window->show();
  run.Window->Initialise();
  run.NextFile = QString::fromStdString((folder / "history.csv").string());
  run.Trigger("DrawsImport");
  auto* stakes = run.Window->findChild<TStakesTab*>();
  StakeFirstCombination(run);
  QCOMPARE(Cell(stakes->Model(), 0, 0), QStringLiteral("5058"));

  run.Trigger("DrawsDownload");
  const TDrawsArchive& archive = run.Window->Workspace().Archive();
  QCOMPARE(archive.Count(), 5060);
  QCOMPARE(archive.Draws().back().Number, 5060);
  QCOMPARE(std::string(archive.Draws().back().DateText.Str()), std::string("2026-10-31"));
  // The stake on draw 5058 (45 36 24 48 15 39) is checked: no number of 1..6 came.
  QCOMPARE(Cell(stakes->Model(), 0, 4), QStringLiteral("45;36;24;48;15;39"));
  QCOMPARE(Cell(stakes->Model(), 0, 5), QStringLiteral("0"));
  QCOMPARE(run.Window->PanelText(0), QStringLiteral("Архив тиражей: 5060"));
}

void TProgramWindowTest::MenusOfTheParts() {
  numvex::testing::TTempDir folder;
  NoDownloadAtStart(folder.Path());
  TWindowRun run(folder.Path(), {false}, TestParts());
  run.Window->Initialise();
  QStringList menus;
  for (QAction* entry : run.Window->menuBar()->actions()) menus << entry->text();
  QCOMPARE(menus, QStringList({"Файл", "Архив тиражей", "Комбинации", "Статистика", "Ставки", "Рейтинг", "Системы",
                               "Сценарий", "Регуляры", "Вид", "Справка"}));
  run.Window->UpdateActions();
  for (const char* name : {"EditProxy", "DrawsDownload", "StakeAdd", "StakeAddRandom", "StakeAddAll", "RatingsRefresh"})
    QVERIFY2(run.Action(name)->isEnabled(), name);
  QCOMPARE(run.Action("StakeAdd")->shortcut(), QKeySequence(Qt::Key_F9));
  QCOMPARE(run.Action("StakeAddAll")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9));
  QCOMPARE(run.Action("StakesCheckManual")->shortcut(), QKeySequence(Qt::Key_F10));
  QVERIFY(!run.Action("StakesCheckManual")->isEnabled());  // no stakes yet
  QVERIFY(!run.Action("CheckUpdate")->isEnabled());
  // The systems tab and its menu follow "SystemsEnabled" once the program has started.
  auto* systems = run.Window->RightPages()->findChild<QWidget*>("tsSystems");
  QVERIFY(run.Window->RightPages()->isTabVisible(run.Window->RightPages()->indexOf(systems)));
  run.Trigger("SystemsOn");
  QVERIFY(!run.Window->RightPages()->isTabVisible(run.Window->RightPages()->indexOf(systems)));
  QVERIFY(!run.Action("SystemStakeAll")->isVisible());
  // The proxy dialog opens over the settings and leaves them as they were on Cancel.
  AnswerDialog<TFormProxy>([](TFormProxy*) {}, false);
  run.Trigger("EditProxy");
}

void TProgramWindowTest::EnglishModuleAndTheSwitchBackToRussian() {
  numvex::testing::TTempDir folder;
  NoDownloadAtStart(folder.Path());
  const std::filesystem::path program = folder / "program";
  std::filesystem::create_directory(program);
  std::filesystem::copy_file(std::filesystem::path(NUMVEX_PROGRAM_MODULES) / "Numvex_6aus49_ENU.lng",
                             program / "Numvex_6aus49_ENU.lng");
  QVERIFY(SetUpInterfaceLanguage(program, 1033).Error.isEmpty());
  {
    TWindowRun run(folder.Path(), {false}, TestParts());
    QCOMPARE(run.Window->menuBar()->actions().first()->text(), QStringLiteral("File"));
    QCOMPARE(run.Window->menuBar()->actions().at(3)->text(), QStringLiteral("Statistics"));
    QCOMPARE(run.Window->menuBar()->actions().at(4)->text(), QStringLiteral("Stakes"));
    QCOMPARE(run.Action("StakeAdd")->text(), QStringLiteral("Place a stake"));
    QCOMPARE(run.Window->RightPages()->tabText(0), QStringLiteral("Statistics"));
    QCOMPARE(run.Window->LeftPages()->tabText(0), QStringLiteral("Draw archive"));
    ExpectTheWindowTexts(run, English);
  }
  SetUpInterfaceLanguage(program, BaseLcid);
  // The language menu is first in "Файл"; another language is stored and the program restarts.
  TWindowRun run(folder.Path(), {false}, TestParts());
  ExpectTheWindowTexts(run, Russian);
  int restarts = 0;
  run.Window->SetRestarter([&restarts] { return ++restarts > 0; });
  auto* languages = run.Window->findChild<TLanguageMenu*>();
  QVERIFY(languages);
  QCOMPARE(run.Window->menuBar()->actions().first()->menu()->actions().first()->menu(), languages);
  languages->Choose(1033);  // no module beside this test program: refused with the message
  QVERIFY(run.Asked(QStringLiteral("не найден")));
  QCOMPARE(restarts, 0);
  languages->Choose(BaseLcid);  // the language in use: nothing happens
  QCOMPARE(restarts, 0);
  QCOMPARE(TIniFile(folder / "Numvex_6aus49.frm").ReadInteger("TFormMain", "Language", 0), 0);
}

void TProgramWindowTest::ScenarioForecastTestAndRatingsToScript() {
  numvex::testing::TTempDir folder;
  NoDownloadAtStart(folder.Path());
  WriteHistory(folder / "history.csv", 400);
  TWindowRun run(folder.Path(), {false}, TestParts());
  run.Window->resize(1280, 800);
  run.Window->show();
  run.Window->Initialise();
  run.NextFile = QString::fromStdString((folder / "history.csv").string());
  run.Trigger("DrawsImport");
  auto* scenario = run.Window->findChild<TScenarioTab*>();
  auto* regulars = run.Window->findChild<TRegularsTab*>();
  auto* stakes = run.Window->findChild<TStakesTab*>();
  QVERIFY(scenario && regulars && stakes);
  QStringList menus;
  for (QAction* entry : run.Window->menuBar()->actions()) menus << entry->text();
  QVERIFY(menus.contains(QStringLiteral("Сценарий")) && menus.contains(QStringLiteral("Регуляры")));

  // One line written in the dialogs: keep the sums seen in the last 50 draws, stake the first.
  scenario->Prompts().EditLine = [](TFormScript& dialog) -> std::optional<std::string> {
    dialog.Comment()->setText("seen sums");
    dialog.Action()->setCurrentIndex(static_cast<int>(TScriptAction::First));
    dialog.RunFilterDialog = [](TFormFilter& filter) {
      filter.DrawsText()->setText("50");
      filter.MultiSelect()->setChecked(true);
      filter.Rule()->setCurrentIndex(13);
      filter.Values()->setText("1");
      return filter.Check();
    };
    dialog.EditFilter(0);
    return dialog.Result();
  };
  QVERIFY(!run.Action("ScriptRun")->isEnabled() || scenario->Model()->rowCount() > 0);
  run.Trigger("ScriptAdd");
  QCOMPARE(scenario->Model()->rowCount(), 1);
  run.Trigger("ScriptRun");
  QCOMPARE(stakes->Model()->rowCount(), 1);
  QVERIFY(Cell(stakes->Model(), 0, 8).contains(QStringLiteral("seen sums")));
  QCOMPARE(Cell(stakes->Model(), 0, 0), QStringLiteral("401"));

  // The back-test over 20 draws with its journal; the tabs of the lists are unlocked afterwards.
  QString journal;
  scenario->Prompts().OpenJournal = [&journal](const QString& file) { journal = file; };
  scenario->Prompts().TestCount = [](int) { return 20; };
  run.Trigger("LogToggle");
  run.Trigger("ScriptTest");
  // The grid separates its stakes by empty rows: the forecast's stake, then 20 stakes, each checked.
  int made = 0;
  int checked = 0;
  for (int row = 0; row < stakes->Model()->rowCount(); ++row) {
    made += !Cell(stakes->Model(), row, 0).isEmpty();
    checked += !Cell(stakes->Model(), row, 5).isEmpty();
  }
  QCOMPARE(made, 21);
  QCOMPARE(checked, 20);
  QVERIFY(scenario->ResultText().contains(QStringLiteral("Итог: проходов 20, ставок сделано 20, проверено 20")));
  QVERIFY(!journal.isEmpty());
  std::ifstream log(journal.toStdString());
  const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  QVERIFY(text.find("seen sums") != std::string::npos);
  QVERIFY(run.Window->CombsTab()->isEnabled() && run.Window->DrawsTab()->isEnabled());
  QCOMPARE(run.Window->Workspace().DrawsOffset(), 0);
  QVERIFY(run.Window->Host().IsIdle());

  // The rating of the scenario's stakes goes back into the scenario as a line.
  auto* ratings = run.Window->findChild<TRatingsTab*>();
  QVERIFY(ratings->Model()->rowCount() >= 1);
  ratings->List()->selectRow(0);
  run.Trigger("RatingsToScript");
  QCOMPARE(scenario->Model()->rowCount(), 2);
  QCOMPARE(run.Window->RightPages()->currentWidget(), static_cast<QWidget*>(scenario));
  QCOMPARE(Cell(scenario->Model(), 1, 2), Cell(scenario->Model(), 0, 2));

  // The regular bets follow their tab's switch.
  run.Trigger("TabTables");
  QVERIFY(!run.Window->RightPages()->isTabVisible(run.Window->RightPages()->indexOf(regulars)));
  run.Trigger("TabTables");

  for (QWidget* tab : {static_cast<QWidget*>(scenario), static_cast<QWidget*>(regulars)}) {
    run.Window->RightPages()->setCurrentWidget(tab);
    const QImage shot = run.Window->grab().toImage();
    if (const char* keep = std::getenv("NUMVEX_SCREENSHOT_DIR"))
      shot.save(QString::fromUtf8(keep) + "/" + tab->objectName() + ".png");
  }
  QVERIFY(run.Messages.empty() || !run.Asked(QStringLiteral("Ошибка")));
}

QTEST_MAIN(TProgramWindowTest)
#include "program_window_test.moc"
