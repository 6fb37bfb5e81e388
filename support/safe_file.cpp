// Whole-file rewrites through a temporary file in the same folder, and plain file reads.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/safe_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <streambuf>

#include "support/format.h"
#include "support/translation.h"

namespace numvex {

namespace {

constexpr std::string_view TemporaryMarker = ".numvex-tmp-";
constexpr std::string_view TemporarySuffix = "XXXXXX";
constexpr int MaxLinkHops = 40;

// Temporary files younger than this process may belong to a write that runs right now.
const std::filesystem::file_time_type ProcessStart = std::filesystem::file_time_type::clock::now();

/// The failed action is one of the two messages below, so that each translates as a whole.
enum class TFileAction { Read, Write };

[[noreturn]] void Fail(TFileAction action, const std::filesystem::path& path, int error) {
  const char* message = action == TFileAction::Read ? TranslatableText("numvex", "Не удалось прочитать файл \"%s\": %s")
                                                    : TranslatableText("numvex", "Не удалось записать файл \"%s\": %s");
  throw TFileError(Format(TranslateText("numvex", message), {path.string(), std::strerror(error)}));
}

// A stream buffer over an open file that keeps the reason of the first failed write.
class TDescriptorBuffer : public std::streambuf {
 public:
  explicit TDescriptorBuffer(int fd) : FHandle(fd) { setp(FBuffer, FBuffer + sizeof FBuffer); }
  int Error() const { return FError; }

 protected:
  int_type overflow(int_type c) override {
    if (!Drain()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
  }
  std::streamsize xsputn(const char* data, std::streamsize count) override {
    if (count < static_cast<std::streamsize>(sizeof FBuffer)) return std::streambuf::xsputn(data, count);
    // Large blocks skip the buffer.
    if (!Drain() || !WriteAll(data, static_cast<std::size_t>(count))) return 0;
    return count;
  }
  int sync() override { return Drain() ? 0 : -1; }

 private:
  bool Drain() {
    const auto pending = static_cast<std::size_t>(pptr() - pbase());
    setp(FBuffer, FBuffer + sizeof FBuffer);
    return WriteAll(FBuffer, pending);
  }
  bool WriteAll(const char* data, std::size_t size) {
    while (size > 0 && FError == 0) {
      const ssize_t written = write(FHandle, data, size);
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) {
        FError = written < 0 ? errno : EIO;
        break;
      }
      data += written;
      size -= static_cast<std::size_t>(written);
    }
    return FError == 0;
  }

  int FHandle;
  int FError = 0;
  char FBuffer[1 << 16];
};

// Runs the writer into the open file; throws with the reason of a failed write.
void WriteThrough(int fd, const std::filesystem::path& target, const std::function<void(std::ostream&)>& writer) {
  TDescriptorBuffer buffer(fd);
  std::ostream out(&buffer);
  writer(out);
  out.flush();
  if (!out) Fail(TFileAction::Write, target, buffer.Error() ? buffer.Error() : EIO);
}

// The file a rewrite replaces: symbolic links followed, also to a target that does not exist yet.
std::filesystem::path LinkTarget(const std::filesystem::path& path) {
  std::filesystem::path current = path;
  for (int hop = 0; hop < MaxLinkHops; ++hop) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(current, ec))) return current;
    const std::filesystem::path link = std::filesystem::read_symlink(current, ec);
    if (ec) return current;
    current = link.is_absolute() ? link : current.parent_path() / link;
  }
  Fail(TFileAction::Write, path, ELOOP);
}

