/*
 * Tests data-folder resolution in this order: an explicit folder, then NUMVEX_DATA_DIR, then the
 * executable's folder if it can be written, then XDG_DATA_HOME/numvex, then
 * HOME/.local/share/numvex, with the chosen folder created. TEnvironmentValue guards pin each
 * variable for one test. Because they are declared after the TTempDir, they are destroyed first.
 * TDataFolder's file naming is checked without touching the disk.
 */
#include "support/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "support_lib/test_data.h"

namespace numvex {
namespace {

using numvex::testing::TTempDir;

// Sets an environment variable for one test and restores it afterwards.
class TEnvironmentValue {
 public:
  // An empty value unsets the variable, so a test can simulate its absence. The old value is saved
  // first so the destructor can put it back.
  TEnvironmentValue(const char* name, const std::string& value) : FName(name) {
    if (const char* old = std::getenv(name)) FOld = old;
    if (value.empty())
      unsetenv(name);
    else
      setenv(name, value.c_str(), 1);
  }
  // A variable that was absent at construction is removed again rather than left empty.
  ~TEnvironmentValue() {
    if (FOld)
      setenv(FName, FOld->c_str(), 1);
    else
      unsetenv(FName);
  }

 private:
  // Only the pointer is kept, so the name must outlive the guard; the string literals used here
  // do.
  const char* FName;
  std::optional<std::string> FOld;
};

TEST(ResolveDataFolder, ChoosesInTheDocumentedOrder) {
  TTempDir dir;
  const TEnvironmentValue env("NUMVEX_DATA_DIR", (dir / "from-env").string());
  const TEnvironmentValue xdg("XDG_DATA_HOME", (dir / "xdg").string());

  // The nested folder does not exist yet, and the resolver is expected to create the whole chain.
  const auto explicitFolder = ResolveDataFolder(dir / "given" / "nested", dir / "exe");
  EXPECT_EQ(explicitFolder, dir / "given" / "nested");
  EXPECT_TRUE(std::filesystem::is_directory(explicitFolder));

  EXPECT_EQ(ResolveDataFolder(std::nullopt, dir.Path()), dir / "from-env");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "from-env"));
}

TEST(ResolveDataFolder, ExecutableFolderWhenWritableElseUserFolder) {
  TTempDir dir;
  const TEnvironmentValue env("NUMVEX_DATA_DIR", "");
  const TEnvironmentValue xdg("XDG_DATA_HOME", (dir / "xdg").string());
  // NUMVEX_DATA_DIR is unset and the temp folder exists and is writable, so the executable's
  // folder wins over the user folder.
  EXPECT_EQ(ResolveDataFolder(std::nullopt, dir.Path()), dir.Path());
  // A folder that does not exist (or cannot be written) sends the files to the user's data folder.
  EXPECT_EQ(ResolveDataFolder(std::nullopt, dir / "missing"), dir / "xdg" / "numvex");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "xdg" / "numvex"));
}

TEST(ResolveDataFolder, HomeFallbackWithoutXdg) {
  TTempDir dir;
  const TEnvironmentValue env("NUMVEX_DATA_DIR", "");
  const TEnvironmentValue xdg("XDG_DATA_HOME", "");
  const TEnvironmentValue home("HOME", dir.Path().string());
  EXPECT_EQ(ResolveDataFolder(std::nullopt, dir / "missing"), dir / ".local" / "share" / "numvex");
}

TEST(ResolveDataFolder, UncreatableFolderIsAnError) {
  TTempDir dir;
  numvex::testing::WriteFileBytes(dir / "file", "x");
  // A regular file in the middle of the path makes the folder impossible to create, and that must
  // throw.
  EXPECT_THROW(ResolveDataFolder(dir / "file" / "sub", dir.Path()), std::exception);
}

TEST(TDataFolder, NamesTheProgramFiles) {
  const TDataFolder folder("/data");
  EXPECT_EQ(folder.ProgramFile(".ini"), std::filesystem::path("/data/Numvex_6aus49.ini"));
  EXPECT_EQ(folder.ProgramFile("-3.log"), std::filesystem::path("/data/Numvex_6aus49-3.log"));
  EXPECT_EQ(folder.PrefetchFolder() / "Numvex_6aus49_SUMS.dfc",
            std::filesystem::path("/data/Prefetchs/Numvex_6aus49_SUMS.dfc"));
  EXPECT_FALSE(ExecutableFolder().empty());
}

}  // namespace
}  // namespace numvex
