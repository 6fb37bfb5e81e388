// The pages of the left page control: the draw list ("Архив тиражей") and the combination list with
// the applied filters ("Комбинации").
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <vector>

#include "support/notifier.h"

class QHBoxLayout;
class QSpinBox;
class QSplitter;
class QToolBar;
class QTreeView;

namespace numvex {

class TWorkspace;
class TVirtualListView;
class TDrawsItemModel;
class TCombsItemModel;
class TFiltersItemModel;

/// Follows the archive itself: every change of it refreshes the list.
class TDrawsTab : public QWidget {
  Q_OBJECT
 public:
  TDrawsTab(TWorkspace& workspace, QWidget* parent);
  ~TDrawsTab() override;
  TVirtualListView* List() const { return FList; }
  TDrawsItemModel* Model() const { return FModel; }
  QSpinBox* OffsetField() const { return FOffset; }
  /// Puts a button into the row of the offset field.
  void AddButton(QWidget* button);
  /// Rows of the list and the offset field follow the archive.
  void Refresh();
  std::vector<int> SelectedRows() const;
  /// The first selected row, −1 when none.
  int SelectedRow() const;

 private:
  TWorkspace& FWorkspace;
  TDrawsItemModel* FModel;
  TVirtualListView* FList;
  QSpinBox* FOffset;
  QHBoxLayout* FTop;
  TSubscription FArchiveChanged;
};

/// Follows the combination list and the applied filters itself.
class TCombsTab : public QWidget {
  Q_OBJECT
 public:
  TCombsTab(TWorkspace& workspace, QWidget* parent);
  TVirtualListView* List() const { return FList; }
  TCombsItemModel* Model() const { return FModel; }
  TFiltersItemModel* FiltersModel() const { return FFiltersModel; }
  QTreeView* Filters() const { return FFilters; }
  QSpinBox* ExcludeField() const { return FExclude; }
  QToolBar* Tools() const { return FTools; }
  QSplitter* Splitter() const { return FSplitter; }
  /// Rows follow the combination list and the applied filters.
  void Refresh();
  /// Enter in the exclusion field runs this action when the value is valid.
  void SetExcludeAction(QAction* action);
  std::int64_t SelectedRow() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TWorkspace& FWorkspace;
  TCombsItemModel* FModel;
  TFiltersItemModel* FFiltersModel;
  TVirtualListView* FList;
  QTreeView* FFilters;
  QSpinBox* FExclude;
  QToolBar* FTools;
  QSplitter* FSplitter;
  QAction* FExcludeAction = nullptr;
  TSubscription FCombsChanged;
  TSubscription FFiltersChanged;
};

}  // namespace numvex
