/*
 * Checks GenerateCombs: the full set in ascending order with the filter log and undo cleared, how
 * many combinations each mode leaves for given parameters, and mode 4 loading a combination file.
 */
#include "workspace/comb_generation.h"

#include "workspace/comb_list.h"
#include "workspace_fixture.h"

namespace numvex::testing {
namespace {

TEST(GenerateCombs, ModeCounts) {
  TRecordingHost host;
  TCombList combs(host);
  combs.FilterLog().AddFilterLog(true, "x", "y", 1);
  combs.SaveUndo(false);
  GenerateCombs(combs, true, 0, "");
  ASSERT_EQ(combs.CombCount(), FullSetSize);
  EXPECT_EQ(combs[0], MakeComb({1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(combs[1], MakeComb({1, 2, 3, 4, 5, 7}));
  EXPECT_EQ(combs[FullSetSize - 1], MakeComb({44, 45, 46, 47, 48, 49}));
  EXPECT_EQ(combs.FilterLog().RowCount(), 0);
  EXPECT_EQ(combs.UndoCount(), 0);
  EXPECT_EQ(host.BusyCount(), 0);

  // With the single number 1, mode 1 leaves C(48,5) = 1 712 304 and mode 3 leaves C(48,6) = 12 271
  // 512. Seven distinct numbers in mode 2 give C(7,6) = 7.
  const std::vector<std::tuple<int, std::string, std::int64_t>> cases = {
      {2, "1;2;3;4;5;6;7", 7},
      {2, " 7 ,, 1;2,3;4;5;6;300;-1;x", 7},  // runs of separators, blanks, ignored values
      {1, "1", 1712304},
      {3, "1", 12271512},
      {1, "", 0},
      {3, "", FullSetSize},
      {7, "1", FullSetSize},  // modes above 4 keep everything
  };
  for (const auto& [mode, params, count] : cases) {
    GenerateCombs(combs, false, mode, params);
    EXPECT_EQ(combs.CombCount(), count) << mode << " " << params;
  }
  // The numbers are used in ascending order even though 7 comes first, so the seventh combination
  // is the one without 1.
  GenerateCombs(combs, false, 2, "1;2;3;4;5;6;7");
  EXPECT_EQ(combs[6], MakeComb({2, 3, 4, 5, 6, 7}));
}

TEST(GenerateCombs, ModeFourLoadsTheFileAndReportsAFailure) {
  testing::TTempDir dir;
  testing::WriteFileBytes(dir / "a.lcv", "1;2;3;4;5;6\r\n7;8;9;10;11;12\r\n");
  TRecordingHost host;
  TCombList combs(host);
  GenerateCombs(combs, true, 4, (dir / "a.lcv").string());
  EXPECT_EQ(combs.CombCount(), 2);
  // A missing file throws a read-error text with that prefix and leaves the list empty, while the
  // busy state and status are still reset.
  EXPECT_EQ(ThrownText([&] {
              GenerateCombs(combs, true, 4, (dir / "missing.lcv").string());
            }).rfind("Ошибка чтения файла \"", 0),
            0u);
  EXPECT_EQ(combs.CombCount(), 0);
  EXPECT_TRUE(host.Messages().empty());
  EXPECT_EQ(host.BusyCount(), 0);
  EXPECT_EQ(host.LastStatus(), "");
}

}  // namespace
}  // namespace numvex::testing
