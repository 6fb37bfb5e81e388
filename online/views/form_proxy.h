// The dialog "Параметры proxy-сервера" (command EditProxy).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "online/proxy_settings.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace numvex {

/// Three modes and the four fields of a manual proxy; the fields are enabled only for the manual
/// mode. Without a secret store a note says that the password lasts for the session only.
class TFormProxy : public QDialog {
  Q_OBJECT
 public:
  TFormProxy(QWidget* parent, const TProxy& proxy, bool passwordPersistent);

  /// The chosen mode: manual, off, otherwise automatic.
  TProxyMode Mode() const;
  std::string Server() const;
  int Port() const;
  std::string Username() const;
  std::string Password() const;

  QRadioButton* ProxyOff() const { return FOff; }
  QRadioButton* ProxyAuto() const { return FAuto; }
  QRadioButton* ProxyManual() const { return FManual; }
  QLineEdit* ServerField() const { return FServer; }
  QSpinBox* PortField() const { return FPort; }
  QLineEdit* UsernameField() const { return FUsername; }
  QLineEdit* PasswordField() const { return FPassword; }
  QLabel* PasswordNote() const { return FPasswordNote; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void UpdateFields();

  QRadioButton* FOff;
  QRadioButton* FAuto;
  QRadioButton* FManual;
  QLineEdit* FServer;
  QSpinBox* FPort;
  QLineEdit* FUsername;
  QLineEdit* FPassword;
  QLabel* FPasswordNote;
};

/// The command EditProxy: the dialog over the settings; OK takes the fields over and saves them
/// (errors are thrown to the command's guard). False when the user cancelled.
bool EditProxySettings(QWidget* parent, TProxySettings& settings);

}  // namespace numvex
