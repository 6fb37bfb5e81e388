// The statistic registry: the registered methods over the archive and the analysis configuration.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/NumvexUtils.h"
#include "stats/framework/custom_stat.h"
#include "stats/framework/stat_config.h"

namespace numvex {

/// One registered method: a class and its parameter, with the formula of a method that reads one.
/// Outside a run a method is known by its code alone.
class TStatMethod {
 public:
  TStatMethod(const TStatClass& statClass, int param, std::string formula);

  /// CodeOf (Param) of the class: the identity of the method.
  std::string Code() const { return StatClass.CodeOf(Param); }
  std::string DefaultCaption() const { return StatClass.CaptionOf(Param); }
  /// A caption with the method's formula put in for its "%s" (methods that read a formula); others as given.
  std::string WithFormula(const std::string& caption) const;
  std::unique_ptr<TCustomStat> CreateStat(const TStatList& list) const { return StatClass.Make(list, Param); }

  const TStatClass& StatClass;
  const int Param = 0;
  const std::string Formula;  ///< the formula of Param 1..3 for a class that reads one; else empty
};

/// The registry of methods, with the archive and the configuration every method reads. The user's
/// preferences over the methods are kept apart (stat_preferences.h), and so are the weights of an
/// evaluation, which the caller hands over with it.
class TStatList {
 public:
  TStatList() = default;
  TStatList(const TStatList&) = delete;
  TStatList& operator=(const TStatList&) = delete;

  int Count() const { return static_cast<int>(FMethods.size()); }
  const TStatMethod& Item(int i) const { return *FMethods.at(static_cast<std::size_t>(i)); }
  bool IsAvailable(int i) const { return Item(i).StatClass.Available; }
  bool IsListed(int i) const { return Item(i).StatClass.Listed; }
  bool HasGraph(int i) const { return Item(i).StatClass.HasGraph(); }
  bool HasNorm(int i) const { return Item(i).StatClass.HasNorm(); }
  std::unique_ptr<TCustomStat> CreateStat(int i) const { return Item(i).CreateStat(*this); }
  /// Index of the method with this code (letter case ignored, never a prefix), or −1.
  int IndexOfCode(std::string_view code) const;
  /// The method with this code (as IndexOfCode); null when none has it.
  const TStatMethod* Find(std::string_view code) const;

  /// Empties the registry and registers every available class of the registration table, in order,
  /// once per parameter of its range.
  void BuildRegistry();
  void BuildRegistry(std::span<const TStatClass* const> table);

  /// Profit of a stake of n numbers with m matches (m = −1: the cost part alone).
  TMoney StakeProfit(int n, int m) const { return numvex::StakeProfit(Config, n, m); }

  /// The main window's archive; set before the registry is built. Null reads as an empty archive.
  const TDrawsArray* Draws = nullptr;
  TStatConfig Config;

 private:
  std::vector<std::unique_ptr<TStatMethod>> FMethods;
};

/// The groups whose full-set files a configuration change outdates: those of every registered class
/// with a full set ("N") that reads a changed part.
TGroupSet ConfigChangeGroups(const TStatConfig& before, const TStatConfig& after);

}  // namespace numvex
