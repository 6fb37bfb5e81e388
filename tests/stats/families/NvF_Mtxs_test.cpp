// Matrix statistics: worked example, masks of every width, touching pairs, registry ranges, Matches
// against rows, full-set counts.
#include "stats/families/NvF_Mtxs.h"

#include <gtest/gtest.h>

#include "core/draw_helpers.h"
#include "stats/families/unit_family_checks.h"

namespace numvex::testing {
namespace {

// This one group selects the members for GroupCodes and for the consistency checks below.
constexpr TStatGroup MatrixGroup = TStatGroup::Matrix;

/// A registry whose matrix columns are set before it is built.
struct TMatrixFixture : TStatFixture {
  // BuildRegistry runs again after MatrixCols is set, because the number of COLn and ROWn members
  // depends on the width.
  TMatrixFixture(TDrawsArray draws, int cols) : TStatFixture(std::move(draws)) {
    List.Config.MatrixCols = cols;
    List.BuildRegistry();
  }
};

/// Texts of the rows a draw gave (Count above 0).
std::vector<std::string> HitTexts(const TStatFixture& fixture, const std::string& code) {
  // Rows with Count 0 are the pre-filled values. They are dropped, so only values the draw gave
  // appear, as "text=count".
  const auto stat = fixture.Create(code);
  std::vector<std::string> texts;
  for (const auto& row : fixture.EvaluateAll(code).Rows)
    if (row.Count > 0) texts.push_back(stat->ValueText(row) + "=" + std::to_string(row.Count));
  return texts;
}

// With 7 columns, number n lies in column (n − 1) % 7 + 1 and row (n − 1) / 7 + 1. So 1 and 8 are
// in column 1, 10 and 17 in column 3, 26 in column 5 and 44 in column 2. That gives the column
// counts 2, 1, 2, 1 over 4 columns, and the mask 1110100 = 64 + 32 + 16 + 4 = 116.
TEST(MatrixStats, WorkedExampleOfSevenColumns) {
  const TMatrixFixture fixture({MakeDraw(1, {1, 8, 10, 17, 26, 44})}, 7);
  EXPECT_EQ(HitTexts(fixture, "COLS"), (std::vector<std::string>{"1=2", "2=1", "3=2", "5=1"}));
  EXPECT_EQ(HitTexts(fixture, "COLN"), (std::vector<std::string>{"4=1"}));
  EXPECT_EQ(CountTexts(fixture, "COLM"), (std::vector<std::string>{"1110100 (116)=1"}));
  EXPECT_EQ(HitTexts(fixture, "COLV"),
            (std::vector<std::string>{"1 x 2=1", "2 x 1=1", "3 x 2=1", "4 x 0=1", "5 x 1=1", "6 x 0=1", "7 x 0=1"}));
  EXPECT_EQ(CountTexts(fixture, "COLV").size(), 7u * 7);  // (column, 0..6) pre-filled
  // Only columns holding numbers in adjacent rows appear: 1 with 8, and 10 with 17. Each keeps its
  // COLV count, and COLC counts 2 such columns.
  EXPECT_EQ(CountTexts(fixture, "COLA"), (std::vector<std::string>{"1 x 2=1", "3 x 2=1"}));
  EXPECT_EQ(CountTexts(fixture, "COLC"), (std::vector<std::string>{"2=1"}));
  EXPECT_EQ(HitTexts(fixture, "ROWS"), (std::vector<std::string>{"1=1", "2=2", "3=1", "4=1", "7=1"}));
  // The only row holding two numbers is row 2 (8 and 10), and they differ by 2, so no row has a
  // touching pair.
  EXPECT_TRUE(CountTexts(fixture, "ROWA").empty());
  EXPECT_EQ(CountTexts(fixture, "ROWC"), (std::vector<std::string>{"0=1"}));
  EXPECT_EQ(CountTexts(fixture, "KFS2"), (std::vector<std::string>{"1:1=1", "1:3=1", "3:3=1", "3:5=1", "5:2=1"}));
  EXPECT_EQ(CountTexts(fixture, "COL1").size(), 7u);  // counts 1..7 pre-filled although six numbers exist
  // Column 1 holds two numbers (1 and 8), and row 2 also holds two (8 and 10).
  EXPECT_EQ(FindRow(fixture.EvaluateAll("COL1").Rows, 2)->Count, 1);
  EXPECT_EQ(FindRow(fixture.EvaluateAll("ROW2").Rows, 2)->Count, 1);
}

TEST(MatrixStats, TouchingPairsCountPerUnit) {
  // Row 1 holds 1, 2, 3 (two pairs); column 1 holds 1 and 8 (one pair); 20 and 21 touch in row 3.
  const TMatrixFixture fixture({MakeDraw(1, {1, 2, 3, 8, 20, 21})}, 7);
  // Row 1 keeps its 3 numbers and row 3 its 2, which are the same counts ROWS would show.
  EXPECT_EQ(CountTexts(fixture, "ROWA"), (std::vector<std::string>{"1 x 3=1", "3 x 2=1"}));
  EXPECT_EQ(CountTexts(fixture, "ROWC"), (std::vector<std::string>{"2=1"}));
  EXPECT_EQ(CountTexts(fixture, "COLA"), (std::vector<std::string>{"1 x 2=1"}));
  // 7 and 8 are neighbours in number but not in the matrix (rows 1 and 2).
  const TMatrixFixture edge({MakeDraw(1, {7, 8, 30, 32, 40, 45})}, 7);
  // 7 ends row 1 and 8 starts row 2, so the neighbour test follows matrix positions and not number
  // differences alone.
  EXPECT_TRUE(CountTexts(edge, "ROWA").empty());
}

TEST(MatrixStats, MaskTextsAndParsingForEveryWidth) {
  const TMatrixFixture seven({}, 7);
  const auto mask = seven.Create("COLM");
  // The leftmost digit is column 1 and the highest bit, so "1" alone reads as 64 and "0000001"
  // reads as 1.
  EXPECT_EQ(mask->ParseValue("1110100 (116)"), 116);
  EXPECT_EQ(mask->ParseValue("1"), 64);
  EXPECT_EQ(seven.Create("ROWM")->ParseValue("0000001"), 1);

  // With 49 columns the whole matrix is one row, and number n takes bit 49 − n.
  const TMatrixFixture wide({MakeDraw(1, {1, 2, 33, 40, 48, 49})}, 49);
  const auto rows = wide.EvaluateAll("COLM").Rows;
  ASSERT_EQ(rows.size(), 1u);
  // Numbers 1, 2, 33, 40, 48 and 49 set bits 48, 47, 16, 9, 1 and 0.
  const std::uint64_t expected = (std::uint64_t{1} << 48) | (std::uint64_t{1} << 47) | (std::uint64_t{1} << 16) |
                                 (std::uint64_t{1} << 9) | 2u | 1u;
  EXPECT_EQ(PackKey(rows[0].Key), expected);
  const std::string text = wide.Create("COLM")->ValueText(rows[0]);
  EXPECT_EQ(text, "1100000000000000000000000000000010000001000000011 (" + std::to_string(expected) + ")");
  // A single row gives the one-digit mask "1", and its decimal value is padded to three digits.
  EXPECT_EQ(wide.Create("ROWM")->ValueText(wide.EvaluateAll("ROWM").Rows[0]), "1 (001)");
}

TEST(MatrixStats, RegistryFollowsTheColumns) {
  struct TCase {
    int Cols;
    int ColCount, RowCount;
  };
  // The row count is 49 divided by the width, rounded up: 10 columns need 5 rows and 1 column
  // needs 49. A width of 0 registers no numbered column or row members.
  for (const TCase& c : {TCase{7, 7, 7}, TCase{10, 10, 5}, TCase{1, 1, 49}, TCase{49, 49, 1}, TCase{0, 0, 0}}) {
    const TMatrixFixture fixture({}, c.Cols);
    int cols = 0, rows = 0;
    for (const auto& code : GroupCodes(fixture.List, MatrixGroup)) {
      // Only a COL or ROW code followed by a digit is counted, so members such as COLS or ROWM are
      // skipped. The size check makes sure code[3] exists before it is read.
      if (code.size() > 3 && code.starts_with("COL") && std::isdigit(static_cast<unsigned char>(code[3]))) ++cols;
      if (code.size() > 3 && code.starts_with("ROW") && std::isdigit(static_cast<unsigned char>(code[3]))) ++rows;
    }
    EXPECT_EQ(cols, c.ColCount) << c.Cols;
    EXPECT_EQ(rows, c.RowCount) << c.Cols;
    // ROW1 is registered exactly when the width gives at least one row.
    EXPECT_EQ(fixture.List.IndexOfCode("ROW1") >= 0, c.RowCount > 0);
  }
}

TEST(MatrixStats, MatchesAgreeWithRowsForOddColumns) {
  for (int cols : {7, 1, 10, 49}) {
    SCOPED_TRACE(cols);
    const TMatrixFixture fixture(RandomCombDraws(120, 7 + static_cast<unsigned>(cols)), cols);
    ExpectGroupConsistent(fixture, MatrixGroup);
  }
  const TMatrixFixture none(RandomCombDraws(30), 0);
  // With a width of 0 each member of the group is still checked against its rows, one code at a
  // time.
  for (const auto& code : GroupCodes(none.List, MatrixGroup)) ExpectMatchesAgreeWithRows(none, code);
}

TEST(MatrixStats, MatchesAgreeWithRowsForRepeatedUnorderedAndStrayNumbers) {
  // Numbers read from a file may repeat, come in any order or lie outside 1..49.
  TDrawsArray draws = RandomCombDraws(40, 3);
  // These draws repeat numbers, come unsorted, include 0, 50 and 255, and include a whole column
  // (43, 36, ..., 8) and pairs that touch across rows.
  const int odd[][DrawSize] = {{1, 1, 2, 8, 8, 9},   {0, 1, 2, 3, 50, 255}, {7, 8, 14, 15, 15, 22},
                               {8, 1, 15, 2, 22, 9}, {1, 2, 3, 4, 5, 6},    {43, 36, 29, 22, 15, 8}};
  for (const auto& nums : odd) {
    TDrawRec draw;
    // Draw numbers continue after the random draws, so the archive stays in ascending order.
    draw.Number = static_cast<int>(draws.size()) + 1;
    for (int k = 0; k < DrawSize; ++k) draw.Nums[k] = static_cast<std::uint8_t>(nums[k]);
    draws.push_back(draw);
  }
  for (int cols : {7, 10, 30}) {
    SCOPED_TRACE(cols);
    ExpectGroupConsistent(TMatrixFixture(draws, cols), MatrixGroup);
  }
}

TEST(MatrixStats, FullSetCountsMatchIndependentCounts) {
  const TMatrixFixture fixture({}, 10);
  const auto cols = FullSetCounts(fixture, "COLS");
  for (int c = 1; c <= 10; ++c) {
    // With 10 columns, column c holds c, c + 10 and so on up to 49. That is five numbers for
    // columns 1 to 9 and four for column 10 (10, 20, 30, 40).
    const int size = c <= 9 ? 5 : 4;  // columns 1..9 hold five numbers, column 10 four
    // COLS counts, over all combinations, each drawn number of column c. Each of those numbers
    // lies in C(48, 5) combinations.
    EXPECT_EQ(cols.at({static_cast<std::uint16_t>(c), 0, 0, 0}), size * Binomial(48, 5)) << c;
  }
  const auto row5 = FullSetCounts(fixture, "ROW5");  // 41..49
  for (int k = 0; k <= 6; ++k)
    EXPECT_EQ(row5.at({static_cast<std::uint16_t>(k), 0, 0, 0}), Binomial(9, k) * Binomial(40, 6 - k)) << k;

  std::map<int, std::int64_t> adjacent;
  std::map<std::uint32_t, std::int64_t> masks;
  ForEachCombination([&](const TCombRec& comb) {
    std::uint32_t touched = 0, used = 0;
    for (int i = 0; i < DrawSize; ++i) {
      // Column 1 takes bit 9 and column 10 takes bit 0, which matches the mask order where the
      // leftmost digit is column 1.
      used |= 1u << (10 - MatrixColOf(comb.Nums[i], 10));
      for (int j = i + 1; j < DrawSize; ++j)
        if (comb.Nums[j] - comb.Nums[i] == 10) touched |= 1u << MatrixColOf(comb.Nums[i], 10);
    }
    ++adjacent[std::popcount(touched)];
    ++masks[used];
  });
  const auto colc = FullSetCounts(fixture, "COLC");
  // Equal sizes show that the member has no keys beyond those the independent count found.
  ASSERT_EQ(colc.size(), adjacent.size());
  for (const auto& [count, combs] : adjacent) EXPECT_EQ(colc.at({static_cast<std::uint16_t>(count), 0, 0, 0}), combs);
  const auto colm = FullSetCounts(fixture, "COLM");
  ASSERT_EQ(colm.size(), masks.size());
  for (const auto& [mask, combs] : masks)
    EXPECT_EQ(colm.at({static_cast<std::uint16_t>(mask), 0, 0, 0}), combs) << mask;
}

}  // namespace
}  // namespace numvex::testing
