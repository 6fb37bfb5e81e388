// A part of the main window that a higher layer adds: its tabs, actions, menus and its share of the
// window's life (start, idle updates, layout, shutdown).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QAction;

namespace numvex {

class TExclusiveLock;
class TLayoutSection;
class TTemplateMain;
struct TStartupCommands;

/// The window calls, in this order: CreateViews (its tabs and actions, after the window's own pages),
/// CreateMenus (after the window's menus), ReadLayout; while the program runs UpdateActions whenever it
/// is idle and DrawsAdded after draws were added to the archive; at the initialisation tick Start (the
/// archive and the list are loaded, the data folder is the program's) and AddStartupCommands; on
/// closing WriteLayout, Shutdown (before the exclusive lock is released) and DeleteViews (before the
/// part's engine goes).
class TMainWindowPart {
 public:
  virtual ~TMainWindowPart() = default;

  /// Tabs in place of their placeholders (TTemplateMain::PlaceRightTab) and the part's actions.
  virtual void CreateViews(TTemplateMain& window) = 0;
  /// The part's own menus (TTemplateMain::InsertMenu) and its entries in the window's pop-up menus.
  /// The window's menus name the part's actions that belong to them.
  virtual void CreateMenus(TTemplateMain& window) { (void)window; }
  /// The action of that name; null when the part has none.
  virtual QAction* Action(const QString& name) const = 0;
  virtual void UpdateActions(bool idle) = 0;

  /// Column widths of the part's lists in the window's layout section.
  virtual void ReadLayout(const TLayoutSection& layout) { (void)layout; }
  virtual void WriteLayout(TLayoutSection& layout) const { (void)layout; }

  /// After the archive and the list are loaded, under the data folder's exclusive lock; false ends the
  /// program (the part has shown why).
  virtual bool Start(TExclusiveLock& lock) {
    (void)lock;
    return true;
  }
  /// The commands of the part that the start-up runs (the download of new draws).
  virtual void AddStartupCommands(TStartupCommands& commands) { (void)commands; }
  /// After draws were added to the archive (by hand, from a file or downloaded).
  virtual void DrawsAdded() {}
  /// After the user showed or hid a right-hand tab by its switch (the layout key, "TabTables").
  virtual void TabShown(const QString& key, bool shown) {
    (void)key;
    (void)shown;
  }
  /// The window's method lists are filled (keepSelection: by code, after the registry was built
  /// again): a part's own method lists follow.
  virtual void FillMethodLists(bool keepSelection) { (void)keepSelection; }
  /// After the configuration changed and the method lists were filled: views that show the matrix,
  /// the segments or the channel colours repaint.
  virtual void ConfigChanged() {}
  /// The window was asked to close while an operation runs: a part asks its long run to stop.
  virtual void CloseRequested() {}
  /// The part's files to disk, while the exclusive lock is still held.
  virtual void Shutdown() {}
  /// Forgets the part's widgets: the window deletes them with its pages before the engine goes.
  virtual void DeleteViews() {}
};

/// Makes a part of a window; the program composes its window from these.
using TMainWindowPartMaker = std::function<std::unique_ptr<TMainWindowPart>(TTemplateMain& window)>;
using TMainWindowParts = std::vector<TMainWindowPartMaker>;

}  // namespace numvex
