// The window as a new user sees it, offscreen at its default size with the Russian interface: each
// tab and dialog, the texts on them, whole captions and buttons. With NUMVEX_SCREENSHOT_DIR set, every
// screen is saved there as a PNG to look at.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QValueAxis>
#include <QtTest>
#include <functional>

#include "stats/views/stats_chart.h"
#include "stats/views/stats_tab.h"
#include "support/languages.h"
#include "support/views/action_button.h"
#include "support/views/interface_language.h"
#include "workspace/comb_generation.h"
#include "workspace/views/form_config.h"
#include "workspace/views/form_draw.h"
#include "workspace/views/form_gen_combs.h"
#include "workspace/views/form_info.h"
#include "workspace/views/list_tabs.h"
#include "workspace/views/virtual_list_view.h"
#include "workspace/views/window_run.h"
#include "workspace/workspace.h"

using namespace numvex;
using numvex::testing::TWindowRun;

namespace {

void SaveScreen(QWidget* widget, const char* name) {
  const QString folder = qEnvironmentVariable("NUMVEX_SCREENSHOT_DIR");
  if (!folder.isEmpty()) QVERIFY(widget->grab().save(QDir(folder).filePath(QString::fromLatin1(name) + ".png")));
}

// Every shown column is at least as wide as its caption (with the sort indicator).
void ExpectWholeCaptions(const QHeaderView* header) {
  for (int column = 0; column < header->count(); ++column) {
    if (header->isSectionHidden(column) || header->sectionSize(column) == 0) continue;
    const QString caption = header->model()->headerData(column, Qt::Horizontal).toString();
    QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column), qPrintable(caption));
  }
}

// Every button of the widget is on screen, inside the widget.
void ExpectButtonsShown(QWidget* widget) {
  for (auto* button : widget->findChildren<TActionButton*>()) {
    QVERIFY2(button->isVisible(), qPrintable(button->objectName()));
    const QRect place(button->mapTo(widget, QPoint(0, 0)), button->size());
    QVERIFY2(widget->rect().contains(place), qPrintable(button->objectName()));
  }
}

QStringList ButtonTexts(const QList<QAbstractButton*>& buttons) {
  QStringList texts;
  for (const QAbstractButton* button : buttons) texts << button->text().remove(QLatin1Char('&'));
  texts.sort();
  return texts;
}

// Runs check on the modal window that the action opens, then closes it.
void OnModal(const std::function<void(QWidget*)>& check) {
  QTimer::singleShot(0, [check] {
    QWidget* modal = QApplication::activeModalWidget();
    QVERIFY(modal);
    check(modal);
    auto* dialog = qobject_cast<QDialog*>(modal);
    if (dialog && dialog->isVisible()) dialog->reject();
  });
}

}  // namespace

class TWindowScreensTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void init();
  void cleanup() { FRun.reset(); }
  void TabsShowWholeCaptionsAndEveryButton();
  void QuestionsAndDialogsSpeakRussian();
  void EmptyChartShowsNoNumbers();
  void MethodListDropsDownAsAShortScrollingList();
  void GenerationDialogBrowsesCombinationFiles();

 private:
  std::unique_ptr<numvex::testing::TTempDir> FFolder;
  std::unique_ptr<TWindowRun> FRun;
};

void TWindowScreensTest::initTestCase() {
  // The Russian interface as the program sets it up before its window.
  QVERIFY(SetUpInterfaceLanguage(numvex::testing::ResourcesFolder(), BaseLcid).QtTranslationsFound);
}

// A first start at the default size with the real history imported.
void TWindowScreensTest::init() {
  FFolder = std::make_unique<numvex::testing::TTempDir>();
  FRun = std::make_unique<TWindowRun>(FFolder->Path(), std::vector<bool>{false});
  FRun->Window->show();
  FRun->Window->Initialise();
  FRun->NextFile = QString::fromStdString(numvex::testing::RealDrawsCsv().string());
  FRun->Trigger("DrawsImport");
  QApplication::processEvents();
}

