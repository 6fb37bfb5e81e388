// The wait window: one small label box shown during a download.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;

namespace numvex {

/// Borderless, without caption, centred on the screen (355 × 77); one centred label that wraps
/// long text (at most 346 × 53), in the font of the menus.
class TFormWait : public QDialog {
  Q_OBJECT
 public:
  explicit TFormWait(QWidget* parent);
  /// Sets the text, centres it and brings the window to the front.
  void SetText(const QString& text);
  QString Text() const;
  QLabel* Label() const { return FText; }

 private:
  QLabel* FText;
};

}  // namespace numvex
