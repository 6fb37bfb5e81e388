// numvex-cli: the engine without windows.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>

int main() {
  std::cout << "Numvex " << NUMVEX_VERSION << "\n";
  return 0;
}
