// The main window as a user drives it: first start, draws, the combination list and the statistics tab.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QtTest>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>

#include "app/program_parts.h"
#include "core/draw_helpers.h"
#include "stats/views/graphs_tab.h"
#include "stats/views/stats_chart.h"
#include "stats/views/stats_item_model.h"
#include "stats/views/stats_tab.h"
#include "support/ini_file.h"
#include "support/views/action_button.h"
#include "support_lib/record_fixture.h"
#include "support_lib/test_data.h"
#include "workspace/start_switches.h"
#include "workspace/views/form_draw.h"
#include "workspace/views/form_main.h"
#include "workspace/views/list_item_models.h"
#include "workspace/views/list_tabs.h"
#include "workspace/views/virtual_list_view.h"
#include "workspace/views/window_run.h"
#include "workspace/workspace.h"

using namespace numvex;
using numvex::testing::ResidentKb;
using numvex::testing::TWindowRun;

namespace {

// Fills the modal draw dialog once it is open and closes it with OK.
void AnswerDrawDialog(const QString& numbers) {
  // The zero-delay timer fires inside the modal loop of the dialog that the next Trigger opens, so
  // it has to be set before that Trigger. accept() goes through the dialog itself, which in the
  // edit slot stays open after input it refuses.
  QTimer::singleShot(0, [numbers] {
    auto* dialog = qobject_cast<TFormDraw*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    dialog->DataField()->setText(numbers);
    dialog->accept();
  });
}

// Closes the message boxes that open while it lives (the window's creation has no answer hook yet),
// keeping their texts.
class TBoxCloser {
 public:
  // Every 20 ms the timer looks for a modal message box and closes it after keeping its text. It
  // can fire only while an event loop runs, here the box's own loop, so the closer must exist
  // before the code that shows the box.
  TBoxCloser() {
    FTimer.setInterval(20);
    QObject::connect(&FTimer, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        Texts << box->text();
        box->done(0);
      }
    });
    FTimer.start();
  }
  QStringList Texts;

 private:
  QTimer FTimer;
};

// Counts only non-empty lines, so a trailing newline or a blank line does not raise the count that
// is compared with the list size.
int LinesOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  int lines = 0;
  for (std::string line; std::getline(in, line);) lines += !line.empty();
  return lines;
}

}  // namespace

class TMainWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void FirstStartOnEmptyFolder();
  void UnreadableArchiveIsReportedAndKept();
  void DrawDialogAddsEditsAndDeletes();
  void DrawListKeepsTheRowsOnScreenWhenDrawsComeIn();
  void UserRoadFromImportToSavedList();
  void ActionsFollowTheBusyState();
  void LayoutIsWrittenOnCloseAndReadBack();
  void MethodListsStartWithAMethodChosenAndKeepTheLastChoice();
  void SecondProgramOnTheSameFolderIsRefused();
  void ImportAndExportTellWhatTheyDid();
  void UnreadableSettingsAndLayoutAreToldAndKept();
  void MenusHoldEveryActionAndButtonsTheirCaptions();
  void SelectionsFollowTheirRows();
  void SizesOfWidgetsNeverShownAreKept();
  void ClosingDuringLongWorkIsToldAndWaits();
  void FileDialogsOpenInTheFolderOfTheirKind();
};

void TMainWindowTest::FirstStartOnEmptyFolder() {
  numvex::testing::TTempDir folder;
  TWindowRun run(folder.Path(), {false});
  run.Window->Initialise();
  QVERIFY(run.Asked("Архив тиражей пуст"));
  // The first recorded message is the question about the empty archive, asked as a confirmation;
  // afterwards the archive is still empty and the list holds the full set.
  QCOMPARE(run.Messages.front().Caption, QStringLiteral("Подтверждение"));
  QCOMPARE(run.Window->Workspace().Combs().CombCount(), 13983816);
  QCOMPARE(run.Window->PanelText(0), QStringLiteral("Архив тиражей: 0"));
  QCOMPARE(run.Window->PanelText(1), QStringLiteral("Следующий тираж: 1"));
  QCOMPARE(run.Window->PanelText(3), QStringLiteral("Комбинаций: 13983816"));
  QVERIFY(run.Window->Workspace().Archive().Empty());
  // The layout file records PrefetchsInit as true after the very first start.
  QVERIFY(TIniFile(folder / "Numvex_6aus49.frm").ReadBool("TFormMain", "PrefetchsInit", false));
  // Each tester checks its model's consistency for as long as it lives, here until the end of the
  // slot.
  QAbstractItemModelTester draws(run.Window->DrawsTab()->Model());
  QAbstractItemModelTester combs(run.Window->CombsTab()->Model());
  QAbstractItemModelTester filters(run.Window->CombsTab()->FiltersModel());
  QVERIFY(run.Window->windowTitle().contains(QStringLiteral(" версия ")));
}

void TMainWindowTest::UnreadableArchiveIsReportedAndKept() {
  numvex::testing::TTempDir folder;
  // A folder in the archive file's place cannot be read.
  std::filesystem::create_directory(folder / "Numvex_6aus49.ldr");
  TWindowRun run(folder.Path(), {true});
  run.Window->Initialise();
  // The read error is reported, and the empty-archive question must not follow it; a later add
  // then fails to write and leaves the directory in place.
  QVERIFY(run.Asked("Ошибка чтения файла тиражей!"));
  QVERIFY(!run.Asked("Архив тиражей пуст"));  // no offer to fill what only looks empty

  AnswerDrawDialog(QStringLiteral("1;2;3;4;5;6;7"));
  run.Trigger("DrawsAdd");
  QVERIFY(run.Asked("Ошибка записи в файл тиражей!"));
  QVERIFY(std::filesystem::is_directory(folder / "Numvex_6aus49.ldr"));
}

