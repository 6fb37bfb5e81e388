// Tests of the full-set key counts.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/full_set_counts.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace numvex {
namespace {

/// Keys counted directly and rows merged (as a method without a fast count gives them), small and
/// large keys, one key both ways: every key once in the file's order with the sum of its counts, also
/// across the moves into the sorted run that many distinct keys cause.
TEST(TFullSetCounts, SortedCountsOfAddedKeysAndMergedRows) {
  std::mt19937 random(11);
  TFullSetCounts counts;
  std::map<std::uint64_t, std::int32_t> reference;
  const auto add = [&](const TStatKey& key) {
    counts.Add(key);
    ++reference[FileOrder(key)];
  };
  for (int i = 0; i < 4000000; ++i) {
    const auto word = static_cast<std::uint16_t>(random());
    if (i % 2 == 1) {
      add({word, static_cast<std::uint16_t>(random() % 40), 0, static_cast<std::uint16_t>(i % 4 / 2)});
    } else {
      add({static_cast<std::uint16_t>(word % (i % 4 == 0 ? 300 : 7)), 0, 0, 0});
    }
    counts.FlushWhenFull();
  }
  TStatDrawRec row;
  row.Count = 5;
  row.Key = {3, 0, 0, 0};  // also counted directly above
  counts.Rows().Merge(row, false);
  row.Key = {3, 0, 0, 9};
  counts.Rows().Merge(row, false);
  row.Count = 0;  // a merged row of count 0 is still a value
  row.Key = {60000, 0, 0, 0};
  counts.Rows().Merge(row, false);
  reference[FileOrder({3, 0, 0, 0})] += 5;
  reference[FileOrder({3, 0, 0, 9})] += 5;
  reference[FileOrder({60000, 0, 0, 0})] += 0;

  const TRecordRun run = counts.TakeSorted();
  ASSERT_EQ(run.size(), reference.size());
  auto expected = reference.begin();
  for (const TPrefetchRecord& record : run) {
    ASSERT_EQ(FileOrder(record.Key), expected->first);
    ASSERT_EQ(record.Count, expected->second);
    ++expected;
  }
  EXPECT_TRUE(counts.TakeSorted().empty());
}

/// Keys of two small words and keys just past the tables' bounds, counted several times and one also
/// merged as a row, come back exactly once each, in the file's order, with their counts.
TEST(TFullSetCounts, KeysAtTheBoundsOfTheDirectTables) {
  // clang-format off
  const TStatKey keys[] = {
      {0, 1, 0, 0},  {63, 63, 0, 0}, {64, 1, 0, 0},  {1, 64, 0, 0},   {4095, 0, 0, 0}, {4096, 0, 0, 0},
      {63, 0, 0, 0}, {7, 3, 1, 0},   {7, 3, 0, 1},   {7, 3, 0, 0},    {48, 6, 0, 0},   {65535, 63, 0, 0},
      {5, 65, 0, 0}, {0, 63, 0, 0},  {63, 128, 0, 0}, {4159, 0, 0, 0},
  };
  // clang-format on
  TFullSetCounts counts;
  std::map<std::uint64_t, std::int32_t> reference;
  for (int round = 1; round <= 3; ++round) {
    for (const TStatKey& key : keys) {
      for (int i = 0; i < round; ++i) counts.Add(key);
      reference[FileOrder(key)] += round;
    }
  }
  TStatDrawRec row;
  row.Count = 4;
  row.Key = {7, 3, 0, 0};
  counts.Rows().Merge(row, false);
  reference[FileOrder(row.Key)] += 4;

  const TRecordRun run = counts.TakeSorted();
  ASSERT_EQ(run.size(), reference.size());
  auto expected = reference.begin();
  for (const TPrefetchRecord& record : run) {
    EXPECT_EQ(FileOrder(record.Key), expected->first);
    EXPECT_EQ(record.Count, expected->second);
    ++expected;
  }
}

}  // namespace
}  // namespace numvex
