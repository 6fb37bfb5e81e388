// Shredding methods: the first decimals of a user formula over a draw and the two draws before it.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/families/NvF_Shrd.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "core/shred_formula.h"
#include "stats/framework/NumvexFilters.h"
#include "stats/framework/rule_stat.h"
#include "support/translation.h"

namespace numvex {

namespace {

/// The numbers of a draw before the archive, and of the draws before a combination of the full set.
constexpr std::uint8_t NoNumbers[DrawSize] = {};

/// Formula Param (1..3) of the configuration with its digits; a broken formula for other parameters.
TShredFormula FormulaOf(const TStatConfig& config, int param) {
  if (param < 1 || param > static_cast<int>(config.Formulas.size())) return {};
  const auto i = static_cast<std::size_t>(param - 1);
  return TShredFormula(config.Formulas[i], config.FormulaDigits[i]);
}

/// Values reach 99 999 with five digits; they are kept whole over K0 (low half) and K1.
constexpr TStatKey KeyOf(std::uint32_t value) {
  return {static_cast<std::uint16_t>(value & 0xFFFF), static_cast<std::uint16_t>(value >> 16), 0, 0};
}
using TShredValues = TBitSet<0, 99999>;

/// SHR1..SHR3: the value of the six numbers with the draw before as p and the one before that as t,
/// all read in the order of the "SortedDraws" switch. The full set has no draws before: p and t are 0.
class TShredRule {
 public:
  TShredRule(const TStatList& list, int param) : FFormula(FormulaOf(list.Config, param)) {}

  std::uint32_t Value(const std::uint8_t* n) const { return FFormula.Value(n, NoNumbers, NoNumbers); }
  template <class TEmit>
  void ForEachDrawKey(const TRuleStep& step, TEmit&& emit) const {
    emit(KeyOf(static_cast<std::uint32_t>(GraphValue(step.Member.CurrentDraw.Nums, step))));
  }
  /// Six numbers standing in for draw step.Index.
  int GraphValue(const std::uint8_t* n, const TRuleStep& step) const {
    const TDrawRec previous = step.Read(step.Index - 1, step.Sorted);
    const TDrawRec beforePrevious = step.Read(step.Index - 2, step.Sorted);
    return static_cast<int>(FFormula.Value(n, previous.Nums, beforePrevious.Nums));
  }
  static std::string Text(const TStatDrawRec& row) { return std::to_string(KeyLow32(row.Key)); }

  /// A combination stands for the draw after the window: p is the window's last draw, t the one before.
  struct TSelection {
    TShredValues Values;
    std::uint8_t Previous[DrawSize] = {};
    std::uint8_t BeforePrevious[DrawSize] = {};
  };
  static TSelection Select(const TRulePass& pass) {
    TSelection selection{SelectedValues<TShredValues>(pass.Selected(), TKeyWords::Low32)};
    const TDrawRec previous = pass.Read(pass.Pass.Last, pass.Pass.Sorted);
    const TDrawRec beforePrevious = pass.Read(pass.Pass.Last - 1, pass.Pass.Sorted);
    std::copy(std::begin(previous.Nums), std::end(previous.Nums), selection.Previous);
    std::copy(std::begin(beforePrevious.Nums), std::end(beforePrevious.Nums), selection.BeforePrevious);
    return selection;
  }
  bool Test(const TSelection& selection, const std::uint8_t* n) const {
    return selection.Values.Has(FFormula.Value(n, selection.Previous, selection.BeforePrevious));
  }

 private:
  TShredFormula FFormula;
};

using TstShreddingStat = TRuleStat<TCustomGraphStat, TShredRule>;

// clang-format off
constexpr TStatClass ShreddingTable[] = {
    {.CodeFormat = "SHR%d", .CaptionFormat = TranslatableText("numvex::TStatClass", "Метод шинковки %0:d: %%s"), .HelpCode = "SHRx",
     .Group = TStatGroup::Shredding, .Flags = FlagS | FlagN, .Config = UsesFormula, .HasParam = true,
     .Params = {1, 3}, .Create = New<TstShreddingStat>},
};
// clang-format on

}  // namespace

std::span<const TStatClass> ShreddingClasses() { return ShreddingTable; }

}  // namespace numvex
