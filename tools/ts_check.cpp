// numvex-ts-check FILE.ts...: refuses translation sources whose translations change the placeholders
// of their Russian texts (exit code 1 with one line per fault), so a broken module is never built.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>

#include "support/safe_file.h"
#include "support/translation_check.h"

int main(int argc, char** argv) {
  int faults = 0;
  for (int i = 1; i < argc; ++i) {
    try {
      for (const std::string& problem : numvex::CheckTsPlaceholders(numvex::ReadWholeFile(argv[i]))) {
        std::cerr << argv[i] << ": placeholders differ from the Russian text, " << problem << '\n';
        ++faults;
      }
    } catch (const std::exception& error) {
      std::cerr << argv[i] << ": " << error.what() << '\n';
      ++faults;
    }
  }
  return faults == 0 ? 0 : 1;
}