void TWindowScreensTest::TabsShowWholeCaptionsAndEveryButton() {
  TFormMain& window = *FRun->Window;
  QCOMPARE(window.PanelText(6), QStringLiteral("Добавлено тиражей: %1, уже в архиве: 0, не прочитано строк: 0")
                                    .arg(numvex::testing::RealDrawCount()));
  ExpectWholeCaptions(window.DrawsTab()->List()->Header());
  ExpectButtonsShown(window.DrawsTab());
  SaveScreen(&window, "1-draws");

  window.LeftPages()->setCurrentIndex(1);
  QApplication::processEvents();
  ExpectWholeCaptions(window.CombsTab()->List()->Header());
  ExpectWholeCaptions(window.CombsTab()->Filters()->header());
  ExpectButtonsShown(window.CombsTab());
  auto* more = window.CombsTab()->Tools()->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
  QVERIFY(!more || !more->isVisible());  // no button hides behind "»"

  TStatsTab* stats = window.StatsTab();
  QVERIFY(stats->SelectMethod(QStringLiteral("EVEN")));
  FRun->Trigger("DrawsStatCalc");
  QApplication::processEvents();
  ExpectWholeCaptions(stats->List()->horizontalHeader());
  ExpectButtonsShown(stats);
  SaveScreen(&window, "2-combinations-statistics");
}

void TWindowScreensTest::QuestionsAndDialogsSpeakRussian() {
  TFormMain& window = *FRun->Window;
  window.Host().SetAnswerHook({});  // the questions open as the user sees them
  window.DrawsTab()->List()->Selection().Set(0, true);
  OnModal([](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("Предупреждение"));
    QCOMPARE(ButtonTexts(box->buttons()), (QStringList{QStringLiteral("Да"), QStringLiteral("Нет")}));
    QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
    SaveScreen(box, "3-question");
    box->button(QMessageBox::No)->click();
  });
  FRun->Trigger("DrawsDel");
  QCOMPARE(window.Workspace().Archive().Count(), numvex::testing::RealDrawCount());

  OnModal([](QWidget* modal) {
    auto* dialog = qobject_cast<TFormDraw*>(modal);
    QVERIFY(dialog);
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    QVERIFY(ButtonTexts(buttons->buttons()).contains(QStringLiteral("Отмена")));
    SaveScreen(dialog, "4-draw");
  });
  FRun->Trigger("DrawsAdd");

  OnModal([](QWidget* modal) {
    auto* details = qobject_cast<TFormInfo*>(modal);
    QVERIFY(details);
    QApplication::processEvents();
    QTreeWidget* properties = details->Properties();
    QVERIFY(properties->topLevelItemCount() > 10);
    const QAbstractItemView* view = properties;
    QVERIFY(properties->columnWidth(0) >= view->sizeHintForColumn(0));  // names in full
    QVERIFY(properties->viewport()->width() >= properties->columnWidth(0) + properties->columnWidth(1));
    SaveScreen(details, "5-details");
  });
  FRun->Trigger("DrawsInfo");

  OnModal([](QWidget* modal) {
    auto* config = qobject_cast<TFormConfig*>(modal);
    QVERIFY(config);
    QApplication::processEvents();
    // Both grids show whole: every prize row and every cell of the seven-column matrix.
    for (const QTableWidget* grid : {config->ProfitsGrid(), config->SegmentsGrid()}) {
      QCOMPARE(grid->horizontalScrollBar()->maximum(), 0);
      QCOMPARE(grid->verticalScrollBar()->maximum(), 0);
    }
    const QHeaderView* header = config->ProfitsGrid()->horizontalHeader();
    QVERIFY(header->sectionSize(0) >= header->sectionSizeHint(0));
    QVERIFY(ButtonTexts(config->findChild<QDialogButtonBox*>()->buttons()) ==
            (QStringList{QStringLiteral("ОК"), QStringLiteral("Отмена")}));
    SaveScreen(config, "9-config");
  });
  FRun->Trigger("EditConfig");

  window.SetFileChooser({});
  OnModal([](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QVERIFY(dialog);
    const QStringList texts = ButtonTexts(dialog->findChild<QDialogButtonBox*>()->buttons());
    QVERIFY2(texts.contains(QStringLiteral("Открыть")) && texts.contains(QStringLiteral("Отмена")),
             qPrintable(texts.join(',')));
    SaveScreen(dialog, "6-file");
  });
  FRun->Trigger("DrawsImport");
}

