// The statistics tab as a user drives it over the real archive: the list, its sort and selection,
// the filter of the combination list, the full-set comparison and the method description.
#include "stats/views/stats_tab.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QHeaderView>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>
#include <memory>

#include "stats/framework/statistics_list.h"
#include "stats/framework/statistics_session.h"
#include "stats/views/stats_chart.h"
#include "stats/views/stats_item_model.h"
#include "support/ini_file.h"
#include "workspace/views/list_item_models.h"
#include "workspace/views/list_tabs.h"
#include "workspace/views/window_run.h"
#include "workspace/workspace.h"

using namespace numvex;
using numvex::testing::TWindowRun;

namespace {

// Clicks the header of a column as the user does.
void ClickHeader(QTableView* list, int column) {
  // Aims at the section's centre in header viewport coordinates; sectionViewportPosition already
  // accounts for horizontal scrolling.
  QHeaderView* header = list->horizontalHeader();
  const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
}

QString Cell(const TStatsTab* tab, int row, int column) { return tab->Model()->index(row, column).data().toString(); }

// Cells may use a decimal comma, so it becomes a dot before parsing, and the copy leaves the
// argument unchanged; the dash placeholder does not parse.
bool IsNumber(const QString& text) {
  bool number = false;
  QString(text).replace(',', '.').toDouble(&number);
  return number;
}

// Same conversion as IsNumber; text that does not parse gives 0.
double Number(const QString& text) { return QString(text).replace(',', '.').toDouble(); }

// Returns the first row whose value column equals the text, or -1 when none does.
int RowOfValue(const TStatsTab* tab, const QString& value) {
  for (int row = 0; row < tab->Model()->rowCount(); ++row)
    if (Cell(tab, row, 0) == value) return row;
  return -1;
}

}  // namespace

// Slots run in declaration order over one window. Each evaluation sets method and length afresh,
// but the sort column carries over between slots, hence the header checks before clicking.
class TStatsTabTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void cleanupTestCase();
  void EvaluationFillsTheTwentyColumns();
  void ColumnClicksSortNumbersBeforeTextsAndReverse();
  void SelectionFollowsItsLinesAndKeepsThem();
  void ComparisonSwitchShowsNormsAndTheIdealLine();
  void DescriptionNamesTheMethod();
  void RepeatTupleSeriesAndCharacteristicMembers();

 private:
  TStatsTab* Tab() const { return FRun->Window->StatsTab(); }
  void Evaluate(const char* code, int length);

  std::unique_ptr<numvex::testing::TTempDir> FFolder;
  std::unique_ptr<TWindowRun> FRun;
};

void TStatsTabTest::initTestCase() {
  FFolder = std::make_unique<numvex::testing::TTempDir>();
  numvex::testing::OpenOverRealArchive(FRun, FFolder->Path(), {1400, 820});
}

void TStatsTabTest::cleanupTestCase() {
  FRun.reset();
  FFolder.reset();
}

// Selects by code, sets the length field and triggers the calculation, as a user does.
void TStatsTabTest::Evaluate(const char* code, int length) {
  QVERIFY(Tab()->SelectMethod(QString::fromLatin1(code)));
  Tab()->LengthField()->setValue(length);
  FRun->Trigger("DrawsStatCalc");
}

