// Qt item models over the stakes grid, the ratings list and the systems store, and the grid that draws
// matched numbers apart.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "betting/systems_store.h"
#include "workspace/views/list_item_models.h"
#include "workspace/views/virtual_list_view.h"

namespace numvex {

class TStakesGridModel;
class TRatingsList;
class TSystemsStore;

class TStakesItemModel : public TEngineTableModel {
  Q_OBJECT
 public:
  TStakesItemModel(const TStakesGridModel& grid, QObject* parent);
  const TStakesGridModel& Grid() const { return FGrid; }
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 protected:
  int ColumnTotal() const override;

 private:
  const TStakesGridModel& FGrid;
};

/// The stakes grid: the numbers of "Моя ставка" and "Результаты тиража" one by one, 3 pixels apart,
/// matched ones bold and blue.
class TStakesGrid : public TVirtualListView {
  Q_OBJECT
 public:
  explicit TStakesGrid(QWidget* parent) : TVirtualListView(parent) {}

 protected:
  void PaintCell(QPainter& painter, const QModelIndex& index, const QRect& cell, bool selected) override;
};

class TRatingsItemModel : public TEngineTableModel {
  Q_OBJECT
 public:
  TRatingsItemModel(const TRatingsList& list, QObject* parent);
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 protected:
  int ColumnTotal() const override;

 private:
  const TRatingsList& FList;
};

/// The systems of the local store: count of numbers, block, id, combinations, date and file.
class TSystemsItemModel : public TEngineTableModel {
  Q_OBJECT
 public:
  explicit TSystemsItemModel(QObject* parent) : TEngineTableModel(parent) {}
  /// Reads the store's list again.
  void Reload(const TSystemsStore& store);
  const std::vector<TStoredSystem>& Systems() const { return FSystems; }
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 protected:
  int ColumnTotal() const override;

 private:
  std::vector<TStoredSystem> FSystems;
};

}  // namespace numvex
