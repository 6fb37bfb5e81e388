// The grid of the analysis tabs.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/views/analysis_grid.h"

#include <QColor>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <algorithm>
#include <climits>

#include "support/views/qt_text.h"

namespace numvex {

TGridItemModel::TGridItemModel(TGridSource source, QObject* parent)
    : QAbstractTableModel(parent), FSource(std::move(source)) {}

int TGridItemModel::rowCount(const QModelIndex& parent) const {
  // Source row 0 is the heading row, shown in the vertical header, so the model has one row fewer
  // than the source. The max keeps an empty source from giving -1. A valid parent gets 0 because
  // the table is flat.
  return parent.isValid() ? 0 : std::max(0, FSource.RowCount() - 1);
}

int TGridItemModel::columnCount(const QModelIndex& parent) const {
  // Source column 0 is shown in the horizontal header, so the model has one column fewer; an empty
  // source gives 0.
  return parent.isValid() ? 0 : std::max(0, FSource.ColumnCount() - 1);
}

QVariant TGridItemModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // Item (r, c) reads source cell (r + 1, c + 1); for example, the top-left item reads cell (1,
  // 1).
  const int row = index.row() + 1;
  const int column = index.column() + 1;
  switch (role) {
    case Qt::DisplayRole:
      return ToQt(FSource.Text(row, column));
    case Qt::BackgroundRole:
      // Color returns 0xRRGGBB, and QColor built from a QRgb sets full opacity, so the engine
      // needs no alpha byte.
      return QColor(QRgb(FSource.Color(row, column)));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignTop);
    default:
      return {};
  }
}

QVariant TGridItemModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignCenter);
  if (role != Qt::DisplayRole) return {};
  if (FSource.Heading) {
    // A non-null Heading result wins. A null QString falls back to the source's row 0 for columns
    // or column 0 for rows; for example, horizontal section 2 reads Text(0, 3).
    const QString heading = FSource.Heading(orientation, section + 1);
    if (!heading.isNull()) return heading;
  }
  return orientation == Qt::Horizontal ? ToQt(FSource.Text(0, section + 1)) : ToQt(FSource.Text(section + 1, 0));
}

// The model holds no copy of the grid, so an empty reset pair is enough to make views ask again
// for counts and cells. It also emits modelReset, which the grid turns into RangeChanged.
void TGridItemModel::Reload() {
  beginResetModel();
  endResetModel();
}

void TGridItemModel::Repaint() {
  // Marks every cell as changed without a reset, so the selection survives. An empty grid is
  // skipped because index(-1, -1) would be invalid.
  if (rowCount() > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

TAnalysisGrid::TAnalysisGrid(TGridSource source, int cellWidth, int cellHeight, QWidget* parent)
    : QTableView(parent), FModel(new TGridItemModel(std::move(source), this)) {
  // Fixed sizes before the model: the headers never measure thousands of rows.
  horizontalHeader()->setMinimumSectionSize(0);
  verticalHeader()->setMinimumSectionSize(0);
  horizontalHeader()->setDefaultSectionSize(cellWidth);
  verticalHeader()->setDefaultSectionSize(cellHeight);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  setModel(FModel);
  // Contiguous selection keeps the user's selection to one rectangle, which is the shape Range
  // reports.
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(false);
  // Narrow cells show their digits cut rather than an ellipsis.
  setTextElideMode(Qt::ElideNone);
  // Selection changes and model resets both emit Range(). A reset clears the selection model, so
  // listeners then receive an empty range.
  auto changed = [this] { emit RangeChanged(Range()); };
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, changed);
  connect(FModel, &QAbstractItemModel::modelReset, this, changed);
}

std::vector<int> TAnalysisGrid::ExportWidths() const {
  // The vertical header's width comes first, as the heading column, followed by each data column's
  // current pixel width. A column the user widened therefore exports wider.
  std::vector<int> widths{verticalHeader()->width()};
  for (int column = 0; column < FModel->columnCount(); ++column) widths.push_back(columnWidth(column));
  return widths;
}

TGridRange TAnalysisGrid::Range() const {
  const QItemSelection selection = selectionModel()->selection();
  if (selection.isEmpty()) return {};
  // The result is the bounding box of all selection parts, shifted by one into source coordinates.
  // It starts from INT_MAX and -1 so the first part sets all four bounds. For example, items in
  // rows 0 to 2 of column 4 give Top 1, Bottom 3, Left 5, Right 5.
  TGridRange range{.Left = INT_MAX, .Top = INT_MAX, .Right = -1, .Bottom = -1};
  for (const QItemSelectionRange& part : selection) {
    range.Left = std::min(range.Left, part.left() + 1);
    range.Top = std::min(range.Top, part.top() + 1);
    range.Right = std::max(range.Right, part.right() + 1);
    range.Bottom = std::max(range.Bottom, part.bottom() + 1);
  }
  return range;
}

// Source coordinates are shifted back by one. The current index is moved with NoUpdate so the
// selection is not touched, and ClearAndSelect then replaces any earlier selection. An empty range
// only clears the selection.
void TAnalysisGrid::SelectRange(const TGridRange& range) {
  if (range.Empty()) {
    clearSelection();
    return;
  }
  const QItemSelection selection(FModel->index(range.Top - 1, range.Left - 1),
                                 FModel->index(range.Bottom - 1, range.Right - 1));
  selectionModel()->setCurrentIndex(FModel->index(range.Top - 1, range.Left - 1), QItemSelectionModel::NoUpdate);
  selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

}  // namespace numvex
