// The interface language as the program sets it up before its first window: Russian with Qt's own
// texts and the Russian locale, a module that switches captions and engine texts, a broken module,
// the "no-language" switch and the menu "Язык интерфейса".
#include "support/views/interface_language.h"

#include <QDateEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>
#include <clocale>

#include "core/draw_helpers.h"
#include "support/languages.h"
#include "support/recording_host.h"
#include "support/translation.h"
#include "support/views/language_menu.h"
#include "support_lib/record_fixture.h"
#include "support_lib/test_data.h"
#include "workspace/views/form_draw.h"

using namespace numvex;
using numvex::testing::TTempDir;

namespace {

QString QtText(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

QStringList Items(const QMenu& menu) {
  QStringList items;
  for (QAction* item : menu.actions()) items << item->text() + (item->isChecked() ? "*" : "");
  return items;
}

}  // namespace

class TInterfaceLanguageTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  // Each test's language setup is reset to BaseLcid, so the translators and locale one test
  // installs do not carry into the next. init gives every test a new temporary folder.
  void cleanup() { SetUpInterfaceLanguage(FDir->Path(), BaseLcid); }
  void WithoutModulesTheInterfaceIsRussian();
  void TheBuiltInQtTextsAreRussian();
  void AModuleSwitchesCaptionsAndEngineTexts();
  void ABrokenModuleFallsBackToRussian();
  void NoLanguageForcesRussian();
  void TheMenuListsTheLanguagesAndRestartsForAnother();

 private:
  void InstallTestModule() {
    std::filesystem::copy_file(std::filesystem::path(NUMVEX_TEST_MODULES) / "Numvex_6aus49_ENU.lng",
                               FDir->Path() / "Numvex_6aus49_ENU.lng");
  }
  std::unique_ptr<TTempDir> FDir;
};

void TInterfaceLanguageTest::init() { FDir = std::make_unique<TTempDir>(); }

