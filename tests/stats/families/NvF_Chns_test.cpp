// Channel statistics: worked example, texts, registry ranges, Matches against rows, full-set counts.
#include "stats/families/NvF_Chns.h"

#include <gtest/gtest.h>

#include "core/draw_helpers.h"
#include "stats/families/unit_family_checks.h"
#include "support/ini_file.h"

namespace numvex::testing {
namespace {

// The channel group whose codes the registry-range, out-of-range and consistency tests below walk
// through.
constexpr TStatGroup ChannelGroup = TStatGroup::Channels;

/// A registry whose channel size is set before it is built.
struct TChannelFixture : TStatFixture {
  // The channel size must be stored before BuildRegistry runs, because the rebuilt registry is
  // what decides how many CHN number methods exist. A fixture built with an empty draw list still
  // gives a registry whose codes can be checked.
  TChannelFixture(TDrawsArray draws, int size) : TStatFixture(std::move(draws)) {
    List.Config.ChannelSize = size;
    List.BuildRegistry();
  }
};

// The draw 3, 9, 12, 30, 34, 47 under channels of 7 falls into channels 1, 2, 2, 5, 5, 7. That
// gives the CHAN counts 1, 2, 0, 0, 2, 0, 1, and CHNC records 4 channels hit.
TEST(ChannelStats, WorkedExampleOfSizeSeven) {
  const TStatFixture fixture({MakeDraw(1, {3, 9, 12, 30, 34, 47})});
  EXPECT_EQ(CountTexts(fixture, "CHAN"),
            (std::vector<std::string>{"01 [1-7]=1", "02 [8-14]=2", "03 [15-21]=0", "04 [22-28]=0", "05 [29-35]=2",
                                      "06 [36-42]=0", "07 [43-49]=1"}));
  // CHNV: 7 channels × counts 0..6 pre-filled, each draw adds one row per channel.
  const auto chnv = fixture.EvaluateAll("CHNV").Rows;
  // 7 channels times counts 0..6 gives 49 rows. Each of the seven (channel, count) pairs of this
  // draw appears exactly once.
  EXPECT_EQ(chnv.size(), 49u);
  for (const auto& [channel, count] :
       std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 0}, {4, 0}, {5, 2}, {6, 0}, {7, 1}})
    EXPECT_EQ(FindRow(chnv, channel, count)->Count, 1) << channel;
  EXPECT_EQ(fixture.Create("CHNV")->ValueText(*FindRow(chnv, 2, 2)), "02 [8-14] x 2");
  // Four channels are hit (1, 2, 5 and 7), so only the value 4 is counted.
  EXPECT_EQ(CountTexts(fixture, "CHNC"), (std::vector<std::string>{"1=0", "2=0", "3=0", "4=1", "5=0", "6=0"}));
  // The adjacent channel pairs of the sequence 1, 2, 2, 5, 5, 7 are 1:2, 2:2, 2:5, 5:5 and 5:7,
  // one each.
  EXPECT_EQ(CountTexts(fixture, "KCS2"), (std::vector<std::string>{"1:2=1", "2:2=1", "2:5=1", "5:5=1", "5:7=1"}));
  // All 15 channel pairs of the sequence are counted, so 1:2 and 1:5 appear twice each, because
  // channels 2 and 5 each hold two numbers.
  const auto kcm2 = CountTexts(fixture, "KCM2");
  ASSERT_GE(kcm2.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(kcm2.begin(), kcm2.begin() + 4),
            (std::vector<std::string>{"1:2=2", "1:5=2", "1:7=1", "2:2=1"}));
  EXPECT_EQ(CountTexts(fixture, "KCM3").size(), 10u);  // 20 choices, 10 different keys
  // Windows of four consecutive channels: 1:2:2:5, 2:2:5:5 and 2:5:5:7.
  EXPECT_EQ(CountTexts(fixture, "KCS4"), (std::vector<std::string>{"1:2:2:5=1", "2:2:5:5=1", "2:5:5:7=1"}));
  // Channel 2 holds two numbers (9 and 12), so only the value 2 is counted.
  EXPECT_EQ(CountTexts(fixture, "CHN2"), (std::vector<std::string>{"1=0", "2=1", "3=0", "4=0", "5=0", "6=0", "7=0"}));
  // A count of 0 has no pre-filled row but is a value of the draw.
  EXPECT_EQ(CountTexts(fixture, "CHN3").front(), "1=0");
  EXPECT_EQ(FindRow(fixture.EvaluateAll("CHN3").Rows, 0)->Count, 1);
}

