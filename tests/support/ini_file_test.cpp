/*
 * Checks TIniFile as the settings store: sections and keys are found without regard to case,
 * Cyrillic included, and the first of equal names wins while a repeated section adds to the first.
 * Values are read leniently, with comma decimals, hex after a dollar sign and defaults for
 * anything unparsable, and written in one fixed form that reloads to the same values. A file is
 * read by the path constructor or by ReadOrEmpty and written only by Flush, which creates a
 * missing file and refuses to write over one that could not be read.
 */
#include "support/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "support/safe_file.h"
#include "support_lib/test_data.h"

namespace numvex {
namespace {

using numvex::testing::ReadFileBytes;
using numvex::testing::TTempDir;
using numvex::testing::WriteFileBytes;

// Tens of thousands of keys and sections, as a damaged or machine-written file may hold: read
// through the index, with the meaning of duplicates unchanged (the first of equal names counts).
TEST(TIniFile, LargeFilesReadWithTheFirstOfEqualKeys) {
  std::string text = "[GLOBAL]\n";
  for (int i = 0; i < 50000; ++i) text += "Key" + std::to_string(i) + "=" + std::to_string(i) + "\n";
  // key7 repeats Key7 and ключ repeats КЛЮЧ in another case, so both are duplicates whose later
  // values must be ignored.
  text += "key7=duplicate\nКЛЮЧ=первый\nключ=второй\n";
  for (int i = 0; i < 20000; ++i) text += "[Section" + std::to_string(i) + "]\nA=" + std::to_string(i) + "\n";
  // [global] and [section5] repeat earlier sections; KEY8 is a duplicate, while New is a new key
  // added to GLOBAL.
  text += "[global]\nKEY8=late\nNew=added\n[section5]\na=again\n";
  TIniFile ini;
  ini.LoadFromText(text);
  EXPECT_EQ(ini.ReadString("GLOBAL", "key49999", ""), "49999");
  EXPECT_EQ(ini.ReadString("GLOBAL", "KEY7", ""), "7");
  EXPECT_EQ(ini.ReadString("Global", "ключ", ""), "первый");
  EXPECT_EQ(ini.ReadString("GLOBAL", "Key8", ""), "8");
  EXPECT_EQ(ini.ReadString("GLOBAL", "new", ""), "added");  // a repeated section adds to the first
  EXPECT_EQ(ini.ReadInteger("SECTION5", "A", 0), 5);
  EXPECT_EQ(ini.ReadInteger("section19999", "a", 0), 19999);
  // 20000 numbered sections plus GLOBAL; the repeated [global] and [section5] add no section.
  EXPECT_EQ(ini.Sections().size(), 20001u);
  // 50000 numbered keys plus КЛЮЧ and New give 50002, since key7, ключ and KEY8 are duplicates.
  EXPECT_EQ(ini.Keys("GLOBAL").size(), 50002u);
  // Edits take names in any case as well, and work on what the big load built.
  ini.DeleteKey("global", "key0");
  ini.EraseSection("Section0");
  ini.WriteInteger("section1", "B", 2);
  EXPECT_FALSE(ini.ValueExists("GLOBAL", "Key0"));
  EXPECT_EQ(ini.ReadString("GLOBAL", "Key1", ""), "1");
  EXPECT_FALSE(ini.SectionExists("SECTION0"));
  EXPECT_EQ(ini.ReadInteger("Section1", "b", 0), 2);
  EXPECT_EQ(ini.ReadInteger("Section19999", "A", 0), 19999);
}

// A settings file that exists but cannot be read: the program goes on with an empty one that never
// writes over the file; a file that reads as garbage is an ordinary file.
TEST(TIniFile, UnreadableFileIsNeverWrittenOver) {
  // Make creates what sits at the path; Unreadable is what ReadFailed must report, and MatrixCols
  // the value read with a default of 7.
  struct TCase {
    const char* Name;
    std::function<void(const std::filesystem::path&)> Make;
    bool Unreadable;
    int MatrixCols;  // as read
  };
  // The superuser can read a mode-000 file, so for it that case is readable and gives 9; the
  // garbage case passes an explicit length so the bytes after its embedded NUL are written too.
  const std::vector<TCase> cases = {
      {"folder", [](const auto& path) { std::filesystem::create_directory(path); }, true, 7},
      {"mode 000",
       [](const auto& path) {
         WriteFileBytes(path, "[GLOBAL]\nMatrixCols=9\n");
         chmod(path.c_str(), 0);
       },
       geteuid() != 0,  // permissions do not bind the superuser
       geteuid() != 0 ? 7 : 9},
      {"garbage", [](const auto& path) { WriteFileBytes(path, std::string("\x01[\xFF=\n\0==]]\n", 12)); }, false, 7},
  };
  for (const TCase& c : cases) {
    TTempDir dir;
    const auto path = dir / "Numvex_6aus49.ini";
    c.Make(path);
    // ReadOrEmpty gives an empty settings object, not an exception, when the file exists but
    // cannot be read.
    TIniFile ini = TIniFile::ReadOrEmpty(path);
    EXPECT_EQ(ini.ReadFailed(), c.Unreadable) << c.Name;
    EXPECT_EQ(ini.ReadInteger("GLOBAL", "MatrixCols", 7), c.MatrixCols) << c.Name;
    ini.WriteInteger("GLOBAL", "MatrixCols", 5);
    // A readable file, even one of garbage, is replaced on Flush and then reads back the written
    // 5.
    if (!c.Unreadable) {
      ini.Flush();
      EXPECT_EQ(TIniFile(path).ReadInteger("GLOBAL", "MatrixCols", 0), 5) << c.Name;
      continue;
    }
    // The read error names the path, and Flush throws instead of writing, so the folder or the
    // unreadable file survives.
    EXPECT_NE(ini.ReadError().find(path.string()), std::string::npos) << ini.ReadError();
    EXPECT_THROW(ini.Flush(), TFileError) << c.Name;
    // Permissions go back to 0644 so the kept content can be compared and the temporary folder
    // removed.
    chmod(path.c_str(), 0644);
    // Only the mode-000 case leaves a regular file, whose bytes must be those written before.
    if (std::filesystem::is_regular_file(path)) {
      EXPECT_EQ(ReadFileBytes(path), "[GLOBAL]\nMatrixCols=9\n");
    }
    EXPECT_TRUE(std::filesystem::exists(path)) << c.Name;
  }
}

TEST(TIniFile, RoundTripWithCyrillicAndFloats) {
  TTempDir dir;
  const auto path = dir / "Numvex_6aus49.ini";
  {
    TIniFile ini(path);
    ini.WriteString("GLOBAL", "MatrixSegments", "1112223");
    ini.WriteString("ЭКСПОРТ", "Заголовок", "Архив тиражей «6 из 49»");
    ini.WriteFloat("STAKES", "Cost", 1.5L);
    ini.WriteFloat("CDL", "Deviation", -0.25L);
    ini.WriteInteger("STAKES", "Profits", 2);
    ini.WriteBool("CDL", "UsePercents", true);
    ini.Flush();
  }
  const std::string text = ReadFileBytes(path);
  // Floats are written with a dot, though comma decimals are accepted on reading, and true is
  // written as 1.
  EXPECT_NE(text.find("Cost=1.5\n"), std::string::npos) << text;
  EXPECT_NE(text.find("UsePercents=1\n"), std::string::npos) << text;

  const TIniFile ini(path);
  EXPECT_EQ(ini.ReadString("экспорт", "ЗАГОЛОВОК", ""), "Архив тиражей «6 из 49»");
  EXPECT_EQ(ini.ReadFloat("STAKES", "Cost", 0), 1.5L);
  EXPECT_EQ(ini.ReadFloat("cdl", "deviation", 0), -0.25L);
  EXPECT_EQ(ini.ReadInteger("STAKES", "Profits", 0), 2);
  EXPECT_TRUE(ini.ReadBool("CDL", "UsePercents", false));
  // Sections keep the order of their first write, not a sorted order.
  EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"GLOBAL", "ЭКСПОРТ", "STAKES", "CDL"}));
}

