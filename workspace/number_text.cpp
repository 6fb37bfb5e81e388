// Reading numbers typed or stored as text.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/number_text.h"

#include <charconv>

namespace numvex {

// Trims bytes up to 32 from both ends and one leading '+', then requires from_chars to consume the
// rest. So " +42 " gives 42, "4 2" gives 0 because parsing stops at the blank, and an out-of-range
// value gives 0 through its error code.
int ReadIntOrZero(std::string_view text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && static_cast<unsigned char>(text[first]) <= 32) ++first;
  while (last > first && static_cast<unsigned char>(text[last - 1]) <= 32) --last;
  if (first < last && text[first] == '+') ++first;
  if (first == last) return 0;
  int value = 0;
  const char* begin = text.data() + first;
  const char* end = text.data() + last;
  const auto [stop, error] = std::from_chars(begin, end, value);
  return error == std::errc() && stop == end ? value : 0;
}

}  // namespace numvex