void TStatsTabTest::EvaluationFillsTheTwentyColumns() {
  // Attached before the evaluation so the tester watches the model's signals while it is refilled,
  // and it keeps checking for the rest of the slot.
  QAbstractItemModelTester tester(Tab()->Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
  Evaluate("NUMS", 1000);
  const TStatisticsList& lines = FRun->Window->Statistics().Lines();
  // NUMS gives one line per number 1..49, and the model mirrors the engine's lines text for text
  // across all 20 columns.
  QCOMPARE(Tab()->Model()->rowCount(), 49);
  QCOMPARE(Tab()->Model()->columnCount(), 20);
  QCOMPARE(Tab()->Model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Значение"));
  QCOMPARE(Tab()->Model()->headerData(19, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("+/- КРН"));
  for (int row = 0; row < lines.Count(); ++row)
    for (int column = 0; column < 20; ++column)
      QCOMPARE(Cell(Tab(), row, column),
               QString::fromStdString(lines.Line(row).Texts[static_cast<std::size_t>(column)]));
  // 1000 draws of six numbers; without the comparison its three columns hold "-"; offset 0 has no fact.
  int total = 0;
  for (int row = 0; row < 49; ++row) total += Cell(Tab(), row, 1).toInt();
  QCOMPARE(total, 6000);
  QCOMPARE(Cell(Tab(), 0, 3), QStringLiteral("-"));
  QCOMPARE(Cell(Tab(), 0, 16), QStringLiteral("-"));
  // Without the comparison the chart has the 49 actual points and no full-set points.
  QCOMPARE(Tab()->Chart()->ActualPoints(), 49);
  QCOMPARE(Tab()->Chart()->TotalPoints(), 0);
  QCOMPARE(Tab()->Chart()->chart()->axes().size(), 2);
}

void TStatsTabTest::ColumnClicksSortNumbersBeforeTextsAndReverse() {
  // Five draws leave most numbers unseen: their "Глубина" (column 7) is "-".
  Evaluate("NUMS", 5);
  constexpr int Depth = 6;
  QTableView* list = Tab()->List();
  // When the list is already sorted by depth, another click would reverse it; clicking column 0
  // first makes the next depth click the ascending one.
  if (list->horizontalHeader()->sortIndicatorSection() == Depth) ClickHeader(list, 0);
  ClickHeader(list, Depth);
  const int rows = Tab()->Model()->rowCount();
  QCOMPARE(rows, 49);
  int numbers = 0;
  while (numbers < rows && IsNumber(Cell(Tab(), numbers, Depth))) ++numbers;
  // There must be at least one number and one dash, with the numbers first, in ascending order,
  // and the dashes after them.
  QVERIFY(numbers > 0 && numbers < rows);
  for (int row = numbers; row < rows; ++row) QCOMPARE(Cell(Tab(), row, Depth), QStringLiteral("-"));
  for (int row = 1; row < numbers; ++row)
    QVERIFY(Number(Cell(Tab(), row - 1, Depth)) <= Number(Cell(Tab(), row, Depth)));
  // The second click sorts descending: the dashes, rows - numbers of them, now come first, and the
  // numbers follow, largest first.
  ClickHeader(list, Depth);
  QCOMPARE(list->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
  for (int row = 0; row < rows - numbers; ++row) QCOMPARE(Cell(Tab(), row, Depth), QStringLiteral("-"));
  for (int row = rows - numbers + 1; row < rows; ++row)
    QVERIFY(Number(Cell(Tab(), row - 1, Depth)) >= Number(Cell(Tab(), row, Depth)));
  // The engine's list records the same sort column and direction as the view.
  const TStatisticsList& lines = FRun->Window->Statistics().Lines();
  QCOMPARE(lines.SortColumn(), Depth);
  QVERIFY(!lines.SortAscending());
}

void TStatsTabTest::SelectionFollowsItsLinesAndKeepsThem() {
  Evaluate("EVEN", 1000);
  QTableView* list = Tab()->List();
  // Values rather than rows are chosen, since rows move with each sort.
  const QStringList chosen = {QStringLiteral("3:3"), QStringLiteral("2:4")};
  list->clearSelection();
  for (const QString& value : chosen)
    list->selectionModel()->select(Tab()->Model()->index(RowOfValue(Tab(), value), 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
  // A sort moves the lines; the selection stays on the same values, in the view and in the engine.
  ClickHeader(list, 1);
  // Each click re-sorts, moving the selected lines to other rows.
  ClickHeader(list, 1);
  const TStatisticsList& lines = FRun->Window->Statistics().Lines();
  QStringList selected;
  for (const QModelIndex& index : list->selectionModel()->selectedRows()) {
    selected.append(Cell(Tab(), index.row(), 0));
    // The view's row index is also the engine line's index, so the same line must be marked
    // selected there.
    QVERIFY(lines.Line(index.row()).Selected);
  }
  selected.sort();
  QCOMPARE(selected, QStringList({QStringLiteral("2:4"), QStringLiteral("3:3")}));
  QCOMPARE(lines.SelectedCount(), 2);

  // The filter names its values in list order, which after the sorts need not be the order chosen.
  QStringList inListOrder;
  for (int row = 0; row < Tab()->Model()->rowCount(); ++row)
    if (chosen.contains(Cell(Tab(), row, 0))) inListOrder.append(Cell(Tab(), row, 0));
  FRun->Trigger("StatFilter_Include");
  // Three or two of the 24 even numbers with the rest from the 25 odd ones.
  const TCombList& combs = FRun->Window->Workspace().Combs();
  // For 3:3, C(24,3)·C(25,3) = 2024·2300 = 4655200; for 2:4, C(24,2)·C(25,4) = 276·12650 =
  // 3491400. Together they give 8146600, the count the filter row shows.
  QCOMPARE(combs.CombCount(), 2024 * 2300 + 276 * 12650);
  const QAbstractItemModel* filters = FRun->Window->CombsTab()->FiltersModel();
  QCOMPARE(filters->rowCount(), 1);
  QCOMPARE(filters->index(0, 0).data().toString(),
           QStringLiteral("{ num } Количество четных чисел в тираже (Ч:Н) [ NG ]"));
  // The filter row's name matches the method caption in the tab's method list.
  QCOMPARE(filters->index(0, 0).data().toString(), Tab()->MethodField()->currentText());
  QCOMPARE(filters->index(0, 1).data().toString(), inListOrder.join(QStringLiteral("; ")));
  QCOMPARE(filters->index(0, 2).data().toString(), QStringLiteral("8146600"));
  QVERIFY(!filters->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
  FRun->Trigger("CombsUndo");
  // Undo brings back all C(49,6) = 13983816 combinations.
  QCOMPARE(combs.CombCount(), 13983816);
}

void TStatsTabTest::ComparisonSwitchShowsNormsAndTheIdealLine() {
  Evaluate("EVEN", 1000);
  // The comparison columns stay hidden, at width zero, until the comparison is switched on.
  QCOMPARE(Tab()->List()->columnWidth(3), 0);
  FRun->Trigger("DrawsStatePrefetchsEnabled");
  QVERIFY(Tab()->Action("DrawsStatePrefetchsEnabled")->isChecked());
  // The switch is saved under TFormMain, PrefetchsEnabled in the form settings file.
  QVERIFY(TIniFile(FFolder->Path() / "Numvex_6aus49.frm").ReadBool("TFormMain", "PrefetchsEnabled", false));
  // The specified 80 pixels, or the caption's width where that is wider ("Отклонение").
  const QHeaderView* header = Tab()->List()->horizontalHeader();
  for (int column : {3, 4, 5})
    QCOMPARE(Tab()->List()->columnWidth(column), std::max(80, header->sectionSizeHint(column)));
  // 3:3 is the peak of the window and of the full set, so the full set is scaled onto its count;
  // 2:4 gets 3491400 / 4655200 of it.
  const int peak = RowOfValue(Tab(), QStringLiteral("3:3"));
  const int side = RowOfValue(Tab(), QStringLiteral("2:4"));
  QVERIFY(peak >= 0 && side >= 0);
  // At the peak the scaled full-set count equals the actual count, and the deviation column shows
  // 0.
  QCOMPARE(Number(Cell(Tab(), peak, 3)), Number(Cell(Tab(), peak, 1)));
  QCOMPARE(Cell(Tab(), peak, 4), QStringLiteral("0"));
  // Compares 2:4 against 3:3: 3491400 / 4655200 = 0.75 of the peak's count, checked after rounding
  // both sides.
  QCOMPARE(qRound(Number(Cell(Tab(), side, 3))), qRound(Number(Cell(Tab(), peak, 1)) * 3491400 / 4655200));
  // Seven full-set points, one per line of EVEN.
  QCOMPARE(Tab()->Chart()->TotalPoints(), 7);
  QCOMPARE(Tab()->Chart()->chart()->axes().size(), 2);

  // The total-line action toggles: off empties the full-set series, and on restores its seven
  // points.
  FRun->Trigger("DrawsStatShowTotalLine");
  QVERIFY(!Tab()->ShowTotalLine());
  QCOMPARE(Tab()->Chart()->TotalPoints(), 0);
  FRun->Trigger("DrawsStatShowTotalLine");
  QCOMPARE(Tab()->Chart()->TotalPoints(), 7);

  // Switching the comparison off hides the three columns again and puts back the dashes; after
  // UpdateActions the total-line action is disabled.
  FRun->Trigger("DrawsStatePrefetchsEnabled");
  for (int column : {3, 4, 5}) QCOMPARE(Tab()->List()->columnWidth(column), 0);
  QCOMPARE(Cell(Tab(), 0, 3), QStringLiteral("-"));
  FRun->Window->UpdateActions();
  QVERIFY(!Tab()->Action("DrawsStatShowTotalLine")->isEnabled());
}

void TStatsTabTest::DescriptionNamesTheMethod() {
  QVERIFY(Tab()->SelectMethod(QStringLiteral("EVEN")));
  QString shown;
  // The hook receives the description instead of it being shown, so its text can be checked.
  Tab()->SetMethodHelpHook([&](const QString& text) { shown = text; });
  FRun->Trigger("FiltersInfo");
  QVERIFY(shown.startsWith(QStringLiteral("Количество четных чисел в тираже (Ч:Н)\n")));
  QVERIFY(shown.contains(QStringLiteral("Код метода: EVEN")));
  QVERIFY(shown.contains(QStringLiteral("Признаки: NG")));
}

void TStatsTabTest::RepeatTupleSeriesAndCharacteristicMembers() {
  const TStatisticsList& lines = FRun->Window->Statistics().Lines();
  // Each method must fill at least one line, and the model must show the same lines in the same
  // order.
  for (const char* code : {"RPV2", "PRC+1", "GRPV", "GRCP", "HCH1", "HCH3", "KNP23"}) {
    Evaluate(code, 1000);
    QVERIFY2(lines.Count() > 0, code);
    QCOMPARE(Tab()->Model()->rowCount(), lines.Count());
    QCOMPARE(Cell(Tab(), 0, 0), QString::fromStdString(lines.Line(0).Texts[0]));
  }
  // The series of the numbers of the newest draw, as "value x length".
  Evaluate("GRPV", 1000);
  QVERIFY(Cell(Tab(), 0, 0).contains(QStringLiteral(" x ")));

  // The quadruples of the whole archive: tens of thousands of lines, sorted by a click.
  Evaluate("KNM4", 6000);
  // The quadruples run past 70000 lines; sorting them by a click must keep model and engine in the
  // same order.
  QVERIFY(Tab()->Model()->rowCount() > 70000);
  QTableView* list = Tab()->List();
  // As above: moving the sort off column 0 first makes the next click on it ascending.
  if (list->horizontalHeader()->sortIndicatorSection() == 0) ClickHeader(list, 1);
  ClickHeader(list, 0);
  QCOMPARE(lines.SortColumn(), 0);
  // CompareColumnTexts is the order the list sorts by, and the first two lines must follow it.
  QVERIFY(CompareColumnTexts(lines.Line(0).Texts[0], lines.Line(1).Texts[0]) <= 0);
  QCOMPARE(Cell(Tab(), 0, 0), QString::fromStdString(lines.Line(0).Texts[0]));

  // Keeping the combinations of the characteristic number 2.
  Evaluate("HCH1", 1000);
  // The line of characteristic number 2 is looked up by value, since the list's order is not fixed
  // here.
  const int two = RowOfValue(Tab(), QStringLiteral("2"));
  QVERIFY(two >= 0);
  list->clearSelection();
  list->selectionModel()->select(Tab()->Model()->index(two, 0),
                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
  FRun->Trigger("StatFilter_Include");
  const TCombList& combs = FRun->Window->Workspace().Combs();
  // The filter keeps some combinations but not every one.
  QVERIFY(combs.CombCount() > 0 && combs.CombCount() < 13983816);
  const QAbstractItemModel* filters = FRun->Window->CombsTab()->FiltersModel();
  QCOMPARE(filters->index(0, 0).data().toString(), QStringLiteral("{ hlv } Число Халвара 1 (только разность) [ SNG ]"));
  // The screenshot is taken only when the variable is set, and its value is the file path the grab
  // is saved to.
  if (qEnvironmentVariableIsSet("NUMVEX_STATS_SCREENSHOT")) {
    Evaluate("GRPV", 1000);
    QApplication::processEvents();
    QVERIFY(FRun->Window->grab().save(qEnvironmentVariable("NUMVEX_STATS_SCREENSHOT")));
  }
  // Undo leaves the combination list full for whatever runs after.
  FRun->Trigger("CombsUndo");
  QCOMPARE(combs.CombCount(), 13983816);
}

QTEST_MAIN(TStatsTabTest)
#include "stats_tab_test.moc"
