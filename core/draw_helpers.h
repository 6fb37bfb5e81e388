// Stateless helpers over numbers, draws, combinations and stake number sets.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/NumvexUtils.h"

namespace numvex {

/// A text that a parser could not read; what() is the user's message.
class TParseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Combinatorics and game arithmetic.
/// n! (1 for n <= 0).
long double Factorial(int n);
long double RisingProduct(long double a, int k);
long double FallingProduct(long double a, int k);
/// C(n,k) rounded to the nearest integer; 1 when k >= n, 0 for k < 0.
std::int64_t Binomial(int n, int k);
/// C(k,m)·C(n−k,k−m) rounded; 1 when m >= n, 0 when m < 0 or m > k.
std::int64_t ExactMatches(int n, int k, int m);
/// a + (a+1) + ... (k terms); 0 for k <= 0.
int SumUp(int a, int k);
/// a + (a−1) + ... (k terms); 0 for k <= 0.
int SumDown(int a, int k);
/// a div b (truncating), plus 1 when a mod b != 0; 0 for b = 0.
int CeilDiv(int a, int b);

// Matrix and channel geometry. Every lookup is total: a number outside 1..49 or a
// non-positive column count or channel size yields 0 (no row, column or channel).
/// Rows of the numbers first..last (first 0: of 1..last); 0 for cols <= 0.
int MatrixRows(int first, int last, int cols);
/// 1-based column of n.
int MatrixColOf(int n, int cols);
/// 1-based row of n.
int MatrixRowOf(int n, int cols);
/// 1 + row × cols + col for a 0-based row and column; a value outside 1..49 is an empty cell.
/// A negative row, a column outside 0..cols−1 or cols <= 0 gives 0 (an empty cell).
int MatrixNumberAt(int row, int col, int cols);
/// 1-based channel of n: ceil(n / size).
int ChannelOf(int n, int size);
/// 0xRRGGBB of the channel of n; channels above 19 repeat the colours 1..19 cyclically.
/// OutOfRangeColor for n outside 1..49 or size <= 0 (no channel).
std::uint32_t ChannelColor(int n, int size);
/// n + k on the ring 1..49 (n itself for k = 0). Any k wraps into 1..49, also |k| >= 49.
int ShiftNumber(int n, int k);
TCombRec ShiftComb(const TCombRec& comb, int k);

// Tests on draws and combinations. A stake number set's Count is read clamped to 0..8.
bool DrawHasNumber(int n, const TDrawRec& draw);
/// Some main number lies in channel c (numbers outside 1..49 lie in none).
bool DrawHitsChannel(int c, const TDrawRec& draw, int size);
/// table holds the segment of each number 1..49 at index number − 1; other numbers have none.
bool DrawHitsSegment(int s, const TDrawRec& draw, const std::array<std::uint8_t, BallCount>& table);
bool CombHasNumber(int n, const TCombRec& comb);
/// Pairs (i, j) with draw number i equal to combination number j (the common numbers).
int DrawMatches(const TDrawRec& draw, const TCombRec& comb);
int DrawDrawMatches(const TDrawRec& draw1, const TDrawRec& draw2);
/// Numbers of the draw found in the set, ascending.
TNumberSet CommonNumbers(const TDrawRec& draw, const TNumberSet& set);
/// Same count, and every number of set1 occurs in set2.
bool SameNumberSets(const TNumberSet& set1, const TNumberSet& set2);

// Conversions and sorting.
TCombRec DrawToComb(const TDrawRec& draw);
TNumberSet CombToStakeNums(const TCombRec& comb);
void SortComb(TCombRec& comb);
void SortDrawNums(TDrawRec& draw);
void SortStakeNums(TNumberSet& set);
void SortIntsDesc(TIntArray& values);
/// Different numbers 1..49 among the first count combinations (others ignored); stops at 49.
int CountDistinctNumbers(const TCombRec* combs, std::int64_t count);
/// The different numbers 1..49 in order of first appearance; stops once all 49 are collected.
TByteArray DistinctNumbers(const TCombRec* combs, std::int64_t count);
bool BytesContain(std::uint8_t b, const TByteArray& array);
void BytesAddUnique(std::uint8_t b, TByteArray& array);
void BytesAppend(std::uint8_t b, TByteArray& array);

// Texts of draws and combinations.
/// A decimal integer with an optional sign and nothing else; false when absent or out of range.
bool TryParseInt(std::string_view text, std::int32_t& value);
/// "1;5;12;23;34;49"
std::string CombToText(const TCombRec& comb);
/// "01 05 12 23 34 49"
std::string CombToPaddedText(const TCombRec& comb);
/// "Тираж № 12 от 2024-01-03, значения: 1;2;3;4;5;6 e:7"
std::string DrawDescription(const TDrawRec& draw);
std::string StakeNumsToText(const TNumberSet& set, std::string_view separator);
/// Origin of a stake: 1 "Вручную", 2 "Регуляр", 3 "Сценарий", 4 "Система", else "".
std::string StakeSourceName(int kind);
std::string SegmentsToText(const std::array<std::uint8_t, BallCount>& table);
/// Byte i is the digit at position i; 1 where the text is shorter or holds no digit.
std::array<std::uint8_t, BallCount> TextToSegments(std::string_view text);
/// "-" unless text is a non-negative integer; else value − reference with "+" when positive.
std::string DeltaText(std::string_view text, int reference);
/// Six numbers separated by TAB, blank , - . : ; |; throws TParseError "Некорректная комбинация: \"%s\"!".
/// A word that is not a number 0..255 is read as 0; nothing else is checked.
TCombRec ParseComb(std::string_view text);

// Value lists.
/// The largest list the range form yields; a longer range is not a value list (empty result).
constexpr std::int64_t MaxValueListSize = 1000000;
/// "1;3;5" (list form, "," or ";") or "from-to;step" (range form); empty when neither.
TIntArray ParseValueList(std::string_view text);
std::string FormatValueList(const TIntArray& values, std::string_view separator);

}  // namespace numvex
