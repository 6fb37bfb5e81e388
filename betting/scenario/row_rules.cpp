// The selection and stop rules of a filter variant.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/scenario/row_rules.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "support/errors.h"
#include "support/format.h"
#include "support/text_encoding.h"
#include "support/translation.h"

namespace numvex {

namespace {

// Returns nothing for blank text or when the whole trimmed text is not one number. For example
// "12abc" fails, and a float column reads "1,5" as 1.5.
std::optional<long double> ReadNumber(const std::string& text, bool isFloat) {
  std::string trimmed = Trim(text);
  if (trimmed.empty()) return std::nullopt;
  const char* end = trimmed.data() + trimmed.size();
  // An integer column goes through from_chars for long long, so a decimal point makes the text
  // unreadable.
  if (!isFloat) {
    long long value = 0;
    const auto [ptr, ec] = std::from_chars(trimmed.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return static_cast<long double>(value);
  }
  // The list shows decimals with "," or "."; thousands are not grouped in these columns.
  for (char& c : trimmed)
    if (c == ',') c = '.';
  double value = 0;
  const auto [ptr, ec] = std::from_chars(trimmed.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

long long RuleValue(const std::string& text) {
  const std::optional<long double> value = ReadNumber(text, false);
  // The error quotes the text exactly as it was given.
  if (!value) throw TUserError(Format(TranslateText("numvex", "\"%s\" не является целым числом!"), {text}));
  return static_cast<long long>(*value);
}

// Splits on ',' or ';', trims each item and drops empty ones, so "3;;5," gives 3 and 5.
std::vector<std::string> ListItems(const std::string& text) {
  std::vector<std::string> items;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find_first_of(",;", start);
    if (end == std::string::npos) end = text.size();
    const std::string item = Trim(std::string_view(text).substr(start, end - start));
    if (!item.empty()) items.push_back(item);
    start = end + 1;
  }
  return items;
}

}  // namespace

bool RowQualifies(const TFilterPart& part, const TStatValues& values) {
  // SelectMode picks the rule, and the rule gives the statistic column to read and whether that
  // column holds decimals.
  const TSelectRule& rule = SelectRules.at(static_cast<std::size_t>(part.SelectMode));
  const std::string& column = values.at(static_cast<std::size_t>(rule.Column));
  switch (rule.Kind) {
    case TRuleKind::Every:
      return true;
    case TRuleKind::AtLeast:
      // An unreadable cell counts as 0 here. A test value that is not an integer throws.
      return ReadNumber(column, rule.IsFloat).value_or(0) >= RuleValue(part.TestValues);
    case TRuleKind::AtMost:
      // An unreadable cell counts as 65535, so it passes only when the limit is at least 65535.
      return ReadNumber(column, rule.IsFloat).value_or(65535) <= RuleValue(part.TestValues);
    case TRuleKind::List: {
      const std::optional<long double> value = ReadNumber(column, rule.IsFloat);
      // An unreadable cell never matches a list, and the row qualifies when its value equals any
      // item.
      if (!value) return false;
      for (const std::string& item : ListItems(part.TestValues))
        if (static_cast<long double>(RuleValue(item)) == *value) return true;
      return false;
    }
  }
  return false;
}

bool StopBeforeRow(const TFilterPart& part, const TStatValues& values, int steps, std::int64_t combCount) {
  switch (part.StopMode) {
    case TStopMode::CombCount:
      // A multi-select part never stops on the combination count.
      return !part.MultiSelect && part.StopValue >= combCount;
    case TStopMode::Steps:
      return steps >= part.StopValue;
    case TStopMode::CountValue:
    case TStopMode::CountPercent: {
      const bool percent = part.StopMode == TStopMode::CountPercent;
      // The count is read from value column 2, or from column 3 as a decimal for the percent mode,
      // and an unreadable cell counts as 0. BottomUp flips the comparison with StopValue.
      const long double count = ReadNumber(values[percent ? 3 : 2], percent).value_or(0);
      return part.BottomUp ? count >= part.StopValue : count <= part.StopValue;
    }
    default:
      return false;
  }
}

}  // namespace numvex
