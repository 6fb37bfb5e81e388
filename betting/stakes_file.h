// The stakes file: fixed-size stake records, held open under the exclusive lock of the data folder.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/NumvexUtils.h"

namespace numvex {

class TExclusiveLock;

/// The inner text of every operation on a file that is not open.
extern const char* const StakesFileNotOpenText;

/// A stake that checking still has to look at: not checked, placed on a draw, six numbers or more.
bool IsDueStake(const TStakeRec& rec);

/// "Numvex_6aus49.lsk": the 312-byte stake records (core/record_io.h) back to back, no header; record i
/// starts at byte 312 × i. The file is read and written through the descriptor of the exclusive lock,
/// which it keeps for the whole run: a second open of the file would not share the lock, and a file
/// that replaces it (after a deletion) takes the lock over before it gets the name.
///
/// The stakes that checking has to look at are kept as a bit per record, so checking reads only them.
/// Failures throw TFileError with the inner text of the program's message.
class TStakesFile {
 public:
  explicit TStakesFile(std::filesystem::path path) : FPath(std::move(path)) {}

  const std::filesystem::path& Path() const { return FPath; }

  /// Opens the file through the lock, creating it when missing; a lock not held yet is taken on the
  /// file. False when the file cannot be opened or another program holds it.
  bool Open(TExclusiveLock& lock);
  /// Forgets the descriptor; the lock stays with its owner.
  void Close();
  bool IsOpen() const;

  /// The size is not a whole number of records, or the first record is not of version 2.
  bool Outdated() const { return FOutdated; }
  /// Copies the file beside itself under a name not yet taken ("….lsk.bak", "….lsk.bak2", …) and
  /// returns the copy's path (safe write: a failure leaves no half copy).
  std::filesystem::path Backup() const;

  int Count() const { return FCount; }
  bool Empty() const { return FCount == 0; }
  /// The last record is a stake (its draw number is positive).
  bool LastIsStake() const { return FLastIsStake; }

  /// One record; blocks around it are cached, so a grid that asks cell by cell reads once per block.
  TStakeRec Read(int index) const;
  /// The bytes of count records from first (312 each), read in one go.
  void ReadBytes(int first, int count, std::string& bytes) const;
  /// Overwrites whole records from first with bytes (a whole number of records inside the file).
  void WriteBytes(int first, std::string_view bytes);
  void Rewrite(int index, const TStakeRec& rec);
  /// Appends the records in one write.
  void Append(std::span<const TStakeRec> records);
  void Truncate();
  /// Keeps the records for which keep(index, record) is true, in order: they are written to a new
  /// file that replaces this one only when complete, so a failure leaves the old file as it was.
  /// Returns the number of records removed.
  int Keep(const std::function<bool(int, const TStakeRec&)>& keep);
  /// Calls visit with every record from first on, in file order, read in blocks, until it answers false.
  using TVisitor = std::function<bool(int index, const TStakeRec& rec)>;
  void Visit(int first, const TVisitor& visit) const;
  /// The same backwards, from last down to the first record.
  void VisitBackward(int last, const TVisitor& visit) const;

  /// The records that are stakes (separators not counted).
  int StakeCount() const { return FStakes.Count; }
  /// Stakes still due, counted and found in file order.
  int DueCount() const { return FDue.Count; }
  /// The first due stake at or after index; −1 when none.
  int NextDue(int index) const;

  /// Records per block of bulk reads and writes.
  static constexpr int BlockRecords = 4096;

 private:
  int Handle() const;
  void CheckOpen() const;
  void CheckRange(int first, int count) const;
  void Scan();
  /// Sets the due and stake bits of the records from first.
  void MarkRecords(int first, std::string_view bytes);
  void DropCache() const { FCacheCount = 0; }

  std::filesystem::path FPath;
  TExclusiveLock* FLock = nullptr;
  int FCount = 0;
  bool FOutdated = false;
  bool FLastIsStake = false;
  /// A bit per record and the number of bits set.
  struct TRecordBits {
    std::vector<std::uint64_t> Words;
    int Count = 0;
    void Reset(int records);
    void Set(int index, bool on);
  };
  TRecordBits FDue;
  TRecordBits FStakes;
  mutable std::string FCache;
  mutable int FCacheFirst = 0;
  mutable int FCacheCount = 0;
};

}  // namespace numvex
