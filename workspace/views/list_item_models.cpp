// Qt item models over the engine list models.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/views/list_item_models.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>

#include "support/translation.h"
#include "support/views/qt_text.h"
#include "workspace/comb_list_model.h"
#include "workspace/draw_list_model.h"
#include "workspace/filter_log.h"

namespace numvex {

namespace {

// QColor::fromRgb ignores the alpha byte of the engine value, so every colour comes out opaque.
QColor ColorOf(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

// Rows are compared as 64-bit values so the check works with engine row counts; isValid already
// rules out negative indexes.
bool ValidIndex(const QModelIndex& index, std::int64_t rows, int columns) {
  return index.isValid() && index.row() < rows && index.column() < columns;
}

// A small round mark: green plus for a kept selection, red minus for a removed one, an arrow for undo.
QIcon StepIcon(const QColor& color, const QString& sign) {
  // A 16×16 transparent pixmap holds a circle inset by one pixel, with the sign drawn centred over
  // it in bold white 12-pixel text.
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(color);
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(1, 1, 14, 14);
  painter.setPen(Qt::white);
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(12);
  painter.setFont(font);
  painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, sign);
  return QIcon(pixmap);
}

QVariant HeaderText(Qt::Orientation orientation, int role, const char* text) {
  // Vertical headers and roles other than display get an empty value, so only the column captions
  // show text.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  // The caption is translated in the "numvex" context each time it is asked for.
  return ToQt(TranslateText("numvex", text));
}

}  // namespace

// An empty reset is enough: the views drop every index they held and ask again for the counts and
// data, which the engine supplies directly.
void TEngineTableModel::Refresh() {
  beginResetModel();
  endResetModel();
}

// A valid parent has no children, which keeps the model a flat table.
int TEngineTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnTotal(); }

QVariant TEngineTableModel::Alignment(bool centred) {
  // For example, centred yields AlignHCenter | AlignVCenter, stored as an int in the variant.
  return QVariant::fromValue(int((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter));
}

TDrawsItemModel::TDrawsItemModel(const TDrawListModel& model, QObject* parent)
    : TEngineTableModel(parent), FModel(model) {}

int TDrawsItemModel::ColumnTotal() const { return TDrawListModel::ColumnCount; }

int TDrawsItemModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : FModel.RowCount(); }

QVariant TDrawsItemModel::data(const QModelIndex& index, int role) const {
  // The index is checked first; after that, every role is answered straight from the engine model,
  // with nothing cached here.
  if (!ValidIndex(index, FModel.RowCount(), ColumnTotal())) return {};
  switch (role) {
    case Qt::DisplayRole:
      return ToQt(FModel.CellText(index.row(), index.column()));
    case Qt::BackgroundRole:
      return ColorOf(FModel.CellColor(index.row(), index.column()));
    case Qt::ForegroundRole:
      // The text is black whatever the cell's background colour.
      return QColor(Qt::black);
    case Qt::TextAlignmentRole:
      return Alignment(TDrawListModel::ColumnCentred(index.column()));
    default:
      return {};
  }
}

QVariant TDrawsItemModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // The section is checked before it is passed to ColumnHeader.
  if (section < 0 || section >= ColumnTotal()) return {};
  return HeaderText(orientation, role, TDrawListModel::ColumnHeader(section));
}

TCombsItemModel::TCombsItemModel(const TCombListModel& model, QObject* parent)
    : TEngineTableModel(parent), FModel(model) {}

int TCombsItemModel::ColumnTotal() const { return TCombListModel::ColumnCount; }

int TCombsItemModel::rowCount(const QModelIndex& parent) const {
  // Qt counts rows as int, so the engine count is narrowed here.
  return parent.isValid() ? 0 : static_cast<int>(FModel.RowCount());
}

QVariant TCombsItemModel::data(const QModelIndex& index, int role) const {
  if (!ValidIndex(index, FModel.RowCount(), ColumnTotal())) return {};
  switch (role) {
    case Qt::DisplayRole:
      return ToQt(FModel.CellText(index.row(), index.column()));
    case Qt::BackgroundRole:
      return ColorOf(FModel.CellColor(index.row(), index.column()));
    case Qt::ForegroundRole:
      return QColor(Qt::black);
    case Qt::TextAlignmentRole:
      return Alignment(TCombListModel::ColumnCentred(index.column()));
    default:
      return {};
  }
}

QVariant TCombsItemModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (section < 0 || section >= ColumnTotal()) return {};
  return HeaderText(orientation, role, TCombListModel::ColumnHeader(section));
}

// The icon order is keep, remove, undo, using a minus sign (U+2212) and an anticlockwise arrow
// (U+21B6); data() indexes this array by the row's Kind, so that order must match the Kind values.
TFiltersItemModel::TFiltersItemModel(const TFilterLog& log, QObject* parent)
    : TEngineTableModel(parent),
      FLog(log),
      FIcons{StepIcon(QColor(0x00, 0x99, 0x33), "+"), StepIcon(QColor(0xCC, 0x22, 0x22), QString(QChar(0x2212))),
             StepIcon(QColor(0x33, 0x66, 0xCC), QString(QChar(0x21B6)))} {}

int TFiltersItemModel::ColumnTotal() const { return 3; }

int TFiltersItemModel::ColumnWidth(int column) {
  static constexpr int Widths[] = {150, 100, 60};
  // Any column outside 0–2 gets width 0.
  return column >= 0 && column < 3 ? Widths[column] : 0;
}

int TFiltersItemModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : FLog.RowCount(); }

QVariant TFiltersItemModel::data(const QModelIndex& index, int role) const {
  if (!ValidIndex(index, FLog.RowCount(), ColumnTotal())) return {};
  switch (role) {
    case Qt::DisplayRole:
      return ToQt(FLog.CellText(index.row(), index.column()));
    case Qt::DecorationRole:
      if (index.column() != 0) return {};
      // Only the first column shows an icon, chosen from FIcons by the kind of the logged step.
      return FIcons[static_cast<std::size_t>(FLog.Rows()[static_cast<std::size_t>(index.row())].Kind)];
    case Qt::TextAlignmentRole:
      // Only the third column, the combination count, is centred.
      return Alignment(index.column() == 2);
    default:
      return {};
  }
}

QVariant TFiltersItemModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // The texts are only marked for translation here; HeaderText translates them when they are
  // displayed.
  static constexpr const char* Captions[] = {TranslatableText("numvex", "Примененные фильтры"),
                                             TranslatableText("numvex", "Значения"),
                                             TranslatableText("numvex", "Комбинаций")};
  if (section < 0 || section >= ColumnTotal()) return {};
  return HeaderText(orientation, role, Captions[section]);
}

}  // namespace numvex