void TMainWindowTest::DrawDialogAddsEditsAndDeletes() {
  numvex::testing::TTempDir folder;
  TWindowRun run(folder.Path(), {false});
  run.Window->Initialise();
  AnswerDrawDialog(QStringLiteral("1;2;3;4;5;6;7"));
  run.Trigger("DrawsAdd");
  const TDrawsArchive& archive = run.Window->Workspace().Archive();
  QCOMPARE(archive.Count(), 1);
  QCOMPARE(archive.Draws()[0].Number, 1);
  QCOMPARE(run.Window->PanelText(1), QStringLiteral("Следующий тираж: 2"));

  // Editing and deleting work on the selected row, so row 0, the only draw, is selected first.
  run.Window->DrawsTab()->List()->Selection().Set(0, true);
  AnswerDrawDialog(QStringLiteral("1;2;3;4;5;50;7"));  // refused, then corrected below
  // The second answer waits 50 ms so that the first, refused input has already produced its
  // message; if no dialog is open it does nothing. Its text mixes commas and semicolons, and its
  // sixth number is 49.
  QTimer::singleShot(50, [] {
    auto* dialog = qobject_cast<TFormDraw*>(QApplication::activeModalWidget());
    if (!dialog) return;
    dialog->DataField()->setText(QStringLiteral("10,20;30,40;45,49;3"));
    dialog->accept();
  });
  run.Trigger("DrawsEdit");
  QVERIFY(run.Asked("Введена некорректная комбинация!"));
  QCOMPARE(int(archive.Draws()[0].Nums[5]), 49);
  // Column 6 of the list shows the sixth number.
  QCOMPARE(run.Window->DrawsTab()->Model()->index(0, 6).data().toString(), QStringLiteral("49"));
  // Number cells carry the channel colour of their number (channels of seven: 10 and 20 differ).
  const QAbstractItemModel* draws = run.Window->DrawsTab()->Model();
  // Reads the background of row 0 in a given column. Column 0 holds no number, so it serves as the
  // plain background.
  auto background = [&](int column) { return draws->index(0, column).data(Qt::BackgroundRole).value<QColor>(); };
  const int numbers[] = {10, 20, 30, 40, 45, 49};
  for (int column = 1; column <= 6; ++column)
    QCOMPARE(background(column), QColor::fromRgb(ChannelColor(numbers[column - 1], 7)));
  QVERIFY(background(1) != background(2));
  // With colouring off, every number cell takes the plain background; turning it back on restores
  // the channel colour, checked here for 30.
  run.Trigger("ViewColorDraws");
  QVERIFY(!run.Window->Workspace().DrawList().ColorDraws());
  for (int column = 1; column <= 6; ++column) QCOMPARE(background(column), background(0));
  run.Trigger("ViewColorDraws");
  QCOMPARE(background(3), QColor::fromRgb(ChannelColor(30, 7)));

  run.Window->DrawsTab()->List()->Selection().Set(0, true);
  // The recorded answer yes confirms the deletion, while the question itself has No as its
  // default.
  run.Answers = {true};
  run.Trigger("DrawsDel");
  QVERIFY(run.Asked("Удалить выделенную запись?"));
  QCOMPARE(run.Messages.back().DefaultYes, false);
  QVERIFY(archive.Empty());
}

// Draws that come in above the rows on screen leave those rows where they were; a list scrolled to its top
// stays there and shows the new draws.
void TMainWindowTest::DrawListKeepsTheRowsOnScreenWhenDrawsComeIn() {
  numvex::testing::TTempDir folder;
  TWindowRun run(folder.Path(), {false});
  // The window is shown and sized so the list has a viewport that can scroll to row 300.
  run.Window->resize(1000, 700);
  run.Window->show();
  run.Window->Initialise();
  std::ifstream history(numvex::testing::RealDrawsCsv());
  std::vector<std::string> lines;
  for (std::string line; std::getline(history, line);) lines.push_back(line);
  std::ofstream older(folder / "older.csv");
  // The older file lacks the last five lines of the real history. The second import therefore
  // brings five draws that appear above row 300, moving the top row to 305 with the same draw
  // still on it.
  for (std::size_t i = 0; i + 5 < lines.size(); ++i) older << lines[i] << '\n';
  older.close();
  TWorkspace& workspace = run.Window->Workspace();
  workspace.ImportDraws(folder / "older.csv");
  TVirtualListView* list = run.Window->DrawsTab()->List();
  const TDrawListModel& draws = workspace.DrawList();
  list->verticalScrollBar()->setValue(300);
  const int shown = draws.DrawNumberAt(list->TopRow());
  workspace.ImportDraws(numvex::testing::RealDrawsCsv());
  QCOMPARE(workspace.Archive().Count(), numvex::testing::RealDrawCount());
  QCOMPARE(list->TopRow(), 305);
  QCOMPARE(draws.DrawNumberAt(list->TopRow()), shown);

  // Scrolled to the top, the list stays at row 0 and shows the new draw there, since the newest
  // draw is row 0 and is numbered one past the history.
  list->verticalScrollBar()->setValue(0);
  AnswerDrawDialog(QStringLiteral("1;2;3;4;5;6;7"));
  run.Trigger("DrawsAdd");
  QCOMPARE(list->TopRow(), 0);
  QCOMPARE(draws.DrawNumberAt(0), numvex::testing::RealDrawCount() + 1);
}

