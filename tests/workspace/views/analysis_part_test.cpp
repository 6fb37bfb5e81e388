// The analysis windows opened from the main window's menu "Статистика", over the real archive.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/views/analysis_part.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QMenuBar>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "stats/views/form_repeats.h"
#include "support/ini_file.h"
#include "support/recording_host.h"
#include "support/views/form_graph.h"
#include "workspace/views/window_run.h"
#include "workspace/workspace.h"

using namespace numvex;
using numvex::testing::TWindowRun;

namespace {

/// Runs check on the modal window of type T as soon as it is open (the progress windows before it
/// are passed by), then closes it.
template <class T>
void WhenModal(std::function<void(T*)> check) {
  // Every 10 ms the timer looks for a visible modal window of type T, and anything else, such as a
  // progress window, schedules another look. The check runs inside the window's own event loop,
  // and reject then closes it so that the triggering call returns.
  QTimer::singleShot(10, [check] {
    auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!window || !window->isVisible()) return WhenModal<T>(check);
    check(window);
    window->reject();
  });
}

// Collects the display text of every column in one row of the list's model.
QStringList RowTexts(const QTableView* list, int row) {
  QStringList texts;
  for (int column = 0; column < list->model()->columnCount(); ++column)
    texts << list->model()->index(row, column).data().toString();
  return texts;
}

}  // namespace

class TAnalysisPartTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void RepeatsNeedDrawsAndBothSitInTheStatisticsMenu();
  void RepeatsWindowListsTheArchiveAndRecomputesOnEnter();
  void SumWindowShowsBothDistributionsAndTheRanges();

 private:
  std::unique_ptr<numvex::testing::TTempDir> FFolder;
  std::unique_ptr<TWindowRun> FRun;
};

void TAnalysisPartTest::init() {
  FFolder = std::make_unique<numvex::testing::TTempDir>();
  // The window is built with the analysis part and one scripted "no" answer.
  FRun = std::make_unique<TWindowRun>(FFolder->Path(), std::vector<bool>{false}, TMainWindowParts{AnalysisPart()});
  FRun->Window->show();
  FRun->Window->Initialise();
}

void TAnalysisPartTest::cleanup() {
  FRun.reset();
  FFolder.reset();
}

void TAnalysisPartTest::RepeatsNeedDrawsAndBothSitInTheStatisticsMenu() {
  FRun->Window->UpdateActions();
  // Repeats analysis is disabled while the archive is empty, but the sum distribution is not.
  QVERIFY(!FRun->Action("AnalyzeRepeats")->isEnabled());
  QVERIFY(FRun->Action("TotalSumCombs")->isEnabled());
  // The part extends the window's one menu "Статистика" and makes none of its own.
  QList<QMenu*> menus;
  for (QAction* entry : FRun->Window->menuBar()->actions())
    if (entry->text() == QStringLiteral("Статистика")) menus << entry->menu();
  // Exactly one menu carries the text "Статистика", and it is the window's own statistics menu.
  QCOMPARE(menus, QList<QMenu*>{FRun->Window->StatisticsMenu()});
  QMenu* statistics = menus.front();
  QVERIFY(statistics->actions().contains(FRun->Action("AnalyzeRepeats")));
  QVERIFY(statistics->actions().contains(FRun->Action("TotalSumCombs")));
  FRun->Window->Workspace().ImportDraws(numvex::testing::RealDrawsCsv());
  FRun->Window->UpdateActions();
  QVERIFY(FRun->Action("AnalyzeRepeats")->isEnabled());
}

