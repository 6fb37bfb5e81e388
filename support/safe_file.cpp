// Whole-file rewrites through a temporary file in the same folder, and plain file reads.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>

namespace numvex {

namespace {

[[noreturn]] void Fail(const char* action, const std::filesystem::path& path, int error) {
  throw TFileError(std::string("Не удалось ") + action + " файл \"" + path.string() + "\": " + std::strerror(error));
}

// A symbolic link is rewritten at its target, so the link survives the rename.
std::filesystem::path RewriteTarget(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_symlink(path, ec)) return path;
  const std::filesystem::path target = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : target;
}

// Mode of the new file: the old file's, else what a plain create would give (0666 less the umask).
mode_t NewFileMode(const std::filesystem::path& path) {
  struct stat old {};
  if (stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) return old.st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The temporary file beside the target, held open; removed again unless Commit() renamed it.
class TTempFile {
 public:
  explicit TTempFile(const std::filesystem::path& target) : FTarget(target) {
    std::string name = ".";
    name += target.filename().string();
    name += ".tmp-XXXXXX";
    std::string pattern = (target.parent_path() / name).string();
    FHandle = mkostemp(pattern.data(), O_CLOEXEC);
    if (FHandle < 0) Fail("записать", target, errno);
    FPath = pattern;
    if (fchmod(FHandle, NewFileMode(target)) != 0) Fail("записать", target, errno);
  }
  ~TTempFile() {
    if (FHandle >= 0) close(FHandle);
    if (!FPath.empty()) unlink(FPath.c_str());
  }
  TTempFile(const TTempFile&) = delete;
  TTempFile& operator=(const TTempFile&) = delete;

  const std::filesystem::path& Path() const { return FPath; }
  int Handle() const { return FHandle; }

  // Forces the content to disk, then puts it in place of the target in one step.
  void Commit() {
    if (fsync(FHandle) != 0) Fail("записать", FTarget, errno);
    if (rename(FPath.c_str(), FTarget.c_str()) != 0) Fail("записать", FTarget, errno);
    FPath.clear();
    SyncFolder();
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
    const std::filesystem::path folder = FTarget.has_parent_path() ? FTarget.parent_path() : ".";
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
  }

  std::filesystem::path FTarget;
  std::filesystem::path FPath;
  int FHandle = -1;
};

}  // namespace

void SafeWriteFile(const std::filesystem::path& path, const std::function<void(std::ostream&)>& writer) {
  const std::filesystem::path target = RewriteTarget(path);
  TTempFile temp(target);
  {
    errno = 0;
    std::ofstream out(temp.Path(), std::ios::binary | std::ios::trunc);
    if (!out) Fail("записать", target, errno ? errno : EIO);
    writer(out);
    out.flush();
    if (!out) Fail("записать", target, errno ? errno : EIO);
    out.close();
    if (!out) Fail("записать", target, errno ? errno : EIO);
  }
  temp.Commit();
}

void SafeWriteFile(const std::filesystem::path& path, std::string_view bytes) {
  SafeWriteFile(path,
                [bytes](std::ostream& out) { out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())); });
}

int SafeReplaceKeepOpen(const std::filesystem::path& path, const std::function<void(int handle)>& write) {
  TTempFile temp(RewriteTarget(path));
  write(temp.Handle());
  temp.Commit();
  return temp.TakeHandle();
}

std::string ReadWholeFile(const std::filesystem::path& path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) Fail("прочитать", path, errno);
  std::string content;
  char buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) content.append(buffer, n);
  if (std::ferror(file.get())) Fail("прочитать", path, errno ? errno : EIO);
  return content;
}

}  // namespace numvex
