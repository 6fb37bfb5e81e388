// The tabs "Ставки", "Рейтинг" and "Системы" and the stake dialogs as a user drives them, each
// standalone over the real archive: stakes by hand, at random and for a whole list with a draw offset
// of 10 (checked at once), the grid and its pop-up actions, the ratings with their sort, modes, charts
// and export, a stored 10-number system played through the list.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QLineSeries>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "betting/views/betting_item_models.h"
#include "betting/views/ratings_tab.h"
#include "betting/views/stake_dialogs.h"
#include "betting/views/stakes_tab.h"
#include "betting/views/systems_tab.h"
#include "support/views/form_graph.h"
#include "support/views/qt_text.h"
#include "support_lib/betting_fixture.h"
#include "workspace/comb_generation.h"

using namespace numvex;

namespace {

// Runs fill on the next modal dialog of type TDialog once it is open, then accepts it.
template <class TDialog>
void AnswerDialog(std::function<void(TDialog*)> fill) {
  QTimer::singleShot(0, [fill] {
    auto* dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget());
    QVERIFY2(dialog, "the dialog is not open");
    fill(dialog);
    dialog->accept();
  });
}

struct TShownGraph {
  QString Title;
  std::vector<TGraphSeries> Series;
};

QString Cell(const QAbstractItemModel* model, int row, int column) {
  return model->index(row, column).data().toString();
}

template <class TTab>
void Trigger(TTab* tab, const char* name) {
  tab->UpdateActions();
  QAction* action = tab->Action(name);
  QVERIFY2(action && action->isEnabled(), name);
  action->trigger();
}

}  // namespace

class TBettingTabsTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void StakeDialogChecksNumbersAndComment();
  void StakesByHandAtRandomAndForTheListAreCheckedAtOnce();
  void GridDeletesByRowsAndByCondition();
  void RatingsSortSwitchModesDrawAndExport();
  void StoredSystemIsPlayedThroughTheList();
  void GraphWindowShowsAndHidesMarks();

 private:
  void OpenTabs();
  std::unique_ptr<numvex::testing::TBettingFixture> FFixture;
  std::unique_ptr<QWidget> FWindow;
  TStakesTab* FStakes = nullptr;
  TRatingsTab* FRatings = nullptr;
  TSystemsTab* FSystems = nullptr;
  std::vector<TShownGraph> FGraphs;
};

void TBettingTabsTest::init() {
  FFixture = std::make_unique<numvex::testing::TBettingFixture>();
  FFixture->ImportRealDraws();
  FFixture->SetPrices(1.2, {{2, 5}, {3, 10.8}, {4, 42.5}, {5, 3500}, {6, 500000}});
  QVERIFY(FFixture->Open());
  // A list of 84 combinations over the numbers 1..9 (generation mode 2 with nine numbers).
  GenerateCombs(FFixture->Workspace->Combs(), true, 2, "1;2;3;4;5;6;7;8;9");
  FFixture->Workspace->Archive().SetDrawsOffset(10);
  OpenTabs();
}

void TBettingTabsTest::OpenTabs() {
  FWindow = std::make_unique<QWidget>();
  FStakes = new TStakesTab(FFixture->Host, *FFixture->Betting, FWindow.get());
  FRatings = new TRatingsTab(FFixture->Host, *FFixture->Betting, FWindow.get());
  FSystems = new TSystemsTab(FFixture->Host, *FFixture->Betting, FWindow.get());
  const auto record = [this](const QString& title, const std::vector<TGraphSeries>& series) {
    FGraphs.push_back({title, series});
  };
  FStakes->SetGraphShower(record);
  FRatings->SetGraphShower(record);
  FWindow->resize(1200, 700);
}

void TBettingTabsTest::cleanup() {
  FWindow.reset();
  FFixture.reset();
  FGraphs.clear();
}

