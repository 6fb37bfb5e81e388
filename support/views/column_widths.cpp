// Column widths that never clip a caption.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/views/column_widths.h"

#include <QHeaderView>
#include <algorithm>
#include <vector>

#include "support/layout_section.h"

namespace numvex {

int CaptionWidth(const QHeaderView* header, int column, int specified) {
  // Zero or a negative width is returned unchanged, so a hidden column is not widened to its
  // caption.
  if (specified <= 0) return specified;
  return std::max(specified, header->sectionSizeHint(column));
}

int StoredWidth(const QHeaderView* header, int column, int stored, int specified) {
  // Only a stored width equal to the specified one is widened. For example, with specified 80 and
  // a caption hint of 95, a stored 80 gives 95 and a stored 120 stays 120.
  return stored == specified ? CaptionWidth(header, column, specified) : stored;
}

void SetCaptionWidths(QHeaderView* header, TSpecifiedWidth specified) {
  for (int column = 0; column < header->count(); ++column)
    header->resizeSection(column, CaptionWidth(header, column, specified(column)));
}

void ReadStoredWidths(QHeaderView* header, const TLayoutSection& store, std::string_view list,
                      TSpecifiedWidth specified) {
  std::vector<int> widths;
  // The current widths are the defaults. ReadColumnWidths overwrites only the entries the store
  // holds, and the rest keep their size.
  for (int column = 0; column < header->count(); ++column) widths.push_back(header->sectionSize(column));
  store.ReadColumnWidths(list, widths);
  for (int column = 0; column < header->count(); ++column)
    header->resizeSection(column,
                          StoredWidth(header, column, widths[static_cast<std::size_t>(column)], specified(column)));
}

}  // namespace numvex
