// Byte form of the records kept in the data files: draws, ratings and stakes.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/record_io.h"

#include <algorithm>

#include "support/byte_io.h"
#include "support/text_encoding.h"

namespace numvex {

namespace {

// Bounds that a stored Count is clamped into on reading; −1 stays allowed, and 8 is the number of
// item slots.
constexpr std::int32_t NumberSetCountMin = -1;
constexpr std::int32_t NumberSetCountMax = 8;

template <std::size_t Capacity>
void PutShortString(std::uint8_t* out, const TShortString<Capacity>& text) {
  const std::size_t length = std::min<std::size_t>(text.Len, Capacity);
  // Fixed layout: a length byte, then Capacity bytes zero-padded past the length, so each string
  // takes Capacity + 1 bytes whatever its length.
  out[0] = static_cast<std::uint8_t>(length);
  for (std::size_t i = 0; i < Capacity; ++i) out[1 + i] = i < length ? static_cast<std::uint8_t>(text.Chars[i]) : 0;
}

template <std::size_t Capacity>
void GetShortString(const std::uint8_t* in, TShortString<Capacity>& text) {
  // A stored length byte above Capacity is capped, so reading never runs past the field.
  const std::size_t length = std::min<std::size_t>(in[0], Capacity);
  const std::string_view stored(reinterpret_cast<const char*>(in + 1), length);
  text = {};
  // A text that is not valid UTF-8 is read as CP1251 and converted.
  if (IsValidUtf8(stored))
    text.Assign(stored);
  else
    text.Assign(Cp1251ToUtf8(stored));
}

void PutNumberSet(std::uint8_t* out, const TNumberSet& set) {
  // A 4-byte little-endian Count, then the raw item slots; the stake offsets 16 and 28 give 12
  // bytes per set.
  PutLE(out, set.Count);
  PutBytes(out + 4, set.Items, sizeof set.Items);
}

void GetNumberSet(const std::uint8_t* in, TNumberSet& set) {
  // A stored Count outside −1..8 is pulled into that range.
  set.Count = std::clamp(GetLE<std::int32_t>(in), NumberSetCountMin, NumberSetCountMax);
  GetBytes(in + 4, set.Items, sizeof set.Items);
}

}  // namespace

void EncodeRecord(const TDrawRec& rec, std::uint8_t* out) {
  // Draw layout: number at 0, the six numbers at 4..9, the extra number at 10, the date string
  // from 11 on.
  PutLE(out, rec.Number);
  PutBytes(out + 4, rec.Nums, DrawSize);
  out[10] = rec.Extra;
  PutShortString(out + 11, rec.DateText);
}

void DecodeRecord(const std::uint8_t* in, TDrawRec& rec) {
  rec.Number = GetLE<std::int32_t>(in);
  GetBytes(in + 4, rec.Nums, DrawSize);
  rec.Extra = in[10];
  GetShortString(in + 11, rec.DateText);
}

void EncodeRecord(const TRatingRec& rec, std::uint8_t* out) {
  // The comment takes bytes 0..255; the counts follow at 256 and 260, ByMatches for 0..6 matches
  // at 264..291, Reserved at 292 and the 64-bit Profit at 296.
  PutShortString(out, rec.Comment);
  PutLE(out + 256, rec.StakeCount);
  PutLE(out + 260, rec.MatchSum);
  for (int i = 0; i <= DrawSize; ++i) PutLE(out + 264 + 4 * i, rec.ByMatches[i]);
  PutLE(out + 292, rec.Reserved);
  PutLE(out + 296, rec.Profit);
}

void DecodeRecord(const std::uint8_t* in, TRatingRec& rec) {
  GetShortString(in, rec.Comment);
  rec.StakeCount = GetLE<std::int32_t>(in + 256);
  rec.MatchSum = GetLE<std::int32_t>(in + 260);
  for (int i = 0; i <= DrawSize; ++i) rec.ByMatches[i] = GetLE<std::int32_t>(in + 264 + 4 * i);
  rec.Reserved = GetLE<std::int32_t>(in + 292);
  rec.Profit = GetLE<std::int64_t>(in + 296);
}

void EncodeRecord(const TStakeRec& rec, std::uint8_t* out) {
  // Stake layout: version 0, kind 1, draw number 4, checked 8, sample size 12, numbers 16, draw
  // result 28, matches 36, profit 48, comment 56; the reserved bytes are written back as they were
  // read.
  out[0] = rec.Version;
  out[1] = rec.Kind;
  PutBytes(out + 2, rec.Reserved1, sizeof rec.Reserved1);
  PutLE(out + 4, rec.DrawNumber);
  out[8] = rec.Checked;
  PutBytes(out + 9, rec.Reserved2, sizeof rec.Reserved2);
  PutLE(out + 12, rec.SampleSize);
  PutNumberSet(out + 16, rec.Numbers);
  PutBytes(out + 28, rec.DrawResult, DrawSize);
  PutBytes(out + 34, rec.Reserved3, sizeof rec.Reserved3);
  PutNumberSet(out + 36, rec.Matches);
  PutLE(out + 48, rec.Profit);
  PutShortString(out + 56, rec.Comment);
}

// Writes only the check outcome, at the same offsets as EncodeRecord, and leaves the other bytes
// of out untouched, so out must already hold the encoded stake; these offsets must change together
// with EncodeRecord's.
void EncodeStakeResult(const TStakeRec& rec, std::uint8_t* out) {
  out[8] = rec.Checked;
  PutBytes(out + 28, rec.DrawResult, DrawSize);
  PutNumberSet(out + 36, rec.Matches);
  PutLE(out + 48, rec.Profit);
}

// Mirrors the EncodeRecord offsets field for field, reserved bytes included, so decoding and
// re-encoding keeps them.
void DecodeRecord(const std::uint8_t* in, TStakeRec& rec) {
  rec.Version = in[0];
  rec.Kind = in[1];
  GetBytes(in + 2, rec.Reserved1, sizeof rec.Reserved1);
  rec.DrawNumber = GetLE<std::int32_t>(in + 4);
  rec.Checked = in[8];
  GetBytes(in + 9, rec.Reserved2, sizeof rec.Reserved2);
  rec.SampleSize = GetLE<std::int32_t>(in + 12);
  GetNumberSet(in + 16, rec.Numbers);
  GetBytes(in + 28, rec.DrawResult, DrawSize);
  GetBytes(in + 34, rec.Reserved3, sizeof rec.Reserved3);
  GetNumberSet(in + 36, rec.Matches);
  rec.Profit = GetLE<std::int64_t>(in + 48);
  GetShortString(in + 56, rec.Comment);
}

}  // namespace numvex
