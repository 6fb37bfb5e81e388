// Filter passes and full-set builds split across threads: every part on an instance of its own, the
// joined result equal to the sequential one. The test command also runs this program alone under
// ThreadSanitizer.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/parallel_split.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/comb_enumeration.h"
#include "stats/framework/prefetch.h"
#include "stats/framework/stat_filter.h"
#include "stats/stat_fixture.h"
#include "support/recording_host.h"

namespace numvex::testing {
namespace {

/// An archive of 2 000 random draws: the splits need no real history (this program builds without the
/// workspace, for a short ThreadSanitizer build).
const TStatFixture& RealFixture() {
  static const TStatFixture fixture = [] {
    TDrawsArray draws;
    const TCombsArray combs = RandomCombSample(1955, 2000);
    for (std::size_t i = 0; i < combs.size(); ++i) {
      TDrawRec draw;
      draw.Number = static_cast<std::int32_t>(i + 1);
      for (int k = 0; k < DrawSize; ++k) draw.Nums[k] = combs[i].Nums[k];
      draws.push_back(draw);
    }
    return TStatFixture(draws);
  }();
  return fixture;
}

TEST(RunSplit, EveryPartRunsOnAnInstanceOfItsOwn) {
  const TStatFixture& f = RealFixture();
  auto stat = f.Create("COLV");
  std::mutex guard;
  std::set<const TCustomStat*> instances;
  std::set<int> parts;
  const TCustomStat* first = nullptr;
  RunSplit(*stat, 3, [&](TCustomStat& instance, int part) {
    const std::lock_guard<std::mutex> lock(guard);
    instances.insert(&instance);
    parts.insert(part);
    if (part == 0) first = &instance;
    EXPECT_EQ(&instance.Class(), &stat->Class());
    EXPECT_EQ(instance.Param, stat->Param);
  });
  EXPECT_EQ(instances.size(), 3u);
  EXPECT_EQ(parts, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(first, stat.get());
}

TEST(RunSplit, AFailureComesBackOnceEveryPartHasEnded) {
  const TStatFixture& f = RealFixture();
  auto stat = f.Create("EVEN");
  std::atomic<int> ended = 0;
  try {
    RunSplit(*stat, 4, [&](TCustomStat&, int part) {
      if (part == 2) throw std::runtime_error("part 2");
      ++ended;
    });
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "part 2");
  }
  EXPECT_EQ(ended, 3);
}

/// A list long enough to be split: combinations in no order, then a stretch in lexicographic order
/// (where runs share their first five numbers).
TCombsArray LongList() {
  TCombsArray combs = RandomCombSample(4711, (1 << 20) + 3);
  std::int64_t taken = 0;
  ForEachCombination(
      [&](const TCombRec& comb) {
        if (taken++ % 3 == 0) combs.push_back(comb);
      },
      20, 22);
  return combs;
}

TEST(FilterPass, ASplitPassKeepsWhatTheSequentialOneKeeps) {
  const TStatFixture& f = RealFixture();
  const TCombsArray combs = LongList();
  const int count = static_cast<int>(f.Draws.size());
  // On a machine of several cores the pass is split indeed.
  if (std::thread::hardware_concurrency() >= 2) {
    EXPECT_GE(SplitParts(*f.Create("EVEN"), static_cast<std::int64_t>(combs.size()), 1 << 20), 2);
  }
  for (const char* code : {"EVEN", "NUMS", "DIFO", "S2T3", "SUMV", "COLV", "COLA", "KCS3"}) {
    const auto window = AnalysisWindow(count, 0, 60);
    const TStatEvaluation evaluation = EvaluateMethod(f.List, f.Method(code), window, {}, nullptr);
    TStatDrawArray selected;
    for (std::size_t i = 0; i < evaluation.Rows.size(); i += 3) selected.push_back(evaluation.Rows[i]);
    for (bool exclude : {false, true}) {
      const TPassContext pass{selected, window.Last, false, exclude};
      auto split = f.Create(code);
      TCombsArray kept(combs.size());
      kept.resize(static_cast<std::size_t>(FilterPass(*split, combs, kept.data(), pass)));
      auto one = f.Create(code);
      one->LoadDraws(-1, window.Last, false);
      one->PreparePass(pass);
      TCombsArray expected(combs.size());
      expected.resize(static_cast<std::size_t>(
          one->FilterBlock(combs.data(), static_cast<std::int64_t>(combs.size()), pass, expected.data())));
      one->FinishPass();
      EXPECT_EQ(kept, expected) << code << (exclude ? " remove" : " keep");
    }
  }
}

TEST(ComputeFullSet, ASplitBuildCountsAsOneInstanceDoes) {
  const TStatFixture& f = RealFixture();
  for (const char* code : {"EVEN", "CHNC"}) {
    auto one = f.Create(code);
    TStatRowSet rows;
    ForEachCombination([&](const TCombRec& comb) { one->AddCombinationRows(comb, rows); });
    TPrefetchData expected;
    for (const auto& row : rows.Rows()) expected.Records.push_back({row.Key, row.Count});
    std::sort(expected.Records.begin(), expected.Records.end(),
              [](const TPrefetchRecord& a, const TPrefetchRecord& b) { return a.Key < b.Key; });
    const TPrefetchData split = ComputeFullSet(f.List, f.Method(code));
    ASSERT_EQ(split.Records.size(), expected.Records.size()) << code;
    for (std::size_t i = 0; i < split.Records.size(); ++i) {
      EXPECT_EQ(split.Records[i].Key, expected.Records[i].Key) << code;
      EXPECT_EQ(split.Records[i].Count, expected.Records[i].Count) << code;
    }
  }
}

/// Several methods fed from one split walk, each on instances of its own per part, count as each does
/// alone (a member without combination rows gives an empty distribution).
TEST(ComputeFullSets, OneSplitWalkCountsAsEachMethodAlone) {
  const TStatFixture& f = RealFixture();
  std::vector<std::unique_ptr<TCustomStat>> stats;
  std::vector<TCustomStat*> instances;
  for (const char* code : {"EVEN", "PRDV", "CHNC"}) {
    stats.push_back(f.Create(code));
    instances.push_back(stats.back().get());
  }
  const std::vector<TPrefetchData> together = ComputeFullSets(instances);
  ASSERT_EQ(together.size(), 3u);
  EXPECT_TRUE(together[1].Records.empty());
  for (std::size_t i : {0, 2}) {
    const TPrefetchData alone = ComputeFullSet(*f.Create(i == 0 ? "EVEN" : "CHNC"));
    EXPECT_EQ(EncodePrefetch(together[i]), EncodePrefetch(alone)) << i;
  }
}

/// A build of several files spreads whole files over the cores, a few sharing a walk on each: every
/// file is what its method gives alone.
TEST(TPrefetchStore, FilesSpreadOverTheCoresAreEachAsBuiltAlone) {
  const TStatFixture& f = RealFixture();
  TTempDir dir;
  TRecordingHost host;
  TPrefetchStore store(f.List, dir.Path() / "Prefetchs", host);
  std::vector<const TStatMethod*> methods;
  for (const char* code : {"EVEN", "CHNC", "SUMS", "DIGS", "POS3", "PRMV", "NUMS", "HIGH"})
    if (const TStatMethod* method = f.List.Find(code); method != nullptr && method->StatClass.HasNorm())
      methods.push_back(method);
  ASSERT_GE(methods.size(), 6u);
  const auto built = store.Build(methods);
  for (std::size_t i = 0; i < methods.size(); ++i) {
    ASSERT_NE(built[i], nullptr) << methods[i]->Code();
    EXPECT_EQ(EncodePrefetch(*built[i]), EncodePrefetch(ComputeFullSet(f.List, *methods[i]))) << methods[i]->Code();
  }
  EXPECT_TRUE(host.IsIdle());
}

}  // namespace
}  // namespace numvex::testing
