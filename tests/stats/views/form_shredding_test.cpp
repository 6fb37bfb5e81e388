// The dialog "Методы шинковки" and the command "Формулы шинковки" of the main window, as a user drives
// them over the real archive.
#include "stats/views/form_shredding.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include "stats/framework/statistics_session.h"
#include "stats/views/stats_item_model.h"
#include "stats/views/stats_tab.h"
#include "support/ini_file.h"
#include "workspace/views/window_run.h"
#include "workspace/workspace.h"

using namespace numvex;
using numvex::testing::TWindowRun;

namespace {

/// When the dialog opens: the fields get these texts and digits (empty: unchanged), then OK or Cancel.
void AnswerDialog(std::array<QString, 3> formulas, std::array<int, 3> digits, bool accept) {
  // Uses a zero-delay timer because the command opens the dialog in its own modal loop, and the
  // queued lambda runs inside that loop. This function must therefore be called before the
  // trigger, and the arrays are captured by value because it has returned by then.
  QTimer::singleShot(0, [=] {
    // The dialog is found as the active modal widget; when there is none, QVERIFY records the
    // failure and leaves the lambda without touching any field.
    auto* dialog = qobject_cast<TFormShredding*>(QApplication::activeModalWidget());
    QVERIFY(dialog != nullptr);
    for (int i = 0; i < 3; ++i) {
      // A null QString leaves the field as it is; otherwise the old text is selected first, so the
      // typed keys replace it as a user's typing would.
      if (!formulas[static_cast<std::size_t>(i)].isNull()) {
        dialog->FormulaField(i)->selectAll();
        QTest::keyClicks(dialog->FormulaField(i), formulas[static_cast<std::size_t>(i)]);
      }
      // Zero means unchanged; a value outside the spin box's range is clamped by QSpinBox, as the
      // standalone dialog check shows with 9 becoming 5.
      if (digits[static_cast<std::size_t>(i)] > 0)
        dialog->DigitsField(i)->setValue(digits[static_cast<std::size_t>(i)]);
    }
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    // Closing through the real OK or Cancel button runs the same accept or reject path as a user's
    // click.
    buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
  });
}

}  // namespace

// QtTest runs these slots in declaration order over one window, and each builds on the last:
// Cancel expects the configured formula, OK then sets n1/7, and the last slot replaces it with
// n2/7.
class TFormShreddingTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void cleanupTestCase();
  void DialogShowsTheFormulasAndTheirDigits();
  void CancelChangesNothing();
  void OkRenamesTheMethodsAndEvaluatesTheNewFormula();
  void AnUnwritableSettingsFileIsReportedAndTheFormulasStayInUse();

 private:
  TStatsTab* Tab() const { return FRun->Window->StatsTab(); }
  TStatisticsSession& Session() const { return FRun->Window->Statistics(); }
  QString MethodName(const char* code) const;
  std::set<QString> ShownValues() const;

  // Declared before FRun, so with reverse-order destruction the folder outlives the window whose
  // files it holds.
  std::unique_ptr<numvex::testing::TTempDir> FFolder;
  std::unique_ptr<TWindowRun> FRun;
};

// Evaluates SHR1 once with length 300, so later slots can check how captions and shown values
// change after the formulas do.
void TFormShreddingTest::initTestCase() {
  FFolder = std::make_unique<numvex::testing::TTempDir>();
  numvex::testing::OpenOverRealArchive(FRun, FFolder->Path(), {1200, 800});
  QVERIFY(Tab()->SelectMethod("SHR1"));
  Tab()->LengthField()->setValue(300);
  FRun->Trigger("DrawsStatCalc");
}

void TFormShreddingTest::cleanupTestCase() { FRun.reset(); }

// Matches the item data, which is the method code, because the item text is the caption these
// tests expect to change; returns an empty string when no item carries the code.
QString TFormShreddingTest::MethodName(const char* code) const {
  QComboBox* methods = Tab()->MethodField();
  for (int i = 0; i < methods->count(); ++i)
    if (methods->itemData(i).toString() == QString::fromLatin1(code)) return methods->itemText(i);
  return {};
}

// A set, so the check ignores the list's order and any repeated values.
std::set<QString> TFormShreddingTest::ShownValues() const {
  std::set<QString> values;
  for (int row = 0; row < Tab()->Model()->rowCount(); ++row)
    values.insert(Tab()->Model()->index(row, 0).data().toString());
  return values;
}

