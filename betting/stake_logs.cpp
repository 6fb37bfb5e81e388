// Text logs of checked stakes, one file per match count, and their deletion.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/stake_logs.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <regex>

#include "betting/stakes.h"
#include "core/draw_helpers.h"
#include "support/format.h"
#include "support/translation.h"

namespace numvex {

namespace {

// The system text of an errno value, shown in the reports.
std::string ErrorText(int error) { return std::strerror(error); }

}  // namespace

std::filesystem::path StakeLogPath(const std::filesystem::path& folder, int matches) {
  // One file per match count: matches 3 gives "Numvex_6aus49-3.log" in the folder.
  return folder / Format("Numvex_6aus49-%d.log", {matches});
}

std::string StakeLogLine(const TStakeRec& rec, const std::string& timeText) {
  return timeText + ": " +
         Format("Тираж № %s. Ставка: \"%s\" [%s] {%d}. Результаты тиража: [%s]. Совпадений: %d. Профит: %s.",
                {std::to_string(rec.DrawNumber), rec.Comment.Str(), StakeNumsToText(rec.Numbers, ";"), rec.SampleSize,
                 DrawResultText(rec), rec.Matches.Count, MoneyText(rec.Profit)});
}

std::string LogTimeText(std::time_t time) {
  std::tm local{};
  // localtime_r fills local rather than a shared static buffer.
  localtime_r(&time, &local);
  // 32 bytes hold the 19 characters of the format and the terminator for four-digit years.
  char text[32];
  std::strftime(text, sizeof text, "%Y.%m.%d %H:%M:%S", &local);
  return text;
}

TStakeLogWriter::TStakeLogWriter(std::filesystem::path folder, std::function<void(const std::string&)> report)
    : FFolder(std::move(folder)), FReport(std::move(report)) {}

TStakeLogWriter::~TStakeLogWriter() {
  for (TLogFile& log : FLogs) CloseLog(log);
}

// File is reset so a later close, as in the destructor after a failure, does nothing.
void TStakeLogWriter::CloseLog(TLogFile& log) {
  if (log.File) std::fclose(log.File);
  log.File = nullptr;
}

// Deletes a file past the limit first (a failed delete is reported and logging goes on), then
// opens the file for appending.
bool TStakeLogWriter::OpenLog(TLogFile& log, const std::filesystem::path& path) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  // A size that cannot be read, as for a file not made yet, counts as 0.
  log.Size = ec ? 0 : size;
  if (!ec && size > StakeLogLimit) {
    // If removal fails the report carries errno, and the file is still opened for appending, so it
    // keeps growing.
    if (std::remove(path.c_str()) == 0)
      log.Size = 0;
    else
      FReport(
          Format(TranslateText("numvex", "Ошибка удаления файла \"%s\"!\r\r%s"), {path.string(), ErrorText(errno)}));
  }
  // Binary append writes the "\r\n" line ends unchanged.
  log.File = std::fopen(path.c_str(), "ab");
  return log.File != nullptr;
}

void TStakeLogWriter::Write(const TStakeRec& rec) {
  const int matches = rec.Matches.Count;
  // Match counts outside 0..DrawSize have no slot in FLogs.
  if (matches < 0 || matches > DrawSize) return;
  TLogFile& log = FLogs[matches];
  // A failed file is skipped for the rest of the pass, so its error is reported once.
  if (log.Failed) return;
  const std::filesystem::path path = StakeLogPath(FFolder, matches);
  // Size grows with each line; past the limit the handle is closed so OpenLog checks the size
  // again and deletes the file.
  if (log.File && log.Size > StakeLogLimit) CloseLog(log);
  // Cleared so a failure that sets no errno falls back to EIO below.
  errno = 0;
  // Opens only when no handle is held.
  bool written = log.File || OpenLog(log, path);
  if (written) {
    const std::time_t now = std::time(nullptr);
    // The time text is rebuilt only when the second changes; lines written in the same second
    // share it.
    if (now != FTimeStamp) {
      FTimeStamp = now;
      FTime = LogTimeText(now);
    }
    const std::string line = StakeLogLine(rec, FTime) + "\r\n";
    // Each line is flushed at once; a short write or a failed flush counts as a failure.
    written = std::fwrite(line.data(), 1, line.size(), log.File) == line.size() && std::fflush(log.File) == 0;
    log.Size += line.size();
  }
  if (!written) {
    log.Failed = true;
    CloseLog(log);
    FReport(Format(TranslateText("numvex", "Ошибка записи в файл \"%s\"!\r\r%s"),
                   {path.string(), ErrorText(errno ? errno : EIO)}));
  }
}

TDeletionReport DeleteStakeLogs(const std::filesystem::path& folder) {
  // "-?" also matches a negative count such as "Numvex_6aus49--1.log", the name StakeLogPath gives
  // a negative match count.
  static const std::regex LogName(R"(Numvex_6aus49--?[0-9]+\.log)");
  TDeletionReport report;
  int deleted = 0;
  std::error_code ec;
  // An error opening or advancing the listing ends the loop; the summary counts only the files
  // seen.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!std::regex_match(name, LogName)) continue;
    ++report.Found;
    std::error_code removeError;
    if (std::filesystem::remove(it->path(), removeError)) {
      ++deleted;
      report.Details += Format(TranslateText("numvex", "%s: удален\r"), {name});
    } else {
      report.Success = false;
      report.Details += Format(TranslateText("numvex", "%s: ошибка удаления (%s)\r"), {name, removeError.message()});
    }
  }
  report.Summary = Format(TranslateText("numvex", "Удалено файлов журналов: %d из %d."), {deleted, report.Found});
  // Drops the "\r" that ends the last detail line.
  if (!report.Details.empty()) report.Details.pop_back();
  return report;
}

}  // namespace numvex
