// The actions of a tab, made from a constant table: captions, hints, shortcuts, enable rules, handlers.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <span>
#include <vector>

class QAction;
class QWidget;

namespace numvex {

class THost;

/// One line of a tab's action table.
struct TActionSpec {
  const char* Name;      ///< the action's name, e.g. "StakeAdd"
  const char* Caption;   ///< menu text
  const char* Hint;      ///< tool tip and status text
  const char* Shortcut;  ///< key sequence text ("Ctrl+F9"), "" for none
  bool Checkable = false;
  bool NeedsIdle = true;  ///< disabled while another operation runs
};

/// An action with its enable rule, as a host window puts it into its menus.
struct TTabAction {
  QAction* Action = nullptr;
  /// The enable rule of the action besides the busy state (which Update adds for the actions that
  /// need the window idle); empty: always.
  std::function<bool()> Enabled;
};

/// The actions of one tab. A handler runs at the command boundary of the host: an exception becomes the
/// error box of its text, and the busy state is back where it was. After every handler, and whenever the
/// window is idle, Update applies the enable rules.
class TActionSet : public QObject {
  Q_OBJECT
 public:
  TActionSet(QWidget* owner, THost& host);

  /// Creates the action of the table line named name; its shortcut works while the owner is visible.
  QAction* Add(std::span<const TActionSpec> table, const char* name, std::function<void()> handler,
               std::function<bool()> enabled, std::function<bool()> checked = {});
  QAction* Action(const QString& name) const;
  /// The actions in the order they were added.
  const std::vector<TTabAction>& Actions() const { return FActions; }
  /// Applies the enable rules and the checked states.
  void Update();

 signals:
  /// After every handler (the window refreshes its panels).
  void Ran();

 private:
  QWidget* FOwner;
  THost& FHost;
  std::vector<TTabAction> FActions;
  std::vector<std::pair<QAction*, std::function<bool()>>> FChecked;
  std::vector<bool> FNeedsIdle;
};

}  // namespace numvex
