// The tabs "Карта", "Схема" and "Неделя" in the window over the real archive: shown, selected, filtering
// the combination list, following an edited draw. With NUMVEX_SCREENSHOT_DIR set, the three tabs are
// saved there as PNG files.
#include <QChartView>
#include <QDir>
#include <QHeaderView>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include "core/draw_helpers.h"
#include "support/ini_file.h"
#include "support_lib/record_fixture.h"
#include "support_lib/test_data.h"
#include "workspace/views/analysis_grid.h"
#include "workspace/views/analysis_tabs_part.h"
#include "workspace/views/card_tab.h"
#include "workspace/views/layout_tab.h"
#include "workspace/views/week_tab.h"
#include "workspace/views/window_run.h"
#include "workspace/workspace.h"

using namespace numvex;
using numvex::testing::TWindowRun;

namespace {

/// Combinations of the full set without any of k given numbers.
long long FullSetWithout(int k) {
  long long count = 1;
  for (int i = 0; i < 6; ++i) count = count * (49 - k - i) / (i + 1);
  return count;
}

void SaveScreen(QWidget* widget, const char* name) {
  const QString folder = qEnvironmentVariable("NUMVEX_SCREENSHOT_DIR");
  if (!folder.isEmpty()) QVERIFY(widget->grab().save(QDir(folder).filePath(QString::fromLatin1(name) + ".png")));
}

struct TAnalysisRun : TWindowRun {
  explicit TAnalysisRun(const std::filesystem::path& folder) : TWindowRun(folder, {false}, {AnalysisTabsPart()}) {
    Window->resize(1280, 800);
    Window->show();
    Window->Initialise();
    NextFile = QString::fromStdString(numvex::testing::RealDrawsCsv().string());
    Trigger("DrawsImport");
  }
  TWorkspace& Workspace() const { return Window->Workspace(); }
  void Show(QWidget* tab) const { Window->RightPages()->setCurrentWidget(tab); }
  const TFilterLogRow& LastFilter() const { return Workspace().Combs().FilterLog().Rows().back(); }
  /// Filters with the action and checks the count and the row of the applied filters, then undoes.
  void FilterAndUndo(const char* action, long long count, const QString& name, const QString& values) {
    Trigger(action);
    QCOMPARE(Workspace().Combs().CombCount(), count);
    QCOMPARE(QString::fromStdString(LastFilter().Name), name);
    QCOMPARE(QString::fromStdString(LastFilter().Values), values);
    Trigger("CombsUndo");
    QCOMPARE(Workspace().Combs().CombCount(), 13983816LL);
  }
};

}  // namespace

class TAnalysisTabsTest : public QObject {
  Q_OBJECT
 private slots:
  void CardShowsTheArchiveAndFilters();
  void LayoutAndWeekFilterByTheirSelection();
  void HiddenTabsNeitherRefreshNorFilter();
};

void TAnalysisTabsTest::CardShowsTheArchiveAndFilters() {
  numvex::testing::TTempDir folder;
  TAnalysisRun run(folder.Path());
  auto* card = run.Window->findChild<TCardTab*>();
  QVERIFY(card);
  run.Show(card);
  const TDrawsArray& draws = run.Workspace().Archive().Draws();
  TGridItemModel* model = card->Grid()->Model();
  QCOMPARE(model->rowCount(), static_cast<int>(draws.size()));
  QCOMPARE(model->columnCount(), 50);
  QCOMPARE(model->headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), QString::number(draws.back().Number));
  const int newest = draws.back().Nums[0];
  QCOMPARE(model->data(model->index(0, newest - 1), Qt::DisplayRole).toString(), QString::number(newest));
  SaveScreen(card, "card");

  card->Grid()->SelectRange({.Left = 5, .Top = 1, .Right = 7, .Bottom = 60});
  run.FilterAndUndo("CardFilter_Include", 13983816 - FullSetWithout(3), "Карта", "5; 6; 7");
  run.FilterAndUndo("CardFilter_Exclude", FullSetWithout(3), "Карта", "5; 6; 7");
  // The extra number's column is no number to filter by.
  card->Grid()->SelectRange({.Left = 48, .Top = 1, .Right = 50, .Bottom = 1});
  run.Window->UpdateActions();
  QVERIFY(!run.Action("CardFilter_Include")->isEnabled());
  QVERIFY(run.Action("CardXlsExport")->isEnabled());

  // A draw edited in place shows at once.
  TDrawRec edited = draws.back();
  edited.Nums[0] = 1, edited.Nums[1] = 2, edited.Nums[2] = 3, edited.Nums[3] = 4, edited.Nums[4] = 5,
  edited.Nums[5] = 6;
  run.Workspace().EditDraw(0, edited);
  QCOMPARE(model->data(model->index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("1"));
  // 1 has its neighbour 2; it repeats when the draw before also holds 1.
  const bool repeat = DrawHasNumber(1, draws[draws.size() - 2]);
  QCOMPARE(model->data(model->index(0, 0), Qt::BackgroundRole).value<QColor>(),
           repeat ? QColor(0xFF, 0xFF, 0x00) : QColor(0x00, 0xFF, 0xFF));

  run.Trigger("ViewColorCard");
  QVERIFY(!card->Model().ColorChannels());
  QVERIFY(!TIniFile(folder / "Numvex_6aus49.frm").ReadBool("TFormMain", "ColorCard", true));
}