void TInterfaceLanguageTest::WithoutModulesTheInterfaceIsRussian() {
  // This adopts the environment's numeric locale, which may use a comma. The check below shows the
  // setup brings the decimal point back to ".".
  std::setlocale(LC_NUMERIC, "");
  // With no module in the folder, the default setting ends in BaseLcid without an error.
  const TLanguageSetup setup = SetUpInterfaceLanguage(FDir->Path(), DefaultLanguageSetting);
  QCOMPARE(setup.Lcid, BaseLcid);
  QVERIFY(setup.Error.isEmpty());
  QCOMPARE(CurrentLcid(), BaseLcid);
  QCOMPARE(QString::fromLatin1(std::localeconv()->decimal_point), QStringLiteral("."));
  QCOMPARE(QLocale().language(), QLocale::Russian);
  QCOMPARE(QtText("QPlatformTheme", "&Yes"), QStringLiteral("&Да"));
  QCOMPARE(QtText("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
  QCOMPARE(QtText("QFileDialog", "Look in:"), QStringLiteral("Перейти к:"));
  // A question box shows Russian buttons.
  QMessageBox box(QMessageBox::Question, QStringLiteral("Подтверждение"), QStringLiteral("?"),
                  QMessageBox::Yes | QMessageBox::No);
  QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Да"));
  QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("&Нет"));
  // The draw dialog's date reads as a Russian reader expects.
  TRecordingHost host;
  TFormDraw dialog(nullptr, host, QStringLiteral("Изменить"),
                   testing::MakeDraw(5061, {1, 2, 3, 4, 5, 6}, 0, "2026-10-24"));
  QCOMPARE(dialog.findChild<QDateEdit*>("edDrawDate")->text(), QStringLiteral("суббота, 24 октября 2026 г."));
  // Without a module, TranslateText returns its source text unchanged.
  QCOMPARE(TranslateText("numvex", "Языковый модуль \"%s\" не найден!"),
           std::string("Языковый модуль \"%s\" не найден!"));
}

void TInterfaceLanguageTest::TheBuiltInQtTextsAreRussian() {
  QTranslator builtIn;
  // The Russian Qt texts are loaded from the program's resources, so they exist without any file
  // on disk.
  QVERIFY(builtIn.load(QStringLiteral(":/translations/qt_fallback_ru.qm")));
  QCOMPARE(builtIn.translate("QPlatformTheme", "&No"), QStringLiteral("&Нет"));
  QCOMPARE(builtIn.translate("QFileDialog", "File &name:"), QStringLiteral("&Имя файла:"));
}

void TInterfaceLanguageTest::AModuleSwitchesCaptionsAndEngineTexts() {
  InstallTestModule();
  // The installed ENU module answers 1033. The menu test lists it as "English (United States)".
  const TLanguageSetup setup = SetUpInterfaceLanguage(FDir->Path(), 1033);
  QCOMPARE(setup.Lcid, 1033);
  QVERIFY(setup.Error.isEmpty());
  QCOMPARE(CurrentLcid(), 1033);
  QCOMPARE(QLocale().language(), QLocale::English);
  TRecordingHost host;
  TLanguageMenu menu(nullptr, host, FDir->Path(), {});
  QCOMPARE(menu.title(), QStringLiteral("Interface language"));
  QCOMPARE(TranslateText("numvex", "Языковый модуль \"%s\" не найден!"),
           std::string("Language module \"%s\" not found!"));
  // A text the module leaves untranslated stays Russian.
  QCOMPARE(TranslateText("numvex", "Комбинаций: %n из %0:d"), std::string("Комбинаций: %n из %0:d"));
  QCOMPARE(QtText("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));

  // Switching back in the same process replaces both the module's captions and Qt's own texts. A
  // menu built afterwards, and the Qt "&Yes" text, are Russian again.
  SetUpInterfaceLanguage(FDir->Path(), BaseLcid);
  TLanguageMenu russian(nullptr, host, FDir->Path(), {});
  QCOMPARE(russian.title(), QStringLiteral("Язык интерфейса"));
  QCOMPARE(QtText("QPlatformTheme", "&Yes"), QStringLiteral("&Да"));
}

void TInterfaceLanguageTest::ABrokenModuleFallsBackToRussian() {
  // A file with a module's name but content that is not a module. Asking for 1031 must fall back
  // to BaseLcid.
  testing::WriteFileBytes(FDir->Path() / "Numvex_6aus49_DEU.lng", "MZ\x90 not a module");
  const TLanguageSetup setup = SetUpInterfaceLanguage(FDir->Path(), 1031);
  QCOMPARE(setup.Lcid, BaseLcid);
  const QString expected = QStringLiteral("Не удалось загрузить языковый модуль \"%1\"!\r\r")
                               .arg(QString::fromStdString((FDir->Path() / "Numvex_6aus49_DEU.lng").string()));
  // Only the start of the error, the path followed by two "\r", is fixed; whatever follows is not
  // checked.
  QVERIFY2(setup.Error.startsWith(expected), qPrintable(setup.Error));
  QCOMPARE(CurrentLcid(), BaseLcid);
  QCOMPARE(QtText("QPlatformTheme", "&Yes"), QStringLiteral("&Да"));
  QCOMPARE(TranslateText("numvex", "Готово"), std::string("Готово"));
}

void TInterfaceLanguageTest::NoLanguageForcesRussian() {
  InstallTestModule();
  // The no-language switch is on, so the English module and the wanted 1033 are both ignored.
  const TLanguageSetup setup = SetUpInterfaceLanguage(FDir->Path(), WantedLanguage(true, 1033));
  QCOMPARE(setup.Lcid, BaseLcid);
  TRecordingHost host;
  QCOMPARE(TLanguageMenu(nullptr, host, FDir->Path(), {}).title(), QStringLiteral("Язык интерфейса"));
}

void TInterfaceLanguageTest::TheMenuListsTheLanguagesAndRestartsForAnother() {
  TRecordingHost host;
  std::vector<int> stored;
  int restarts = 0;
  bool idle = true;
  // The three hooks are: whether the program is idle, where a chosen LCID is stored, and how a
  // restart is requested. They record into the locals checked below.
  const TLanguageMenuHooks hooks{[&] { return idle; }, [&](int lcid) { stored.push_back(lcid); }, [&] { ++restarts; }};
  // With only the built-in language, the menu has one item, checked ("*").
  QCOMPARE(Items(TLanguageMenu(nullptr, host, FDir->Path(), hooks)), QStringList{"Русский*"});

  InstallTestModule();
  TLanguageMenu menu(nullptr, host, FDir->Path(), hooks);
  QCOMPARE(Items(menu), (QStringList{"English (United States)", "Русский*"}));
  QCOMPARE(menu.actions()[0]->statusTip(), QStringLiteral("English (United States)"));
  menu.Choose(BaseLcid);  // the language in use: nothing happens
  QVERIFY(stored.empty());
  QCOMPARE(restarts, 0);
  // Choosing a language other than the current one stores its LCID first, then asks for one
  // restart.
  menu.actions()[0]->trigger();
  QCOMPARE(stored, std::vector<int>{1033});
  QCOMPARE(restarts, 1);

  // The module is removed after the menu was built. Choosing it now reports the missing file, with
  // its full path, as one error, and no restart follows.
  std::filesystem::remove(FDir->Path() / "Numvex_6aus49_ENU.lng");
  menu.Choose(1033);
  QCOMPARE(host.MessagesOf(TMessageKind::Error).size(), std::size_t{1});
  QCOMPARE(QString::fromStdString(host.MessagesOf(TMessageKind::Error)[0]),
           QStringLiteral("Языковый модуль \"%1\" не найден!")
               .arg(QString::fromStdString((FDir->Path() / "Numvex_6aus49_ENU.lng").string())));
  QCOMPARE(restarts, 1);

  // Once the idle hook returns false, refreshing the items disables the language entry.
  idle = false;
  menu.UpdateItems();
  QVERIFY(!menu.actions()[0]->isEnabled());
}

QTEST_MAIN(TInterfaceLanguageTest)
#include "interface_language_test.moc"
