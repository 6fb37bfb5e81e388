// The dialog "Параметры proxy-сервера" as a user fills it, and the keychain store of the password.
#include "online/views/form_proxy.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "online/views/keychain_secret_store.h"
#include "support/ini_file.h"
#include "support/recording_host.h"
#include "support_lib/memory_secret_store.h"
#include "support_lib/test_data.h"

using namespace numvex;
using numvex::testing::ReadFileBytes;
using numvex::testing::TMemorySecretStore;
using numvex::testing::TTempDir;
using numvex::testing::WriteFileBytes;

namespace {

// Proxy settings over a settings file of a fresh folder.
struct TProxyFolder {
  TTempDir Dir;
  TRecordingHost Host;
  TMemorySecretStore Store;
  std::unique_ptr<TIniFile> Ini;
  std::unique_ptr<TProxySettings> Settings;

  // The text is written before the INI object is made, so the settings load exactly what the test
  // gave; withStore false passes a null store, which makes the password last only for the session.
  explicit TProxyFolder(const std::string& text, bool withStore = true) {
    WriteFileBytes(File(), text);
    Ini = std::make_unique<TIniFile>(File());
    Settings = std::make_unique<TProxySettings>(Host, *Ini, withStore ? &Store : nullptr);
    Settings->Load();
  }
  // Every folder uses the same file name inside its own temporary directory, so folders in one
  // test do not share a file.
  std::filesystem::path File() const { return Dir / "Numvex_6aus49.ini"; }
};

// Clicks a radio button on its circle, as a user does (its middle may lie past its text).
void Click(QRadioButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2)); }

bool FieldsEnabled(const TFormProxy& dialog) {
  return dialog.ServerField()->isEnabled() && dialog.PortField()->isEnabled() && dialog.UsernameField()->isEnabled() &&
         dialog.PasswordField()->isEnabled();
}

// Not the negation of FieldsEnabled: a mix of enabled and disabled fields fails both checks.
bool FieldsDisabled(const TFormProxy& dialog) {
  return !dialog.ServerField()->isEnabled() && !dialog.PortField()->isEnabled() &&
         !dialog.UsernameField()->isEnabled() && !dialog.PasswordField()->isEnabled();
}

// Fills the open proxy dialog with the function, then presses OK (or Cancel).
void AnswerProxyDialog(std::function<void(TFormProxy&)> fill, bool ok = true) {
  // The zero-delay timer runs once the event loop turns, by which time the dialog opened by
  // EditProxySettings is the active modal widget; it must therefore be queued before
  // EditProxySettings is called.
  QTimer::singleShot(0, [fill = std::move(fill), ok] {
    auto* dialog = qobject_cast<TFormProxy*>(QApplication::activeModalWidget());
    // On failure QVERIFY returns from the lambda, so neither fill nor accept or reject runs on a
    // null dialog.
    QVERIFY(dialog);
    fill(*dialog);
    if (ok) {
      // Accepting or rejecting ends the modal dialog, and EditProxySettings returns according to
      // which was chosen.
      dialog->accept();
    } else {
      dialog->reject();
    }
  });
}

}  // namespace

class TFormProxyTest : public QObject {
  Q_OBJECT
 private slots:
  void ModesOfTheFileCheckTheirButtons();
  void FieldsFollowTheManualMode();
  void ManualProxyIsSavedWithoutItsPassword();
  void AutomaticModeEmptiesTypedFields();
  void CancelChangesNothing();
  void SessionOnlyPasswordIsAnnounced();
  void KeychainAnswersOrIsUnavailable();
};

void TFormProxyTest::ModesOfTheFileCheckTheirButtons() {
  struct TCase {
    const char* Text;
    const char* Checked;
  };
  // Mode 1 checks Auto, a server without a mode checks Manual, and an unknown mode such as 5
  // checks Off.
  const TCase cases[] = {{"", "rbProxyOff"},
                         {"[PROXY]\nProxyMode=1\n", "rbProxyAuto"},
                         {"[PROXY]\nProxyServer=proxy.lan\nProxyPort=3128\n", "rbProxyManual"},
                         {"[PROXY]\nProxyMode=5\nProxyServer=proxy.lan\n", "rbProxyOff"}};
  for (const TCase& c : cases) {
    TProxyFolder folder(c.Text);
    // The third argument tells the dialog whether the password outlives the session; true matches
    // a folder with a store.
    TFormProxy dialog(nullptr, folder.Settings->Proxy(), true);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Параметры proxy-сервера"));
    auto* checked = dialog.findChild<QRadioButton*>(QString::fromLatin1(c.Checked));
    QVERIFY2(checked && checked->isChecked(), c.Text);
  }
  TProxyFolder manual("[PROXY]\nProxyServer=proxy.lan\nProxyPort=3128\nProxyUsername=ivan\n");
  TFormProxy dialog(nullptr, manual.Settings->Proxy(), true);
  QCOMPARE(dialog.ServerField()->text(), QStringLiteral("proxy.lan"));
  QCOMPARE(dialog.PortField()->value(), 3128);
  QCOMPARE(dialog.UsernameField()->text(), QStringLiteral("ivan"));
  QCOMPARE(dialog.PasswordField()->echoMode(), QLineEdit::Password);
  QCOMPARE(dialog.ServerField()->toolTip(), QStringLiteral("Имя или адрес сервера"));
  QCOMPARE(dialog.PortField()->minimum(), 1);
  QCOMPARE(dialog.PortField()->maximum(), 65535);
  // A stored port of 0 shows as 80 in the spin box, whose range starts at 1.
  TProxyFolder automatic("[PROXY]\nProxyMode=1\nProxyPort=0\n");
  QCOMPARE(TFormProxy(nullptr, automatic.Settings->Proxy(), true).PortField()->value(), 80);
}

