// The tab "Сценарий" and its dialogs as a user drives them over the real archive: a line written in the
// dialogs, saved and reopened, run as a forecast and tested over 50 draws.
#include "betting/views/scenario_tab.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

#include "betting/views/regulars_tab.h"
#include "stats/framework/statistics_session.h"
#include "support/views/qt_text.h"
#include "support_lib/betting_fixture.h"

using namespace numvex;

namespace {

// Trigger refreshes the tab's action states first, so that enabled flags reflect the current model
// and selection. It fails the test with the action's name as the message if the action is missing
// or disabled, and otherwise fires it synchronously.
template <class TTab>
void Trigger(TTab* tab, const char* name) {
  tab->UpdateActions();
  QAction* action = tab->Action(name);
  QVERIFY2(action && action->isEnabled(), name);
  action->trigger();
}

}  // namespace

class TScenarioTabTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void FilterDialogWritesTheElementAndChecksIt();
  void LineDialogRefusesSeparatorsInTexts();
  void WrittenSavedReopenedRunAndTested();
  void RegularsAddedStakedAndTested();

 private:
  std::unique_ptr<numvex::testing::TBettingFixture> FFixture;
  std::unique_ptr<TStatisticsSession> FStats;
  std::unique_ptr<TScenario> FScenario;
  std::unique_ptr<TScenarioRunner> FRunner;
  std::unique_ptr<QWidget> FWindow;
  TScenarioTab* FTab = nullptr;
};

// Each test gets a fresh fixture built in dependency order: real draws, a saved generation,
// statistics set up and refreshed for SUMS over 100 draws, then a betting session that takes
// FStats' registry and starts under the fixture's lock, then the scenario, runner and tab that
// hold references to all of them.
void TScenarioTabTest::init() {
  FFixture = std::make_unique<numvex::testing::TBettingFixture>();
  FFixture->ImportRealDraws();
  // Six of 20..32 keeps the runs short.
  FFixture->Workspace->SaveGeneration(2, "20,21,22,23,24,25,26,27,28,29,30,31,32");
  FStats = std::make_unique<TStatisticsSession>(*FFixture->Workspace);
  FStats->Setup();
  FStats->Refresh(true, "SUMS", 100);
  FFixture->Betting = std::make_unique<TBettingSession>(*FFixture->Workspace, FStats->Registry());
  QVERIFY(FFixture->Betting->Start(FFixture->Lock));
  FScenario = std::make_unique<TScenario>(FFixture->Dir / "Numvex_6aus49.lss");
  FRunner = std::make_unique<TScenarioRunner>(*FFixture->Workspace, *FStats, *FFixture->Betting);
  FWindow = std::make_unique<QWidget>();
  // The tab is parented to FWindow and added to its layout, so destroying the window destroys the
  // tab.
  FTab = new TScenarioTab(FFixture->Host, *FFixture->Workspace, *FStats, *FScenario, *FRunner, FWindow.get());
  (new QVBoxLayout(FWindow.get()))->addWidget(FTab);
  FWindow->resize(1200, 600);
  // The model tester is parented to the tab and reports any inconsistency in the tab's model as a
  // QtTest failure while the test runs. It goes away with the tab.
  new QAbstractItemModelTester(FTab->Model(), QAbstractItemModelTester::FailureReportingMode::QtTest, FTab);
}

// Teardown runs in reverse of init. The window, and with it the tab and its tester, goes first
// because the tab refers to the runner, scenario, stats and workspace. Betting is shut down before
// it is destroyed, and both happen before FStats, whose registry the session was given.
void TScenarioTabTest::cleanup() {
  FWindow.reset();
  FRunner.reset();
  FScenario.reset();
  FFixture->Betting->Shutdown();
  FFixture->Betting.reset();
  FStats.reset();
  FFixture.reset();
}

