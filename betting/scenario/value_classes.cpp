// Value classes of a fixed combination list per method.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/scenario/value_classes.h"

#include <algorithm>
#include <limits>

#include "stats/framework/NumvexFilters.h"
#include "stats/framework/custom_stat.h"

namespace numvex {

namespace {

constexpr std::size_t MaxClasses = 65536;
/// Values further apart than this are not mapped through a table.
constexpr std::int64_t MaxValueSpan = std::int64_t{1} << 22;

std::unique_ptr<TValueClasses> BuildClasses(TCustomGraphStat& stat, std::span<const TCombRec> list, bool sorted) {
  std::vector<int> values(list.size());
  int low = std::numeric_limits<int>::max();
  int high = std::numeric_limits<int>::min();
  for (std::size_t i = 0; i < list.size(); ++i) {
    values[i] = stat.CombinationValue(list[i], 0, 0, sorted);
    low = std::min(low, values[i]);
    high = std::max(high, values[i]);
  }
  if (list.empty() || std::int64_t{high} - low >= MaxValueSpan) return nullptr;
  std::vector<std::int32_t> classOfValue(static_cast<std::size_t>(std::int64_t{high} - low + 1), -1);
  auto classes = std::make_unique<TValueClasses>();
  classes->ClassOf.resize(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::int32_t& id = classOfValue[static_cast<std::size_t>(values[i] - low)];
    if (id < 0) {
      if (classes->Representatives.size() >= MaxClasses) return nullptr;
      id = static_cast<std::int32_t>(classes->Representatives.size());
      classes->Representatives.push_back(list[i]);
    }
    classes->ClassOf[i] = static_cast<std::uint16_t>(id);
  }
  return classes;
}

}  // namespace

bool HasFixedValue(const TStatMethod& method) {
  const TStatFlags flags = method.StatClass.Flags;
  return method.StatClass.HasGraph() && (flags & FlagN) != 0 && (flags & (FlagD | FlagP)) == 0;
}

void TValueClassCache::Reset(std::span<const TCombRec> list) {
  FList = list;
  FClasses.clear();
}

const TValueClasses* TValueClassCache::Classes(const TStatMethod& method, const TStatList& registry, bool sorted) {
  const std::string key = method.Code() + (sorted ? "/s" : "/u");
  const auto found = FClasses.find(key);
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
    out[kept] = list[i];
    kept += keep[classOf[i]];
  }
  return kept;
}

}  // namespace numvex
