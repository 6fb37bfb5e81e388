// Value texts typed by a user or read from a scenario: every method's ParseValue takes any text.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "stats/stat_fixture.h"
#include "support_lib/fuzz_text.h"

namespace numvex::testing {
namespace {

TEST(CustomStatRobustness, EveryMethodParsesRandomValueTexts) {
  TStatFixture fixture;
  TFuzzText fuzz(4906);
  const char* seeds[] = {"2:4", "1x3", "12 x 5", "0-0-0", "XX..X", "123456", "3:3:0", "-", "49"};
  for (int i = 0; i < fixture.List.Count(); ++i) {
    const auto stat = fixture.List.CreateStat(i);
    for (int round = 0; round < 200; ++round) {
      const std::string text = round % 2 ? fuzz.Random(8) : fuzz.Mutate(seeds[fuzz.Below(9)]);
      stat->ParseValue(text);
      stat->ParseNumericValue(text);
    }
  }
}

}  // namespace
}  // namespace numvex::testing
