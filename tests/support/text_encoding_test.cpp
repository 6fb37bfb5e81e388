/*
 * Checks the text helpers: strict UTF-8 validation, the Windows-1251 table, the decoding that
 * prefers UTF-8, and case-insensitive folding, comparison, search and trimming for Latin and
 * Cyrillic.
 */
#include "support/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace numvex {
namespace {

// Overlong forms, surrogates, code points above U+10FFFF and cut sequences are all rejected, as is
// single-byte Cyrillic text.
TEST(TextEncoding, ValidatesUtf8Strictly) {
  const struct {
    std::string Bytes;
    bool Valid;
  } cases[] = {
      {"", true},
      {"plain ascii", true},
      {"Привет, Ёж №5 €", true},
      {"\xF0\x9F\x8E\xB2", true},           // a four-byte character
      {"\xC0\x80", false},                  // overlong NUL
      {"\xE0\x80\xAF", false},              // overlong slash
      {"\xED\xA0\x80", false},              // surrogate
      {"\xF4\x90\x80\x80", false},          // above U+10FFFF
      {"\xD0", false},                      // cut short
      {"\xCF\xF0\xE8\xE2\xE5\xF2", false},  // "Привет" in Windows-1251
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.Bytes), c.Valid) << c.Bytes;
}

TEST(TextEncoding, Windows1251Table) {
  std::string alphabet;
  // The 64 bytes 0xC0 to 0xFF map in order to the 32 capital and 32 small letters.
  for (int b = 0xC0; b <= 0xFF; ++b) alphabet += static_cast<char>(b);
  EXPECT_EQ(Cp1251ToUtf8(alphabet), "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя");
  EXPECT_EQ(Cp1251ToUtf8("\xA8\xB8\xB9\x88\x96\xAB\xBB\xA0"), "Ёё№€–«»\u00A0");
  EXPECT_EQ(Cp1251ToUtf8("\x80\x8A\xA1\xB2\xB3\xA5\xB4\xAA\xBA\xAF\xBF"), "ЂЉЎІіҐґЄєЇї");
  // 0x98 comes out as the code point of the same number, and ASCII passes unchanged.
  EXPECT_EQ(Cp1251ToUtf8("\x98"), "\u0098");
  EXPECT_EQ(Cp1251ToUtf8("abc 123"), "abc 123");
}

TEST(TextEncoding, DecodeTextPrefersUtf8) {
  // A UTF-8 byte order mark is dropped; bytes that are not valid UTF-8 are read as Windows-1251,
  // giving the same text.
  EXPECT_EQ(DecodeText("\xEF\xBB\xBFКлюч=1"), "Ключ=1");
  EXPECT_EQ(DecodeText("Ключ=1"), "Ключ=1");
  EXPECT_EQ(DecodeText("\xCA\xEB\xFE\xF7=1"), "Ключ=1");
}

TEST(TextEncoding, CaseFoldsLatinAndCyrillic) {
  EXPECT_EQ(LowerCase("ABC АБВ ЁЖЯ Ї 1!"), "abc абв ёжя ї 1!");
  // ß stays unchanged in upper case, while Ё and Ї fold like the other letters.
  EXPECT_EQ(UpperCase("abc абв ёжя ї ß"), "ABC АБВ ЁЖЯ Ї ß");
  EXPECT_TRUE(SameText("Ёлка-ABC", "ёЛКА-abc"));
  EXPECT_FALSE(SameText("ёлка", "елка"));
  EXPECT_FALSE(SameText("abc", "abcd"));
}

TEST(TextEncoding, CompareTextOrdersLikeTheAlphabet) {
  EXPECT_LT(CompareText("abc", "ABD"), 0);
  EXPECT_EQ(CompareText("Жук", "жУК"), 0);
  // Ё sorts between Е and Ж as in the alphabet, not by code point, where it would follow Я.
  EXPECT_LT(CompareText("ель", "ЁЛКА"), 0);  // е before ё
  EXPECT_LT(CompareText("ёлка", "жук"), 0);  // ё before ж
  EXPECT_LT(CompareText("я", "яя"), 0);
  EXPECT_GT(CompareText("b", "A"), 0);
}

TEST(TextEncoding, FindTextIgnoresCase) {
  const std::string text = "Привет МИР, мир";
  // Results are byte offsets: Привет is six two-byte letters, so with the space the match starts
  // at 13; searching again from 14 finds мир at 13+6+2 = 21.
  EXPECT_EQ(FindText(text, "мир"), std::string("Привет ").size());
  EXPECT_EQ(FindText(text, "МИР", FindText(text, "мир") + 1), std::string("Привет МИР, ").size());
  EXPECT_EQ(FindText(text, "пока"), std::string::npos);
  // A start beyond the end gives npos rather than failing.
  EXPECT_EQ(FindText(text, "мир", text.size() + 5), std::string::npos);
}

TEST(TextEncoding, TrimRemovesBlanksAndControls) {
  // Tab, CR and LF count as blanks at both ends; the spaces inside stay.
  EXPECT_EQ(Trim(" \t Ключ = 1 \r\n"), "Ключ = 1");
  EXPECT_EQ(Trim(" \r\n"), "");
  EXPECT_EQ(Trim(""), "");
}

}  // namespace
}  // namespace numvex
