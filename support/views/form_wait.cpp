// The wait window.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/views/form_wait.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <algorithm>

namespace numvex {

namespace {

constexpr QSize WindowSize(355, 77);
constexpr QSize LabelMaximum(346, 53);

}  // namespace

TFormWait::TFormWait(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("TFormWait");
  setStyleSheet(QStringLiteral("TFormWait { border: 1px solid palette(dark); }"));
  setFixedSize(WindowSize);
  FText = new QLabel(this);
  FText->setTextFormat(Qt::PlainText);
  FText->setAlignment(Qt::AlignCenter);
  FText->setWordWrap(true);
  FText->setFont(QApplication::font("QMenu"));
  if (const QScreen* screen = QApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void TFormWait::SetText(const QString& text) {
  FText->setText(text);
  // The label keeps its text's height (within its bounds) and sits in the middle of the window.
  const int height = std::min(LabelMaximum.height(), FText->heightForWidth(LabelMaximum.width()));
  FText->setGeometry((width() - LabelMaximum.width()) / 2, (WindowSize.height() - std::max(height, 0)) / 2,
                     LabelMaximum.width(), std::max(height, 0));
  raise();
}

QString TFormWait::Text() const { return FText->text(); }

}  // namespace numvex
