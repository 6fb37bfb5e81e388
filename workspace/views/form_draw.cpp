// The draw dialog.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/views/form_draw.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <climits>

#include "core/dates.h"
#include "support/host.h"
#include "support/text_encoding.h"
#include "support/views/qt_text.h"
#include "workspace/draw_entry.h"

namespace numvex {

namespace {

// A date that parses to zero or below counts as no date, so it falls through to today just like a
// text that fails to parse.
QDate DateOfText(const std::string& text) {
  try {
    const TDateTime date = ParseDateText(text);
    if (date > 0) {
      int year = 0, month = 0, day = 0;
      DecodeDate(date, year, month, day);
      return QDate(year, month, day);
    }
  } catch (const std::exception&) {
    // A date text that does not read shows today, as an empty one does.
  }
  return QDate::currentDate();
}

QLabel* FieldLabel(const QString& text, QWidget* field, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setBuddy(field);
  return label;
}

}  // namespace

TFormDraw::TFormDraw(QWidget* parent, THost& host, const QString& caption, const TDrawRec& draw)
    : QDialog(parent), FHost(host), FDraw(draw) {
  setObjectName("TFormDraw");
  setWindowTitle(caption);
  auto* layout = new QVBoxLayout(this);
  FNumber = new QSpinBox(this);
  FNumber->setObjectName("edDrawNumber");
  // Draw numbers start at 1; a stored number below 1 is shown as 1, because setValue clamps to the
  // range.
  FNumber->setRange(1, INT_MAX);
  FNumber->setValue(draw.Number);
  FData = new QLineEdit(ToQt(DrawEntryText(draw)), this);
  FData->setObjectName("edDrawData");
  FDate = new QDateEdit(this);
  FDate->setObjectName("edDrawDate");
  // The long Russian date format is used whatever the system locale is.
  FDate->setDisplayFormat(QLocale(QLocale::Russian).dateFormat(QLocale::LongFormat));
  FDate->setCalendarPopup(true);
  FTime = new QTimeEdit(this);
  FTime->setObjectName("edDrawTime");
  const std::string dateText = draw.DateText.Str();
  FDate->setDate(DateOfText(dateText));
  // Whitespace-only text counts as empty and gets the current time; a stored date holds no time,
  // so it shows midnight. The time field is never read back on accept.
  FTime->setTime(Trim(dateText).empty() ? QTime::currentTime() : QTime(0, 0));
  layout->addWidget(FieldLabel(tr("Номер тиража:"), FNumber, this));
  layout->addWidget(FNumber);
  layout->addWidget(FieldLabel(tr("Выпавшие числа, разделенные точкой с запятой или запятой:"), FData, this));
  layout->addWidget(FData);
  layout->addWidget(FieldLabel(tr("Дата и время тиража:"), FDate, this));
  auto* dateRow = new QHBoxLayout;
  dateRow->addWidget(FDate, 1);
  dateRow->addWidget(FTime);
  layout->addLayout(dateRow);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("Отмена"));
  connect(buttons, &QDialogButtonBox::accepted, this, &TFormDraw::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &TFormDraw::reject);
  layout->addWidget(buttons);
}

// The entry is parsed into a copy, so bad input leaves FDraw untouched, keeps the dialog open and
// returns focus to the numbers field.
void TFormDraw::accept() {
  TDrawRec draw = FDraw;
  if (!ParseDrawEntry(FromQt(FData->text()), draw)) {
    FHost.ShowError(BadDrawEntryMessage);
    FData->setFocus();
    return;
  }
  draw.Number = FNumber->value();
  const QDate date = FDate->date();
  // The stored text keeps the date only ("yyyy-mm-dd").
  draw.DateText.Assign(FormatDateText(EncodeDate(date.year(), date.month(), date.day())).substr(0, 10));
  // FDraw changes only after both the numbers and the date were taken.
  FDraw = draw;
  QDialog::accept();
}

}  // namespace numvex
