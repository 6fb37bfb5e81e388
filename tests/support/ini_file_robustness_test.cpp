// Settings files with garbage lines and values: reading never fails, and what is written reads back.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/ini_file.h"
#include "support/text_encoding.h"
#include "support_lib/fuzz_text.h"

namespace numvex::testing {
namespace {

/// Lines that look like sections and keys, damaged.
std::string GarbageIniText(TFuzzText& fuzz) {
  // Ten seeds, matching the Below(10) that picks one; several are already damaged, such as a key
  // with nothing before the equals sign, a lone bracket and a second equals sign.
  const char* seeds[] = {"[GLOBAL]", "[STAKES]",           "MatrixCols=7", "Cost=1,5", "Profit_0_Profit=2.5",
                         "; note",   "ChannelSize = 0x10", "=x",           "[",        "Key=Value=More"};
  std::string text;
  // Each line is random text or a mutated seed and ends in LF or CRLF, so damaged names and both
  // line endings mix in one text.
  for (int i = fuzz.Below(30); i > 0; --i)
    text +=
        (fuzz.Below(4) == 0 ? fuzz.Random(8) : fuzz.Mutate(seeds[fuzz.Below(10)])) + (fuzz.Below(3) ? "\n" : "\r\n");
  return text;
}

TEST(IniFileRobustness, GarbageReadsStablyAndWrittenValuesReadBack) {
  TFuzzText fuzz(1251);
  for (int round = 0; round < 1000; ++round) {
    TIniFile ini;
    ini.LoadFromText(GarbageIniText(fuzz));
    // Every integer, float and bool reader runs on every key found; the test only asks that none
    // of them throws or crashes.
    for (const std::string& section : ini.Sections())
      for (const std::string& key : ini.Keys(section)) {
        ini.ReadInteger(section, key, 0);
        ini.ReadFloat(section, key, 0);
        ini.ReadBool(section, key, false);
      }
    // Random bytes go through DecodeText first, so the written value is text of the kind a decoded
    // file yields.
    const std::string value = DecodeText(fuzz.Random(10));
    ini.WriteString("GLOBAL", "Written", value);
    const std::string text = ini.ToText();

    TIniFile reread;
    reread.LoadFromText(text);
    // Loading what ToText wrote and writing it again must give the same text, so the written form
    // is stable.
    EXPECT_EQ(reread.ToText(), text);
    std::string expected = value;
    // The read value may have its line breaks turned to spaces and may be cut or trimmed: it only
    // has to appear inside the value with its breaks made spaces.
    for (char& c : expected) c = c == '\r' || c == '\n' ? ' ' : c;
    // Section and key names are matched without regard to case.
    EXPECT_EQ(reread.ReadString("GLOBAL", "Written", "?"), reread.ReadString("global", "WRITTEN", "!"));
    const std::string read = reread.ReadString("GLOBAL", "Written", "?");
    EXPECT_NE(expected.find(read), std::string::npos) << "value " << value << " read as " << read;
  }
}

}  // namespace
}  // namespace numvex::testing
