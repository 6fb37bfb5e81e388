/*
 * Checks TDrawsArchive's lookups, its analysis offset and its file handling. The offset counts
 * back from the newest draw: AnalysisIndex is Count − 1 − offset, and the "next draw" is the one
 * after that index. Load reads 24-byte records and ignores a partial tail. Save writes the records
 * back byte for byte and throws a message text on failure. After a failed Load, Save refuses to
 * write until a later Load succeeds.
 */
#include "workspace/draws_archive.h"

#include <numeric>

#include "core/PrjConst.h"
#include "workspace_fixture.h"

namespace numvex::testing {
namespace {

using TDrawsArchiveTest = TArchiveFixture;

// Every lookup on an empty archive returns a fallback instead of failing. The next draw number is
// 1 whatever the offset.
TEST_F(TDrawsArchiveTest, EmptyArchiveLookupsAreTotal) {
  EXPECT_EQ(Archive.FindDrawIndex(1), -1);
  EXPECT_EQ(Archive.NextDrawNumber(0), 1);
  EXPECT_EQ(Archive.NextDrawNumber(5), 1);
  EXPECT_EQ(Archive.NextDrawText(0), "");
  EXPECT_EQ(Archive.DrawDatePlus(0, 3), FirstDrawYmd);
  EXPECT_EQ(Archive.DrawCombAt(0), TCombRec{});
  EXPECT_EQ(Archive.AnalysisIndex(), -1);
  EXPECT_EQ(Archive.NextDrawPanelText(), "Следующий тираж: 1");
  EXPECT_EQ(Archive.NextNumbersPanelText(), "");
}

TEST_F(TDrawsArchiveTest, OffsetSelectsTheNewestConsideredDraw) {
  std::vector<int> numbers(100);
  std::iota(numbers.begin(), numbers.end(), 1);
  FillArchive(Archive, numbers);
  EXPECT_TRUE(Archive.SetDrawsOffset(3));
  // With 100 draws and offset 3, the analysed index is 100 − 1 − 3 = 96 (draw 97), and the next
  // draw is number 98.
  EXPECT_EQ(Archive.AnalysisIndex(), 96);
  EXPECT_EQ(Archive.NextDrawNumber(3), 98);
  // An offset of 100 leaves no analysed draw and −1 is out of range, so both return −1.
  EXPECT_EQ(Archive.NextDrawNumber(100), -1);
  EXPECT_EQ(Archive.NextDrawNumber(-1), -1);
  const TDrawRec& draw98 = Archive.Draws()[97];
  EXPECT_EQ(Archive.NextDrawSet(3), std::vector<std::uint8_t>(draw98.Nums, draw98.Nums + 6));
  EXPECT_EQ(Archive.NextDrawText(3), "19;20;21;22;23;28");
  // At offset 0 the newest draw is analysed and there is no next draw, so the text is empty.
  EXPECT_EQ(Archive.NextDrawText(0), "");
  EXPECT_EQ(Archive.DrawCombAt(3), DrawToComb(Archive.Draws()[96]));
  // Setting the same offset again reports no change.
  EXPECT_FALSE(Archive.SetDrawsOffset(3));
}

/// An offset at or beyond the archive leaves no draw to analyse (the window's field keeps its own
/// range); loading and saving bring it back into the archive.
TEST_F(TDrawsArchiveTest, AnOffsetBeyondTheArchiveLeavesNoDrawToAnalyse) {
  FillArchive(Archive, {1, 2, 3});
  EXPECT_TRUE(Archive.SetDrawsOffset(500));
  EXPECT_EQ(Archive.DrawsOffset(), 500);
  EXPECT_LT(Archive.AnalysisIndex(), 0);
  EXPECT_EQ(Archive.NextDrawNumber(Archive.DrawsOffset()), -1);
  Archive.SetDrawsOffset(-4);
  EXPECT_EQ(Archive.DrawsOffset(), 0);
  Archive.SetDrawsOffset(3);
  // Saving with 3 draws brings offset 3 down to 2, the largest offset that still leaves a draw.
  Archive.Save();
  EXPECT_EQ(Archive.DrawsOffset(), 2);
}

TEST_F(TDrawsArchiveTest, DrawDatePlusReadsTheDateText) {
  Archive.Append(MakeDraw(1, {1, 2, 3, 4, 5, 6}, 0, "2024-04-03"));
  Archive.Append(MakeDraw(2, {1, 2, 3, 4, 5, 6}, 0, ""));
  Archive.Append(MakeDraw(3, {1, 2, 3, 4, 5, 6}, 0, "not a date"));
  // DrawDatePlus adds days to the date of the draw at that offset. Offset 2 of 3 draws is index 0,
  // so 2024-04-03 + 1 gives 20240404.
  EXPECT_EQ(Archive.DrawDatePlus(2, 1), 20240404);
  // An empty or unparsable date counts as the zero day 18991230 (offset 0 is the "not a date"
  // draw). An offset outside the archive gives FirstDrawYmd.
  EXPECT_EQ(Archive.DrawDatePlus(1, 1), 18991231);  // no date: the zero day
  EXPECT_EQ(Archive.DrawDatePlus(0, 0), 18991230);
  EXPECT_EQ(Archive.DrawDatePlus(3, 0), FirstDrawYmd);
}

TEST_F(TDrawsArchiveTest, FindDrawIndexFindsEveryNumberInAnyOrder) {
  const std::vector<std::vector<int>> orders = {
      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
      {10, 9, 8, 7, 6, 5, 4, 3, 2, 1},       // descending: the span last − first is negative
      {5, 1, 9, 3, 7, 2, 10, 4, 8, 6},       // shuffled
      {3, 100, 101, 102, 2000, 2001, 7},     // gaps, last below some of the middle
      {1, 5, 5, 5, 1},                       // first = last: no division by the span
      {-7, 2147483647, -2147483647 - 1, 0},  // extreme numbers: no overflow in the guess
  };
  for (const auto& numbers : orders) {
    Archive.Clear();
    FillArchive(Archive, numbers);
    // FindDrawIndex must find each number whatever the order, and with duplicates any index
    // holding that number is accepted.
    for (int number : numbers) {
      const int index = Archive.FindDrawIndex(number);
      ASSERT_GE(index, 0) << number;
      EXPECT_EQ(Archive.Draws()[static_cast<std::size_t>(index)].Number, number);
    }
    EXPECT_EQ(Archive.FindDrawIndex(12345), -1);
  }
}

TEST_F(TDrawsArchiveTest, LoadIgnoresATrailingPartialRecordAndSavesByteForByte) {
  std::vector<int> numbers(100);
  std::iota(numbers.begin(), numbers.end(), 1);
  FillArchive(Archive, numbers);
  ASSERT_NO_THROW(Archive.Save());
  const std::string saved = ReadFileBytes(Archive.File());
  // 100 draws take 100 × 24 = 2400 bytes.
  ASSERT_EQ(saved.size(), 2400u);
  // One byte more than whole records forms a partial record, which Load drops and Save does not
  // write.
  WriteFileBytes(Archive.File(), saved + "x");

  TDrawsArchive loaded(Host, Archive.File());
  loaded.Load();
  ASSERT_EQ(loaded.Count(), 100);
  EXPECT_EQ(loaded.Draws()[99].Number, 100);
  ASSERT_NO_THROW(loaded.Save());
  EXPECT_EQ(ReadFileBytes(Archive.File()), saved);
  EXPECT_EQ(Host.BusyCount(), 0);
  EXPECT_TRUE(Host.MessagesOf(TMessageKind::Error).empty());
}

TEST_F(TDrawsArchiveTest, RealArchiveRoundTripsByteForByte) {
  ImportRealArchive();
  const std::string saved = ReadFileBytes(Archive.File());
  // The real archive's file is exactly 24 bytes per draw, with no header.
  EXPECT_EQ(saved.size(), Archive.Draws().size() * 24);
  TDrawsArchive loaded(Host, Archive.File());
  loaded.Load();
  ASSERT_EQ(loaded.Count(), Archive.Count());
  loaded.Save();
  EXPECT_EQ(ReadFileBytes(Archive.File()), saved);
}

TEST_F(TDrawsArchiveTest, MissingFileIsNoErrorAndAFailedSaveIsReported) {
  // A missing file loads as an empty archive without any message.
  Archive.Load();
  EXPECT_TRUE(Archive.Empty());
  EXPECT_TRUE(Host.Messages().empty());

  TDrawsArchive unwritable(Host, Dir / "no-such-folder" / "Numvex_6aus49.ldr");
  unwritable.Append(MakeDraw(1, {1, 2, 3, 4, 5, 6}));
  // A failed save throws a text beginning with the write-error line and two carriage returns, and
  // shows nothing through the host.
  EXPECT_EQ(ThrownText([&] { unwritable.Save(); }).rfind("Ошибка записи в файл тиражей!\r\r", 0), 0u);
  EXPECT_TRUE(Host.Messages().empty());
  EXPECT_EQ(unwritable.Count(), 1);  // the archive in memory stays
  EXPECT_EQ(Host.BusyCount(), 0);
}

TEST_F(TDrawsArchiveTest, AFailedReadIsReportedAndNoLaterSaveOverwritesTheFile) {
  // A folder in the archive's place cannot be read as a file.
  std::filesystem::create_directory(Archive.File());
  EXPECT_EQ(ThrownText([&] { Archive.Load(); }).rfind("Ошибка чтения файла тиражей!\r\r", 0), 0u);

  // Once the file is back (or whatever kept it from being read is gone), saving the partial archive
  // would still write over it.
  std::filesystem::remove(Archive.File());
  WriteFileBytes(Archive.File(), "the draws that were not read");
  Archive.Append(MakeDraw(1, {1, 2, 3, 4, 5, 6}));
  // After the failed read, Save refuses even though the path is writable again, so the file's
  // bytes stay as they are.
  EXPECT_EQ(ThrownText([&] { Archive.Save(); }).rfind("Ошибка записи в файл тиражей!\r\r", 0), 0u);
  EXPECT_TRUE(Host.Messages().empty());
  EXPECT_EQ(ReadFileBytes(Archive.File()), "the draws that were not read");
  EXPECT_EQ(Host.BusyCount(), 0);

  // A successful read lifts the guard.
  std::filesystem::remove(Archive.File());
  // The file is gone now, so this Load counts as a successful read and lets saving happen again.
  Archive.Load();
  EXPECT_NO_THROW(Archive.Save());
}

TEST_F(TDrawsArchiveTest, DeleteDrawAtRefusesAnIndexOutsideTheArchive) {
  FillArchive(Archive, {1, 2, 3});
  try {
    // Negative indices and indices at or past Count throw, and the message names the index.
    Archive.DeleteDrawAt(-1);
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Запись со индексом -1 в файле данных не найдена!");
  }
  EXPECT_THROW(Archive.DeleteDrawAt(3), std::exception);
  Archive.DeleteDrawAt(0);
  EXPECT_EQ(Archive.Draws().front().Number, 2);
}

TEST_F(TDrawsArchiveTest, OffsetFollowsAShrinkingArchive) {
  FillArchive(Archive, {1, 2, 3, 4});
  Archive.SetDrawsOffset(3);
  // With 3 draws left, offset 3 becomes 2, so the analysed index is 3 − 1 − 2 = 0.
  Archive.DeleteDrawAt(0);
  EXPECT_EQ(Archive.DrawsOffset(), 2);
  EXPECT_EQ(Archive.AnalysisIndex(), 0);
}

}  // namespace
}  // namespace numvex::testing
