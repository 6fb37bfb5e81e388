// The Qt item model of the statistics list: twenty columns over the engine's statistics list.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>

namespace numvex {

class TStatisticsList;

class TStatsItemModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  TStatsItemModel(TStatisticsList& lines, QObject* parent);
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  /// Sorting goes to the engine list (stable, numbers before texts).
  void sort(int column, Qt::SortOrder order) override;
  /// The lines changed (count, order or content).
  void Refresh();

 private:
  TStatisticsList& FLines;
};

}  // namespace numvex
