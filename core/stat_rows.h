// Accumulation of statistic rows, last values, ratings and profits; weights and characteristic numbers.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

#include "core/NumvexUtils.h"

namespace numvex {

void SimpleAdd(TStatSimpleArray& rows, std::int32_t value, std::int32_t n);
void SimpleSort(TStatSimpleArray& rows);

/// Merges row into rows by key (linear search, first-appearance order).
void MergeStatRow(TStatDrawArray& rows, const TStatDrawRec& row, bool trackGaps);
/// The found-row part of the merge, shared with indexed merges.
void MergeIntoExisting(TStatDrawRec& found, const TStatDrawRec& row, bool trackGaps);
int CompareKeys(const TStatDrawRec& row1, const TStatDrawRec& row2);
void SortStatRows(TStatDrawArray& rows);

struct TStatTotals {
  std::int64_t Sum = 0;
  std::int32_t MinCount = 2147483647;
  std::int32_t MaxCount = 0;
  std::int32_t MaxDepth = 0;
};
TStatTotals StatTotals(const TStatDrawArray& rows);

int UpdateLastValue(TLastValueArray& rows, std::int32_t drawNumber, const TStatKey& key);
void AddRating(TRatingsArray& rows, const TStakeRec& stake);
void AddDrawProfit(TProfitDrawArray& rows, std::int32_t drawNumber, TMoney amount);

/// Characteristic number of Halvar: repeated neighbour differences down to one or two bytes.
TByteArray HalvarDiff(const std::uint8_t* numbers, int count, int mode);

/// The weight of a statistics line.
long double WeightScore(const TWeights& weights, bool comparisonOn, long double count, long double largestDepth,
                        long double total, long double depth, long double norm);

}  // namespace numvex