void TBettingTabsTest::StakeDialogChecksNumbersAndComment() {
  TStakeRec stake = FFixture->Stakes().NewStake(TStakeKind::Manual, TNumberSet{}, ManualStakeComment);
  TFormStake dialog(FWindow.get(), FFixture->Host, stake, 1);
  QCOMPARE(dialog.DrawField()->value(), FFixture->Workspace->Archive().Draws()[5049].Number + 1);
  QCOMPARE(dialog.CommentField()->text(), QStringLiteral("Ставка \"вручную\""));
  dialog.NumbersField()->setText(QStringLiteral("7;1;x;40"));
  QCOMPARE(dialog.SumField()->text(), QStringLiteral("48"));
  dialog.accept();
  QCOMPARE(dialog.result(), int(QDialog::Rejected));
  QCOMPARE(FFixture->Host.MessagesOf(TMessageKind::Error).back(), std::string("Введена некорректная комбинация!"));
  dialog.NumbersField()->setText(QStringLiteral("40, 7;1;2;3;4"));
  dialog.CommentField()->setText(QStringLiteral("  "));
  dialog.accept();
  QCOMPARE(FFixture->Host.MessagesOf(TMessageKind::Error).back(), std::string("Необходимо ввести комментарий!"));
  dialog.CommentField()->setText(QString(70, QChar(u'ж')));
  QCOMPARE(dialog.CommentField()->text().size(), 64);
  dialog.DrawsField()->setValue(3);
  dialog.accept();
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QCOMPARE(StakeNumsToText(dialog.Stake().Numbers, ";"), std::string("1;2;3;4;7;40"));
  QCOMPARE(dialog.Draws(), 3);

  TFormStakeFilter filter(FWindow.get(), FFixture->Host);
  QCOMPARE(filter.ConditionField()->count(), 5);
  QCOMPARE(filter.ValueField()->maximum(), 6);
}

void TBettingTabsTest::StakesByHandAtRandomAndForTheListAreCheckedAtOnce() {
  QAbstractItemModelTester tester(FStakes->Model());
  TStakes& stakes = FFixture->Stakes();
  const int nextDraw = FFixture->Workspace->Archive().Draws()[5049].Number + 1;
  // By hand: the selected combination of the list is offered; the draw is in the archive.
  FFixture->Workspace->CombListModel().Selection().Set(3, true);
  AnswerDialog<TFormStake>(
      [](TFormStake* dialog) { QCOMPARE(dialog->NumbersField()->text(), QStringLiteral("1;2;3;4;5;9")); });
  Trigger(FStakes, "StakeAdd");
  QCOMPARE(stakes.Count(), 1);
  QCOMPARE(Cell(FStakes->Model(), 0, 0), QString::number(nextDraw));
  QCOMPARE(Cell(FStakes->Model(), 0, 1), QStringLiteral("Вручную"));
  QVERIFY(!Cell(FStakes->Model(), 0, 4).isEmpty());  // checked at once
  QCOMPARE(FStakes->PanelText(), QStringLiteral("Ставок: 1"));
  // At random, on three draws.
  AnswerDialog<TFormStake>([](TFormStake* dialog) { dialog->DrawsField()->setValue(3); });
  Trigger(FStakes, "StakeAddRandom");
  QCOMPARE(stakes.Count(), 7);                                  // a separator before each of the three
  QCOMPARE(FStakes->PanelText(), QStringLiteral("Ставок: 4"));  // the separators are no stakes
  // The whole list under a comment of its own.
  AnswerDialog<TFormMulti>([](TFormMulti* dialog) { dialog->CommentField()->setText(QStringLiteral("Список 1-9")); });
  Trigger(FStakes, "StakeAddAll");
  QCOMPARE(stakes.Count(), 7 + 84);
  QCOMPARE(stakes.File().DueCount(), 0);
  QCOMPARE(FStakes->Grid()->CurrentRow(), 90);  // moved to the last row
  QCOMPARE(FFixture->Host.BusyCount(), 0);
  // Ratings: "Ставка "вручную"" (4 stakes) and "Список 1-9" (84).
  QCOMPARE(FRatings->PanelText(), QStringLiteral("Рейтинг: 2"));
  // The grid paints matched numbers apart.
  FWindow->show();
  QVERIFY(!FStakes->grab().isNull());
  if (const QByteArray folder = qgetenv("NUMVEX_SCREENSHOTS"); !folder.isEmpty()) {
    FStakes->grab().save(QString::fromUtf8(folder) + "/stakes.png");
    FRatings->grab().save(QString::fromUtf8(folder) + "/ratings.png");
  }
  // The profit chart beside what random stakes would have given.
  Trigger(FStakes, "StakesGraphDraws");
  QCOMPARE(FGraphs.size(), std::size_t{1});
  QCOMPARE(FGraphs[0].Series.size(), std::size_t{4});
  QCOMPARE(FGraphs[0].Series[0].Title, std::string("Суммарный профит ставок по тиражу"));
  if (const QByteArray folder = qgetenv("NUMVEX_SCREENSHOTS"); !folder.isEmpty()) {
    TFormGraph graph(FWindow.get(), FGraphs[0].Title, FGraphs[0].Series);
    graph.show();
    QTest::qWait(100);
    graph.grab().save(QString::fromUtf8(folder) + "/profit_graph.png");
    FSystems->grab().save(QString::fromUtf8(folder) + "/systems.png");
  }
  // The grid's column widths go to the layout file and come back.
  FStakes->Grid()->Header()->resizeSection(8, 321);
  FStakes->WriteColumns(FFixture->Workspace->LayoutStore());
  FStakes->Grid()->Header()->resizeSection(8, 100);
  FStakes->ReadColumns(FFixture->Workspace->LayoutStore());
  QCOMPARE(FStakes->Grid()->Header()->sectionSize(8), 321);
}