void TMainWindowTest::UserRoadFromImportToSavedList() {
  numvex::testing::TTempDir folder;
  TWindowRun run(folder.Path(), {false});
  QElapsedTimer clock;
  clock.start();
  run.Window->show();
  run.Window->Initialise();
  run.NextFile = QString::fromStdString(numvex::testing::RealDrawsCsv().string());
  run.Trigger("DrawsImport");
  QCOMPARE(run.Window->Workspace().Archive().Count(), numvex::testing::RealDrawCount());

  TStatsTab* stats = run.Window->StatsTab();
  QAbstractItemModelTester statsModel(stats->Model());
  // NUMS gives one row per number, so 49 rows.
  QVERIFY(stats->SelectMethod("NUMS"));
  run.Trigger("DrawsStatCalc");
  QCOMPARE(stats->Model()->rowCount(), 49);
  QVERIFY(stats->SelectMethod("EVEN"));
  run.Trigger("DrawsStatCalc");
  QVERIFY(stats->Model()->rowCount() >= 7);
  // Finds the row of the value 3:3; filtering by it keeps only the combinations with three even
  // numbers.
  int row = -1;
  for (int i = 0; i < stats->Model()->rowCount(); ++i)
    if (stats->Model()->index(i, 0).data().toString() == QStringLiteral("3:3")) row = i;
  QVERIFY(row >= 0);
  stats->List()->selectRow(row);
  run.Trigger("StatFilter_Include");
  const TCombList& combs = run.Window->Workspace().Combs();
  QCOMPARE(combs.CombCount(), 4655200);  // C(24,3) * C(25,3): three of 24 even and three of 25 odd numbers
  QCOMPARE(combs.FilterLog().RowCount(), 1);
  // The row is captioned with the method list's text of the method, as the user sees it.
  const QAbstractItemModel* filters = run.Window->CombsTab()->FiltersModel();
  // The filter row's caption is taken from the method list's current text, so the two must match.
  QCOMPARE(filters->index(0, 0).data().toString(), stats->MethodField()->currentText());
  QCOMPARE(filters->index(0, 0).data().toString(),
           QStringLiteral("{ num } Количество четных чисел в тираже (Ч:Н) [ NG ]"));
  QCOMPARE(filters->index(0, 1).data().toString(), QStringLiteral("3:3"));
  QCOMPARE(filters->index(0, 2).data().toString(), QStringLiteral("4655200"));

  // This runs only when NUMVEX_SCREENSHOT is set: the window is resized, both page sets are turned
  // to their first tab, and the grab is saved to the path that the variable holds.
  if (qEnvironmentVariableIsSet("NUMVEX_SCREENSHOT")) {
    run.Window->resize(1400, 820);
    run.Window->LeftPages()->setCurrentIndex(0);
    run.Window->RightPages()->setCurrentIndex(0);
    QApplication::processEvents();
    QVERIFY(stats->Chart()->isVisible() && stats->Chart()->ActualPoints() >= 7);
    QVERIFY(run.Window->grab().save(qEnvironmentVariable("NUMVEX_SCREENSHOT")));
  }

  run.Trigger("CombsUndo");
  QCOMPARE(combs.CombCount(), 13983816);
  QCOMPARE(combs.FilterLog().RowCount(), 0);
  // Actions are refreshed explicitly, so Undo's state reflects the emptied filter log.
  run.Window->UpdateActions();
  QVERIFY(!run.Action("CombsUndo")->isEnabled());

  // Touching pairs in a matrix column, kept through the tab, against a plain count over the full set.
  QVERIFY(stats->SelectMethod("COLA"));
  run.Trigger("DrawsStatCalc");
  QVERIFY(stats->Model()->rowCount() > 0);
  // A COLA value reads as column x count, and count minus one is taken as the number of touching
  // pairs, so 3 x 2 gives column 3 and one pair.
  const QStringList value = stats->Model()->index(0, 0).data().toString().split(QStringLiteral(" x "));
  QCOMPARE(value.size(), 2);
  const int column = value[0].toInt();
  const int pairs = value[1].toInt() - 1;
  const int cols = TConfigData{}.MatrixCols;
  std::int64_t expected = 0;
  // Counts, over the whole set, the combinations with exactly that many pairs. Numbers are made
  // 0-based, the column is the remainder by cols and the row the quotient, and two numbers touch
  // when they share a column and their rows differ by one. With seven columns, 3 and 10 become 2
  // and 9, both in column 3 at rows 0 and 1, which makes one pair.
  ForEachCombination([&](const TCombRec& c) {
    int found = 0;
    for (int i = 0; i < DrawSize; ++i)
      for (int j = i + 1; j < DrawSize; ++j) {
        const int a = c.Nums[i] - 1;
        const int b = c.Nums[j] - 1;
        found += a % cols == column - 1 && b % cols == column - 1 && std::abs(a / cols - b / cols) == 1 ? 1 : 0;
      }
    expected += found == pairs ? 1 : 0;
  });
  stats->List()->selectRow(0);
  run.Trigger("StatFilter_Include");
  QCOMPARE(combs.CombCount(), expected);
  run.Trigger("CombsUndo");
  QCOMPARE(combs.CombCount(), 13983816);

  // Removing the combinations of the last ten draws takes between one and ten out of the full set.
  // The filter row is named after this step and shows the count left.
  run.Window->CombsTab()->ExcludeField()->setValue(10);
  run.Trigger("CombsDelExists");
  QVERIFY(combs.CombCount() >= 13983816 - 10 && combs.CombCount() < 13983816);
  QCOMPARE(QString::fromStdString(combs.FilterLog().Rows()[0].Name), QStringLiteral("Последние тиражи"));
  QCOMPARE(run.Window->CombsTab()->FiltersModel()->index(0, 2).data().toString(), QString::number(combs.CombCount()));

  // The time for selecting all is only logged; the check is that every remaining combination ends
  // up selected.
  QElapsedTimer selectAll;
  selectAll.start();
  run.Trigger("CombsSelectAll");
  qInfo("select all: %lld ms", selectAll.elapsed());
  QCOMPARE(run.Window->Workspace().CombListModel().Selection().SelectedCount(), combs.CombCount());
  // The current row is moved to the last combination before saving.
  run.Window->CombsTab()->List()->SetCurrentRow(static_cast<int>(combs.CombCount()) - 1);

  run.NextFile = QString::fromStdString((folder / "list.lcv").string());
  run.Trigger("CombsSave");
  // The saved list has one non-empty line per combination.
  QCOMPARE(LinesOf(folder / "list.lcv"), static_cast<int>(combs.CombCount()));

  // A second start on the filled folder: the window is on screen and initialised.
  run.Window.reset();
  QElapsedTimer start;
  start.start();
  TWindowRun again(folder.Path());
  again.Window->show();
  again.Window->Initialise();
  QApplication::processEvents();
  // Time and resident memory are logged, not checked.
  qInfo("start with the real archive: %lld ms, resident memory %ld kB", start.elapsed(), ResidentKb());
  QCOMPARE(again.Window->Workspace().Archive().Count(), numvex::testing::RealDrawCount());
}

