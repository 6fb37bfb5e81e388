// Text logs of checked stakes, one file per match count, and their deletion.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

#include "core/NumvexUtils.h"

namespace numvex {

/// A log file grown past this size is deleted before the next line goes in (256 MiB).
constexpr std::uintmax_t StakeLogLimit = 268435456;

/// "Numvex_6aus49-%d.log" in the folder, with the match count.
std::filesystem::path StakeLogPath(const std::filesystem::path& folder, int matches);

/// The line of a checked stake, without its line end: "yyyy.mm.dd hh:nn:ss: Тираж № …".
std::string StakeLogLine(const TStakeRec& rec, const std::string& timeText);
/// The local time as "yyyy.mm.dd hh:nn:ss".
std::string LogTimeText(std::time_t time);

/// Appends the lines of one checking pass, keeping each file open while the pass runs. A failure is
/// handed to report once per file (the message of the program) and the pass goes on without that file.
class TStakeLogWriter {
 public:
  TStakeLogWriter(std::filesystem::path folder, std::function<void(const std::string&)> report);
  ~TStakeLogWriter();
  TStakeLogWriter(const TStakeLogWriter&) = delete;
  TStakeLogWriter& operator=(const TStakeLogWriter&) = delete;

  void Write(const TStakeRec& rec);

 private:
  struct TLogFile {
    std::FILE* File = nullptr;
    std::uintmax_t Size = 0;
    bool Failed = false;
  };
  bool OpenLog(TLogFile& log, const std::filesystem::path& path);
  void CloseLog(TLogFile& log);

  std::filesystem::path FFolder;
  std::function<void(const std::string&)> FReport;
  TLogFile FLogs[DrawSize + 1];
  std::string FTime;
  std::time_t FTimeStamp = -1;
};

/// What a deletion of files reports: a summary, the details per file and whether every file went.
struct TDeletionReport {
  int Found = 0;
  std::string Summary;
  std::string Details;
  bool Success = true;
};

/// Deletes every "Numvex_6aus49-N.log" (N any whole number) of the folder.
TDeletionReport DeleteStakeLogs(const std::filesystem::path& folder);

}  // namespace numvex
