// Segment statistics: the default map, sparse ids, all nine ids, invalid ids, Matches against rows.
#include "stats/families/NvF_Segm.h"

#include <gtest/gtest.h>

#include "core/draw_helpers.h"
#include "stats/families/unit_family_checks.h"

namespace numvex::testing {
namespace {

constexpr TStatGroup SegmentGroup = TStatGroup::Segments;

/// A registry whose segment map is read from 49 digits before it is built.
struct TSegmentFixture : TStatFixture {
  // BuildRegistry runs after the map is stored so that the registry is built from this map; the
  // later test edits the map and rebuilds for the same reason.
  TSegmentFixture(TDrawsArray draws, std::string_view map) : TStatFixture(std::move(draws)) {
    List.Config.MatrixSegments = TextToSegments(map);
    List.BuildRegistry();
  }
};

// Keeps only the group's codes made of SGM followed by a digit, which drops letter codes such as
// SGMS and SGMV. The size check keeps code[3] in range, and the cast to unsigned char keeps
// isdigit defined for every byte.
std::vector<std::string> NumberCodes(const TStatList& list) {
  std::vector<std::string> codes;
  for (const auto& code : GroupCodes(list, SegmentGroup))
    if (code.starts_with("SGM") && code.size() > 3 && std::isdigit(static_cast<unsigned char>(code[3])))
      codes.push_back(code);
  return codes;
}

// Forty-nine ones put every number into segment 1.
const std::string AllOnes(49, '1');

// With one segment, the two draws give SGMS 12 (two draws of six numbers, all in segment 1). SGMV
// gives six numbers in segment 1 twice, SGMC gives one segment used in both draws, and SGM1 is the
// only per-segment code.
TEST(SegmentStats, DefaultMapHasOneSegment) {
  const TSegmentFixture fixture({MakeDraw(1, {3, 9, 12, 30, 34, 47}), MakeDraw(2, {1, 2, 3, 4, 5, 6})}, AllOnes);
  EXPECT_EQ(CountTexts(fixture, "SGMS"), (std::vector<std::string>{"1=12"}));
  EXPECT_EQ(CountTexts(fixture, "SGMV"), (std::vector<std::string>{"1 x 6=2"}));
  EXPECT_EQ(CountTexts(fixture, "SGMC"), (std::vector<std::string>{"1=2"}));
  EXPECT_EQ(NumberCodes(fixture.List), (std::vector<std::string>{"SGM1"}));
  EXPECT_EQ(CountTexts(fixture, "SGM1"), (std::vector<std::string>{"6=2"}));
  EXPECT_EQ(CountTexts(fixture, "KGS3"), (std::vector<std::string>{"1:1:1=8"}));
}

// The draw puts 3, 9 and 12 in segment 5 and 30, 34 and 47 in segment 2, three each. Only ids 2
// and 5 are used, yet SGM2 to SGM5 are registered. SGM3 reads 0 for the draw, since no number maps
// to 3.
TEST(SegmentStats, SparseIdsGiveTheWholeRange) {
  // Numbers 1..20 in segment 5, the rest in segment 2: ids in use 5, 2 (first-seen order).
  const std::string map = std::string(20, '5') + std::string(29, '2');
  const TSegmentFixture fixture({MakeDraw(1, {3, 9, 12, 30, 34, 47})}, map);
  EXPECT_EQ(NumberCodes(fixture.List), (std::vector<std::string>{"SGM2", "SGM3", "SGM4", "SGM5"}));
  EXPECT_EQ(CountTexts(fixture, "SGMS"), (std::vector<std::string>{"5=3", "2=3"}));
  EXPECT_EQ(CountTexts(fixture, "SGMV"), (std::vector<std::string>{"5 x 3=1", "2 x 3=1"}));
  EXPECT_EQ(CountTexts(fixture, "SGM3"), (std::vector<std::string>{"0=1"}));
  EXPECT_EQ(CountTexts(fixture, "KGM2").front(), "5:5=3");
  const auto sgmv = fixture.Create("SGMV");
  TStatDrawArray selected(1);
  selected[0].Key = {2, 0, 0, 0};  // nothing in segment 2
  // The combination 1..6 lies wholly in segment 5, so it has nothing in segment 2 and matches.
  // Swapping 6 for 49 puts one number in segment 2, and it no longer matches.
  EXPECT_TRUE(MatchesOne(*sgmv, MakeComb({1, 2, 3, 4, 5, 6}), selected, 0, false, false));
  EXPECT_FALSE(MatchesOne(*sgmv, MakeComb({1, 2, 3, 4, 5, 49}), selected, 0, false, false));
}

// Number 1 gets id 0, number 2 id 3 and number 49 id 200. Ids 0 and 200 read as segment 1, so the
// draw 1, 2, 3, 4, 5, 49 has five numbers in segment 1 and one in segment 3, and codes SGM1 to
// SGM3 appear.
TEST(SegmentStats, InvalidIdsReadAsOne) {
  TSegmentFixture fixture({MakeDraw(1, {1, 2, 3, 4, 5, 49})}, AllOnes);
  fixture.List.Config.MatrixSegments[0] = 0;
  fixture.List.Config.MatrixSegments[48] = 200;
  fixture.List.Config.MatrixSegments[1] = 3;
  // The map was edited after the fixture built the registry, so it is built again here.
  fixture.List.BuildRegistry();
  EXPECT_EQ(NumberCodes(fixture.List), (std::vector<std::string>{"SGM1", "SGM2", "SGM3"}));
  EXPECT_EQ(CountTexts(fixture, "SGMS"), (std::vector<std::string>{"1=5", "3=1"}));
  EXPECT_EQ(CountTexts(fixture, "SGM1"), (std::vector<std::string>{"5=1"}));
}

TEST(SegmentStats, MatchesAgreeWithRowsForEveryMap) {
  // Digits 1 to 9 repeat, so all nine ids are used. The sparse map uses only 9 and 1, leaving 2 to
  // 8 empty.
  const std::string nine = "1234567891234567891234567891234567891234567891234";
  const std::string sparse = std::string(24, '9') + std::string(25, '1');
  for (const std::string& map : {AllOnes, nine, sparse}) {
    SCOPED_TRACE(map);
    const TSegmentFixture fixture(RandomCombDraws(120, 3), map);
    ExpectGroupConsistent(fixture, SegmentGroup);
  }
}

// The segments hold 10, 15 and 24 numbers, and no draws are needed for full-set counts. Each
// number lies in Binomial(48, 5) combinations, so SGMS is segment size times that. SGM2 at k
// counts combinations with exactly k of the 15 numbers and 6 - k of the other 34. SGMC at 1 counts
// combinations whose six numbers share one segment.
TEST(SegmentStats, FullSetCountsMatchClosedForms) {
  const std::string map = std::string(10, '1') + std::string(15, '2') + std::string(24, '3');
  const TSegmentFixture fixture({}, map);
  const auto sgms = FullSetCounts(fixture, "SGMS");
  EXPECT_EQ(sgms.at({1, 0, 0, 0}), 10 * Binomial(48, 5));
  EXPECT_EQ(sgms.at({3, 0, 0, 0}), 24 * Binomial(48, 5));
  const auto sgm2 = FullSetCounts(fixture, "SGM2");
  for (int k = 0; k <= 6; ++k)
    EXPECT_EQ(sgm2.at({static_cast<std::uint16_t>(k), 0, 0, 0}), Binomial(15, k) * Binomial(34, 6 - k)) << k;
  const auto sgmc = FullSetCounts(fixture, "SGMC");
  EXPECT_EQ(sgmc.at({1, 0, 0, 0}), Binomial(10, 6) + Binomial(15, 6) + Binomial(24, 6));
}

}  // namespace
}  // namespace numvex::testing
