// Value classes of a fixed combination list per method.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/scenario/value_classes.h"

#include <algorithm>
#include <limits>

#include "stats/framework/NumvexFilters.h"
#include "stats/framework/custom_stat.h"

namespace numvex {

namespace {

// ClassOf stores 16-bit ids, so at most 65536 classes, ids 0 to 65535, can be told apart.
constexpr std::size_t MaxClasses = 65536;
/// Values further apart than this are not mapped through a table.
constexpr std::int64_t MaxValueSpan = std::int64_t{1} << 22;

// Returns null for an empty list, a value span of MaxValueSpan or more, or more than MaxClasses
// distinct values. For example, values {7,3,7,5} give a five-slot table and ClassOf {0,1,0,2}.
std::unique_ptr<TValueClasses> BuildClasses(TCustomGraphStat& stat, std::span<const TCombRec> list, bool sorted) {
  if (list.empty()) return nullptr;
  // Two walks (the range of the values, then their classes) touch less memory than keeping the values.
  int low = std::numeric_limits<int>::max();
  int high = std::numeric_limits<int>::min();
  for (const TCombRec& comb : list) {
    const int value = stat.CombinationValue(comb, 0, 0, sorted);
    low = std::min(low, value);
    high = std::max(high, value);
  }
  // The difference is taken in 64 bits, since high - low can overflow int.
  if (std::int64_t{high} - low >= MaxValueSpan) return nullptr;
  std::vector<std::int32_t> classOfValue(static_cast<std::size_t>(std::int64_t{high} - low + 1), -1);
  auto classes = std::make_unique<TValueClasses>();
  classes->ClassOf.resize(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Each class is numbered in order of first appearance, and the first combination with that
    // value becomes its representative.
    std::int32_t& id = classOfValue[static_cast<std::size_t>(stat.CombinationValue(list[i], 0, 0, sorted) - low)];
    if (id < 0) {
      // A value that would open class 65537 abandons the whole build.
      if (classes->Representatives.size() >= MaxClasses) return nullptr;
      id = static_cast<std::int32_t>(classes->Representatives.size());
      classes->Representatives.push_back(list[i]);
    }
    classes->ClassOf[i] = static_cast<std::uint16_t>(id);
  }
  if (classes->Representatives.size() <= TValueClasses::MaxBitSetClasses) {
    // Each class gets ceil(n/64) words. For example, 100 combinations give 2 words.
    classes->ClassBits.assign(classes->Representatives.size(), std::vector<std::uint64_t>((list.size() + 63) / 64));
    for (std::size_t i = 0; i < list.size(); ++i)
      classes->ClassBits[classes->ClassOf[i]][i / 64] |= std::uint64_t{1} << (i % 64);
  }
  return classes;
}

}  // namespace

std::span<const std::uint32_t> TValueClasses::Members(std::size_t c) const {
  if (FMemberStart.empty()) {
    // A counting sort of the positions by class.
    FMemberStart.assign(Representatives.size() + 1, 0);
    // Counts are stored one slot ahead, so the running sum below turns them into start offsets.
    // For example, ClassOf {0,1,0,2} gives starts {0,2,3,4} and members {0,2,1,3}.
    for (const std::uint16_t id : ClassOf) ++FMemberStart[id + 1u];
    for (std::size_t k = 1; k < FMemberStart.size(); ++k) FMemberStart[k] += FMemberStart[k - 1];
    std::vector<std::uint32_t> next(FMemberStart.begin(), FMemberStart.end() - 1);
    FMembers.resize(ClassOf.size());
    // Positions are visited in increasing order, so each class's members come out ascending.
    for (std::size_t i = 0; i < ClassOf.size(); ++i) FMembers[next[ClassOf[i]]++] = static_cast<std::uint32_t>(i);
  }
  return {FMembers.data() + FMemberStart[c], FMembers.data() + FMemberStart[c + 1]};
}

bool HasFixedValue(const TStatMethod& method) {
  const TStatFlags flags = method.StatClass.Flags;
  return method.StatClass.HasGraph() && (flags & FlagN) != 0 && (flags & (FlagD | FlagP)) == 0;
}

void TValueClassCache::Reset(std::span<const TCombRec> list) {
  FList = list;
  // The cached classes index positions of the old list, so all of them are dropped.
  FClasses.clear();
}

const TValueClasses* TValueClassCache::Classes(const TStatMethod& method, const TStatList& registry, bool sorted) {
  const std::string key = method.Code() + (sorted ? "/s" : "/u");
  const auto found = FClasses.find(key);
  // A null result is cached as well, so an ineligible method is not examined again for the same
  // list.
  if (found != FClasses.end()) return found->second.get();
  std::unique_ptr<TValueClasses> classes;
  if (HasFixedValue(method)) {
    const std::unique_ptr<TCustomStat> stat = method.CreateStat(registry);
    if (auto* graph = dynamic_cast<TCustomGraphStat*>(stat.get())) classes = BuildClasses(*graph, FList, sorted);
  }
  return FClasses.emplace(key, std::move(classes)).first->second.get();
}

std::vector<std::uint8_t> ClassesKeep(const TValueClasses& classes, TCustomStat& stat, const TPassContext& pass) {
  std::vector<std::uint8_t> keep(classes.Representatives.size());
  stat.PreparePass(pass);
  // Matches is asked once per class, between PreparePass and FinishPass, using each class's
  // representative.
  for (std::size_t c = 0; c < keep.size(); ++c)
    keep[c] = stat.Matches(classes.Representatives[c], pass) != pass.Exclude;
  stat.FinishPass();
  return keep;
}

std::int64_t FilterByClasses(const TValueClasses& classes, TCustomStat& stat, std::span<const TCombRec> list,
                             TCombRec* out, const TPassContext& pass) {
  const std::vector<std::uint8_t> keep = ClassesKeep(classes, stat, pass);
  std::int64_t kept = 0;
  const std::uint16_t* classOf = classes.ClassOf.data();
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Every combination is written and the count advances only when it is kept. The out array
    // therefore needs room for list.size() combinations.
    out[kept] = list[i];
    kept += keep[classOf[i]];
  }
  return kept;
}

}  // namespace numvex
