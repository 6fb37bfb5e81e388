// The wait window.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/views/form_wait.h"

#include <QLabel>
#include <QVBoxLayout>

namespace numvex {

TFormWait::TFormWait(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("TFormWait");
  auto* layout = new QVBoxLayout(this);
  FText = new QLabel(this);
  FText->setTextFormat(Qt::PlainText);
  FText->setAlignment(Qt::AlignCenter);
  FText->setMinimumWidth(300);
  layout->addWidget(FText);
}

void TFormWait::SetText(const QString& text) { FText->setText(text); }

QString TFormWait::Text() const { return FText->text(); }

}  // namespace numvex
