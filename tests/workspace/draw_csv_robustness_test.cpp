// Draw CSV import of damaged and random files: nothing crashes, and what is imported survives the archive file.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <fstream>
#include <set>

#include "support/text_encoding.h"
#include "support_lib/fuzz_text.h"
#include "workspace/draw_csv.h"
#include "workspace_fixture.h"

namespace numvex::testing {
namespace {

using TDrawCsvRobustness = TArchiveFixture;

std::vector<std::string> RealCsvLines(int count) {
  std::ifstream in(RealDrawsCsv());
  std::vector<std::string> lines;
  for (std::string line; lines.size() < static_cast<std::size_t>(count) && std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

std::string ArchiveText(const TDrawsArchive& archive) {
  std::string text;
  for (const TDrawRec& draw : archive.Draws()) text += DrawCsvLine(draw) + '\n';
  return text;
}

/// The draws of the archive have positive distinct numbers and date texts in UTF-8, and read back
/// from the archive file unchanged.
void CheckImported(const TDrawsArchive& archive, THost& host, const std::filesystem::path& copyFile) {
  std::set<int> numbers;
  for (const TDrawRec& draw : archive.Draws()) {
    EXPECT_GT(draw.Number, 0);
    EXPECT_TRUE(numbers.insert(draw.Number).second) << draw.Number;
    EXPECT_TRUE(IsValidUtf8(draw.DateText.Str())) << DrawCsvLine(draw);
  }
  std::filesystem::copy_file(archive.File(), copyFile, std::filesystem::copy_options::overwrite_existing);
  TDrawsArchive reread(host, copyFile);
  reread.Load();
  EXPECT_EQ(ArchiveText(reread), ArchiveText(archive));
}

// The number of draws an import of the file adds; NoDraw when the file holds lines but not one draw.
constexpr int NoDraw = -1;

int ImportedOrNoDraw(TDrawsArchive& archive, const std::filesystem::path& file) {
  try {
    return ImportDrawsCsv(archive, file);
  } catch (const TCsvFormatError&) {
    return NoDraw;
  }
}

TEST_F(TDrawCsvRobustness, OddFilesImportWhatTheyHold) {
  const std::string valid = "1;\"2024-04-03\";5;12;19;27;33;44;7";
  const std::vector<std::pair<std::string, int>> cases = {
      {"", 0},
      {"\r\r\r", 0},
      {valid + "\r2;\"2024-04-06\";1;2;3;4;5;6;0\r", 2},                       // CR-only line ends
      {"\xEF\xBB\xBF" + valid + "\n", 1},                                      // a byte order mark is skipped
      {valid + std::string(1, '\0') + "\n2;d;1;2;3;4;5;6;0\n", 2},             // a NUL ends the text of a line
      {"99999999999999999999;d;1;2;3;4;5;6;0\n-5;d;1;2;3;4;5;6;0\n", NoDraw},  // no number above 0
      {"3;d;1;2;3;4;5;6;0;1\n\"d\";1;2;3;4\n", NoDraw},                        // 10 and 5 fields
      {"\"unclosed;1;2;3;4;5;6;7;8\n", NoDraw},                                // one field: the quote runs on
      {"4;\"2024-04-0\xD0\x96\";1;2;3;4;5;6;0\n", 1},                          // a date cut inside a letter
      {"5;\"\xE4\xE0\xF2\xE0\";1;2;3;4;5;6;0\n", 1},                           // Windows-1251 text
  };
  for (const auto& [text, added] : cases) {
    Archive.Clear();
    ASSERT_NO_THROW(Archive.Save());  // a file without a draw is not saved over what the last case left
    WriteFileBytes(Dir / "in.csv", text);
    EXPECT_EQ(ImportedOrNoDraw(Archive, Dir / "in.csv"), added) << text;
    CheckImported(Archive, Host, Dir / "copy.ldr");
  }
  EXPECT_EQ(Host.BusyCount(), 0);
}

TEST_F(TDrawCsvRobustness, MutatedFilesNeverCrashAndRoundTrip) {
  const std::vector<std::string> real = RealCsvLines(60);
  TFuzzText fuzz(20261216);
  for (int file = 0; file < 150; ++file) {
    std::string text;
    for (int line = 0; line < 20; ++line) {
      const std::string& seed = real[static_cast<std::size_t>(fuzz.Below(static_cast<int>(real.size())))];
      text += (fuzz.Below(5) == 0 ? fuzz.Random(12) : fuzz.Mutate(seed)) + (fuzz.Below(3) == 0 ? "\r" : "\r\n");
    }
    Archive.Clear();
    ASSERT_NO_THROW(Archive.Save());
    WriteFileBytes(Dir / "in.csv", text);
    const int added = ImportedOrNoDraw(Archive, Dir / "in.csv");
    EXPECT_EQ(std::max(added, 0), Archive.Count());
    CheckImported(Archive, Host, Dir / "copy.ldr");
    for (int i = 0; i < 20; ++i) {
      TDrawRec draw;
      DrawFromCsvFields(SplitCsvFields(fuzz.Random(30)), file, draw);
    }
  }
  EXPECT_EQ(Host.BusyCount(), 0);
}

TEST_F(TDrawCsvRobustness, ExportOfDamagedRecordsImportsEveryDraw) {
  TFuzzText fuzz(2401);
  for (int round = 0; round < 50; ++round) {
    std::string bytes;
    for (int i = 24 * 20; i > 0; --i) bytes += static_cast<char>(fuzz.Below(256));
    WriteFileBytes(Archive.File(), bytes);
    Archive.Load();
    TDrawsArray draws = Archive.Draws();
    Archive.Clear();
    for (std::size_t i = 0; i < draws.size(); ++i) {
      draws[i].Number = static_cast<std::int32_t>(i + 1);
      Archive.Append(draws[i]);
    }
    ASSERT_NO_THROW(ExportDrawsCsv(Archive, Dir / "out.csv"));
    TDrawsArchive restored(Host, Dir / "restored.ldr");
    EXPECT_EQ(ImportDrawsCsv(restored, Dir / "out.csv"), Archive.Count());
    for (int i = 0; i < restored.Count() && i < Archive.Count(); ++i) {
      EXPECT_EQ(DrawToComb(restored.Draws()[i]), DrawToComb(Archive.Draws()[i]));
      EXPECT_EQ(restored.Draws()[i].Extra, Archive.Draws()[i].Extra);
    }
  }
}

}  // namespace
}  // namespace numvex::testing
