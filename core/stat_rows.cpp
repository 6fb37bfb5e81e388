// Accumulation of statistic rows, last values, ratings and profits; weights and characteristic numbers.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/stat_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "support/text_encoding.h"

namespace numvex {

namespace {

// Linear search for the first row that match accepts; callers that pass a non-const container can
// write through the result.
template <typename TRows, typename TMatch>
auto FindRow(TRows& rows, TMatch match) {
  return std::find_if(rows.begin(), rows.end(), match);
}

// Reduces values[0..count) to neighbour differences until two are left; returns them as x, y.
void ReduceToPair(std::uint8_t* values, int count, std::uint8_t& x, std::uint8_t& y) {
  // Each pass overwrites values in place with absolute neighbour differences and shortens the list
  // by one; for example 3, 7, 12 becomes 4, 5 and stops, giving x = 4 and y = 5.
  for (; count > 2; --count)
    for (int i = 0; i + 1 < count; ++i) values[i] = static_cast<std::uint8_t>(std::abs(values[i + 1] - values[i]));
  // Reads two entries, so count must be at least 2; HalvarDiffBytes checks this before calling.
  x = values[0];
  y = values[1];
}

// value as a percentage of whole; 0 when whole is 0.
long double Percent(long double value, long double whole) { return whole == 0 ? 0 : value * 100 / whole; }

}  // namespace

// A missing value is appended with n as given, even zero or negative.
void SimpleAdd(TStatSimpleArray& rows, std::int32_t value, std::int32_t n) {
  auto found = FindRow(rows, [&](const TStatSimpleRec& row) { return row.Value == value; });
  if (found == rows.end())
    rows.push_back({value, n});
  else if (n > 0)
    found->Count += n;
}

void SimpleSort(TStatSimpleArray& rows) {
  std::stable_sort(rows.begin(), rows.end(),
                   [](const TStatSimpleRec& a, const TStatSimpleRec& b) { return a.Value < b.Value; });
}

void MergeIntoExisting(TStatDrawRec& found, const TStatDrawRec& row, bool trackGaps) {
  found.Count += row.Count;
  // Depth and LastDraw move together: with found.Depth 5 a row of depth 3 replaces both, a row of
  // depth 0 never does, and an existing depth of 0 takes whatever the row brings.
  if (found.Depth == 0 || (row.Depth > 0 && found.Depth >= row.Depth)) {
    found.LastDraw = row.LastDraw;
    found.Depth = row.Depth;
  }
  // A gap needs both draw numbers positive; PrevDraw comes from the previous merge, e.g. PrevDraw
  // 100 and LastDraw 112 give 12.
  if (trackGaps && row.LastDraw > 0 && found.PrevDraw > 0) {
    // The gap is cut to the 16 bits of the fields first, then compared with what they hold.
    const auto gap = static_cast<std::uint16_t>(std::llabs(std::int64_t{found.PrevDraw} - row.LastDraw));
    // A stored 0 means no period yet, so the first gap sets both bounds.
    if (gap < found.PeriodMin || found.PeriodMin == 0) found.PeriodMin = gap;
    if (gap > found.PeriodMax || found.PeriodMax == 0) found.PeriodMax = gap;
  }
  // Updated on every merge, even without trackGaps or with LastDraw 0, so the next gap is measured
  // from the latest row.
  found.PrevDraw = row.LastDraw;
}

void MergeStatRow(TStatDrawArray& rows, const TStatDrawRec& row, bool trackGaps) {
  auto found = FindRow(rows, [&](const TStatDrawRec& existing) { return existing.Key == row.Key; });
  if (found != rows.end()) {
    MergeIntoExisting(*found, row, trackGaps);
    return;
  }
  rows.push_back(row);
  // Only Norm is reset on the appended copy; PrevDraw and the periods keep what the caller passed.
  rows.back().Norm = 0;
}

int CompareKeys(const TStatDrawRec& row1, const TStatDrawRec& row2) {
  // Lexicographic: the first differing element decides; both keys are read up to row1's size.
  for (std::size_t i = 0; i < row1.Key.size(); ++i)
    if (row1.Key[i] != row2.Key[i]) return row1.Key[i] < row2.Key[i] ? -1 : 1;
  return 0;
}

void SortStatRows(TStatDrawArray& rows) {
  std::stable_sort(rows.begin(), rows.end(),
                   [](const TStatDrawRec& a, const TStatDrawRec& b) { return CompareKeys(a, b) < 0; });
}

// Empty rows give Sum 0, MinCount 2147483647 and MaxCount 0; since MaxCount starts at 0, negative
// counts never lower it.
TStatTotals StatTotals(const TStatDrawArray& rows) {
  TStatTotals totals;
  for (const auto& row : rows) {
    totals.Sum += row.Count;
    totals.MinCount = std::min(totals.MinCount, row.Count);
    totals.MaxCount = std::max(totals.MaxCount, row.Count);
    if (totals.MaxDepth == 0 || (row.Depth > 0 && row.Depth > totals.MaxDepth)) totals.MaxDepth = row.Depth;
  }
  return totals;
}

int UpdateLastValue(TLastValueArray& rows, std::int32_t drawNumber, const TStatKey& key) {
  auto found = FindRow(rows, [&](const TLastValueRec& row) { return row.Key == key; });
  if (found == rows.end()) {
    rows.push_back({drawNumber, 0, key});
    return -1;
  }
  // For example last seen in 40 and now 47 returns 7; the same draw again returns 0, and an
  // earlier drawNumber a negative gap.
  const int gap = drawNumber - found->LastDraw;
  found->LastDraw = drawNumber;
  return gap;
}

void AddRating(TRatingsArray& rows, const TStakeRec& stake) {
  const int matches = stake.Matches.Count;
  if (matches < 0) return;
  const std::string comment = stake.Comment.Str();
  auto found = FindRow(rows, [&](const TRatingRec& row) { return SameText(row.Comment.Str(), comment); });
  if (found == rows.end()) {
    rows.emplace_back();
    // found was end() before the append, so it is taken again from the new last element.
    found = rows.end() - 1;
    found->Comment.Assign(comment);
  }
  ++found->StakeCount;
  found->MatchSum += matches;
  if (matches <= DrawSize) ++found->ByMatches[matches];
  found->Profit += stake.Profit;
}

void AddDrawProfit(TProfitDrawArray& rows, std::int32_t drawNumber, TMoney amount) {
  auto found = FindRow(rows, [&](const TProfitDrawRec& row) { return row.DrawNo == drawNumber; });
  // Draws keep first-appearance order; a new row stores 0 in its middle field.
  if (found == rows.end())
    rows.push_back({drawNumber, 0, amount});
  else
    found->Profit += amount;
}

int HalvarDiffBytes(const std::uint8_t* numbers, int count, int mode, std::uint8_t (&result)[2]) {
  // Fewer than two numbers leave result untouched and give length 0.
  if (count < 2) return 0;
  // Draws and combinations fit the stack buffer; only an unusually long input allocates.
  std::uint8_t local[64];
  std::vector<std::uint8_t> heap;
  std::uint8_t* values = local;
  if (count > static_cast<int>(sizeof local)) {
    heap.resize(static_cast<std::size_t>(count));
    values = heap.data();
  }
  std::copy(numbers, numbers + count, values);
  std::uint8_t x = 0, y = 0;
  ReduceToPair(values, count, x, y);
  // The sum wraps as a byte: x 200 and y 100 give 44. Tracing 3, 7, 12: x 4, y 5, sum 9, diff 1,
  // so mode 1 yields 9, mode 2 the bytes 1, 9, and any other mode 1.
  const auto sum = static_cast<std::uint8_t>(x + y);
  std::uint8_t diff = static_cast<std::uint8_t>(std::abs(y - x));
  if (mode == 1 && diff <= 1) diff = sum;
  if (mode == 2) {
    if (diff == 0) diff = sum;
    if (diff == 1) {
      result[0] = 1;
      result[1] = sum;
      return 2;
    }
  }
  result[0] = diff;
  return 1;
}

TByteArray HalvarDiff(const std::uint8_t* numbers, int count, int mode) {
  std::uint8_t bytes[2] = {};
  const int length = HalvarDiffBytes(numbers, count, mode, bytes);
  return TByteArray(bytes, bytes + length);
}

long double WeightScore(const TWeights& weights, bool comparisonOn, long double count, long double largestDepth,
                        long double total, long double depth, long double norm) {
  // The deviation from norm counts only with comparisonOn; otherwise it is 0 in both the raw and
  // the percent form.
  const long double dev = comparisonOn ? count - norm : 0;
  long double c = count, d = dev, l = depth;
  // Each term becomes a share of its own base: count of total, deviation of norm, depth of
  // largestDepth, a zero base giving 0. Count 30 of total 120 with norm 20 gives c 25 and d 50.
  if (weights.UsePercents) {
    c = Percent(count, total);
    d = comparisonOn ? Percent(dev, norm) : 0;
    l = Percent(depth, largestDepth);
  }
  if (weights.UseAbsValues) {
    // Absolute values are taken after any percent conversion, so a negative deviation adds rather
    // than subtracts.
    c = std::fabs(c);
    d = std::fabs(d);
    l = std::fabs(l);
  }
  return weights.Count * c + weights.Deviation * d + weights.Level * l;
}

}  // namespace numvex
