// numvex-cli repeats and sums on the real history.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "cli/cli_process.h"
#include "support_lib/test_data.h"

namespace numvex::testing {

namespace {

TEST(AnalysisCli, SumsAndRepeatsOverTheRealHistory) {
  TTempDir dir;
  // Each run gets --data-dir of the same temporary folder, so the import persists for the later
  // calls.
  auto cli = [&dir](std::vector<std::string> args) {
    args.insert(args.begin(), {"--data-dir", dir.Path().string()});
    return RunCli(dir.Path(), args);
  };
  // On an empty archive the 150 row shows 0 draws beside its combination count. After import the
  // table starts with its header and the sum 21, and 279 has one combination and no draws.
  const TCliResult empty = cli({"sums"});
  ASSERT_EQ(empty.Code, 0) << empty.Err;
  EXPECT_NE(empty.Out.find("\n150\t0\t165772\n"), std::string::npos);

  ASSERT_EQ(cli({"import-csv", RealDrawsCsv().string()}).Code, 0);
  const TCliResult sums = cli({"sums"});
  ASSERT_EQ(sums.Code, 0) << sums.Err;
  EXPECT_EQ(sums.Out.rfind("sum\tdraws\tcombinations\n21\t", 0), 0u);
  EXPECT_NE(sums.Out.find("\n279\t0\t1\n"), std::string::npos);
  EXPECT_NE(sums.Out.find("\nДиапазон 2 (от 1/2 и выше по оси Y) - суммы 110-190\n"), std::string::npos);

  // Draw 5060 (41 6 24 13 22 5) shares 24 with each of 5059 and 5058.
  const TCliResult repeats = cli({"repeats", "--len", "1", "--deep", "2"});
  ASSERT_EQ(repeats.Code, 0) << repeats.Err;
  EXPECT_EQ(repeats.Out, "Тираж\tСовпадений\tКол-во повторов\tСписок тиражей\n5060\t1\t2\t5059 5058\n");

  // Exit code 2 marks a wrong call: a depth of 0, or an extra argument to sums.
  EXPECT_EQ(cli({"repeats", "--deep", "0"}).Code, 2);
  EXPECT_EQ(cli({"sums", "extra"}).Code, 2);
}

}  // namespace
}  // namespace numvex::testing
