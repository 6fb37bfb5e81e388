// Value classes of a fixed combination list per method: for methods whose single value depends on the
// six numbers alone, the combinations of the list grouped by value once, so a filter pass over that
// list asks the method once per value instead of once per combination.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/NumvexUtils.h"
#include "support/big_memory.h"

namespace numvex {

class TCustomStat;
class TStatList;
class TStatMethod;
struct TPassContext;

/// The class of every combination of the list (a word each) and one combination standing for each class.
/// A method of few classes also has a bit set per class over the list, so a pass ORs a few words per
/// 64 combinations instead of looking up each one.
struct TValueClasses {
  std::vector<std::uint16_t, TUnclearedAllocator<std::uint16_t>> ClassOf;
  std::vector<TCombRec> Representatives;
  std::vector<std::vector<std::uint64_t>> ClassBits;  ///< per class, bit i for ClassOf[i]; empty for many classes
  static constexpr std::size_t MaxBitSetClasses = 16;

  /// The positions in the list of the combinations of class c, ascending; made for all classes on the
  /// first call (a word per combination), for passes that change a few classes of an earlier result.
  std::span<const std::uint32_t> Members(std::size_t c) const;

 private:
  mutable std::vector<std::uint32_t> FMemberStart;  ///< class c: FMembers[FMemberStart[c]..FMemberStart[c + 1])
  mutable std::vector<std::uint32_t, TUnclearedAllocator<std::uint32_t>> FMembers;
};

/// Whether a method's value depends on the six numbers alone: a single value (a graph), comparable
/// with the full set, neither dynamic nor a period method.
bool HasFixedValue(const TStatMethod& method);

/// The classes of one list, built on demand per method and kept until the list changes.
class TValueClassCache {
 public:
  /// A new list (its storage must stay unchanged while the cache is used).
  void Reset(std::span<const TCombRec> list);
  /// The classes of the method over the list; null for a method without a fixed value or with more
  /// than 65 536 values over the list.
  const TValueClasses* Classes(const TStatMethod& method, const TStatList& registry, bool sorted);

 private:
  std::span<const TCombRec> FList;
  std::map<std::string, std::unique_ptr<TValueClasses>> FClasses;  ///< by code and sort switch; null: not eligible
};

/// For each class whether its combinations are kept by the pass (Matches differs from pass.Exclude).
std::vector<std::uint8_t> ClassesKeep(const TValueClasses& classes, TCustomStat& stat, const TPassContext& pass);

/// The pass over the whole cached list: writes to out the combinations whose Matches differs from
/// pass.Exclude, in order, and returns their number; the same result as the plain filter pass.
std::int64_t FilterByClasses(const TValueClasses& classes, TCustomStat& stat, std::span<const TCombRec> list,
                             TCombRec* out, const TPassContext& pass);

}  // namespace numvex