void TBettingTabsTest::GridDeletesByRowsAndByCondition() {
  TStakes& stakes = FFixture->Stakes();
  AnswerDialog<TFormMulti>([](TFormMulti*) {});
  Trigger(FStakes, "StakeAddAll");
  QCOMPARE(stakes.Count(), 84);
  FStakes->UpdateActions();
  QVERIFY(!FStakes->Action("StakeDel")->isEnabled());  // nothing selected
  FStakes->Grid()->Selection().Set(0, true);
  FFixture->Host.ScriptAnswers({true});
  Trigger(FStakes, "StakeDel");
  QCOMPARE(FFixture->Host.Messages().back().Text, std::string("Удалить выделенную запись?"));
  QCOMPARE(stakes.Count(), 83);
  // Every stake with fewer than 2 matches goes.
  AnswerDialog<TFormStakeFilter>([](TFormStakeFilter* dialog) {
    dialog->ConditionField()->setCurrentIndex(3);
    dialog->ValueField()->setValue(2);
  });
  Trigger(FStakes, "StakeFilter");
  for (int row = 0; row < stakes.Count(); ++row) QVERIFY(Cell(FStakes->Model(), row, 5).toInt() >= 2);
  FFixture->Host.ScriptAnswers({false});
  Trigger(FStakes, "StakeClear");
  QVERIFY(stakes.Count() > 0);
  FFixture->Host.ScriptAnswers({true, true});
  Trigger(FStakes, "StakeClear");
  QCOMPARE(stakes.Count(), 0);
  QCOMPARE(FStakes->Model()->rowCount(), 1);  // the grid keeps one empty row
  QCOMPARE(FRatings->PanelText(), QStringLiteral("Рейтинг: 0"));
}

void TBettingTabsTest::RatingsSortSwitchModesDrawAndExport() {
  QAbstractItemModelTester tester(FRatings->Model());
  AnswerDialog<TFormMulti>([](TFormMulti* dialog) { dialog->CommentField()->setText(QStringLiteral("Все")); });
  Trigger(FStakes, "StakeAddAll");
  FFixture->Workspace->CombListModel().Selection().SetRange(0, 9, true);
  AnswerDialog<TFormMulti>([](TFormMulti* dialog) { dialog->CommentField()->setText(QStringLiteral("Десять")); });
  Trigger(FStakes, "StakeAddSelected");
  QVERIFY(FFixture->Workspace->CombListModel().Selection().Empty());
  QCOMPARE(FRatings->Model()->rowCount(), 2);
  // A click on "Ставок" sorts ascending, a second click descending.
  QHeaderView* header = FRatings->List()->horizontalHeader();
  const auto click = [header](int column) {
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, 5));
  };
  click(1);
  QCOMPARE(Cell(FRatings->Model(), 0, 0), QStringLiteral("Десять"));
  click(1);
  QCOMPARE(Cell(FRatings->Model(), 0, 0), QStringLiteral("Все"));
  QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
  // The efficiency modes are a radio group saved at once.
  Trigger(FRatings, "RatingsEffMode0");
  QCOMPARE(Cell(FRatings->Model(), 0, 13), QString::number(qRound64(84 * 6096454.0 / 13983816)));
  QVERIFY(FRatings->Action("RatingsEffMode0")->isChecked());
  QVERIFY(!FRatings->Action("RatingsEffMode1")->isChecked());
  // The charts of the selected rows.
  FRatings->UpdateActions();
  QVERIFY(!FRatings->Action("RatingsGraphOverlap")->isEnabled());
  FRatings->List()->selectRow(0);
  Trigger(FRatings, "RatingsGraphOverlap");
  QCOMPARE(FGraphs.back().Series.size(), std::size_t{2});
  QCOMPARE(FGraphs.back().Series[0].Title, std::string("Нормальные значения"));
  // All stakes lie on one draw: the per-draw charts have too little to draw.
  FFixture->Host.ClearRecords();
  Trigger(FRatings, "StakesGraphOverlap");
  QCOMPARE(FFixture->Host.MessagesOf(TMessageKind::Error).size(), std::size_t{1});
  QVERIFY(FFixture->Host.MessagesOf(TMessageKind::Error)[0].find("более одного тиража") != std::string::npos);
  // CSV export through the chosen file.
  const auto file = FFixture->Dir / "rating";
  FRatings->SetFileChooser([file] { return ToQt(file.string()); });
  Trigger(FRatings, "RatingsExport");
  const std::string text = numvex::testing::ReadFileBytes(file.string() + ".csv");
  QVERIFY(text.find("\r\n\"Все\";84;") != std::string::npos);
  // The refresh asks, then rebuilds from the stakes.
  FFixture->Host.ScriptAnswers({true});
  Trigger(FRatings, "RatingsRefresh");
  QCOMPARE(FRatings->Model()->rowCount(), 2);
}

