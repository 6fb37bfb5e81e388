// The spreadsheet export dialog as a user drives it: both pages, the column list with its checks,
// moves and properties, parameter files, the saved parameters and the export that opens its file.
#include "support/views/form_exp_excel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include "support/ini_file.h"
#include "support/recording_host.h"
#include "support/views/excel_export.h"
#include "support_lib/export_fixture.h"
#include "support_lib/test_data.h"
#include "support_lib/xlsx_reader.h"

using namespace numvex;
using numvex::testing::SampleTable;
using numvex::testing::TTempDir;

namespace {

// Finds a child widget by object name and stops the run with qFatal when it is absent, so a
// renamed widget fails at once instead of through a null pointer.
template <class T>
T* Child(QWidget* parent, const char* name) {
  T* child = parent->findChild<T*>(QString::fromLatin1(name));
  if (!child) qFatal("no child %s", name);
  return child;
}

// Lists the field captions in row order, each marked + when checked and - when not, as in Тираж+
// Числа+ Сумма+.
QString Fields(const TFormExpExcel& dialog) {
  QStringList rows;
  QTreeWidget* list = dialog.FieldList();
  for (int i = 0; i < list->topLevelItemCount(); ++i)
    rows << list->topLevelItem(i)->text(0) + (list->topLevelItem(i)->checkState(0) == Qt::Checked ? "+" : "-");
  return rows.join(' ');
}

// Pending events are processed so the checks read the list after the dialog has reacted to the
// change.
void SetChecked(TFormExpExcel& dialog, int row, bool checked) {
  dialog.FieldList()->topLevelItem(row)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
  QCoreApplication::processEvents();
}

}  // namespace

// QtTest runs init before and cleanup after each private slot, so every test gets a fresh folder,
// settings file and recording opener.
class TFormExpExcelTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void PagesShowTheParametersAndRowCounts();
  void ColumnChecksMovesAndProperties();
  void ParameterFilesRoundTrip();
  void ExportSavesParametersAndOpensTheFile();
  void AWorkbookWithoutViewerIsNamedInAnInformationBox();
  void CancelExportsNothing();

 private:
  // Builds the dialog as the export would, with default parameters for the table, the row choice
  // from its selection and the temporary folder for both folders.
  std::unique_ptr<TFormExpExcel> Dialog(const testing::TTestTable& table) {
    return std::make_unique<TFormExpExcel>(nullptr, FHost, DefaultExportParams(table, "Архив тиражей", "Архив"),
                                           ExportRowChoice(table), FDir->Path(), FDir->Path(), "EXPORT_EXCEL_T.LVTEST");
  }
  // TFormMain, upper-cased, becomes part of the section under which the export saves its
  // parameters.
  TExcelExportContext Context() { return {nullptr, FHost, *FSettings, FDir->Path(), "TFormMain"}; }

  std::unique_ptr<TTempDir> FDir;
  std::unique_ptr<TIniFile> FSettings;
  TRecordingHost FHost;
  // Files the export asked to open, recorded instead of opened.
  std::vector<std::filesystem::path> FOpened;
};

void TFormExpExcelTest::init() {
  FDir = std::make_unique<TTempDir>();
  FSettings = std::make_unique<TIniFile>(FDir->Path() / "Numvex_6aus49.ini");
  FOpened.clear();
  // The opener only records the file and reports success, so no viewer starts.
  SetExportFileOpener([this](const std::filesystem::path& file) {
    FOpened.push_back(file);
    return true;
  });
}

// Runners capture test locals by reference, so they are cleared before those locals are gone.
void TFormExpExcelTest::cleanup() { SetExportDialogRunner(nullptr); }

void TFormExpExcelTest::PagesShowTheParametersAndRowCounts() {
  testing::TTestTable table = SampleTable();
  table.Selected = {1, 2};
  auto dialog = Dialog(table);
  QCOMPARE(dialog->windowTitle(), QStringLiteral("Экспорт в Microsoft Excel"));
  auto* pages = dialog->findChild<QTabWidget*>();
  QCOMPARE(pages->tabText(0), QStringLiteral("Параметры листа"));
  QCOMPARE(pages->tabText(1), QStringLiteral("Столбцы таблицы"));
  QCOMPARE(Child<QLineEdit>(dialog.get(), "edTitle")->text(), QStringLiteral("Архив тиражей"));
  QCOMPARE(Child<QLineEdit>(dialog.get(), "edPageName")->text(), QStringLiteral("Архив"));
  QCOMPARE(Child<QSpinBox>(dialog.get(), "edFontSize")->value(), 8);
  QCOMPARE(Child<QComboBox>(dialog.get(), "edOrientation")->currentText(), QStringLiteral("Не устанавливать"));
  QVERIFY(Child<QCheckBox>(dialog.get(), "DateCreateCheckBox")->isChecked());
  // Two selected rows preselect the selected rows; the count follows the mode.
  auto* mode = Child<QComboBox>(dialog.get(), "edSendMode");
  // Two selected rows preselect the second mode with a count of 2; switching to all rows shows 4.
  QCOMPARE(mode->currentIndex(), 1);
  QCOMPARE(Child<QLineEdit>(dialog.get(), "edRecNum")->text(), QStringLiteral("2"));
  mode->setCurrentIndex(0);
  QCOMPARE(Child<QLineEdit>(dialog.get(), "edRecNum")->text(), QStringLiteral("4"));
  QCOMPARE(Fields(*dialog), QStringLiteral("Тираж+ Числа+ Сумма+"));
  QCOMPARE(dialog->FieldList()->topLevelItem(1)->text(1), QStringLiteral("по центру"));
  // Widths are shown with a comma as decimal separator.
  QCOMPARE(dialog->FieldList()->topLevelItem(0)->text(2), QStringLiteral("6,75"));
}