void TAnalysisPartTest::RepeatsWindowListsTheArchiveAndRecomputesOnEnter() {
  TWorkspace& workspace = FRun->Window->Workspace();
  workspace.ImportDraws(numvex::testing::RealDrawsCsv());
  const TDrawsArray& draws = workspace.Draws();
  TRecordingHost host;
  TRepeatsAnalysis expected;
  // The expected lines are computed directly from the same draws with length 7 and depth 40, to be
  // compared with what the window shows after Enter.
  expected.Compute(draws, {.DrawsLength = 7, .DrawsDeep = 40}, host);
  bool checked = false;
  WhenModal<TFormRepeats>([&](TFormRepeats* form) {
    QTableView* list = form->List();
    QCOMPARE(list->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Список тиражей"));
    // The default lengths, 100 and 100: the newest draw comes first.
    QCOMPARE(form->DrawsLength()->value(), 100);
    QCOMPARE(RowTexts(list, 0).front(), QString::number(draws.back().Number));
    form->DrawsLength()->setValue(7);
    form->DrawsDeep()->setValue(40);
    // Return in the depth field recomputes the list with the new values.
    QTest::keyClick(form->DrawsDeep(), Qt::Key_Return);
    QCOMPARE(list->model()->rowCount(), static_cast<int>(expected.Lines().size()));
    for (int row = 0; row < list->model()->rowCount(); ++row) {
      const QStringList texts = RowTexts(list, row);
      for (int column = 0; column < RepeatsColumnCount; ++column)
        QCOMPARE(texts[column],
                 QString::fromStdString(expected.CellText(static_cast<std::size_t>(row), TRepeatsColumn(column))));
    }
    // There is one chart series per match count, up to the largest one, and the first series is
    // for one match.
    QCOMPARE(form->Chart()->chart()->series().size(), expected.LargestMatches());
    QCOMPARE(form->Chart()->chart()->series().front()->name(), QStringLiteral("Совпадений: 1"));
    // Every point is a square in the line's colour with an outline of another.
    for (QAbstractSeries* series : form->Chart()->chart()->series()) {
      const auto* line = qobject_cast<QLineSeries*>(series);
      QVERIFY(line != nullptr && line->pointsVisible());
      const QImage marker = line->lightMarker();
      // Each marker is 4 × 4: the inner pixel has the line's colour, and the corners share one
      // other colour.
      QCOMPARE(marker.size(), QSize(4, 4));
      QCOMPARE(marker.pixelColor(1, 1), line->color());
      QVERIFY(marker.pixelColor(0, 0) != line->color());
      QCOMPARE(marker.pixelColor(3, 3), marker.pixelColor(0, 0));
    }
    checked = true;
  });
  FRun->Trigger("AnalyzeRepeats");
  QVERIFY(checked);
  QVERIFY(FRun->Window->Host().IsIdle());
  // The lengths are kept in the window's section of the layout.
  QCOMPARE(workspace.Layout().ReadInteger("TFormRepeats", "DrawsLength", 0), 7);
  QCOMPARE(workspace.Layout().ReadInteger("TFormRepeats", "DrawsDeep", 0), 40);
  WhenModal<TFormRepeats>([&](TFormRepeats* form) {
    QCOMPARE(form->DrawsLength()->value(), 7);
    QCOMPARE(form->List()->model()->rowCount(), static_cast<int>(expected.Lines().size()));
  });
  FRun->Trigger("AnalyzeRepeats");
}

void TAnalysisPartTest::SumWindowShowsBothDistributionsAndTheRanges() {
  FRun->Window->Workspace().ImportDraws(numvex::testing::RealDrawsCsv());
  bool checked = false;
  WhenModal<TFormGraph>([&](TFormGraph* form) {
    QCOMPARE(form->windowTitle(), QStringLiteral("Распределение сумм тиражей и всех возможных комбинаций"));
    const std::vector<QLineSeries*>& series = form->Series();
    QCOMPARE(series.size(), std::size_t{5});
    QCOMPARE(series[0]->name(), QStringLiteral("Фактическое распределение сумм (по тиражам)"));
    QCOMPARE(series[1]->name(), QStringLiteral("Теоретическое распределение сумм (по комбинациям)"));
    // The theoretical series has one point per sum, with index = sum − 21, so its 259 points span
    // sums 21 to 279.
    QCOMPARE(series[1]->count(), 259);
    QCOMPARE(series[4]->name(), QStringLiteral("Диапазон 3 (от 2/3 и выше по оси Y) - суммы 120-180"));
    // The peak of the combinations meets the peak of the draws.
    qreal drawsPeak = 0;
    for (const QPointF& point : series[0]->points()) drawsPeak = std::max(drawsPeak, point.y());
    // Index 150 − 21 is sum 150. There the theoretical curve must equal the highest count among
    // the draws, so both peaks are shown at the same height.
    QCOMPARE(series[1]->at(150 - 21).y(), drawsPeak);
    checked = true;
  });
  FRun->Trigger("TotalSumCombs");
  QVERIFY(checked);
  QVERIFY(FRun->Window->Host().IsIdle());
}

QTEST_MAIN(TAnalysisPartTest)
#include "analysis_part_test.moc"
