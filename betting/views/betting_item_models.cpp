// Qt item models over the stakes grid, the ratings list and the systems store.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/views/betting_item_models.h"

#include <QBrush>
#include <QDateTime>
#include <QPainter>

#include "betting/ratings_list.h"
#include "betting/stakes_grid_model.h"
#include "support/translation.h"
#include "support/views/qt_text.h"

namespace numvex {

namespace {

// Pixels left clear on each side of a cell's text.
constexpr int CellPadding = 2;
// Pixels between neighbouring numbers in a stake or result cell.
constexpr int NumberGap = 3;
// QColor::fromRgb takes this as red, green and blue, ignoring the alpha byte, so it gives pure
// blue.
constexpr QRgb MatchedColor = 0x0000FF;

// Negative means left, positive means right, zero means centred; every cell is also centred
// vertically. Returned as an int, as the alignment role holds.
QVariant AlignmentOf(int alignment) {
  const Qt::Alignment horizontal = alignment < 0 ? Qt::AlignLeft : (alignment > 0 ? Qt::AlignRight : Qt::AlignHCenter);
  return QVariant::fromValue(int(horizontal | Qt::AlignVCenter));
}

// A negative value means no colour: an invalid QVariant leaves the view's default in place. Other
// values are taken as 0xRRGGBB.
QVariant ColorOf(std::int32_t rgb) { return rgb < 0 ? QVariant() : QVariant(QColor::fromRgb(static_cast<QRgb>(rgb))); }

bool ValidIndex(const QModelIndex& index, int rows, int columns) {
  return index.isValid() && index.row() < rows && index.column() < columns;
}

// clang-format off
constexpr const char* SystemHeaders[] = {QT_TRANSLATE_NOOP("numvex::TSystemsItemModel", "Числа"), QT_TRANSLATE_NOOP("numvex::TSystemsItemModel", "Блок"), QT_TRANSLATE_NOOP("numvex::TSystemsItemModel", "Номер"), QT_TRANSLATE_NOOP("numvex::TSystemsItemModel", "Комбинаций"), QT_TRANSLATE_NOOP("numvex::TSystemsItemModel", "Дата создания"), QT_TRANSLATE_NOOP("numvex::TSystemsItemModel", "Файл")};
// clang-format on

}  // namespace

TStakesItemModel::TStakesItemModel(const TStakesGridModel& grid, QObject* parent)
    : TEngineTableModel(parent), FGrid(grid) {}

// A flat table: the rows of a valid parent are none.
int TStakesItemModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : FGrid.RowCount(); }

int TStakesItemModel::ColumnTotal() const { return TStakesGridModel::ColumnCount; }

// Each role is answered by the grid for that row and column; any other role gets an empty
// QVariant.
QVariant TStakesItemModel::data(const QModelIndex& index, int role) const {
  if (!ValidIndex(index, FGrid.RowCount(), TStakesGridModel::ColumnCount)) return {};
  switch (role) {
    case Qt::DisplayRole:
      return ToQt(FGrid.CellText(index.row(), index.column()));
    case Qt::BackgroundRole:
      return ColorOf(FGrid.RowColor(index.row()));
    case Qt::ForegroundRole:
      return ColorOf(FGrid.TextColor(index.row(), index.column()));
    case Qt::TextAlignmentRole:
      return AlignmentOf(TStakesGridModel::ColumnAlignment(index.column()));
    default:
      return {};
  }
}

// Only horizontal display headers; the grid's header key is translated at call time.
QVariant TStakesItemModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return ToQt(TranslateText("numvex", TStakesGridModel::ColumnHeader(section)));
}

