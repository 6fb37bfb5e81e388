/*
 * Tests Format, a printf-like formatter with indexed placeholders such as %1:d. By default it uses
 * a comma as the decimal separator and a no-break space between thousands. FloatText and custom
 * TFormatSettings are tested too. All cases are formatted while the table is built and then
 * compared with the case name in the message. Any misuse must throw TFormatError.
 */
#include "support/format.h"

#include <gtest/gtest.h>

#include <string>

namespace numvex {
namespace {

// U+00A0, the no-break space that the default settings put between thousands in %n output.
const std::string Nbsp = "\u00A0";

struct TFormatCase {
  std::string Name;
  std::string Expected;
  std::string Actual;
};

TEST(Format, PlaceholderForms) {
  // Rounding follows the decimal text: 2.675 gives 2,68 although its double lies just below.
  // Halves go away from zero: 0.5, -0.5 and 2.5 give 1, -1 and 3. An index moves the next
  // unindexed placeholder to the argument after it.
  const TFormatCase cases[] = {
      {"text", "a Привет b", Format("a %s b", {"Привет"})},
      {"integer", "42 -7", Format("%d %d", {42, -7})},
      {"two digits", "05 123", Format("%.2d %.2d", {5, 123})},
      {"three digits", "007", Format("%.3d", {7})},
      {"four digits", "0012 -0005", Format("%.4d %.4d", {12, -5})},
      {"fixed 2", "2,50", Format("%.2f", {2.5})},
      {"fixed 2 reads as written", "2,68", Format("%.2f", {2.675})},
      {"fixed 4 half away from zero", "0,1235", Format("%.4f", {0.12345})},
      {"fixed 5", "0,33333", Format("%.5f", {1.0 / 3})},
      {"fixed 0 halves", "1 -1 3", Format("%.0f %.0f %.0f", {0.5, -0.5, 2.5})},
      {"negative zero has no sign", "0,00", Format("%.2f", {-0.001})},
      {"carry into a new digit", "1000,00", Format("%.2f", {999.995})},
      {"integer as fixed", "3,00", Format("%.2f", {3})},
      {"thousands", "1" + Nbsp + "234" + Nbsp + "567,89", Format("%n", {1234567.891})},
      {"thousands no decimals", "13" + Nbsp + "983" + Nbsp + "816", Format("%.0n", {13983816.0})},
      {"small thousands", "-999,50", Format("%n", {-999.5})},
      {"by index", "a 3", Format("%0:s %1:d", {"a", 3})},
      {"by index reordered", "3 a 3", Format("%1:d %0:s %1:d", {"a", 3})},
      {"after an index the next one follows", "b c", Format("%1:s %s", {"a", "b", "c"})},
      {"percent sign", "( завершено 42 % )...", Format("( завершено %.0f %% )...", {42.4})},
      {"extra arguments ignored", "1", Format("%d", {1, 2, "x"})},
      {"width", "[   ab][ab   ]", Format("[%5s][%-5s]", {"ab", "ab"})},
      {"width counts characters", "[  Юя]", Format("[%4s]", {"Юя"})},
      {"text precision cuts characters", "При", Format("%.3s", {"Привет"})},
      {"no placeholders", "plain", Format("plain", {})},
  };
  for (const auto& c : cases) EXPECT_EQ(c.Actual, c.Expected) << c.Name;
}

TEST(Format, MisuseIsAnErrorNotACrash) {
  // Too few arguments, wrong argument types, an index past the list, a trailing %, a precision
  // without a letter and an unknown letter all throw.
  EXPECT_THROW(Format("%d %d", {1}), TFormatError);
  EXPECT_THROW(Format("%s", {}), TFormatError);
  EXPECT_THROW(Format("%5:s", {"a"}), TFormatError);
  EXPECT_THROW(Format("%d", {"text"}), TFormatError);
  EXPECT_THROW(Format("%s", {5}), TFormatError);
  EXPECT_THROW(Format("%.2f", {"text"}), TFormatError);
  EXPECT_THROW(Format("ends with %", {1}), TFormatError);
  EXPECT_THROW(Format("%.2", {1}), TFormatError);
  EXPECT_THROW(Format("%q", {1}), TFormatError);
}

TEST(Format, FloatTextAndSettings) {
  // 1.005 gives 1,01 although its double is slightly below 1.005; 1e20 as long double keeps all 21
  // integer digits.
  EXPECT_EQ(FloatText(1.005, 2), "1,01");
  EXPECT_EQ(FloatText(1e20L, 1), "100000000000000000000,0");
  TFormatSettings dot;
  dot.DecimalSeparator = '.';
  dot.ThousandSeparator = ",";
  // The dot settings swap both separators, so 1234.5 reads 1,234.50.
  EXPECT_EQ(Format("%n", {1234.5}, dot), "1,234.50");
  EXPECT_EQ(FloatText(-12.345, 1, dot), "-12.3");
}

}  // namespace
}  // namespace numvex
