// The actions of a tab, made from a constant table.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/views/action_set.h"

#include <QAction>
#include <QWidget>
#include <algorithm>
#include <stdexcept>

#include "support/host.h"

namespace numvex {

TActionSet::TActionSet(QWidget* owner, THost& host) : QObject(owner), FOwner(owner), FHost(host) {}

// Finds the table line by exact name. A name missing from the table throws logic_error, so every
// name passed here must appear in the table. The action is parented to the owner widget.
QAction* TActionSet::Add(std::span<const TActionSpec> table, const char* name, std::function<void()> handler,
                         std::function<bool()> enabled, std::function<bool()> checked) {
  const auto spec = std::find_if(table.begin(), table.end(),
                                 [name](const TActionSpec& s) { return QString::fromLatin1(s.Name) == name; });
  if (spec == table.end()) throw std::logic_error(std::string("no action ") + name);
  auto* action = new QAction(QString::fromUtf8(spec->Caption), FOwner);
  action->setObjectName(QString::fromLatin1(spec->Name));
  action->setToolTip(QString::fromUtf8(spec->Hint));
  action->setStatusTip(action->toolTip());
  action->setShortcut(QKeySequence(QString::fromLatin1(spec->Shortcut)));
  // The shortcut fires only while the owner's window is active. Actions of the same keys in other
  // windows therefore do not collide.
  action->setShortcutContext(Qt::WindowShortcut);
  action->setCheckable(spec->Checkable);
  // Copied out of the spec so the handler lambda captures a plain bool rather than reaching back
  // into the table.
  const bool needsIdle = spec->NeedsIdle;
  // While the host is busy, a trigger on an idle-only action is dropped. After the handler, Update
  // reapplies every rule because the handler may have changed them, and then Ran is emitted.
  connect(action, &QAction::triggered, this, [this, needsIdle, handler = std::move(handler)] {
    if (needsIdle && !FHost.IsIdle()) return;
    RunCommandGuarded(FHost, handler);
    Update();
    emit Ran();
  });
  FOwner->addAction(action);
  FActions.push_back({action, std::move(enabled)});
  // FNeedsIdle is indexed in parallel with FActions. Update relies on both vectors growing
  // together here.
  FNeedsIdle.push_back(needsIdle);
  // Only actions with a checked rule are listed, so Update sets the mark of these alone.
  if (checked) FChecked.emplace_back(action, std::move(checked));
  return action;
}

QAction* TActionSet::Action(const QString& name) const {
  for (const TTabAction& entry : FActions)
    if (entry.Action->objectName() == name) return entry.Action;
  return nullptr;
}

void TActionSet::Update() {
  const bool idle = FHost.IsIdle();
  for (std::size_t i = 0; i < FActions.size(); ++i) {
    const TTabAction& entry = FActions[i];
    // An empty Enabled rule counts as true. For example, an idle-only action whose rule returns
    // true is disabled while busy and enabled when idle.
    entry.Action->setEnabled((idle || !FNeedsIdle[i]) && (!entry.Enabled || entry.Enabled()));
  }
  for (const auto& [action, checked] : FChecked) action->setChecked(checked());
}

}  // namespace numvex
