// Column widths that never clip a caption, and widths read back from the layout file.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

class QHeaderView;

namespace numvex {

class TLayoutSection;

/// The specified width of a column of a list.
using TSpecifiedWidth = int (*)(int column);

/// The width a column starts with: the specified width, widened to the caption (sort indicator
/// included) where that is wider, so no caption is clipped; a hidden column (0) stays hidden.
int CaptionWidth(const QHeaderView* header, int column, int specified);
/// A width read from the layout file: a width the user set is kept, and the specified width itself,
/// which the program wrote when the user never changed it, is widened like CaptionWidth.
int StoredWidth(const QHeaderView* header, int column, int stored, int specified);
/// Gives every column its CaptionWidth.
void SetCaptionWidths(QHeaderView* header, TSpecifiedWidth specified);
/// Gives every column the StoredWidth of the width the layout store holds for the list ("%s.Column%d"),
/// or keeps the width it has when the store holds none.
void ReadStoredWidths(QHeaderView* header, const TLayoutSection& store, std::string_view list,
                      TSpecifiedWidth specified);

}  // namespace numvex
