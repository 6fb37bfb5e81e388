// Value texts read back into numbers: the decimal rule, ratios and position masks, and any text a user
// or a scenario file may give.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/custom_stat.h"

#include <gtest/gtest.h>

#include "stats/stat_fixture.h"
#include "support_lib/fuzz_text.h"

namespace numvex::testing {
namespace {

TEST(ParseDecimal, AWholeDecimalIntegerOrZero) {
  const std::pair<const char*, int> cases[] = {{"12", 12},
                                               {"+12", 12},
                                               {"-5", -5},
                                               {"0", 0},
                                               {"", 0},
                                               {"12 ", 0},
                                               {" 12", 0},
                                               {"1x", 0},
                                               {"+", 0},
                                               {"--1", 0},
                                               {"2147483647", 2147483647},
                                               {"2147483648", 0},
                                               {"1,5", 0}};
  for (const auto& [text, value] : cases) EXPECT_EQ(ParseDecimal(text), value) << '"' << text << '"';
}

TEST(ParseValue, RatiosAndMasksReadTheirOwnTexts) {
  TStatFixture f;
  const auto even = f.Create("EVEN");
  EXPECT_EQ(even->ParseValue("2:4"), 2);
  EXPECT_EQ(even->ParseValue("12"), 12);
  EXPECT_EQ(even->ParseValue("x:4"), 0);
  const auto evnv = f.Create("EVNV");
  EXPECT_EQ(evnv->ParseValue("нЧнЧЧн (041)"), 41);
  EXPECT_EQ(evnv->ParseValue("нн"), 48);          // missing letters are 0 bits
  EXPECT_EQ(evnv->ParseValue("\xD0нЧнЧЧн"), 20);  // a broken letter is one 0 bit
}

/// Any text reads as some number without harm (the sanitizer build watches the arithmetic), and a
/// method whose values are composite reads every text as 0.
TEST(ParseValue, EveryMethodTakesAnyText) {
  TStatFixture fixture;
  TFuzzText fuzz(4906);
  const char* seeds[] = {"2:4", "1x3", "12 x 5", "0-0-0", "XX..X", "123456", "3:3:0", "-", "49", "99999999999"};
  for (int i = 0; i < fixture.List.Count(); ++i) {
    const auto stat = fixture.List.CreateStat(i);
    const bool numeric = fixture.List.Item(i).StatClass.IsNumeric;
    for (int round = 0; round < 200; ++round) {
      const std::string text = round % 2 ? fuzz.Random(8) : fuzz.Mutate(seeds[fuzz.Below(10)]);
      const int value = stat->ParseNumericValue(text);
      if (!numeric) {
        EXPECT_EQ(value, 0) << fixture.List.Item(i).Code() << ' ' << text;
      }
    }
  }
}

}  // namespace
}  // namespace numvex::testing
