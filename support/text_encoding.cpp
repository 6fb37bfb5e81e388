// Text encoding: UTF-8 written; UTF-8 or, where not valid, Windows-1251 read; Cyrillic-aware case folding.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/text_encoding.h"

#include <algorithm>
#include <cstdint>

namespace numvex {

namespace {

// Code points of the Windows-1251 bytes 0x80..0xBF; 0xC0..0xFF are А..я (U+0410..U+044F) in order.
// The one unassigned byte 0x98 passes through as U+0098, as the system converter does.
constexpr char16_t Cp1251High[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  //
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  //
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  //
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  //
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  //
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Length of the well-formed UTF-8 sequence at pos, 0 when it is malformed (overlong forms,
// surrogates and code points above U+10FFFF included).
std::size_t SequenceLength(std::string_view s, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (pos + length > s.size()) return 0;
  if (byte(pos + 1) < low || byte(pos + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if ((byte(pos + i) & 0xC0) != 0x80) return 0;
  return length;
}

// The code point at pos and its byte length; a malformed byte stands for itself, one byte long.
char32_t NextCodePoint(std::string_view s, std::size_t& pos) {
  const std::size_t length = SequenceLength(s, pos);
  const auto lead = static_cast<unsigned char>(s[pos]);
  if (length <= 1) {
    ++pos;
    return lead;
  }
  char32_t cp = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[pos + i]) & 0x3F);
  pos += length;
  return cp;
}

char32_t LowerOf(char32_t cp) {
  if (cp >= 'A' && cp <= 'Z') return cp + ('a' - 'A');
  if (cp >= 0x0410 && cp <= 0x042F) return cp + 0x20;  // А..Я
  if (cp >= 0x0400 && cp <= 0x040F) return cp + 0x50;  // Ё and the other letters with marks
  return cp;
}

char32_t UpperOf(char32_t cp) {
  if (cp >= 'a' && cp <= 'z') return cp - ('a' - 'A');
  if (cp >= 0x0430 && cp <= 0x044F) return cp - 0x20;
  if (cp >= 0x0450 && cp <= 0x045F) return cp - 0x50;
  return cp;
}

// Folding keeps the byte length of every character, so positions in the folded text are
// positions in the original.
std::string Folded(std::string_view text, char32_t (*fold)(char32_t)) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    const char32_t cp = NextCodePoint(text, pos);
    const char32_t folded = fold(cp);
    if (folded == cp)
      out.append(text.substr(start, pos - start));
    else
      AppendUtf8(out, folded);
  }
  return out;
}

// Order of a lower-case letter: ё sorts right after е, as in the alphabet.
std::uint32_t SortWeight(char32_t lower) {
  if (lower == 0x0451) return 0x0435u * 2 + 1;
  return static_cast<std::uint32_t>(lower) * 2;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t length = SequenceLength(bytes, pos);
    if (length == 0) return false;
    pos += length;
  }
  return true;
}

std::string Cp1251ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80)
      out += c;
    else if (b < 0xC0)
      AppendUtf8(out, Cp1251High[b - 0x80]);
    else
      AppendUtf8(out, 0x0410 + (b - 0xC0));
  }
  return out;
}

std::string DecodeText(std::string_view bytes) {
  if (!IsValidUtf8(bytes)) return Cp1251ToUtf8(bytes);
  if (bytes.starts_with(ByteOrderMark)) bytes.remove_prefix(ByteOrderMark.size());
  return std::string(bytes);
}

std::string LowerCase(std::string_view text) { return Folded(text, &LowerOf); }

std::string UpperCase(std::string_view text) { return Folded(text, &UpperOf); }

bool SameText(std::string_view a, std::string_view b) { return CompareText(a, b) == 0; }

int CompareText(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  // Plain ASCII letters and digits, byte by byte (the weights keep the order of the code points).
  for (; i < a.size() && i < b.size(); ++i) {
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[i]);
    if (ca >= 0x80 || cb >= 0x80) break;
    const unsigned la = ca >= 'A' && ca <= 'Z' ? ca + ('a' - 'A') : ca;
    const unsigned lb = cb >= 'A' && cb <= 'Z' ? cb + ('a' - 'A') : cb;
    if (la != lb) return la < lb ? -1 : 1;
  }
  j = i;
  while (i < a.size() && j < b.size()) {
    const std::uint32_t wa = SortWeight(LowerOf(NextCodePoint(a, i)));
    const std::uint32_t wb = SortWeight(LowerOf(NextCodePoint(b, j)));
    if (wa != wb) return wa < wb ? -1 : 1;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

std::size_t FindText(std::string_view text, std::string_view what, std::size_t from) {
  if (from > text.size()) return std::string_view::npos;
  const std::string foldedText = LowerCase(text);
  const std::string foldedWhat = LowerCase(what);
  // A hit must start on a character boundary of the original.
  for (std::size_t pos = foldedText.find(foldedWhat, from); pos != std::string::npos;
       pos = foldedText.find(foldedWhat, pos + 1)) {
    if (pos == text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80) return pos;
  }
  return std::string_view::npos;
}

std::string Trim(std::string_view text) {
  const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  const auto first = std::find_if_not(text.begin(), text.end(), isBlank);
  const auto last = std::find_if_not(text.rbegin(), text.rend(), isBlank).base();
  return first < last ? std::string(first, last) : std::string();
}

}  // namespace numvex
