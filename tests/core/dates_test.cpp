// Dates: day numbers since 1899-12-30, yyyymmdd integers and "yyyy-mm-dd" texts.
#include "core/dates.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/draw_helpers.h"

namespace numvex {
namespace {

// Day 0 is 1899-12-30. 1900-03-01 is day 61 because 1900 has no 29 February: Jan 1 is day 2, Feb 1
// is day 33, and 28 days later comes day 61. Negative days run back to 0001-01-01.
TEST(Dates, DayNumbersOfKnownDates) {
  struct TCase {
    int Year, Month, Day;
    TDateTime Expected;
  };
  const TCase cases[] = {
      {1899, 12, 30, 0},    {1899, 12, 31, 1},    {1900, 1, 1, 2},    {1900, 3, 1, 61},        {1955, 10, 9, 20371},
      {2000, 2, 29, 36585}, {2024, 2, 29, 45351}, {1, 1, 1, -693593}, {9999, 12, 31, 2958465},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeDate(c.Year, c.Month, c.Day), c.Expected) << c.Year << "-" << c.Month << "-" << c.Day;
    int year = 0, month = 0, day = 0;
    // The time of day moves away from day 0 on either side.
    DecodeDate(c.Expected + (c.Expected < 0 ? -0.75 : 0.75), year, month, day);
    EXPECT_EQ(year * 10000 + month * 100 + day, c.Year * 10000 + c.Month * 100 + c.Day);
  }
}

// Walks all 3652059 days from 0001-01-01 to 9999-12-31. Each day must round-trip through
// EncodeDate and follow the previous day either in the same month or as day 1 of a new month or
// year.
TEST(Dates, EveryDayRoundTripsThroughTheCalendar) {
  int year = 0, month = 0, day = 0;
  DecodeDate(-693593, year, month, day);
  for (TDateTime date = -693593; date <= 2958465; ++date) {
    int nextYear = 0, nextMonth = 0, nextDay = 0;
    DecodeDate(date, nextYear, nextMonth, nextDay);
    ASSERT_EQ(EncodeDate(nextYear, nextMonth, nextDay), date);
    // The first day has no predecessor to compare with.
    if (date > -693593) {
      ASSERT_TRUE(nextDay == day + 1 || (nextDay == 1 && (nextMonth != month || nextYear != year))) << date;
    }
    year = nextYear, month = nextMonth, day = nextDay;
  }
}

// Years 1..9999 are valid, and 1900 is not a leap year. On failure TryEncodeDate leaves its output
// at the -1 sentinel, and EncodeDate throws TParseError.
TEST(Dates, ImpossibleDatesAreRejected) {
  struct TCase {
    int Year, Month, Day;
  };
  const TCase cases[] = {{2023, 2, 29}, {1900, 2, 29}, {2024, 2, 30}, {2024, 4, 31}, {2024, 0, 1},
                         {2024, 13, 1}, {2024, 1, 0},  {0, 1, 1},     {10000, 1, 1}, {2024, -1, 5}};
  for (const auto& c : cases) {
    TDateTime date = -1;
    EXPECT_FALSE(TryEncodeDate(c.Year, c.Month, c.Day, date)) << c.Year << "-" << c.Month << "-" << c.Day;
    EXPECT_EQ(date, -1);
    EXPECT_THROW(EncodeDate(c.Year, c.Month, c.Day), TParseError);
  }
}

// Days are numbered 1 for Sunday through 7 for Saturday. The 1800 case checks that the weekday is
// also right for negative day numbers.
TEST(Dates, DayOfWeekStartsOnSunday) {
  EXPECT_EQ(DayOfWeek(EncodeDate(1899, 12, 30)), 7);  // a Saturday
  EXPECT_EQ(DayOfWeek(EncodeDate(2024, 1, 7)), 1);    // a Sunday
  EXPECT_EQ(DayOfWeek(EncodeDate(2024, 1, 3)), 4);    // a Wednesday
  EXPECT_EQ(DayOfWeek(EncodeDate(1800, 1, 1)), 4);    // a Wednesday, before day 0
}

// Values beyond the calendar, NaN and infinity give 0 or empty text instead of throwing.
TEST(Dates, DatesOutsideTheCalendarDecodeToNothing) {
  for (TDateTime date :
       {-1e9, 3e6, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(DateToYmd(date), 0) << date;
    EXPECT_EQ(DayOfWeek(date), 0) << date;
    EXPECT_EQ(FormatDateText(date), "") << date;
  }
}

TEST(Dates, YmdIntegers) {
  // The time of day is dropped, so 0.999 of a day still gives the same date.
  EXPECT_EQ(DateToYmd(EncodeDate(2024, 2, 29) + 0.999), 20240229);
  EXPECT_EQ(YmdToDate(20240229), EncodeDate(2024, 2, 29));
  EXPECT_THROW(YmdToDate(20230229), TParseError);
  EXPECT_THROW(YmdToDate(0), TParseError);
  EXPECT_EQ(YmdAddDays(20240228, 1), 20240229);
  EXPECT_EQ(YmdAddDays(20241231, 1), 20250101);
  EXPECT_EQ(YmdAddDays(20240301, -1), 20240229);
  EXPECT_EQ(YmdAddDays(19551009, 7), 19551016);
  // A zero offset returns the integer as given without checking it. Any real move validates the
  // date first and throws.
  EXPECT_EQ(YmdAddDays(20231345, 0), 20231345);  // unchanged without moving
  EXPECT_THROW(YmdAddDays(20231345, 1), TParseError);
}

TEST(Dates, FormatDateText) {
  // Day 0 and earlier format as empty text, so 1899-12-30 itself has no text form.
  EXPECT_EQ(FormatDateText(0), "");
  EXPECT_EQ(FormatDateText(-5), "");
  EXPECT_EQ(FormatDateText(EncodeDate(2024, 2, 29) + 0.5), "2024-02-29");
  EXPECT_EQ(FormatDateText(EncodeDate(9999, 12, 31)), "9999-12-31");
}

TEST(Dates, ParseDateText) {
  EXPECT_EQ(ParseDateText(""), 0);
  // Text that is only blanks reads as no date.
  EXPECT_EQ(ParseDateText(" \t "), 0);
  EXPECT_EQ(ParseDateText("2024-02-29"), EncodeDate(2024, 2, 29));
  EXPECT_EQ(ParseDateText("  2024-02-29 "), EncodeDate(2024, 2, 29));
  EXPECT_EQ(ParseDateText("2024/02/29"), EncodeDate(2024, 2, 29));  // the separators are not read
  // A one-digit day is accepted.
  EXPECT_EQ(ParseDateText("2024-02-2"), EncodeDate(2024, 2, 2));
  EXPECT_EQ(ParseDateText(FormatDateText(EncodeDate(1955, 10, 9))), EncodeDate(1955, 10, 9));
}

TEST(Dates, ParseDateTextRejectsImpossibleDates) {
  for (const char* text : {"2021-13-01", "2021-00-10", "2021-02-31", "2021-02", "2021", "yyyy-mm-dd", "24-02-29"}) {
    try {
      ParseDateText(text);
      ADD_FAILURE() << '"' << text << "\" was accepted";
    } catch (const TParseError& error) {
      // The message quotes the rejected text exactly as given.
      EXPECT_EQ(std::string(error.what()), "Некорректная дата: \"" + std::string(text) + "\"!");
    }
  }
}

// Only bounds are checked, so the test holds for any clock reading within them.
TEST(Dates, NowIsToday) {
  const TDateTime now = Now();
  EXPECT_GT(now, EncodeDate(2024, 1, 1));
  EXPECT_LT(now, EncodeDate(2200, 1, 1));
}

}  // namespace
}  // namespace numvex
