// Text formatting with the program's placeholder syntax.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/format.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <vector>

namespace numvex {

const TFormatSettings& DisplayFormat() {
  static const TFormatSettings settings;
  return settings;
}

namespace {

struct TSpec {
  int Index = -1;
  bool LeftAlign = false;
  int Width = -1;
  int Precision = -1;
  char Type = 0;
};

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
  if (pos < fmt.size() && fmt[pos] == '.') {
    ++pos;
    spec.Precision = ReadNumber(fmt, pos);
  }
  if (pos >= fmt.size()) throw TFormatError("Format: incomplete placeholder in \"" + std::string(fmt) + "\"");
  spec.Type = static_cast<char>(std::tolower(static_cast<unsigned char>(fmt[pos++])));
  return spec;
}

std::string GroupThousands(const std::string& digits, const std::string& separator) {
  std::string out;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return out;
}

long double AsFloat(const TFormatArg& arg) {
  if (auto* i = std::get_if<std::int64_t>(&arg.Value())) return static_cast<long double>(*i);
  if (auto* f = std::get_if<long double>(&arg.Value())) return *f;
  throw TFormatError("Format: a number was expected");
}

std::int64_t AsInteger(const TFormatArg& arg) {
  if (auto* i = std::get_if<std::int64_t>(&arg.Value())) return *i;
  throw TFormatError("Format: an integer was expected");
}

std::string IntegerText(std::int64_t value, int minDigits) {
  const unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  std::string digits = std::to_string(magnitude);
  if (minDigits > 0 && static_cast<int>(digits.size()) < minDigits)
    digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

// Splits "%.Nf" into sign, integer digits and decimals, rounding halves away from zero.
void SplitFixed(long double value, int decimals, bool& negative, std::string& whole, std::string& fraction) {
  if (decimals > 18) decimals = 18;
  negative = std::signbit(value);
  long double magnitude = std::fabs(value);
  if (!std::isfinite(magnitude)) {
    whole = std::isnan(magnitude) ? "NAN" : "INF";
    fraction.clear();
    return;
  }
  char buffer[128];
  // Round half away from zero on a slightly nudged magnitude to survive binary representation.
  long double scale = std::pow(10.0L, decimals);
  long double scaled = std::floor(magnitude * scale + 0.5L + magnitude * scale * 1e-17L);
  if (scaled >= 1e30L) {
    std::snprintf(buffer, sizeof buffer, "%.*Lf", decimals, magnitude);
  } else {
    std::snprintf(buffer, sizeof buffer, "%.*Lf", decimals, scaled / scale);
  }
  std::string text = buffer;
  auto dot = text.find('.');
  whole = text.substr(0, dot);
  fraction = dot == std::string::npos ? "" : text.substr(dot + 1);
  if (scaled == 0) negative = false;
}

std::string FixedText(long double value, int decimals, bool grouped, const TFormatSettings& settings) {
  bool negative;
  std::string whole, fraction;
  SplitFixed(value, decimals, negative, whole, fraction);
  if (grouped) whole = GroupThousands(whole, settings.ThousandSeparator);
  std::string out = negative ? "-" + whole : whole;
  if (!fraction.empty()) out += settings.DecimalSeparator + fraction;
  return out;
}

std::string Render(const TSpec& spec, const TFormatArg& arg, const TFormatSettings& settings) {
  switch (spec.Type) {
    case 'd':
    case 'u':
      return IntegerText(AsInteger(arg), spec.Precision);
    case 'x': {
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "%0*llX", spec.Precision < 0 ? 0 : spec.Precision,
                    static_cast<unsigned long long>(AsInteger(arg)));
      return buffer;
    }
    case 'f':
      return FixedText(AsFloat(arg), spec.Precision < 0 ? 2 : spec.Precision, false, settings);
    case 'n':
      return FixedText(AsFloat(arg), spec.Precision < 0 ? 2 : spec.Precision, true, settings);
    case 'g': {
      char buffer[64];
      std::snprintf(buffer, sizeof buffer, "%.*Lg", spec.Precision < 0 ? 15 : spec.Precision, AsFloat(arg));
      std::string text = buffer;
      for (auto& c : text)
        if (c == '.') c = settings.DecimalSeparator;
      return text;
    }
    case 's': {
      auto* s = std::get_if<std::string>(&arg.Value());
      if (!s) throw TFormatError("Format: a text was expected");
      return spec.Precision >= 0 && static_cast<size_t>(spec.Precision) < s->size() ? s->substr(0, spec.Precision)
                                                                                   : *s;
    }
    default:
      throw TFormatError(std::string("Format: unknown placeholder type '") + spec.Type + "'");
  }
}

size_t Utf8Length(const std::string& text) {
  size_t n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

std::string Format(std::string_view fmt, std::initializer_list<TFormatArg> args, const TFormatSettings& settings) {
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
    if (pos < fmt.size() && fmt[pos] == '%') {
      out += '%';
      ++pos;
      continue;
    }
    TSpec spec = ReadSpec(fmt, pos);
    if (spec.Index >= 0) next = static_cast<size_t>(spec.Index);
    if (next >= list.size())
      throw TFormatError("Format: missing argument " + std::to_string(next) + " for \"" + std::string(fmt) + "\"");
    std::string text = Render(spec, list[next++], settings);
    size_t length = Utf8Length(text);
    if (spec.Width > 0 && length < static_cast<size_t>(spec.Width)) {
      std::string pad(static_cast<size_t>(spec.Width) - length, ' ');
      text = spec.LeftAlign ? text + pad : pad + text;
    }
    out += text;
  }
  return out;
}

std::string FloatText(long double value, int decimals, const TFormatSettings& settings) {
  return FixedText(value, decimals, false, settings);
}

}  // namespace numvex
