// The data folder and the names of the program's files in it.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/data_folder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "support/safe_file.h"
#include "support/translation.h"

namespace numvex {

namespace {

// An unset variable and one set to an empty string both give an empty path, which every caller
// here takes as "not given".
std::filesystem::path EnvironmentFolder(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return {};
  return std::filesystem::path(value);
}

// The folder must already be a directory that the process may both write into and enter (W_OK |
// X_OK); an empty path fails at once, and an error from is_directory counts as not writable.
bool IsWritableFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  return !folder.empty() && std::filesystem::is_directory(folder, ec) && access(folder.c_str(), W_OK | X_OK) == 0;
}

// The per-user folder of the freedesktop base directory rules.
std::filesystem::path UserDataFolder() {
  std::filesystem::path base = EnvironmentFolder("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, as the base directory rules require, and
  // HOME/.local/share is used instead.
  if (base.empty() || base.is_relative()) {
    const std::filesystem::path home = EnvironmentFolder("HOME");
    if (home.empty())
      throw TFileError(TranslateText("numvex", "Не удалось определить папку данных: переменная HOME не задана"));
    base = home / ".local" / "share";
  }
  return base / "numvex";
}

std::filesystem::path CreatedFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // create_directories reports no error for a folder that already exists; a path that exists as a
  // file passes it but fails is_directory, and is reported with the ENOTDIR text.
  if (ec || !std::filesystem::is_directory(folder))
    throw TFileError("Не удалось создать папку данных \"" + folder.string() +
                     "\": " + (ec ? ec.message() : std::string(std::strerror(ENOTDIR))));
  // The result is made absolute against the current working directory.
  return std::filesystem::absolute(folder);
}

}  // namespace

std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& explicitFolder,
                                        const std::filesystem::path& executableFolder) {
  if (explicitFolder) {
    // An empty name is most often a shell variable that is not set: never the default folder then.
    if (explicitFolder->empty()) throw TFileError(TranslateText("numvex", "Не задана папка данных: пустое имя папки"));
    return CreatedFolder(*explicitFolder);
  }
  // A set but empty NUMVEX_DATA_DIR counts as unset and falls through, unlike an empty explicit
  // folder.
  if (auto fromEnvironment = EnvironmentFolder("NUMVEX_DATA_DIR"); !fromEnvironment.empty())
    return CreatedFolder(fromEnvironment);
  // The executable's folder is taken only when it already exists and is writable; it is never
  // created.
  if (IsWritableFolder(executableFolder)) return std::filesystem::absolute(executableFolder);
  return CreatedFolder(UserDataFolder());
}

std::filesystem::path ExecutableFolder() {
  std::error_code ec;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
  // When /proc/self/exe cannot be read, the current working directory stands in for the
  // executable's folder.
  if (ec) return std::filesystem::current_path();
  return executable.parent_path();
}

void TDataFolder::RemoveStaleTemporaryFiles() const {
  // Both the data folder itself and its Prefetchs subfolder are swept.
  numvex::RemoveStaleTemporaryFiles(FFolder);
  numvex::RemoveStaleTemporaryFiles(PrefetchFolder());
}

std::filesystem::path TDataFolder::ProgramFile(const std::string& suffix) const {
  // For example, the suffix ".ini" gives <folder>/Numvex_6aus49.ini.
  return FFolder / (std::string(ProgramBaseName) + suffix);
}

}  // namespace numvex
