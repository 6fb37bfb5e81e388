/*
 * Checks that records turn into their fixed-size byte layout and back: integers low byte first,
 * length-prefixed short strings padded with zero bytes, and each field at its offset. A decode
 * followed by an encode must give back every byte, unused ones included. Damaged lengths and
 * counts are clamped inside their record, and a trailing partial record is dropped. A comment of
 * single-byte Cyrillic text comes back as UTF-8, cut at a whole character.
 */
#include "core/record_io.h"

#include <gtest/gtest.h>

#include <string>

namespace numvex {
namespace {

// Each value is truncated to a char, so 0xFF and 255 both give the byte 255.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

// Expected layout: Number 0x01020304 low byte first, the six numbers, Extra, the date length 10,
// ten characters and two zero bytes that fill the 12-byte capacity, so 4 + 6 + 1 + 1 + 12 = 24
// bytes.
TEST(RecordIo, DrawRecordByteForByte) {
  TDrawRec draw;
  draw.Number = 0x01020304;
  const std::uint8_t nums[] = {49, 1, 17, 23, 8, 36};
  std::copy(std::begin(nums), std::end(nums), draw.Nums);
  draw.Extra = 7;
  draw.DateText.Assign("21.12.2024");
  const std::string expected =
      Bytes({0x04, 0x03, 0x02, 0x01, 49, 1, 17, 23, 8, 36, 7, 10}) + "21.12.2024" + std::string(2, '\0');
  const std::string bytes = EncodeRecords(TDrawsArray{draw});
  ASSERT_EQ(bytes.size(), 24u);
  EXPECT_EQ(bytes, expected);

  // Decoding and encoding again must reproduce the same 24 bytes, not just equal fields.
  const auto back = DecodeRecords<TDrawRec>(bytes);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].Number, draw.Number);
  EXPECT_EQ(std::string(back[0].Nums, back[0].Nums + 6), std::string(draw.Nums, draw.Nums + 6));
  EXPECT_EQ(back[0].Extra, 7);
  EXPECT_EQ(back[0].DateText.Str(), "21.12.2024");
  EXPECT_EQ(EncodeRecords(back), bytes);
}

TEST(RecordIo, StakeAndRatingRoundTripEveryByte) {
  // The first 56 bytes get the pattern i * 7 + 3, so a round trip has to keep bytes that no field
  // explains. The two counts are then overwritten with values the decoder accepts.
  std::string stake(312, '\0');
  for (std::size_t i = 0; i < 56; ++i) stake[i] = static_cast<char>(i * 7 + 3);
  stake[16] = 6, stake[17] = stake[18] = stake[19] = 0;            // Numbers.Count
  stake[36] = '\xFF', stake[37] = stake[38] = stake[39] = '\xFF';  // Matches.Count -1
  // Byte 56 is the comment's length and the five characters follow it.
  stake[56] = 5;
  stake.replace(57, 5, "abcde");
  const auto stakes = DecodeRecords<TStakeRec>(stake);
  ASSERT_EQ(stakes.size(), 1u);
  EXPECT_EQ(stakes[0].Matches.Count, -1);
  EXPECT_EQ(stakes[0].Numbers.Count, 6);
  EXPECT_EQ(stakes[0].Comment.Str(), "abcde");
  EXPECT_EQ(EncodeRecords(stakes), stake);

  // The comment is a length byte at 0 followed by its UTF-8 bytes. Bytes 256..303 carry a pattern
  // that must survive the round trip unchanged.
  std::string rating(304, '\0');
  for (std::size_t i = 256; i < 304; ++i) rating[i] = static_cast<char>(i * 13 + 1);
  const std::string comment = "Сценарий №1";
  rating[0] = static_cast<char>(comment.size());
  rating.replace(1, comment.size(), comment);
  const auto ratings = DecodeRecords<TRatingRec>(rating);
  EXPECT_EQ(ratings[0].Comment.Str(), comment);
  EXPECT_EQ(EncodeRecords(ratings), rating);
}

