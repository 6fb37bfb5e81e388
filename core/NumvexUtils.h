// Shared records of the program: draws, combinations, configuration and result rows.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/PrjConst.h"
#include "core/money.h"
#include "core/short_string.h"

namespace numvex {

using TByteArray = std::vector<std::uint8_t>;
using TIntArray = std::vector<std::int32_t>;

/// One draw; the same 24 bytes are the record of the archive file.
/// | 0 | 4 | Number | 4 | 6 | Nums (drawing order) | 10 | 1 | Extra | 11 | 13 | DateText |
struct TDrawRec {
  std::int32_t Number = 0;
  std::uint8_t Nums[DrawSize] = {};
  std::uint8_t Extra = 0;
  TShortString<12> DateText;
};
static_assert(sizeof(TDrawRec) == 24);

/// The archive in memory, oldest draw first.
using TDrawsArray = std::vector<TDrawRec>;

/// One combination of six numbers (6 bytes).
struct TCombRec {
  std::uint8_t Nums[DrawSize] = {};
  friend bool operator==(const TCombRec&, const TCombRec&) = default;
};
static_assert(sizeof(TCombRec) == 6);

using TCombsArray = std::vector<TCombRec>;

/// One prize-table row.
struct TProfitRule {
  std::uint8_t Overlap = 0;  ///< number of matches
  TMoney Profit = 0;         ///< prize for a stake with that many matches
};

/// Coefficients of the computed weight column of the statistics list.
struct TWeights {
  long double Count = 0;
  long double Deviation = -1;
  long double Level = 1;
  bool UsePercents = false;
  bool UseAbsValues = false;
};

/// The analysis configuration kept by the statistic registry.
struct TConfigData {
  std::int32_t MatrixCols = 7;
  std::int32_t ChannelSize = 7;
  TMoney Cost = 0;
  std::int32_t MaxStake = 6;
  std::vector<TProfitRule> Profits;
  TWeights Weights;
  std::array<std::uint8_t, BallCount> MatrixSegments = MakeDefaultSegments();

  static constexpr std::array<std::uint8_t, BallCount> MakeDefaultSegments() {
    std::array<std::uint8_t, BallCount> segments{};
    for (auto& s : segments) s = 1;
    return segments;
  }
};

/// A value with its count (sub-values of one draw, graph windows).
struct TStatSimpleRec {
  std::int32_t Value = 0;
  std::int32_t Count = 0;
};
using TStatSimpleArray = std::vector<TStatSimpleRec>;

/// Value key: four words K0..K3 compared word by word, K0 first.
using TStatKey = std::array<std::uint16_t, 4>;

/// One statistic row (32 bytes).
struct TStatDrawRec {
  std::int32_t LastDraw = 0;    ///< draw number of the latest occurrence
  std::int32_t Depth = 0;       ///< how many draws back that occurrence lies (1 = last draw)
  std::int32_t PrevDraw = 0;    ///< occurrence seen last while accumulating (gap tracking)
  std::uint16_t PeriodMin = 0;  ///< smallest gap between occurrences, 0 = none yet
  std::uint16_t PeriodMax = 0;  ///< largest gap between occurrences, 0 = none yet
  std::int32_t Count = 0;       ///< number of occurrences
  std::int32_t Norm = 0;        ///< expected count from the full set
  TStatKey Key = {};            ///< the value
};
static_assert(sizeof(TStatDrawRec) == 32);
using TStatDrawArray = std::vector<TStatDrawRec>;

/// Draw in which a value was last seen (16 bytes; bytes 4..7 carry nothing).
struct TLastValueRec {
  std::int32_t LastDraw = 0;
  std::uint32_t Unused = 0;
  TStatKey Key = {};
};
static_assert(sizeof(TLastValueRec) == 16);
using TLastValueArray = std::vector<TLastValueRec>;

/// One rating row; the same 304 bytes are the record of the ratings file.
/// | 0 | 256 | Comment | 256 | 4 | StakeCount | 260 | 4 | MatchSum | 264 | 28 | ByMatches[7] |
/// | 292 | 4 | reserved | 296 | 8 | Profit (money) |
struct TRatingRec {
  TShortString<255> Comment;
  std::int32_t StakeCount = 0;
  std::int32_t MatchSum = 0;
  std::int32_t ByMatches[DrawSize + 1] = {};
  std::int32_t Reserved = 0;
  TMoney Profit = 0;
};
static_assert(sizeof(TRatingRec) == 304);
using TRatingsArray = std::vector<TRatingRec>;

/// Profit of all stakes on one draw (16 bytes; bytes 4..7 carry nothing).
struct TProfitDrawRec {
  std::int32_t DrawNo = 0;
  std::uint32_t Unused = 0;
  TMoney Profit = 0;
};
static_assert(sizeof(TProfitDrawRec) == 16);
using TProfitDrawArray = std::vector<TProfitDrawRec>;

/// A number of the layout view with its occurrences in the window (12 bytes).
struct TShemaRec {
  std::int32_t Num = 0;
  std::int32_t Count = 0;
  std::int32_t LastDraw = 0;
};
static_assert(sizeof(TShemaRec) == 12);
using TShemaArray = std::vector<TShemaRec>;

/// Numbers of a stake or its matched numbers (12 bytes): a count 0..8 and the numbers ascending.
struct TNumberSet {
  std::int32_t Count = 0;
  std::uint8_t Items[8] = {};
};
static_assert(sizeof(TNumberSet) == 12);

/// One stake; the same 312 bytes are the record of the stakes file.
/// | 0 | 1 | Version (2) | 1 | 1 | Kind | 4 | 4 | DrawNumber | 8 | 1 | Checked | 12 | 4 | SampleSize |
/// | 16 | 12 | Numbers | 28 | 6 | DrawResult | 36 | 12 | Matches | 48 | 8 | Profit | 56 | 256 | Comment |
struct TStakeRec {
  std::uint8_t Version = 2;
  std::uint8_t Kind = 0;
  std::uint8_t Reserved1[2] = {};
  std::int32_t DrawNumber = -1;
  std::uint8_t Checked = 0;
  std::uint8_t Reserved2[3] = {};
  std::int32_t SampleSize = 0;
  TNumberSet Numbers;
  std::uint8_t DrawResult[DrawSize] = {};
  std::uint8_t Reserved3[2] = {};
  TNumberSet Matches{-1, {}};
  TMoney Profit = 0;
  TShortString<255> Comment;
};
static_assert(sizeof(TStakeRec) == 312);

}  // namespace numvex
