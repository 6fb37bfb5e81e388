// The interface every list that can be exported to a spreadsheet provides.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace numvex {

/// Alignment of an exported column; the numbers are those stored in the export parameters.
enum class TExportAlign { Left = 0, Right = 1, Centre = 2 };

/// One source column as the list shows it.
struct TExportSourceColumn {
  std::string Caption;
  int PixelWidth = 64;
  TExportAlign Align = TExportAlign::Left;
};

/// A list or grid as the export reads it: columns, rows of texts and the rows the user selected.
/// Rows are counted from 0 without the heading, in the order the list shows them.
class TExportTable {
 public:
  virtual ~TExportTable() = default;

  /// The columns in source order (source index = position).
  virtual std::vector<TExportSourceColumn> ExportColumns() const = 0;
  virtual std::int64_t ExportRowCount() const = 0;
  /// The text the list shows in the cell; empty outside the table.
  virtual std::string ExportCellText(std::int64_t row, int column) const = 0;

  /// Selected rows: how many, and the first selected row after `after` (−1 for the first); −1 when none.
  virtual std::int64_t ExportSelectedCount() const { return 0; }
  virtual std::int64_t ExportNextSelected(std::int64_t after) const {
    (void)after;
    return -1;
  }
  /// A grid preselects "selected rows" only for a selection of several rows below the first data row.
  virtual bool ExportIsGrid() const { return false; }
  /// The name of the control, part of the settings section of the export parameters ("lvDraws").
  virtual std::string ExportControlName() const = 0;
};

/// The columns of a list whose caption, pixel width and centring are functions of the column index.
template <class TCaption, class TWidth, class TCentred>
std::vector<TExportSourceColumn> ListExportColumns(int count, TCaption caption, TWidth width, TCentred centred) {
  std::vector<TExportSourceColumn> columns;
  for (int c = 0; c < count; ++c)
    columns.push_back({caption(c), width(c), centred(c) ? TExportAlign::Centre : TExportAlign::Left});
  return columns;
}

/// The columns of a list whose alignment is a function of the column index: −1 left, 0 centred, 1 right.
template <class TCaption, class TWidth, class TAlignment>
std::vector<TExportSourceColumn> AlignedExportColumns(int count, TCaption caption, TWidth width, TAlignment alignment) {
  std::vector<TExportSourceColumn> columns;
  for (int c = 0; c < count; ++c) {
    const int align = alignment(c);
    columns.push_back({caption(c), width(c),
                       align < 0   ? TExportAlign::Left
                       : align > 0 ? TExportAlign::Right
                                   : TExportAlign::Centre});
  }
  return columns;
}

}  // namespace numvex
