// The run journal of a scenario: "ScriptLog_%s.txt" in the data folder, and any listener of its lines.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace numvex {

class THost;

constexpr const char* DashLine =
    "----------------------------------------------------------------------------------------------";
constexpr const char* EqualsLine =
    "==============================================================================================";
constexpr const char* StartBanner =
    "### ЗАПУСК СЦЕНАРИЯ ##########################################################################";
constexpr const char* EndBanner =
    "### ЗАВЕРШЕНИЕ СЦЕНАРИЯ ######################################################################";
constexpr const char* StopBanner =
    "### ВЫПОЛНЕНИЕ СЦЕНАРИЯ ПРЕРВАНО #############################################################";

/// Every line opens, appends and closes the file, so the journal survives an abnormal end. A write
/// failure is shown once ("Ошибка записи журнала: %s!"); the run goes on without the file.
class TScriptLog {
 public:
  TScriptLog(THost& host, std::filesystem::path folder) : FHost(host), FFolder(std::move(folder)) {}

  /// "ScriptLogEnabled": the journal file of the next runs.
  bool FileEnabled() const { return FFileEnabled; }
  void SetFileEnabled(bool on) { FFileEnabled = on; }
  /// Receives every journal line (with its stamp) whether or not the file is written (numvex-cli).
  void SetListener(std::function<void(const std::string&)> listener) { FListener = std::move(listener); }
  /// Whether a line would go anywhere: callers skip building long texts otherwise.
  bool Active() const { return (FFileEnabled && !FFailed) || static_cast<bool>(FListener); }

  /// A new journal named by the current time ("ScriptLog_yyyy-mm-dd-hh-nn-ss.txt").
  void Start();
  void Write(std::string_view text, bool stamp = true);
  /// The journal of the run (empty when none was written); the name is forgotten.
  std::filesystem::path Finish();
  const std::filesystem::path& File() const { return FFile; }

  /// The journal files of the folder ("ScriptLog_*.txt").
  static std::vector<std::filesystem::path> FindJournals(const std::filesystem::path& folder);

 private:
  THost& FHost;
  std::filesystem::path FFolder;
  std::filesystem::path FFile;
  std::function<void(const std::string&)> FListener;
  bool FFileEnabled = false;
  bool FFailed = false;
};

}  // namespace numvex
