// Text encoding: UTF-8 written; UTF-8 or, where not valid, Windows-1251 read; Cyrillic-aware case folding.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace numvex {

bool IsValidUtf8(std::string_view bytes);
/// Windows-1251 bytes as UTF-8.
std::string Cp1251ToUtf8(std::string_view bytes);
/// The bytes as they are when valid UTF-8 (a leading byte-order mark removed), else read as Windows-1251.
std::string DecodeText(std::string_view bytes);

/// Lower case of Latin and Cyrillic letters (А..Я, Ё); other characters unchanged.
std::string LowerCase(std::string_view text);
std::string UpperCase(std::string_view text);
/// Case-insensitive equality and order for Latin and Cyrillic letters.
bool SameText(std::string_view a, std::string_view b);
int CompareText(std::string_view a, std::string_view b);
/// Case-insensitive search; npos when absent.
std::size_t FindText(std::string_view text, std::string_view what, std::size_t from = 0);

/// Leading and trailing blanks and control characters removed.
std::string Trim(std::string_view text);

}  // namespace numvex
