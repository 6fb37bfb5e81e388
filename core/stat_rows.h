// Accumulation of statistic rows, last values, ratings and profits; weights and characteristic numbers.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

#include "core/NumvexUtils.h"

namespace numvex {

/// Adds n to the count of value (n <= 0 leaves an existing row alone), or appends (value, n).
void SimpleAdd(TStatSimpleArray& rows, std::int32_t value, std::int32_t n);
/// Ascending by value, stable.
void SimpleSort(TStatSimpleArray& rows);

/// Merges row into rows by key (linear search, first-appearance order); a new key is appended
/// with Norm 0. Allocates only when it appends.
void MergeStatRow(TStatDrawArray& rows, const TStatDrawRec& row, bool trackGaps);
/// The found-row part of the merge, shared with indexed merges: counts add up, the smallest
/// positive depth wins (a row of depth 0 takes any), and with trackGaps the gap between the
/// previous occurrence and row.LastDraw widens PeriodMin/PeriodMax. A gap wider than 65535 is
/// compared in full but stored modulo 65536 (the width of the period fields).
void MergeIntoExisting(TStatDrawRec& found, const TStatDrawRec& row, bool trackGaps);
/// −1, 0 or 1 comparing Key word by word (K0 first) as unsigned values.
int CompareKeys(const TStatDrawRec& row1, const TStatDrawRec& row2);
/// Ascending by key, stable.
void SortStatRows(TStatDrawArray& rows);

struct TStatTotals {
  std::int64_t Sum = 0;
  std::int32_t MinCount = 2147483647;
  std::int32_t MaxCount = 0;
  std::int32_t MaxDepth = 0;
};
/// Sum, smallest and largest Count, and the largest Depth (a running 0 is replaced by any depth,
/// otherwise only a larger positive one).
TStatTotals StatTotals(const TStatDrawArray& rows);

/// Draws since the key was last seen (and the key marked seen in drawNumber); −1 for a new key.
int UpdateLastValue(TLastValueArray& rows, std::int32_t drawNumber, const TStatKey& key);
/// Adds a checked stake to the row of its comment (case-insensitive); unchecked stakes
/// (Matches.Count < 0) are ignored. A match count above 6 counts in StakeCount and MatchSum only.
void AddRating(TRatingsArray& rows, const TStakeRec& stake);
void AddDrawProfit(TProfitDrawArray& rows, std::int32_t drawNumber, TMoney amount);

/// Characteristic number of Halvar: repeated neighbour differences down to one or two bytes.
/// Mode 1: a result of 0 or 1 becomes x + y; mode 2: 0 becomes x + y, and 1 becomes the bytes 1, x + y;
/// other modes: no replacement. Fewer than two numbers give the empty result.
TByteArray HalvarDiff(const std::uint8_t* numbers, int count, int mode);
/// The same into result without allocating (for filter loops); returns its length 0..2.
int HalvarDiffBytes(const std::uint8_t* numbers, int count, int mode, std::uint8_t (&result)[2]);

/// The weight of a statistics line.
long double WeightScore(const TWeights& weights, bool comparisonOn, long double count, long double largestDepth,
                        long double total, long double depth, long double norm);

}  // namespace numvex
