// Archive files of any size and content: loading never fails, and a saved archive reads back unchanged.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support_lib/fuzz_text.h"
#include "workspace_fixture.h"

namespace numvex::testing {
namespace {

using TDrawsArchiveRobustness = TArchiveFixture;

// Each round writes a file of 0 to 144 random bytes, which is up to six 24-byte records, and loads
// it.
TEST_F(TDrawsArchiveRobustness, AnyBytesLoadAndSaveStably) {
  TFuzzText fuzz(24);
  for (int round = 0; round < 300; ++round) {
    std::string bytes;
    for (int i = fuzz.Below(24 * 6 + 1); i > 0; --i) bytes += static_cast<char>(fuzz.Below(256));
    WriteFileBytes(Archive.File(), bytes);
    Archive.Load();
    // The draw count is the number of whole 24-byte records; a partial tail is ignored.
    ASSERT_EQ(Archive.Count(), static_cast<int>(bytes.size() / 24)) << bytes.size();
    // The offsets run two places past each end of the archive, so every lookup is also called out
    // of range. None of them may throw or report an error.
    for (int offset = -2; offset <= Archive.Count() + 1; ++offset) {
      Archive.NextDrawText(offset);
      Archive.DrawCombAt(offset);
      Archive.DrawDatePlus(offset, 7);
      Archive.NextDrawNumber(offset);
    }
    Archive.CountPanelText();
    Archive.NextDrawPanelText();
    Archive.NextNumbersPanelText();
    Archive.FindDrawIndex(fuzz.Below(1000) - 500);
    // The first save may drop a partial tail. After that, loading and saving again must reproduce
    // the same bytes.
    ASSERT_NO_THROW(Archive.Save());
    const std::string saved = ReadFileBytes(Archive.File());
    Archive.Load();
    ASSERT_NO_THROW(Archive.Save());
    EXPECT_EQ(ReadFileBytes(Archive.File()), saved);
  }
  EXPECT_TRUE(Host.MessagesOf(TMessageKind::Error).empty());
  EXPECT_EQ(Host.BusyCount(), 0);
}

}  // namespace
}  // namespace numvex::testing
