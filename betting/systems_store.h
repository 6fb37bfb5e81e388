// The local store of systems (wheels): one text file per system in the folder "Systems".
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/NumvexUtils.h"

namespace numvex {

/// The store's folder in the data folder.
constexpr const char* SystemsFolderName = "Systems";
/// Counts of numbers a system may cover, and its block lengths.
constexpr int SystemNumbersMin = 7;
constexpr int SystemNumbersMax = BallCount;
constexpr int SystemBlockMax = 5;

/// No stored system for the count of numbers. what() is the message box text; ShortText() the short
/// form a scenario journal takes.
class TSystemNotFound : public std::runtime_error {
 public:
  explicit TSystemNotFound(int numbers);
  const std::string& ShortText() const { return FShortText; }

 private:
  std::string FShortText;
};

/// "%d-%.2d-%d_%.4d.dat" with 6, the count of numbers, the block length and the catalogue id. The
/// values name a file, so they are checked: numbers 7..49, block 0..5, id not negative; otherwise
/// std::invalid_argument.
std::string SystemFileName(int numbers, int block, int id);

/// A system as the store lists it.
struct TStoredSystem {
  int Numbers = 0;
  int Block = 0;
  int Id = 0;
  std::filesystem::path File;
  std::time_t Time = 0;  ///< last-write time: the system's stamp
  int Lines = 0;         ///< combinations in the file
};

/// A system file holds one combination of six positions 1..N per line (CR LF), the positions separated
/// by any of " *+,-./:;=_|~\" (a tab too); the store keeps at most one system per count of numbers N.
class TSystemsStore {
 public:
  explicit TSystemsStore(std::filesystem::path folder) : FFolder(std::move(folder)) {}
  const std::filesystem::path& Folder() const { return FFolder; }

  /// Writes the lines as the system's file (safe write, the folder created when missing), sets its
  /// times to the stamp, and only then removes the other files of the same N. Throws TFileError (an
  /// older copy stays) or std::invalid_argument for values outside their ranges.
  void WriteSystemFile(int numbers, int block, int id, std::time_t stamp, const std::vector<std::string>& lines);
  bool SystemFileExists(int numbers, int block, int id) const;
  /// The last-write time; 0 when the file is missing.
  std::time_t SystemFileTime(int numbers, int block, int id) const;
  /// Removes the file if present.
  void DeleteSystemFile(int numbers, int block, int id);

  /// The stored systems, by count of numbers, then by name.
  std::vector<TStoredSystem> List() const;
  /// The file of the system for n numbers: the first by name when several are stored; empty when none.
  std::filesystem::path FindSystemFor(int n) const;

  /// "LoadSystemFor": the system for numbers.size() numbers, each line's positions p1..p6 replaced by
  /// numbers[p − 1], in field order. file receives the system's path. Throws TSystemNotFound, or
  /// TFileError "Ошибка загрузки комбинаций системы!…" for a line that is not six distinct positions
  /// 1..N, or a file without combinations.
  TCombsArray LoadSystemFor(const TByteArray& numbers, std::filesystem::path& file) const;

  /// Stores the system of a text file (lines of six positions, numbered from 1) with block 0 and id 0
  /// and the current time; its count of numbers is the largest position. Returns it. Throws TFileError
  /// for a file that is no such list.
  TStoredSystem Import(const std::filesystem::path& source);

 private:
  std::filesystem::path FFolder;
};

/// Reads one line of a system: at least six positions, each 1..n and all different.
/// Returns false for an empty line; throws TFileError naming the line for anything else that fails.
bool ReadSystemLine(std::string_view line, int lineNumber, int n, int (&positions)[DrawSize]);

}  // namespace numvex
