// Text formatting with the program's placeholder syntax.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace numvex {

/// The number format of the interface (Russian): "," as decimal separator and a
/// non-breaking space between thousands.
struct TFormatSettings {
  char DecimalSeparator = ',';
  std::string ThousandSeparator = "\u00A0";
};

/// The settings every display text uses.
const TFormatSettings& DisplayFormat();

/// One argument of Format: an integer, a floating-point number or a text.
class TFormatArg {
 public:
  TFormatArg(int v) : FValue(static_cast<std::int64_t>(v)) {}
  TFormatArg(unsigned v) : FValue(static_cast<std::int64_t>(v)) {}
  TFormatArg(long v) : FValue(static_cast<std::int64_t>(v)) {}
  TFormatArg(long long v) : FValue(static_cast<std::int64_t>(v)) {}
  TFormatArg(unsigned long v) : FValue(static_cast<std::int64_t>(v)) {}
  TFormatArg(double v) : FValue(static_cast<long double>(v)) {}
  TFormatArg(long double v) : FValue(v) {}
  TFormatArg(const char* v) : FValue(std::string(v)) {}
  TFormatArg(std::string_view v) : FValue(std::string(v)) {}
  TFormatArg(const std::string& v) : FValue(v) {}

  const std::variant<std::int64_t, long double, std::string>& Value() const { return FValue; }

 private:
  std::variant<std::int64_t, long double, std::string> FValue;
};

/// A malformed format text, a missing argument or an argument of the wrong kind.
class TFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Formats fmt: "%s" text, "%d" integer, "%.2d" at least two digits, "%.2f" fixed decimals,
/// "%n" thousands separators (two decimals unless a precision is given), "%x" hexadecimal,
/// "%0:s" arguments by index, an optional "-" and width, "%%" a percent sign.
/// Extra arguments are ignored; a missing one throws TFormatError.
std::string Format(std::string_view fmt, std::initializer_list<TFormatArg> args,
                   const TFormatSettings& settings = DisplayFormat());

/// Fixed-point text of value with the given decimals (ties away from zero, as "%.Nf").
std::string FloatText(long double value, int decimals, const TFormatSettings& settings = DisplayFormat());

}  // namespace numvex
