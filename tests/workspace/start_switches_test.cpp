/*
 * Checks how start arguments are parsed and rebuilt for a restart, and how the program waits for
 * another process to end. The parser accepts the switch forms shown in the cases. RestartArguments
 * drops every restart switch and appends one carrying the given process id. ProcessRunning matches
 * both the id and the executable name, and WaitForProcessEnd calls a callback on each wait.
 */
#include "workspace/start_switches.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace numvex {
namespace {

// The name comes from the link Linux keeps for the running program's file, so it matches the name
// ProcessRunning checks.
std::string OwnExecutableName() { return std::filesystem::read_symlink("/proc/self/exe").filename().string(); }

TEST(StartSwitches, RestartNamesTheProcessToWaitFor) {
  // "/restart" and an upper-case "--NO-LANGUAGE" are both accepted; a bare restart switch names no
  // process.
  const TStartSwitches plain = ParseStartSwitches({"/restart", "--NO-LANGUAGE"});
  EXPECT_TRUE(plain.Restart);
  EXPECT_FALSE(plain.RestartPid);
  EXPECT_TRUE(plain.NoLanguage);
  const TStartSwitches byId = ParseStartSwitches({"--restart=4711", "--data-dir", "/tmp/x"});
  EXPECT_TRUE(byId.Restart);
  EXPECT_EQ(byId.RestartPid, 4711);
  EXPECT_EQ(byId.DataDir, "/tmp/x");
  // An empty, negative or non-numeric id, or a wrong prefix, sets neither Restart nor RestartPid.
  for (const char* wrong : {"--restart=", "--restart=-5", "--restart=12x", "xrestart=12"}) {
    EXPECT_FALSE(ParseStartSwitches({wrong}).RestartPid) << wrong;
    EXPECT_FALSE(ParseStartSwitches({wrong}).Restart) << wrong;
  }
  // Every restart form, including bare "restart", is removed, the other arguments keep their
  // order, and "--restart=99" is appended.
  EXPECT_EQ(RestartArguments({"--data-dir", "/d", "restart", "--restart=12", "-no-language"}, 99),
            (std::vector<std::string>{"--data-dir", "/d", "-no-language", "--restart=99"}));
}

TEST(StartSwitches, WaitsForTheProcessByItsId) {
  const std::string self = OwnExecutableName();
  EXPECT_TRUE(ProcessRunning(getpid(), self));
  EXPECT_FALSE(ProcessRunning(getpid(), "Numvex_6aus49"));  // an id reused by another program does not count
  const pid_t child = fork();
  // The child exits at once and is reaped by waitpid, so its id no longer names a running process.
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  int waits = 0;
  // A process that has already ended returns true without calling the wait callback.
  EXPECT_TRUE(WaitForProcessEnd(child, self, [&] { ++waits; }));
  EXPECT_EQ(waits, 0);
  // Waiting for the test's own process calls the callback 601 times and then gives up with false.
  EXPECT_FALSE(WaitForProcessEnd(getpid(), self, [&] { ++waits; }));
  EXPECT_EQ(waits, 601);
}

}  // namespace
}  // namespace numvex