void TAnalysisTabsTest::LayoutAndWeekFilterByTheirSelection() {
  numvex::testing::TTempDir folder;
  TAnalysisRun run(folder.Path());
  auto* layout = run.Window->findChild<TLayoutTab*>();
  auto* week = run.Window->findChild<TWeekTab*>();
  QVERIFY(layout && week);
  run.Show(layout);
  TGridItemModel* scheme = layout->Grid()->Model();
  QVERIFY(scheme->columnCount() > 1);
  QCOMPARE(scheme->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
           QString::number(run.Workspace().Archive().Draws().back().Number));
  QCOMPARE(layout->CompareList(0)->topLevelItemCount() > 0, true);
  QVERIFY(layout->CompareList(0)->headerItem()->text(1).endsWith(
      QString::number(run.Workspace().Archive().Draws().back().Number)));
  SaveScreen(layout, "layout");
  // The newest draw's numbers stand in the first column, in one or more cells.
  const int rows = scheme->rowCount();
  layout->Grid()->SelectRange({.Left = 1, .Top = 1, .Right = 1, .Bottom = rows});
  const std::vector<int> numbers = layout->Model().SelectedNumbers();
  QCOMPARE(static_cast<int>(numbers.size()), 6);
  run.FilterAndUndo("LayoutFilter_Exclude", FullSetWithout(6), "Схема", QString::fromStdString(JoinNumbers(numbers)));
  QVERIFY(run.Action("LayoutXlsExport")->isEnabled());
  run.Trigger("ViewShemaGradient");
  QVERIFY(!layout->Model().Gradient());

  run.Show(week);
  // Saturday, a drawing day: every number has fallen on it.
  QVERIFY(!week->Grid()->Model()->data(week->Grid()->Model()->index(5, 0), Qt::DisplayRole).toString().isEmpty());
  week->Grid()->SelectRange({.Left = 5, .Top = 2, .Right = 7, .Bottom = 2});
  run.FilterAndUndo("WeekFilter_Include", 13983816 - FullSetWithout(3), "Неделя", "5; 6; 7");
  week->Grid()->setCurrentIndex(week->Grid()->Model()->index(5, 4));  // Saturday: the chart of a drawing day
  QCOMPARE(week->Chart()->chart()->series().size(), 1);
  SaveScreen(week, "week");
  const int mode = week->ChartMode();
  run.Trigger("ViewWeekChartMode");
  QCOMPARE(week->Chart()->chart()->series().size(), 1);
  run.Trigger("ViewWeekChartMode");
  QCOMPARE(week->ChartMode(), mode);

  // Lengths the user entered outlast the window.
  layout->LengthField()->setValue(77);
  emit layout->LengthField()->editingFinished();
  int hits = 0;
  for (const TShemaRec& row : layout->Model().Rows()) hits += row.Count;
  QCOMPARE(hits, 77 * 6);  // Enter built the scheme of the new window
  week->LengthField()->setValue(333);
  emit week->LengthField()->editingFinished();
  run.Window.reset();
  const TIniFile frm(folder / "Numvex_6aus49.frm");
  QCOMPARE(frm.ReadInteger("TFormMain", "LayoutLen", 0), 77);
  QCOMPARE(frm.ReadInteger("TFormMain", "WeekLen", 0), 333);
}

void TAnalysisTabsTest::HiddenTabsNeitherRefreshNorFilter() {
  numvex::testing::TTempDir folder;
  TAnalysisRun run(folder.Path());
  auto* card = run.Window->findChild<TCardTab*>();
  run.Trigger("TabCard");  // hides it
  QVERIFY(!run.Window->RightPages()->isTabVisible(run.Window->RightPages()->indexOf(card)));
  card->Grid()->SelectRange({.Left = 5, .Top = 1, .Right = 7, .Bottom = 60});
  run.Window->UpdateActions();
  QVERIFY(!run.Action("CardFilter_Include")->isEnabled());
  QVERIFY(!run.Action("CardXlsExport")->isEnabled());
  run.Workspace().AddDraw(
      numvex::testing::MakeDraw(run.Workspace().Archive().Draws().back().Number + 1, {1, 2, 3, 4, 5, 6}));
  QCOMPARE(card->Model().RowCount(), run.Workspace().Archive().Count());  // not refreshed while hidden
  run.Trigger("TabCard");                                                 // shown again: built anew and in front
  QCOMPARE(run.Window->RightPages()->currentWidget(), card);
  QCOMPARE(card->Model().RowCount(), run.Workspace().Archive().Count() + 1);
  // A selection with no number in it is told, and the list stays.
  card->Grid()->SelectRange({.Left = 49, .Top = 1, .Right = 49, .Bottom = 1});
  run.Trigger("CardFilter_Include");
  QVERIFY(run.Asked(QStringLiteral("В выделенном диапазоне нет значений для фильтра!")));
  QCOMPARE(run.Workspace().Combs().CombCount(), 13983816LL);
}

QTEST_MAIN(TAnalysisTabsTest)
#include "analysis_tabs_test.moc"
