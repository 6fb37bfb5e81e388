// A report list for millions of rows.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/views/virtual_list_view.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace numvex {

TVirtualListView::TVirtualListView(QWidget* parent) : QAbstractScrollArea(parent) {
  // The header is a child of the scroll area, not of the viewport, so UpdateScrollBars places it
  // by hand in the top margin it reserves. Clicks on it do nothing.
  FHeader = new QHeaderView(Qt::Horizontal, this);
  FHeader->setSectionsClickable(false);
  FHeader->setSectionResizeMode(QHeaderView::Interactive);
  FHeader->setStretchLastSection(false);
  // Every row has the same height: the font's line height plus 4 pixels. This lets rows be found
  // by division instead of by measuring.
  FRowHeight = fontMetrics().height() + 4;
  setFocusPolicy(Qt::StrongFocus);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Resizing a column changes the header length, so the horizontal scroll range is recomputed and
  // the cells are repainted.
  connect(FHeader, &QHeaderView::sectionResized, this, [this] {
    UpdateScrollBars();
    viewport()->update();
  });
}

void TVirtualListView::SetModel(QAbstractItemModel* model) {
  if (FModel) FModel->disconnect(this);
  FModel = model;
  FHeader->setModel(model);
  if (model) {
    connect(model, &QAbstractItemModel::modelReset, this, &TVirtualListView::ModelChanged);
    connect(model, &QAbstractItemModel::layoutChanged, this, &TVirtualListView::ModelChanged);
    connect(model, &QAbstractItemModel::rowsInserted, this, &TVirtualListView::ModelChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &TVirtualListView::ModelChanged);
    // A data change keeps the row count, so a repaint is enough and the full rebuild in
    // ModelChanged is not needed.
    connect(model, &QAbstractItemModel::dataChanged, viewport(), qOverload<>(&QWidget::update));
  }
  // Also runs for a null model, so the selection and the scroll range shrink to zero rows.
  ModelChanged();
}

void TVirtualListView::SetSelection(TRowSelection* selection) {
  // A null selection falls back to the view's own, so FSelection is never null.
  FSelection = selection ? selection : &FOwnSelection;
  ModelChanged();
}

int TVirtualListView::RowCount() const { return FModel ? FModel->rowCount() : 0; }

void TVirtualListView::ModelChanged() {
  const int rows = RowCount();
  if (FSelection->RowCount() != rows) FSelection->Resize(rows);
  // The engine model moves the current row and the top row with their rows; a range starts from the
  // current row again, and the rows on screen stay where they were.
  FAnchor = CurrentRow();
  // This is read before UpdateScrollBars on purpose. Setting the range can clamp the scroll value,
  // which calls scrollContentsBy and would overwrite the stored top row.
  const std::int64_t top = FSelection->Top();
  UpdateScrollBars();
  // With 100 rows, 20 visible and a stored top of 95, the view scrolls to 80.
  verticalScrollBar()->setValue(static_cast<int>(std::min<std::int64_t>(top, verticalScrollBar()->maximum())));
  // Stores the top row actually shown, which may be the clamped one.
  FSelection->SetTop(TopRow());
  viewport()->update();
}

// Only whole rows count, with at least one, so the page step never becomes zero.
int TVirtualListView::VisibleRows() const { return std::max(1, viewport()->height() / FRowHeight); }

