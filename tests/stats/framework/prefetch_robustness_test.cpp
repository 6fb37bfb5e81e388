// Full-set files that are truncated or overwritten with garbage: opening and comparing never crash, and a
// file whose size is no whole number of records is built again.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "stats/families/NvF_Nums.h"
#include "stats/framework/prefetch.h"
#include "stats/stat_fixture.h"
#include "support/safe_file.h"
#include "support_lib/fuzz_text.h"

namespace numvex::testing {
namespace {

TEST(PrefetchRobustness, DamagedFilesAreRebuiltOrReadSafely) {
  TTempDir dir;
  TStatFixture f(LoadRealDraws());
  const std::vector<const TStatClass*> table = {&NumsClasses()[0]};
  f.List.BuildRegistry(table);
  const TStatMethod& nums = f.Method("NUMS");
  std::string good;
  {
    TPrefetchStore first(f.List, dir.Path(), f.Host);
    ASSERT_NE(first.Open(nums), nullptr);
    good = ReadFileBytes(first.FilePath(nums));
  }

  TFuzzText fuzz(12);
  const int count = static_cast<int>(f.Draws.size());
  for (std::size_t size :
       {std::size_t{0}, std::size_t{12}, std::size_t{24}, good.size() - 7, good.size(), good.size() + 12}) {
    std::string bytes;
    while (bytes.size() < size) bytes += static_cast<char>(fuzz.Below(256));
    if (size == good.size() - 7) bytes = good.substr(0, size);  // cut inside a record
    // A new run of the program finds the damaged file.
    TPrefetchStore store(f.List, dir.Path(), f.Host);
    WriteFileBytes(store.FilePath(nums), bytes);
    const auto data = store.Open(nums);
    ASSERT_NE(data, nullptr) << size;
    const bool wholeRecords = size > 0 && size % PrefetchRecordSize == 0;
    EXPECT_EQ(data->Records.size(), wholeRecords ? size / PrefetchRecordSize - 1 : 49u) << size;
    const TStatEvaluation evaluation =
        EvaluateMethod(f.List, nums, AnalysisWindow(count, 0, 100), {false, true}, &store);
    EXPECT_EQ(evaluation.Rows.size(), 49u);
  }
  EXPECT_TRUE(f.Host.MessagesOf(TMessageKind::Error).empty());
  EXPECT_TRUE(f.Host.IsIdle());
}

/// Any bytes either fail to decode with a file error or encode back to themselves (the trailer's
/// padding written as zeros).
TEST(PrefetchRobustness, DecodeTakesAnyBytes) {
  TFuzzText fuzz(24);
  for (int round = 0; round < 500; ++round) {
    std::string bytes = fuzz.Random(40);
    if (round % 3 == 0) bytes.resize(bytes.size() / PrefetchRecordSize * PrefetchRecordSize);
    TPrefetchData data;
    try {
      data = DecodePrefetch(bytes, "x.dfc");
    } catch (const TFileError&) {
      continue;
    }
    std::string expected = bytes;
    std::fill(expected.end() - 4, expected.end(), '\0');
    EXPECT_EQ(EncodePrefetch(data), expected) << bytes.size();
  }
}

}  // namespace
}  // namespace numvex::testing
