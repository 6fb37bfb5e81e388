// The run journal of a scenario.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/scenario/script_log.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <vector>

#include "support/format.h"
#include "support/host.h"
#include "support/translation.h"

namespace numvex {

namespace {

// Formats the current local time with strftime; if the text would not fit the 64-byte buffer,
// strftime returns 0 and the result is empty.
std::string TimeText(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[64];
  const std::size_t size = std::strftime(buffer, sizeof buffer, format, &local);
  return std::string(buffer, size);
}

}  // namespace

// Clears the failure flag, so each new run tries the file again; with the file disabled the name
// stays empty.
void TScriptLog::Start() {
  FFailed = false;
  FFile = FFileEnabled ? FFolder / ("ScriptLog_" + TimeText("%Y-%m-%d-%H-%M-%S") + ".txt") : std::filesystem::path();
}

void TScriptLog::Write(std::string_view text, bool stamp) {
  if (!Active()) return;
  std::string line;
  if (stamp) line.append("[").append(TimeText("%Y-%m-%d %H:%M:%S")).append("]: ");
  line.append(text);
  if (FListener) FListener(line);
  if (!FFileEnabled || FFailed) return;
  // A line written before any Start still opens a journal named by the current time.
  if (FFile.empty()) Start();
  std::ofstream out(FFile, std::ios::binary | std::ios::app);
  out << line << "\r\n";
  // Closing before the check lets a failed flush count as a write failure too.
  out.close();
  if (!out) {
    // From now on only the listener gets lines, so the error is shown once per run.
    FFailed = true;
    FHost.ShowError(
        Format(TranslateText("numvex", "Ошибка записи журнала: %s!"), {FFile.string() + ": " + std::strerror(errno)}));
  }
}

std::filesystem::path TScriptLog::Finish() {
  std::filesystem::path file;
  // The name is returned only when at least one line reached the disk.
  if (FFileEnabled && !FFile.empty() && std::filesystem::exists(FFile)) file = FFile;
  FFile.clear();
  return file;
}

std::vector<std::filesystem::path> TScriptLog::FindJournals(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // The error_code overload makes a missing or unreadable folder give an empty list instead of
  // throwing.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file(error) && name.starts_with("ScriptLog_") && name.ends_with(".txt"))
      files.push_back(entry.path());
  }
  return files;
}

}  // namespace numvex
