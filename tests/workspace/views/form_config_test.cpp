// The dialog "Параметры системы" and the command "Параметры" of the main window, as a user drives them.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/views/form_config.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <memory>

#include "stats/framework/statistics_session.h"
#include "stats/views/stats_tab.h"
#include "support/ini_file.h"
#include "support/recording_host.h"
#include "workspace/views/window_run.h"
#include "workspace/workspace.h"

using namespace numvex;
using numvex::testing::TWindowRun;

namespace {

/// Segments 1..9 in turn over the numbers, so a number that moves to the wrong segment shows.
TConfigData CountedSegments() {
  TConfigData config;
  // Gives number n the segment n % 9 + 1, so every value lies in 1..9 and neighbours differ:
  // number 1 gets 2, number 8 gets 9, number 9 gets 1 and number 41 gets 6. A cell that shows
  // another number's segment after a reflow stands out.
  for (int n = 1; n <= BallCount; ++n) config.MatrixSegments[static_cast<std::size_t>(n - 1)] = std::uint8_t(n % 9 + 1);
  return config;
}

/// Types text into the cell as a user does, then ends the edit with Enter.
void TypeIntoCell(QTableWidget* grid, int row, int col, const QString& text) {
  // The cell is made current before editItem so the editor opens on it, and the editor is then
  // found as the index widget of that cell. A failed QVERIFY here returns only from this helper,
  // though the failure is still recorded.
  grid->setCurrentCell(row, col);
  grid->editItem(grid->item(row, col));
  auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->model()->index(row, col)));
  QVERIFY(editor != nullptr);
  // Selecting the old text first makes the typed characters replace it instead of joining it.
  editor->selectAll();
  QTest::keyClicks(editor, text);
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();  // the view commits the edit by a queued call
}

QStringList ProfitRows(QTableWidget* grid) {
  // Builds one "overlap=prize" string per row, so the whole prize table compares in one QCOMPARE;
  // every row must have items in its first two columns.
  QStringList rows;
  for (int row = 0; row < grid->rowCount(); ++row)
    rows << grid->item(row, 0)->text() + "=" + grid->item(row, 1)->text();
  return rows;
}

/// When the dialog opens: the change is made, then OK or Cancel.
void AnswerDialog(std::function<void(TFormConfig&)> change, bool accept) {
  // The zero-delay timer fires only once the event loop runs, which is inside the modal dialog
  // opened by the next trigger, so this must be called before Trigger. The change is captured by
  // value because the lambda outlives this call.
  QTimer::singleShot(0, [=] {
    auto* dialog = qobject_cast<TFormConfig*>(QApplication::activeModalWidget());
    QVERIFY(dialog != nullptr);
    change(*dialog);
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
  });
}

}  // namespace

class TFormConfigTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void cleanupTestCase();
  void DialogShowsTheConfiguration();
  void MoreColumnsKeepEveryNumbersSegment();
  void TypingTwelveInASegmentCellGivesTheMessageAndOne();
  void CancelChangesNothing();
  void OkSavesTheSettingsAndRebuildsTheRegistry();

 private:
  TStatsTab* Tab() const { return FRun->Window->StatsTab(); }
  TStatisticsSession& Session() const { return FRun->Window->Statistics(); }
  std::filesystem::path SettingsPath() const { return FFolder->Path() / "Numvex_6aus49.ini"; }

  // The folder and the window live across all test functions and are made once in initTestCase.
  // QtTest runs the slots in their declared order, so CancelChangesNothing sees the stored
  // configuration before OkSavesTheSettingsAndRebuildsTheRegistry changes it.
  std::unique_ptr<numvex::testing::TTempDir> FFolder;
  std::unique_ptr<TWindowRun> FRun;
};

void TFormConfigTest::initTestCase() {
  FFolder = std::make_unique<numvex::testing::TTempDir>();
  // A prize table stored as 6, 5, 4 matches.
  numvex::testing::WriteFileBytes(
      SettingsPath(),
      "[STAKES]\nCost=1.2\nProfits=3\nProfit_0_Overlap=6\nProfit_0_Profit=1000000\n"
      "Profit_1_Overlap=5\nProfit_1_Profit=3500.5\nProfit_2_Overlap=4\nProfit_2_Profit=42\n");
  // The settings file is written before the window opens, so the window reads this cost and prize
  // table.
  numvex::testing::OpenOverRealArchive(FRun, FFolder->Path(), {1200, 800});
}

// The window goes first, while the folder it works in still exists.
void TFormConfigTest::cleanupTestCase() { FRun.reset(); }

