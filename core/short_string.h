// Length-prefixed text of fixed capacity, as stored inside binary records.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace numvex {

/// Length of the longest prefix of text that fits in maxBytes without splitting a UTF-8 character.
std::size_t Utf8PrefixLength(std::string_view text, std::size_t maxBytes);

/// A length byte followed by Capacity character bytes (UTF-8); bytes past the length are ignored.
template <std::size_t Capacity>
struct TShortString {
  static_assert(Capacity <= 255);
  std::uint8_t Len = 0;
  char Chars[Capacity] = {};

  std::string Str() const { return std::string(Chars, Len <= Capacity ? Len : Capacity); }
  /// Stores text cut at a character boundary to fit the capacity.
  void Assign(std::string_view text) {
    Len = static_cast<std::uint8_t>(Utf8PrefixLength(text, Capacity));
    text.copy(Chars, Len);
  }
  bool Empty() const { return Len == 0; }
};

}  // namespace numvex
