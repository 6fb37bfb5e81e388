// The start-up sequence of the main window that runs once the window is on screen.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "workspace/main_layout.h"
#include "workspace/start_switches.h"

namespace numvex {

class TWorkspace;

/// The draw history shipped with the program (folder "history" beside the executable).
std::filesystem::path ShippedHistoryFile(const std::filesystem::path& executableFolder);

/// The help file of the interface language ("Numvex_RUS.chm"): the first that exists of the
/// executable's folder, its subfolder "help" and the subfolder "help" of its parent; the last
/// candidate when none exists.
std::filesystem::path HelpFilePath(const std::filesystem::path& executableFolder, std::string_view language = "RUS");

/// The question that offers to fill an empty archive from the shipped history, naming the dates of
/// its first and last draw; none when the file holds no draw.
std::optional<std::string> HistoryOfferQuestion(const std::filesystem::path& historyFile);

/// The question of the download at start.
extern const char* const DownloadOnStartQuestion;

/// Commands of other parts that the start-up runs when they exist.
struct TStartupCommands {
  /// Refreshes every analysis view (force).
  std::function<void(bool)> RefreshViews;
  /// Downloads new draws ("DrawsDownload"); absent while the program has no download.
  std::function<void()> DownloadDraws;
  /// Builds the full-set comparison files: (force, every group rebuilt).
  std::function<void(bool, bool)> RebuildPrefetches;
  /// Loads what the other parts keep (stakes, ratings) once the archive and the list are ready; false
  /// ends the program (the part has shown why).
  std::function<bool()> StartParts;
  /// After draws were added to the archive (the stakes are checked).
  std::function<void()> DrawsAdded;
};

/// How the start-up ended.
enum class TStartupResult {
  Ready,  ///< the user works with the window
  Quit,   ///< a switch or a fatal error ends the program
};

/// The initialisation tick: exclusive use of the data folder (unless the lock is held already, as the
/// window takes it before it reads anything), the archive and the combination list,
/// the batch switches, the offer of the shipped history for an empty archive and the download
/// question. The archive and the list report their own failures and the start-up goes on; any other
/// failure is reported as "Ошибка инициализации программы!". The commands guard themselves.
TStartupResult RunInitialisation(TWorkspace& workspace, TExclusiveLock& lock, const TStartSwitches& switches,
                                 const TMainLayout& layout, const std::filesystem::path& historyFile,
                                 const TStartupCommands& commands);

}  // namespace numvex