// Mode of the new file: the old file's, else what a plain create would give (0666 less the umask).
mode_t NewFileMode(const std::filesystem::path& path) {
  struct stat old {};
  if (stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) return old.st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// The temporary file beside the target, locked while it is written so that no cleanup takes it;
// removed again unless Commit() renamed it.
class TTempFile {
 public:
  explicit TTempFile(const std::filesystem::path& target) : FTarget(target) {
    std::string name = ".";
    name += target.filename().string();
    name += TemporaryMarker;
    name += TemporarySuffix;
    std::string pattern = (target.parent_path() / name).string();
    FHandle = mkostemp(pattern.data(), O_CLOEXEC);
    if (FHandle < 0) Fail(TFileAction::Write, target, errno);
    FPath = pattern;
    flock(FHandle, LOCK_EX | LOCK_NB);
    if (fchmod(FHandle, NewFileMode(target)) != 0) Fail(TFileAction::Write, target, errno);
  }
  ~TTempFile() {
    if (!FPath.empty()) unlink(FPath.c_str());
    if (FHandle >= 0) close(FHandle);
  }
  TTempFile(const TTempFile&) = delete;
  TTempFile& operator=(const TTempFile&) = delete;

  const std::filesystem::path& Path() const { return FPath; }
  int Handle() const { return FHandle; }

  // Forces the content to disk (unless only atomic), then puts it in place of the target in one step.
  void Commit(TWriteSync sync = TWriteSync::Durable) {
    const bool durable = sync == TWriteSync::Durable;
    if (durable && fsync(FHandle) != 0) Fail(TFileAction::Write, FTarget, errno);
    if (rename(FPath.c_str(), FTarget.c_str()) != 0) Fail(TFileAction::Write, FTarget, errno);
    FPath.clear();
    if (durable) SyncFolder();
  }

  // The descriptor of the committed file, now the caller's to close.
  int TakeHandle() {
    const int handle = FHandle;
    FHandle = -1;
    return handle;
  }

 private:
  // Makes the rename itself durable; a folder that cannot be synced costs nothing but that.
  void SyncFolder() const {
    const int fd = open(FolderOf(FTarget).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
  }

  std::filesystem::path FTarget;
  std::filesystem::path FPath;
  int FHandle = -1;
};

void RewriteRegularFile(const std::filesystem::path& path, const std::function<void(std::ostream&)>& writer,
                        TWriteSync sync) {
  const std::filesystem::path target = LinkTarget(path);
  RemoveStaleTemporaryFiles(FolderOf(target));
  TTempFile temp(target);
  WriteThrough(temp.Handle(), target, writer);
  temp.Commit(sync);
}

// A FIFO or a device cannot be replaced by a file: its reader or driver gets the bytes in order.
void WriteDirectly(const std::filesystem::path& path, const std::function<void(std::ostream&)>& writer) {
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) Fail(TFileAction::Write, path, errno);
  try {
    WriteThrough(fd, path, writer);
  } catch (...) {
    close(fd);
    throw;
  }
  close(fd);
}

// A temporary file of a write that was killed: old, and no write holds its lock.
bool IsStale(const std::filesystem::directory_entry& entry) {
  std::error_code ec;
  if (!IsTemporaryFileName(entry.path().filename().string()) || !entry.is_regular_file(ec) || entry.is_symlink(ec))
    return false;
  const auto written = entry.last_write_time(ec);
  if (ec || written >= ProcessStart) return false;
  const int fd = open(entry.path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  const bool unlocked = flock(fd, LOCK_EX | LOCK_NB) == 0;
  close(fd);
  return unlocked;
}

}  // namespace

void SafeWriteFile(const std::filesystem::path& path, const std::function<void(std::ostream&)>& writer,
                   TWriteSync sync) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) {
    if (errno != ENOENT) Fail(TFileAction::Write, path, errno);
    RewriteRegularFile(path, writer, sync);  // a new file, maybe behind a link
  } else if (S_ISREG(info.st_mode)) {
    RewriteRegularFile(path, writer, sync);
  } else if (S_ISDIR(info.st_mode)) {
    Fail(TFileAction::Write, path, EISDIR);
  } else {
    WriteDirectly(path, writer);
  }
}

void SafeWriteFile(const std::filesystem::path& path, std::string_view bytes, TWriteSync sync) {
  SafeWriteFile(
      path, [bytes](std::ostream& out) { out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())); }, sync);
}

int SafeReplaceKeepOpen(const std::filesystem::path& path, const std::function<void(int handle)>& write) {
  TTempFile temp(LinkTarget(path));
  write(temp.Handle());
  temp.Commit();
  return temp.TakeHandle();
}

std::string ReadWholeFile(const std::filesystem::path& path) {
  TFileReader file(path);
  std::string content;
  // One allocation for a regular file: a large file is not held twice while the string grows.
  content.reserve(static_cast<std::size_t>(file.Size()));
  char buffer[65536];
  while (const std::size_t n = file.Read(buffer, sizeof buffer)) content.append(buffer, n);
  return content;
}

TFileReader::TFileReader(const std::filesystem::path& path) : FPath(path) {
  FHandle = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (FHandle < 0) Fail(TFileAction::Read, path, errno);
  struct stat info {};
  if (fstat(FHandle, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
    FSize = static_cast<std::uint64_t>(info.st_size);
}

TFileReader::~TFileReader() {
  if (FHandle >= 0) close(FHandle);
}

std::size_t TFileReader::Read(char* out, std::size_t size) {
  std::size_t total = 0;
  // A pipe or a terminal may give less than asked before its end: read on until the block is full.
  while (total < size) {
    const ssize_t n = read(FHandle, out + total, size - total);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail(TFileAction::Read, FPath, errno);
    if (n == 0) break;
    total += static_cast<std::size_t>(n);
  }
  return total;
}

bool IsTemporaryFileName(std::string_view name) {
  const std::size_t marker = name.rfind(TemporaryMarker);
  return name.size() > 1 && name.front() == '.' && marker != std::string_view::npos && marker > 1 &&
         name.size() - marker - TemporaryMarker.size() == TemporarySuffix.size();
}

void RemoveStaleTemporaryFiles(const std::filesystem::path& folder) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!IsStale(*it)) continue;
    std::error_code ignored;
    std::filesystem::remove(it->path(), ignored);
  }
}

}  // namespace numvex
