// The text of the draw dialog: the six numbers and the extra number of a draw.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/draw_entry.h"

#include <vector>

#include "core/PrjConst.h"
#include "workspace/number_text.h"

namespace numvex {

namespace {

// The loop runs to i equal to the size, so the last piece is flushed. Empty pieces are skipped:
// "1,,2;" gives {1, 2}.
std::vector<int> EntryPieces(std::string_view text) {
  std::vector<int> pieces;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != ',' && text[i] != ';') continue;
    if (i > start) pieces.push_back(ReadIntOrZero(text.substr(start, i - start)));
    start = i + 1;
  }
  return pieces;
}

}  // namespace

std::string DrawEntryText(const TDrawRec& draw) {
  std::string text;
  // Each of the six numbers is followed by ";", then the extra: "5;12;19;27;33;44;7".
  for (std::uint8_t n : draw.Nums) text += std::to_string(n) + ';';
  return text + std::to_string(draw.Extra);
}

bool ParseDrawEntry(std::string_view text, TDrawRec& draw) {
  const std::vector<int> pieces = EntryPieces(text);
  if (pieces.size() != DrawSize + 1) return false;
  // seen is indexed only after the range test, and it refuses a repeated number.
  bool seen[BallCount + 1] = {};
  for (int i = 0; i < DrawSize; ++i) {
    const int n = pieces[static_cast<std::size_t>(i)];
    if (n < 1 || n > BallCount || seen[n]) return false;
    seen[n] = true;
  }
  const int extra = pieces[DrawSize];
  if (extra < 0 || extra > ExtraMax) return false;
  // The draw is written only after every check has passed, so a refused text leaves it unchanged.
  for (int i = 0; i < DrawSize; ++i) draw.Nums[i] = static_cast<std::uint8_t>(pieces[static_cast<std::size_t>(i)]);
  draw.Extra = static_cast<std::uint8_t>(extra);
  return true;
}

}  // namespace numvex
