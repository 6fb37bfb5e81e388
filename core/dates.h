// Dates: days since 1899-12-30 (time of day as fraction), yyyymmdd integers and "yyyy-mm-dd" texts.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace numvex {

using TDateTime = double;

/// Today's local date and time.
TDateTime Now();
/// The date of year, month, day; throws TParseError for an impossible date.
TDateTime EncodeDate(int year, int month, int day);
bool TryEncodeDate(int year, int month, int day, TDateTime& date);
void DecodeDate(TDateTime date, int& year, int& month, int& day);
/// Day of the week, 1 = Sunday .. 7 = Saturday.
int DayOfWeek(TDateTime date);

int DateToYmd(TDateTime date);
/// Throws TParseError for an impossible date.
TDateTime YmdToDate(int ymd);
int YmdAddDays(int ymd, int days);
/// "" for a date <= 0, otherwise "yyyy-mm-dd".
std::string FormatDateText(TDateTime date);
/// 0 for a blank text; throws TParseError for an impossible date.
TDateTime ParseDateText(std::string_view text);

}  // namespace numvex
