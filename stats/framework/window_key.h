// What a computation over the analysis window was made for: the archive's size, the draws offset, the
// length of the window and the method.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "stats/framework/stat_context.h"

namespace numvex {

class TWindowKey {
 public:
  /// Takes the key of the context's window; false when it equals the last one and nothing forces a change.
  bool Take(bool force, const TStatContext& context, int length, std::string_view code) {
    const int count = static_cast<int>(context.Draws().size());
    const int offset = context.DrawsOffset();
    if (!force && count == FCount && offset == FOffset && length == FLength && code == FCode) return false;
    FCount = count;
    FOffset = offset;
    FLength = length;
    FCode = code;
    return true;
  }
  /// The next Take changes the key whatever it is given.
  void Invalidate() { FCount = -1; }
  const std::string& Code() const { return FCode; }

 private:
  int FCount = -1;
  int FOffset = -1;
  int FLength = -1;
  std::string FCode;
};

}  // namespace numvex
