/*
 * Checks SafeWriteFile, which replaces a file only once the new bytes are complete, and the
 * helpers around it. A regular file keeps its mode and no temporary stays beside it; on failure
 * the old file or folder is untouched and a TFileError naming the path is thrown, while an
 * exception from a writer callback passes through unchanged. FIFOs, devices and symbolic links are
 * written in place rather than replaced. Temporary names follow one pattern, and a write also
 * clears stale temporaries of that pattern from its folder; ReadWholeFile reads raw bytes and
 * reports failure the same way.
 */
#include "support/safe_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <thread>

#include "support_lib/test_data.h"

namespace numvex {
namespace {

using numvex::testing::ReadFileBytes;
using numvex::testing::TTempDir;
using numvex::testing::WriteFileBytes;

// Counts every entry of the folder, hidden names included, so a leftover temporary would raise the
// count.
std::size_t FileCount(const std::filesystem::path& folder) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

TEST(SafeWriteFile, ReplacesTheFileAndLeavesNoTemporary) {
  TTempDir dir;
  const auto path = dir / "data.bin";
  WriteFileBytes(path, "old content");
  chmod(path.c_str(), 0640);
  // The explicit length 9 keeps the NUL inside the new content.
  SafeWriteFile(path, std::string_view("new\0bytes", 9));
  EXPECT_EQ(ReadFileBytes(path), std::string("new\0bytes", 9));
  EXPECT_EQ(FileCount(dir.Path()), 1u);
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  // The replacement keeps the permission bits of the file it replaced.
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(SafeWriteFile, PathThatIsAFolderFailsAndKeepsIt) {
  TTempDir dir;
  const auto path = dir / "settings.ini";
  std::filesystem::create_directory(path);
  WriteFileBytes(path / "inside", "keep");
  try {
    // A folder is never replaced; the error names the path, and the folder with its content stays
    // the only entry.
    SafeWriteFile(path, "text");
    FAIL() << "writing over a folder succeeded";
  } catch (const TFileError& error) {
    EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
  }
  EXPECT_EQ(ReadFileBytes(path / "inside"), "keep");
  EXPECT_EQ(FileCount(dir.Path()), 1u);
}

TEST(SafeWriteFile, FolderNotWritableKeepsTheOldFile) {
  // The superuser can create files in a read-only folder, so for it the write would not fail.
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  TTempDir dir;
  const auto folder = dir / "locked";
  std::filesystem::create_directory(folder);
  WriteFileBytes(folder / "a.ini", "old");
  // Mode 0555 stops any new file in the folder, so the write fails before touching a.ini; the mode
  // is restored before the checks so the folder can be read and removed.
  chmod(folder.c_str(), 0555);
  EXPECT_THROW(SafeWriteFile(folder / "a.ini", "new"), TFileError);
  chmod(folder.c_str(), 0755);
  EXPECT_EQ(ReadFileBytes(folder / "a.ini"), "old");
  EXPECT_EQ(FileCount(folder), 1u);
}

TEST(SafeWriteFile, WriterFailureKeepsTheOldFile) {
  TTempDir dir;
  const auto path = dir / "a.ldr";
  WriteFileBytes(path, "old");
  // The writer's own exception, not a TFileError, reaches the caller, and the half-written bytes
  // never reach the file.
  EXPECT_THROW(SafeWriteFile(path,
                             [](std::ostream& out) {
                               out << "half written";
                               throw std::runtime_error("stop");
                             }),
               std::runtime_error);
  EXPECT_EQ(ReadFileBytes(path), "old");
  EXPECT_EQ(FileCount(dir.Path()), 1u);
}

TEST(SafeWriteFile, MissingFolderFails) {
  TTempDir dir;
  EXPECT_THROW(SafeWriteFile(dir / "no" / "such.ini", "x"), TFileError);
}

TEST(SafeWriteFile, SymbolicLinkStaysALink) {
  TTempDir dir;
  WriteFileBytes(dir / "real.ini", "old");
  std::filesystem::create_symlink(dir / "real.ini", dir / "link.ini");
  // Writing through a link changes its target's content and leaves the link itself a link.
  SafeWriteFile(dir / "link.ini", "new");
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.ini"));
  EXPECT_EQ(ReadFileBytes(dir / "real.ini"), "new");
}

// Reads a FIFO to its end on a thread of its own, as the program at its other end would.
class TFifoReader {
 public:
  // The thread starts in the constructor; opening a FIFO for reading blocks until a writer opens
  // it, so the reader must exist before SafeWriteFile runs.
  explicit TFifoReader(const std::filesystem::path& fifo)
      : FThread([this, fifo] {
          std::ifstream in(fifo, std::ios::binary);
          FText.assign(std::istreambuf_iterator<char>(in), {});
        }) {}
  // Joins first, so the text is complete once the writer has closed its end.
  std::string Text() {
    if (FThread.joinable()) FThread.join();
    return FText;
  }
  // Joining here keeps a joinable std::thread from being destroyed, which would end the program.
  ~TFifoReader() { Text(); }

 private:
  // Declared before FThread so it is constructed before the thread can write into it.
  std::string FText;
  std::thread FThread;
};

// symlink_status does not follow links, so a link reports itself as a link.
std::filesystem::file_type TypeOf(const std::filesystem::path& path) {
  return std::filesystem::symlink_status(path).type();
}

// A FIFO, a device or a link to one is written, never replaced by a regular file; a link keeps
// being a link, also when its target does not exist yet.
TEST(SafeWriteFile, NonRegularTargetsAreWrittenInPlace) {
  using std::filesystem::file_type;
  TTempDir dir;
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  std::filesystem::create_symlink(dir / "fifo", dir / "link-to-fifo");
  std::filesystem::create_symlink("not-yet.csv", dir / "dangling");
  std::filesystem::create_symlink("/dev/null", dir / "link-to-null");
  // An empty Written means the bytes cannot be read back, as with /dev/null, so only the type is
  // checked.
  struct TCase {
    std::filesystem::path Target;
    std::filesystem::path Written;  // what must hold the bytes afterwards
    file_type TargetType;           // the target's own type afterwards
    bool ThroughFifo;
  };
  const std::vector<TCase> cases = {
      {dir / "fifo", dir / "fifo", file_type::fifo, true},
      {dir / "link-to-fifo", dir / "fifo", file_type::symlink, true},
      {"/dev/null", "", file_type::character, false},
      {dir / "link-to-null", "", file_type::symlink, false},
      {dir / "dangling", dir / "not-yet.csv", file_type::symlink, false},
  };
  for (const TCase& c : cases) {
    std::optional<TFifoReader> reader;
    // Only the FIFO cases get a reader; without one the write would block on opening.
    if (c.ThroughFifo) reader.emplace(dir / "fifo");
    SafeWriteFile(c.Target, std::string_view("1;2\r\n"));
    // The reader's text is taken after SafeWriteFile returned and the thread joined.
    const std::string written = reader ? reader->Text() : c.Written.empty() ? "1;2\r\n" : ReadFileBytes(c.Written);
    EXPECT_EQ(written, "1;2\r\n") << c.Target;
    EXPECT_EQ(TypeOf(c.Target), c.TargetType) << c.Target;
  }
  EXPECT_EQ(TypeOf(dir / "fifo"), file_type::fifo);
  EXPECT_EQ(TypeOf("/dev/null"), file_type::character);
  // fifo, its link, the dangling link, the link to /dev/null and the created not-yet.csv make five
  // entries.
  EXPECT_EQ(FileCount(dir.Path()), 5u);  // no temporary file stays behind
}

TEST(SafeWriteFile, DeviceFailureIsReported) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  try {
    // /dev/full fails writes for lack of space; the error must name the device, and the device
    // stays a character device.
    SafeWriteFile("/dev/full", std::string(100000, 'x'));
    FAIL() << "writing to /dev/full succeeded";
  } catch (const TFileError& error) {
    EXPECT_NE(std::string(error.what()).find("/dev/full"), std::string::npos) << error.what();
  }
  EXPECT_EQ(TypeOf("/dev/full"), std::filesystem::file_type::character);
}

TEST(SafeWriteFile, ReaderThatLeavesIsAFailure) {
  TTempDir dir;
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  // The reader takes one byte and closes the FIFO, so the rest of the 1 << 22 = 4194304 bytes
  // cannot be delivered and the write must fail.
  std::thread reader([&] {
    std::ifstream in(dir / "fifo", std::ios::binary);
    char c;
    in.get(c);  // one byte, then the reader is gone
  });
  // Without SIGPIPE ignored the process would end here, as numvex-cli does not.
  const auto old = std::signal(SIGPIPE, SIG_IGN);
  EXPECT_THROW(SafeWriteFile(dir / "fifo", std::string(1 << 22, 'x')), TFileError);
  // The previous SIGPIPE handler is put back before the reader thread is joined.
  std::signal(SIGPIPE, old);
  reader.join();
}

TEST(IsTemporaryFileName, OnlyTheRewritesOwnPattern) {
  // A match needs a leading dot, a nonempty name, .numvex-tmp- and exactly six letters or digits;
  // five or seven characters, no dot, no name or another infix do not match.
  const std::vector<std::pair<std::string, bool>> cases = {
      {".draws.csv.numvex-tmp-a1B2c3", true}, {".x.numvex-tmp-000000", true},
      {"draws.csv.numvex-tmp-a1B2c3", false}, {".draws.csv.tmp-a1B2c3", false},
      {".numvex-tmp-a1B2c3", false},          {".x.numvex-tmp-a1B2c", false},
      {".x.numvex-tmp-a1B2c34", false},       {".bashrc", false},
  };
  for (const auto& [name, own] : cases) EXPECT_EQ(IsTemporaryFileName(name), own) << name;
}

// What killed writes leave goes at the next write into the folder: only old files of the
// rewrite's pattern that no running write holds.
TEST(RemoveStaleTemporaryFiles, RemovesOnlyOldUnlockedFilesOfItsPattern) {
  TTempDir dir;
  // One hour back is old enough to count as stale here.
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  for (const char* name : {".a.lcv.numvex-tmp-AAAAAA", ".b.ldr.numvex-tmp-BBBBBB", ".held.numvex-tmp-CCCCCC",
                           ".other.tmp-DDDDDD", "fresh-name"}) {
    WriteFileBytes(dir / name, "x");
    std::filesystem::last_write_time(dir / name, old);
  }
  WriteFileBytes(dir / ".new.numvex-tmp-EEEEEE", "x");  // younger than this process: maybe a running write
  std::filesystem::last_write_time(dir / ".new.numvex-tmp-EEEEEE",
                                   std::filesystem::file_time_type::clock::now() + std::chrono::minutes(1));
  // An exclusive lock marks this file as held by a running write, so it must survive although it
  // is old and matches.
  const int held = open((dir / ".held.numvex-tmp-CCCCCC").c_str(), O_RDONLY);
  ASSERT_EQ(flock(held, LOCK_EX), 0);  // a write in progress holds its file

  // Writing a.lcv also removes the stale temporary of b.ldr: the clean-up covers the whole folder,
  // not only its own target.
  SafeWriteFile(dir / "a.lcv", "new");
  // The lock is released only after the write, so the clean-up saw the file held.
  close(held);
  EXPECT_FALSE(std::filesystem::exists(dir / ".a.lcv.numvex-tmp-AAAAAA"));
  EXPECT_FALSE(std::filesystem::exists(dir / ".b.ldr.numvex-tmp-BBBBBB"));
  for (const char* kept : {".held.numvex-tmp-CCCCCC", ".other.tmp-DDDDDD", "fresh-name", ".new.numvex-tmp-EEEEEE"})
    EXPECT_TRUE(std::filesystem::exists(dir / kept)) << kept;
  EXPECT_EQ(ReadFileBytes(dir / "a.lcv"), "new");
}

TEST(ReadWholeFile, ReadsBytesAndNamesAMissingFile) {
  TTempDir dir;
  WriteFileBytes(dir / "a", std::string("x\0y", 3));
  EXPECT_EQ(ReadWholeFile(dir / "a"), std::string("x\0y", 3));
  try {
    ReadWholeFile(dir / "missing.ldr");
    FAIL();
  } catch (const TFileError& error) {
    EXPECT_NE(std::string(error.what()).find("missing.ldr"), std::string::npos);
  }
  // A folder cannot be read as a file and also gives TFileError.
  EXPECT_THROW(ReadWholeFile(dir.Path()), TFileError);
}

}  // namespace
}  // namespace numvex
