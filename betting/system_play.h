// System play: a stored wheel mapped onto the numbers of the combination list.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/NumvexUtils.h"

namespace numvex {

class TCombList;
class TSystemsStore;

/// All: every combination of the system; filtered: only those that are also in the list.
enum class TSystemPlayMode { All, Filtered };

/// Whether six-number combinations are in a list, the order of their numbers ignored: one bit per
/// combination of the full set (1.7 MB), found by the combination's rank.
class TCombMembership {
 public:
  TCombMembership(const TCombRec* combs, std::int64_t count);
  bool Contains(const TCombRec& comb) const;
  /// The colexicographic rank 0..13 983 815 of six different numbers 1..49 in any order; −1 for
  /// anything else.
  static std::int32_t Rank(const TCombRec& comb);

 private:
  std::vector<std::uint64_t> FBits;
};

/// A system play made ready: the list's numbers, the system's combinations to stake and its file.
struct TSystemPlay {
  TSystemPlayMode Mode = TSystemPlayMode::All;
  /// The distinct numbers 1..49 of the list in order of first occurrence.
  TByteArray Numbers;
  /// The system's combinations, each sorted ascending, in system order; in filtered mode only those in
  /// the list.
  TCombsArray Combs;
  /// Combinations of the whole system.
  int SystemSize = 0;
  /// The list size in filtered mode, the system size in mode all: the stakes' sample size.
  std::int32_t SampleSize = 0;
  std::filesystem::path File;

  /// "Системная игра для %d чисел [вся система]: %s" (or "[комбинации]"), with the system file's name.
  std::string Comment() const;
};

/// Collects the list's numbers, loads the system for them and keeps the combinations to stake.
/// Throws TSystemNotFound or the store's load error.
TSystemPlay PrepareSystemPlay(const TSystemsStore& store, const TCombList& list, TSystemPlayMode mode);

}  // namespace numvex
