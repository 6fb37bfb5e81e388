// Whether a widget has ever been on screen.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/views/shown_watch.h"

#include <QEvent>
#include <QWidget>

namespace numvex {

TShownWatch::TShownWatch(QWidget* widget) : QObject(widget), FShown(widget->isVisible()) {
  widget->installEventFilter(this);
}

bool TShownWatch::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) FShown = true;
  return QObject::eventFilter(watched, event);
}

}  // namespace numvex