void TMainWindowTest::ActionsFollowTheBusyState() {
  numvex::testing::TTempDir folder;
  TWindowRun run(folder.Path(), {false});
  run.Window->Initialise();
  run.Window->UpdateActions();
  QVERIFY(run.Action("DrawsAdd")->isEnabled());
  QVERIFY(run.Action("CombsSave")->isEnabled());
  QVERIFY(!run.Action("DrawsExport")->isEnabled());  // empty archive
  QVERIFY(!run.Action("DrawsEdit")->isEnabled());    // no row selected
  // BeginBusy disables the actions by itself, without a call to UpdateActions, including the
  // statistics tab's own action; EndBusy enables them again.
  run.Window->Host().BeginBusy();
  QVERIFY(!run.Action("DrawsAdd")->isEnabled());
  QVERIFY(!run.Action("CombsGen")->isEnabled());
  QVERIFY(!run.Window->StatsTab()->Action("DrawsStatePrefetchsEnabled")->isEnabled());
  run.Window->Host().EndBusy();
  QVERIFY(run.Action("DrawsAdd")->isEnabled());
}

void TMainWindowTest::LayoutIsWrittenOnCloseAndReadBack() {
  numvex::testing::TTempDir folder;
  {
    TWindowRun run(folder.Path(), {false});
    run.Window->Initialise();
    run.Window->StatsTab()->LengthField()->setValue(77);
    run.Window->CombsTab()->ExcludeField()->setValue(5);
    run.Window->DrawsTab()->List()->Header()->resizeSection(0, 71);
  }
  const TIniFile layout(folder / "Numvex_6aus49.frm");
  QCOMPARE(layout.ReadInteger("TFormMain", "DrawsStatLen", 0), 77);
  QCOMPARE(layout.ReadInteger("TFormMain", "DrawsExclude", 0), 5);
  QCOMPARE(layout.ReadInteger("TFormMain", "lvDraws.Column0", 0), 71);
  QVERIFY(layout.ValueExists("TFormMain", "NormPos"));
  // The new window takes the stored values at construction, before Initialise.
  TWindowRun again(folder.Path(), {false});
  QCOMPARE(again.Window->StatsTab()->LengthField()->value(), 77);
  QCOMPARE(again.Window->CombsTab()->ExcludeField()->value(), 5);
  QCOMPARE(again.Window->DrawsTab()->List()->Header()->sectionSize(0), 71);
}

