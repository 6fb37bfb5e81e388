// Little-endian fields of binary records, independent of the machine's byte order and struct layout.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace numvex {

/// Stores the low sizeof(T) bytes of value at out, least significant byte first.
template <class T>
requires std::is_integral_v<T>
constexpr void PutLE(std::uint8_t* out, T value) {
  using TUnsigned = std::make_unsigned_t<T>;
  auto bits = static_cast<TUnsigned>(value);
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    out[i] = static_cast<std::uint8_t>(bits & 0xFFu);
    bits = static_cast<TUnsigned>(bits >> 8);
  }
}

/// Reads a T stored least significant byte first at in (two's complement for signed types).
template <class T>
requires std::is_integral_v<T>
constexpr T GetLE(const std::uint8_t* in) {
  using TUnsigned = std::make_unsigned_t<T>;
  TUnsigned bits = 0;
  for (std::size_t i = sizeof(T); i-- > 0;) bits = static_cast<TUnsigned>((bits << 8) | in[i]);
  return static_cast<T>(bits);
}

/// Copies count bytes (byte arrays inside records need no byte-order handling).
constexpr void PutBytes(std::uint8_t* out, const std::uint8_t* bytes, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) out[i] = bytes[i];
}

constexpr void GetBytes(const std::uint8_t* in, std::uint8_t* bytes, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) bytes[i] = in[i];
}

}  // namespace numvex
