// What the stake dialogs and numvex-cli read from the user: the numbers of a stake and its comment.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/stake_entry.h"

#include <algorithm>

#include "core/draw_helpers.h"
#include "support/text_encoding.h"

namespace numvex {

// Each ";" or "," ends an item, so empty items survive: "1,,2" gives "1", "", "2", and an empty
// text gives one empty item; ParseStakeNumbers depends on that count.
std::vector<std::string> StakeNumberItems(std::string_view text) {
  std::vector<std::string> items;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find_first_of(";,", start);
    items.push_back(Trim(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return items;
}

// Items that fail TryParseInt add nothing, so a half-typed entry still shows a running sum.
long long StakeNumbersSum(std::string_view text) {
  long long sum = 0;
  for (const std::string& item : StakeNumberItems(text)) {
    std::int32_t value = 0;
    if (TryParseInt(item, value)) sum += value;
  }
  return sum;
}

std::optional<TNumberSet> ParseStakeNumbers(std::string_view text) {
  const std::vector<std::string> items = StakeNumberItems(text);
  // A trailing separator adds an empty item, which makes the count wrong and refuses the entry.
  if (items.size() != static_cast<std::size_t>(DrawSize)) return std::nullopt;
  TNumberSet numbers;
  for (const std::string& item : items) {
    std::int32_t value = 0;
    if (!TryParseInt(item, value) || value < 1 || value > BallCount) return std::nullopt;
    const auto n = static_cast<std::uint8_t>(value);
    // A repeated number refuses the whole entry.
    if (std::find(numbers.Items, numbers.Items + numbers.Count, n) != numbers.Items + numbers.Count)
      return std::nullopt;
    numbers.Items[numbers.Count++] = n;
  }
  // Sorting makes the same numbers typed in any order give the same set.
  SortStakeNums(numbers);
  return numbers;
}

}  // namespace numvex
