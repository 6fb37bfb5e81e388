// Combinatorics, geometry, tests and conversions of draws and combinations.
#include "core/draw_helpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "support_lib/record_fixture.h"

namespace numvex {
namespace {

// Builds a draw from six numbers and an optional extra number, and leaves every other field at its
// default.
TDrawRec MakeDraw(std::array<std::uint8_t, DrawSize> nums, std::uint8_t extra = 0) {
  TDrawRec draw;
  std::copy(nums.begin(), nums.end(), draw.Nums);
  draw.Extra = extra;
  return draw;
}

using testing::MakeComb;

// Count is taken from the vector size, and slots past it keep their defaults. The tests pass at
// most eight numbers, the slot count the set has.
TNumberSet MakeSet(std::vector<std::uint8_t> nums) {
  TNumberSet set;
  set.Count = static_cast<int>(nums.size());
  std::copy(nums.begin(), nums.end(), set.Items);
  return set;
}

// An empty product is 1. RisingProduct(3,3) multiplies upward from 3 and FallingProduct(49,3)
// multiplies downward from 49.
TEST(Combinatorics, ProductsAndFactorial) {
  EXPECT_EQ(Factorial(0), 1);
  EXPECT_EQ(Factorial(6), 720);
  EXPECT_EQ(RisingProduct(3, 0), 1);
  EXPECT_EQ(RisingProduct(3, 3), 3 * 4 * 5);
  EXPECT_EQ(FallingProduct(49, 0), 1);
  EXPECT_EQ(FallingProduct(49, 3), 49 * 48 * 47);
}

TEST(Combinatorics, BinomialTable) {
  struct TCase {
    int N, K;
    std::int64_t Expected;
  };
  // C(3,7) gives 1 while a negative k gives 0. C(60,30) checks a result that needs 64 bits.
  const TCase cases[] = {
      {49, 6, 13983816}, {43, 6, 6096454}, {49, 0, 1},
      {49, 1, 49},       {49, 48, 49},     {6, 6, 1},
      {3, 7, 1},         {10, 5, 252},     {60, 30, 118264581564861424LL},
      {49, -1, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Binomial(c.N, c.K), c.Expected) << "C(" << c.N << "," << c.K << ")";
}

TEST(Combinatorics, ExactMatchesGivesTheMatchTable) {
  // ExactMatches(49,6,m) reproduces each MatchTable count. With m ≥ n it gives 1, and an m above 6
  // or below 0 gives 0.
  for (int m = 0; m <= DrawSize; ++m) EXPECT_EQ(ExactMatches(49, 6, m), MatchTable()[m].Count) << "m = " << m;
  EXPECT_EQ(ExactMatches(49, 6, 3), 246820);
  EXPECT_EQ(ExactMatches(5, 6, 5), 1);  // m >= n
  EXPECT_EQ(ExactMatches(49, 6, 7), 0);
  EXPECT_EQ(ExactMatches(49, 6, -1), 0);
}

TEST(Combinatorics, SumsAndCeilDiv) {
  // SumUp adds k consecutive numbers upward from a, so 1+…+6 = 21. SumDown adds them downward, so
  // 49+48+…+44 = 279. A count of zero or less sums to 0.
  EXPECT_EQ(SumUp(1, 6), 21);
  EXPECT_EQ(SumDown(49, 6), 279);
  EXPECT_EQ(SumUp(5, 0), 0);
  EXPECT_EQ(SumDown(5, -2), 0);
  struct TCase {
    int A, B, Expected;
  };
  // CeilDiv rounds toward positive infinity: 50/7 gives 8 and -7/2 gives -2. A divisor of 0 gives
  // 0, and INT_MIN / -1 gives INT_MAX instead of overflowing.
  const TCase cases[] = {{49, 7, 7}, {49, 10, 5}, {1, 7, 1},   {0, 7, 0},
                         {50, 7, 8}, {49, 0, 0},  {-7, 2, -2}, {INT_MIN, -1, INT_MAX}};
  for (const auto& c : cases) EXPECT_EQ(CeilDiv(c.A, c.B), c.Expected) << c.A << " / " << c.B;
}

TEST(MatrixGeometry, RowsColumnsAndCells) {
  // Rows are the numbers in the range divided by the columns, rounded up. For example, 11..20 is
  // 10 numbers, which in 3 columns needs 4 rows.
  EXPECT_EQ(MatrixRows(1, 49, 7), 7);
  EXPECT_EQ(MatrixRows(1, 49, 10), 5);
  EXPECT_EQ(MatrixRows(0, 49, 10), 5);
  EXPECT_EQ(MatrixRows(11, 20, 3), 4);
  // Numbers fill the matrix row by row from 1. MatrixNumberAt takes a zero-based row and column:
  // (6,6) in 7 columns is 6·7+6+1 = 49, and (4,9) in 10 columns is 50, past the last ball.
  EXPECT_EQ(MatrixColOf(49, 7), 7);
  EXPECT_EQ(MatrixColOf(1, 7), 1);
  EXPECT_EQ(MatrixColOf(11, 10), 1);
  EXPECT_EQ(MatrixRowOf(8, 7), 2);
  EXPECT_EQ(MatrixRowOf(7, 7), 1);
  EXPECT_EQ(MatrixRowOf(49, 10), 5);
  EXPECT_EQ(MatrixNumberAt(6, 6, 7), 49);
  EXPECT_EQ(MatrixNumberAt(0, 0, 7), 1);
  EXPECT_EQ(MatrixNumberAt(4, 9, 10), 50);  // an empty cell
}

TEST(MatrixGeometry, LookupsOutsideTheTableAreEmpty) {
  // Numbers outside 1..49 and column counts of zero or less give 0 from every lookup.
  for (int n : {0, -3, 50, 255}) {
    EXPECT_EQ(MatrixColOf(n, 7), 0) << n;
    EXPECT_EQ(MatrixRowOf(n, 7), 0) << n;
    EXPECT_EQ(ChannelOf(n, 7), 0) << n;
  }
  for (int cols : {0, -1}) {
    EXPECT_EQ(MatrixRows(1, 49, cols), 0);
    EXPECT_EQ(MatrixColOf(5, cols), 0);
    EXPECT_EQ(MatrixRowOf(5, cols), 0);
    EXPECT_EQ(MatrixNumberAt(0, 0, cols), 0);
    EXPECT_EQ(ChannelOf(5, cols), 0);
  }
  // A column index past the last one gives 0, whereas a row past the last one, as in the 50 above,
  // still yields a number.
  EXPECT_EQ(MatrixNumberAt(0, 7, 7), 0);  // column past the last
  EXPECT_EQ(MatrixNumberAt(-1, 0, 7), 0);
  EXPECT_EQ(MatrixNumberAt(INT_MAX, 0, 7), INT_MAX);
}

TEST(ChannelGeometry, ChannelsAndColours) {
  // A channel is a block of `size` consecutive numbers, with channel = ceil(n/size). Colours cycle
  // through the 19-entry table, so channel 20 reuses entry 1 and channel 49 = 2·19 + 11 reuses
  // entry 11. For example, 43 in channels of 3 is channel 15.
  EXPECT_EQ(ChannelOf(1, 7), 1);
  EXPECT_EQ(ChannelOf(7, 7), 1);
  EXPECT_EQ(ChannelOf(8, 7), 2);
  EXPECT_EQ(ChannelOf(49, 7), 7);
  EXPECT_EQ(ChannelColor(49, 7), 0xD5AAFFu);
  EXPECT_EQ(ChannelColor(1, 7), 0xAAFFAAu);
  EXPECT_EQ(ChannelColor(43, 3), 0xD5D5FFu);  // channel 15
  EXPECT_EQ(ChannelColor(38, 2), 0xD5EAFFu);  // channel 19, the last colour
  EXPECT_EQ(ChannelColor(39, 2), 0xAAFFAAu);  // channel 20 repeats channel 1
  EXPECT_EQ(ChannelColor(49, 1), 0xD5FFD5u);  // channel 49 repeats channel 11
}

TEST(ChannelGeometry, NoChannelIsDrawnInTheOutOfRangeColour) {
  EXPECT_EQ(ChannelColor(0, 7), OutOfRangeColor);
  EXPECT_EQ(ChannelColor(50, 7), OutOfRangeColor);
  EXPECT_EQ(ChannelColor(5, 0), OutOfRangeColor);
  EXPECT_EQ(ChannelColor(5, -4), OutOfRangeColor);
}

TEST(RingShift, ShiftNumberWrapsAroundTheRing) {
  struct TCase {
    int N, K, Expected;
  };
  // Shifting rotates on the ring 1..49: 45+7 = 52 wraps to 3. An offset of INT_MAX acts as +43
  // (2147483647 mod 49), giving 44, and INT_MIN acts as +5, giving 6, so large offsets do not
  // overflow.
  const TCase cases[] = {
      {45, 7, 3}, {3, -7, 45}, {10, 0, 10},    {49, 1, 1},       {1, -1, 49},      {42, 7, 49},
      {7, -6, 1}, {5, 49, 5},  {5, 98 + 3, 8}, {5, -49 - 5, 49}, {1, INT_MAX, 44}, {1, INT_MIN, 6},
  };
  for (const auto& c : cases) EXPECT_EQ(ShiftNumber(c.N, c.K), c.Expected) << c.N << " + " << c.K;
  // Exhaustive over k in -100..100: the result stays in 1..49, and shifting back by -k restores n.
  for (int n = 1; n <= BallCount; ++n)
    for (int k = -100; k <= 100; ++k) {
      const int shifted = ShiftNumber(n, k);
      ASSERT_TRUE(shifted >= 1 && shifted <= BallCount) << n << " + " << k;
      ASSERT_EQ(ShiftNumber(shifted, -k), n);
    }
}

TEST(RingShift, ShiftCombKeepsTheOrder) {
  // Each number is shifted where it stands, so 49 becomes 5 and 45 becomes 1 without reordering.
  EXPECT_EQ(ShiftComb(MakeComb({49, 1, 20, 45, 2, 3}), 5), MakeComb({5, 6, 25, 1, 7, 8}));
}

TEST(DrawTests, NumbersChannelsAndSegments) {
  const TDrawRec draw = MakeDraw({3, 17, 22, 35, 41, 49});
  EXPECT_TRUE(DrawHasNumber(22, draw));
  EXPECT_FALSE(DrawHasNumber(23, draw));
  // In channels of 7, the draw hits channel 1 through 3 and channel 7 through 49 but misses
  // channel 2. Channel 0 matches no number.
  EXPECT_TRUE(DrawHitsChannel(1, draw, 7));
  EXPECT_TRUE(DrawHitsChannel(7, draw, 7));
  EXPECT_FALSE(DrawHitsChannel(2, draw, 7));
  EXPECT_FALSE(DrawHitsChannel(0, draw, 7));
  std::array<std::uint8_t, BallCount> segments{};
  segments.fill(1);
  // The segment table is indexed by number minus one, so marking number 22 puts the draw in
  // segment 4.
  segments[22 - 1] = 4;
  EXPECT_TRUE(DrawHitsSegment(4, draw, segments));
  EXPECT_FALSE(DrawHitsSegment(5, draw, segments));
  EXPECT_TRUE(CombHasNumber(6, MakeComb({1, 2, 3, 4, 5, 6})));
  EXPECT_FALSE(CombHasNumber(7, MakeComb({1, 2, 3, 4, 5, 6})));
}

TEST(DrawTests, NumbersOutsideTheBallRangeHitNothing) {
  // Numbers outside 1..49 are skipped rather than looked up, so even an all-zero segment table
  // gives no hit for segment 0.
  const TDrawRec broken = MakeDraw({0, 50, 200, 0, 0, 0});
  std::array<std::uint8_t, BallCount> segments{};  // all 0
  EXPECT_FALSE(DrawHitsSegment(0, broken, segments));
  EXPECT_FALSE(DrawHitsChannel(0, broken, 7));
  EXPECT_FALSE(DrawHitsChannel(8, broken, 7));
}

TEST(DrawTests, MatchesCountPairs) {
  const TDrawRec draw = MakeDraw({1, 2, 3, 4, 5, 6});
  EXPECT_EQ(DrawMatches(draw, MakeComb({6, 5, 10, 11, 12, 1})), 3);
  EXPECT_EQ(DrawMatches(draw, MakeComb({7, 8, 9, 10, 11, 12})), 0);
  EXPECT_EQ(DrawDrawMatches(draw, MakeDraw({6, 5, 4, 3, 2, 1})), 6);
  // Pairs, not distinct numbers: a repeated number counts once per pair.
  EXPECT_EQ(DrawMatches(MakeDraw({1, 1, 2, 3, 4, 5}), MakeComb({1, 1, 9, 9, 9, 9})), 4);
}

TEST(DrawTests, CommonNumbersAreSortedAscending) {
  const TDrawRec draw = MakeDraw({30, 4, 17, 9, 44, 2});
  // The numbers are checked against the set and come out ascending whatever the draw's order. An
  // empty set gives an empty result.
  const TNumberSet common = CommonNumbers(draw, MakeSet({2, 9, 10, 30, 31, 40, 44, 48}));
  EXPECT_EQ(StakeNumsToText(common, " "), "2 9 30 44");
  EXPECT_EQ(CommonNumbers(draw, MakeSet({})).Count, 0);
}

TEST(DrawTests, SameNumberSetsIgnoresOrder) {
  EXPECT_TRUE(SameNumberSets(MakeSet({1, 2, 3, 4, 5, 6, 7}), MakeSet({7, 6, 5, 4, 3, 2, 1})));
  EXPECT_FALSE(SameNumberSets(MakeSet({1, 2, 3, 4, 5, 6}), MakeSet({1, 2, 3, 4, 5, 6, 7})));
  EXPECT_FALSE(SameNumberSets(MakeSet({1, 2, 3, 4, 5, 6}), MakeSet({1, 2, 3, 4, 5, 9})));
  TNumberSet corrupt = MakeSet({1, 2});
  corrupt.Count = 1000;  // read within the 8 slots
  // At most eight slots are compared, so an oversized Count does not read past Items.
  EXPECT_TRUE(SameNumberSets(corrupt, corrupt));
}

TEST(Conversions, DrawsCombinationsAndStakeSets) {
  TDrawRec draw = MakeDraw({30, 4, 17, 9, 44, 2}, 7);
  draw.Number = 12;
  // DrawToComb keeps the draw's order. CombToStakeNums fills six items and leaves slots 6 and 7 at
  // zero.
  EXPECT_EQ(DrawToComb(draw), MakeComb({30, 4, 17, 9, 44, 2}));
  const TNumberSet set = CombToStakeNums(MakeComb({30, 4, 17, 9, 44, 2}));
  EXPECT_EQ(set.Count, 6);
  EXPECT_EQ(StakeNumsToText(set, ","), "30,4,17,9,44,2");
  EXPECT_EQ(set.Items[6], 0);
  EXPECT_EQ(set.Items[7], 0);
  // Only the six numbers are sorted, and the extra number and the draw number stay as they were.
  SortDrawNums(draw);
  EXPECT_EQ(DrawToComb(draw), MakeComb({2, 4, 9, 17, 30, 44}));
  EXPECT_EQ(draw.Extra, 7);
  EXPECT_EQ(draw.Number, 12);
}

TEST(Conversions, Sorts) {
  TCombRec comb = MakeComb({49, 1, 20, 1, 2, 3});
  // Duplicates are kept when sorting.
  SortComb(comb);
  EXPECT_EQ(comb, MakeComb({1, 1, 2, 3, 20, 49}));
  TNumberSet set = MakeSet({8, 3, 7, 1, 2, 6, 5, 4});
  SortStakeNums(set);
  EXPECT_EQ(StakeNumsToText(set, ""), "12345678");
  TNumberSet single = MakeSet({9});
  single.Items[1] = 3;  // beyond the count: untouched
  SortStakeNums(single);
  EXPECT_EQ(single.Items[1], 3);
  TIntArray values = {3, -1, 7, 3, 0};
  // Sorted in descending order with equal values kept side by side.
  SortIntsDesc(values);
  EXPECT_EQ(values, (TIntArray{7, 3, 3, 0, -1}));
}

TEST(Conversions, DistinctNumbers) {
  // The second combination holds 0 and 50, which are outside 1..49, and repeats 5 and 10. That
  // leaves the eight distinct numbers 5..12, returned ascending.
  const TCombsArray combs = {MakeComb({5, 6, 7, 8, 9, 10}), MakeComb({10, 11, 5, 0, 50, 12})};
  EXPECT_EQ(CountDistinctNumbers(combs.data(), 2), 8);
  EXPECT_EQ(DistinctNumbers(combs.data(), 2), (TByteArray{5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(CountDistinctNumbers(combs.data(), 0), 0);
  // A count of zero or less gives no numbers.
  EXPECT_EQ(CountDistinctNumbers(combs.data(), -5), 0);
  EXPECT_TRUE(DistinctNumbers(combs.data(), 0).empty());
}

TEST(Conversions, DistinctNumbersOfTheStartOfTheFullSet) {
  // The lexicographic full set shows all 49 numbers within its first 45 combinations.
  TCombsArray firstCombs;
  // The combinations 1,2,3,4,5,x for x = 6..49 plus 1,2,3,4,6,7 make 45 combinations, and together
  // they cover all 49 numbers.
  for (int last = 6; last <= BallCount; ++last)
    firstCombs.push_back(MakeComb({1, 2, 3, 4, 5, static_cast<std::uint8_t>(last)}));
  firstCombs.push_back(MakeComb({1, 2, 3, 4, 6, 7}));
  EXPECT_EQ(CountDistinctNumbers(firstCombs.data(), static_cast<std::int64_t>(firstCombs.size())), BallCount);
  const TByteArray numbers = DistinctNumbers(firstCombs.data(), static_cast<std::int64_t>(firstCombs.size()));
  ASSERT_EQ(numbers.size(), 49u);
  EXPECT_EQ(numbers.front(), 1);
  EXPECT_EQ(numbers.back(), 49);
}

TEST(Conversions, ByteArrays) {
  TByteArray bytes;
  // BytesAddUnique skips a value already present, while BytesAppend always adds it, which leaves
  // 3, 3, 4.
  BytesAddUnique(3, bytes);
  BytesAddUnique(3, bytes);
  BytesAppend(3, bytes);
  BytesAddUnique(4, bytes);
  EXPECT_EQ(bytes, (TByteArray{3, 3, 4}));
  EXPECT_TRUE(BytesContain(4, bytes));
  EXPECT_FALSE(BytesContain(5, bytes));
}

}  // namespace
}  // namespace numvex
