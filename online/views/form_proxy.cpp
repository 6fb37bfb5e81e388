// The dialog "Параметры proxy-сервера" (command EditProxy).
// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/views/form_proxy.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "support/views/qt_text.h"

namespace numvex {

namespace {

// Port shown when the stored port lies outside 1..65535; for example, a stored port of 0 or 70000
// shows as 80.
constexpr int DefaultPort = 80;
constexpr int FieldWidth = 260;

// Builds a line edit whose tooltip and placeholder both show the hint. The object name lets the
// field be found by name.
QLineEdit* TextField(const char* name, const QString& hint, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setToolTip(hint);
  field->setPlaceholderText(hint);
  field->setMinimumWidth(FieldWidth);
  return field;
}

// All three buttons get this dialog as parent. Qt's auto-exclusivity among sibling radio buttons
// therefore keeps at most one of them checked.
QRadioButton* ModeButton(const char* name, const QString& caption, bool checked, QWidget* parent) {
  auto* button = new QRadioButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setChecked(checked);
  return button;
}

}  // namespace

TFormProxy::TFormProxy(QWidget* parent, const TProxy& proxy, bool passwordPersistent) : QDialog(parent) {
  setObjectName("TFormProxy");
  setWindowTitle(tr("Параметры proxy-сервера"));
  // The stored proxy's effective mode decides which of the three buttons starts checked.
  const TProxyMode mode = proxy.EffectiveMode();
  FOff = ModeButton("rbProxyOff", tr("Не использовать proxy-сервер"), mode == TProxyMode::Off, this);
  FAuto =
      ModeButton("rbProxyAuto", tr("Автоматический поиск сервера (возможны задержки)"), mode == TProxyMode::Auto, this);
  FManual = ModeButton("rbProxyManual", tr("Ручной выбор proxy-сервера:"), mode == TProxyMode::Manual, this);
  FServer = TextField("edServer", tr("Имя или адрес сервера"), this);
  FServer->setText(ToQt(proxy.Server));
  FPort = new QSpinBox(this);
  FPort->setObjectName("edPort");
  FPort->setRange(1, 65535);
  // The port is not left to QSpinBox, which would clamp 70000 to 65535. An out-of-range port falls
  // back to DefaultPort instead.
  FPort->setValue(proxy.Port >= 1 && proxy.Port <= 65535 ? proxy.Port : DefaultPort);
  FUsername = TextField("edUsername", tr("Имя пользователя (не обязательно)"), this);
  FUsername->setText(ToQt(proxy.Username));
  FPassword = TextField("edPassword", tr("Пароль (не обязательно)"), this);
  FPassword->setEchoMode(QLineEdit::Password);
  // The stored password is filled in, though masked, so pressing OK without editing hands the same
  // password back.
  FPassword->setText(ToQt(proxy.Password));
  FPasswordNote =
      new QLabel(tr("Хранилище паролей системы недоступно: пароль будет действовать только до завершения работы "
                    "программы."),
                 this);
  FPasswordNote->setObjectName("lbPasswordNote");
  FPasswordNote->setWordWrap(true);
  // The note about a session-only password is shown only when the settings cannot keep the
  // password.
  FPasswordNote->setVisible(!passwordPersistent);

  auto* fields = new QFormLayout;
  fields->addRow(tr("Имя или адрес сервера:"), FServer);
  fields->addRow(tr("Порт:"), FPort);
  fields->addRow(tr("Имя пользователя:"), FUsername);
  fields->addRow(tr("Пароль:"), FPassword);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // Only the Cancel caption is replaced; OK keeps Qt's default text.
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("Отмена"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  for (QRadioButton* button : {FOff, FAuto, FManual}) {
    layout->addWidget(button);
    // clicked fires on user interaction only, not on setChecked, so each click re-evaluates which
    // fields are enabled.
    connect(button, &QRadioButton::clicked, this, &TFormProxy::UpdateFields);
  }
  layout->addLayout(fields);
  layout->addWidget(FPasswordNote);
  layout->addWidget(buttons);
  // Initial sync. Without it, the four fields would stay enabled even when Off or Auto starts
  // checked.
  UpdateFields();
}

void TFormProxy::changeEvent(QEvent* event) {
  // Re-syncs whenever the dialog becomes active, covering a button checked through code, which
  // emits no clicked.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) UpdateFields();
  QDialog::changeEvent(event);
}

void TFormProxy::UpdateFields() {
  // Disabling keeps the fields' contents, so Server, Port, Username and Password still return them
  // after OK.
  const bool manual = FManual->isChecked();
  for (QWidget* field : std::initializer_list<QWidget*>{FServer, FPort, FUsername, FPassword})
    field->setEnabled(manual);
}

TProxyMode TFormProxy::Mode() const {
  // Manual is tested first. Otherwise Off when checked, and any other state, including no button
  // checked, reads as Auto.
  if (FManual->isChecked()) return TProxyMode::Manual;
  return FOff->isChecked() ? TProxyMode::Off : TProxyMode::Auto;
}

// Only the server name is trimmed; user name and password keep surrounding spaces.
std::string TFormProxy::Server() const { return FromQt(FServer->text().trimmed()); }
int TFormProxy::Port() const { return FPort->value(); }
std::string TFormProxy::Username() const { return FromQt(FUsername->text()); }
std::string TFormProxy::Password() const { return FromQt(FPassword->text()); }

bool EditProxySettings(QWidget* parent, TProxySettings& settings) {
  TFormProxy dialog(parent, settings.Proxy(), settings.PasswordPersistent());
  // exec blocks until OK or Cancel. Only an accepted dialog hands the five values to Edit, and any
  // exception from Edit leaves this function uncaught.
  if (dialog.exec() != QDialog::Accepted) return false;
  settings.Edit(dialog.Mode(), dialog.Server(), dialog.Port(), dialog.Username(), dialog.Password());
  return true;
}

}  // namespace numvex