// Drives TFormFilter with no tab. The defaults for SUMS/100 pass Check, a lone "0" fails as a
// range, "0, 5" passes, multiselect with stop mode 1 is refused, and Override is enabled at rule
// index 19 but disabled at index 1.
void TScenarioTabTest::FilterDialogWritesTheElementAndChecksIt() {
  TFilterChoices choices;
  choices.Methods = FStats->MethodEntries();
  choices.CurrentCode = "SUMS";
  choices.CurrentLength = 100;
  choices.IntegerCodes = {"SUMS"};
  TFormFilter dialog(choices, nullptr);
  QVERIFY(dialog.Check());
  QCOMPARE(ToQt(FormatFilterItem(dialog.Result())), QStringLiteral("TSD1#SUMS:100#LNO:#SF:1"));
  dialog.DrawsText()->setText("0");
  QVERIFY(!dialog.Check());
  QCOMPARE(dialog.LastMessage(), QStringLiteral("Введен некорректный диапазон значений!"));
  dialog.DrawsText()->setText("0, 5");
  QVERIFY(dialog.Check());
  dialog.MultiSelect()->setChecked(true);
  dialog.StopMode()->setCurrentIndex(1);
  QVERIFY(!dialog.Check());
  QVERIFY(dialog.LastMessage().startsWith(QStringLiteral("В режиме мультивыделения")));
  dialog.StopMode()->setCurrentIndex(0);
  dialog.Rule()->setCurrentIndex(19);
  dialog.Values()->setText("2");
  QVERIFY(dialog.Override()->isEnabled());
  dialog.Override()->setChecked(true);
  dialog.Rule()->setCurrentIndex(1);
  QVERIFY(!dialog.Override()->isEnabled());
  // Override was checked and then disabled by the rule change; the expected text is compared
  // verbatim.
  QCOMPARE(ToQt(FormatFilterItem(dialog.Result())), QStringLiteral("TMD1#SUMS:0, 5#LMV:2#SF:1#0:-1:1:0:0"));
  // EVEN is absent from IntegerCodes, and the dialog refuses ValueSelectMode for it.
  dialog.Methods()->setCurrentIndex(dialog.Methods()->findData("EVEN"));
  dialog.Rule()->setCurrentIndex(ValueSelectMode);
  QVERIFY(!dialog.Check());
  QVERIFY(dialog.LastMessage().startsWith(QStringLiteral("Для данного вида статистики не доступен")));
}

// A line is fields joined by "|". Load fills the filter and comment fields from such a line, and
// Result rebuilds it so that only the edited comment differs. accept() keeps the dialog Rejected
// while the comment holds "|" or "@", and the same dialog is reused for each try.
void TScenarioTabTest::LineDialogRefusesSeparatorsInTexts() {
  TFilterChoices choices;
  TFormScript dialog(QStringLiteral("Создание новой строки"), 3, choices, FStats->Registry(), nullptr);
  dialog.Load("EXCL:5#LAST#NEX| |TSD1#SUMS:10#LNO:#SF:1| | | | | |note");
  QCOMPARE(dialog.Filter(1)->text(), QStringLiteral("TSD1#SUMS:10#LNO:#SF:1"));
  QCOMPARE(dialog.Comment()->text(), QStringLiteral("note"));
  dialog.Comment()->setText("a|b");
  dialog.accept();
  QCOMPARE(dialog.result(), int(QDialog::Rejected));
  dialog.Comment()->setText("a@b");
  dialog.accept();
  QCOMPARE(dialog.result(), int(QDialog::Rejected));
  dialog.Comment()->setText("fine");
  dialog.accept();
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QCOMPARE(ToQt(dialog.Result()), QStringLiteral("EXCL:5#LAST#NEX| |TSD1#SUMS:10#LNO:#SF:1| | | | | |fine"));
}

