// The Qt item model of the statistics list.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/views/stats_item_model.h"

#include <unordered_map>
#include <vector>

#include "stats/framework/statistics_list.h"
#include "support/translation.h"
#include "support/views/qt_text.h"

namespace numvex {

namespace {

// Right, and any value the switch does not return for, falls through to right alignment.
Qt::Alignment ColumnAlignment(int column) {
  switch (TStatisticsList::ColumnAlign(column)) {
    case TExportAlign::Left:
      return Qt::AlignLeft | Qt::AlignVCenter;
    case TExportAlign::Centre:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case TExportAlign::Right:
      break;
  }
  return Qt::AlignRight | Qt::AlignVCenter;
}

}  // namespace

// The subscription is kept in FLinesChanged, so each change notice of the list resets this model.
TStatsItemModel::TStatsItemModel(TStatisticsList& lines, QObject* parent)
    : QAbstractTableModel(parent), FLines(lines), FLinesChanged(lines.OnChanged([this] { Reset(); })) {}

// A flat table: a valid parent has no children.
int TStatsItemModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : FLines.Count(); }

int TStatsItemModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : StatColumnCount; }

QVariant TStatsItemModel::data(const QModelIndex& index, int role) const {
  // Indexes outside the list's current count or the column count give an empty QVariant rather
  // than reading the list.
  if (!index.isValid() || index.row() >= FLines.Count() || index.column() >= StatColumnCount) return {};
  if (role == Qt::DisplayRole) return ToQt(FLines.Line(index.row()).Texts[static_cast<std::size_t>(index.column())]);
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(int(ColumnAlignment(index.column())));
  return {};
}

QVariant TStatsItemModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= StatColumnCount) return {};
  return ToQt(TranslateText("numvex", TStatisticsList::ColumnCaptions()[static_cast<std::size_t>(section)]));
}

void TStatsItemModel::sort(int column, Qt::SortOrder order) {
  if (column < 0 || column >= StatColumnCount) return;
  // The hint tells views that only the row order changes, so they keep their columns.
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  // Persistent indexes (the view's selection and current row) follow their lines by ordinal.
  const QModelIndexList before = persistentIndexList();
  std::vector<int> ordinals;
  ordinals.reserve(static_cast<std::size_t>(before.size()));
  // Ordinals are taken before sorting, because rows change meaning afterwards while a line's
  // Ordinal does not.
  for (const QModelIndex& index : before) ordinals.push_back(FLines.Line(index.row()).Ordinal);
  // Set around Sort so that a change notice fired during it does not reset the model and drop the
  // persistent indexes recorded above.
  FSorting = true;  // this sort moves the persistent indexes itself
  FLines.Sort(column, order == Qt::AscendingOrder);
  FSorting = false;
  std::unordered_map<int, int> rowOfOrdinal;
  for (int row = 0; row < FLines.Count(); ++row) rowOfOrdinal[FLines.Line(row).Ordinal] = row;
  QModelIndexList after;
  after.reserve(before.size());
  // Example: an index on row 2 whose line has Ordinal 7 moves to the row where Ordinal 7 now
  // stands, say row 5, in the same column.
  for (qsizetype i = 0; i < before.size(); ++i)
    after.append(index(rowOfOrdinal[ordinals[static_cast<std::size_t>(i)]], before[i].column()));
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TStatsItemModel::Reset() {
  // Skipped while sort() moves the persistent indexes itself.
  if (FSorting) return;
  beginResetModel();
  endResetModel();
}

}  // namespace numvex
