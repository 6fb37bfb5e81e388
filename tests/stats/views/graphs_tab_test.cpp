// The graphs tab and the favourites manager as a user drives them in the window over the real
// archive: the chart's series, the marks, an edited draw, the hidden tab, and the method lists after
// the favourites change.
#include "stats/views/graphs_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineSeries>
#include <QSpinBox>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "stats/framework/statistics_session.h"
#include "stats/views/form_manager.h"
#include "stats/views/graphs_chart.h"
#include "support/ini_file.h"
#include "workspace/views/window_run.h"
#include "workspace/workspace.h"

using namespace numvex;
using numvex::testing::TWindowRun;

namespace {

// The method codes held as item data, in list order; the visible texts are captions that the
// favourites can rename.
QStringList Codes(const QComboBox* list) {
  QStringList codes;
  for (int i = 0; i < list->count(); ++i) codes << list->itemData(i).toString();
  return codes;
}

// The sum of a draw's numbers, the value each point of the SUMS series must carry for that draw.
int DrawSum(const TDrawRec& draw) {
  int sum = 0;
  for (std::uint8_t number : draw.Nums) sum += number;
  return sum;
}

// Scrolls first so the item's rectangle lies in the viewport, then clicks its centre as a mouse
// user would; a null item fails before any click.
void ClickItem(QTreeWidget* tree, QTreeWidgetItem* item) {
  QVERIFY(item != nullptr);
  tree->scrollToItem(item);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
}

}  // namespace

// Slots run in declaration order over one window and archive: the edited draw is restored before
// the favourites slot, which ends with the favourites reset.
class TGraphsTabTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void cleanupTestCase();
  void TheChartShowsTheValuesTheirMeanAndTheMostFrequent();
  void AnEditedDrawIsDrawnAnewAndAHiddenTabIsNot();
  void FavouritesNarrowBothListsAndTheResetWidensThem();

 private:
  TGraphsTab* Tab() const { return FRun->Window->GraphsTab(); }
  const TDrawsArray& Draws() const { return FRun->Window->Workspace().Archive().Draws(); }

  std::unique_ptr<numvex::testing::TTempDir> FFolder;
  std::unique_ptr<TWindowRun> FRun;
};

// Makes the graphs tab current, since a hidden tab is not redrawn when the archive changes.
void TGraphsTabTest::initTestCase() {
  FFolder = std::make_unique<numvex::testing::TTempDir>();
  numvex::testing::OpenOverRealArchive(FRun, FFolder->Path(), {1400, 820});
  QTabWidget* pages = FRun->Window->RightPages();
  QCOMPARE(pages->tabText(pages->indexOf(Tab())), QStringLiteral("Графики"));
  pages->setCurrentWidget(Tab());
}

// The window goes before the temporary folder it writes to.
void TGraphsTabTest::cleanupTestCase() {
  FRun.reset();
  FFolder.reset();
}

void TGraphsTabTest::TheChartShowsTheValuesTheirMeanAndTheMostFrequent() {
  QVERIFY(Codes(Tab()->MethodField()).contains("SUMS"));
  QVERIFY(!Codes(Tab()->MethodField()).contains("SUMV"));  // no graph
  QVERIFY(Tab()->SelectMethod("SUMS"));
  Tab()->LengthField()->setValue(10);
  // With length 10 the chart gets one point per draw of the window: x is the draw number, y is its
  // sum.
  FRun->Trigger("DrawsGraphDraw");
  const TGraphsChart* chart = Tab()->Chart();
  const QList<QPointF> values = chart->ValuesSeries()->points();
  QCOMPARE(values.size(), 10);
  // The points run in order from the tenth newest draw to the newest.
  const std::size_t first = Draws().size() - 10;
  double total = 0;
  for (int i = 0; i < 10; ++i) {
    const TDrawRec& draw = Draws()[first + static_cast<std::size_t>(i)];
    QCOMPARE(values[i], QPointF(draw.Number, DrawSum(draw)));
    total += DrawSum(draw);
  }
  QCOMPARE(chart->ValuesSeries()->name(), Tab()->MethodField()->currentText());
  QCOMPARE(chart->MeanSeries()->name(), QStringLiteral("Среднее значение"));
  QCOMPARE(chart->MostFrequentSeries()->name(), QStringLiteral("Наиболее часто встречающееся значение"));
  QCOMPARE(chart->MeanSeries()->count(), 10);
  // The mean series' point at the newest draw's x holds the mean of the ten sums.
  QCOMPARE(chart->MeanSeries()->at(9), QPointF(values[9].x(), total / 10));
  QCOMPARE(chart->MostFrequentSeries()->at(0).y(), values[0].y());  // ten sums, all different: the oldest
  QCOMPARE(chart->ValuesSeries()->pen().color(), QColor(0x00, 0x80, 0x00));
  QVERIFY(!chart->ValuesSeries()->pointLabelsVisible());
  // Each click of the marks box toggles the point labels, so two clicks hide them again.
  Tab()->MarksBox()->click();
  QVERIFY(chart->ValuesSeries()->pointLabelsVisible());
  Tab()->MarksBox()->click();
  QVERIFY(!chart->ValuesSeries()->pointLabelsVisible());
  QVERIFY(FRun->Window->Host().IsIdle());
}