void TFormExpExcelTest::ColumnChecksMovesAndProperties() {
  auto dialog = Dialog(SampleTable());
  // Unchecking a column moves it to the end and the current item follows it; checking it again
  // leaves it there.
  SetChecked(*dialog, 0, false);
  QCOMPARE(Fields(*dialog), QStringLiteral("Числа+ Сумма+ Тираж-"));
  QCOMPARE(dialog->FieldList()->currentItem()->text(0), QStringLiteral("Тираж"));
  SetChecked(*dialog, 2, true);
  QCOMPARE(Fields(*dialog), QStringLiteral("Числа+ Сумма+ Тираж+"));
  dialog->FieldList()->setCurrentItem(dialog->FieldList()->topLevelItem(0));
  // On the first row Move up is disabled; Move down swaps it with the next row and keeps the moved
  // item current.
  QVERIFY(!dialog->MoveUpAction()->isEnabled());
  dialog->MoveDownAction()->trigger();
  QCOMPARE(Fields(*dialog), QStringLiteral("Сумма+ Числа+ Тираж+"));
  QCOMPARE(dialog->FieldList()->currentItem()->text(0), QStringLiteral("Числа"));
  QVERIFY(dialog->MoveUpAction()->isEnabled());

  // After the move the first column is Сумма.
  TExportColumn column = dialog->Params().Columns[0];
  TFormExpExcelParam properties(nullptr, column);
  QCOMPARE(properties.windowTitle(), QStringLiteral("Параметры поля"));
  QCOMPARE(Child<QLineEdit>(&properties, "edWidth")->text(), QStringLiteral("300,00"));
  Child<QLineEdit>(&properties, "edCaption")->setText(QStringLiteral("Сумма чисел"));
  Child<QComboBox>(&properties, "edAlign")->setCurrentIndex(2);
  // A width that is not a number yields 10,00, not the old 300,00; alignment index 2 is Centre.
  Child<QLineEdit>(&properties, "edWidth")->setText(QStringLiteral("широко"));
  column = properties.Column();
  QCOMPARE(QString::fromStdString(column.Caption), QStringLiteral("Сумма чисел"));
  QCOMPARE(column.Align, TExportAlign::Centre);
  QCOMPARE(QString::fromStdString(column.WidthText), QStringLiteral("10,00"));
  // The physical field stays Сумма though the caption changed.
  QCOMPARE(QString::fromStdString(column.PhysicalField), QStringLiteral("Сумма"));
}

void TFormExpExcelTest::ParameterFilesRoundTrip() {
  const QString file = QString::fromStdString((FDir->Path() / "mine.exp").string());
  auto first = Dialog(SampleTable());
  // The chooser gives the file only when saving, so this dialog can save but not load.
  first->SetFileChooser([&](bool save) { return save ? file : QString(); });
  Child<QLineEdit>(first.get(), "edNotes")->setText(QStringLiteral("Заметки"));
  Child<QSpinBox>(first.get(), "edFontSize")->setValue(14);
  // Unchecking Числа moves it last, which the loaded list must reproduce.
  SetChecked(*first, 1, false);
  first->SaveAction()->trigger();
  QVERIFY(std::filesystem::exists(FDir->Path() / "mine.exp"));

  auto second = Dialog(SampleTable());
  // The second dialog gets the file only when loading.
  second->SetFileChooser([&](bool save) { return save ? QString() : file; });
  second->LoadAction()->trigger();
  QCOMPARE(Child<QLineEdit>(second.get(), "edNotes")->text(), QStringLiteral("Заметки"));
  QCOMPARE(Child<QSpinBox>(second.get(), "edFontSize")->value(), 14);
  QCOMPARE(Fields(*second), QStringLiteral("Тираж+ Сумма+ Числа-"));
  // Neither saving nor loading reported an error.
  QVERIFY(FHost.MessagesOf(TMessageKind::Error).empty());
}

