// Dates: days since 1899-12-30 (time of day as fraction), yyyymmdd integers and "yyyy-mm-dd" texts.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace numvex {

/// Days since 1899-12-30, the time of day as fraction. Dates run from 0001-01-01 to 9999-12-31
/// (proleptic Gregorian calendar, no locale involved); an impossible date throws TParseError
/// "Некорректная дата: \"%s\"!" naming the date text.
using TDateTime = double;

/// Today's local date and time.
TDateTime Now();
/// The date of year, month, day; throws TParseError for an impossible date.
TDateTime EncodeDate(int year, int month, int day);
bool TryEncodeDate(int year, int month, int day, TDateTime& date);
/// Year, month and day of the date part; all 0 for a date outside the calendar range.
void DecodeDate(TDateTime date, int& year, int& month, int& day);
/// Day of the week, 1 = Sunday .. 7 = Saturday; 0 outside the calendar range.
int DayOfWeek(TDateTime date);

/// year × 10000 + month × 100 + day of the date part; 0 outside the calendar range.
int DateToYmd(TDateTime date);
/// Throws TParseError for an impossible date.
TDateTime YmdToDate(int ymd);
/// ymd moved by days (ymd unchanged for 0 days); throws TParseError for an impossible ymd.
int YmdAddDays(int ymd, int days);
/// "" for a date <= 0 or past the calendar range, otherwise "yyyy-mm-dd".
std::string FormatDateText(TDateTime date);
/// 0 for a blank text; otherwise "yyyy-mm-dd" read field by field (a field that is not a number is 0);
/// throws TParseError for an impossible date.
TDateTime ParseDateText(std::string_view text);

}  // namespace numvex
