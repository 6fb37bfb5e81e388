// Bit sets over the full set of combinations in lexicographic order, made without walking it.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/PrjConst.h"

namespace numvex {

/// The words of a bit set over the full set: bit i % 64 of word i / 64 stands for the i-th combination
/// in lexicographic order (1 2 3 4 5 6 first, the sixth number fastest).
constexpr std::size_t FullSetWords = (static_cast<std::size_t>(FullSetSize) + 63) / 64;

/// Sets in bits (FullSetWords words, cleared by the caller) the combinations that hold at least one of
/// numbers (bit n for the number n; other bits are ignored). A prefix holding one of them marks its
/// whole block at once, and the sixth numbers of a prefix take one shift, so the cost follows the
/// prefixes made of other numbers, not the 13 983 816 combinations.
void MarkHoldingAny(std::uint64_t numbers, std::span<std::uint64_t> bits);

}  // namespace numvex