void TFormConfigTest::DialogShowsTheConfiguration() {
  TRecordingHost host;
  TConfigData config = Session().Registry().Config;
  // This coefficient has more decimals than the field shows: the field rounds it to -0.123, while
  // Config returns -0.12345 unchanged as long as the field is not edited.
  config.Weights.Deviation = -0.12345;
  TFormConfig dialog(nullptr, host, config);
  QCOMPARE(dialog.windowTitle(), QStringLiteral("Параметры системы"));
  QCOMPARE(dialog.CostField()->value(), 1.2);
  QCOMPARE(dialog.CostField()->decimals(), 2);
  QCOMPARE(dialog.CostField()->toolTip(), QStringLiteral("Стоимость одной ставки"));
  // Three stored rows become seven, one per overlap 0..6. Each prize stands at the row of its
  // overlap, the rows without a prize hold zero, and values show two decimals with a comma, so
  // 3500.5 becomes 3500,50.
  QCOMPARE(ProfitRows(dialog.ProfitsGrid()),
           QStringList({"0=0,00", "1=0,00", "2=0,00", "3=0,00", "4=42,00", "5=3500,50", "6=1000000,00"}));
  QCOMPARE(dialog.ProfitsGrid()->horizontalHeaderItem(1)->text(), QStringLiteral("Сумма выигрыша"));
  QVERIFY(!(dialog.ProfitsGrid()->item(6, 0)->flags() & Qt::ItemIsEditable));
  QVERIFY(dialog.findChild<QSpinBox*>("edStakeMaxLen")->isHidden());
  QCOMPARE(dialog.MatrixColsField()->minimum(), 1);
  QCOMPARE(dialog.MatrixColsField()->maximum(), 49);
  QVERIFY(dialog.MatrixRowsField()->isReadOnly());
  QCOMPARE(dialog.ChannelSizeField()->minimum(), 3);
  QCOMPARE(dialog.ChannelSizeField()->maximum(), 49);
  QCOMPARE(dialog.ChannelSizeField()->toolTip(), QStringLiteral("Ширина канала"));
  QCOMPARE(dialog.WeightField(1)->value(), -0.123);
  QCOMPARE(dialog.PercentsBox()->text(), QStringLiteral("Использовать значения в %"));
  QCOMPARE(dialog.AbsValuesBox()->toolTip(), QStringLiteral("Преобразовывать отрицательные значения в положительные"));
  // An untouched field keeps the stored coefficient whole; the prize of 5 matches stays with 5.
  const TConfigData read = dialog.Config();
  QCOMPARE(double(read.Weights.Deviation), -0.12345);
  QCOMPARE(read.Profits.size(), std::size_t(7));
  QCOMPARE(int(read.Profits[5].Overlap), 5);
  // TMoney holds ten thousand units per whole, as the numbers show: 3500.5 is 35005000 and, below,
  // 123.5 is 1235000.
  QCOMPARE(read.Profits[5].Profit, TMoney(35005000));
  QCOMPARE(read.MaxStake, config.MaxStake);
  // A typed prize keeps only the digits and the decimal separator.
  TypeIntoCell(dialog.ProfitsGrid(), 3, 1, QStringLiteral("1a2.3,5"));
  // From 1a2.3,5 the letter and the dot are dropped, leaving 123,5.
  QCOMPARE(dialog.ProfitsGrid()->item(3, 1)->text(), QStringLiteral("123,5"));
  QCOMPARE(dialog.Config().Profits[3].Profit, TMoney(1235000));
}

void TFormConfigTest::MoreColumnsKeepEveryNumbersSegment() {
  TRecordingHost host;
  const TConfigData config = CountedSegments();
  TFormConfig dialog(nullptr, host, config);
  QTableWidget* grid = dialog.SegmentsGrid();
  QCOMPARE(grid->columnCount(), 7);
  QCOMPARE(grid->rowCount(), 7);
  // With seven columns, 49 numbers fill seven rows; ten columns give five rows. Number n sits at
  // row (n - 1) / 10 and column (n - 1) % 10, so 41 is at (4, 0) and 49 at (4, 8), and (4, 9) is a
  // cell with no number and no flags.
  dialog.MatrixColsField()->setValue(10);
  QCOMPARE(dialog.MatrixRowsField()->value(), 5);
  QCOMPARE(grid->columnCount(), 10);
  QCOMPARE(grid->rowCount(), 5);
  QCOMPARE(grid->item(4, 0)->text(), QString::number(config.MatrixSegments[40]));  // number 41
  QCOMPARE(grid->item(4, 8)->text(), QString::number(config.MatrixSegments[48]));  // number 49
  QCOMPARE(grid->item(4, 9)->flags(), Qt::ItemFlags(Qt::NoItemFlags));
  QCOMPARE(grid->columnWidth(0), 24);
  // Equal segment arrays show that the reflow moved no number to another segment.
  QVERIFY(dialog.Config().MatrixSegments == config.MatrixSegments);
  QCOMPARE(dialog.Config().MatrixCols, 10);
}

