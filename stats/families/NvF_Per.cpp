// Period statistics: after how many draws a number, a channel or a segment came back.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/families/NvF_Per.h"

#include <array>
#include <cstdint>
#include <string>

#include "core/stat_rows.h"
#include "stats/families/number_values.h"
#include "stats/framework/rule_stat.h"
#include "support/format.h"
#include "support/translation.h"

namespace numvex {

namespace {

/// PRDV, PRDC, PRDG: keys (value, period). Every number of a draw whose value was last seen in an
/// earlier draw of the window gives the distance in draw numbers since then; a second number of the
/// same draw with the same value gives none. Periods come from the draws alone: no combination rows.
template <TNumberValuesOf ValuesOf, bool PaddedValue>
class TPeriodRule {
 public:
  TPeriodRule(const TStatList& list, int) : FValues(ValuesOf(list.Config)) {}
  static constexpr bool CombinationRows = false;

  template <class TEmit>
  void ForEachDrawKey(const TRuleStep& step, TEmit&& emit) const {
    const TDrawRec& draw = step.Member.CurrentDraw;
    for (std::uint8_t n : draw.Nums) {
      const std::uint16_t value = FValues[n];
      const int gap = UpdateLastValue(step.Walk->LastValues, draw.Number, TStatKey{value, 0, 0, 0});
      if (gap > 0) emit(TStatKey{value, static_cast<std::uint16_t>(gap), 0, 0});
    }
  }
  static std::string Text(const TStatDrawRec& row) {
    const long long value = row.Key[0];
    return PaddedValue ? Format("%.2d x %d", {value, static_cast<long long>(row.Key[1])})
                       : Format("%d x %d", {value, static_cast<long long>(row.Key[1])});
  }

  /// A combination stands for the draw after the window: a selected (v, k) asks whether v was in the
  /// draw k places before it (Last − k + 1, by archive position). Keeping, a value matches when it was
  /// there; removing, when it was not. Both are decided per value once per pass.
  using TSelection = TNumberMatches;
  TNumberMatches Select(const TRulePass& pass) const {
    // Values are bytes: a selected value above 255 can never match.
    std::array<std::uint8_t, 256> matching{};
    for (const auto& row : pass.Selected()) {
      if (row.Key[0] >= matching.size()) continue;
      const TDrawRec draw = pass.Read(pass.Pass.Last - row.Key[1] + 1, false);
      bool present = false;
      for (std::uint8_t x : draw.Nums) present = present || FValues[x] == row.Key[0];
      if (present != pass.Pass.Exclude) matching[row.Key[0]] = 1;
    }
    return NumbersWithValues(FValues, matching);
  }
  static bool Test(const TNumberMatches& matches, const std::uint8_t* n) { return AnyMatches(matches, n); }

 private:
  TNumberValues FValues;
};

using TstNumPeriods = TRuleStat<TCustomStat, TPeriodRule<&NumberValues, false>>;
using TstChnPeriods = TRuleStat<TCustomStat, TPeriodRule<&ChannelValues, true>>;
using TstSgmPeriods = TRuleStat<TCustomStat, TPeriodRule<&SegmentValues, false>>;

constexpr TStatGroup Periods = TStatGroup::Periods;

// clang-format off
constexpr TStatClass PeriodTable[] = {
    {.CodeFormat = "PRDV", .CaptionFormat = TranslatableText("numvex::TStatClass", "Периоды повторения чисел"), .Group = Periods, .Flags = FlagP,
     .IsNumeric = false, .Create = New<TstNumPeriods>},
    {.CodeFormat = "PRDC", .CaptionFormat = TranslatableText("numvex::TStatClass", "Периоды повторения каналов"), .Group = Periods, .Flags = FlagP,
     .Config = UsesChannelSize, .IsNumeric = false, .Create = New<TstChnPeriods>},
    {.CodeFormat = "PRDG", .CaptionFormat = TranslatableText("numvex::TStatClass", "Периоды повторения сегментов"), .Group = Periods, .Flags = FlagP,
     .Config = UsesSegments, .IsNumeric = false, .Create = New<TstSgmPeriods>},
};
// clang-format on

}  // namespace

std::span<const TStatClass> PeriodClasses() { return PeriodTable; }

}  // namespace numvex