void TFormProxyTest::FieldsFollowTheManualMode() {
  TProxyFolder folder("");
  TFormProxy dialog(nullptr, folder.Settings->Proxy(), true);
  // The dialog is shown so that the buttons are laid out before Click uses their height.
  dialog.show();
  QVERIFY(FieldsDisabled(dialog));
  Click(dialog.ProxyManual());
  QVERIFY(dialog.ProxyManual()->isChecked());
  QVERIFY(FieldsEnabled(dialog));
  Click(dialog.ProxyAuto());
  QVERIFY(FieldsDisabled(dialog));
}

void TFormProxyTest::ManualProxyIsSavedWithoutItsPassword() {
  TProxyFolder folder("");
  AnswerProxyDialog([](TFormProxy& dialog) {
    Click(dialog.ProxyManual());
    QTest::keyClicks(dialog.ServerField(), "proxy.lan");
    dialog.PortField()->setValue(3128);
    QTest::keyClicks(dialog.UsernameField(), "ivan");
    dialog.PasswordField()->setText(QStringLiteral("Пароль-42"));
  });
  // True means the dialog was accepted; by then the settings are already saved, as Saved and the
  // file show.
  QVERIFY(EditProxySettings(nullptr, *folder.Settings));
  const TProxy& proxy = folder.Settings->Proxy();
  QCOMPARE(proxy.Mode, 2);
  QCOMPARE(QString::fromStdString(proxy.Server), QStringLiteral("proxy.lan"));
  QCOMPARE(proxy.Port, 3128);
  QVERIFY(proxy.Saved);
  const std::string text = ReadFileBytes(folder.File());
  QVERIFY2(text.find("ProxyServer=proxy.lan") != std::string::npos, text.c_str());
  QVERIFY(text.find("Пароль-42") == std::string::npos);
  QVERIFY(text.find("ProxyPassword") == std::string::npos);
  // Exactly one secret is stored, under a key the test does not fix, so only its value is
  // compared.
  QCOMPARE(folder.Store.Secrets.size(), std::size_t(1));
  QCOMPARE(QString::fromStdString(folder.Store.Secrets.begin()->second), QStringLiteral("Пароль-42"));
}

void TFormProxyTest::AutomaticModeEmptiesTypedFields() {
  TProxyFolder folder("[PROXY]\nProxyServer=proxy.lan\nProxyPort=3128\nProxyUsername=ivan\n");
  AnswerProxyDialog([](TFormProxy& dialog) {
    // A password typed before switching to Auto must not survive: no secret reaches the store.
    QTest::keyClicks(dialog.PasswordField(), "typed");
    Click(dialog.ProxyAuto());
  });
  QVERIFY(EditProxySettings(nullptr, *folder.Settings));
  const TProxy& proxy = folder.Settings->Proxy();
  QCOMPARE(proxy.Mode, 1);
  QVERIFY(proxy.Server.empty() && proxy.Username.empty() && proxy.Password.empty());
  QCOMPARE(proxy.Port, 0);
  QVERIFY(ReadFileBytes(folder.File()).find("proxy.lan") == std::string::npos);
  QVERIFY(folder.Store.Secrets.empty());
}

void TFormProxyTest::CancelChangesNothing() {
  const std::string text = "[PROXY]\nProxyMode=0\n";
  TProxyFolder folder(text);
  AnswerProxyDialog([](TFormProxy& dialog) { Click(dialog.ProxyManual()); }, false);
  // Cancel returns false and leaves mode and file untouched, although Manual had been clicked.
  QVERIFY(!EditProxySettings(nullptr, *folder.Settings));
  QCOMPARE(folder.Settings->Proxy().Mode, 0);
  QCOMPARE(ReadFileBytes(folder.File()), text);
}

void TFormProxyTest::SessionOnlyPasswordIsAnnounced() {
  TProxyFolder withStore("");
  TFormProxy kept(nullptr, withStore.Settings->Proxy(), withStore.Settings->PasswordPersistent());
  kept.show();
  // isVisible is true only for a shown dialog, hence the show calls before each check of the note.
  QVERIFY(!kept.PasswordNote()->isVisible());
  TProxyFolder withoutStore("", false);
  TFormProxy sessionOnly(nullptr, withoutStore.Settings->Proxy(), withoutStore.Settings->PasswordPersistent());
  sessionOnly.show();
  QVERIFY(sessionOnly.PasswordNote()->isVisible());
  QVERIFY(sessionOnly.PasswordNote()->text().contains(QStringLiteral("только до завершения работы программы")));
  // grab renders the dialog with its note into an image; only a non-null result is required.
  const QImage shot = sessionOnly.grab().toImage();
  QVERIFY(!shot.isNull());
}

void TFormProxyTest::KeychainAnswersOrIsUnavailable() {
  // Whatever this machine has: a keychain that answers keeps a secret; none makes the store unavailable
  // quickly and the program falls back to the session.
  TKeychainSecretStore store(QStringLiteral("Numvex_6aus49 test"));
  QElapsedTimer timer;
  timer.start();
  const bool available = store.Available();
  // Asking for availability must end within 25 seconds even when no keychain service answers.
  QVERIFY(timer.elapsed() < 25000);
  if (!available) return;
  // The process id in the key keeps test runs at the same time from touching each other's entry.
  const std::string key = "test " + std::to_string(QCoreApplication::applicationPid());
  store.Write(key, "secret");
  QCOMPARE(store.Read(key).value_or(""), std::string("secret"));
  store.Erase(key);
  // After Erase, Read must return an empty optional.
  QVERIFY(!store.Read(key));
}

QTEST_MAIN(TFormProxyTest)
#include "form_proxy_test.moc"
