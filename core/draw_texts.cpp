// Texts of draws, combinations and stake sets; combination and value-list parsers.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <charconv>
#include <limits>

#include "core/draw_helpers.h"
#include "support/format.h"
#include "support/text_encoding.h"
#include "support/translation.h"

namespace numvex {

namespace {

// Because '-' separates words here, a minus sign never reaches the number parser, and "-5" reads
// as 5.
constexpr std::string_view CombSeparators = "\t ,-.:;|";
// '-' is not among these, so it stays inside a word, where ParseValueList can take it as the range
// mark.
constexpr std::string_view ValueListSeparators = ",;";

// Words of text between runs of separator characters; empty words are dropped.
std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> words;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Runs of separators are skipped, so "3;;5," gives "3" and "5", and a text of separators alone
    // gives no words.
    const std::size_t start = text.find_first_not_of(separators, pos);
    if (start == std::string_view::npos) break;
    // find_first_of returns npos for the last word; min turns that into the end of the text.
    const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
    words.push_back(text.substr(start, end - start));
    pos = end;
  }
  return words;
}

bool TryParseTrimmed(std::string_view text, std::int32_t& value) { return TryParseInt(Trim(text), value); }

template <typename TItem, typename TToText>
std::string JoinItems(const TItem* first, std::size_t count, std::string_view separator, TToText toText) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) text += separator;
    text += toText(first[i]);
  }
  return text;
}

// Taking int64 makes byte values print as digits, not as characters.
std::string NumberText(std::int64_t n) { return std::to_string(n); }

std::string CombNumbersText(const std::uint8_t* nums, std::string_view separator) {
  return JoinItems(nums, DrawSize, separator, NumberText);
}

// The range form "from-to;step"; empty when a part is missing or not a number.
TIntArray ParseValueRange(std::string_view text) {
  // Searching from index 1 keeps a leading minus of from from being taken as the range dash: in
  // "-5-5;5" the dash found is at index 2.
  const std::size_t dash = text.find('-', 1);
  if (dash == std::string_view::npos) return {};
  const std::size_t stepMark = text.find_first_of(ValueListSeparators, dash + 1);
  if (stepMark == std::string_view::npos) return {};
  std::int32_t from = 0;
  std::int32_t to = 0;
  std::int32_t step = 0;
  if (!TryParseTrimmed(text.substr(0, dash), from) ||
      !TryParseTrimmed(text.substr(dash + 1, stepMark - dash - 1), to) ||
      !TryParseTrimmed(text.substr(stepMark + 1), step) || step == 0)
    return {};
  // Truncating division keeps the last value within to: "1-10;4" gives 9 / 4 + 1 = 3 values (1, 5,
  // 9), and "-5-5;5" gives −5, 0, 5. A step pointing away from to makes count <= 0, so the result
  // is empty.
  const std::int64_t count = (std::int64_t{to} - from) / step + 1;
  if (count <= 0 || count > MaxValueListSize) return {};
  TIntArray values(static_cast<std::size_t>(count));
  // i·step is formed in 64 bits; each value lies between from and to, so it fits int32.
  for (std::int64_t i = 0; i < count; ++i) values[i] = static_cast<std::int32_t>(from + i * step);
  return values;
}

}  // namespace

