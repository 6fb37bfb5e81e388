// What the report lists of the betting tabs share: their set-up and their column widths in the layout file.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QHeaderView;
class QTableView;

namespace numvex {

class TLayoutSection;

/// Fixed row heights (set before the model, so the view never measures rows), no row header, whole
/// rows selected, several at once, nothing edited.
void SetUpReportList(QTableView* list, const char* name);

/// Column widths "<name>.Column%d" of the section; a missing key keeps the width.
void ReadColumnWidths(QHeaderView* header, const TLayoutSection& layout, const char* name);
void WriteColumnWidths(const QHeaderView* header, TLayoutSection& layout, const char* name);

}  // namespace numvex
