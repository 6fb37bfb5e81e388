// The grid of the analysis tabs (card, layout, week): an engine grid shown with its heading row and
// column as the fixed headers, its cell colours, and a rectangular selection handed to the engine.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QTableView>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "workspace/number_filter.h"

namespace numvex {

/// What a grid shows, in the engine's coordinates (row 0 and column 0 are the headings).
struct TGridSource {
  std::function<int()> RowCount;
  std::function<int()> ColumnCount;
  std::function<std::string(int row, int column)> Text;
  /// Background of a data cell as 0xRRGGBB.
  std::function<std::uint32_t(int row, int column)> Color;
  /// The heading of a row or column when it is not the text of row 0 / column 0 (day names).
  std::function<QString(Qt::Orientation orientation, int index)> Heading;
};

/// The item model: item (r, c) is the engine's cell (r + 1, c + 1).
class TGridItemModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  TGridItemModel(TGridSource source, QObject* parent);
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  /// The engine grid changed its size or texts.
  void Reload();
  /// Only the colours changed.
  void Repaint();

 private:
  TGridSource FSource;
};

/// A grid of fixed-size cells whose selection is one rectangle.
class TAnalysisGrid : public QTableView {
  Q_OBJECT
 public:
  TAnalysisGrid(TGridSource source, int cellWidth, int cellHeight, QWidget* parent);
  TGridItemModel* Model() const { return FModel; }
  /// The selected rectangle in the engine's coordinates; empty when nothing is selected.
  TGridRange Range() const;
  /// Selects the rectangle given in the engine's coordinates.
  void SelectRange(const TGridRange& range);
  /// Pixel widths of the columns with the heading column first, as the export reads them.
  std::vector<int> ExportWidths() const;

 signals:
  void RangeChanged(const TGridRange& range);

 private:
  TGridItemModel* FModel;
};

}  // namespace numvex
