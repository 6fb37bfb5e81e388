// The information dialog of the first start ("Справочная информация") and "О программе".
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <filesystem>

class QCheckBox;
class QPushButton;

namespace numvex {

class TFormFirstRun : public QDialog {
  Q_OBJECT
 public:
  /// The help button is enabled only when the help file exists.
  TFormFirstRun(QWidget* parent, const std::filesystem::path& helpFile);
  /// "Больше не показывать данный диалог" ticked.
  bool DoNotShowAgain() const;
  QPushButton* HelpButton() const { return FHelp; }
  QCheckBox* DoNotShowField() const { return FDoNotShow; }

 private:
  QPushButton* FHelp;
  QCheckBox* FDoNotShow;
};

class TFormAbout : public QDialog {
  Q_OBJECT
 public:
  TFormAbout(QWidget* parent, const QString& title, const QString& version);
};

/// Opens an address in the default browser when it begins with http://, https://, ftp:// or ftps://.
bool OpenWebAddress(const QString& address);

}  // namespace numvex
