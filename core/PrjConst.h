// Game constants of Lotto 6aus49 and the tables derived from them.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace numvex {

constexpr int BallCount = 49;  ///< main numbers run from 1 to 49
constexpr int DrawSize = 6;    ///< main numbers per draw and per combination
constexpr int ExtraMax = 9;    ///< the extra number runs from 0 to 9

constexpr int SumMin = DrawSize * (DrawSize + 1) / 2;                         ///< 1+2+...+6 = 21
constexpr int SumMax = DrawSize * BallCount - DrawSize * (DrawSize - 1) / 2;  ///< 44+...+49 = 279
constexpr int SumBand = (SumMax - SumMin) / 10;                               ///< tolerance band of the sum statistics

constexpr std::int64_t BinomialExact(int n, int k) {
  if (k < 0 || k > n) return 0;
  std::int64_t r = 1;
  for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
  return r;
}

constexpr int FullSetSize = static_cast<int>(BinomialExact(BallCount, DrawSize));  ///< 13 983 816
static_assert(FullSetSize == 13983816);
static_assert(SumMin == 21 && SumMax == 279 && SumBand == 25);

/// The date used in place of the newest draw's date when the archive is empty.
constexpr int FirstDrawYmd = 19551009;

/// One row of the match table: combinations sharing exactly k numbers with a draw.
struct TMatchRow {
  std::int32_t Count;
  long double Probability;
};

/// Rows k = 0..6: C(6,k)·C(43,6−k) and its share of the full set.
const std::array<TMatchRow, DrawSize + 1>& MatchTable();

/// Channel background colours as 0xRRGGBB, channels 1..19 at indexes 0..18.
constexpr std::array<std::uint32_t, 19> ChannelColors = {
    0xAAFFAA, 0xFFFFAA, 0xAAFFFF, 0xFFAAAA, 0xAAAAFF, 0xFFD5AA, 0xD5AAFF, 0xD4D4D4, 0xAAD5FF, 0xFFAAD5,
    0xD5FFD5, 0xFFFFD5, 0xD5FFFF, 0xFFD5D5, 0xD5D5FF, 0xFFEAD5, 0xEAD5FF, 0xE9E9E9, 0xD5EAFF};

/// Colour of a number outside 1..49.
constexpr std::uint32_t OutOfRangeColor = 0xFF0000;

}  // namespace numvex
