// The stakes file: fixed-size stake records, held open under the exclusive lock of the data folder.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/stakes_file.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/record_io.h"
#include "support/byte_io.h"
#include "support/exclusive_lock.h"
#include "support/format.h"
#include "support/safe_file.h"
#include "support/translation.h"

namespace numvex {

const char* const StakesFileNotOpenText = "Файл ставок не открыт!";

namespace {

// Every record offset is index × RecordBytes. A file whose size is not a multiple of it is flagged
// outdated in Scan.
constexpr std::size_t RecordBytes = RecordSize<TStakeRec>;
// Only the first byte of record 0 is compared with this in Scan; later records are not
// version-checked.
constexpr std::uint8_t StakeVersion = 2;
// Records of one cached block of the grid's reads.
constexpr int CacheRecords = 128;

// Marked noreturn, so callers go on after the call as if it cannot return; the message joins the
// path with the strerror text of the code.
[[noreturn]] void FailIo(const std::filesystem::path& path, int error) {
  throw TFileError(
      Format(TranslateText("numvex", "Ошибка доступа к файлу \"%s\": %s"), {path.string(), std::strerror(error)}));
}

// Widens before multiplying, so a large index cannot overflow int; record 3 starts at 3 ×
// RecordBytes.
off_t OffsetOf(int index) { return static_cast<off_t>(index) * static_cast<off_t>(RecordBytes); }

// pread may return fewer bytes than asked, so the loop continues from where it stopped, and an
// interrupted call is retried. A zero return before size is reached means the file is shorter than
// expected, and it is reported as EIO.
void ReadAt(int handle, const std::filesystem::path& path, char* out, std::size_t size, off_t offset) {
  while (size > 0) {
    const ssize_t n = pread(handle, out, size, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) FailIo(path, errno);
    if (n == 0) FailIo(path, EIO);
    out += n;
    size -= static_cast<std::size_t>(n);
    offset += n;
  }
}

// Like ReadAt: interrupted calls are retried and short writes resumed until every byte is out, or
// an error throws.
void WriteAt(int handle, const std::filesystem::path& path, const char* in, std::size_t size, off_t offset) {
  while (size > 0) {
    const ssize_t n = pwrite(handle, in, size, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) FailIo(path, errno);
    in += n;
    size -= static_cast<std::size_t>(n);
    offset += n;
  }
}

// Points at record i of a buffer of back-to-back records; i must stay below bytes.size() /
// RecordBytes.
const std::uint8_t* RecordAt(std::string_view bytes, std::size_t i) {
  return reinterpret_cast<const std::uint8_t*>(bytes.data()) + i * RecordBytes;
}

// The due test on the stored bytes, without decoding the record.
bool DueBytes(const std::uint8_t* rec) {
  // Reads the little-endian fields straight from fixed offsets, so no DecodeRecord is needed. It
  // must stay in step with IsDueStake and the layout in core/record_io.h, or DueCount and NextDue
  // disagree with what Read returns.
  return rec[8] == 0 && GetLE<std::int32_t>(rec + 4) > 0 && GetLE<std::int32_t>(rec + 16) >= DrawSize;
}

// A stake, as opposed to a separator, is decided by the same word the due test requires to be
// positive.
bool StakeBytes(const std::uint8_t* rec) { return GetLE<std::int32_t>(rec + 4) > 0; }

}  // namespace

bool IsDueStake(const TStakeRec& rec) {
  return rec.Checked == 0 && rec.DrawNumber > 0 && rec.Numbers.Count >= DrawSize;
}

// Close runs first so that a failed acquire leaves every count and cache cleared. A lock already
// held is reused, not taken again. If Scan throws, FLock stays set.
bool TStakesFile::Open(TExclusiveLock& lock) {
  Close();
  if (!lock.Held() && !lock.Acquire(FPath)) return false;
  FLock = &lock;
  Scan();
  return true;
}

// Only the pointer and the derived state are cleared; the descriptor and the lock belong to the
// TExclusiveLock.
void TStakesFile::Close() {
  FLock = nullptr;
  FCount = 0;
  FOutdated = false;
  FLastIsStake = false;
  FDue.Reset(0);
  FStakes.Reset(0);
  DropCache();
}

// A lock released elsewhere also counts as closed, so every later operation throws through
// CheckOpen.
bool TStakesFile::IsOpen() const { return FLock != nullptr && FLock->Held(); }

int TStakesFile::Handle() const {
  CheckOpen();
  return FLock->Handle();
}

void TStakesFile::CheckOpen() const {
  if (!IsOpen()) throw TFileError(StakesFileNotOpenText);
}

// The test is written as first > FCount − count so that first + count cannot overflow. With FCount
// 10, first 8 and count 5, it gives 8 > 5, and the message names index 12, the last one asked for;
// a negative first is named itself.
void TStakesFile::CheckRange(int first, int count) const {
  CheckOpen();
  if (first < 0 || count < 0 || first > FCount - count)
    throw TFileError(Format(TranslateText("numvex", "Запись со индексом %d в файле данных не найдена!"),
                            {first < 0 ? first : first + count - 1}));
}

// Size, version and the due stakes, read once in blocks.
void TStakesFile::Scan() {
  // The record count comes from the descriptor's size, not from the path, so it matches the locked
  // file.
  struct stat info {};
  if (fstat(Handle(), &info) != 0) FailIo(FPath, errno);
  const auto size = static_cast<std::uint64_t>(info.st_size);
  // Trailing partial bytes are dropped from the count but set FOutdated below. The cap keeps the
  // count inside int.
  FCount = static_cast<int>(std::min<std::uint64_t>(size / RecordBytes, INT32_MAX));
  FDue.Reset(FCount);
  FStakes.Reset(FCount);
  FLastIsStake = false;
  DropCache();
  FOutdated = size % RecordBytes != 0;
  // A file shorter than one record but not empty gets FCount 0 and is still outdated, since size %
  // RecordBytes is its whole size.
  if (FCount == 0) return;
  std::string bytes;
  ReadBytes(0, 1, bytes);
  FOutdated = FOutdated || RecordAt(bytes, 0)[0] != StakeVersion;
  // An outdated file is not scanned, so both bit sets stay empty and DueCount and StakeCount are
  // 0.
  if (FOutdated) return;
  // Reading in BlockRecords chunks bounds the buffer; each chunk's due and stake bits are set as
  // it arrives.
  for (int first = 0; first < FCount; first += BlockRecords) {
    ReadBytes(first, std::min(BlockRecords, FCount - first), bytes);
    MarkRecords(first, bytes);
  }
  // After the loop, bytes holds the final block, so its last record is the file's last record.
  FLastIsStake = StakeBytes(RecordAt(bytes, bytes.size() / RecordBytes - 1));
}

std::filesystem::path TStakesFile::Backup() const {
  CheckOpen();
  std::filesystem::path backup;
  std::error_code ec;
  // Tries ".bak", then ".bak2", ".bak3"… and stops at the first name that does not exist. An
  // exists() error, with ec set, returns false and counts as free.
  for (int n = 1;; ++n) {
    backup = FPath;
    backup += n == 1 ? std::string(".bak") : ".bak" + std::to_string(n);
    if (!std::filesystem::exists(backup, ec)) break;
  }
  struct stat info {};
  if (fstat(Handle(), &info) != 0) FailIo(FPath, errno);
  // The whole file is copied through the locked descriptor, including any partial trailing record.
  std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
  ReadAt(Handle(), FPath, bytes.data(), bytes.size(), 0);
  SafeWriteFile(backup, bytes);
  return backup;
}

void TStakesFile::TRecordBits::Reset(int records) {
  // One word per 64 records plus one: a count of 64 gives two words, and a count of 0 still gives
  // one.
  Words.assign(static_cast<std::size_t>(records) / 64 + 1, 0);
  Count = 0;
}

// Index 70 lands in word 1, bit 6. Words grow on demand, and Count changes only when the bit
// actually flips, so setting the same value twice keeps it exact.
void TStakesFile::TRecordBits::Set(int index, bool on) {
  const auto word = static_cast<std::size_t>(index) / 64;
  const std::uint64_t bit = std::uint64_t{1} << (index % 64);
  if (word >= Words.size()) Words.resize(word + 1, 0);
  const bool was = (Words[word] & bit) != 0;
  if (was == on) return;
  Words[word] ^= bit;
  Count += on ? 1 : -1;
}

// Both bits are recomputed for each record, so rewriting a stake as checked clears its due bit.
void TStakesFile::MarkRecords(int first, std::string_view bytes) {
  const std::size_t records = bytes.size() / RecordBytes;
  for (std::size_t i = 0; i < records; ++i) {
    const std::uint8_t* rec = RecordAt(bytes, i);
    FDue.Set(first + static_cast<int>(i), DueBytes(rec));
    FStakes.Set(first + static_cast<int>(i), StakeBytes(rec));
  }
}

int TStakesFile::NextDue(int index) const {
  if (index < 0) index = 0;
  for (auto word = static_cast<std::size_t>(index) / 64; word < FDue.Words.size(); ++word) {
    std::uint64_t bits = FDue.Words[word];
    // In the starting word, the bits below index are masked off; for index 70 that is word 1 with
    // bits 0–5 cleared. __builtin_ctzll then finds the lowest remaining set bit.
    if (word == static_cast<std::size_t>(index) / 64) bits &= ~std::uint64_t{0} << (index % 64);
    if (bits != 0) {
      const int found = static_cast<int>(word * 64) + __builtin_ctzll(bits);
      // A bit at or past FCount is reported as none.
      return found < FCount ? found : -1;
    }
  }
  return -1;
}

TStakeRec TStakesFile::Read(int index) const {
  CheckRange(index, 1);
  // On a miss, a window of up to CacheRecords records is read, roughly centred on the index. With
  // index 200 it starts at 136 and ends before the file does.
  if (index < FCacheFirst || index >= FCacheFirst + FCacheCount) {
    FCacheFirst = std::max(0, index - CacheRecords / 2);
    FCacheCount = std::min(CacheRecords, FCount - FCacheFirst);
    FCache.resize(static_cast<std::size_t>(FCacheCount) * RecordBytes);
    try {
      ReadAt(Handle(), FPath, FCache.data(), FCache.size(), OffsetOf(FCacheFirst));
    } catch (...) {
      // A failed read drops the window, so no half-filled cache is served later.
      DropCache();
      throw;
    }
  }
  TStakeRec rec;
  DecodeRecord(RecordAt(FCache, static_cast<std::size_t>(index - FCacheFirst)), rec);
  return rec;
}

void TStakesFile::ReadBytes(int first, int count, std::string& bytes) const {
  CheckRange(first, count);
  bytes.resize(static_cast<std::size_t>(count) * RecordBytes);
  ReadAt(Handle(), FPath, bytes.data(), bytes.size(), OffsetOf(first));
}

// Only overwrites: CheckRange rejects any range that reaches past FCount, so appends go through
// Append.
void TStakesFile::WriteBytes(int first, std::string_view bytes) {
  CheckRange(first, static_cast<int>(bytes.size() / RecordBytes));
  // The cache is dropped before the write because its bytes would otherwise be stale.
  DropCache();
  WriteAt(Handle(), FPath, bytes.data(), bytes.size(), OffsetOf(first));
  MarkRecords(first, bytes);
  // The last-is-stake flag changes only when the written range ends at the file's last record.
  if (first + static_cast<int>(bytes.size() / RecordBytes) == FCount)
    FLastIsStake = StakeBytes(RecordAt(bytes, bytes.size() / RecordBytes - 1));
}

void TStakesFile::Rewrite(int index, const TStakeRec& rec) {
  std::string bytes(RecordBytes, '\0');
  EncodeRecord(rec, reinterpret_cast<std::uint8_t*>(bytes.data()));
  WriteBytes(index, bytes);
}

void TStakesFile::Append(std::span<const TStakeRec> records) {
  CheckOpen();
  if (records.empty()) return;
  // Keeps FCount + records.size() within int before anything is written.
  if (records.size() > static_cast<std::size_t>(INT32_MAX - FCount))
    throw TFileError(
        Format(TranslateText("numvex", "Ошибка доступа к файлу \"%s\": %s"), {FPath.string(), std::strerror(EFBIG)}));
  std::string bytes(records.size() * RecordBytes, '\0');
  auto* out = reinterpret_cast<std::uint8_t*>(bytes.data());
  for (const TStakeRec& rec : records) {
    EncodeRecord(rec, out);
    out += RecordBytes;
  }
  DropCache();
  const int first = FCount;
  try {
    WriteAt(Handle(), FPath, bytes.data(), bytes.size(), OffsetOf(first));
  } catch (...) {
    // A partial append is cut off again, so the file keeps whole records.
    if (ftruncate(Handle(), OffsetOf(first)) != 0) FOutdated = true;
    throw;
  }
  // Counts and bits change only after the write succeeded.
  FCount += static_cast<int>(records.size());
  MarkRecords(first, bytes);
  FLastIsStake = records.back().DrawNumber > 0;
}

void TStakesFile::Truncate() {
  if (ftruncate(Handle(), 0) != 0) FailIo(FPath, errno);
  FCount = 0;
  FOutdated = false;
  FLastIsStake = false;
  FDue.Reset(0);
  FStakes.Reset(0);
  DropCache();
}

// The callback fills the temporary descriptor; SafeReplaceKeepOpen returns that descriptor, which
// then replaces the lock's handle.
int TStakesFile::Keep(const std::function<bool(int, const TStakeRec&)>& keep) {
  CheckOpen();
  int kept = 0;
  const int handle = SafeReplaceKeepOpen(FPath, [&](int temp) {
    // The temporary file is locked exclusively, without waiting, before it takes the name, so the
    // data folder is never left unlocked.
    if (flock(temp, LOCK_EX | LOCK_NB) != 0) FailIo(FPath, errno);
    std::string bytes, out;
    TStakeRec rec;
    for (int first = 0; first < FCount; first += BlockRecords) {
      ReadBytes(first, std::min(BlockRecords, FCount - first), bytes);
      out.clear();
      for (std::size_t i = 0; i < bytes.size() / RecordBytes; ++i) {
        DecodeRecord(RecordAt(bytes, i), rec);
        // Kept records are copied as their stored bytes, not re-encoded.
        if (keep(first + static_cast<int>(i), rec)) out.append(bytes, i * RecordBytes, RecordBytes);
      }
      // Writing at offset kept compacts the output: the records of every block follow those
      // already kept.
      WriteAt(temp, FPath, out.data(), out.size(), OffsetOf(kept));
      kept += static_cast<int>(out.size() / RecordBytes);
    }
  });
  // Computed before Scan, which resets FCount to the new file's size.
  const int removed = FCount - kept;
  // The lock takes over the new descriptor; Scan then rebuilds the count, the bits and the
  // last-is-stake flag from it.
  FLock->Adopt(handle);
  Scan();
  return removed;
}

void TStakesFile::Visit(int first, const TVisitor& visit) const {
  std::string bytes;
  TStakeRec rec;
  // A negative first starts at 0. Each block begins at first plus a multiple of BlockRecords, so a
  // first of 10 reads 10…4105, then 4106 onward.
  for (int block = std::max(0, first); block < FCount; block += BlockRecords) {
    const int count = std::min(BlockRecords, FCount - block);
    ReadBytes(block, count, bytes);
    for (int i = 0; i < count; ++i) {
      DecodeRecord(RecordAt(bytes, static_cast<std::size_t>(i)), rec);
      if (!visit(block + i, rec)) return;
    }
  }
}

void TStakesFile::VisitBackward(int last, const TVisitor& visit) const {
  std::string bytes;
  TStakeRec rec;
  // last is clipped to the final record. With 5000 records, the blocks are 904–4999 and then
  // 0–903, each walked from its top index down.
  for (int end = std::min(last, FCount - 1) + 1; end > 0; end -= BlockRecords) {
    const int block = std::max(0, end - BlockRecords);
    ReadBytes(block, end - block, bytes);
    for (int i = end - block - 1; i >= 0; --i) {
      DecodeRecord(RecordAt(bytes, static_cast<std::size_t>(i)), rec);
      if (!visit(block + i, rec)) return;
    }
  }
}

}  // namespace numvex
