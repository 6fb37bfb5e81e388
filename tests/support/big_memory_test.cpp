#include "support/big_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace numvex::testing {
namespace {

bool Aligned(const void* block) { return reinterpret_cast<std::uintptr_t>(block) % BigBlockAlignment == 0; }

/// A big block is 2 MB-aligned and usable whether the kernel takes the huge page mark or not (the
/// fallback a refusing kernel leads to); small blocks come from the ordinary heap.
TEST(BigMemory, BlocksAreAlignedAndUsableWithAndWithoutHugePages) {
  BigReleaseCache();
  for (const bool huge : {true, false}) {
    SetBigHugePages(huge);
    const std::size_t bytes = 5 * BigBlockAlignment + 123;
    auto* block = static_cast<unsigned char*>(BigAllocate(bytes));
    EXPECT_TRUE(Aligned(block)) << huge;
    if (!huge) {
      EXPECT_FALSE(BigLastBlockHuge());
    }
    std::memset(block, 0xA5, bytes);
    EXPECT_EQ(block[bytes - 1], 0xA5);
    BigFree(block, bytes);
    BigReleaseCache();
  }
  SetBigHugePages(true);
  void* small = BigAllocate(100);
  ASSERT_NE(small, nullptr);
  BigFree(small, 100);
  EXPECT_EQ(BigCachedBytes(), 0u);
}

/// A freed block is reused by the next request of its size, with its contents (so nothing clears it),
/// and the cache stays bounded.
TEST(BigMemory, FreedBlocksAreReusedAndTheCacheIsBounded) {
  BigReleaseCache();
  const std::size_t bytes = 3 * BigBlockAlignment;
  auto* first = static_cast<unsigned char*>(BigAllocate(bytes));
  first[17] = 42;
  BigFree(first, bytes);
  EXPECT_EQ(BigCachedBytes(), bytes);
  auto* again = static_cast<unsigned char*>(BigAllocate(bytes - 5));
  EXPECT_EQ(again, first);
  EXPECT_EQ(again[17], 42);
  BigFree(again, bytes - 5);
  std::vector<void*> blocks;
  for (int i = 0; i < 8; ++i) blocks.push_back(BigAllocate(BigBlockMinimum + static_cast<std::size_t>(i)));
  for (void* block : blocks) BigFree(block, BigBlockMinimum);
  EXPECT_LE(BigCachedBytes(), 4 * bytes);
  BigReleaseCache();
  EXPECT_EQ(BigCachedBytes(), 0u);
}

/// The uncleared allocator leaves grown entries as the block holds them; the plain one value-initialises.
TEST(BigMemory, VectorsOverBigBlocks) {
  BigReleaseCache();
  std::vector<std::uint8_t, TUnclearedAllocator<std::uint8_t>> raw(BigBlockAlignment);
  raw[5] = 7;
  raw.clear();
  raw.shrink_to_fit();  // the block goes into the cache
  raw.resize(BigBlockAlignment);
  EXPECT_EQ(raw[5], 7);
  std::vector<std::int32_t, TBigAllocator<std::int32_t>> counts(BigBlockAlignment / 4);
  EXPECT_EQ(counts[5], 0);
  counts.resize(BigBlockAlignment);
  EXPECT_EQ(counts.back(), 0);
  BigReleaseCache();
}

}  // namespace
}  // namespace numvex::testing