TEST(TIniFile, ReadsCommaDecimalsAndToleratesLayout) {
  TIniFile ini;
  // The text begins with a UTF-8 byte order mark, mixes CRLF and LF, and has a key before any
  // section, which belongs to no section and is dropped.
  ini.LoadFromText(
      "\xEF\xBB\xBF; a comment\r\n"
      "orphan=ignored\r\n"
      "\r\n"
      "  [ STAKES ]  \r\n"
      "Cost = 2,75\r\n"
      "  Profit_0_Profit=1000000,5\r\n"
      "no equals sign here\r\n"
      "Cost=9\r\n"  // a repeated key: the first one counts
      "[CDL]\n"
      "Level=abc\n"
      "Count=1e-3\n");
  // A comma is taken as the decimal separator, and blanks around names, brackets and the equals
  // sign are trimmed.
  EXPECT_EQ(ini.ReadFloat("STAKES", "Cost", 0), 2.75L);
  EXPECT_EQ(ini.ReadFloat("STAKES", "Profit_0_Profit", 0), 1000000.5L);
  // abc is not a number, so the default 1 comes back; an exponent as in 1e-3 is accepted.
  EXPECT_EQ(ini.ReadFloat("CDL", "Level", 1), 1);
  EXPECT_EQ(ini.ReadFloat("CDL", "Count", 0), 0.001L);
  // The line without an equals sign makes no key, and the second Cost adds none.
  EXPECT_EQ(ini.Keys("STAKES"), (std::vector<std::string>{"Cost", "Profit_0_Profit"}));
  EXPECT_FALSE(ini.ValueExists("", "orphan"));
}

