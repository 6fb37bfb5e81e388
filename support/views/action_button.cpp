// A tool button that runs an action but keeps a caption of its own.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/views/action_button.h"

#include <QAction>

namespace numvex {

// Caption and icon are set once here. After that, Follow keeps the button in step with the action.
// Later changes to the action's text therefore never reach the button.
TActionButton::TActionButton(QAction* action, const QString& caption, QWidget* parent, const QIcon& icon)
    : QToolButton(parent), FAction(action) {
  setObjectName(QStringLiteral("btn") + action->objectName());
  setText(caption);
  setIcon(icon);
  setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly
                     : icon.isNull()   ? Qt::ToolButtonTextOnly
                                       : Qt::ToolButtonTextBesideIcon);
  setAutoRaise(false);
  // A click is ignored while the action is disabled. The action is the context of this connection,
  // so the connection ends when the action is destroyed.
  connect(this, &QToolButton::clicked, action, [action] {
    if (action->isEnabled()) action->trigger();
  });
  connect(action, &QAction::changed, this, &TActionButton::Follow);
  // Runs once at construction so the button starts with the action's current enabled state and
  // hints instead of waiting for the first changed signal.
  Follow();
}

TActionButton::TActionButton(QAction* action, QWidget* parent) : TActionButton(action, action->text(), parent) {}

void TActionButton::Follow() {
  setEnabled(FAction->isEnabled());
  setToolTip(FAction->toolTip());
  setStatusTip(FAction->statusTip());
}

}  // namespace numvex