bool TryParseInt(std::string_view text, std::int32_t& value) {
  // from_chars accepts a leading '-' but not '+', so one '+' is stripped here; "++5", "+-5" and a
  // lone "+" are refused.
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  if (text.empty() || text.front() == '+' || (plus && text.front() == '-')) return false;
  std::int32_t parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // Trailing characters or a value outside int32 fail the parse; value is written only on success.
  if (error != std::errc() || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

std::string CombToText(const TCombRec& comb) { return CombNumbersText(comb.Nums, ";"); }

std::string CombToPaddedText(const TCombRec& comb) {
  // Zero padding to two digits: 5 gives "05".
  return JoinItems(comb.Nums, DrawSize, " ", [](int n) { return Format("%.2d", {n}); });
}

std::string DrawDescription(const TDrawRec& draw) {
  const std::string values = CombNumbersText(draw.Nums, ";") + " e:" + NumberText(draw.Extra);
  // The translated pattern must keep %d, %s, %s in this order for the draw number, the date text
  // and the numbers followed by " e:" and Extra.
  return Format(TranslateText("numvex", "Тираж № %d от %s, значения: %s"), {draw.Number, draw.DateText.Str(), values});
}

std::string StakeNumsToText(const TNumberSet& set, std::string_view separator) {
  // Count is clamped, so a stored −1 gives an empty text.
  return JoinItems(set.Items, static_cast<std::size_t>(std::clamp<int>(set.Count, 0, 8)), separator, NumberText);
}

std::string StakeSourceName(int kind) {
  switch (kind) {
    case 1:
      return TranslateText("numvex", "Вручную");
    case 2:
      return TranslateText("numvex", "Регуляр");
    case 3:
      return TranslateText("numvex", "Сценарий");
    case 4:
      return TranslateText("numvex", "Система");
    default:
      return "";
  }
}

std::string SegmentsToText(const std::array<std::uint8_t, BallCount>& table) {
  // One character per number only while every segment is 0..9, because TextToSegments reads back
  // by character position.
  return JoinItems(table.data(), table.size(), "", NumberText);
}

std::array<std::uint8_t, BallCount> TextToSegments(std::string_view text) {
  std::array<std::uint8_t, BallCount> table;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const bool digit = i < text.size() && text[i] >= '0' && text[i] <= '9';
    // A missing or non-digit character defaults to segment 1.
    table[i] = digit ? static_cast<std::uint8_t>(text[i] - '0') : 1;
  }
  return table;
}

std::string DeltaText(std::string_view text, int reference) {
  std::int32_t value = 0;
  const std::string trimmed = Trim(text);
  const bool digitsOnly =
      !trimmed.empty() && std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digitsOnly || !TryParseInt(trimmed, value)) return "-";
  // 64-bit, so the difference cannot overflow: "12" against 10 gives "+2", "7" gives "-3" and "10"
  // gives "0".
  const std::int64_t delta = std::int64_t{value} - reference;
  return Format(delta > 0 ? "+%d" : "%d", {delta});
}

TCombRec ParseComb(std::string_view text) {
  const auto words = SplitWords(text, CombSeparators);
  // Exactly six words are needed: "1 2 3 4 5" throws, quoting the whole text.
  if (words.size() != DrawSize)
    throw TParseError(Format(TranslateText("numvex", "Некорректная комбинация: \"%s\"!"), {text}));
  TCombRec comb;
  for (int i = 0; i < DrawSize; ++i) {
    std::int32_t n = 0;
    // A word that is no number, or none that fits a byte, reads as 0 rather than wrapping to a valid number.
    if (!TryParseTrimmed(words[i], n) || n < 0 || n > 255) n = 0;
    comb.Nums[i] = static_cast<std::uint8_t>(n);
  }
  return comb;
}

TIntArray ParseValueList(std::string_view text) {
  if (text.empty()) return {};
  const auto words = SplitWords(text, ValueListSeparators);
  TIntArray values(words.size());
  bool listForm = !words.empty();
  // One word that fails turns the list form off and the whole text is retried as a range: "1-10;4"
  // splits into "1-10" and "4", "1-10" fails, and the range form gives 1, 5, 9.
  for (std::size_t i = 0; i < words.size() && listForm; ++i) listForm = TryParseTrimmed(words[i], values[i]);
  return listForm ? values : ParseValueRange(text);
}

std::string FormatValueList(const TIntArray& values, std::string_view separator) {
  return JoinItems(values.data(), values.size(), separator, NumberText);
}

}  // namespace numvex