TEST(TIniFile, ReadsWindows1251File) {
  TTempDir dir;
  const auto path = dir / "old.ini";
  // "[TFormMain]", "Комментарий=Ставка №1", written by a Windows system in its Cyrillic code page.
  WriteFileBytes(path,
                 "[TFormMain]\r\n\xCA\xEE\xEC\xEC\xE5\xED\xF2\xE0\xF0\xE8\xE9=\xD1\xF2\xE0\xE2\xEA\xE0 \xB9"
                 "1\r\n");
  // The bytes are not valid UTF-8, so they are decoded as Windows-1251, and the lookup still
  // ignores case.
  const TIniFile ini(path);
  EXPECT_EQ(ini.ReadString("TFormMain", "комментарий", ""), "Ставка №1");
}

TEST(TIniFile, ValuesThatAreNotNumbersGiveTheDefault) {
  TIniFile ini;
  ini.LoadFromText("[S]\nA=12\nB=x\nC=2\nD=0\nE=$1F\nF=99999999999\nG= -4 \nH=inf\n");
  EXPECT_EQ(ini.ReadInteger("S", "A", 0), 12);
  EXPECT_EQ(ini.ReadInteger("S", "B", 7), 7);
  // A dollar sign marks hex: $1F gives 1*16+15 = 31.
  EXPECT_EQ(ini.ReadInteger("S", "E", 0), 31);
  // A number too large for the result gives the default; blanks around -4 are trimmed.
  EXPECT_EQ(ini.ReadInteger("S", "F", 5), 5);
  EXPECT_EQ(ini.ReadInteger("S", "G", 0), -4);
  EXPECT_EQ(ini.ReadInteger("S", "missing", 3), 3);
  // Any nonzero integer is true and 0 is false; a missing key gives the default.
  EXPECT_TRUE(ini.ReadBool("S", "C", false));
  EXPECT_FALSE(ini.ReadBool("S", "D", true));
  EXPECT_TRUE(ini.ReadBool("S", "missing", true));
  // inf is not accepted as a float and gives the default 4.
  EXPECT_EQ(ini.ReadFloat("S", "H", 4), 4);
  EXPECT_EQ(ini.ReadString("NoSection", "A", "def"), "def");
}

// Writing uses up to 15 significant digits, an upper-case E without plus sign or leading zeros,
// and no trailing zeros: 1/3 gives fifteen threes, -0 gives 0, and the double 2.675 still gives
// 2.675 because its binary error lies beyond the 15th digit.
TEST(TIniFile, WritesFloatsInGeneralForm) {
  const struct {
    long double Value;
    const char* Text;
  } cases[] = {{0.1L, "0.1"},     {12, "12"},          {-3.25L, "-3.25"},
               {1e-10L, "1E-10"}, {1.5e20L, "1.5E20"}, {1.0L / 3, "0.333333333333333"},
               {-0.0L, "0"},      {2.675, "2.675"}};
  TIniFile ini;
  for (const auto& c : cases) {
    ini.WriteFloat("F", "V", c.Value);
    // ReadString shows the exact text that WriteFloat stored.
    EXPECT_EQ(ini.ReadString("F", "V", ""), c.Text);
  }
}

TEST(TIniFile, LineBreakInValueCannotInjectKeys) {
  TIniFile ini;
  // Written raw, the CR, LF and bracket line would make a new section and key; after a reload only
  // S and A exist.
  ini.WriteString("S", "A", "one\r\n[Other]\nB=2");
  TIniFile reread;
  reread.LoadFromText(ini.ToText());
  EXPECT_EQ(reread.Sections(), std::vector<std::string>{"S"});
  EXPECT_EQ(reread.Keys("S"), std::vector<std::string>{"A"});
}

TEST(TIniFile, EditsKeepOrder) {
  TIniFile ini;
  ini.LoadFromText("[A]\nx=1\ny=2\n[B]\nz=3\n");
  // Overwriting through another case keeps the stored names A and x and their position; a new key
  // goes to the end of its section.
  ini.WriteString("a", "X", "10");
  ini.WriteString("A", "w", "4");
  ini.DeleteKey("A", "y");
  ini.EraseSection("b");
  EXPECT_EQ(ini.ToText(), "[A]\nx=10\nw=4\n");
  EXPECT_FALSE(ini.SectionExists("B"));
}

TEST(TIniFile, MissingFileIsEmptyAndFlushCreatesIt) {
  TTempDir dir;
  // Constructing over a missing file gives an empty object; only Flush creates the file, holding
  // exactly the written lines and no blank line.
  TIniFile ini(dir / "new.ini");
  EXPECT_TRUE(ini.Sections().empty());
  ini.WriteInteger("GLOBAL", "MatrixCols", 7);
  ini.Flush();
  EXPECT_EQ(ReadFileBytes(dir / "new.ini"), "[GLOBAL]\nMatrixCols=7\n");
}

}  // namespace
}  // namespace numvex