TEST(RecordIo, StakeFieldsAtTheirOffsets) {
  TStakeRec stake;
  stake.Kind = 3;
  stake.DrawNumber = -1;
  stake.SampleSize = 13983816;
  stake.Numbers.Count = 2;
  stake.Numbers.Items[0] = 5;
  stake.Numbers.Items[1] = 49;
  stake.Profit = -25000;
  stake.Comment.Assign("x");
  const std::string bytes = EncodeRecords(std::vector<TStakeRec>{stake});
  // The first byte reads 2, Kind 3 sits at offset 1, and DrawNumber -1 fills bytes 4..7.
  EXPECT_EQ(bytes.substr(0, 8), Bytes({2, 3, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
  // 13983816 is 0x00D56048, stored low byte first at 12, then Numbers.Count 2 at 16 and the items
  // 5 and 49 at 20.
  EXPECT_EQ(bytes.substr(12, 10), Bytes({0x48, 0x60, 0xD5, 0x00, 2, 0, 0, 0, 5, 49}));
  // Matches.Count was never set here, yet it encodes as -1.
  EXPECT_EQ(bytes.substr(36, 4), Bytes({0xFF, 0xFF, 0xFF, 0xFF}));
  // Profit -25000 takes eight two's-complement bytes at 48, low byte 0x58. The comment's length
  // byte and text start at 56.
  EXPECT_EQ(bytes.substr(48, 10), Bytes({0x58, 0x9E, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 'x'}));
}

TEST(RecordIo, DamagedFieldsStayInsideTheirRecord) {
  std::string draw(24, 'A');
  draw[11] = static_cast<char>(255);  // a length byte beyond the capacity of 12
  const auto draws = DecodeRecords<TDrawRec>(draw + "partial");
  ASSERT_EQ(draws.size(), 1u);
  // The length byte 255 is clamped to the capacity, so all 12 stored bytes are read.
  EXPECT_EQ(draws[0].DateText.Str(), std::string(12, 'A'));
  EXPECT_FALSE(IsWholeRecords<TDrawRec>(31));
  EXPECT_TRUE(IsWholeRecords<TDrawRec>(48));

  std::string stake(312, '\0');
  stake[16] = 100;                                     // Numbers.Count far too large
  stake[36] = 0, stake[39] = static_cast<char>(0x80);  // Matches.Count hugely negative
  const auto stakes = DecodeRecords<TStakeRec>(stake);
  // A count of 100 is clamped to the 8 slots.
  EXPECT_EQ(stakes[0].Numbers.Count, 8);
  // An out-of-range negative count reads as -1.
  EXPECT_EQ(stakes[0].Matches.Count, -1);
}

TEST(RecordIo, Windows1251CommentIsReadAsUtf8AndCutAtACharacter) {
  std::string rating(304, '\0');
  rating[0] = static_cast<char>(255);
  for (int i = 1; i <= 255; ++i) rating[i] = static_cast<char>(0xC0 + i % 32);  // А..Я repeated
  const auto ratings = DecodeRecords<TRatingRec>(rating);
  const std::string comment = ratings[0].Comment.Str();
  // 255 source bytes would need 510 UTF-8 bytes. Only 255 fit, so the cut falls after 127 whole
  // letters rather than splitting the 128th.
  EXPECT_EQ(comment.size(), 254u);  // 127 two-byte letters: the 128th does not fit
  EXPECT_EQ(comment.substr(0, 6), "БВГ");
}

// TShortString<12> holds at most 12 bytes. It drops any multi-byte character that would not fit
// whole.
TEST(ShortString, CutsAtACharacterBoundary) {
  const struct {
    std::string Text;
    std::string Stored;
  } cases[] = {
      {"абвгдеж", "абвгде"},   // 14 bytes into 12
      {"aабвгдеж", "aабвгд"},  // the 12th byte would split "е"
      {"12.05.2024", "12.05.2024"},
      {"€€€€€", "€€€€"},  // three-byte characters
  };
  for (const auto& c : cases) {
    TShortString<12> text;
    text.Assign(c.Text);
    EXPECT_EQ(text.Str(), c.Stored) << c.Text;
  }
}

}  // namespace
}  // namespace numvex
