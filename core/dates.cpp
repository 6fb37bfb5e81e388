// Dates: days since 1899-12-30 (time of day as fraction), yyyymmdd integers and "yyyy-mm-dd" texts.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dates.h"

#include <cmath>
#include <ctime>

#include "core/draw_helpers.h"
#include "support/format.h"
#include "support/text_encoding.h"
#include "support/translation.h"

namespace numvex {

namespace {

// Days from 1970-01-01 to 1899-12-30 with the opposite sign.
constexpr std::int64_t UnixEpochDate = 25569;
// Dates are accepted only for years 1..9999; MinDate and MaxDate below bound the serial days to
// the same range.
constexpr int MinYear = 1;
constexpr int MaxYear = 9999;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant, "chrono-Compatible
// Low-Level Date Algorithms", days_from_civil).
std::int64_t DaysFromCivil(int year, int month, int day) {
  // The year is shifted so that March is month 0 and the leap day falls at the end of the year.
  // For 1970-01-01: y 1969, era 4, yearOfEra 369, dayOfYear 306, dayOfEra 135080, giving 584388 +
  // 135080 − 719468 = 0.
  const std::int64_t y = year - (month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yearOfEra = y - era * 400;
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

// The inverse of DaysFromCivil (civil_from_days of the same source).
void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
  // The input is shifted to the 0000-03-01 epoch, and then era, year of era and a March-based
  // month are recovered. Month indexes 10 and 11 become January and February of the next year.
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t dayOfEra = days - era * 146097;
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // February of a leap year has 29 days; month must already be in 1..12 for the table lookup.
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool IsValidDate(int year, int month, int day) {
  return year >= MinYear && year <= MaxYear && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

const TDateTime MinDate = static_cast<TDateTime>(DaysFromCivil(MinYear, 1, 1) + UnixEpochDate);
const TDateTime MaxDate = static_cast<TDateTime>(DaysFromCivil(MaxYear, 12, 31) + UnixEpochDate);

// The whole days of a date; the time of day is a fraction of either sign's day.
bool TryDayNumber(TDateTime date, std::int64_t& days) {
  if (!std::isfinite(date)) return false;
  // Truncation goes toward zero, so -1.5 gives day -1, matching the fraction-of-either-sign rule.
  // NaN, infinities and days outside MinDate..MaxDate are refused.
  const TDateTime whole = std::trunc(date);
  if (whole < MinDate || whole > MaxDate) return false;
  days = static_cast<std::int64_t>(whole);
  return true;
}

[[noreturn]] void RaiseBadDate(std::string_view text) {
  throw TParseError(Format(TranslateText("numvex", "Некорректная дата: \"%s\"!"), {text}));
}

// A decimal field of the date text; 0 when it is not a number.
int DateField(std::string_view text, std::size_t pos, std::size_t length) {
  std::int32_t value = 0;
  // A field past the end or not numeric gives 0. Zero is never a valid year, month or day, so
  // TryEncodeDate then rejects the text.
  if (pos >= text.size() || !TryParseInt(text.substr(pos, length), value)) return 0;
  return value;
}

}  // namespace

TDateTime Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  // The time of day is added as a fraction of 86400 seconds; 12:00:00 local adds 0.5.
  const TDateTime date = EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + now.tv_nsec / 1e9;
  return date + seconds / 86400.0;
}

bool TryEncodeDate(int year, int month, int day, TDateTime& date) {
  if (!IsValidDate(year, month, day)) return false;
  // Adding UnixEpochDate turns days since 1970 into days since 1899-12-30, so 1970-01-01 becomes
  // 25569.
  date = static_cast<TDateTime>(DaysFromCivil(year, month, day) + UnixEpochDate);
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime date = 0;
  if (!TryEncodeDate(year, month, day, date)) RaiseBadDate(Format("%.4d-%.2d-%.2d", {year, month, day}));
  return date;
}

void DecodeDate(TDateTime date, int& year, int& month, int& day) {
  std::int64_t days = 0;
  // Year, month and day stay 0 when the date is not finite or is out of range.
  year = month = day = 0;
  if (TryDayNumber(date, days)) CivilFromDays(days - UnixEpochDate, year, month, day);
}

int DayOfWeek(TDateTime date) {
  std::int64_t days = 0;
  if (!TryDayNumber(date, days)) return 0;
  // Day 0 (1899-12-30) was a Saturday.
  return static_cast<int>(((days + 6) % 7 + 7) % 7 + 1);
}

int DateToYmd(TDateTime date) {
  int year = 0, month = 0, day = 0;
  DecodeDate(date, year, month, day);
  // 2024-03-05 gives 20240305; an undecodable date gives 0.
  return year * 10000 + month * 100 + day;
}

TDateTime YmdToDate(int ymd) {
  TDateTime date = 0;
  if (!TryEncodeDate(ymd / 10000, ymd / 100 % 100, ymd % 100, date)) RaiseBadDate(std::to_string(ymd));
  return date;
}

// A zero offset returns ymd unchanged without checking it; otherwise 20240228 plus 1 gives
// 20240229.
int YmdAddDays(int ymd, int days) { return days == 0 ? ymd : DateToYmd(YmdToDate(ymd) + days); }

std::string FormatDateText(TDateTime date) {
  int year = 0, month = 0, day = 0;
  // Zero or negative dates, and dates that decode to year 0, give an empty text.
  if (date <= 0) return "";
  DecodeDate(date, year, month, day);
  return year == 0 ? "" : Format("%.4d-%.2d-%.2d", {year, month, day});
}

TDateTime ParseDateText(std::string_view text) {
  const std::string trimmed = Trim(text);
  // Blank text means no date (0). The fields are read at offsets 0, 5 and 8, so the separator
  // characters are not checked.
  if (trimmed.empty()) return 0;
  TDateTime date = 0;
  if (!TryEncodeDate(DateField(trimmed, 0, 4), DateField(trimmed, 5, 2), DateField(trimmed, 8, 2), date))
    RaiseBadDate(trimmed);
  return date;
}

}  // namespace numvex
