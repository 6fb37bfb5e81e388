// Combinatorics, matrix and channel geometry, tests and conversions of draws and combinations.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/draw_helpers.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <functional>
#include <limits>

namespace numvex {

namespace {

// The range check that every lookup below runs before indexing a 49-entry table or bit set, so 0
// and values above 49 never index one.
bool IsBall(int n) { return n >= 1 && n <= BallCount; }

// Nearest integer of a non-negative extended value, saturating instead of overflowing.
std::int64_t RoundCount(long double value) {
  // Written as a negated comparison so that a NaN also saturates to the maximum; 9.2e18 lies just
  // below 2^63, past which llround could not return the value.
  if (!(value < 9.2e18L)) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(std::llround(value));
}

// Number count of a stake set, read within the 8 item slots.
int SetCount(const TNumberSet& set) { return std::clamp<int>(set.Count, 0, 8); }

// Only the first Count items (clamped to 0..8) are searched; a slot past Count that holds n does
// not count.
bool SetContains(const TNumberSet& set, std::uint8_t n) {
  const int count = SetCount(set);
  return std::find(set.Items, set.Items + count, n) != set.Items + count;
}

// Every equal pair counts, so a number repeated in one array counts once per copy in the other;
// with distinct numbers the result is the size of the intersection.
int CountPairs(const std::uint8_t* a, const std::uint8_t* b) {
  int pairs = 0;
  for (int i = 0; i < DrawSize; ++i)
    for (int j = 0; j < DrawSize; ++j) pairs += a[i] == b[j];
  return pairs;
}

// Stable insertion sort of a small byte range, ascending.
void SortBytes(std::uint8_t* first, int count) {
  for (int i = 1; i < count; ++i) {
    const std::uint8_t item = first[i];
    int j = i - 1;
    // Shifts larger items one slot right; the strict > stops at an equal item, which keeps equal
    // items in their order.
    for (; j >= 0 && first[j] > item; --j) first[j + 1] = first[j];
    first[j + 1] = item;
  }
}

// Walks the numbers 1..49 of the first count combinations, each new one reported once.
template <typename TOnNew>
void ForEachNewNumber(const TCombRec* combs, std::int64_t count, TOnNew onNew) {
  // BallCount + 1 bits so that each number 1..49 indexes its own bit; bit 0 stays unused.
  std::bitset<BallCount + 1> seen;
  int found = 0;
  // Stops as soon as all 49 numbers have been found, so a long array need not be walked to its
  // end.
  for (std::int64_t i = 0; i < count && found < BallCount; ++i) {
    for (std::uint8_t n : combs[i].Nums) {
      if (!IsBall(n) || seen[n]) continue;
      seen[n] = true;
      ++found;
      onNew(n);
    }
  }
}

}  // namespace

// For n <= 0 the product loop runs no times and gives 1.
long double Factorial(int n) { return FallingProduct(n, n); }

// a·(a+1)·…·(a+k−1); 1 when k <= 0.
long double RisingProduct(long double a, int k) {
  long double product = 1;
  for (int i = 0; i < k; ++i) product *= a + i;
  return product;
}

// a·(a−1)·…·(a−k+1); 1 when k <= 0.
long double FallingProduct(long double a, int k) {
  long double product = 1;
  for (int i = 0; i < k; ++i) product *= a - i;
  return product;
}

std::int64_t Binomial(int n, int k) {
  if (k >= n) return 1;
  if (k < 0) return 0;
  // Example: C(49,6) = 49·48·47·46·45·44 / 6! = 10068347520 / 720 = 13983816; the quotient is
  // formed in long double, then rounded and saturated by RoundCount.
  return RoundCount(FallingProduct(n, k) / Factorial(k));
}

std::int64_t ExactMatches(int n, int k, int m) {
  if (m >= n) return 1;
  if (m < 0 || m > k) return 0;
  // Example ExactMatches(49,6,3): C(6,3) = 20 ways to hit three of the six, times C(43,3) = 12341
  // ways to miss with the rest, gives 246820.
  const long double hits = FallingProduct(k, m) / Factorial(m);
  const long double misses = FallingProduct(n - k, k - m) / Factorial(k - m);
  return RoundCount(hits * misses);
}

// Arithmetic series: SumUp(3,4) = 12 + 6 = 18 = 3+4+5+6.
int SumUp(int a, int k) { return k <= 0 ? 0 : a * k + k * (k - 1) / 2; }

// SumDown(10,3) = 30 − 3 = 27 = 10+9+8.
int SumDown(int a, int k) { return k <= 0 ? 0 : a * k - k * (k - 1) / 2; }

int CeilDiv(int a, int b) {
  if (b == 0) return 0;
  // 64-bit so that INT_MIN div −1 stays defined.
  const std::int64_t quotient = std::int64_t{a} / b + (std::int64_t{a} % b != 0 ? 1 : 0);
  // Example: 7 and 2 give 3 + 1 = 4. INT_MIN and −1 give 2^31, which is capped here to INT_MAX.
  return static_cast<int>(std::min<std::int64_t>(quotient, std::numeric_limits<int>::max()));
}

int MatrixRows(int first, int last, int cols) {
  if (cols <= 0) return 0;
  // Example: the numbers 10..20 in 5 columns are 11 numbers, so CeilDiv(11,5) = 3 rows; first 0
  // with last 49 and 7 columns gives 7 rows.
  return first == 0 ? CeilDiv(last, cols) : CeilDiv(last - first + 1, cols);
}

// Example: n 10 with 7 columns lies in column 9 % 7 + 1 = 3, and MatrixRowOf gives row 9 / 7 + 1 =
// 2.
int MatrixColOf(int n, int cols) { return IsBall(n) && cols > 0 ? (n - 1) % cols + 1 : 0; }

int MatrixRowOf(int n, int cols) { return IsBall(n) && cols > 0 ? (n - 1) / cols + 1 : 0; }

int MatrixNumberAt(int row, int col, int cols) {
  if (cols <= 0 || row < 0 || col < 0 || col >= cols) return 0;
  // Inverse of the two lookups above: row 1, col 2 with 7 columns gives 10. Computed in 64 bits so
  // that a large row cannot overflow, then capped to INT_MAX.
  const std::int64_t n = 1 + std::int64_t{row} * cols + col;
  return static_cast<int>(std::min<std::int64_t>(n, std::numeric_limits<int>::max()));
}

// Example: n 10 with size 4 lies in channel CeilDiv(10,4) = 3.
int ChannelOf(int n, int size) { return IsBall(n) && size > 0 ? CeilDiv(n, size) : 0; }

std::uint32_t ChannelColor(int n, int size) {
  const int channel = ChannelOf(n, size);
  if (channel == 0) return OutOfRangeColor;
  const int colours = static_cast<int>(ChannelColors.size());
  // Channel numbers past the end of ChannelColors wrap around to its start.
  return ChannelColors[(channel - 1) % colours];
}

int ShiftNumber(int n, int k) {
  if (k == 0) return n;
  // 64-bit and a true modulo, so that any n and k land on the ring.
  const std::int64_t shifted = (std::int64_t{n} - 1 + k) % BallCount;
  // Example: n 49 with k 1 gives 49 % 49 = 0, hence 1; n 1 with k −3 gives −3, lifted to 46, hence
  // 47.
  return static_cast<int>((shifted + BallCount) % BallCount + 1);
}

TCombRec ShiftComb(const TCombRec& comb, int k) {
  TCombRec shifted;
  // Each entry is shifted on its own; with k != 0 a 0 entry also lands on the ring.
  for (int i = 0; i < DrawSize; ++i) shifted.Nums[i] = static_cast<std::uint8_t>(ShiftNumber(comb.Nums[i], k));
  return shifted;
}

bool DrawHasNumber(int n, const TDrawRec& draw) {
  return std::find(std::begin(draw.Nums), std::end(draw.Nums), n) != std::end(draw.Nums);
}

bool DrawHitsChannel(int c, const TDrawRec& draw, int size) {
  // c <= 0 is refused because ChannelOf returns 0 for numbers outside 1..49, which would otherwise
  // match channel 0.
  if (c <= 0) return false;
  return std::any_of(std::begin(draw.Nums), std::end(draw.Nums), [&](int n) { return ChannelOf(n, size) == c; });
}

bool DrawHitsSegment(int s, const TDrawRec& draw, const std::array<std::uint8_t, BallCount>& table) {
  // IsBall guards the index n − 1 into the 49-entry table.
  return std::any_of(std::begin(draw.Nums), std::end(draw.Nums), [&](int n) { return IsBall(n) && table[n - 1] == s; });
}

bool CombHasNumber(int n, const TCombRec& comb) {
  return std::find(std::begin(comb.Nums), std::end(comb.Nums), n) != std::end(comb.Nums);
}

int DrawMatches(const TDrawRec& draw, const TCombRec& comb) { return CountPairs(draw.Nums, comb.Nums); }

int DrawDrawMatches(const TDrawRec& draw1, const TDrawRec& draw2) { return CountPairs(draw1.Nums, draw2.Nums); }

TNumberSet CommonNumbers(const TDrawRec& draw, const TNumberSet& set) {
  TNumberSet common;
  for (std::uint8_t n : draw.Nums)
    if (SetContains(set, n) && common.Count < 8) common.Items[common.Count++] = n;
  SortStakeNums(common);
  return common;
}

bool SameNumberSets(const TNumberSet& set1, const TNumberSet& set2) {
  // The raw Counts are compared first; only the walk uses the clamped count.
  if (set1.Count != set2.Count) return false;
  const int count = SetCount(set1);
  return std::all_of(set1.Items, set1.Items + count, [&](std::uint8_t n) { return SetContains(set2, n); });
}

TCombRec DrawToComb(const TDrawRec& draw) {
  TCombRec comb;
  std::copy(std::begin(draw.Nums), std::end(draw.Nums), comb.Nums);
  return comb;
}

TNumberSet CombToStakeNums(const TCombRec& comb) {
  TNumberSet set;
  // Count is the fixed draw size, so only the six copied items are read as the set.
  set.Count = DrawSize;
  std::copy(std::begin(comb.Nums), std::end(comb.Nums), set.Items);
  return set;
}

void SortComb(TCombRec& comb) { SortBytes(comb.Nums, DrawSize); }

void SortDrawNums(TDrawRec& draw) { SortBytes(draw.Nums, DrawSize); }

void SortStakeNums(TNumberSet& set) { SortBytes(set.Items, SetCount(set)); }

// std::greater sorts descending; stable_sort keeps equal values in their order.
void SortIntsDesc(TIntArray& values) { std::stable_sort(values.begin(), values.end(), std::greater<>()); }

int CountDistinctNumbers(const TCombRec* combs, std::int64_t count) {
  int found = 0;
  // ForEachNewNumber reports each distinct number once, so counting its callbacks gives the
  // distinct count.
  ForEachNewNumber(combs, count, [&](std::uint8_t) { ++found; });
  return found;
}

TByteArray DistinctNumbers(const TCombRec* combs, std::int64_t count) {
  TByteArray numbers;
  ForEachNewNumber(combs, count, [&](std::uint8_t n) { numbers.push_back(n); });
  return numbers;
}

bool BytesContain(std::uint8_t b, const TByteArray& array) {
  return std::find(array.begin(), array.end(), b) != array.end();
}

void BytesAddUnique(std::uint8_t b, TByteArray& array) {
  // Linear search, so each byte added through here is kept only once.
  if (!BytesContain(b, array)) array.push_back(b);
}

// Appends without a duplicate check, unlike BytesAddUnique.
void BytesAppend(std::uint8_t b, TByteArray& array) { array.push_back(b); }

}  // namespace numvex
