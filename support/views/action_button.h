// A tool button that runs an action but keeps a caption of its own.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QToolButton>

class QAction;

namespace numvex {

/// Buttons may be captioned differently from the menu entry of their action ("Новый" runs
/// "Генерировать"); QToolButton::setDefaultAction would copy the action's caption back on every
/// change of the action, so this button only mirrors its enabled state and hint.
/// An empty caption with an icon gives an icon-only button.
class TActionButton : public QToolButton {
  Q_OBJECT
 public:
  TActionButton(QAction* action, const QString& caption, QWidget* parent, const QIcon& icon = {});
  /// A button captioned as its action.
  TActionButton(QAction* action, QWidget* parent);
  QAction* Action() const { return FAction; }

 private:
  void Follow();

  QAction* FAction;
};

}  // namespace numvex
