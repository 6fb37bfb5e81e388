// The data folder and the names of the program's files in it.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace numvex {

/// Base name of every file derived from the executable's name.
constexpr const char* ProgramBaseName = "Numvex_6aus49";

/// Chooses the data folder: an explicit folder (--data-dir) first, then NUMVEX_DATA_DIR, then the
/// folder of the executable when writable, else $XDG_DATA_HOME/numvex (~/.local/share/numvex).
/// The folder is created when missing. An explicit folder with an empty name is an error (TFileError).
std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& explicitFolder,
                                        const std::filesystem::path& executableFolder);

/// The folder of the running executable (from /proc/self/exe).
std::filesystem::path ExecutableFolder();

/// The files of one data folder.
class TDataFolder {
 public:
  explicit TDataFolder(std::filesystem::path folder) : FFolder(std::move(folder)) {}
  const std::filesystem::path& Path() const { return FFolder; }
  /// A file of the folder named after the program: Numvex_6aus49<suffix>, e.g. ".ini", ".frm".
  std::filesystem::path ProgramFile(const std::string& suffix) const;
  std::filesystem::path File(const std::string& name) const { return FFolder / name; }
  std::filesystem::path PrefetchFolder() const { return FFolder / "Prefetchs"; }
  /// Removes the temporary files of killed rewrites in the folder and its full-set subfolder.
  void RemoveStaleTemporaryFiles() const;

 private:
  std::filesystem::path FFolder;
};

}  // namespace numvex
