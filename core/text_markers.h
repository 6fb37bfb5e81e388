// Text between markers, used by the page parsers of the download and the catalogue clients.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace numvex {

/// What happens when the start marker is found and the end marker is not.
enum class TMarkerMode {
  Raise = 0,   ///< throws TParseError "Не удалось найти пару идентификаторов ..."
  Empty = 1,   ///< the empty result
  ToEnd = 2,   ///< everything up to the end of the text
};

std::string Unquote(std::string_view text);
std::string TextBetween(std::string_view text, std::string_view start, std::string_view end, TMarkerMode mode);
std::string CutBetween(std::string& text, std::string_view start, std::string_view end, TMarkerMode mode);
std::string CutSegment(std::string& text, std::string_view marker);
std::string TextBetweenInner(std::string_view text, std::string_view outerStart, std::string_view outerEnd,
                             std::string_view innerStart, std::string_view innerEnd, TMarkerMode mode);

}  // namespace numvex
