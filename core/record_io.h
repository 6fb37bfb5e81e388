// Byte form of the records kept in the data files: draws, ratings and stakes.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/NumvexUtils.h"

namespace numvex {

// All integers are little-endian, two's complement. A short string is a length byte followed by its
// capacity of character bytes (UTF-8); bytes past the length are written as 0 and ignored on reading.
// Reading cuts a length byte larger than the capacity to the capacity, and takes text that is not
// valid UTF-8 as Windows-1251 (cut again at a character boundary to fit).
//
// TDrawRec, 24 bytes (the draw archive):
// | offset | size | field                                  |
// |      0 |    4 | Number (int32)                         |
// |      4 |    6 | Nums, uint8 each, in drawing order     |
// |     10 |    1 | Extra (uint8)                          |
// |     11 |    1 | DateText length                        |
// |     12 |   12 | DateText characters                    |
//
// TRatingRec, 304 bytes (the ratings file):
// | offset | size | field                                  |
// |      0 |    1 | Comment length                         |
// |      1 |  255 | Comment characters                     |
// |    256 |    4 | StakeCount (int32)                     |
// |    260 |    4 | MatchSum (int32)                       |
// |    264 |   28 | ByMatches[0..6] (int32 each)           |
// |    292 |    4 | Reserved (int32, kept as read)         |
// |    296 |    8 | Profit (int64, money × 10 000)         |
//
// TStakeRec, 312 bytes (the stakes file); a number set is Count (int32) then 8 numbers (uint8):
// | offset | size | field                                  |
// |      0 |    1 | Version (uint8, 2)                     |
// |      1 |    1 | Kind (uint8)                           |
// |      2 |    2 | reserved (kept as read)                |
// |      4 |    4 | DrawNumber (int32)                     |
// |      8 |    1 | Checked (uint8)                        |
// |      9 |    3 | reserved (kept as read)                |
// |     12 |    4 | SampleSize (int32)                     |
// |     16 |   12 | Numbers (number set)                   |
// |     28 |    6 | DrawResult, uint8 each                 |
// |     34 |    2 | reserved (kept as read)                |
// |     36 |   12 | Matches (number set; Count -1 = not checked yet) |
// |     48 |    8 | Profit (int64, money × 10 000)         |
// |     56 |    1 | Comment length                         |
// |     57 |  255 | Comment characters                     |
// A number set's Count read outside -1..8 is clamped into that range, so no reader indexes past Items.

template <class TRec>
constexpr std::size_t RecordSize = 0;
template <>
inline constexpr std::size_t RecordSize<TDrawRec> = 24;
template <>
inline constexpr std::size_t RecordSize<TRatingRec> = 304;
template <>
inline constexpr std::size_t RecordSize<TStakeRec> = 312;

/// Writes the record's RecordSize bytes at out.
void EncodeRecord(const TDrawRec& rec, std::uint8_t* out);
void EncodeRecord(const TRatingRec& rec, std::uint8_t* out);
void EncodeRecord(const TStakeRec& rec, std::uint8_t* out);

/// Writes only what checking sets in a stake record (Checked, DrawResult, Matches, Profit) at out,
/// the 312 bytes of the stored record; the other bytes stay as they are.
void EncodeStakeResult(const TStakeRec& rec, std::uint8_t* out);

/// Reads a record from RecordSize bytes at in.
void DecodeRecord(const std::uint8_t* in, TDrawRec& rec);
void DecodeRecord(const std::uint8_t* in, TRatingRec& rec);
void DecodeRecord(const std::uint8_t* in, TStakeRec& rec);

/// The records one after another, as a record file holds them.
template <class TRec>
std::string EncodeRecords(const std::vector<TRec>& records) {
  std::string bytes(records.size() * RecordSize<TRec>, '\0');
  auto* out = reinterpret_cast<std::uint8_t*>(bytes.data());
  for (const auto& rec : records) {
    EncodeRecord(rec, out);
    out += RecordSize<TRec>;
  }
  return bytes;
}

/// The whole records of a record file's bytes; a partial record at the end is not read
/// (check the size with IsWholeRecords when a partial record means a damaged file).
template <class TRec>
std::vector<TRec> DecodeRecords(std::string_view bytes) {
  std::vector<TRec> records(bytes.size() / RecordSize<TRec>);
  const auto* in = reinterpret_cast<const std::uint8_t*>(bytes.data());
  for (auto& rec : records) {
    DecodeRecord(in, rec);
    in += RecordSize<TRec>;
  }
  return records;
}

/// True when the byte count is a whole number of records.
template <class TRec>
constexpr bool IsWholeRecords(std::size_t byteCount) {
  return byteCount % RecordSize<TRec> == 0;
}

}  // namespace numvex
