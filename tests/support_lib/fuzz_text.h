// Seeded random and mutated texts for the robustness tests of the file and text readers.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace numvex::testing {

/// Pieces that readers of numbers, fields and lines treat specially.
inline const std::vector<std::string>& FuzzPieces() {
  static const std::vector<std::string> pieces = {";",           ",",
                                                  "\"",          "\"\"",
                                                  " ",           "\t",
                                                  "\r",          "\n",
                                                  "\r\n",        std::string(1, '\0'),
                                                  "|",           ":",
                                                  "-",           "+",
                                                  "=",           "[",
                                                  "]",           "0",
                                                  "7",           "49",
                                                  "50",          "255",
                                                  "256",         "-1",
                                                  "2147483647",  "2147483648",
                                                  "-2147483649", "99999999999999999999",
                                                  "1e9",         "0x1F",
                                                  "3.5",         "4,5",
                                                  "\xD0\x96",    "\xFF",
                                                  "\xC3",        "\xE2\x82",
                                                  "\x80",        "\xEF\xBB\xBF",
                                                  "Тираж",       "..",
                                                  "x",           "NaN",
                                                  "inf"};
  return pieces;
}

/// A deterministic source of odd texts.
class TFuzzText {
 public:
  explicit TFuzzText(std::uint32_t seed) : FRandom(seed) {}

  int Below(int bound) { return static_cast<int>(FRandom() % static_cast<std::uint32_t>(bound)); }

  /// One of the special pieces, or a random byte.
  std::string Piece() {
    if (Below(4) == 0) return std::string(1, static_cast<char>(Below(256)));
    const auto& pieces = FuzzPieces();
    return pieces[static_cast<std::size_t>(Below(static_cast<int>(pieces.size())))];
  }

  /// Up to maxPieces random pieces joined.
  std::string Random(int maxPieces) {
    std::string text;
    for (int i = Below(maxPieces + 1); i > 0; --i) text += Piece();
    return text;
  }

  /// The text with a few pieces inserted, bytes removed or replaced, or a part repeated.
  std::string Mutate(std::string_view text) {
    std::string out(text);
    for (int edits = 1 + Below(4); edits > 0; --edits) {
      const std::size_t at = out.empty() ? 0 : static_cast<std::size_t>(Below(static_cast<int>(out.size()) + 1));
      switch (Below(4)) {
        case 0:
          out.insert(at, Piece());
          break;
        case 1:
          if (at < out.size()) out.erase(at, 1 + static_cast<std::size_t>(Below(3)));
          break;
        case 2:
          if (at < out.size()) out[at] = Piece()[0];
          break;
        default:
          out.insert(at, out.substr(at, static_cast<std::size_t>(Below(12))));
          break;
      }
    }
    return out;
  }

 private:
  std::mt19937 FRandom;
};

}  // namespace numvex::testing