// A fresh folder starts with the first method of each list chosen and its statistics shown; the next start
// chooses what the user left chosen, and a stored method that is no longer listed gives way to the first.
void TMainWindowTest::MethodListsStartWithAMethodChosenAndKeepTheLastChoice() {
  numvex::testing::TTempDir folder;
  // A method's code is the item data of its entry, and index 0 is the first listed method.
  const auto firstCode = [](const QComboBox* field) { return field->itemData(0).toString(); };
  {
    TWindowRun run(folder.Path(), {false});
    run.Window->Initialise();
    run.NextFile = QString::fromStdString(numvex::testing::RealDrawsCsv().string());
    run.Trigger("DrawsImport");
    TStatsTab* stats = run.Window->StatsTab();
    QVERIFY(!stats->SelectedMethod().isEmpty());
    QCOMPARE(stats->SelectedMethod(), firstCode(stats->MethodField()));
    QVERIFY(stats->Model()->rowCount() > 0);
    QCOMPARE(run.Window->GraphsTab()->SelectedMethod(), firstCode(run.Window->GraphsTab()->MethodField()));
    QVERIFY(stats->SelectMethod("EVEN"));
    QVERIFY(run.Window->GraphsTab()->SelectMethod("SUMS"));
  }
  const TIniFile layout(folder / "Numvex_6aus49.frm");
  // The codes chosen last are stored in the layout file when the window closes.
  QCOMPARE(layout.ReadString("TFormMain", "DrawsStatType", ""), std::string("EVEN"));
  QCOMPARE(layout.ReadString("TFormMain", "DrawsGraphType", ""), std::string("SUMS"));
  {
    TWindowRun again(folder.Path(), {false});
    again.Window->Initialise();
    QCOMPARE(again.Window->StatsTab()->SelectedMethod(), QStringLiteral("EVEN"));
    QCOMPARE(again.Window->StatsTab()->Model()->index(0, 0).data().toString().count(':'), 1);  // "Ч:Н" values
    QCOMPARE(again.Window->GraphsTab()->SelectedMethod(), QStringLiteral("SUMS"));
  }
  // An unknown code is written and flushed before the third start, which falls back to the first
  // listed method and still computes its statistics.
  TIniFile edited(folder / "Numvex_6aus49.frm");
  edited.WriteString("TFormMain", "DrawsStatType", "NOPE");
  edited.Flush();
  TWindowRun third(folder.Path(), {false});
  third.Window->Initialise();
  QCOMPARE(third.Window->StatsTab()->SelectedMethod(), firstCode(third.Window->StatsTab()->MethodField()));
  QVERIFY(third.Window->StatsTab()->Model()->rowCount() > 0);
}

// The refused program tells why before it reads, writes or shows anything: the running program's
// layout file and every other file of the folder stay as they were.
void TMainWindowTest::SecondProgramOnTheSameFolderIsRefused() {
  numvex::testing::TTempDir folder;
  TWindowRun first(folder.Path(), {false});
  first.Window->Initialise();
  // A value is written through the running window, so its layout file holds content that a second
  // program must not touch.
  first.Window->Workspace().WriteLayoutInt("DrawsStatLen", 333);
  // Maps each regular file of the folder to its bytes; equal maps before and after show that no
  // file was written, created or removed.
  auto snapshot = [&] {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
      if (entry.is_regular_file())
        files[entry.path().filename().string()] = numvex::testing::ReadFileBytes(entry.path());
    return files;
  };
  const auto before = snapshot();
  {
    // The closer is made before the second window, because the refusal box appears during
    // construction.
    TBoxCloser boxes;
    TWindowRun second(folder.Path(), {false});
    QVERIFY(second.Window->QuitRequested());
    QCOMPARE(boxes.Texts.size(), 1);
    QVERIFY(boxes.Texts[0].startsWith(QStringLiteral("Невозможно получить монопольный доступ к файлам данных!")));
    QVERIFY(!second.Window->isVisible());
    // Calling Initialise after the refusal, and then an explicit close, must still leave the
    // folder as it was.
    second.Window->Initialise();  // a stray tick changes nothing
    second.Window->close();
  }
  QVERIFY(snapshot() == before);
  // The first program keeps running.
  QVERIFY(!first.Window->QuitRequested());
}

void TMainWindowTest::ImportAndExportTellWhatTheyDid() {
  numvex::testing::TTempDir folder;
  TWindowRun run(folder.Path(), {false});
  run.Window->Initialise();
  // Two valid lines and a footer give two draws added and one line unread. Importing the same file
  // again adds none and finds both already in the archive.
  numvex::testing::WriteFileBytes(
      folder / "in.csv", "1;\"2024-04-03\";5;12;19;27;33;44;7\r\n2;\"2024-04-06\";1;2;3;4;5;6;0\r\nfooter\r\n");
  run.NextFile = QString::fromStdString((folder / "in.csv").string());
  run.Trigger("DrawsImport");
  QCOMPARE(run.Window->PanelText(6), QStringLiteral("Добавлено тиражей: 2, уже в архиве: 0, не прочитано строк: 1"));
  run.Trigger("DrawsImport");
  QCOMPARE(run.Window->PanelText(6), QStringLiteral("Добавлено тиражей: 0, уже в архиве: 2, не прочитано строк: 1"));
  run.NextFile = QString::fromStdString((folder / "out.csv").string());
  run.Trigger("DrawsExport");
  QCOMPARE(run.Window->PanelText(6), QStringLiteral("Экспортировано тиражей: 2"));

  // In a file of another layout no draw is read: the error message quotes its first line, the
  // status panel is cleared, and the two draws stay.
  numvex::testing::WriteFileBytes(folder / "web.csv", "Datum,Zahl1,Zahl2\n03.04.2024,5,12\n");
  run.NextFile = QString::fromStdString((folder / "web.csv").string());
  run.Trigger("DrawsImport");
  QVERIFY(run.Asked("ни одного тиража"));
  QVERIFY(run.Asked("Datum,Zahl1,Zahl2"));
  QCOMPARE(run.Messages.back().Caption, QStringLiteral("Ошибка"));
  QCOMPARE(run.Window->PanelText(6), QString());
  QCOMPARE(run.Window->Workspace().Archive().Count(), 2);
}

