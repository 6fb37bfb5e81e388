// numvex-cli run as a real process by the tests: arguments in; exit code, output and peak memory out.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support_lib/test_data.h"

namespace numvex::testing {

/// The numvex-cli that the build made beside these tests.
inline std::filesystem::path CliProgram() { return NUMVEX_CLI; }

/// A finished run.
struct TCliResult {
  int Code = -1;    ///< exit code; 128 + signal when a signal ended it
  std::string Out;  ///< standard output
  std::string Err;  ///< standard error
  long PeakMemoryKb = 0;
};

/// A started run whose standard output and error go to files of the folder.
class TCliProcess {
 public:
  /// beforeExec runs in the child, before the program starts (limits, signals).
  TCliProcess(const std::filesystem::path& folder, const std::vector<std::string>& args,
              const std::function<void()>& beforeExec = {}, int stdoutFd = -1)
      : FOutFile(folder / ("out-" + std::to_string(Counter()))),
        FErrFile(folder / ("err-" + std::to_string(Counter()))) {
    std::vector<std::string> argv = {CliProgram().string()};
    argv.insert(argv.end(), args.begin(), args.end());
    FPid = fork();
    if (FPid != 0) return;
    const int out = stdoutFd >= 0 ? stdoutFd : open(FOutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(FErrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int in = open("/dev/null", O_RDONLY);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    if (beforeExec) beforeExec();
    std::vector<char*> raw;
    for (auto& arg : argv) raw.push_back(arg.data());
    raw.push_back(nullptr);
    execv(raw[0], raw.data());
    _exit(127);
  }

  /// Waits for the end of the run.
  TCliResult Wait() {
    TCliResult result;
    int status = 0;
    rusage usage{};
    while (wait4(FPid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    result.Code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.Out = ReadFileBytes(FOutFile);
    result.Err = ReadFileBytes(FErrFile);
    result.PeakMemoryKb = usage.ru_maxrss;
    return result;
  }

 private:
  static int Counter() {
    static int next = 0;
    return next++;
  }

  std::filesystem::path FOutFile;
  std::filesystem::path FErrFile;
  pid_t FPid = -1;
};

/// Runs numvex-cli to its end.
inline TCliResult RunCli(const std::filesystem::path& folder, const std::vector<std::string>& args,
                         const std::function<void()>& beforeExec = {}) {
  return TCliProcess(folder, args, beforeExec).Wait();
}

}  // namespace numvex::testing