void TBettingTabsTest::StoredSystemIsPlayedThroughTheList() {
  // Without a stored system for the list's nine numbers the play stops with the store's message.
  Trigger(FStakes, "SystemStakeFilter");
  QVERIFY(FFixture->Host.MessagesOf(TMessageKind::Error).back().find("Система для 9 чисел не найдена") !=
          std::string::npos);
  // A wheel of 10 numbers for a list over 1..10: all three lines, then those in the list.
  GenerateCombs(FFixture->Workspace->Combs(), true, 2, "1;2;3;4;5;6;7;8;9;10");
  const auto wheel = FFixture->Dir / "wheel10.txt";
  numvex::testing::WriteFileBytes(wheel, "01 02 03 04 05 06\r\n05 06 07 08 09 10\r\n01 03 05 07 09 10\r\n");
  FSystems->SetFileChooser([wheel] { return ToQt(wheel.string()); });
  Trigger(FSystems, "SystemsStoreImport");
  QAbstractItemModelTester tester(FSystems->Model());
  QCOMPARE(FSystems->Model()->rowCount(), 1);
  QCOMPARE(Cell(FSystems->Model(), 0, 0), QStringLiteral("10"));
  QCOMPARE(Cell(FSystems->Model(), 0, 3), QStringLiteral("3"));
  // The first 100 combinations all start with 1: 5..10 is not among them, 1..6 and 1 3 5 7 9 10 are.
  FFixture->Workspace->Combs().SetCombCount(100);
  AnswerDialog<TFormMulti>([](TFormMulti* dialog) {
    QCOMPARE(dialog->CommentField()->text(), QStringLiteral("Системная игра для 10 чисел [комбинации]: 6-10-0_0000"));
  });
  Trigger(FStakes, "SystemStakeFilter");
  const std::vector<TStakeRec> records = FFixture->StakesOnDisk();
  QCOMPARE(records.size(), std::size_t{2});
  QCOMPARE(int(records[1].Kind), 4);
  QCOMPARE(StakeNumsToText(records[1].Numbers, ";"), std::string("1;3;5;7;9;10"));
  QCOMPARE(records[1].SampleSize, 100);
  QCOMPARE(int(records[1].Checked), 1);
  // Switched off, the tab goes and the play is no longer offered.
  QSignalSpy shown(FSystems, &TSystemsTab::ShownChanged);
  Trigger(FSystems, "SystemsOn");
  QCOMPARE(shown.count(), 1);
  QCOMPARE(shown.takeFirst().at(0).toBool(), false);
  FStakes->UpdateActions();
  QVERIFY(!FStakes->Action("SystemStakeAll")->isEnabled());
  QVERIFY(!FFixture->Workspace->ReadLayoutBool("SystemsEnabled", true));
}

void TBettingTabsTest::GraphWindowShowsAndHidesMarks() {
  std::vector<TGraphSeries> series = {{"Профит", ProfitSeriesColor, true, false, {{1, 2}, {2, 3}}},
                                      {"профит", -1, true, false, {{3, 1}}},
                                      {"Среднее значение", MeanSeriesColor, false, true, {{1, 2.5}, {3, 2.5}}}};
  TFormGraph graph(FWindow.get(), QStringLiteral("График"), series);
  QCOMPARE(graph.Series().size(), std::size_t{2});  // the same title, letter case ignored, is one series
  QCOMPARE(graph.Series()[0]->count(), 3);
  QVERIFY(graph.Series()[0]->pointLabelsVisible());
  graph.ShowMarks()->setChecked(false);
  QVERIFY(!graph.Series()[0]->pointLabelsVisible());
  QVERIFY(!graph.Series()[1]->pointsVisible());
}

QTEST_MAIN(TBettingTabsTest)
#include "betting_tabs_test.moc"