void TMainWindowTest::UnreadableSettingsAndLayoutAreToldAndKept() {
  numvex::testing::TTempDir folder;
  // With directories in place of the settings and layout files, the start reports two read errors
  // in this order. The closer outlives the window, so a box shown on close would also be counted.
  std::filesystem::create_directory(folder / "Numvex_6aus49.ini");
  std::filesystem::create_directory(folder / "Numvex_6aus49.frm");
  TBoxCloser boxes;
  {
    TWindowRun run(folder.Path(), {false});
    QCOMPARE(boxes.Texts.size(), 2);
    QVERIFY(boxes.Texts[0].startsWith(QStringLiteral("Ошибка загрузки параметров программы!")));
    QVERIFY(boxes.Texts[1].startsWith(QStringLiteral("Ошибка чтения файла конфигурации!")));
    run.Window->Initialise();
    QCOMPARE(run.Window->Workspace().Combs().CombCount(), 13983816);
    // A changed length is written on close in other slots; here nothing is written and both
    // directories remain.
    run.Window->StatsTab()->LengthField()->setValue(77);
  }
  QCOMPARE(boxes.Texts.size(), 2);  // closing neither writes nor complains
  QVERIFY(std::filesystem::is_directory(folder / "Numvex_6aus49.ini"));
  QVERIFY(std::filesystem::is_directory(folder / "Numvex_6aus49.frm"));
}

void TMainWindowTest::MenusHoldEveryActionAndButtonsTheirCaptions() {
  numvex::testing::TTempDir folder;
  TWindowRun run(folder.Path(), {false, false}, ProgramParts([] { return std::unique_ptr<TSecretStore>(); }));
  run.Window->Initialise();
  run.Window->UpdateActions();
  std::map<QString, QStringList> menus;
  for (QAction* entry : run.Window->menuBar()->actions()) {
    // Walks each top menu and its submenus recursively and collects object names under the top
    // menu's text. Entries with no name are skipped, and menus with the same text share one entry.
    std::function<void(QMenu*)> collect = [&](QMenu* menu) {
      for (QAction* action : menu->actions()) {
        if (action->menu()) collect(action->menu());
        if (!action->objectName().isEmpty()) menus[entry->text()].append(action->objectName());
      }
    };
    collect(entry->menu());
  }
  // The count is of distinct top menu texts.
  QCOMPARE(int(menus.size()), 11);
  const std::map<QString, QStringList> expected = {
      {"Сценарий", {"ScriptOpen", "ScriptRun", "ScriptTest", "ScriptStop", "LogToggle", "LogsDelete"}},
      {"Регуляры", {"TablesAdd", "TablesDel", "TablesStakeAdd", "TablesStakeTest"}},
      {"Рейтинг", {"RatingsRefresh", "RatingsToScript"}},
      {"Статистика", {"FiltersManager", "FiltersReset", "DrawsGraphDraw"}},
      {"Файл",
       {"EditConfig", "EditShredding", "EditProxy", "AutoDownload0", "AutoDownload1", "AutoDownload2", "AutoSelfUpdate",
        "ExitProgram"}},
      {"Архив тиражей",
       {"DrawsDownload", "DrawsAdd", "DrawsEdit", "DrawsDel", "DrawsInfo", "DrawsImport", "DrawsExport",
        "DrawsXlsExport", "DrawsSorted"}},
      {"Комбинации",
       {"CombsGen", "CombsOpen", "CombsSave", "CombsCopy", "CombsPaste", "CombsSelectAll", "CombsUndo",
        "CombsDelSelected", "CombsDelExists", "CombsFindInDraws", "CombsCheckNums", "CombsInfo", "CombsXlsExport"}},
      {"Статистика", {"AnalyzeRepeats", "TotalSumCombs"}},
      {"Вид",
       {"ViewColorDraws", "ViewColorCombs", "ViewColorCard", "ViewColorCardSequences", "ViewShemaGradient", "TabGraps",
        "TabCard", "TabLayout", "TabWeek", "TabTables"}},
      {"Справка", {"GetHelp", "OpenLotoSite", "CheckUpdate", "About"}}};
  // QVERIFY2 names the menu and the action that is missing.
  for (const auto& [menu, names] : expected)
    for (const QString& name : names) QVERIFY2(menus[menu].contains(name), qPrintable(menu + ": " + name));
  // Features that arrive later stay visible and disabled; the help needs its file, the export draws.
  for (const char* name : {"DrawsXlsExport", "CheckUpdate", "GetHelp"}) QVERIFY2(!run.Action(name)->isEnabled(), name);
  QVERIFY(run.Action("EditShredding")->isEnabled());
  QVERIFY(run.Action("EditConfig")->isEnabled());
  QCOMPARE(run.Action("EditShredding")->text(), QStringLiteral("Формулы шинковки"));
  QCOMPARE(run.Action("EditShredding")->statusTip(), QStringLiteral("Редактирование формул для методов шинковки"));
  QCOMPARE(run.Action("TabWeek")->statusTip(), QStringLiteral("Скрыть / показать вкладку \"Неделя\""));
  QCOMPARE(run.Action("StatFilter_Exclude")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F7));
  QCOMPARE(run.Action("FiltersInfo")->shortcut(), QKeySequence(Qt::Key_F8));
  QVERIFY(run.Action("AutoSelfUpdate")->isChecked());
  // Unchecking writes false to the layout file at once, before any close.
  run.Trigger("AutoSelfUpdate");
  QVERIFY(!TIniFile(folder / "Numvex_6aus49.frm").ReadBool("TFormMain", "AutoUpdates", true));

  // Buttons keep their own captions while their actions change state.
  auto button = [&](const char* name) { return run.Window->findChild<TActionButton*>(QStringLiteral("btn") + name); };
  QCOMPARE(button("CombsGen")->text(), QStringLiteral("Новый"));
  QCOMPARE(button("CombsDelExists")->text(), QStringLiteral("[-] Тиражи"));
  QCOMPARE(button("FiltersManager")->text(), QStringLiteral("Избранное"));
  // The statistics button has an empty caption.
  QVERIFY(button("DrawsStatCalc")->text().isEmpty());
  run.Window->Host().BeginBusy();
  QVERIFY(!button("CombsGen")->isEnabled());
  run.Window->Host().EndBusy();
  QVERIFY(button("CombsGen")->isEnabled());
  QCOMPARE(button("CombsGen")->text(), QStringLiteral("Новый"));
  QCOMPARE(button("CombsGen")->toolTip(), QStringLiteral("Перегенерировать список комбинаций"));
}

