// Tests of the full-set comparison files.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/prefetch.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/draw_helpers.h"
#include "core/stat_rows.h"
#include "stats/families/NvF_Chns.h"
#include "stats/families/NvF_Nums.h"
#include "stats/families/NvF_Shrd.h"
#include "stats/framework/rule_stat.h"
#include "stats/stat_fixture.h"
#include "support/errors.h"
#include "support/safe_file.h"

namespace numvex::testing {
namespace {

TEST(PrefetchFormat, RecordsThenTrailerLittleEndian) {
  TPrefetchData data;
  data.Records = {{{1, 0, 0, 0}, 3}, {{0x0102, 0, 0, 0x0304}, 0x01020304}};
  data.MinCount = 3;
  data.MaxCount = 0x01020304;
  const std::string bytes = EncodePrefetch(data);
  const std::string expected(
      "\x01\x00\x00\x00\x00\x00\x00\x00\x03\x00\x00\x00"
      "\x02\x01\x00\x00\x00\x00\x04\x03\x04\x03\x02\x01"
      "\x03\x00\x00\x00\x04\x03\x02\x01\x00\x00\x00\x00",
      36);
  EXPECT_EQ(bytes, expected);
  const TPrefetchData back = DecodePrefetch(bytes, "x.dfc");
  ASSERT_EQ(back.Records.size(), 2u);
  EXPECT_EQ(back.Records[1].Key, (TStatKey{0x0102, 0, 0, 0x0304}));
  EXPECT_EQ(back.MaxCount, 0x01020304);
  EXPECT_THROW(DecodePrefetch(bytes.substr(0, 35), "x.dfc"), TFileError);
  EXPECT_THROW(DecodePrefetch("", "x.dfc"), TFileError);
}

TEST(ComputeFullSet, NumsIsFlat) {
  TStatFixture f;
  const TPrefetchData data = ComputeFullSet(f.List, f.Method("NUMS"));
  ASSERT_EQ(data.Records.size(), 49u);
  for (const auto& record : data.Records) EXPECT_EQ(record.Count, 1712304);
  EXPECT_EQ(data.MinCount, 1712304);
  EXPECT_EQ(data.MaxCount, 1712304);
}

TEST(ComputeFullSet, SplitBuildEqualsTheSequentialOne) {
  TStatFixture f;
  for (const char* code : {"EVEN", "DIGS", "PRMV", "POS3"}) {
    auto stat = f.Create(code);
    const std::string sequential = EncodePrefetch(ComputeFullSet(*stat));
    EXPECT_EQ(EncodePrefetch(ComputeFullSet(f.List, f.Method(code))), sequential) << code;
  }
  // EVEN by hand: C(24,k)·C(25,6−k) combinations with k even numbers, sorted by k.
  const TPrefetchData even = ComputeFullSet(f.List, f.Method("EVEN"));
  ASSERT_EQ(even.Records.size(), 7u);
  for (int k = 0; k <= 6; ++k) {
    EXPECT_EQ(even.Records[static_cast<std::size_t>(k)].Key[0], k);
    EXPECT_EQ(even.Records[static_cast<std::size_t>(k)].Count, Binomial(24, k) * Binomial(25, 6 - k));
  }
  EXPECT_EQ(even.MinCount, Binomial(24, 6));
}

/// The plain procedure: every combination in lexicographic order through AddCombinationRows, merged
/// by the linear row merge, sorted by key.
std::string ReferenceFullSetBytes(TCustomStat& stat) {
  TStatDrawArray rows;
  TStatRowSet one;
  ForEachCombination([&](const TCombRec& c) {
    one.Clear();
    stat.AddCombinationRows(c, one);
    for (const auto& row : one.Rows()) MergeStatRow(rows, row, false);
  });
  SortStatRows(rows);
  TPrefetchData data;
  for (const auto& row : rows) data.Records.push_back({row.Key, row.Count});
  const TStatTotals totals = StatTotals(rows);
  data.MinCount = totals.MinCount;
  data.MaxCount = totals.MaxCount;
  return EncodePrefetch(data);
}

TEST(TPrefetchStore, FileEqualsThePlainProcedure) {
  TTempDir dir;
  TStatFixture f;
  TPrefetchStore store(f.List, dir.Path(), f.Host);
  const TStatMethod& method = f.Method("EVNV");
  ASSERT_NE(store.Build(method), nullptr);
  auto stat = f.Create("EVNV");
  EXPECT_EQ(ReadFileBytes(store.FilePath(method)), ReferenceFullSetBytes(*stat));
}

TEST(TPrefetchStore, BuildsOnceAndRebuildsWhenTheConfigurationChanges) {
  TTempDir dir;
  TStatFixture f;
  // NUMS and POE1 only, so that a rebuild stays short.
  const std::vector<const TStatClass*> table = {&NumsClasses()[0], &PositionClasses()[1]};
  f.List.BuildRegistry(table);
  TPrefetchStore store(f.List, dir.Path() / "Prefetchs", f.Host);
  const TStatMethod& nums = f.Method("NUMS");
  EXPECT_EQ(store.FilePath(nums), dir.Path() / "Prefetchs" / "Numvex_6aus49_NUMS.dfc");
  ASSERT_NE(store.Open(nums), nullptr);
  EXPECT_EQ(ReadFileBytes(store.FilePath(nums)).size(), 50u * 12u);
  EXPECT_TRUE(store.IsCurrent(nums));
  EXPECT_EQ(store.Open(f.Method("POE1")), nullptr);
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "Prefetchs" / "Numvex_6aus49_POE1.dfc"));

