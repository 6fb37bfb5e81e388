// The Qt item model of the statistics list: twenty columns over the engine's statistics list.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>

#include "support/notifier.h"

namespace numvex {

class TStatisticsList;

/// Follows the engine list itself: whoever changes the list (the tab, a scenario), the views show it.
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

 private:
  /// The engine list changed its lines or their order: the views start again.
  void Reset();

  TStatisticsList& FLines;
  TSubscription FLinesChanged;
  bool FSorting = false;
};

}  // namespace numvex