// After a draw is added above it, the highlight stays on the draw the user chose, so "Удалить" deletes
// that draw; a new combination list starts with nothing selected.
void TMainWindowTest::SelectionsFollowTheirRows() {
  numvex::testing::TTempDir folder;
  TWindowRun run(folder.Path(), {false});
  run.Window->show();
  run.Window->Initialise();
  for (const char* numbers : {"1;2;3;4;5;6;7", "7;8;9;10;11;12;1", "13;14;15;16;17;18;2"}) {
    AnswerDrawDialog(QString::fromLatin1(numbers));
    run.Trigger("DrawsAdd");
  }
  TVirtualListView* draws = run.Window->DrawsTab()->List();
  // With three draws the list shows the newest first, so row 1, one row height down, is draw 2.
  const QRect row1 = QRect(0, draws->RowHeight() + 1, 20, 1);  // draw 2
  QTest::mouseClick(draws->viewport(), Qt::LeftButton, {}, row1.center());
  QCOMPARE(run.Window->Workspace().DrawList().DrawNumberAt(draws->CurrentRow()), 2);
  // Adding draw 4 pushes draw 2 to row 2. The selection and the current row both move with it, so
  // the delete removes draw 2.
  AnswerDrawDialog(QStringLiteral("19;20;21;22;23;24;3"));
  run.Trigger("DrawsAdd");
  QCOMPARE(run.Window->Workspace().DrawList().DrawNumberAt(run.Window->DrawsTab()->SelectedRow()), 2);
  QCOMPARE(run.Window->Workspace().DrawList().DrawNumberAt(draws->CurrentRow()), 2);
  run.Answers = {true};
  run.Trigger("DrawsDel");
  std::vector<int> left;
  for (const TDrawRec& draw : run.Window->Workspace().Archive().Draws()) left.push_back(draw.Number);
  QCOMPARE(left, (std::vector<int>{1, 3, 4}));
  // After the deletion no row is selected, so Delete is disabled.
  run.Window->UpdateActions();
  QVERIFY(!run.Action("DrawsDel")->isEnabled());

  // The combinations tab is brought to the front so its list has a viewport to click; a click near
  // its top selects the first row.
  run.Window->LeftPages()->setCurrentIndex(1);
  TVirtualListView* combs = run.Window->CombsTab()->List();
  QTest::mouseClick(combs->viewport(), Qt::LeftButton, {}, QPoint(10, 2));
  run.Window->UpdateActions();
  QVERIFY(run.Action("CombsDelSelected")->isEnabled());
  // Pasting two combinations replaces the list and drops the old selection and current row.
  QApplication::clipboard()->setText(QStringLiteral("1 2 3 4 5 6\n7 8 9 10 11 12\n"));
  run.Trigger("CombsPaste");
  QCOMPARE(run.Window->Workspace().Combs().CombCount(), 2);
  QVERIFY(run.Window->Workspace().CombListModel().Selection().Empty());
  QCOMPARE(combs->CurrentRow(), -1);
  run.Window->UpdateActions();
  QVERIFY(!run.Action("CombsDelSelected")->isEnabled());
}

