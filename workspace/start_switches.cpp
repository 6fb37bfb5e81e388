// Command-line switches and the wait for an older instance.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/start_switches.h"

#include <unistd.h>

#include <cctype>
#include <charconv>
#include <system_error>

#include "support/text_encoding.h"

namespace numvex {

// Any of the four prefixes followed by word matches, and so does the bare word: "--restart",
// "/RESTART" and "restart" all select "restart".
bool MatchesSwitch(std::string_view argument, std::string_view word) {
  for (std::string_view prefix : {"--", "-", "/", "\\"}) {
    if (argument.substr(0, prefix.size()) == prefix && SameText(argument.substr(prefix.size()), word)) return true;
  }
  return SameText(argument, word);
}

namespace {

// "restart=<pid>" after any switch prefix: the process id, or nothing.
std::optional<long> RestartPidOf(std::string_view argument) {
  const std::size_t equals = argument.find('=');
  // The part before '=' must itself be a restart switch. "--restart=1234" gives 1234, while
  // "--restart=", "--restart=12x" and "--restart=0" give none.
  if (equals == std::string_view::npos || !MatchesSwitch(argument.substr(0, equals), "restart")) return std::nullopt;
  const std::string_view digits = argument.substr(equals + 1);
  long pid = 0;
  const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
  if (digits.empty() || error != std::errc() || stop != digits.data() + digits.size() || pid <= 0) return std::nullopt;
  return pid;
}

std::string ExecutableNameOf(const std::filesystem::path& processFolder) {
  std::error_code linkError;
  // Reads the target of the exe link in the process folder and keeps only its file name.
  std::string name = std::filesystem::read_symlink(processFolder / "exe", linkError).filename().string();
  // A replaced executable reads "<name> (deleted)".
  if (const auto cut = name.find(" (deleted)"); cut != std::string::npos) name.erase(cut);
  // Any link error, such as a process that has ended, yields an empty name.
  return linkError ? std::string() : name;
}

// Calls running up to 601 times, with a wait after each, and then once more, so a process that
// ends during the last wait still counts as ended. With no wait given, the checks run back to
// back.
bool WaitWhile(const std::function<bool()>& running, const std::function<void()>& wait) {
  constexpr int MaxChecks = 601;
  for (int check = 0; check < MaxChecks; ++check) {
    if (!running()) return true;
    if (wait) wait();
  }
  return !running();
}

}  // namespace

TStartSwitches ParseStartSwitches(const std::vector<std::string>& arguments) {
  TStartSwitches result;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // The restart=pid form is tested first; an argument such as "--restart=abc" falls through and
    // matches none of the plain switches.
    if (const std::optional<long> pid = RestartPidOf(argument)) {
      result.Restart = true;
      result.RestartPid = pid;
    } else if (argument.rfind("--data-dir=", 0) == 0) {
      // 11 is the length of "--data-dir=", so "--data-dir=/x" gives "/x".
      result.DataDir = argument.substr(11);
    } else if (argument == "--data-dir" && i + 1 < arguments.size()) {
      // Consumes the next argument as the folder; a trailing "--data-dir" with nothing after it
      // reaches the last branch and sets nothing.
      result.DataDir = arguments[++i];
    } else {
      // The flags are or-ed, so a later argument never clears a flag set earlier.
      result.Restart |= MatchesSwitch(argument, "restart");
      result.LoadOnly |= MatchesSwitch(argument, "loadonly");
      result.FullRecreate |= MatchesSwitch(argument, "fullrecreate");
      result.FullRefresh |= MatchesSwitch(argument, "fullrefresh");
      result.NoLanguage |= MatchesSwitch(argument, "no-language");
    }
  }
  return result;
}

bool OtherInstanceRunning(const std::string& executableName) {
  const std::string self = std::to_string(getpid());
  std::error_code ec;
  // Entries whose names start with a digit are taken as process folders. This process is skipped,
  // and an error while listing ends the scan with false.
  for (std::filesystem::directory_iterator it("/proc", ec), end; !ec && it != end; it.increment(ec)) {
    const std::string pid = it->path().filename().string();
    if (pid.empty() || !std::isdigit(static_cast<unsigned char>(pid[0])) || pid == self) continue;
    if (ExecutableNameOf(it->path()) == executableName) return true;
  }
  return false;
}

bool WaitForOtherInstances(const std::string& executableName, const std::function<void()>& wait) {
  return WaitWhile([&] { return OtherInstanceRunning(executableName); }, wait);
}

bool ProcessRunning(long pid, const std::string& executableName) {
  // A pid of 0 or below gives false without looking in /proc.
  return pid > 0 && ExecutableNameOf("/proc/" + std::to_string(pid)) == executableName;
}

bool WaitForProcessEnd(long pid, const std::string& executableName, const std::function<void()>& wait) {
  return WaitWhile([&] { return ProcessRunning(pid, executableName); }, wait);
}

// Drops both the plain and the pid forms of restart, then appends one: {"--loadonly", "/restart"}
// with pid 77 gives {"--loadonly", "--restart=77"}.
std::vector<std::string> RestartArguments(const std::vector<std::string>& arguments, long pid) {
  std::vector<std::string> result;
  for (const std::string& argument : arguments)
    if (!MatchesSwitch(argument, "restart") && !RestartPidOf(argument)) result.push_back(argument);
  result.push_back("--restart=" + std::to_string(pid));
  return result;
}

}  // namespace numvex