void TVirtualListView::UpdateScrollBars() {
  const int headerHeight = FHeader->sizeHint().height();
  setViewportMargins(0, headerHeight, 0, 0);
  FHeader->setGeometry(frameWidth(), frameWidth(), viewport()->width(), headerHeight);
  const int visible = VisibleRows();
  // The vertical bar scrolls by rows, and its value is the top row. With 1000 rows and 20 visible,
  // the range is 0..980 and a page is 20 rows.
  verticalScrollBar()->setRange(0, std::max(0, RowCount() - visible));
  verticalScrollBar()->setPageStep(visible);
  verticalScrollBar()->setSingleStep(1);
  const int contentWidth = FHeader->length();
  horizontalScrollBar()->setRange(0, std::max(0, contentWidth - viewport()->width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
  // Keeps the header in step with the cells when a range change has moved the value.
  FHeader->setOffset(horizontalScrollBar()->value());
}

void TVirtualListView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBars();
}

void TVirtualListView::scrollContentsBy(int, int) {
  // Runs on every scroll value change, so the selection always holds the top row that ModelChanged
  // restores.
  FSelection->SetTop(TopRow());
  FHeader->setOffset(horizontalScrollBar()->value());
  viewport()->update();
}

int TVirtualListView::TopRow() const { return verticalScrollBar()->value(); }

int TVirtualListView::RowAt(int y) const {
  const int row = TopRow() + y / FRowHeight;
  return row < RowCount() ? row : -1;
}

void TVirtualListView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), palette().base());
  if (!FModel) return;
  const int top = TopRow();
  // Paints one row past the last whole one, so a partly visible bottom row is drawn too.
  const int last = std::min(RowCount() - 1, top + VisibleRows());
  for (int row = top; row <= last; ++row) PaintRow(painter, row, (row - top) * FRowHeight);
}

void TVirtualListView::PaintRow(QPainter& painter, int row, int y) {
  const bool selected = FSelection->Contains(row);
  const int offset = horizontalScrollBar()->value();
  for (int column = 0; column < FHeader->count(); ++column) {
    const int width = FHeader->sectionSize(column);
    if (width <= 0) continue;
    const QRect cell(FHeader->sectionViewportPosition(column), y, width, FRowHeight);
    // Cells scrolled out to the left or right are not fetched from the model.
    if (cell.right() < 0 || cell.left() > viewport()->width()) continue;
    PaintCell(painter, FModel->index(row, column), cell, selected);
    if (FGridLines) {
      painter.setPen(palette().mid().color());
      painter.drawLine(cell.topRight(), cell.bottomRight());
      painter.drawLine(cell.bottomLeft(), cell.bottomRight());
    }
  }
  if (row == CurrentRow() && hasFocus()) {
    painter.setPen(QPen(palette().text().color(), 1, Qt::DotLine));
    // The focus frame spans all columns and starts at -offset, so it scrolls with the cells.
    painter.drawRect(QRect(-offset, y, FHeader->length() - 1, FRowHeight - 1));
  }
}

void TVirtualListView::PaintCell(QPainter& painter, const QModelIndex& index, const QRect& cell, bool selected) {
  const QVariant background = FModel->data(index, Qt::BackgroundRole);
  if (selected)
    painter.fillRect(cell, palette().highlight());
  else if (background.isValid())
    painter.fillRect(cell, background.value<QBrush>());
  painter.setPen(selected ? palette().highlightedText().color() : palette().text().color());
  const int alignment = FModel->data(index, Qt::TextAlignmentRole).toInt();
  // An alignment of 0 means the model gave none. The text then goes left and vertically centred,
  // inset 3 pixels on each side.
  painter.drawText(cell.adjusted(3, 0, -3, 0), alignment ? alignment : int(Qt::AlignLeft | Qt::AlignVCenter),
                   FModel->data(index, Qt::DisplayRole).toString());
}

void TVirtualListView::SetCurrentRow(int row) {
  // Values outside -1..RowCount-1 are clamped; -1 clears the current row and scrolls nowhere.
  FSelection->SetCurrent(std::clamp(row, -1, RowCount() - 1));
  if (CurrentRow() >= 0) ScrollToRow(CurrentRow());
  viewport()->update();
}

void TVirtualListView::ScrollToRow(int row) {
  const int top = TopRow();
  const int visible = VisibleRows();
  // Scrolls only as far as needed. With top 10 and 20 rows visible, row 35 sets the value to 16,
  // making it the bottom row.
  if (row < top)
    verticalScrollBar()->setValue(row);
  else if (row >= top + visible)
    verticalScrollBar()->setValue(row - visible + 1);
}

