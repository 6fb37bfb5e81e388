// Whole-file rewrites through a temporary file in the same folder, and plain file reads.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace numvex {

/// A file that could not be read or written; what() names the file and the reason.
class TFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Writes the whole file. A regular file, or one that does not exist yet, is rewritten safely: the
/// bytes go to a temporary file beside it, are flushed to disk and renamed over it, so a failure
/// leaves the old file as it was. A FIFO, a terminal or another device is written directly, in
/// order. Symbolic links are followed: the target is rewritten and the link stays a link, also when
/// the target does not exist yet. Throws TFileError.
/// How a safe rewrite reaches the disk. Durable flushes the new content and the rename, so it survives
/// a power failure. Atomic only renames: a crash of the program still leaves the old or the new
/// content whole, and the system writes it back in its own time; for a file rewritten many times in a
/// row whose last rewrite is durable.
enum class TWriteSync { Durable, Atomic };

void SafeWriteFile(const std::filesystem::path& path, std::string_view bytes, TWriteSync sync = TWriteSync::Durable);
/// The same with the content produced by a writer into a stream.
void SafeWriteFile(const std::filesystem::path& path, const std::function<void(std::ostream&)>& writer,
                   TWriteSync sync = TWriteSync::Durable);

/// For a file the program keeps open: write fills a temporary file beside path through its descriptor
/// (open for reading and writing; write may also lock it), which is then flushed and renamed over
/// path. Returns that descriptor, now naming path; the caller closes it. Errors of write pass on; a
/// failure leaves the old file as it was (a TFileError when the file system refuses).
int SafeReplaceKeepOpen(const std::filesystem::path& path, const std::function<void(int handle)>& write);

/// The whole file; throws TFileError when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);

/// A file read in blocks of the caller's size, so a big file is never held whole. Throws TFileError
/// (the texts of ReadWholeFile) when it cannot be opened or read.
class TFileReader {
 public:
  explicit TFileReader(const std::filesystem::path& path);
  ~TFileReader();
  TFileReader(const TFileReader&) = delete;
  TFileReader& operator=(const TFileReader&) = delete;

  /// The size of a regular file, else 0.
  std::uint64_t Size() const { return FSize; }
  /// Reads up to size bytes; 0 at the end of the file.
  std::size_t Read(char* out, std::size_t size);

 private:
  std::filesystem::path FPath;
  int FHandle = -1;
  std::uint64_t FSize = 0;
};

/// Removes what rewrites killed midway left in the folder: only temporary files of the rewrite's own
/// name pattern, older than the running process and not held by a write in progress. Every write
/// does this for its own folder; the programs do it for the data folder at start. Failures are
/// ignored: a file that stays costs only its space.
void RemoveStaleTemporaryFiles(const std::filesystem::path& folder);

/// Whether the name is one of the rewrite's temporary files (".<name>.numvex-tmp-XXXXXX").
bool IsTemporaryFileName(std::string_view name);

}  // namespace numvex
