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
long double Factorial(int n);
long double RisingProduct(long double a, int k);
long double FallingProduct(long double a, int k);
/// C(n,k) rounded to the nearest integer; 1 when k >= n.
std::int64_t Binomial(int n, int k);
/// C(k,m)·C(n−k,k−m) rounded; 1 when m >= n.
std::int64_t ExactMatches(int n, int k, int m);
int SumUp(int a, int k);
int SumDown(int a, int k);
int CeilDiv(int a, int b);

// Matrix and channel geometry. Every lookup is total: a number outside 1..49 or a
// non-positive column count or channel size yields 0 (no row, column or channel).
int MatrixRows(int first, int last, int cols);
int MatrixColOf(int n, int cols);
int MatrixRowOf(int n, int cols);
/// 1 + row × cols + col for a 0-based row and column; outside 1..49 is an empty cell.
int MatrixNumberAt(int row, int col, int cols);
int ChannelOf(int n, int size);
/// 0xRRGGBB of the channel of n; OutOfRangeColor for n outside 1..49.
std::uint32_t ChannelColor(int n, int size);
int ShiftNumber(int n, int k);
TCombRec ShiftComb(const TCombRec& comb, int k);

// Tests on draws and combinations.
bool DrawHasNumber(int n, const TDrawRec& draw);
bool DrawHitsChannel(int c, const TDrawRec& draw, int size);
/// table holds the segment of each number 1..49 at index number − 1.
bool DrawHitsSegment(int s, const TDrawRec& draw, const std::array<std::uint8_t, BallCount>& table);
bool CombHasNumber(int n, const TCombRec& comb);
int DrawMatches(const TDrawRec& draw, const TCombRec& comb);
int DrawDrawMatches(const TDrawRec& draw1, const TDrawRec& draw2);
TNumberSet CommonNumbers(const TDrawRec& draw, const TNumberSet& set);
bool SameNumberSets(const TNumberSet& set1, const TNumberSet& set2);

// Conversions and sorting.
TCombRec DrawToComb(const TDrawRec& draw);
TNumberSet CombToStakeNums(const TCombRec& comb);
void SortComb(TCombRec& comb);
void SortDrawNums(TDrawRec& draw);
void SortStakeNums(TNumberSet& set);
void SortIntsDesc(TIntArray& values);
int CountDistinctNumbers(const TCombRec* combs, std::int64_t count);
TByteArray DistinctNumbers(const TCombRec* combs, std::int64_t count);
bool BytesContain(std::uint8_t b, const TByteArray& array);
void BytesAddUnique(std::uint8_t b, TByteArray& array);
void BytesAppend(std::uint8_t b, TByteArray& array);

// Texts of draws and combinations.
std::string CombToText(const TCombRec& comb);
std::string CombToPaddedText(const TCombRec& comb);
std::string DrawDescription(const TDrawRec& draw);
std::string StakeNumsToText(const TNumberSet& set, std::string_view separator);
std::string StakeSourceName(int kind);
std::string SegmentsToText(const std::array<std::uint8_t, BallCount>& table);
std::array<std::uint8_t, BallCount> TextToSegments(std::string_view text);
std::string DeltaText(std::string_view text, int reference);
/// Six numbers separated by TAB, blank , - . : ; |; throws TParseError "Некорректная комбинация: \"%s\"!".
TCombRec ParseComb(std::string_view text);

// Value lists.
TIntArray ParseValueList(std::string_view text);
std::string FormatValueList(const TIntArray& values, std::string_view separator);

}  // namespace numvex
