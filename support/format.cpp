// Text formatting with the program's placeholder syntax.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/format.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace numvex {

// A function-local static, built once on first use, so every caller shares the same default
// settings: a comma as decimal separator and a non-breaking space between thousands.
const TFormatSettings& DisplayFormat() {
  static const TFormatSettings settings;
  return settings;
}

namespace {

// The digits a double carries reliably; ScaledDigits rounds at this many, and "%g" uses it when no
// precision is given.
constexpr int SignificantDigits = 15;
// Cap on the decimals of "%f", "%n" and FloatText and on the precision of "%g", so the zero
// padding stays bounded.
constexpr int MaxDecimals = 18;

// One parsed placeholder; -1 in Index, Width or Precision means that part was absent, and Type
// holds the lower-cased letter.
struct TSpec {
  int Index = -1;
  bool LeftAlign = false;
  int Width = -1;
  int Precision = -1;
  char Type = 0;
};

// Reads a run of decimal digits and leaves pos after them; no digit at all gives 0. The 100000
// limit throws before the int could overflow, and before a padding width or argument index could
// grow absurd.
int ReadNumber(std::string_view fmt, size_t& pos) {
  int value = 0;
  while (pos < fmt.size() && fmt[pos] >= '0' && fmt[pos] <= '9') {
    value = value * 10 + (fmt[pos] - '0');
    if (value > 100000) throw TFormatError("Format: width or index too large");
    ++pos;
  }
  return value;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads "[index:][-][width][.precision]type" after a "%".
TSpec ReadSpec(std::string_view fmt, size_t& pos) {
  TSpec spec;
  size_t start = pos;
  // A leading number is an index only when a colon follows it; otherwise pos goes back so the same
  // digits are read again as the width, e.g. "%5d" is width 5 while "%1:5d" is argument 1 with
  // width 5.
  if (pos < fmt.size() && IsDigit(fmt[pos])) {
    int n = ReadNumber(fmt, pos);
    if (pos < fmt.size() && fmt[pos] == ':') {
      spec.Index = n;
      ++pos;
    } else {
      pos = start;
    }
  }
  if (pos < fmt.size() && fmt[pos] == '-') {
    spec.LeftAlign = true;
    ++pos;
  }
  if (pos < fmt.size() && IsDigit(fmt[pos])) spec.Width = ReadNumber(fmt, pos);
  // A dot without digits gives precision 0.
  if (pos < fmt.size() && fmt[pos] == '.') {
    ++pos;
    spec.Precision = ReadNumber(fmt, pos);
  }
  // A "%" at the end of fmt, or one whose options run to the end, has no type letter.
  if (pos >= fmt.size()) throw TFormatError("Format: incomplete placeholder in \"" + std::string(fmt) + "\"");
  // Lower-casing makes "%D" and "%d" the same placeholder.
  spec.Type = static_cast<char>(std::tolower(static_cast<unsigned char>(fmt[pos++])));
  return spec;
}

// Inserts the separator before each digit that has a multiple of three digits to its right, e.g.
// "1234567" gives 1, 234 and 567 with two separators; the input must be bare digits without a
// sign.
std::string GroupThousands(const std::string& digits, const std::string& separator) {
  std::string out;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return out;
}

// An integer argument is accepted where a floating-point one is asked for; a text throws.
long double AsFloat(const TFormatArg& arg) {
  if (auto* i = std::get_if<std::int64_t>(&arg.Value())) return static_cast<long double>(*i);
  if (auto* f = std::get_if<long double>(&arg.Value())) return *f;
  throw TFormatError("Format: a number was expected");
}

// Only an integer argument is accepted; a floating-point value is rejected, not truncated.
std::int64_t AsInteger(const TFormatArg& arg) {
  if (auto* i = std::get_if<std::int64_t>(&arg.Value())) return *i;
  throw TFormatError("Format: an integer was expected");
}

std::string IntegerText(std::int64_t value, int minDigits) {
  // The magnitude is taken in unsigned arithmetic, so the most negative int64 still yields its
  // positive digits without overflow.
  const unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  std::string digits = std::to_string(magnitude);
  // Zeros are padded after the sign is removed, so -5 with "%.3d" gives "-005".
  if (minDigits > 0 && static_cast<int>(digits.size()) < minDigits)
    digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

// printf of one floating-point value, sized to fit (a long double may have thousands of digits).
std::string PrintfText(const char* format, int precision, long double value) {
  // Most texts fit a small buffer: printed once.
  char buffer[64];
  // snprintf returns the full length even when the buffer is too small; that length sizes the
  // string for the second call, whose size argument adds one for the terminating null.
  const int length = std::snprintf(buffer, sizeof buffer, format, precision, value);
  if (length >= 0 && static_cast<size_t>(length) < sizeof buffer)
    return std::string(buffer, static_cast<size_t>(length));
  std::string text(static_cast<size_t>(length > 0 ? length : 0), '\0');
  std::snprintf(text.data(), text.size() + 1, format, precision, value);
  return text;
}

// Adds one to a string of decimal digits.
void IncrementDigits(std::string& digits) {
  // Walks back from the last digit, turning each 9 into 0 and stopping at the first digit it can
  // raise; "999" gains a leading 1 and becomes "1000", and an empty string becomes "1".
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

// Digits of magnitude x 10^decimals, rounded half away from zero. The rounding works on the 15
// significant decimal digits of the value (the precision of a double), so a value that reads 2.675
// shows as 2.68 although its binary form lies a little below.
std::string ScaledDigits(long double magnitude, int decimals) {
  // Scientific printf yields exactly 15 significant digits, one before the point and 14 after it,
  // followed by the decimal exponent.
  const std::string scientific = PrintfText("%.*Le", SignificantDigits - 1, magnitude);  // d.ddd...e+XX
  std::string digits = scientific.substr(0, 1) + scientific.substr(2, SignificantDigits - 1);
  const long exponent = std::strtol(scientific.c_str() + scientific.find('e') + 1, nullptr, 10);
  // keep is how many of the digits lie before the cut: for 2.675 with 2 decimals the exponent is 0
  // and keep is 3; the fourth digit is 5, so "267" rounds up to "268".
  const long keep = exponent + 1 + decimals;
  // A value below the last decimal place's range, e.g. 0.0004 with 2 decimals (exponent -4, keep
  // -1), shows as zero.
  if (keep < 0) return "0";
  const bool roundUp = static_cast<size_t>(keep) < digits.size() && digits[static_cast<size_t>(keep)] >= '5';
  // keep may exceed 15 for large values or many decimals, and the missing places become zeros.
  // With keep 0 the string empties, so 0.005 with 2 decimals becomes "" and then "1" through the
  // increment.
  digits.resize(static_cast<size_t>(keep), '0');
  if (roundUp) IncrementDigits(digits);
  return digits.empty() ? "0" : digits;
}

// Splits "%.Nf" into sign, integer digits and decimals.
void SplitFixed(long double value, int decimals, bool& negative, std::string& whole, std::string& fraction) {
  if (decimals > MaxDecimals) decimals = MaxDecimals;
  const long double magnitude = std::fabs(value);
  // Infinity and NaN skip the digits: whole carries the word and fraction stays empty, so no
  // decimal separator follows; NaN never gets a minus.
  if (!std::isfinite(magnitude)) {
    negative = std::signbit(value) && !std::isnan(value);
    whole = std::isnan(magnitude) ? "NAN" : "INF";
    fraction.clear();
    return;
  }
  std::string digits;
  // Below 1e15 the 15 significant digits reach the point, so they need rounding; from 1e15 on,
  // printf's integer digits are used as they are and zeros fill the decimals.
  if (magnitude < 1e15L) {
    digits = ScaledDigits(magnitude, decimals);
  } else {  // all significant digits lie before the point
    digits = PrintfText("%.*Lf", 0, magnitude) + std::string(static_cast<size_t>(decimals), '0');
  }
  // Pads a short result so at least one digit stands before the point: "1" with 2 decimals becomes
  // "001", that is 0 and 01.
  if (digits.size() <= static_cast<size_t>(decimals))
    digits.insert(0, static_cast<size_t>(decimals) + 1 - digits.size(), '0');
  whole = digits.substr(0, digits.size() - static_cast<size_t>(decimals));
  fraction = digits.substr(whole.size());
  // The sign is kept only when some shown digit is nonzero, so -0.001 with 2 decimals prints as 0
  // and 00 without a minus.
  negative = std::signbit(value) && digits.find_first_not_of('0') != std::string::npos;
}

std::string FixedText(long double value, int decimals, bool grouped, const TFormatSettings& settings) {
  bool negative;
  std::string whole, fraction;
  SplitFixed(value, decimals, negative, whole, fraction);
  // Grouping touches the integer digits only, before the sign is added.
  if (grouped) whole = GroupThousands(whole, settings.ThousandSeparator);
  std::string out = negative ? "-" + whole : whole;
  if (!fraction.empty()) out += settings.DecimalSeparator + fraction;
  return out;
}

// Counts code points by skipping UTF-8 continuation bytes (10xxxxxx), so each Cyrillic letter
// counts once when the width is padded.
size_t Utf8Length(const std::string& text) {
  size_t n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The first count characters of a UTF-8 text.
std::string Utf8Prefix(const std::string& text, size_t count) {
  size_t characters = 0;
  for (size_t i = 0; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && characters++ == count) return text.substr(0, i);
  return text;
}

std::string Render(const TSpec& spec, const TFormatArg& arg, const TFormatSettings& settings) {
  switch (spec.Type) {
    case 'd':
    case 'u':
      // "%u" behaves like "%d": a negative integer keeps its minus sign.
      return IntegerText(AsInteger(arg), spec.Precision);
    case 'x': {
      char buffer[32];
      // A negative integer converts to unsigned as its 64-bit two's-complement value, so -1 prints
      // as sixteen F digits; the precision is the minimum digit count, padded with zeros.
      std::snprintf(buffer, sizeof buffer, "%0*llX", spec.Precision < 0 ? 0 : spec.Precision,
                    static_cast<unsigned long long>(AsInteger(arg)));
      return buffer;
    }
    case 'f':
      return FixedText(AsFloat(arg), spec.Precision < 0 ? 2 : spec.Precision, false, settings);
    case 'n':
      return FixedText(AsFloat(arg), spec.Precision < 0 ? 2 : spec.Precision, true, settings);
    case 'g': {
      // A missing or zero precision means 15 significant digits; larger ones are capped at 18.
      const int precision = spec.Precision <= 0 ? SignificantDigits : std::min(spec.Precision, MaxDecimals);
      std::string text = PrintfText("%.*Lg", precision, AsFloat(arg));
      // Only the point is localised: "%g" never groups thousands, and its exponent part stays as
      // printf writes it.
      for (auto& c : text)
        if (c == '.') c = settings.DecimalSeparator;
      return text;
    }
    case 's': {
      auto* s = std::get_if<std::string>(&arg.Value());
      if (!s) throw TFormatError("Format: a text was expected");
      // The precision counts characters, not bytes.
      return spec.Precision >= 0 ? Utf8Prefix(*s, static_cast<size_t>(spec.Precision)) : *s;
    }
    default:
      throw TFormatError(std::string("Format: unknown placeholder type '") + spec.Type + "'");
  }
}

}  // namespace

std::string Format(std::string_view fmt, std::initializer_list<TFormatArg> args, const TFormatSettings& settings) {
  // Copied into a vector so that an argument can be reached by its index.
  const std::vector<TFormatArg> list(args);
  std::string out;
  size_t next = 0;
  size_t pos = 0;
  while (pos < fmt.size()) {
    char c = fmt[pos++];
    if (c != '%') {
      out += c;
      continue;
    }
    // "%%" emits one percent sign and consumes no argument.
    if (pos < fmt.size() && fmt[pos] == '%') {
      out += '%';
      ++pos;
      continue;
    }
    TSpec spec = ReadSpec(fmt, pos);
    // An explicit index moves the running position, so a later placeholder without an index takes
    // the argument after it: "%1:s %s" uses arguments 1 and 2.
    if (spec.Index >= 0) next = static_cast<size_t>(spec.Index);
    if (next >= list.size())
      throw TFormatError("Format: missing argument " + std::to_string(next) + " for \"" + std::string(fmt) + "\"");
    std::string text = Render(spec, list[next++], settings);
    size_t length = Utf8Length(text);
    // Spaces pad the text up to the width in characters, but a longer text is never cut; "-" puts
    // the padding after the text.
    if (spec.Width > 0 && length < static_cast<size_t>(spec.Width)) {
      std::string pad(static_cast<size_t>(spec.Width) - length, ' ');
      text = spec.LeftAlign ? text + pad : pad + text;
    }
    out += text;
  }
  return out;
}

// Ungrouped fixed-point text with the given decimals, rounded like "%f" but with no default of two
// decimals.
std::string FloatText(long double value, int decimals, const TFormatSettings& settings) {
  return FixedText(value, decimals, false, settings);
}

}  // namespace numvex
