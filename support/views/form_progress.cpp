// The progress window.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/views/form_progress.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace numvex {

TFormProgress::TFormProgress(QWidget* parent, const QString& text, int maximum, bool cancelVisible,
                             std::function<void()> onCancel)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("TFormProgress");
  ApplyFrameStyle();
  auto* layout = new QVBoxLayout(this);
  FText = new QLabel(text, this);
  FText->setTextFormat(Qt::PlainText);
  FText->setAlignment(Qt::AlignCenter);
  FGauge = new QProgressBar(this);
  // A maximum of zero or less gives the range 0..0, which the bar shows as a busy indicator
  // instead of a percentage.
  FGauge->setRange(0, maximum > 0 ? maximum : 0);
  FGauge->setValue(0);
  FCancel = new QPushButton(tr("Отмена"), this);
  FCancel->setToolTip(tr("Прервать операцию"));
  FCancel->setVisible(cancelVisible);
  connect(FCancel, &QPushButton::clicked, this, [this, onCancel] {
    // The button is disabled before the callback, so further clicks cannot call onCancel again;
    // with no callback the click only disables it.
    FCancel->setEnabled(false);
    if (onCancel) onCancel();
  });
  layout->addWidget(FText);
  layout->addWidget(FGauge);
  layout->addWidget(FCancel, 0, Qt::AlignHCenter);
  // The width is fixed at 420; the height is whatever the layout needs for text, gauge and button.
  resize(420, sizeHint().height());
  // Centred on the primary screen's available area; without a screen the window keeps its default
  // position.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void TFormProgress::ApplyFrameStyle() {
  setStyleSheet(QStringLiteral("TFormProgress { border: 1px solid palette(dark); }"));
}

void TFormProgress::SetState(const QString& text, int position) {
  FText->setText(text);
  // The caller keeps position within 0..maximum; the bar leaves its value unchanged for values
  // outside the range.
  FGauge->setValue(position);
}

}  // namespace numvex