void TScenarioTabTest::WrittenSavedReopenedRunAndTested() {
  // The line dialog: a comment, FIRST, and filter 1 written through the filter dialog (keep the sums
  // seen in the last 50 draws).
  FTab->Prompts().EditLine = [](TFormScript& dialog) -> std::optional<std::string> {
    dialog.Comment()->setText("seen sums");
    dialog.Action()->setCurrentIndex(static_cast<int>(TScriptAction::First));
    dialog.RunFilterDialog = [](TFormFilter& filter) {
      filter.DrawsText()->setText("50");
      filter.MultiSelect()->setChecked(true);
      filter.Rule()->setCurrentIndex(13);
      filter.Values()->setText("1");
      return filter.Check();
    };
    // The filter written for slot 0 appears in column 2 of row 0, checked below.
    dialog.EditFilter(0);
    return dialog.Result();
  };
  Trigger(FTab, "ScriptAdd");
  QCOMPARE(FScenario->Count(), 1);
  QCOMPARE(FTab->Model()->index(0, 2).data().toString(), QStringLiteral("TMD1#SUMS:50#CMV:1#SF:1"));
  QCOMPARE(FTab->Model()->index(0, 0).data().toString(), QStringLiteral("seen sums"));
  // ScriptEmpty appends a second, empty line, so the save and reopen below must give back a count
  // of 2.
  Trigger(FTab, "ScriptEmpty");
  QCOMPARE(FTab->StatusTexts().front(), QStringLiteral("Строк: 2"));

  const QString file = ToQt((FFixture->Dir / "mine.lsc").string());
  FTab->Prompts().SaveFile = [file] { return file; };
  Trigger(FTab, "ScriptSave");
  // The pre-set answer true confirms the question ScriptClr asks, so clearing goes ahead without a
  // modal box.
  FFixture->Host.ScriptAnswers({true});
  Trigger(FTab, "ScriptClr");
  QCOMPARE(FScenario->Count(), 0);
  FTab->Prompts().OpenFile = [file] { return file; };
  Trigger(FTab, "ScriptOpen");
  QCOMPARE(FScenario->Count(), 2);

  Trigger(FTab, "ScriptRun");
  QVERIFY(FTab->ResultText().startsWith(QStringLiteral("Ставок сделано: 1")));
  // TestCount receives the largest number of draws available. Returning 50 when possible and 0
  // otherwise pins the test to the 50 passes that the summary expects.
  FTab->Prompts().TestCount = [](int maximum) { return maximum >= 50 ? 50 : 0; };
  Trigger(FTab, "ScriptTest");
  QVERIFY(FTab->ResultText().contains(QStringLiteral("Итог: проходов 50, ставок сделано 50, проверено 50")));
  QVERIFY(FTab->ResultText().contains(QStringLiteral("Случайные ставки (ожидание) 0..6:")));
  // No error messages and an idle host show that the run and the test finished without leaving
  // work pending.
  QVERIFY(FFixture->Host.MessagesOf(TMessageKind::Error).empty());
  QVERIFY(FFixture->Host.IsIdle());

  // The tab as a user sees it.
  FWindow->show();
  // The window is shown before grabbing so the layout is realized at 1200x600. The picture always
  // goes to the fixture's folder, and is copied only when NUMVEX_SCREENSHOT_DIR is set.
  FTab->List()->selectRow(0);
  const QImage shot = FWindow->grab().toImage();
  shot.save(ToQt((FFixture->Dir / "scenario_tab.png").string()));
  if (const char* keep = std::getenv("NUMVEX_SCREENSHOT_DIR")) shot.save(QString::fromUtf8(keep) + "/scenario_tab.png");
}

void TScenarioTabTest::RegularsAddedStakedAndTested() {
  TRegularBets regulars(*FFixture->Workspace, *FFixture->Betting);
  TRegularsTab tab(FFixture->Host, *FFixture->Workspace, regulars, nullptr);
  TCombRec first{{1, 2, 3, 47, 48, 49}};
  tab.SetSelection([first] { return std::vector<std::pair<int, TCombRec>>{{1, first}}; });
  // The add prompt first checks that a five-number combination yields the incorrect-combination
  // problem, then enters a valid six. Returning nullopt on either check cancels the add, and the
  // Count check then fails.
  tab.Prompts().Add = [](TFormTable& dialog) -> std::optional<TRegularBetRec> {
    dialog.Step()->setValue(2);
    dialog.Combination()->setText("1;2;3;4;5");
    if (dialog.Problem() != QStringLiteral("Введена некорректная комбинация!")) return std::nullopt;
    dialog.Combination()->setText("1;2;3;47;48;49");
    if (dialog.Problem()) return std::nullopt;
    return dialog.Result();
  };
  Trigger(&tab, "TablesAdd");
  QCOMPARE(regulars.Count(), 1);
  QCOMPARE(tab.Model()->index(0, 1).data().toString(), QStringLiteral("1;2;3;47;48;49"));
  tab.List()->selectRow(0);
  // A StakeDraws of 0 acts as a cancelled stake dialog.
  tab.Prompts().StakeDraws = [](const TStakeRec&) { return 0; };
  Trigger(&tab, "TablesStakeAdd");
  QCOMPARE(regulars.Item(0).StakesMade, 0);  // the cancelled stake dialog leaves the regular
  // Only the stake reading 1;2;3;4;5;49 is accepted, for 1 draw; column 3 of the row then shows
  // it.
  tab.Prompts().StakeDraws = [](const TStakeRec& stake) {
    return StakeNumsToText(stake.Numbers, ";") == "1;2;3;4;5;49" ? 1 : 0;
  };
  Trigger(&tab, "TablesStakeAdd");
  QCOMPARE(tab.Model()->index(0, 3).data().toString(), QStringLiteral("1;2;3;4;5;49"));
  // With three test draws StakesMade reaches 4, and DrawsOffset 0 checks that the test leaves the
  // workspace's offset at 0.
  tab.Prompts().TestCount = [](int) { return 3; };
  Trigger(&tab, "TablesStakeTest");
  QCOMPARE(regulars.Item(0).StakesMade, 4);
  QCOMPARE(FFixture->Workspace->DrawsOffset(), 0);
}

QTEST_MAIN(TScenarioTabTest)
#include "scenario_tab_test.moc"