void TVirtualListView::SelectAll() {
  FSelection->SelectAll();
  NotifySelection();
}

void TVirtualListView::ClearSelection() {
  FSelection->Clear();
  NotifySelection();
}

void TVirtualListView::NotifySelection() {
  viewport()->update();
  emit SelectionChanged();
}

void TVirtualListView::SelectRange(int from, int to) {
  // The bounds are sorted, so the range works whether the anchor lies above or below the target.
  FSelection->SetRange(std::min(from, to), std::max(from, to), true);
}

// Click, Ctrl+click and Shift+click as in every report list.
void TVirtualListView::MoveCurrent(int row, Qt::KeyboardModifiers modifiers) {
  if (row < 0 || row >= RowCount()) return;
  if (modifiers & Qt::ShiftModifier) {
    // Shift alone replaces the selection with the range; Ctrl+Shift adds the range to the
    // selection.
    if (!(modifiers & Qt::ControlModifier)) FSelection->Clear();
    // The anchor does not move on Shift, so repeated Shift+clicks all extend from the same row.
    SelectRange(FAnchor >= 0 ? FAnchor : row, row);
  } else if (modifiers & Qt::ControlModifier) {
    FSelection->Set(row, !FSelection->Contains(row));
    FAnchor = row;
  } else {
    FSelection->Clear();
    FSelection->Set(row, true);
    FAnchor = row;
  }
  FSelection->SetCurrent(row);
  ScrollToRow(row);
  NotifySelection();
}

void TVirtualListView::mousePressEvent(QMouseEvent* event) {
  const int row = RowAt(event->position().toPoint().y());
  if (row < 0) return;
  // A right click on a row that is already selected leaves the selection unchanged.
  if (event->button() == Qt::RightButton && FSelection->Contains(row)) return;
  MoveCurrent(row, event->modifiers());
}

void TVirtualListView::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton) || FAnchor < 0) return;
  // The y is clamped into the viewport, so dragging above or below it picks the first or last
  // visible row.
  const int row = RowAt(std::clamp(event->position().toPoint().y(), 0, viewport()->height() - 1));
  if (row < 0 || row == CurrentRow()) return;
  // A drag acts as a Shift+click, extending the range from the anchor.
  MoveCurrent(row, event->modifiers() | Qt::ShiftModifier);
}

void TVirtualListView::mouseDoubleClickEvent(QMouseEvent* event) {
  const int row = RowAt(event->position().toPoint().y());
  if (row >= 0 && event->button() == Qt::LeftButton) emit RowActivated(row);
}

void TVirtualListView::keyPressEvent(QKeyEvent* event) {
  const int rows = RowCount();
  if (rows == 0) return QAbstractScrollArea::keyPressEvent(event);
  if (event->matches(QKeySequence::SelectAll)) return SelectAll();
  const int current = std::max(CurrentRow(), 0);
  int target = -1;
  switch (event->key()) {
    case Qt::Key_Up:
      target = current - 1;
      break;
    case Qt::Key_Down:
      // Down with no current row goes to row 0, not row 1.
      target = CurrentRow() < 0 ? 0 : current + 1;
      break;
    case Qt::Key_PageUp:
      target = current - VisibleRows();
      break;
    case Qt::Key_PageDown:
      target = current + VisibleRows();
      break;
    case Qt::Key_Home:
      target = 0;
      break;
    case Qt::Key_End:
      target = rows - 1;
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (CurrentRow() >= 0) emit RowActivated(CurrentRow());
      return;
    default:
      return QAbstractScrollArea::keyPressEvent(event);
  }
  // Clamping keeps the target in range; PageDown on the last page lands on the last row. Passing
  // the modifiers lets Shift extend the selection and Ctrl toggle the target row.
  MoveCurrent(std::clamp(target, 0, rows - 1), event->modifiers());
}

}  // namespace numvex