void TFormConfigTest::TypingTwelveInASegmentCellGivesTheMessageAndOne() {
  TRecordingHost host;
  TFormConfig dialog(nullptr, host, CountedSegments());
  dialog.show();
  // In seven columns number 4 is at row 0, column 3. The value 12 lies outside 1..9, so one error
  // message is recorded and the cell is set to 1.
  TypeIntoCell(dialog.SegmentsGrid(), 0, 3, QStringLiteral("12"));  // number 4
  QCOMPARE(host.MessagesOf(TMessageKind::Error),
           std::vector<std::string>{"Некорректное значение: 12!\r\rУкажите любое число от 1 до 9"});
  QCOMPARE(dialog.SegmentsGrid()->item(0, 3)->text(), QStringLiteral("1"));
  TypeIntoCell(dialog.SegmentsGrid(), 0, 4, QStringLiteral("x8"));  // number 5: the letter is not taken
  QCOMPARE(dialog.SegmentsGrid()->item(0, 4)->text(), QStringLiteral("8"));
  QCOMPARE(int(dialog.Config().MatrixSegments[3]), 1);
  QCOMPARE(int(dialog.Config().MatrixSegments[4]), 8);
  // There is one message in all: the refused letter in x8 is dropped without a message.
  QCOMPARE(host.Messages().size(), std::size_t(1));
}

void TFormConfigTest::CancelChangesNothing() {
  QCOMPARE(FRun->Action("EditConfig")->text(), QStringLiteral("Параметры"));
  QCOMPARE(FRun->Action("EditConfig")->statusTip(), QStringLiteral("Редактирование параметров системы"));
  // The settings file's bytes are kept so the Cancel path can be shown to write nothing at all.
  const std::string before = numvex::testing::ReadFileBytes(SettingsPath());
  AnswerDialog([](TFormConfig& dialog) { dialog.ChannelSizeField()->setValue(12); }, false);
  FRun->Trigger("EditConfig");
  // Channel size 7 is what the shared window holds before the OK slot runs; the 12 set in the
  // dialog was dropped.
  QCOMPARE(Session().Registry().Config.ChannelSize, 7);
  QCOMPARE(numvex::testing::ReadFileBytes(SettingsPath()), before);
}

void TFormConfigTest::OkSavesTheSettingsAndRebuildsTheRegistry() {
  QVERIFY(Tab()->SelectMethod("CHN2"));
  // Messages are cleared so the empty check after OK sees only what the save and rebuild reported.
  FRun->Messages.clear();
  AnswerDialog(
      [](TFormConfig& dialog) {
        dialog.ChannelSizeField()->setValue(10);
        dialog.CostField()->setValue(2.5);
        dialog.MatrixColsField()->setValue(8);
      },
      true);
  FRun->Trigger("EditConfig");
  QVERIFY(FRun->Messages.empty());
  const TIniFile settings(SettingsPath());
  QCOMPARE(settings.ReadInteger("GLOBAL", "ChannelSize", 0), 10);
  QCOMPARE(settings.ReadInteger("GLOBAL", "MatrixCols", 0), 8);
  QCOMPARE(settings.ReadString("STAKES", "Cost", ""), std::string("2.5"));
  // Seven prize rows are written, with overlaps 0..6, although the file held three; whole prizes
  // are written without decimals.
  QCOMPARE(settings.ReadInteger("STAKES", "Profits", 0), 7);
  for (int row = 0; row < 7; ++row)
    QCOMPARE(settings.ReadInteger("STAKES", "Profit_" + std::to_string(row) + "_Overlap", -1), row);
  QCOMPARE(settings.ReadString("STAKES", "Profit_6_Profit", ""), std::string("1000000"));
  QCOMPARE(settings.ReadString("STAKES", "Profit_4_Profit", ""), std::string("42"));
  // The registry has channels of ten and eight columns; the chosen method stays chosen by its code.
  QVERIFY(Session().Registry().Find("CHN6") == nullptr);
  QVERIFY(Session().Registry().Find("COL8") != nullptr);
  // The method chosen before the rebuild stays selected both in the tab and in the session.
  QCOMPARE(Tab()->SelectedMethod(), QStringLiteral("CHN2"));
  QCOMPARE(Session().Method(), std::string("CHN2"));
  // The host is idle again, so the rebuild left no busy state behind.
  QVERIFY(FRun->Window->Host().IsIdle());
}

QTEST_MAIN(TFormConfigTest)
#include "form_config_test.moc"