void TFormExpExcelTest::ExportSavesParametersAndOpensTheFile() {
  const std::filesystem::path reports = FDir->Path() / "Отчеты";
  // The runner acts as the user: a new folder, no creation date, orientation 1, Числа unchecked,
  // then OK.
  SetExportDialogRunner([&](TFormExpExcel& dialog) {
    Child<QLineEdit>(&dialog, "edFolder")->setText(QString::fromStdString(reports.string()));
    Child<QCheckBox>(&dialog, "DateCreateCheckBox")->setChecked(false);
    Child<QComboBox>(&dialog, "edOrientation")->setCurrentIndex(1);
    SetChecked(dialog, 1, false);
    dialog.accept();
    return true;
  });
  const testing::TTestTable table = SampleTable();
  QVERIFY(ExportTableToExcel(Context(), table, QStringLiteral("Архив тиражей"), {80, 80, 80}));
  QCOMPARE(FOpened.size(), std::size_t{1});
  // The workbook went into the new folder, which the export created, and was opened once.
  QCOMPARE(FOpened[0].parent_path(), reports);
  const testing::TXlsxSheet sheet = testing::ReadXlsxBack(FOpened[0]);
  QCOMPARE(QString::fromStdString(sheet.Title), QStringLiteral("Архив тиражей"));
  QCOMPARE(QString::fromStdString(sheet.Orientation), QStringLiteral("portrait"));
  QCOMPARE(QString::fromStdString(sheet.At(3, 2).Value), QStringLiteral("Сумма"));
  // With Числа left out the sheet has two columns, and Сумма heads the second.
  QCOMPARE(sheet.MaxColumn, 2);
  QCOMPARE(sheet.MaxRow, 7);
  // Every busy indication begun during the export has ended.
  QCOMPARE(FHost.BusyCount(), 0);

  // The settings file keeps the parameters of this table and the folder; the next dialog starts from them.
  const TIniFile saved(FDir->Path() / "Numvex_6aus49.ini");
  // The parameters of this table are saved with RestoreParameters set, and the folder under
  // EXPORT.
  QCOMPARE(QString::fromStdString(saved.ReadString("EXPORT_EXCEL_TFORMMAIN.LVTEST", "RestoreParameters", "")), "1");
  QCOMPARE(QString::fromStdString(saved.ReadString("EXPORT", "Folder", "")), QString::fromStdString(reports.string()));
  QString fieldsShown, folderShown, widthShown;
  // This runner only looks and cancels, showing that the next dialog starts from the saved
  // columns, folder and widths.
  SetExportDialogRunner([&](TFormExpExcel& dialog) {
    fieldsShown = Fields(dialog);
    folderShown = Child<QLineEdit>(&dialog, "edFolder")->text();
    widthShown = dialog.FieldList()->topLevelItem(0)->text(2);
    return false;
  });
  // Cancelling makes the export return false.
  QVERIFY(!ExportTableToExcel(Context(), table, QStringLiteral("Архив тиражей")));
  QCOMPARE(fieldsShown, QStringLiteral("Тираж+ Сумма+ Числа-"));
  QCOMPARE(folderShown, QString::fromStdString(reports.string()));
  QCOMPARE(widthShown, QStringLiteral("10,00"));
}

void TFormExpExcelTest::AWorkbookWithoutViewerIsNamedInAnInformationBox() {
  // An opener that fails does not fail the export: it returns true and tells the user where the
  // workbook is.
  SetExportFileOpener([](const std::filesystem::path&) { return false; });
  SetExportDialogRunner([&](TFormExpExcel& dialog) {
    Child<QLineEdit>(&dialog, "edFolder")->setText(QString::fromStdString(FDir->Path().string()));
    dialog.accept();
    return true;
  });
  QVERIFY(ExportTableToExcel(Context(), SampleTable(), QStringLiteral("Архив тиражей")));
  const auto information = FHost.MessagesOf(TMessageKind::Information);
  QCOMPARE(information.size(), std::size_t{1});
  // The workbook is named after the title with .xlsx.
  QVERIFY(QString::fromStdString(information[0]).contains(QStringLiteral("Архив тиражей.xlsx")));
  QVERIFY(std::filesystem::exists(FDir->Path() / "Архив тиражей.xlsx"));
}

void TFormExpExcelTest::CancelExportsNothing() {
  SetExportDialogRunner([](TFormExpExcel&) { return false; });
  QVERIFY(!ExportTableToExcel(Context(), SampleTable(), QStringLiteral("Архив тиражей")));
  // A cancelled export writes no settings file and opens nothing.
  QVERIFY(!std::filesystem::exists(FDir->Path() / "Numvex_6aus49.ini"));
  QVERIFY(FOpened.empty());
}

QTEST_MAIN(TFormExpExcelTest)
#include "form_exp_excel_test.moc"
