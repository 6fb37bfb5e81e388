// The progress window: a borderless box with a text, a gauge and an optional cancel button.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace numvex {

class TFormProgress : public QDialog {
  Q_OBJECT
 public:
  TFormProgress(QWidget* parent, const QString& text, int maximum, bool cancelVisible, std::function<void()> onCancel);

  void SetState(const QString& text, int position);
  QPushButton* CancelButton() const { return FCancel; }

 private:
  void ApplyFrameStyle();

  QLabel* FText;
  QProgressBar* FGauge;
  QPushButton* FCancel;
};

}  // namespace numvex
