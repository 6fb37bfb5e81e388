// Bit sets over the full set of combinations in lexicographic order.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/full_set_bits.h"

#include <array>
#include <cassert>

namespace numvex {

namespace {

/// The combinations after a prefix whose last number is at depth − 1: C(49 − last, 6 − depth).
constexpr auto BlockSizes = [] {
  std::array<std::array<std::uint64_t, BallCount + 1>, DrawSize + 1> sizes{};
  for (int depth = 0; depth <= DrawSize; ++depth)
    for (int last = 0; last <= BallCount; ++last)
      sizes[static_cast<std::size_t>(depth)][static_cast<std::size_t>(last)] =
          static_cast<std::uint64_t>(BinomialExact(BallCount - last, DrawSize - depth));
  return sizes;
}();

/// Sets the bits first..first + count − 1.
void SetRange(std::uint64_t* bits, std::uint64_t first, std::uint64_t count) {
  std::uint64_t word = first >> 6;
  const std::uint64_t end = first + count;
  const unsigned shift = static_cast<unsigned>(first & 63);
  if (shift != 0) {
    const std::uint64_t inWord = 64 - shift;
    if (count < inWord) {
      bits[word] |= ((std::uint64_t{1} << count) - 1) << shift;
      return;
    }
    bits[word++] |= ~std::uint64_t{0} << shift;
  }
  for (; (word + 1) << 6 <= end; ++word) bits[word] = ~std::uint64_t{0};
  if ((word << 6) < end) bits[word] |= (std::uint64_t{1} << (end - (word << 6))) - 1;
}

/// Sets the low count bits of pattern (count below 64) from bit first on.
void SetPattern(std::uint64_t* bits, std::uint64_t first, std::uint64_t pattern, unsigned count) {
  const std::uint64_t word = first >> 6;
  const unsigned shift = static_cast<unsigned>(first & 63);
  bits[word] |= pattern << shift;
  if (shift + count > 64) bits[word + 1] |= pattern >> (64 - shift);
}

/// The combinations that continue a prefix of Depth numbers ending with last, none of them held in
/// numbers; index is the position of the first of them and moves past them all.
template <int Depth>
void MarkAfter(std::uint64_t numbers, int last, std::uint64_t& index, std::uint64_t* bits) {
  if constexpr (Depth == DrawSize - 1) {
    // The sixth number runs last + 1..49: those held in numbers, in one shift.
    const auto count = static_cast<unsigned>(BallCount - last);
    const std::uint64_t sixth = (numbers >> (last + 1)) & ((std::uint64_t{1} << count) - 1);
    if (sixth != 0) SetPattern(bits, index, sixth, count);
    index += count;
  } else {
    for (int v = last + 1; v <= BallCount - (DrawSize - 1 - Depth); ++v) {
      if ((numbers >> v) & 1) {
        const std::uint64_t block = BlockSizes[Depth + 1][static_cast<std::size_t>(v)];
        SetRange(bits, index, block);
        index += block;
      } else {
        MarkAfter<Depth + 1>(numbers, v, index, bits);
      }
    }
  }
}

}  // namespace

void MarkHoldingAny(std::uint64_t numbers, std::span<std::uint64_t> bits) {
  assert(bits.size() >= FullSetWords);
  // Only the numbers 1..49 can be held.
  numbers &= ((std::uint64_t{1} << (BallCount + 1)) - 1) & ~std::uint64_t{1};
  std::uint64_t index = 0;
  MarkAfter<0>(numbers, 0, index, bits.data());
}

}  // namespace numvex
