// The build-time check of translation sources (.ts): a translation keeps the placeholders of its text.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace numvex {

/// The placeholders of a text in order: the program's format syntax ("%s", "%.2f", "%0:s", "%n"; "%%"
/// is none) and Qt's arguments ("%1" … "%99", "%L1").
std::vector<std::string> TextPlaceholders(std::string_view text);
/// Whether a translation keeps the placeholders of its source text: the placeholders taken in order
/// appear in the same order; arguments by index ("%0:s", "%1") may move but not change.
bool SamePlaceholders(std::string_view source, std::string_view translation);

/// One message of a translation source file.
struct TTsMessage {
  std::string Context;
  std::string Source;
  std::vector<std::string> Translations;  ///< one, or one per plural form; empty ones are left out
  int Line = 0;
};

/// The messages of a .ts file that carry a translation in use (not vanished or obsolete).
/// Throws std::runtime_error for text that is not such a file.
std::vector<TTsMessage> ReadTsMessages(std::string_view xml);
/// One line per translation whose placeholders differ from its source: "line N: context: source -> translation".
std::vector<std::string> CheckTsPlaceholders(std::string_view xml);

}  // namespace numvex
