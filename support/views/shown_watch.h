// Whether a widget has ever been on screen, so that its size is one a layout gave it.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

namespace numvex {

/// Watches one widget (and lives as its child). A widget that was never shown, such as a splitter on
/// a tab the user did not open, has a size no layout gave it: its layout keys keep what was read.
class TShownWatch : public QObject {
  Q_OBJECT
 public:
  explicit TShownWatch(QWidget* widget);
  bool Shown() const { return FShown; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool FShown = false;
};

}  // namespace numvex
