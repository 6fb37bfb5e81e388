// numvex-cli as a user's scripts run it: real processes on one data folder, odd targets and files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "cli/cli_process.h"
#include "support/exclusive_lock.h"

namespace numvex::testing {
namespace {

using namespace std::chrono_literals;

constexpr const char* HeldFolderMessage = "Невозможно получить монопольный доступ к файлам данных!\n";

std::string DrawLine(int number) { return std::to_string(number) + ";\"2024-04-03\";5;12;19;27;33;44;7\r\n"; }

/// A data folder beside the files a test writes; the commands run on it.
struct TCliTest : ::testing::Test {
  TTempDir Dir;
  std::filesystem::path Data = Dir / "data";

  /// numvex-cli --data-dir Data args...
  TCliResult Cli(std::vector<std::string> args, const std::function<void()>& beforeExec = {}) {
    args.insert(args.begin(), {"--data-dir", Data.string()});
    return RunCli(Dir.Path(), args, beforeExec);
  }
  TCliProcess Start(std::vector<std::string> args) {
    args.insert(args.begin(), {"--data-dir", Data.string()});
    return TCliProcess(Dir.Path(), args);
  }
  /// An archive of the draws numbered 1..count.
  void ImportDraws(int count) {
    std::string text;
    for (int number = 1; number <= count; ++number) text += DrawLine(number);
    WriteFileBytes(Dir / "first.csv", text);
    ASSERT_EQ(Cli({"import-csv", (Dir / "first.csv").string()}).Code, 0);
  }
  std::string Archive() { return ReadFileBytes(Data / "Numvex_6aus49.ldr"); }
};

// Two imports at the same moment: the second waits for the first and both draws are kept.
TEST_F(TCliTest, TwoWritersOnOneFolderLoseNothing) {
  ImportDraws(2);
  for (int round = 0; round < 4; ++round) {
    const int a = 3 + 2 * round;
    WriteFileBytes(Dir / "a.csv", DrawLine(a));
    WriteFileBytes(Dir / "b.csv", DrawLine(a + 1));
    TCliProcess first = Start({"import-csv", (Dir / "a.csv").string()});
    TCliProcess second = Start({"import-csv", (Dir / "b.csv").string()});
    EXPECT_EQ(first.Wait().Code, 0);
    EXPECT_EQ(second.Wait().Code, 0);
    EXPECT_EQ(Archive().size(), static_cast<std::size_t>(a + 1) * 24) << "round " << round;
  }
}

// While another program holds the folder, a writer waits a few seconds, then refuses with the
// second-program message; readers go on; a holder that lets go in time lets the writer in.
TEST_F(TCliTest, HeldFolderMakesWritersWaitThenRefuse) {
  ImportDraws(2);
  const std::string before = Archive();
  WriteFileBytes(Dir / "a.csv", DrawLine(3));
  TExclusiveLock desktop;
  ASSERT_TRUE(desktop.Acquire(Data / "Numvex_6aus49.lsk"));

  const TCliResult refused = Cli({"import-csv", (Dir / "a.csv").string()});
  EXPECT_EQ(refused.Code, 1);
  EXPECT_TRUE(refused.Err.starts_with(HeldFolderMessage)) << refused.Err;
  EXPECT_EQ(refused.Out, "");
  EXPECT_EQ(Archive(), before);
  EXPECT_EQ(Cli({"draws"}).Out.size(), 2 * (DrawLine(1).size() - 1));  // a reader needs no lock

  TCliProcess waiting = Start({"import-csv", (Dir / "a.csv").string()});
  std::this_thread::sleep_for(500ms);
  desktop.Release();
  const TCliResult admitted = waiting.Wait();
  EXPECT_EQ(admitted.Code, 0) << admitted.Err;
  EXPECT_EQ(admitted.Out, "imported: 1\narchive: 3\n");
}

// "-" is standard output; the counts then go to standard error. A FIFO and a link whose target
// does not exist yet are written, never replaced.
TEST_F(TCliTest, ResultsGoToStandardOutputFifosAndLinks) {
  ImportDraws(3);
  WriteFileBytes(Dir / "in.lcv", "1;2;3;4;5;6\n7;8;9;10;11;12\n");
  struct TCase {
    std::vector<std::string> Args;
    std::string Out;
    std::string Err;
  };
  const std::vector<TCase> cases = {
      {{"export-csv", "-"}, DrawLine(1) + DrawLine(2) + DrawLine(3), "exported: 3\n"},
      {{"gen", "--mode", "2", "--params", "1;2;3;4;5;6", "--out", "-"}, "1;2;3;4;5;6\r\n", "combinations: 1\n"},
      {{"filter", "--in", (Dir / "in.lcv").string(), "--exclude-draws", "1", "--out", "-"},
       "1;2;3;4;5;6\r\n7;8;9;10;11;12\r\n",
       "Последние тиражи\t1\t2\ncombinations: 2\n"},
  };
  for (const TCase& c : cases) {
    const TCliResult result = Cli(c.Args);
    EXPECT_EQ(result.Code, 0) << c.Args[0] << result.Err;
    EXPECT_EQ(result.Out, c.Out) << c.Args[0];
    EXPECT_EQ(result.Err, c.Err) << c.Args[0];
  }

  ASSERT_EQ(mkfifo((Dir / "fifo").c_str(), 0600), 0);
  std::string fromFifo;
  std::thread reader([&] {
    std::ifstream in(Dir / "fifo", std::ios::binary);
    fromFifo.assign(std::istreambuf_iterator<char>(in), {});
  });
  EXPECT_EQ(Cli({"export-csv", (Dir / "fifo").string()}).Out, "exported: 3\n");
  reader.join();
  EXPECT_EQ(fromFifo, DrawLine(1) + DrawLine(2) + DrawLine(3));
  EXPECT_EQ(std::filesystem::status(Dir / "fifo").type(), std::filesystem::file_type::fifo);

  std::filesystem::create_symlink("later.lcv", Dir / "link.lcv");
  EXPECT_EQ(Cli({"gen", "--mode", "2", "--params", "1;2;3;4;5;6", "--out", (Dir / "link.lcv").string()}).Code, 0);
  EXPECT_TRUE(std::filesystem::is_symlink(Dir / "link.lcv"));
  EXPECT_EQ(ReadFileBytes(Dir / "later.lcv"), "1;2;3;4;5;6\r\n");
}

// A reader of standard output that goes away early ends the command with a message and exit 1.
TEST_F(TCliTest, ReaderThatLeavesIsReported) {
  ImportDraws(20000);
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  TCliProcess exporting(
      Dir.Path(), {"--data-dir", Data.string(), "export-csv", "-"}, [&] { close(pipeEnds[0]); }, pipeEnds[1]);
  close(pipeEnds[1]);
  char first[16];
  ASSERT_GT(read(pipeEnds[0], first, sizeof first), 0);
  close(pipeEnds[0]);  // as "| head -c 16" does
  const TCliResult result = exporting.Wait();
  EXPECT_EQ(result.Code, 1);
  EXPECT_NE(result.Err.find("standard output could not be written"), std::string::npos) << result.Err;
  EXPECT_EQ(result.Err.find("exported"), std::string::npos) << result.Err;
}

// Settings and layout files that cannot be read are told; the command works with the defaults
// and neither file changes. A file of garbage reads as an empty one.
TEST_F(TCliTest, UnreadableSettingsAndLayoutDoNotStopCommands) {
  ImportDraws(3);
  struct TCase {
    const char* Name;
    std::function<void(const std::filesystem::path&)> Make;
    bool Told;
  };
  const std::vector<TCase> cases = {
      {"folder", [](const auto& path) { std::filesystem::create_directory(path); }, true},
      {"mode 000",
       [](const auto& path) {
         WriteFileBytes(path, "[TFormMain]\nDrawsStatLen=5\n");
         chmod(path.c_str(), 0);
       },
       geteuid() != 0},  // permissions do not bind the superuser
      {"garbage", [](const auto& path) { WriteFileBytes(path, std::string("\xFF\x01[[=\n\0\0=", 9)); }, false},
  };
  for (const TCase& c : cases) {
    for (const char* file : {"Numvex_6aus49.ini", "Numvex_6aus49.frm"}) {
      c.Make(Data / file);
      const TCliResult result = Cli({"draws", "--last", "1"});
      EXPECT_EQ(result.Code, 0) << c.Name << ' ' << file << result.Err;
      EXPECT_EQ(result.Out, "3;\"2024-04-03\";5;12;19;27;33;44;7\n") << c.Name << ' ' << file;
      const char* told = std::string(file).ends_with(".ini") ? "Ошибка чтения файла конфигурации!\n\n"
                                                             : "Ошибка загрузки параметров программы!\n\n";
      EXPECT_EQ(result.Err.starts_with(told), c.Told) << c.Name << ' ' << file << result.Err;
      EXPECT_EQ(Cli({"stats", "EVEN", "--len", "2"}).Code, 0) << c.Name << ' ' << file;
      chmod((Data / file).c_str(), 0644);
      std::filesystem::remove_all(Data / file);
    }
  }
}

// Each step prints its own caption, values and count, also on an empty list.
TEST_F(TCliTest, FilterStepsPrintTheirOwnRows) {
  ImportDraws(10);
  WriteFileBytes(Dir / "empty.lcv", "");
  const std::string empty = (Dir / "empty.lcv").string();
  struct TCase {
    std::vector<std::string> Args;
    std::vector<std::string> Values;  // the second column of each step's row
    std::vector<std::string> Counts;  // the third
  };
  const std::vector<TCase> cases = {
      {{"--in", empty, "--keep", "NUMS", "5"}, {"5"}, {"0"}},
      {{"--in", empty, "--exclude-draws", "5", "--keep", "NUMS", "5|12", "--remove", "EVEN", "3:3"},
       {"5", "5; 12", "3:3"},
       {"0", "0", "0"}},
      {{"--keep", "NUMS", "5", "--remove", "NUMS", "5", "--keep", "NUMS", "12"},
       {"5", "5", "12"},
       {"1712304", "0", "0"}},
  };
  for (const TCase& c : cases) {
    std::vector<std::string> args = {"filter"};
    args.insert(args.end(), c.Args.begin(), c.Args.end());
    const TCliResult result = Cli(args);
    EXPECT_EQ(result.Code, 0) << result.Err;
    std::istringstream lines(result.Out);
    for (std::size_t step = 0; step < c.Values.size(); ++step) {
      std::string caption, values, count;
      std::getline(lines, caption, '\t');
      std::getline(lines, values, '\t');
      std::getline(lines, count);
      EXPECT_EQ(values, c.Values[step]) << result.Out;
      EXPECT_EQ(count, c.Counts[step]) << result.Out;
    }
    std::string last;
    std::getline(lines, last);
    EXPECT_EQ(last, "combinations: 0") << result.Out;
  }
}

// An empty folder or file name (an unset shell variable) is a wrong call: nothing is read or written.
TEST_F(TCliTest, EmptyNamesAreWrongCalls) {
  const std::vector<std::vector<std::string>> cases = {
      {"--data-dir", "", "draws"},
      {"--data-dir", "", "import-csv", "x.csv"},
      {"import-csv", ""},
      {"export-csv", ""},
      {"gen", "--out", ""},
      {"gen", "--mode", "4", "--params", ""},
      {"filter", "--in", "", "--exclude-draws", "1"},
      {"filter", "--exclude-draws", "1", "--out", ""},
  };
  for (const auto& args : cases) {
    const TCliResult result = RunCli(Dir.Path(), args);
    EXPECT_EQ(result.Code, 2) << args[0] << ' ' << args[1] << result.Err;
    EXPECT_EQ(result.Out, "");
    EXPECT_NE(result.Err.find("Usage"), std::string::npos) << result.Err;
  }
}

// With the archive not written, standard output claims nothing.
TEST_F(TCliTest, CountsOnlyAfterTheArchiveIsSaved) {
  ImportDraws(100);
  const std::string before = Archive();
  WriteFileBytes(Dir / "a.csv", DrawLine(101));
  // A file size limit just below the new archive's makes its write fail, even for the superuser.
  const TCliResult result = Cli({"import-csv", (Dir / "a.csv").string()}, [size = before.size()] {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{size + 8, size + 8};
    setrlimit(RLIMIT_FSIZE, &limit);
  });
  EXPECT_EQ(result.Code, 1);
  EXPECT_EQ(result.Out, "");
  EXPECT_TRUE(result.Err.starts_with("Ошибка записи в файл тиражей!\n\n")) << result.Err;
  EXPECT_EQ(Archive(), before);
}

// A file from which not one draw could be read is a failure that says why.
TEST_F(TCliTest, FileWithoutADrawFailsWithTheExpectedForm) {
  ImportDraws(2);
  WriteFileBytes(Dir / "web.csv",
                 "Datum,Zahl1,Zahl2,Zahl3,Zahl4,Zahl5,Zahl6,Superzahl\n03.04.2024,5,12,19,27,33,44,7\n");
  const TCliResult result = Cli({"import-csv", (Dir / "web.csv").string()});
  EXPECT_EQ(result.Code, 1);
  EXPECT_EQ(result.Out, "");
  EXPECT_NE(result.Err.find("ни одного тиража"), std::string::npos) << result.Err;
  EXPECT_NE(result.Err.find("\nDatum,Zahl1,Zahl2,Zahl3,Zahl4,Zahl5,Zahl6,Superzahl\n"), std::string::npos)
      << result.Err;
  EXPECT_NE(result.Err.find("1;\"2024-04-03\";5;12;19;27;33;44;7"), std::string::npos) << result.Err;
  EXPECT_EQ(Archive().size(), 2u * 24);
}

// What killed writes left goes at the next write into the data folder or the target's folder.
TEST_F(TCliTest, StaleTemporaryFilesGoAtTheNextWrite) {
  ImportDraws(2);
  std::filesystem::create_directory(Dir / "out");
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(2);
  const auto inData = Data / ".Numvex_6aus49.ldr.numvex-tmp-Ab12Cd";
  const auto inTarget = Dir / "out" / ".big.lcv.numvex-tmp-Ef34Gh";
  for (const auto& stale : {inData, inTarget}) {
    WriteFileBytes(stale, std::string(1000, 'x'));
    std::filesystem::last_write_time(stale, old);
  }
  WriteFileBytes(Dir / "out" / "mine.tmp-Zz99Yy", "a file of the user");
  EXPECT_EQ(Cli({"draws"}).Code, 0);  // a reader leaves them
  EXPECT_TRUE(std::filesystem::exists(inData));
  EXPECT_EQ(Cli({"gen", "--mode", "2", "--params", "1;2;3;4;5;6", "--out", (Dir / "out" / "small.lcv").string()}).Code,
            0);
  EXPECT_FALSE(std::filesystem::exists(inTarget));
  EXPECT_TRUE(std::filesystem::exists(Dir / "out" / "mine.tmp-Zz99Yy"));
  WriteFileBytes(Dir / "a.csv", DrawLine(3));
  EXPECT_EQ(Cli({"import-csv", (Dir / "a.csv").string()}).Code, 0);
  EXPECT_FALSE(std::filesystem::exists(inData));
}

// An import holds the file a few times at most: ten megabytes of blank lines are no large job.
TEST_F(TCliTest, ImportMemoryFollowsTheFileSize) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's own memory hides the program's";
#endif
  ImportDraws(2);
  constexpr std::size_t FileSize = 10 << 20;
  WriteFileBytes(Dir / "blank.csv", std::string(FileSize, '\n') + DrawLine(3));
  const long baseline = Cli({"draws"}).PeakMemoryKb;
  const TCliResult result = Cli({"import-csv", (Dir / "blank.csv").string()});
  EXPECT_EQ(result.Out, "imported: 1\narchive: 3\n");
  EXPECT_LT(result.PeakMemoryKb - baseline, static_cast<long>(4 * FileSize / 1024))
      << result.PeakMemoryKb << " KB against " << baseline << " KB";
}

}  // namespace
}  // namespace numvex::testing
