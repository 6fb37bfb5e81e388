// Qt item models over the engine models of the draw list, the combination list and the applied
// filters: they only translate rows, texts and colours.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <array>

namespace numvex {

class TDrawListModel;
class TCombListModel;
class TFilterLog;

/// Resets itself when the engine says the list changed; the reset is cheap as no row is cached.
class TEngineTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;
  /// Tells the views that the rows changed (count or content).
  void Refresh();
  int columnCount(const QModelIndex& parent = {}) const override;

 protected:
  virtual int ColumnTotal() const = 0;
  static QVariant Alignment(bool centred);
};

class TDrawsItemModel : public TEngineTableModel {
  Q_OBJECT
 public:
  TDrawsItemModel(const TDrawListModel& model, QObject* parent);
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 protected:
  int ColumnTotal() const override;

 private:
  const TDrawListModel& FModel;
};

class TCombsItemModel : public TEngineTableModel {
  Q_OBJECT
 public:
  TCombsItemModel(const TCombListModel& model, QObject* parent);
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 protected:
  int ColumnTotal() const override;

 private:
  const TCombListModel& FModel;
};

/// The applied-filters list with one icon per kind of step (keep, remove, undo).
class TFiltersItemModel : public TEngineTableModel {
  Q_OBJECT
 public:
  TFiltersItemModel(const TFilterLog& log, QObject* parent);
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  static int ColumnWidth(int column);

 protected:
  int ColumnTotal() const override;

 private:
  const TFilterLog& FLog;
  std::array<QIcon, 3> FIcons;
};

}  // namespace numvex
