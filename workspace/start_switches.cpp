// Command-line switches and the wait for an older instance.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/start_switches.h"

#include <unistd.h>

#include <cctype>
#include <system_error>

#include "support/text_encoding.h"

namespace numvex {

bool MatchesSwitch(std::string_view argument, std::string_view word) {
  for (std::string_view prefix : {"--", "-", "/", "\\"}) {
    if (argument.substr(0, prefix.size()) == prefix && SameText(argument.substr(prefix.size()), word)) return true;
  }
  return SameText(argument, word);
}

TStartSwitches ParseStartSwitches(const std::vector<std::string>& arguments) {
  TStartSwitches result;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument.rfind("--data-dir=", 0) == 0) {
      result.DataDir = argument.substr(11);
    } else if (argument == "--data-dir" && i + 1 < arguments.size()) {
      result.DataDir = arguments[++i];
    } else {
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
  for (std::filesystem::directory_iterator it("/proc", ec), end; !ec && it != end; it.increment(ec)) {
    const std::string pid = it->path().filename().string();
    if (pid.empty() || !std::isdigit(static_cast<unsigned char>(pid[0])) || pid == self) continue;
    std::error_code linkError;
    const std::filesystem::path exe = std::filesystem::read_symlink(it->path() / "exe", linkError);
    if (linkError) continue;
    std::string name = exe.filename().string();
    // A replaced executable reads "<name> (deleted)".
    if (const auto cut = name.find(" (deleted)"); cut != std::string::npos) name.erase(cut);
    if (name == executableName) return true;
  }
  return false;
}

bool WaitForOtherInstances(const std::string& executableName, const std::function<void()>& wait) {
  constexpr int MaxChecks = 601;
  for (int check = 0; check < MaxChecks; ++check) {
    if (!OtherInstanceRunning(executableName)) return true;
    if (wait) wait();
  }
  return !OtherInstanceRunning(executableName);
}

}  // namespace numvex
