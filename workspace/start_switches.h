// Command-line switches of the desktop program and the wait for an older instance.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/exclusive_lock.h"

namespace numvex {

/// The switches given to the program.
struct TStartSwitches {
  bool Restart = false;                          ///< wait for another instance of the same executable to end
  std::optional<long> RestartPid;                ///< "--restart=PID": wait for that process alone
  bool LoadOnly = false;                         ///< download new draws at start, then end
  bool FullRecreate = false;                     ///< rebuild every full-set file, then end
  bool FullRefresh = false;                      ///< build the missing full-set files, then end
  bool NoLanguage = false;                       ///< interface language forced to Russian
  std::optional<std::filesystem::path> DataDir;  ///< --data-dir DIR

  /// With any of these the systems tab and the online catalogue are not set up.
  bool BatchRun() const { return LoadOnly || FullRecreate || FullRefresh; }
};

/// Whether the argument selects the switch: the word itself or the word after "-", "--", "/" or
/// a backslash, letter case ignored.
bool MatchesSwitch(std::string_view argument, std::string_view word);

/// Reads the switches of the arguments (without the program name); unknown arguments are ignored.
TStartSwitches ParseStartSwitches(const std::vector<std::string>& arguments);

/// Whether another process (not this one) runs from an executable with that file name, read from
/// /proc/<pid>/exe.
bool OtherInstanceRunning(const std::string& executableName);

/// Waits while another instance runs: checks, lets pending events run for 100 ms (wait), at most
/// 601 times. True when no other instance runs any more.
bool WaitForOtherInstances(const std::string& executableName, const std::function<void()>& wait);

/// Whether the process pid runs from an executable with that file name (a reused id of another
/// program does not count).
bool ProcessRunning(long pid, const std::string& executableName);
/// The same wait for the one process that restarted this program.
bool WaitForProcessEnd(long pid, const std::string& executableName, const std::function<void()>& wait);
/// The arguments of a restarted program: these without any "restart" switch, plus "--restart=<pid>".
std::vector<std::string> RestartArguments(const std::vector<std::string>& arguments, long pid);

}  // namespace numvex