// A tab the user never opened has no laid-out sizes: its layout keys keep what the file held.
void TMainWindowTest::SizesOfWidgetsNeverShownAreKept() {
  numvex::testing::TTempDir folder;
  // The layout file holds sizes before any start, and a window that is never shown must write them
  // back unchanged.
  numvex::testing::WriteFileBytes(folder / "Numvex_6aus49.frm",
                                  "[TFormMain]\r\nPrefetchsInit=1\r\nFiltersHeight=222\r\nDrawsStatHeight=177\r\n"
                                  "LeftPanelWidth=455\r\n");
  {
    TWindowRun hidden(folder.Path(), {false});
    hidden.Window->Initialise();
  }
  TIniFile layout(folder / "Numvex_6aus49.frm");
  QCOMPARE(layout.ReadInteger("TFormMain", "FiltersHeight", 0), 222);
  QCOMPARE(layout.ReadInteger("TFormMain", "DrawsStatHeight", 0), 177);
  QCOMPARE(layout.ReadInteger("TFormMain", "LeftPanelWidth", 0), 455);
  {
    TWindowRun shown(folder.Path(), {false});
    shown.Window->show();
    shown.Window->Initialise();
    QApplication::processEvents();
  }
  // The file is read anew after each start, since every close rewrites it.
  layout = TIniFile(folder / "Numvex_6aus49.frm");
  QCOMPARE(layout.ReadInteger("TFormMain", "FiltersHeight", 0), 222);  // "Комбинации" still never shown
  // Once shown, the window lays out its left panel, so the width may shift by a few pixels but
  // stays near 455.
  QVERIFY(std::abs(layout.ReadInteger("TFormMain", "LeftPanelWidth", 0) - 455) < 20);
  {
    TWindowRun opened(folder.Path(), {false});
    opened.Window->show();
    opened.Window->Initialise();
    opened.Window->LeftPages()->setCurrentIndex(1);
    QApplication::processEvents();
    QSplitter* splitter = opened.Window->CombsTab()->Splitter();
    // The two panes' sizes are summed so the second gets exactly 150 and the first the rest; the
    // value 150 is written on close.
    const int total = splitter->sizes().value(0) + splitter->sizes().value(1);
    splitter->setSizes({total - 150, 150});
  }
  layout = TIniFile(folder / "Numvex_6aus49.frm");
  QCOMPARE(layout.ReadInteger("TFormMain", "FiltersHeight", 0), 150);
}

// A close during a long operation says at once that the program ends with the operation, then ends.
void TMainWindowTest::ClosingDuringLongWorkIsToldAndWaits() {
  numvex::testing::TTempDir folder;
  TWindowRun run(folder.Path(), {false});
  run.Window->show();
  run.Window->Initialise();
  // BeginBusy without EndBusy stands for a long operation; the close is refused and the window
  // stays on screen.
  run.Window->Host().BeginBusy();
  run.Window->Host().ShowStatus("Создание файлов для полного набора комбинаций...");
  QVERIFY(!run.Window->close());
  QVERIFY(run.Window->isVisible());
  QVERIFY(
      run.Window->PanelText(6).startsWith(QStringLiteral("Программа будет закрыта по завершении текущей операции")));
  // Panel 6 shows the closing notice followed by the current status; clearing the status leaves
  // only the notice.
  QVERIFY(run.Window->PanelText(6).endsWith(QStringLiteral("Создание файлов для полного набора комбинаций...")));
  run.Window->Host().ShowStatus("");
  QCOMPARE(run.Window->PanelText(6), QStringLiteral("Программа будет закрыта по завершении текущей операции"));
  run.Window->Host().EndBusy();
  // After EndBusy the window closes itself; QTRY_VERIFY processes events until the window is
  // hidden or its timeout passes.
  QTRY_VERIFY(!run.Window->isVisible());
}

// File dialogs open in the data folder at first, then in the folder last used for that kind of file.
void TMainWindowTest::FileDialogsOpenInTheFolderOfTheirKind() {
  numvex::testing::TTempDir folder;
  std::filesystem::create_directory(folder / "exchange");
  numvex::testing::WriteFileBytes(folder / "exchange" / "in.csv", "1;\"2024-04-03\";5;12;19;27;33;44;7\r\n");
  TWindowRun run(folder.Path(), {false});
  run.Window->Initialise();
  // An empty chooser makes the window open a real QFileDialog, which openedIn then inspects.
  run.Window->SetFileChooser({});
  // Reads the folder of the dialog that the action opens and rejects the dialog, so nothing is
  // imported or opened. The timer fires inside that dialog's modal loop, before Trigger returns.
  auto openedIn = [&](const char* action) {
    QString directory;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      directory = dialog->directory().absolutePath();
      dialog->reject();
    });
    run.Trigger(action);
    return directory;
  };
  const QString dataFolder = QDir(QString::fromStdString(folder.Path().string())).absolutePath();
  QCOMPARE(openedIn("DrawsImport"), dataFolder);
  QCOMPARE(openedIn("CombsOpen"), dataFolder);
  // This chooser answers with the exchange file and shows no dialog; the import then remembers
  // that folder for draw files.
  run.Window->SetFileChooser([&](bool, const QString&, const QString&) {
    return QString::fromStdString((folder / "exchange" / "in.csv").string());
  });
  run.Trigger("DrawsImport");
  QCOMPARE(run.Window->Workspace().Archive().Count(), 1);
  run.Window->SetFileChooser({});
  QCOMPARE(openedIn("DrawsImport"), dataFolder + QStringLiteral("/exchange"));
  // Combination files keep the data folder, because the folder is remembered per kind of file.
  QCOMPARE(openedIn("CombsOpen"), dataFolder);
  run.Window.reset();
  // A new start reads the stored folder, and the export of draws also opens in exchange, so import
  // and export share the folder of draw files.
  TWindowRun again(folder.Path(), {false});
  again.Window->SetFileChooser({});
  again.Window->Initialise();
  QString directory;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    directory = dialog->directory().absolutePath();
    dialog->reject();
  });
  again.Trigger("DrawsExport");
  QCOMPARE(directory, dataFolder + QStringLiteral("/exchange"));
}

QTEST_MAIN(TMainWindowTest)
#include "main_window_test.moc"
