// The first-start information dialog and "О программе".
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/views/about_dialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace numvex {

namespace {

// The address is shown as the text of the flat link button in TFormAbout, and OpenWebAddress opens
// it; it starts with one of the schemes that function accepts.
constexpr const char* ProjectPage = "https://github.com/numvex/numvex";

// The label uses plain-text format, so characters that look like markup are shown as typed, and
// word wrap lets long paragraphs follow the dialog's width. Because the label has a parent, Qt
// deletes it with the dialog.
QLabel* PlainLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

// This is the default button, so Enter closes the dialog through accept. Both dialogs share it, so
// its caption is translated in the TFormAbout context even for the first-start dialog.
QPushButton* CloseButton(QDialog* dialog) {
  auto* button = new QPushButton(QCoreApplication::translate("numvex::TFormAbout", "Закрыть"), dialog);
  button->setDefault(true);
  QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
  return button;
}

}  // namespace

bool OpenWebAddress(const QString& address) {
  for (const char* scheme : {"http://", "https://", "ftp://", "ftps://"}) {
    if (address.startsWith(QLatin1String(scheme), Qt::CaseInsensitive)) return QDesktopServices::openUrl(QUrl(address));
  }
  return false;
}

TFormFirstRun::TFormFirstRun(QWidget* parent, const std::filesystem::path& helpFile) : QDialog(parent) {
  setObjectName("TFormFirstRun");
  setWindowTitle(tr("Справочная информация"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PlainLabel(tr("Добро пожаловать в Numvex!\n\n"
                                  "Слева находятся архив тиражей и список комбинаций, справа — статистика.\n"
                                  "Выберите метод расчета на вкладке \"Статистика\", нажмите \"Обновить\", выделите "
                                  "значения и отфильтруйте список комбинаций кнопками \"Оставить выделенные\" (F7) "
                                  "или \"Удалить выделенные\" (Ctrl+F7). Кнопка \"Отменить\" возвращает список "
                                  "к предыдущему шагу."),
                               this));
  FHelp = new QPushButton(tr("Открыть файл встроенной справочной системы"), this);
  std::error_code ec;
  // The button is disabled for an empty path and when the file cannot be found. The error_code
  // overload makes a failing existence check count as missing instead of throwing.
  FHelp->setEnabled(!helpFile.empty() && std::filesystem::exists(helpFile, ec));
  const QString helpPath = QString::fromStdString(helpFile.string());
  // The path is copied into the lambda as text when the dialog is built, so every click opens that
  // same file. The result of openUrl is ignored.
  connect(FHelp, &QPushButton::clicked, this, [helpPath] { QDesktopServices::openUrl(QUrl::fromLocalFile(helpPath)); });
  layout->addWidget(FHelp);
  FDoNotShow = new QCheckBox(tr("Больше не показывать данный диалог"), this);
  layout->addWidget(FDoNotShow);
  layout->addWidget(CloseButton(this), 0, Qt::AlignRight);
}

// Reads the check box at call time, so the result is whatever state the user left it in.
bool TFormFirstRun::DoNotShowAgain() const { return FDoNotShow->isChecked(); }

TFormAbout::TFormAbout(QWidget* parent, const QString& title, const QString& version) : QDialog(parent) {
  setObjectName("TFormAbout");
  setWindowTitle(tr("О программе"));
  auto* layout = new QVBoxLayout(this);
  auto* caption = PlainLabel(title, this);
  QFont font = caption->font();
  font.setBold(true);
  // The title is bold and 1.4 times the label's default point size; for example, 9 pt becomes 12.6
  // pt.
  font.setPointSizeF(font.pointSizeF() * 1.4);
  caption->setFont(font);
  layout->addWidget(caption);
  layout->addWidget(PlainLabel(tr("Версия программы: ") + version, this));
  // A flat push button acts as the link. Its click goes through OpenWebAddress, so the address is
  // opened only because it passes the scheme check.
  auto* link = new QPushButton(QString::fromLatin1(ProjectPage), this);
  link->setFlat(true);
  connect(link, &QPushButton::clicked, this, [] { OpenWebAddress(QString::fromLatin1(ProjectPage)); });
  layout->addWidget(link);
  layout->addWidget(CloseButton(this), 0, Qt::AlignRight);
}

}  // namespace numvex