void TWindowScreensTest::EmptyChartShowsNoNumbers() {
  {
    // A window over an empty archive has nothing to chart.
    numvex::testing::TTempDir emptyFolder;
    TWindowRun empty(emptyFolder.Path(), {false});
    empty.Window->show();
    empty.Window->Initialise();
    const TStatsChart* emptyChart = empty.Window->StatsTab()->Chart();
    QCOMPARE(emptyChart->ActualPoints(), 0);
    QVERIFY(!emptyChart->ValueAxis()->labelsVisible());
  }
  TStatsChart* chart = FRun->Window->StatsTab()->Chart();
  QVERIFY(FRun->Window->StatsTab()->SelectMethod(QStringLiteral("EVEN")));
  FRun->Trigger("DrawsStatCalc");
  QVERIFY(chart->ActualPoints() >= 7);
  QVERIFY(chart->ValueAxis()->labelsVisible());
  FRun->Window->StatsTab()->LengthField()->setValue(1);  // one draw: a count of 1 at most
  FRun->Trigger("DrawsStatCalc");
  QCOMPARE(chart->ValueAxis()->max(), 1.0);
  QCOMPARE(chart->ValueAxis()->tickCount(), 2);  // "0" and "1", each once
}

void TWindowScreensTest::MethodListDropsDownAsAShortScrollingList() {
  QComboBox* methods = FRun->Window->StatsTab()->MethodField();
  QVERIFY(methods->count() > 100);
  QStyleOptionComboBox option;
  option.initFrom(methods);
  QCOMPARE(methods->style()->styleHint(QStyle::SH_ComboBox_Popup, &option, methods), 0);
  methods->showPopup();
  QApplication::processEvents();
  QAbstractItemView* list = methods->view();
  QVERIFY(list->isVisible());
  QVERIFY(list->window()->height() <= 32 * list->sizeHintForRow(0));
  QVERIFY(list->verticalScrollBar()->maximum() > 0);
  SaveScreen(list->window(), "7-methods");
  methods->hidePopup();
}

// "..." of the generation dialog opens in the folder of combination files (the data folder at first),
// or in the folder of the file the field names; a chosen file's folder is kept for the next time.
void TWindowScreensTest::GenerationDialogBrowsesCombinationFiles() {
  const QString dataFolder = QDir(QString::fromStdString(FFolder->Path().string())).absolutePath();
  std::filesystem::create_directory(FFolder->Path() / "lists");
  numvex::testing::WriteFileBytes(FFolder->Path() / "lists" / "mine.lcv", "1;2;3;4;5;6\n");
  QStringList opened;
  OnModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<TFormGenCombs*>(modal);
    QVERIFY(dialog);
    dialog->ModeField()->setCurrentIndex(static_cast<int>(TGenMode::FromFile));
    SaveScreen(dialog, "8-generation");
    auto browse = [&](bool choose) {
      QTimer::singleShot(0, [&opened, choose, this] {
        auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(files);
        opened << files->directory().absolutePath();
        if (!choose) return files->reject();
        files->selectFile(QString::fromStdString((FFolder->Path() / "lists" / "mine.lcv").string()));
        static_cast<QDialog*>(files)->accept();
      });
      dialog->BrowseButton()->click();
    };
    browse(true);
    const QString chosen = dialog->Params();
    QVERIFY(chosen.endsWith(QStringLiteral("lists/mine.lcv")));
    browse(false);  // from the file the field names
    dialog->ParamsField()->setText(QStringLiteral("mine.lcv"));
    browse(false);  // a bare name: the folder of combination files, not the working folder
    dialog->ParamsField()->setText(chosen);
    dialog->accept();
  });
  FRun->Trigger("CombsGen");
  QCOMPARE(opened, (QStringList{dataFolder, dataFolder + "/lists", dataFolder}));
  QCOMPARE(FRun->Window->Workspace().Combs().CombCount(), 1);
  QCOMPARE(FRun->Window->Workspace().FileDialogFolder("lcv"), std::filesystem::absolute(FFolder->Path() / "lists"));
}

QTEST_MAIN(TWindowScreensTest)
#include "window_screens_test.moc"
