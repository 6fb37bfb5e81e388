// The combination buffer file: the list of one scenario step and draw, kept for the scenario test.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <utility>

namespace numvex {

class TCombList;

/// The file holds 6-byte combination records, the list in order, without header; its content is
/// identified by a key that lives only in memory. (−1, −1) means that no buffer is valid.
class TCombBuffer {
 public:
  explicit TCombBuffer(std::filesystem::path file) : FFile(std::move(file)) {}

  const std::filesystem::path& File() const { return FFile; }
  std::pair<int, int> Key() const { return FKey; }

  /// Writes the list under the key; nothing when the key is the current one. A failure forgets the key
  /// and throws TUserError "Ошибка создания буфера комбинаций!".
  void WriteCombBuffer(const TCombList& combs, int a, int b);
  /// Reads the list back when the key is the current one and the file exists; false when it is not.
  /// A failure empties the list and throws TUserError "Ошибка загрузки буфера комбинаций!".
  bool ReadCombBuffer(TCombList& combs, int a, int b);
  /// Forgets the key and deletes the file (a failure to delete is ignored).
  void DeleteCombBuffer();
  /// Forgets the key; the file stays and is never read by a later run.
  void ForgetCombBuffer() { FKey = NoKey; }

 private:
  static constexpr std::pair<int, int> NoKey{-1, -1};
  std::filesystem::path FFile;
  std::pair<int, int> FKey = NoKey;
};

}  // namespace numvex
