/*
 * Checks that RunInitialisation asks about or runs the download at start according to the layout's
 * mode and the start switches. TStart wires one run over an empty temporary folder. It feeds
 * scripted answers to the recording host, counts how often the download command runs, and counts
 * the download questions among the host's messages. Each case uses its own TStart, so no state
 * carries over between runs.
 */
#include "workspace/main_flow.h"

#include <gtest/gtest.h>

#include "support/recording_host.h"
#include "support_lib/test_data.h"
#include "workspace/workspace.h"

namespace numvex {
namespace {

using numvex::testing::TTempDir;

// One start of the program over an empty folder with the download command counting its runs.
struct TStart {
  TTempDir Dir;
  TRecordingHost Host;
  TWorkspace Workspace{Host, TDataFolder(Dir.Path())};
  TExclusiveLock Lock;
  int Downloads = 0;

  // The answers are queued before the run, so each question the run asks takes the next answer.
  TStartupResult Run(int downloadOnStart, const TStartSwitches& switches, std::initializer_list<bool> answers) {
    Host.ScriptAnswers(answers);
    TMainLayout layout;
    layout.DownloadDrawsOnStart = downloadOnStart;
    TStartupCommands commands;
    commands.DownloadDraws = [this] { ++Downloads; };
    return RunInitialisation(Workspace, Lock, switches, layout, Dir / "no-history.csv", commands);
  }
  int DownloadQuestions() const {
    int count = 0;
    // Only questions whose text equals DownloadOnStartQuestion are counted.
    for (const std::string& text : Host.MessagesOf(TMessageKind::Question)) count += text == DownloadOnStartQuestion;
    return count;
  }
};

TEST(RunInitialisation, DownloadOnStartFollowsItsMode) {
  struct TCase {
    int Mode;
    std::initializer_list<bool> Answers;
    int Questions;
    int Downloads;
  };
  // Mode 0 asks and downloads only on a yes, mode 1 downloads without asking, and mode 2 neither
  // asks nor downloads.
  const TCase cases[] = {
      {0, {true}, 1, 1},  // asked at every start, the first one too
      {0, {false}, 1, 0},
      {1, {}, 0, 1},
      {2, {}, 0, 0},
  };
  for (const TCase& c : cases) {
    TStart start;
    EXPECT_EQ(start.Run(c.Mode, {}, c.Answers), TStartupResult::Ready);
    EXPECT_EQ(start.DownloadQuestions(), c.Questions) << "mode " << c.Mode;
    EXPECT_EQ(start.Downloads, c.Downloads) << "mode " << c.Mode;
  }
}

TEST(RunInitialisation, LoadOnlyDownloadsWithoutAskingAndEnds) {
  TStartSwitches loadOnly;
  loadOnly.LoadOnly = true;
  TStart start;
  // LoadOnly downloads even in mode 2, asks nothing, and ends the start with Quit.
  EXPECT_EQ(start.Run(2, loadOnly, {}), TStartupResult::Quit);
  EXPECT_EQ(start.Downloads, 1);
  EXPECT_EQ(start.DownloadQuestions(), 0);
}

}  // namespace
}  // namespace numvex