// Draw 5 with numbers 1, 2, 9, 10, 20, 30 gives the channels 1, 1, 2, 2, 3, 5. The adjacent pair
// 1:1 therefore repeats a channel inside one window.
TEST(ChannelStats, RepeatedKeyOfOneDrawRecordsAGapOfZero) {
  const TStatFixture fixture({MakeDraw(5, {1, 2, 9, 10, 20, 30})});
  const auto rows = fixture.EvaluateAll("KCS2").Rows;
  const auto* row = FindRow(rows, 1, 1);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->Count, 1);
  EXPECT_EQ(FindRow(rows, 2, 3)->Count, 1);
  const auto kcm = fixture.EvaluateAll("KCM2").Rows;
  // A key seen several times in one draw counts each time, and PeriodMin records the zero gap
  // between these occurrences.
  const auto* twice = FindRow(kcm, 1, 2);  // 1:2 from (1,9), (1,10), (2,9), (2,10)
  EXPECT_EQ(twice->Count, 4);
  EXPECT_EQ(twice->PeriodMin, 0);
  EXPECT_EQ(twice->Depth, 1);
}

TEST(ChannelStats, TextsAndParsing) {
  // With channels of 8, channel 7 spans (7−1)·8+1 = 49 to 56, even though the numbers stop at 49.
  const TChannelFixture eight({}, 8);
  const auto stat = eight.Create("CHAN");
  TStatDrawRec row;
  row.Key = {7, 0, 0, 0};
  EXPECT_EQ(stat->ValueText(row), "07 [49-56]");
  // Only the leading channel number of the text is read, so "12" parses to 12 even though channel
  // 12 is outside the range.
  EXPECT_EQ(stat->ParseValue("01 [1-7]"), 1);
  EXPECT_EQ(stat->ParseValue("12"), 12);
  // A CHNV text, here channel 2 with count 3, does not give a numeric value, so the result is 0.
  EXPECT_EQ(eight.Create("CHNV")->ParseNumericValue("02 [9-16] x 3"), 0);
  EXPECT_EQ(eight.Create("CHNC")->ParseNumericValue("4"), 4);
}

// The number of channels is 49 divided by the size, rounded up: 7 gives 7, 10 gives 5 and 49 gives
// 1. Sizes of 0 or below give no CHN number methods at all.
TEST(ChannelStats, RegistryFollowsTheChannelCount) {
  struct TCase {
    int Size;
    std::vector<std::string> NumberCodes;
  };
  const TCase cases[] = {{7, {"CHN1", "CHN2", "CHN3", "CHN4", "CHN5", "CHN6", "CHN7"}},
                         {10, {"CHN1", "CHN2", "CHN3", "CHN4", "CHN5"}},
                         {49, {"CHN1"}},
                         {0, {}},
                         {-3, {}}};
  for (const TCase& c : cases) {
    const TChannelFixture fixture({}, c.Size);
    std::vector<std::string> numbers;
    for (const auto& code : GroupCodes(fixture.List, ChannelGroup))
      if (code.starts_with("CHN") && code != "CHNV" && code != "CHNC") numbers.push_back(code);
    EXPECT_EQ(numbers, c.NumberCodes) << c.Size;
    // No gap: POE1 is followed by the first matrix number method when no channel number exists.
    const int poe = fixture.List.IndexOfCode("POE1");
    ASSERT_GE(poe, 0);
    const std::string next = fixture.List.Item(poe + 1).Code();
    EXPECT_EQ(next, c.NumberCodes.empty() ? "COL1" : "CHN1") << c.Size;
    // Every index must map back to itself through its code. This holds only if the rebuilt
    // registry has unique codes and no stale entries.
    for (int i = 0; i < fixture.List.Count(); ++i) EXPECT_EQ(fixture.List.IndexOfCode(fixture.List.Item(i).Code()), i);
  }
}

TEST(ChannelStats, SizeTenPrefillsSixChannelCounts) {
  // With channels of 10, the numbers 1, 11, 21, 31, 41 and 49 fall into channels 1, 2, 3, 4, 5 and
  // 5, so five channels are hit.
  const TChannelFixture fixture({MakeDraw(1, {1, 11, 21, 31, 41, 49})}, 10);
  const auto rows = fixture.EvaluateAll("CHNC").Rows;
  // The counts 1..6 are pre-filled: six numbers can hit at most six channels.
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[5].Key[0], 6);
  EXPECT_EQ(rows[4].Count, 1);  // five channels hit
  EXPECT_EQ(rows[5].Count, 0);
  EXPECT_EQ(fixture.EvaluateAll("CHN1").Rows.size(), 10u);  // counts 1..10 pre-filled
}

TEST(ChannelStats, SettingsOutsideTheDialogRangesAreClamped) {
  TIniFile ini;
  // Zeros lie outside the accepted ranges, so loading raises each setting to its minimum.
  ini.LoadFromText("[GLOBAL]\nChannelSize=0\nMatrixCols=0\nMatrixSegments=0000000000\n");
  TStatFixture fixture;
  LoadStatSettings(ini, fixture.List.Config);
  EXPECT_EQ(fixture.List.Config.ChannelSize, 3);
  EXPECT_EQ(fixture.List.Config.MatrixCols, 1);
  EXPECT_EQ(fixture.List.Config.MatrixSegments[0], 1);
  fixture.List.BuildRegistry();
  // Channels of 3 give ceil(49/3) = 17 channels, so CHN17 exists and CHN18 does not.
  EXPECT_GE(fixture.List.IndexOfCode("CHN17"), 0);
  EXPECT_LT(fixture.List.IndexOfCode("CHN18"), 0);
}

