// Texts of draws, combinations and stake sets; combination and value-list parsers.
#include <gtest/gtest.h>

#include "core/draw_helpers.h"
#include "support_lib/record_fixture.h"

namespace numvex {
namespace {

using testing::MakeComb;

TEST(NumberTexts, TryParseIntTakesOnlyADecimalInteger) {
  struct TCase {
    const char* Text;
    bool Ok;
    std::int32_t Value;
  };
  // Only the whole text is read: one optional sign and decimal digits, with leading zeros allowed,
  // that fit in int32. Spaces, hex, fractions and 2147483648 fail.
  const TCase cases[] = {
      {"42", true, 42},  {"-5", true, -5}, {"+7", true, 7},  {"007", true, 7},   {"2147483647", true, 2147483647},
      {"", false, 0},    {"-", false, 0},  {"+", false, 0},  {"++1", false, 0},  {"+-1", false, 0},
      {" 1", false, 0},  {"1 ", false, 0}, {"1a", false, 0}, {"0x10", false, 0}, {"2147483648", false, 0},
      {"1.5", false, 0},
  };
  for (const auto& c : cases) {
    // The -99 sentinel shows that a failed parse leaves the output untouched.
    std::int32_t value = -99;
    EXPECT_EQ(TryParseInt(c.Text, value), c.Ok) << '"' << c.Text << '"';
    EXPECT_EQ(value, c.Ok ? c.Value : -99) << '"' << c.Text << '"';
  }
}

TEST(NumberTexts, CombinationsAndDraws) {
  const TCombRec comb = MakeComb({1, 5, 12, 23, 34, 49});
  // The plain text joins the numbers with ';', and the padded text uses two digits separated by
  // spaces.
  EXPECT_EQ(CombToText(comb), "1;5;12;23;34;49");
  EXPECT_EQ(CombToPaddedText(comb), "01 05 12 23 34 49");
  TDrawRec draw;
  draw.Number = 5060;
  std::copy(comb.Nums, comb.Nums + DrawSize, draw.Nums);
  draw.Extra = 7;
  draw.DateText.Assign("2024-01-03");
  EXPECT_EQ(DrawDescription(draw), "Тираж № 5060 от 2024-01-03, значения: 1;5;12;23;34;49 e:7");
}

TEST(NumberTexts, StakeSources) {
  // Source codes 1..4 have names, and any other code gives empty text.
  EXPECT_EQ(StakeSourceName(1), "Вручную");
  EXPECT_EQ(StakeSourceName(2), "Регуляр");
  EXPECT_EQ(StakeSourceName(3), "Сценарий");
  EXPECT_EQ(StakeSourceName(4), "Система");
  EXPECT_EQ(StakeSourceName(0), "");
  EXPECT_EQ(StakeSourceName(5), "");
}

TEST(NumberTexts, SegmentTables) {
  std::array<std::uint8_t, BallCount> table;
  // The text holds one digit per number, 49 in all, and reads back to the same table.
  for (int i = 0; i < BallCount; ++i) table[i] = static_cast<std::uint8_t>(i % 10);
  const std::string text = SegmentsToText(table);
  EXPECT_EQ(text.size(), 49u);
  EXPECT_EQ(text.substr(0, 12), "012345678901");
  EXPECT_EQ(TextToSegments(text), table);
  // A character that is not a digit, or a position past the end of the text, gets segment 1.
  const auto partial = TextToSegments("93x");
  EXPECT_EQ(partial[0], 9);
  EXPECT_EQ(partial[1], 3);
  EXPECT_EQ(partial[2], 1);   // not a digit
  EXPECT_EQ(partial[48], 1);  // past the text
}

TEST(NumberTexts, DeltaText) {
  struct TCase {
    const char* Text;
    int Reference;
    const char* Expected;
  };
  // DeltaText accepts only an unsigned decimal, with surrounding spaces allowed. A sign or any
  // other text gives "-". The difference is computed wider than int, so 2147483647 − INT_MIN gives
  // +4294967295.
  const TCase cases[] = {
      {"abc", 3, "-"}, {"7", 3, "+4"},     {"3", 3, "0"},
      {"1", 3, "-2"},  {"", 3, "-"},       {"-1", 3, "-"},
      {"+4", 3, "-"},  {" 12 ", 2, "+10"}, {"2147483647", -2147483647 - 1, "+4294967295"},
  };
  for (const auto& c : cases) EXPECT_EQ(DeltaText(c.Text, c.Reference), c.Expected) << '"' << c.Text << '"';
}

TEST(ParseComb, AcceptsAnySeparatorRun) {
  struct TCase {
    const char* Text;
    TCombRec Expected;
  };
  // Any run of non-digit characters separates words, so ";;" makes no empty word and the '-' in "1
  // - 7" is not a sign. A value above 255 reads as 0, whereas cutting 300 to a byte would give 44.
  const TCase cases[] = {
      {"1 2 3 4 5 6", MakeComb({1, 2, 3, 4, 5, 6})},
      {"01|02|03|04|05|06", MakeComb({1, 2, 3, 4, 5, 6})},
      {"  49;;1 - 7\t.8:9,10 ;", MakeComb({49, 1, 7, 8, 9, 10})},
      {"x 2 3 4 5 6", MakeComb({0, 2, 3, 4, 5, 6})},      // not a number reads as 0
      {"300 2 3 4 5 99", MakeComb({0, 2, 3, 4, 5, 99})},  // no byte wraps to a valid number
  };
  for (const auto& c : cases) EXPECT_EQ(ParseComb(c.Text), c.Expected) << '"' << c.Text << '"';
}

TEST(ParseComb, RejectsAnyOtherWordCountNamingTheText) {
  // Exactly six words are required. Empty text and text that is only separators are rejected too,
  // and the message quotes the text as given.
  for (const char* text : {"1;2;3;4;5", "1 2 3 4 5 6 7", "", "  ;; "}) {
    try {
      ParseComb(text);
      ADD_FAILURE() << '"' << text << "\" was accepted";
    } catch (const TParseError& error) {
      EXPECT_EQ(std::string(error.what()), "Некорректная комбинация: \"" + std::string(text) + "\"!");
    }
  }
}

TEST(ValueLists, ListAndRangeForms) {
  struct TCase {
    const char* Text;
    TIntArray Expected;
  };
  // The range form from-to;step expands inclusively: 10-20;5 gives 10, 15, 20. A leading '-' is a
  // sign, so -5-5;5 gives -5, 0, 5. A missing or zero step, a step pointing away from the end, or
  // any text that is not a number gives an empty list instead of throwing. The full int32 range
  // expands without overflow.
  const TCase cases[] = {
      {"1;3;5", {1, 3, 5}},
      {"10-20;5", {10, 15, 20}},
      {"20-10;-5", {20, 15, 10}},
      {"10-20", {}},  // no step
      {"-5,3", {-5, 3}},
      {"", {}},
      {" 7 ", {7}},
      {"1,,2;;3", {1, 2, 3}},
      {"10 - 12 , 5", {10}},
      {"-5-5;5", {-5, 0, 5}},
      {"10-20;0", {}},   // step 0
      {"10-20;-5", {}},  // negative element count
      {"10-x;5", {}},
      {"a;b", {}},
      {";", {}},
      {"-2147483648-2147483647;2147483647", {-2147483647 - 1, -1, 2147483646}},
      {"0-2000000000;1", {}},  // longer than any value list
  };
  for (const auto& c : cases) EXPECT_EQ(ParseValueList(c.Text), c.Expected) << '"' << c.Text << '"';
}

TEST(ValueLists, FormatJoinsWithTheSeparator) {
  EXPECT_EQ(FormatValueList({}, ";"), "");
  EXPECT_EQ(FormatValueList({-5, 3, 12}, "; "), "-5; 3; 12");
  // A list formatted with "," parses back to the same values.
  EXPECT_EQ(ParseValueList(FormatValueList({4, -8, 15}, ",")), (TIntArray{4, -8, 15}));
}

}  // namespace
}  // namespace numvex