// Selection overrides the row background and the text colours. Only the stake and result columns
// of a TStakesItemModel are split into single numbers; every other cell is drawn as plain text
// with its alignment.
void TStakesGrid::PaintCell(QPainter& painter, const QModelIndex& index, const QRect& cell, bool selected) {
  const auto* model = qobject_cast<const TStakesItemModel*>(index.model());
  const QVariant background = index.data(Qt::BackgroundRole);
  if (selected)
    painter.fillRect(cell, palette().highlight());
  else if (background.isValid())
    painter.fillRect(cell, background.value<QColor>());
  const QColor text = selected ? palette().highlightedText().color() : palette().text().color();
  const QVariant foreground = index.data(Qt::ForegroundRole);
  const int column = index.column();
  const QRect inner = cell.adjusted(CellPadding, 0, -CellPadding, 0);
  const std::vector<TNumberCell> numbers =
      model && (column == TStakesGridModel::StakeColumn || column == TStakesGridModel::ResultColumn)
          ? model->Grid().NumberCells(index.row(), column)
          : std::vector<TNumberCell>{};
  if (numbers.empty()) {
    painter.setPen(!selected && foreground.isValid() ? foreground.value<QColor>() : text);
    painter.drawText(inner, index.data(Qt::TextAlignmentRole).toInt(), index.data().toString());
    return;
  }
  // The numbers one by one, centred as a whole; a start left of the cell starts 2 pixels in.
  QFont plain = painter.font(), bold = plain;
  bold.setBold(true);
  // Each number is measured in its own font, because bold digits are wider. For widths 14, 16 and
  // 14 the total is 44 + 2 × 3 = 50, so a 70-pixel cell at 0 starts at x = 10. Too wide a row
  // starts at inner.left(), 2 pixels in.
  int width = 0;
  for (const TNumberCell& number : numbers)
    width += QFontMetrics(number.Matched ? bold : plain).horizontalAdvance(QString::number(number.Number));
  // numbers is non-empty here, so size − 1 does not wrap below zero.
  width += NumberGap * static_cast<int>(numbers.size() - 1);
  int x = std::max(inner.left(), cell.left() + (cell.width() - width) / 2);
  for (const TNumberCell& number : numbers) {
    const QString digits = QString::number(number.Number);
    painter.setFont(number.Matched ? bold : plain);
    // Matched numbers turn blue only when the row is not selected; selected rows use the
    // highlighted text colour.
    painter.setPen(number.Matched && !selected ? QColor::fromRgb(MatchedColor) : text);
    // Measured with the font just set, matching the width pass above.
    const int advance = painter.fontMetrics().horizontalAdvance(digits);
    painter.drawText(QRect(x, cell.top(), advance, cell.height()), Qt::AlignLeft | Qt::AlignVCenter, digits);
    x += advance + NumberGap;
  }
  // Restores the plain font so the next cell does not start in bold.
  painter.setFont(plain);
}

TRatingsItemModel::TRatingsItemModel(const TRatingsList& list, QObject* parent)
    : TEngineTableModel(parent), FList(list) {}

int TRatingsItemModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : FList.RowCount(); }

int TRatingsItemModel::ColumnTotal() const { return RatingColumnCount; }

QVariant TRatingsItemModel::data(const QModelIndex& index, int role) const {
  if (!ValidIndex(index, FList.RowCount(), RatingColumnCount)) return {};
  if (role == Qt::DisplayRole) return ToQt(FList.CellText(index.row(), index.column()));
  if (role == Qt::TextAlignmentRole) return AlignmentOf(TRatingsList::ColumnAlignment(index.column()));
  return {};
}

QVariant TRatingsItemModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return ToQt(TranslateText("numvex", TRatingsList::ColumnHeader(section)));
}

// The reset tells views to drop their old rows; List reads the folder and every system file again.
void TSystemsItemModel::Reload(const TSystemsStore& store) {
  beginResetModel();
  FSystems = store.List();
  endResetModel();
}

int TSystemsItemModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(FSystems.size());
}

int TSystemsItemModel::ColumnTotal() const { return static_cast<int>(std::size(SystemHeaders)); }

QVariant TSystemsItemModel::data(const QModelIndex& index, int role) const {
  if (!ValidIndex(index, rowCount(), ColumnTotal())) return {};
  // The file column is left-aligned and the others are centred.
  if (role == Qt::TextAlignmentRole) return AlignmentOf(index.column() == 5 ? -1 : 0);
  if (role != Qt::DisplayRole) return {};
  const TStoredSystem& system = FSystems[static_cast<std::size_t>(index.row())];
  switch (index.column()) {
    case 0:
      // Two digits, so 7 shows as "07".
      return QString::number(system.Numbers).rightJustified(2, '0');
    case 1:
      return system.Block;
    case 2:
      return system.Id;
    case 3:
      return system.Lines;
    case 4:
      // Converted to local time.
      return QDateTime::fromSecsSinceEpoch(system.Time).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // Reached only for column 5, because ValidIndex already limited the column.
    default:
      return ToQt(system.File.filename().string());
  }
}

QVariant TSystemsItemModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Bounds-checked, because section indexes SystemHeaders directly.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnTotal()) return {};
  // tr looks the text up in this class's context, which is the context given to QT_TRANSLATE_NOOP.
  return tr(SystemHeaders[section]);
}

}  // namespace numvex