  // A side file of another configuration, or none, makes the file outdated.
  testing::WriteFileBytes(store.SignaturePath(nums), "Numvex full set 1\nCode=OTHER\n");
  EXPECT_FALSE(store.IsCurrent(nums));
  EXPECT_EQ(store.Rebuild(false, {}, false), 0);  // comparison off, no force: nothing
  EXPECT_EQ(store.Rebuild(false, {}, true), 1);
  EXPECT_EQ(store.Rebuild(false, {}, true), 0);
  EXPECT_EQ(store.Rebuild(true, TGroupSet::Of(TStatGroup::Numbers), false), 1);
  EXPECT_TRUE(store.IsCurrent(nums));
  EXPECT_EQ(f.Host.ProgressTexts().front(), "Создание файлов для полного набора комбинаций...");
  EXPECT_TRUE(f.Host.IsIdle());
}

/// What a store has read it keeps: repeated evaluations read no file, until the configuration the
/// method reads changes or its file is built again.
TEST(TPrefetchStore, KeepsWhatItReadUntilAChangeOrARebuild) {
  TTempDir dir;
  TStatFixture f;
  const std::vector<const TStatClass*> table = {&ChannelClasses()[2]};  // CHNC
  f.List.BuildRegistry(table);
  TPrefetchStore store(f.List, dir.Path(), f.Host);
  const TStatMethod& chnc = f.Method("CHNC");
  const auto first = store.Open(chnc);
  ASSERT_NE(first, nullptr);
  std::filesystem::remove(store.FilePath(chnc));
  EXPECT_EQ(store.Open(chnc), first);
  f.List.Config.ChannelSize = 5;
  const auto fives = store.Open(chnc);
  ASSERT_NE(fives, nullptr);
  EXPECT_NE(fives->Records.size(), first->Records.size());
  EXPECT_TRUE(store.IsCurrent(chnc));
  const auto rebuilt = store.Build(chnc);
  EXPECT_NE(rebuilt, fives);
  EXPECT_EQ(store.Open(chnc), rebuilt);
}

/// The files of several methods come from one walk over the full set, byte for byte as if each were
/// built alone; a rebuild of a group builds its files together.
TEST(TPrefetchStore, FilesOfOneGroupShareOneWalk) {
  TTempDir dir;
  TStatFixture f;
  f.List.Config.Formulas[1] = "n1/7";
  const std::vector<const TStatClass*> table = {&NumsClasses()[2], &ShreddingClasses()[0]};  // EVEN, SHR1..3
  f.List.BuildRegistry(table);
  TPrefetchStore store(f.List, dir.Path(), f.Host);
  const std::vector<const TStatMethod*> methods = {&f.Method("SHR1"), &f.Method("SHR2"), &f.Method("EVEN"),
                                                   &f.Method("SHR3")};
  const auto built = store.Build(methods);
  ASSERT_EQ(built.size(), methods.size());
  for (std::size_t i = 0; i < methods.size(); ++i) {
    SCOPED_TRACE(methods[i]->Code());
    ASSERT_NE(built[i], nullptr);
    EXPECT_EQ(ReadFileBytes(store.FilePath(*methods[i])), EncodePrefetch(*built[i]));
  }
  for (std::size_t i : {1, 2})
    EXPECT_EQ(EncodePrefetch(*built[i]), EncodePrefetch(ComputeFullSet(f.List, *methods[i])));
  EXPECT_EQ(store.Open(methods), built);
  // The second formula changed: only its file is outdated, and opening the four builds it alone.
  f.List.Config.Formulas[1] = "n2/7";
  f.List.BuildRegistry(table);
  const std::vector<const TStatMethod*> again = {&f.Method("SHR1"), &f.Method("SHR2"), &f.Method("EVEN"),
                                                 &f.Method("SHR3")};
  f.Host.ClearRecords();
  const auto opened = store.Open(again);
  EXPECT_EQ(opened[0], built[0]);
  EXPECT_NE(opened[1], built[1]);
  EXPECT_EQ(f.Host.StatusTexts().front(), "Создание файла предварительной выборки Numvex_6aus49_SHR2.dfc...");
  f.Host.ClearRecords();
  EXPECT_EQ(store.Rebuild(false, TGroupSet::Of(TStatGroup::Shredding), true), 3);
  EXPECT_NE(std::find(f.Host.StatusTexts().begin(), f.Host.StatusTexts().end(),
                      "Создание файла предварительной выборки Numvex_6aus49_SHR1.dfc, Numvex_6aus49_SHR2.dfc, "
                      "Numvex_6aus49_SHR3.dfc..."),
            f.Host.StatusTexts().end());
  EXPECT_TRUE(f.Host.IsIdle());
}

