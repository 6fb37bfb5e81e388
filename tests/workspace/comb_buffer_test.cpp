/*
 * Tests the file buffer that stores a combination list under a two-number key. It is written once
 * per key, read back only under the same key, and can be forgotten or deleted. Each combination
 * takes 6 bytes in the file. Writing reports its progress in the host's status line and clears it
 * at the end.
 */
#include "workspace/comb_buffer.h"

#include "workspace/comb_list.h"
#include "workspace_fixture.h"

namespace numvex::testing {
namespace {

TEST(TCombBuffer, KeyDecidesWhatIsWrittenAndRead) {
  testing::TTempDir dir;
  TRecordingHost host;
  TCombList combs(host);
  // The values are kept within a byte, and 250 combinations let the progress status show a
  // percentage.
  for (int i = 1; i <= 250; ++i) combs.Append(MakeComb({i % 49 + 1, 2, 3, 4, 5, i % 256}));
  TCombBuffer buffer(dir / "Numvex_6aus49.~buff");
  EXPECT_FALSE(buffer.ReadCombBuffer(combs, -1, -1));  // no buffer yet

  buffer.WriteCombBuffer(combs, 5, 7);
  // 250 combinations × 6 bytes.
  EXPECT_EQ(testing::ReadFileBytes(buffer.File()).size(), 250u * 6);
  EXPECT_EQ(host.StatusTexts().front(), "Создание буфера комбинаций...");
  EXPECT_EQ(host.StatusTexts()[1], "Создание буфера комбинаций ( завершено 1 % )...");
  EXPECT_EQ(host.LastStatus(), "");

  TCombList other(host);
  // Key (5, 8) does not match the written (5, 7).
  EXPECT_FALSE(buffer.ReadCombBuffer(other, 5, 8));
  ASSERT_TRUE(buffer.ReadCombBuffer(other, 5, 7));
  ASSERT_EQ(other.CombCount(), 250);
  EXPECT_EQ(other[249], combs[249]);

  combs.SetCombCount(3);
  // With 3 combinations under the same key the 250-combination file stays, so the key alone
  // decides whether to write.
  buffer.WriteCombBuffer(combs, 5, 7);  // same key: the file is kept
  EXPECT_EQ(testing::ReadFileBytes(buffer.File()).size(), 250u * 6);

  // After forgetting, reads fail though the file is still there; deleting removes the file too.
  buffer.ForgetCombBuffer();
  EXPECT_FALSE(buffer.ReadCombBuffer(other, 5, 7));
  buffer.WriteCombBuffer(combs, 1, 2);
  buffer.DeleteCombBuffer();
  EXPECT_FALSE(std::filesystem::exists(buffer.File()));
  EXPECT_FALSE(buffer.ReadCombBuffer(other, 1, 2));
  EXPECT_EQ(host.BusyCount(), 0);
}

TEST(TCombBuffer, FailedWriteForgetsTheKey) {
  testing::TTempDir dir;
  TRecordingHost host;
  TCombList combs(host);
  combs.Append(MakeComb({1, 2, 3, 4, 5, 6}));
  // The folder "missing" does not exist, so the write cannot create the file.
  TCombBuffer buffer(dir / "missing" / "x.~buff");
  EXPECT_EQ(ThrownText([&] { buffer.WriteCombBuffer(combs, 1, 1); }).rfind("Ошибка создания буфера комбинаций!\r\r", 0),
            0u);
  // The key resets to (-1, -1), and the error reaches only the exception, not the host's messages.
  EXPECT_EQ(buffer.Key(), (std::pair{-1, -1}));
  EXPECT_TRUE(host.Messages().empty());
}

}  // namespace
}  // namespace numvex::testing
