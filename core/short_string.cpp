// Length-prefixed text of fixed capacity, as stored inside binary records.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/short_string.h"

namespace numvex {

std::size_t Utf8PrefixLength(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text.size();
  std::size_t n = maxBytes;
  // Step back over continuation bytes so the cut falls before a lead byte.
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return n;
}

}  // namespace numvex