TEST(TPrefetchStore, BuildErrorLeavesNoFileAndThrowsItsMessage) {
  TTempDir dir;
  testing::WriteFileBytes(dir / "Prefetchs", "a file where the folder should be");
  TStatFixture f;
  TPrefetchStore store(f.List, dir.Path() / "Prefetchs", f.Host);
  try {
    store.Open(f.Method("EVEN"));
    FAIL() << "no error";
  } catch (const TUserError& error) {
    EXPECT_EQ(
        std::string(error.what()).rfind("Ошибка создания файла данных для полного набора вариантов!\r\rИмя файла: ", 0),
        0u);
  }
  EXPECT_TRUE(f.Host.Messages().empty());
  EXPECT_TRUE(f.Host.IsIdle());
  // The evaluation goes on without the comparison and says why.
  const int count = static_cast<int>(f.Draws.size());
  const TStatEvaluation evaluation =
      EvaluateMethod(f.List, f.Method("EVEN"), AnalysisWindow(count, 0, 10), {false, true}, &store);
  EXPECT_FALSE(evaluation.NormApplied);
  EXPECT_EQ(evaluation.ComparisonError.rfind("Ошибка создания файла данных", 0), 0u);
}

/// A value of its own for every first five numbers (more distinct values than a build keeps in its
/// row index): the combinations with them are those that add a sixth number above the fifth.
struct TFirstFiveRule {
  static std::int64_t Value(const std::uint8_t* n) { return n[0] | n[1] << 6 | n[2] << 12 | n[3] << 18 | n[4] << 24; }
};
using TstFirstFive = TRuleStat<TCustomValuesStat, TFirstFiveRule>;
constexpr TStatClass FirstFiveClass = {
    .CodeFormat = "FIV5", .CaptionFormat = "Первые пять чисел", .Flags = FlagN, .Create = New<TstFirstFive>};

/// Huge value sets are counted in sorted runs: every value once, in the file's order, with its count,
/// the same from a split walk and from one on a single thread.
TEST(ComputeFullSet, HugeValueSetsAreCountedExactly) {
  TStatFixture f;
  const std::vector<const TStatClass*> table = {&FirstFiveClass};
  f.List.BuildRegistry(table);
  const TPrefetchData data = ComputeFullSet(f.List, f.Method("FIV5"));
  ASSERT_EQ(data.Records.size(), 1712304u);  // five numbers of 1..48
  std::uint64_t previous = 0;
  for (const auto& record : data.Records) {
    const std::uint64_t order = std::uint64_t{record.Key[0]} << 48 | std::uint64_t{record.Key[1]} << 32;
    ASSERT_GT(order, previous);
    previous = order;
    const int fifth = (record.Key[0] | record.Key[1] << 16) >> 24;
    ASSERT_EQ(record.Count, BallCount - fifth);
  }
  EXPECT_EQ(data.MinCount, 1);
  EXPECT_EQ(data.MaxCount, BallCount - 5);
  auto stat = f.Method("FIV5").CreateStat(f.List);
  TCustomStat* const one[] = {stat.get()};
  EXPECT_EQ(EncodePrefetch(ComputeFullSetsOnThisThread(one).front()), EncodePrefetch(data));
}

/// "Отмена" stops a build between files: what was built is current, nothing else is left in the folder
/// (no partial or temporary file), and the next build adds only the missing files.
TEST(TPrefetchStore, CancelStopsBetweenFilesAndLeavesNothingHalfDone) {
  TTempDir dir;
  TStatFixture f;
  std::vector<const TStatClass*> table;
  for (const auto& statClass : PositionClasses())
    if (statClass.HasNorm()) table.push_back(&statClass);
  table.push_back(&NumsClasses()[0]);
  f.List.BuildRegistry(table);
  const int files = f.List.Count();
  ASSERT_GE(files, 6);
  TPrefetchStore store(f.List, dir.Path() / "Prefetchs", f.Host);
  f.Host.CancelProgressAtStep(1);
  const int built = store.Rebuild(true, TGroupSet::All(), true);
  EXPECT_GE(built, 1);
  EXPECT_LT(built, files);
  int present = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path() / "Prefetchs")) {
    EXPECT_FALSE(IsTemporaryFileName(entry.path().filename().string())) << entry.path();
    present += entry.path().extension() == ".dfc" ? 1 : 0;
  }
  EXPECT_EQ(present, built);
  for (int i = 0; i < files; ++i) {
    const TStatMethod& method = f.List.Item(i);
    EXPECT_EQ(store.IsCurrent(method), std::filesystem::exists(store.FilePath(method))) << method.Code();
  }
  EXPECT_TRUE(f.Host.IsIdle());
  EXPECT_FALSE(f.Host.ProgressIsOpen());
  f.Host.CancelProgressAtStep(0);
  EXPECT_EQ(store.Rebuild(false, {}, true), files - built);
  for (int i = 0; i < files; ++i) EXPECT_TRUE(store.IsCurrent(f.List.Item(i)));
}

}  // namespace
}  // namespace numvex::testing