void TFormShreddingTest::DialogShowsTheFormulasAndTheirDigits() {
  TFormShredding dialog(nullptr, {"(n1+n2+n3)/(n4+n5+n6)", "n2/7", "p1/t1"}, {2, 5, 1});
  QCOMPARE(dialog.windowTitle(), QStringLiteral("Методы шинковки"));
  QCOMPARE(dialog.FormulaField(1)->objectName(), QStringLiteral("edFormula2"));
  QCOMPARE(dialog.FormulaField(2)->text(), QStringLiteral("p1/t1"));
  QCOMPARE(dialog.FormulaField(0)->toolTip(), QStringLiteral("Используемая формула"));
  QCOMPARE(dialog.DigitsField(2)->objectName(), QStringLiteral("edDigits3"));
  QCOMPARE(dialog.DigitsField(1)->value(), 5);
  QCOMPARE(dialog.DigitsField(0)->minimum(), 1);
  QCOMPARE(dialog.DigitsField(0)->maximum(), 5);
  QCOMPARE(dialog.DigitsField(0)->toolTip(), QStringLiteral("Количество используемых знаков после запятой"));
  QStringList labels;
  for (auto* label : dialog.findChildren<QLabel*>()) labels << label->text();
  QVERIFY(labels.contains(QStringLiteral("Формула 3:")));
  QVERIFY(
      labels.contains(QStringLiteral("Используемые переменные:\nn1, n2, n3, ..., nX - числа текущего тиража\n"
                                     "p1, p2, p3, ..., pX - числа предыдущего тиража")));
  // What is typed comes back unchecked; digits stay within 1..5.
  dialog.FormulaField(0)->setText(QStringLiteral("n1/("));
  // The spin box clamps 9 to its maximum of 5, while the unparsable formula text comes back
  // exactly as typed.
  dialog.DigitsField(0)->setValue(9);
  QCOMPARE(dialog.Formulas()[0], std::string("n1/("));
  QCOMPARE(int(dialog.Digits()[0]), 5);
}

void TFormShreddingTest::CancelChangesNothing() {
  QCOMPARE(FRun->Action("EditShredding")->text(), QStringLiteral("Формулы шинковки"));
  QCOMPARE(FRun->Action("EditShredding")->statusTip(), QStringLiteral("Редактирование формул для методов шинковки"));
  const QString before = MethodName("SHR1");
  AnswerDialog({QStringLiteral("n1/7"), {}, {}}, {3, 0, 0}, false);
  FRun->Trigger("EditShredding");
  QCOMPARE(MethodName("SHR1"), before);
  QCOMPARE(Session().Registry().Config.Formulas[0], std::string("(n1+n2+n3)/(n4+n5+n6)"));
}

// Field 1 gets n1/7 with three digits, field 2 stays, and field 3 gets N6/p6 with one digit; the
// caption shows the formula as typed, capital N included.
void TFormShreddingTest::OkRenamesTheMethodsAndEvaluatesTheNewFormula() {
  AnswerDialog({QStringLiteral("n1/7"), {}, QStringLiteral("N6/p6")}, {3, 0, 1}, true);
  FRun->Trigger("EditShredding");
  QCOMPARE(MethodName("SHR1"), QStringLiteral("{ shr } Метод шинковки 1: n1/7 [ SNG ]"));
  QCOMPARE(MethodName("SHR3"), QStringLiteral("{ shr } Метод шинковки 3: N6/p6 [ SNG ]"));
  QCOMPARE(Tab()->SelectedMethod(), QStringLiteral("SHR1"));
  // The settings file holds the new formulas; the list shows the decimals of n1 / 7 to three places.
  const TIniFile settings(FFolder->Path() / "Numvex_6aus49.ini");
  QCOMPARE(settings.ReadString("SHREDDING", "Formula1", ""), std::string("n1/7"));
  QCOMPARE(settings.ReadInteger("SHREDDING", "Formula1Digits", 0), 3);
  QCOMPARE(settings.ReadInteger("SHREDDING", "Formula3Digits", 0), 1);
  // Truncated, not rounded: n1 runs over 1..49, so n1/7 leaves remainders 0..6, and 2/7 = 0.285714
  // shows as 285 while 6/7 = 0.857142 shows as 857.
  const std::set<QString> sevenths = {"0", "142", "285", "428", "571", "714", "857"};
  QCOMPARE(ShownValues(), sevenths);
  QVERIFY(FRun->Window->Host().IsIdle());
}

void TFormShreddingTest::AnUnwritableSettingsFileIsReportedAndTheFormulasStayInUse() {
  const auto settings = FFolder->Path() / "Numvex_6aus49.ini";
  std::filesystem::remove(settings);
  // A directory under the settings file's name makes the write fail; it is removed again at the
  // end of the slot.
  std::filesystem::create_directory(settings);
  // Clears earlier messages so that Asked finds only those raised by this command.
  FRun->Messages.clear();
  AnswerDialog({QStringLiteral("n2/7"), {}, {}}, {2, 0, 0}, true);
  FRun->Trigger("EditShredding");
  QVERIFY(FRun->Asked(QStringLiteral("Ошибка записи в файл конфигурации!")));
  QCOMPARE(MethodName("SHR1"), QStringLiteral("{ shr } Метод шинковки 1: n2/7 [ SNG ]"));
  // Despite the failed write, the new formula is taken into the registry as well as the caption.
  QCOMPARE(Session().Registry().Config.Formulas[0], std::string("n2/7"));
  QVERIFY(FRun->Window->Host().IsIdle());
  std::filesystem::remove(settings);
}

QTEST_MAIN(TFormShreddingTest)
#include "form_shredding_test.moc"
