/*
 * Locates the shared and repository test data, counts the draws of the real history, and provides
 * self-removing temporary folders and whole-file byte reads and writes. The NUMVEX_SHARED_DATA
 * environment variable, when set, overrides the build-time shared data path.
 */
#include "support_lib/test_data.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace numvex::testing {

std::filesystem::path SharedDataDir() {
  if (const char* dir = std::getenv("NUMVEX_SHARED_DATA")) return dir;
  return NUMVEX_SHARED_DATA;
}

std::filesystem::path RealDrawsCsv() { return SharedDataDir() / "draws-6aus49.csv"; }

int RealDrawCount() {
  std::ifstream in(RealDrawsCsv());
  int count = 0;
  for (std::string line; std::getline(in, line);)
    if (line.find_first_not_of(" \t\r") != std::string::npos) ++count;
  return count;
}

std::filesystem::path TestDataDir() { return NUMVEX_TEST_DATA; }

TTempDir::TTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "numvex-test-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so pattern then holds the folder it created.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  FPath = pattern;
}

TTempDir::~TTempDir() {
  std::error_code ec;
  // The error_code overload keeps the destructor from throwing when removal fails.
  std::filesystem::remove_all(FPath, ec);
}

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace numvex::testing
