// The text of the draw dialog: the six numbers and the extra number of a draw.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "core/NumvexUtils.h"
#include "support/translation.h"

namespace numvex {

/// Message of a draw text that the dialog refuses.
constexpr const char* BadDrawEntryMessage = "Введена некорректная комбинация!";
/// Caption of the draw dialog, for adding and for editing.
constexpr const char* DrawDialogCaption = TranslatableText("numvex", "Введите данные следующего тиража");

/// The six numbers in stored order and the extra number, joined by ";".
std::string DrawEntryText(const TDrawRec& draw);

/// Reads the dialog text into draw's Nums and Extra: split at "," and ";" (empty pieces skipped),
/// exactly 7 pieces, six different numbers 1..49 and an extra number 0..9. False (draw unchanged)
/// when the text is refused.
bool ParseDrawEntry(std::string_view text, TDrawRec& draw);

}  // namespace numvex
