// numvex-cli run and backtest on the real history.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "cli/cli_process.h"
#include "support_lib/test_data.h"

namespace numvex::testing {

namespace {

// Each test gets its own temporary data directory. It holds an ini that limits combination
// generation to six of 20..30, the imported real draw history and a two-line scenario s.lsc. A
// failed import is reported with its stderr but does not stop the test.
struct TScenarioCliTest : ::testing::Test {
  TScenarioCliTest() {
    // A small generated list (six of 20..30) keeps the runs short.
    WriteFileBytes(Dir / "Numvex_6aus49.ini",
                   "[GLOBAL]\r\nCombsGenerateMode=2\r\nCombsGenerateParameters=20,21,22,23,24,25,26,27,28,29,30\r\n");
    const TCliResult imported =
        RunCli(Dir.Path(), {"--data-dir", Dir.Path().string(), "import-csv", RealDrawsCsv().string()});
    EXPECT_EQ(imported.Code, 0) << imported.Err;
    // Scenario line one is a FULL:0 pass with FIRST, a filter chain and the label "seen sums".
    // Line two is a FULL:0 pass with LAST and no label.
    WriteFileBytes(Dir / "s.lsc",
                   "FULL:0#FIRST|TMF1#SUMS:50#CMV:1#SF:1| | | | | | |seen sums\r\nFULL:0#LAST| | | | | | | |\r\n");
  }
  // Arguments are taken by value, so prepending --data-dir leaves the caller's list unchanged and
  // every call reads the fixture's data.
  TCliResult Cli(std::vector<std::string> args) {
    args.insert(args.begin(), {"--data-dir", Dir.Path().string()});
    return RunCli(Dir.Path(), args);
  }
  TTempDir Dir;
};

TEST_F(TScenarioCliTest, RunPrintsTheStakesAndBacktestTheJournalAndSummary) {
  const TCliResult run = Cli({"run", (Dir / "s.lsc").string()});
  ASSERT_EQ(run.Code, 0) << run.Err;
  // Stakes are printed for the draw after the last imported one, so each stake line starts with
  // the history's draw count plus one and a tab.
  const std::string next = std::to_string(RealDrawCount() + 1);
  EXPECT_NE(run.Out.find(next + "\t"), std::string::npos);
  EXPECT_NE(run.Out.find("\t01.001: seen sums @ FULL#FIRST + TMF#SUMS:50#CMV:1#SF:1\n"), std::string::npos);
  // The LAST line stakes 25..30, the six highest numbers of the generated 20..30 list.
  EXPECT_NE(run.Out.find(next + "\t25;26;27;28;29;30\t02.000:@ FULL#LAST\n"), std::string::npos);

  // Thirty passes with two scenario lines each give 60 stakes, and all of them are checked against
  // the drawn results.
  const TCliResult test = Cli({"backtest", (Dir / "s.lsc").string(), "--draws", "30"});
  ASSERT_EQ(test.Code, 0) << test.Err;
  EXPECT_NE(test.Out.find("### ЗАПУСК СЦЕНАРИЯ"), std::string::npos);
  EXPECT_NE(test.Out.find("=== Выполнение сценария для смещения 000030"), std::string::npos);
  EXPECT_NE(test.Out.find("\npasses: 30\nstakes: 60\nchecked: 60\nmatches: "), std::string::npos);
  // The figures use a comma decimal separator. Each is 60 stakes times a match probability: 60 ·
  // 6096454 / 13983816 ≈ 26.16 for no match, and 60 · 5775588 / 13983816 ≈ 24.78 for one.
  EXPECT_NE(test.Out.find("\nexpected matches: 26,16 24,78 7,94 1,06 0,06 0,00 0,00\n"), std::string::npos);
  // Comparing find with rfind means the closing header appears at most once.
  EXPECT_EQ(test.Out.find("### ЗАВЕРШЕНИЕ СЦЕНАРИЯ"), test.Out.rfind("### ЗАВЕРШЕНИЕ СЦЕНАРИЯ"));

  const TCliResult quiet = Cli({"backtest", (Dir / "s.lsc").string(), "--draws", "2", "--summary-only"});
  // rfind starting at position 0 only matches at the very start, so with --summary-only the output
  // begins with the summary and prints no journal before it.
  EXPECT_EQ(quiet.Out.rfind("passes: 2\n", 0), 0u);
}

TEST_F(TScenarioCliTest, FailuresAndWrongCalls) {
  const TCliResult missing = Cli({"run", (Dir / "missing.lsc").string()});
  EXPECT_EQ(missing.Code, 1);
  EXPECT_NE(missing.Err.find("Ошибка чтения файла"), std::string::npos);

  // ZZZZ:10 is not a known statistics method. The backtest writes an {ERROR} line to the journal
  // on stdout, names the method on stderr and exits with 1.
  WriteFileBytes(Dir / "bad.lsc", "FULL:0#FIRST|TSD1#ZZZZ:10#LNO:#SF:1| | | | | | |\r\n");
  const TCliResult bad = Cli({"backtest", (Dir / "bad.lsc").string(), "--draws", "3"});
  EXPECT_EQ(bad.Code, 1);
  EXPECT_NE(bad.Out.find("{ERROR} Метод расчета статистики \"ZZZZ:10\" на найден!"), std::string::npos);
  EXPECT_NE(bad.Err.find("ZZZZ"), std::string::npos);

  // Wrong calls exit with 2: backtest without --draws, a draw count beyond the history, and run
  // without a scenario file.
  EXPECT_EQ(Cli({"backtest", (Dir / "s.lsc").string()}).Code, 2);
  EXPECT_EQ(Cli({"backtest", (Dir / "s.lsc").string(), "--draws", "999999"}).Code, 2);
  EXPECT_EQ(Cli({"run"}).Code, 2);
}

}  // namespace

}  // namespace numvex::testing
