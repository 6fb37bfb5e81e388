// The stake dialogs.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/views/stake_dialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <climits>

#include "betting/stake_entry.h"
#include "core/draw_helpers.h"
#include "support/host.h"
#include "support/text_encoding.h"
#include "support/views/qt_text.h"

namespace numvex {

// Builds the frame the three dialogs share. The object name is set from the given name so the
// dialog can be found by it. The form is nested in a vertical layout so that AddButtons can later
// append the button box below it through layout().
TStakeDialog::TStakeDialog(QWidget* parent, THost& host, const char* name, const QString& caption)
    : QDialog(parent), FHost(host) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(caption);
  auto* layout = new QVBoxLayout(this);
  FForm = new QFormLayout;
  layout->addLayout(FForm);
}

// setRange runs before setValue because QSpinBox clamps a value to its current range, which
// defaults to 0..99. With the range set first, a draw number of 150 under 1..INT_MAX stays 150. A
// value outside the given range is clamped to its nearest end.
QSpinBox* TStakeDialog::AddNumberField(const char* name, const QString& label, int minimum, int maximum, int value) {
  auto* field = new QSpinBox(this);
  field->setObjectName(QString::fromLatin1(name));
  field->setRange(minimum, maximum);
  field->setValue(value);
  FForm->addRow(label, field);
  return field;
}

// The length cap stops typing beyond StakeCommentMaxLength characters. The initial comment is
// converted to Qt text with ToQt.
QLineEdit* TStakeDialog::AddCommentField(const std::string& comment) {
  auto* field = new QLineEdit(this);
  field->setObjectName("edComment");
  field->setMaxLength(StakeCommentMaxLength);
  field->setText(ToQt(comment));
  FForm->addRow(tr("Комментарий:"), field);
  return field;
}

// The text is trimmed first, so a comment of only spaces counts as empty. In that case the error
// is shown, focus moves to the field, and false keeps the dialog open for the accept overrides.
bool TStakeDialog::CheckComment(QLineEdit* field) {
  if (!Trim(FromQt(field->text())).empty()) return true;
  FHost.ShowError(MissingCommentMessage);
  field->setFocus();
  return false;
}

// This must be called after the fields, because the buttons go at the end of the outer layout,
// below the form. accepted is wired to the virtual QDialog::accept, so a subclass's accept
// override runs its checks before the dialog closes.
void TStakeDialog::AddButtons(const QString& okHint) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("Отмена"));
  buttons->button(QDialogButtonBox::Ok)->setToolTip(okHint);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout()->addWidget(buttons);
}

TFormStake::TFormStake(QWidget* parent, THost& host, const TStakeRec& stake, int draws)
    : TStakeDialog(parent, host, "TFormStake", tr("Добавление ставки")), FStake(stake) {
  // The first draw number must be at least 1, and the draws count is limited to 1..65535.
  FDraw = AddNumberField("edDrawNumber", tr("Номер первого тиража:"), 1, INT_MAX, stake.DrawNumber);
  FDraws = AddNumberField("edDrawsCount", tr("Количество тиражей:"), 1, 65535, draws);
  FNumbers = new QLineEdit(ToQt(StakeNumsToText(stake.Numbers, ";")), this);
  FNumbers->setObjectName("edStakeData");
  FForm->addRow(tr("Числа ставки (через \";\" или \",\"):"), FNumbers);
  FSum = new QLineEdit(this);
  FSum->setObjectName("edStakeSum");
  FSum->setReadOnly(true);
  FForm->addRow(tr("Сумма:"), FSum);
  FComment = AddCommentField(stake.Comment.Str());
  AddButtons();
  // The read-only sum is recomputed on every edit of the numbers. The direct call fills it for the
  // initial numbers, since textChanged does not fire for text set in the constructor.
  const auto showSum = [this] { FSum->setText(QString::number(StakeNumbersSum(FromQt(FNumbers->text())))); };
  connect(FNumbers, &QLineEdit::textChanged, this, showSum);
  showSum();
}

int TFormStake::Draws() const { return FDraws->value(); }

// The numbers are parsed first; on failure the error is shown and the dialog stays open. Fields
// are copied into FStake only after both the numbers and the comment pass, so Stake() keeps the
// initial record after Cancel.
void TFormStake::accept() {
  const std::optional<TNumberSet> numbers = ParseStakeNumbers(FromQt(FNumbers->text()));
  if (!numbers) {
    FHost.ShowError(BadStakeNumbersMessage);
    FNumbers->setFocus();
    return;
  }
  if (!CheckComment(FComment)) return;
  FStake.DrawNumber = FDraw->value();
  FStake.Numbers = *numbers;
  FStake.Comment.Assign(FromQt(FComment->text()));
  QDialog::accept();
}

TFormMulti::TFormMulti(QWidget* parent, THost& host, int drawNumber, int draws, const std::string& comment)
    : TStakeDialog(parent, host, "TFormMulti", tr("Добавление мультиставки")) {
  FDraw = AddNumberField("edDrawNumber", tr("Номер тиража:"), 1, INT_MAX, drawNumber);
  FDraws = AddNumberField("edDrawsCount", tr("Количество тиражей:"), 1, 65535, draws);
  FComment = AddCommentField(comment);
  AddButtons();
}

int TFormMulti::DrawNumber() const { return FDraw->value(); }
int TFormMulti::Draws() const { return FDraws->value(); }
std::string TFormMulti::Comment() const { return FromQt(FComment->text()); }

// Only the comment is checked here. Callers read draw number, draws and comment through the
// getters after exec returns.
void TFormMulti::accept() {
  if (CheckComment(FComment)) QDialog::accept();
}

TFormStakeFilter::TFormStakeFilter(QWidget* parent, THost& host)
    : TStakeDialog(parent, host, "TFormStakeFilter", tr("Удаление по условию")) {
  FCondition = new QComboBox(this);
  FCondition->setObjectName("cbCondition");
  // The items follow the order of StakeConditionCaptions, which lets Condition() cast the current
  // index straight to TStakeCondition.
  for (const char* caption : StakeConditionCaptions) FCondition->addItem(QString::fromUtf8(caption));
  FForm->addRow(tr("Условие (количество совпадений):"), FCondition);
  // The value is a match count from 0 to DrawSize and starts at 0. The OK tooltip warns that
  // stakes will be deleted.
  FValue = AddNumberField("edValue", tr("Значение:"), 0, DrawSize, 0);
  AddButtons(tr("Удалить ставки"));
}

TStakeCondition TFormStakeFilter::Condition() const { return static_cast<TStakeCondition>(FCondition->currentIndex()); }
int TFormStakeFilter::Value() const { return FValue->value(); }

}  // namespace numvex
