// The wait window: one small label box shown during a download.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;

namespace numvex {

class TFormWait : public QDialog {
  Q_OBJECT
 public:
  explicit TFormWait(QWidget* parent);
  void SetText(const QString& text);
  QString Text() const;

 private:
  QLabel* FText;
};

}  // namespace numvex
