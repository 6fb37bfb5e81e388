// The actions of a window from a constant table: a feature's commands are table lines plus handlers.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QKeySequence>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "support/host.h"
#include "support/views/action_button.h"

namespace numvex {

/// The key of an action: a standard key of the platform, or a key with its modifiers.
struct TActionKey {
  QKeySequence::StandardKey Standard = QKeySequence::UnknownKey;
  int Combined = 0;  ///< a Qt::Key with Qt::KeyboardModifier bits
  QKeySequence Sequence() const {
    return Standard != QKeySequence::UnknownKey ? QKeySequence(Standard) : QKeySequence(Combined);
  }
};

/// One action of a window of type TOwner: its name, caption and hint as the user sees them, its key,
/// and the owner's handler, enable rule (checked only while the program is idle; none: enabled) and
/// check mark (none: not a switch). A line without a handler belongs to a feature that has no window
/// yet: it is shown, disabled. Data is what a handler shared by several lines needs (a layout key, a
/// web address), Tag the same as a number.
template <class TOwner>
struct TActionLine {
  const char* Name = "";
  const char* Caption = "";
  const char* Hint = "";
  TActionKey Key = {};
  void (TOwner::*Run)(const TActionLine& line) = nullptr;
  bool (TOwner::*Enabled)(const TActionLine& line) const = nullptr;
  bool (TOwner::*Checked)(const TActionLine& line) const = nullptr;
  const char* Data = "";
  int Tag = 0;
  bool Checkable = false;  ///< a switch whose mark the handler keeps (no Checked rule)
  bool AnyTime = false;    ///< runs also while another operation is busy (charts of what is on screen)
};

/// The actions of a table, created on a widget (whose shortcuts they become) and found by name.
/// Triggered while the host is idle (or at any time, AnyTime), an action runs its handler through the owner's command
/// guard.
template <class TOwner>
class TActionTable {
 public:
  using TLine = TActionLine<TOwner>;
  using TGuard = std::function<void(const std::function<void()>&)>;

  TActionTable(TOwner& owner, QWidget* widget, THost& host, std::span<const TLine> lines, TGuard guard)
      : FOwner(owner), FHost(host), FLines(lines), FGuard(std::move(guard)) {
    for (const TLine& line : FLines) Create(widget, line);
  }

  QAction* Action(const QString& name) const {
    const auto found = FByName.find(name);
    return found == FByName.end() ? nullptr : found->second;
  }

  /// Buttons captioned as the actions of those names, added to row in that order.
  void AddButtons(QBoxLayout* row, QWidget* parent, std::span<const char* const> names) const {
    for (const char* name : names) row->addWidget(new TActionButton(Action(QString::fromLatin1(name)), parent));
  }
  void AddButtons(QBoxLayout* row, QWidget* parent, std::initializer_list<const char*> names) const {
    AddButtons(row, parent, std::span<const char* const>(names.begin(), names.size()));
  }

  /// The enabled state (idle and the line's rule) and the check mark of every action.
  void Update(bool idle) const {
    for (std::size_t i = 0; i < FLines.size(); ++i) {
      const TLine& line = FLines[i];
      QAction* action = FActions[i];
      const bool allowed = line.Run != nullptr && (line.Enabled == nullptr || (FOwner.*line.Enabled)(line));
      action->setEnabled((idle || line.AnyTime) && allowed);
      if (line.Checked != nullptr) action->setChecked((FOwner.*line.Checked)(line));
    }
  }

 private:
  void Create(QWidget* widget, const TLine& line) {
    // The texts of every table share one context of the language modules.
    const QString caption = QCoreApplication::translate("numvex::TActionLine", line.Caption);
    const QString hint = *line.Hint ? QCoreApplication::translate("numvex::TActionLine", line.Hint) : QString();
    auto* action = new QAction(caption, widget);
    action->setObjectName(QString::fromLatin1(line.Name));
    action->setToolTip(hint.isEmpty() ? caption : hint);
    action->setStatusTip(hint);
    action->setShortcut(line.Key.Sequence());
    action->setShortcutContext(Qt::WindowShortcut);
    action->setCheckable(line.Checked != nullptr || line.Checkable);
    QObject::connect(action, &QAction::triggered, widget, [this, &line] {
      if (line.Run == nullptr || (!line.AnyTime && !FHost.IsIdle())) return;
      FGuard([this, &line] { (FOwner.*line.Run)(line); });
    });
    widget->addAction(action);
    FActions.push_back(action);
    FByName[action->objectName()] = action;
  }

  TOwner& FOwner;
  THost& FHost;
  std::span<const TLine> FLines;
  TGuard FGuard;
  std::vector<QAction*> FActions;
  std::map<QString, QAction*> FByName;
};

/// A table whose commands run through the host's guard, each followed by the owner's afterCommand (the
/// view's actions follow what the command changed).
template <class TOwner>
std::unique_ptr<TActionTable<TOwner>> GuardedActionTable(TOwner& owner, QWidget* widget, THost& host,
                                                         std::span<const TActionLine<TOwner>> lines,
                                                         void (TOwner::*afterCommand)()) {
  return std::make_unique<TActionTable<TOwner>>(owner, widget, host, lines,
                                                [&owner, &host, afterCommand](const std::function<void()>& command) {
                                                  RunCommandGuarded(host, command);
                                                  (owner.*afterCommand)();
                                                });
}

}  // namespace numvex