void TGraphsTabTest::AnEditedDrawIsDrawnAnewAndAHiddenTabIsNot() {
  QVERIFY(Tab()->SelectMethod("SUMS"));
  Tab()->LengthField()->setValue(5);
  FRun->Trigger("DrawsGraphDraw");
  TWorkspace& workspace = FRun->Window->Workspace();
  TDrawRec newest = Draws().back();
  const TDrawRec kept = newest;
  // Six numbers 1..6, whose sum of 21 the chart's last point must show right after the edit.
  const std::uint8_t numbers[] = {1, 2, 3, 4, 5, 6};
  std::copy(std::begin(numbers), std::end(numbers), newest.Nums);
  // Row 0 of the draw list is the newest draw.
  workspace.EditDraw(0, newest);
  QCOMPARE(Tab()->Chart()->ValuesSeries()->points().back().y(), 21.0);
  // A hidden tab is left alone; showing it draws at once.
  FRun->Trigger("TabGraps");
  // TabGraps toggles the tab's visibility: this trigger hides it, and the one below shows it again
  // and makes it current.
  QVERIFY(!FRun->Window->RightPages()->isTabVisible(FRun->Window->RightPages()->indexOf(Tab())));
  workspace.EditDraw(0, kept);
  // Still 21: restoring the real draw did not reach the hidden chart.
  QCOMPARE(Tab()->Chart()->ValuesSeries()->points().back().y(), 21.0);
  FRun->Trigger("TabGraps");
  QCOMPARE(FRun->Window->RightPages()->currentWidget(), Tab());
  QCOMPARE(Tab()->Chart()->ValuesSeries()->points().back().y(), double(DrawSum(kept)));
}

// The hook runs in place of the dialog's modal loop, and its true return accepts it. CheckNone
// clears the ticks, then clicking EVEN, SUMS and SUMV ticks those three.
void TGraphsTabTest::FavouritesNarrowBothListsAndTheResetWidensThem() {
  QVERIFY(Tab()->SelectMethod("SUMS"));
  TStatsTab* stats = FRun->Window->StatsTab();
  QVERIFY(stats->SelectMethod("EVEN"));
  // Start values are the opposite of the expected ones, so the checks below prove the hook ran.
  Qt::CheckState sumsTick = Qt::Unchecked;
  Qt::CheckState numsTick = Qt::Checked;
  QString renamed;
  stats->SetFavoritesDialogHook([&](TFormManager& dialog) -> bool {
    dialog.show();
    QTreeWidget* tree = dialog.Tree();
    dialog.Action("CheckNone")->trigger();
    for (const char* code : {"EVEN", "SUMS", "SUMV"}) ClickItem(tree, dialog.MethodItem(QString::fromLatin1(code)));
    sumsTick = dialog.MethodItem("SUMS")->checkState(0);
    numsTick = dialog.MethodItem("NUMS")->checkState(0);
    // SUMS is made current and the actions are updated so Rename acts on it; the prompt is
    // replaced by a lambda returning the new caption.
    tree->setCurrentItem(dialog.MethodItem("SUMS"));
    dialog.SetRenamePrompt([](const QString&) { return std::optional<QString>(QStringLiteral("Суммы")); });
    dialog.UpdateActions();
    dialog.Action("Rename")->trigger();
    renamed = dialog.MethodItem("SUMS")->text(0);
    // Unticking group name and flags makes the captions bare, as both lists show them after the
    // dialog closes.
    dialog.ShowGroupName()->setChecked(false);
    dialog.ShowFlags()->setChecked(false);
    return true;
  });
  FRun->Trigger("FiltersManager");
  QCOMPARE(sumsTick, Qt::Checked);
  QCOMPARE(numsTick, Qt::Unchecked);
  QCOMPARE(renamed, QStringLiteral("Суммы"));
  QCOMPARE(Codes(stats->MethodField()), QStringList({"EVEN", "SUMS", "SUMV"}));
  // The graphs list omits SUMV, a method without a graph.
  QCOMPARE(Codes(Tab()->MethodField()), QStringList({"EVEN", "SUMS"}));
  // Each list keeps its method; the new caption shows without group and flags.
  QCOMPARE(stats->SelectedMethod(), QStringLiteral("EVEN"));
  QCOMPARE(Tab()->SelectedMethod(), QStringLiteral("SUMS"));
  QCOMPARE(Tab()->MethodField()->currentText(), QStringLiteral("Суммы"));
  QCOMPARE(Tab()->Chart()->ValuesSeries()->name(), QStringLiteral("Суммы"));
  // The favourites are saved as comma-separated codes in the filters file.
  const TIniFile filters(FFolder->Path() / "Numvex_6aus49.flt");
  QCOMPARE(QString::fromStdString(filters.ReadString("FILTERS", "Favorites", "")), QStringLiteral("EVEN,SUMS,SUMV"));
  // Answers the reset's confirmation question with yes.
  FRun->Answers = {true};
  FRun->Trigger("FiltersReset");
  QVERIFY(FRun->Asked("Вы действительно хотите сбросить список избранных фильтров?"));
  QVERIFY(Codes(stats->MethodField()).contains("NUMS"));
  QVERIFY(Codes(Tab()->MethodField()).contains("SUMC"));
  // The reset widens both lists but keeps the graphs tab's selected method.
  QCOMPARE(Tab()->SelectedMethod(), QStringLiteral("SUMS"));
}

QTEST_MAIN(TGraphsTabTest)
#include "graphs_tab_test.moc"
