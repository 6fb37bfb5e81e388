// What the report lists of the betting tabs share.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/views/report_list.h"

#include <QHeaderView>
#include <QTableView>
#include <vector>

#include "support/layout_section.h"

namespace numvex {

void SetUpReportList(QTableView* list, const char* name) {
  list->setObjectName(QString::fromLatin1(name));
  list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Row height is the font height plus 4: a 16-pixel font gives 20-pixel rows.
  list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 4);
  list->verticalHeader()->hide();
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Actions added to the list with addAction become its right-click menu.
  list->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void ReadColumnWidths(QHeaderView* header, const TLayoutSection& layout, const char* name) {
  std::vector<int> widths;
  // The current widths serve as defaults; the layout overwrites only the columns it has keys for,
  // and then every column is resized to the result.
  for (int column = 0; column < header->count(); ++column) widths.push_back(header->sectionSize(column));
  layout.ReadColumnWidths(name, widths);
  for (int column = 0; column < header->count(); ++column)
    header->resizeSection(column, widths[static_cast<std::size_t>(column)]);
}

void WriteColumnWidths(const QHeaderView* header, TLayoutSection& layout, const char* name) {
  std::vector<int> widths;
  // Stores the current width of every column, hidden ones included.
  for (int column = 0; column < header->count(); ++column) widths.push_back(header->sectionSize(column));
  layout.WriteColumnWidths(name, widths);
}

}  // namespace numvex
