// Text between markers, used by the page parsers of the download and the catalogue clients.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace numvex {

// Marker searches ignore letter case (Latin and Cyrillic); every result is trimmed and unquoted.

/// What happens when the start marker is found and the end marker is not.
enum class TMarkerMode {
  Raise = 0,  ///< throws TParseError "Не удалось найти пару идентификаторов ..."
  Empty = 1,  ///< the empty result
  ToEnd = 2,  ///< everything up to the end of the text
};

/// Trimmed; a text quoted at both ends loses the quotes, and doubled quotes inside read as one.
std::string Unquote(std::string_view text);
/// The part after the first start marker up to the next end marker (end empty: to the end of the
/// text); empty when start does not occur.
std::string TextBetween(std::string_view text, std::string_view start, std::string_view end, TMarkerMode mode);
/// TextBetween, and the text is consumed up to and including the end marker. When the end marker
/// is missing (modes Empty and ToEnd) the whole text is consumed, since no later pair can follow;
/// so a loop of cuts always ends. When start does not occur the text stays as it is.
std::string CutBetween(std::string& text, std::string_view start, std::string_view end, TMarkerMode mode);
/// The part after the first marker up to the next one (searched from one character past it) or
/// the end; the text then begins at that next marker or becomes empty. An empty or absent marker
/// gives "" and leaves the text alone.
std::string CutSegment(std::string& text, std::string_view marker);
/// TextBetween of the inner markers within TextBetween of the outer ones.
std::string TextBetweenInner(std::string_view text, std::string_view outerStart, std::string_view outerEnd,
                             std::string_view innerStart, std::string_view innerEnd, TMarkerMode mode);

}  // namespace numvex
