// Text between markers, used by the page parsers of the download and the catalogue clients.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text_markers.h"

#include "core/draw_helpers.h"
#include "support/format.h"
#include "support/text_encoding.h"
#include "support/translation.h"

namespace numvex {

namespace {

constexpr auto npos = std::string_view::npos;

// Where a marker pair lies in a text: the value runs from ValueStart to ValueEnd, and
// CutEnd is where the consumed part ends (after the end marker).
struct TMarkerMatch {
  bool Found = false;
  std::size_t ValueStart = 0;
  std::size_t ValueEnd = 0;
  std::size_t CutEnd = 0;
};

TMarkerMatch FindBetween(std::string_view text, std::string_view start, std::string_view end, TMarkerMode mode) {
  TMarkerMatch match;
  const std::size_t startPos = FindText(text, start);
  if (startPos == npos) return match;
  match.Found = true;
  match.ValueStart = startPos + start.size();
  const std::size_t endPos = end.empty() ? npos : FindText(text, end, match.ValueStart);
  if (endPos != npos) {
    match.ValueEnd = endPos;
    match.CutEnd = endPos + end.size();
    return match;
  }
  if (!end.empty() && mode == TMarkerMode::Raise)
    throw TParseError(
        Format(TranslateText("numvex", "Не удалось найти пару идентификаторов \"%1:s\" - \"%2:s\" в тексте\r\r[%0:s]!"),
               {text, start, end}));
  // Without an end marker nothing later can pair either, so the whole text is consumed.
  match.ValueEnd = end.empty() || mode == TMarkerMode::ToEnd ? text.size() : match.ValueStart;
  match.CutEnd = text.size();
  return match;
}

std::string ValueOf(std::string_view text, const TMarkerMatch& match) {
  return match.Found ? Unquote(text.substr(match.ValueStart, match.ValueEnd - match.ValueStart)) : std::string();
}

}  // namespace

std::string Unquote(std::string_view text) {
  std::string trimmed = Trim(text);
  if (trimmed.size() < 2 || trimmed.front() != '"' || trimmed.back() != '"') return trimmed;
  const std::string_view inner = std::string_view(trimmed).substr(1, trimmed.size() - 2);
  std::string result;
  result.reserve(inner.size());
  for (std::size_t i = 0; i < inner.size(); ++i) {
    // The first quote of every run of quotes is dropped, so a doubled quote reads as one.
    const bool runStart = inner[i] == '"' && (i == 0 || inner[i - 1] != '"');
    if (!runStart) result += inner[i];
  }
  return result;
}

std::string TextBetween(std::string_view text, std::string_view start, std::string_view end, TMarkerMode mode) {
  return ValueOf(text, FindBetween(text, start, end, mode));
}

std::string CutBetween(std::string& text, std::string_view start, std::string_view end, TMarkerMode mode) {
  const TMarkerMatch match = FindBetween(text, start, end, mode);
  std::string value = ValueOf(text, match);
  if (match.Found) text.erase(0, match.CutEnd);
  return value;
}

std::string CutSegment(std::string& text, std::string_view marker) {
  const std::size_t first = marker.empty() ? npos : FindText(text, marker);
  if (first == npos) return {};
  const std::size_t valueStart = first + marker.size();
  // The search resumes one character past the marker, so a marker right after it is not seen.
  const std::size_t next = valueStart + 1 < text.size() ? FindText(text, marker, valueStart + 1) : npos;
  const std::size_t valueEnd = next == npos ? text.size() : next;
  std::string value = Unquote(std::string_view(text).substr(valueStart, valueEnd - valueStart));
  text.erase(0, valueEnd);
  return value;
}

std::string TextBetweenInner(std::string_view text, std::string_view outerStart, std::string_view outerEnd,
                             std::string_view innerStart, std::string_view innerEnd, TMarkerMode mode) {
  return TextBetween(TextBetween(text, outerStart, outerEnd, mode), innerStart, innerEnd, mode);
}

}  // namespace numvex
