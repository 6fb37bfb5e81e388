// The generation dialog of the combination list.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/views/form_gen_combs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "support/translation.h"
#include "support/views/qt_text.h"
#include "workspace/comb_generation.h"

namespace numvex {

// The parameter text is shown as given, and the "save as default" box always starts unchecked.
TFormGenCombs::TFormGenCombs(QWidget* parent, int mode, const QString& params) : QDialog(parent) {
  setObjectName("TFormGenCombs");
  setWindowTitle(tr("Создание нового списка комбинаций"));
  auto* layout = new QVBoxLayout(this);
  FMode = new QComboBox(this);
  FMode->setObjectName("cbCombsGenerateMode");
  // The mode texts are literals, so each view is terminated.
  for (std::string_view text : GenModeTexts) FMode->addItem(ToQt(TranslateText("numvex", text.data())));
  // An out-of-range mode selects the nearest valid one: −1 becomes the first mode, and a value
  // past the end becomes the last.
  FMode->setCurrentIndex(std::clamp(mode, 0, FMode->count() - 1));
  FParams = new QLineEdit(params, this);
  FParams->setObjectName("edCombsGenerateParam");
  // Typing stops at the limit; Params() cuts the text to it as well.
  FParams->setMaxLength(static_cast<int>(GenParamsMaxLength));
  FParams->setToolTip(
      tr("Список \"моих чисел\" через точку с запятой или имя файла для режима "
         "\"Загрузка из файла\""));
  FBrowse = new QToolButton(this);
  FBrowse->setText(QStringLiteral("..."));
  FBrowse->setToolTip(tr("Выбор файла"));
  FSave = new QCheckBox(tr("Сохранить эти параметры для генерации комбинаций \"по умолчанию\""), this);
  FSave->setObjectName("cbSaveParameters");
  FSave->setChecked(false);
  layout->addWidget(new QLabel(tr("Режим генерации списка комбинаций:"), this));
  layout->addWidget(FMode);
  layout->addWidget(new QLabel(tr("Мои числа или имя файла для загрузки:"), this));
  auto* paramsRow = new QHBoxLayout;
  paramsRow->addWidget(FParams, 1);
  paramsRow->addWidget(FBrowse);
  layout->addLayout(paramsRow);
  layout->addWidget(FSave);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setToolTip(tr("Создать список возможных комбинаций"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("Отмена"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  connect(FMode, &QComboBox::currentIndexChanged, this, &TFormGenCombs::ModeChanged);
  connect(FBrowse, &QToolButton::clicked, this, &TFormGenCombs::ChooseFile);
  // Runs once by hand so the field and the button start enabled to match the initial mode.
  ModeChanged();
  resize(520, sizeHint().height());
}

int TFormGenCombs::Mode() const { return FMode->currentIndex(); }

QString TFormGenCombs::Params() const { return FParams->text().left(static_cast<int>(GenParamsMaxLength)); }

bool TFormGenCombs::SaveAsDefault() const { return FSave->isChecked(); }

void TFormGenCombs::ModeChanged() {
  // The full mode takes no parameters, and only loading from file uses the "..." button.
  FParams->setEnabled(Mode() != static_cast<int>(TGenMode::Full));
  FBrowse->setEnabled(Mode() == static_cast<int>(TGenMode::FromFile));
}

bool TFormGenCombs::FileChosen() const {
  // Editing the field after choosing, or switching to another mode, makes this false, because the
  // text must still match the chosen file exactly.
  return !FChosenFile.isEmpty() && Params() == FChosenFile && Mode() == static_cast<int>(TGenMode::FromFile);
}

void TFormGenCombs::ChooseFile() {
  // From the file named in the field when its folder exists; a bare name would resolve against the
  // process's working folder, so it opens in the folder of combination files instead.
  const QFileInfo named(FParams->text().trimmed());
  const bool useNamed = named.isAbsolute() && named.absoluteDir().exists();
  // A folder that exists is passed with its file name, so the dialog opens there with that file
  // selected; otherwise it opens in FFolder.
  QFileDialog dialog(this, QString(), useNamed ? named.absoluteFilePath() : FFolder, tr("Файлы комбинаций (*.lcv)"));
  dialog.setDefaultSuffix(QStringLiteral("lcv"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  // Cancelling leaves both the field and the remembered file as they were.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  // Remembered so FileChosen() can tell whether the field still names this file.
  FChosenFile = dialog.selectedFiles().first();
  FParams->setText(FChosenFile);
}

}  // namespace numvex
