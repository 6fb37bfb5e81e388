#include "support/exclusive_lock.h"

#include <gtest/gtest.h>

#include <thread>

#include "support_lib/test_data.h"

namespace numvex {
namespace {

using namespace std::chrono_literals;
using numvex::testing::TTempDir;

// A second holder (another open of the file, as in another program) is refused while the first
// holds the lock, gets it once it is released, and waits only as long as it was told.
TEST(TExclusiveLock, OneHolderAtATimeAndABoundedWait) {
  TTempDir dir;
  const auto file = dir / "Numvex_6aus49.lsk";
  TExclusiveLock first;
  ASSERT_TRUE(first.Acquire(file));
  EXPECT_GE(first.Handle(), 0);
  EXPECT_TRUE(std::filesystem::exists(file));

  TExclusiveLock second;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(second.Acquire(file, 300ms));
  EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
  EXPECT_FALSE(second.Held());

  std::thread release([&] {
    std::this_thread::sleep_for(200ms);
    first.Release();
  });
  EXPECT_TRUE(second.Acquire(file, 10s));
  release.join();
  EXPECT_FALSE(first.Held());
  EXPECT_FALSE(first.Acquire(file));
  second.Release();
  EXPECT_TRUE(first.Acquire(file));
}

TEST(TExclusiveLock, FileThatCannotBeOpenedIsRefused) {
  TTempDir dir;
  TExclusiveLock lock;
  EXPECT_FALSE(lock.Acquire(dir / "missing" / "Numvex_6aus49.lsk", 100ms));
  EXPECT_EQ(lock.Handle(), -1);
}

}  // namespace
}  // namespace numvex
