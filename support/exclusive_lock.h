// Exclusive use of a data folder: an advisory lock on one of its files, held for a whole run.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <filesystem>

namespace numvex {

/// The message of a data folder that another program holds.
extern const char* const ExclusiveAccessMessage;

/// A file held with an exclusive advisory lock (flock) until Release or destruction. Every program
/// that writes into a data folder holds it on the stakes file "Numvex_6aus49.lsk", so two programs
/// never write the same folder at once. The open file stays available to its owner for reading and
/// writing (Handle).
class TExclusiveLock {
 public:
  TExclusiveLock() = default;
  ~TExclusiveLock();
  TExclusiveLock(const TExclusiveLock&) = delete;
  TExclusiveLock& operator=(const TExclusiveLock&) = delete;

  /// Opens (creating when missing) and locks the file at once; false when it cannot be opened or
  /// another process holds the lock.
  bool Acquire(const std::filesystem::path& file);
  /// The same, trying again for up to wait while another process holds the lock.
  bool Acquire(const std::filesystem::path& file, std::chrono::milliseconds wait);
  void Release();
  bool Held() const { return FHandle >= 0; }
  /// The open file descriptor of the locked file; −1 when not held.
  int Handle() const { return FHandle; }
  /// Takes over a descriptor that already holds the lock (the file that replaced the locked one
  /// under its name), releasing the old one.
  void Adopt(int handle);

 private:
  int FHandle = -1;
};

}  // namespace numvex
