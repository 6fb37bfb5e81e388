// A report list for millions of rows: fixed row height, rows painted on demand from the model,
// selection held as a bit set of row indexes.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QPointer>

#include "workspace/row_selection.h"

class QAbstractItemModel;
class QHeaderView;

namespace numvex {

class TVirtualListView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit TVirtualListView(QWidget* parent = nullptr);

  void SetModel(QAbstractItemModel* model);
  QAbstractItemModel* Model() const { return FModel; }
  QHeaderView* Header() const { return FHeader; }

  /// The selection the view edits; by default its own, or one kept by an engine model.
  void SetSelection(TRowSelection* selection);
  TRowSelection& Selection() { return *FSelection; }
  const TRowSelection& Selection() const { return *FSelection; }

  int RowCount() const;
  int RowHeight() const { return FRowHeight; }
  /// The row with the keyboard focus, kept by the selection; −1 when none.
  int CurrentRow() const { return static_cast<int>(FSelection->Current()); }
  void SetCurrentRow(int row);
  int TopRow() const;
  void ScrollToRow(int row);
  void SetGridLines(bool on) { FGridLines = on; }

  void SelectAll();
  void ClearSelection();
  /// Repaints the rows (the model's data changed without a signal).
  void Repaint() { viewport()->update(); }

 signals:
  void SelectionChanged();
  void RowActivated(int row);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  /// Paints one cell (background and text from the model); a list with cells of its own overrides it.
  virtual void PaintCell(QPainter& painter, const QModelIndex& index, const QRect& cell, bool selected);

 private:
  void ModelChanged();
  void UpdateScrollBars();
  void PaintRow(QPainter& painter, int row, int y);
  int RowAt(int y) const;
  int VisibleRows() const;
  void MoveCurrent(int row, Qt::KeyboardModifiers modifiers);
  void SelectRange(int from, int to);
  void NotifySelection();

  QPointer<QAbstractItemModel> FModel;
  QHeaderView* FHeader;
  TRowSelection FOwnSelection;
  TRowSelection* FSelection = &FOwnSelection;
  int FRowHeight = 18;
  int FAnchor = -1;
  bool FGridLines = true;
};

}  // namespace numvex