TEST(ChannelStats, NumbersOutsideTheRangeHaveNoChannel) {
  // The numbers 0, 60 and 255 lie outside 1..49 and so belong to no channel. They are counted
  // under key 0.
  const TStatFixture fixture({MakeDraw(1, {0, 9, 12, 60, 255, 47})});
  for (const auto& code : GroupCodes(fixture.List, ChannelGroup)) {
    const auto evaluation = fixture.EvaluateAll(code);
    EXPECT_FALSE(evaluation.Rows.empty()) << code;
  }
  EXPECT_EQ(FindRow(fixture.EvaluateAll("CHAN").Rows, 0)->Count, 3);
  // Of the valid numbers, 9 and 12 fall in channel 2 and 47 in channel 7, so two channels are hit.
  EXPECT_EQ(FindRow(fixture.EvaluateAll("CHNC").Rows, 2)->Count, 1);  // channels 2 and 7
  const auto stat = fixture.Create("CHAN");
  TStatDrawArray selected(1);
  selected[0].Key = {0, 0, 0, 0};
  // A selected key of 0 matches a combination holding an out-of-range number, but not one made
  // only of valid numbers.
  EXPECT_TRUE(MatchesOne(*stat, MakeComb({0, 1, 2, 3, 4, 5}), selected, 0, false, false));
  EXPECT_FALSE(MatchesOne(*stat, MakeComb({1, 2, 3, 4, 5, 6}), selected, 0, false, false));
}

TEST(ChannelStats, MatchesAgreeWithRowsForOddSizes) {
  for (int size : {7, 3, 10, 49, 0}) {
    SCOPED_TRACE(size);
    const TChannelFixture fixture(RandomCombDraws(120), size);
    // Size 0 creates no CHN number methods, so only codes that still exist are checked one by one.
    if (size == 0) {
      for (const auto& code : {"CHAN", "CHNV", "CHNC", "KCM4", "KCS3"}) ExpectMatchesAgreeWithRows(fixture, code);
    } else {
      ExpectGroupConsistent(fixture, ChannelGroup);
    }
  }
}

TEST(ChannelStats, FullSetCountsMatchClosedForms) {
  // Channels 1..6 hold 8 numbers each. Each number lies in C(48,5) combinations, so a channel of 8
  // counts 8·C(48,5).
  const TChannelFixture fixture({}, 8);  // channels of 8, the last holds only 49
  const auto chan = FullSetCounts(fixture, "CHAN");
  ASSERT_EQ(chan.size(), 7u);
  for (int c = 1; c <= 7; ++c) {
    const int size = c == 7 ? 1 : 8;
    EXPECT_EQ(chan.at({static_cast<std::uint16_t>(c), 0, 0, 0}), size * Binomial(48, 5)) << c;
  }
  const auto chn7 = FullSetCounts(fixture, "CHN7");
  // Channel 7 holds only 49, so a count of 0 means choosing six numbers from the other 48.
  EXPECT_EQ(chn7.at({0, 0, 0, 0}), Binomial(48, 6));
  EXPECT_EQ(chn7.at({1, 0, 0, 0}), Binomial(48, 5));
  const auto chn2 = FullSetCounts(fixture, "CHN2");
  for (int k = 0; k <= 6; ++k)
    EXPECT_EQ(chn2.at({static_cast<std::uint16_t>(k), 0, 0, 0}), Binomial(8, k) * Binomial(41, 6 - k)) << k;

  std::map<int, std::int64_t> distinct;
  ForEachCombination([&](const TCombRec& comb) {
    std::uint32_t used = 0;
    // Each bit marks one channel. Channels of 8 give at most channel 7, so a 32-bit mask is
    // enough, and its popcount is the number of channels hit.
    for (std::uint8_t n : comb.Nums) used |= 1u << ChannelOf(n, 8);
    ++distinct[std::popcount(used)];
  });
  const auto chnc = FullSetCounts(fixture, "CHNC");
  ASSERT_EQ(chnc.size(), distinct.size());
  for (const auto& [count, combs] : distinct) EXPECT_EQ(chnc.at({static_cast<std::uint16_t>(count), 0, 0, 0}), combs);
  // Six channels with counts 0..6 give 42 keys, and channel 7 with counts 0..1 gives 2 more, so 44
  // in all.
  EXPECT_EQ(FullSetCounts(fixture, "CHNV").size(), 6u * 7 + 2);  // six channels of 8 (0..6) and 49 (0..1)
}

}  // namespace
}  // namespace numvex::testing
