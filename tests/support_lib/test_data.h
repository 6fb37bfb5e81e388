// Paths of the test data and temporary folders for the tests and benchmarks.
#pragma once

#include <exception>
#include <filesystem>
#include <string>

namespace numvex::testing {

/// The shared folder with the real draw history (draws-6aus49.csv, lotto6aus49.csv).
std::filesystem::path SharedDataDir();
/// The real draw history in the program's draw CSV form.
std::filesystem::path RealDrawsCsv();
/// The number of draws it holds (its lines that are not blank).
int RealDrawCount();
/// Small fixtures of the repository (tests/data).
std::filesystem::path TestDataDir();

/// A fresh empty folder removed with the object.
class TTempDir {
 public:
  TTempDir();
  ~TTempDir();
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;
  const std::filesystem::path& Path() const { return FPath; }
  std::filesystem::path operator/(const std::string& name) const { return FPath / name; }

 private:
  std::filesystem::path FPath;
};

/// Whole file as bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

/// The text of what an engine operation throws (its user's message); "" when it succeeds.
template <class TOperation>
std::string ThrownText(TOperation&& operation) {
  try {
    operation();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

}  // namespace numvex::testing
