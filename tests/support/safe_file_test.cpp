#include "support/safe_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "support_lib/test_data.h"

namespace numvex {
namespace {

using numvex::testing::ReadFileBytes;
using numvex::testing::TTempDir;
using numvex::testing::WriteFileBytes;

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
  SafeWriteFile(path, std::string_view("new\0bytes", 9));
  EXPECT_EQ(ReadFileBytes(path), std::string("new\0bytes", 9));
  EXPECT_EQ(FileCount(dir.Path()), 1u);
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(SafeWriteFile, PathThatIsAFolderFailsAndKeepsIt) {
  TTempDir dir;
  const auto path = dir / "settings.ini";
  std::filesystem::create_directory(path);
  WriteFileBytes(path / "inside", "keep");
  try {
    SafeWriteFile(path, "text");
    FAIL() << "writing over a folder succeeded";
  } catch (const TFileError& error) {
    EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
  }
  EXPECT_EQ(ReadFileBytes(path / "inside"), "keep");
  EXPECT_EQ(FileCount(dir.Path()), 1u);
}

TEST(SafeWriteFile, FolderNotWritableKeepsTheOldFile) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  TTempDir dir;
  const auto folder = dir / "locked";
  std::filesystem::create_directory(folder);
  WriteFileBytes(folder / "a.ini", "old");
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
  SafeWriteFile(dir / "link.ini", "new");
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.ini"));
  EXPECT_EQ(ReadFileBytes(dir / "real.ini"), "new");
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
  EXPECT_THROW(ReadWholeFile(dir.Path()), TFileError);
}

}  // namespace
}  // namespace numvex
