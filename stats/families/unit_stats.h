// Statistics over units of numbers (channels, matrix columns and rows, segments), shared by their families:
// the rules of the members each family offers over its own layout.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "stats/families/unit_layout.h"
#include "stats/families/unit_selection.h"
#include "stats/framework/NumvexFilters.h"
#include "stats/framework/rule_stat.h"

namespace numvex {

/// What every unit rule holds: the family's layout, taken from the configuration at creation.
class TUnitRule {
 public:
  explicit TUnitRule(TUnitLayout layout) : FLayout(std::move(layout)) {}

 protected:
  std::uint8_t UnitOf(std::uint8_t n) const { return FLayout.UnitOf[n]; }
  /// "unit x count", e.g. "02 [8-14] x 3" or "3 x 2".
  std::string PairText(const TStatDrawRec& row) const;
  static TStatKey Pair(int unit, int count) {
    return {static_cast<std::uint16_t>(unit), static_cast<std::uint16_t>(count), 0, 0};
  }

  TUnitLayout FLayout;
};

/// CHAN, COLS, ROWS, SGMS: six rows, the unit of each number; every unit in use pre-filled.
class TUnitsRule : public TUnitRule {
 public:
  TUnitsRule(TUnitLayout layout, int) : TUnitRule(std::move(layout)) {}
  void Prefill(TStatRowSet& rows) const;
  std::string Text(const TStatDrawRec& row) const { return FLayout.UnitText(row.Key[0]); }
  /// The text before the first blank, so "01 [1-7]" reads 1.
  static int Parse(std::string_view text) { return ParseDecimal(text.substr(0, text.find(' '))); }
  template <class TEmit>
  void ForEachKey(const std::uint8_t* nums, TEmit&& emit) const {
    for (int k = 0; k < DrawSize; ++k) emit(TStatKey{UnitOf(nums[k]), 0, 0, 0});
  }
  using TSelection = TNumberHits;
  TNumberHits Select(const TRulePass& pass) const { return NumberHits(FLayout, SelectedSmall(pass.Selected())); }
  static bool Test(const TNumberHits& hits, const std::uint8_t* n) {
    return (hits[n[0]] | hits[n[1]] | hits[n[2]] | hits[n[3]] | hits[n[4]] | hits[n[5]]) != 0;
  }
};

/// CHNV, COLV, ROWV, SGMV: one row per unit in use, (unit, numbers in it), zero counts included.
class TUnitValuesRule : public TUnitRule {
 public:
  TUnitValuesRule(TUnitLayout layout, int) : TUnitRule(std::move(layout)) {}
  void Prefill(TStatRowSet& rows) const;
  std::string Text(const TStatDrawRec& row) const { return PairText(row); }
  template <class TEmit>
  void ForEachKey(const std::uint8_t* nums, TEmit&& emit) const {
    std::array<std::uint8_t, 64> counts{};
    for (int k = 0; k < DrawSize; ++k) ++counts[UnitOf(nums[k])];
    for (std::uint8_t unit : FLayout.Units) emit(Pair(unit, counts[unit]));
  }
  using TSelection = TUnitPassSelection;
  TUnitPassSelection Select(const TRulePass& pass) const;
  bool Test(const TUnitPassSelection& selection, const std::uint8_t* n) const {
    const TPackedCounts& packed = selection.Packed;
    if (!packed.Usable) return TestAnyUnits(selection.Units, n);
    std::uint64_t counts = 0;
    for (int k = 0; k < DrawSize; ++k) counts += packed.FieldOf(n[k]);
    return packed.Hits(counts, n);
  }

  /// The counts of the five per unit, packed; the units whose count already decides, unless the
  /// last number falls into them: a selected count among the five, or a selected 0 none of them has.
  struct TPrefix {
    bool Usable = false;
    std::uint64_t Counts = 0;
    std::uint64_t DecidedFields = 0;
  };
  TPrefix Prefix(const TUnitPassSelection& selection, const std::uint8_t* n) const {
    const TPackedCounts& packed = selection.Packed;
    if (!packed.Usable) return {};
    TPrefix prefix{true};
    for (int k = 0; k < DrawSize - 1; ++k) prefix.Counts += packed.FieldOf(n[k]);
    prefix.DecidedFields =
        packed.SelectedFields(prefix.Counts, n, DrawSize - 1) | packed.EmptyZeroFields(prefix.Counts);
    return prefix;
  }
  bool TestLast(const TUnitPassSelection& selection, const TPrefix& prefix, const std::uint8_t* n) const {
    if (!prefix.Usable) return Test(selection, n);
    const std::uint8_t last = n[DrawSize - 1];
    const TPackedCounts& packed = selection.Packed;
    return packed.HitsWithLast(prefix.DecidedFields, last, packed.CountIn(prefix.Counts, last) + 1);
  }

 private:
  bool TestAnyUnits(const TUnitCountsSelection& selection, const std::uint8_t* n) const;
};

/// CHNC, COLN, ROWN, SGMC: the number of units used.
class TUnitCountRule : public TUnitRule {
 public:
  TUnitCountRule(TUnitLayout layout, int) : TUnitRule(std::move(layout)), FBits(UnitBits(FLayout)) {}
  void Prefill(TStatRowSet& rows) const { PrefillRange(rows, 1, FLayout.CountPrefillHi); }
  int Value(const std::uint8_t* n) const {
    return BitCount(FBits[n[0]] | FBits[n[1]] | FBits[n[2]] | FBits[n[3]] | FBits[n[4]] | FBits[n[5]]);
  }

 private:
  TNumberMasks FBits;
};

/// CHN1.., COL1.., ROW1.., SGMa..: the numbers in unit Param.
class TInUnitCountRule : public TUnitRule {
 public:
  TInUnitCountRule(TUnitLayout layout, int param)
      : TUnitRule(std::move(layout)), FIn(NumberHits(FLayout, UnitBit(param))) {}
  void Prefill(TStatRowSet& rows) const { PrefillRange(rows, 1, FLayout.UnitCountPrefillHi); }
  int Value(const std::uint8_t* n) const {
    return FIn[n[0]] + FIn[n[1]] + FIn[n[2]] + FIn[n[3]] + FIn[n[4]] + FIn[n[5]];
  }

 private:
  TNumberHits FIn;
};

/// COLC, ROWC: the number of units holding a touching pair. Each unit with a pair holds two of the six
/// numbers, so at most three units do.
class TAdjacentCountRule : public TUnitRule {
 public:
  TAdjacentCountRule(TUnitLayout layout, int) : TUnitRule(std::move(layout)), FTouch(FLayout) {}
  int Value(const std::uint8_t* n) const { return FewBitCount(FTouch.TouchedUnits(n)); }

  struct TPrefix {
    TFiveSet Five;
    std::uint64_t Units = 0;  ///< the units with a pair among the five
  };
  TPrefix Prefix(const TByteSet&, const std::uint8_t* n) const {
    TPrefix prefix{FiveSet(n)};
    for (int k = 0; k < DrawSize - 1; ++k) prefix.Units |= FTouch.UnitIfTouching(n[k], prefix.Five.Bits);
    return prefix;
  }
  bool TestLast(const TByteSet& selection, const TPrefix& prefix, const std::uint8_t* n) const {
    const std::uint8_t last = n[DrawSize - 1];
    if (prefix.Five.NeedsFullTest(last)) return selection.Has(Value(n));
    return selection.Has(FewBitCount(prefix.Units | FTouch.UnitIfTouching(last, prefix.Five.Bits)));
  }

 private:
  TTouchTable FTouch;
};

/// COLA, ROWA: one row per unit with touching pairs, in the order of its first pair: (unit, pairs + 1).
class TAdjacentRule : public TUnitRule {
 public:
  TAdjacentRule(TUnitLayout layout, int) : TUnitRule(std::move(layout)), FTouch(FLayout) {}
  std::string Text(const TStatDrawRec& row) const { return PairText(row); }
  template <class TEmit>
  void ForEachKey(const std::uint8_t* nums, TEmit&& emit) const {
    const TTouchPairs pairs = FTouch.PairsInOrder(nums);
    for (int i = 0; i < pairs.UnitCount; ++i) emit(Pair(pairs.Units[i], pairs.Counts[i] + 1));
  }
  /// A row (unit, c) selects c − 1 pairs in the unit; no row selects none.
  using TSelection = TUnitPassSelection;
  TUnitPassSelection Select(const TRulePass& pass) const;
  bool Test(const TUnitPassSelection& selection, const std::uint8_t* n) const {
    const TSetOfNumbers six = SixSet(n);
    if (selection.Packed.Usable && six.Distinct) {
      // Each pair counts once, at its larger number.
      const std::uint64_t ends = FTouch.UpperEnds(n, six.Bits);
      std::uint64_t counts = 0;
      for (int k = 0; k < DrawSize; ++k) counts += selection.Packed.FieldOf(n[k]) & OneBitMask(ends, n[k]);
      return selection.Packed.Hits(counts, n);
    }
    const TTouchPairs pairs = FTouch.PairCounts(n);
    for (int i = 0; i < pairs.UnitCount; ++i)
      if (((selection.Units.CountsOf[pairs.Units[i]] >> pairs.Counts[i]) & 1u) != 0) return true;
    return false;
  }

  /// The pairs of the five per unit, packed, and the units among them whose count is selected.
  struct TPrefix {
    TFiveSet Five;
    std::uint64_t Pairs = 0;
    std::uint64_t HitFields = 0;
  };
  TPrefix Prefix(const TUnitPassSelection& selection, const std::uint8_t* n) const {
    TPrefix prefix{FiveSet(n)};
    const TPackedCounts& packed = selection.Packed;
    // Only where the packed fields cannot overflow: the last number then adds at most three pairs.
    if (!packed.Usable || !FTouch.FewPartners() || !prefix.Five.Distinct()) return {};
    for (int k = 0; k < DrawSize - 1; ++k)
      prefix.Pairs += packed.FieldOf(n[k]) *
                      static_cast<std::uint64_t>(FewBitCount(FTouch.LargerPartnersIn(n[k], prefix.Five.Bits)));
    prefix.HitFields = packed.SelectedFields(prefix.Pairs, n, DrawSize - 1);
    return prefix;
  }
  /// The last number adds pairs only to its own unit.
  bool TestLast(const TUnitPassSelection& selection, const TPrefix& prefix, const std::uint8_t* n) const {
    const std::uint8_t last = n[DrawSize - 1];
    if (prefix.Five.NeedsFullTest(last)) return Test(selection, n);
    const TPackedCounts& packed = selection.Packed;
    const std::uint64_t pairs = packed.CountIn(prefix.Pairs, last) +
                                static_cast<std::uint64_t>(FewBitCount(FTouch.PartnersIn(last, prefix.Five.Bits)));
    return packed.HitsWithLast(prefix.HitFields, last, pairs);
  }

 private:
  TTouchTable FTouch;
};

/// COLM, ROWM: the used units as a bit mask, unit 1 the highest bit.
class TUnitMaskRule : public TUnitRule {
 public:
  TUnitMaskRule(TUnitLayout layout, int) : TUnitRule(std::move(layout)), FBits(MaskBits(FLayout)) {}
  std::string Text(const TStatDrawRec& row) const;
  /// The first MaskWidth characters, "1" a set bit, the first the highest; wider masks saturate.
  int Parse(std::string_view text) const;
  template <class TEmit>
  void ForEachKey(const std::uint8_t* nums, TEmit&& emit) const {
    const std::uint64_t mask = Mask(nums);
    emit(TStatKey{static_cast<std::uint16_t>(mask), static_cast<std::uint16_t>(mask >> 16),
                  static_cast<std::uint16_t>(mask >> 32), static_cast<std::uint16_t>(mask >> 48)});
  }
  using TSelection = TMaskSet;
  TMaskSet Select(const TRulePass& pass) const;
  bool Test(const TMaskSet& set, const std::uint8_t* n) const { return set.Has(Mask(n)); }

 private:
  std::uint64_t Mask(const std::uint8_t* n) const {
    return FBits[n[0]] | FBits[n[1]] | FBits[n[2]] | FBits[n[3]] | FBits[n[4]] | FBits[n[5]];
  }
  /// Up to 32 units the mask lies over K0 and K1; wider masks over K0..K3 (K0 the lowest word).
  std::uint64_t MaskOfKey(const TStatKey& key) const { return FLayout.MaskWidth <= 32 ? KeyLow32(key) : PackKey(key); }

  TNumberMasks FBits;
};

/// KCM, KCS, KFM, KFS, KRM, KRS, KGM, KGS: the units of every choice (Mix) or run (Runs) of Width
/// positions, as keys of Width words; draws only.
template <bool Runs, int Width>
class TUnitKeysRule : public TUnitRule {
 public:
  TUnitKeysRule(TUnitLayout layout, int) : TUnitRule(std::move(layout)) {}
  static constexpr bool CombinationRows = false;
  /// The used key words joined by ":".
  static std::string Text(const TStatDrawRec& row) { return KeyWordsText(row.Key, Width); }
  template <class TEmit>
  void ForEachKey(const std::uint8_t* nums, TEmit&& emit) const {
    std::uint8_t units[DrawSize];
    for (int k = 0; k < DrawSize; ++k) units[k] = UnitOf(nums[k]);
    numvex::ForEachKey<Runs, Width>(units, [&](const std::uint8_t* key) {
      TStatKey words{};
      for (int w = 0; w < Width; ++w) words[static_cast<std::size_t>(w)] = key[w];
      emit(words);
    });
  }
  using TSelection = TUnitKeySet;
  static TUnitKeySet Select(const TRulePass& pass) { return TUnitKeySet(pass.Selected(), Width); }
  bool Test(const TUnitKeySet& set, const std::uint8_t* n) const {
    std::uint8_t units[DrawSize];
    for (int k = 0; k < DrawSize; ++k) units[k] = UnitOf(n[k]);
    return Runs ? set.HasRun<Width>(units) : set.HasChoice<Width>(units);
  }
  TUnitKeySet::TKeyPrefix Prefix(const TUnitKeySet& set, const std::uint8_t* n) const {
    std::uint8_t units[DrawSize - 1];
    for (int k = 0; k < DrawSize - 1; ++k) units[k] = UnitOf(n[k]);
    return Runs ? set.RunPrefix<Width>(units) : set.ChoicePrefix<Width>(units);
  }
  bool TestLast(const TUnitKeySet&, const TUnitKeySet::TKeyPrefix& prefix, const std::uint8_t* n) const {
    return TUnitKeySet::Completes(prefix, UnitOf(n[DrawSize - 1]));
  }
};

/// A unit rule over the layout LayoutOf gives for the registry's configuration.
template <class TRule, TUnitLayoutOf LayoutOf>
struct TLaidOut : TRule {
  TLaidOut(const TStatList& list, int param) : TRule(LayoutOf(list.Config), param) {}
};

// The members over a family's layout; a family's descriptor line names one, e.g. TstUnits<&ChannelLayout>.
template <TUnitLayoutOf L>
using TstUnits = TRuleStat<TCustomNumbersStat, TLaidOut<TUnitsRule, L>>;
template <TUnitLayoutOf L>
using TstUnitValues = TRuleStat<TCustomNumbersStat, TLaidOut<TUnitValuesRule, L>>;
template <TUnitLayoutOf L>
using TstUnitCount = TRuleStat<TCustomGraphStat, TLaidOut<TUnitCountRule, L>>;
template <TUnitLayoutOf L>
using TstInUnitCount = TRuleStat<TCustomGraphStat, TLaidOut<TInUnitCountRule, L>>;
template <TUnitLayoutOf L>
using TstAdjacentCount = TRuleStat<TCustomGraphStat, TLaidOut<TAdjacentCountRule, L>>;
template <TUnitLayoutOf L>
using TstAdjacent = TRuleStat<TCustomNumbersStat, TLaidOut<TAdjacentRule, L>>;
template <TUnitLayoutOf L>
using TstUnitMask = TRuleStat<TCustomNumbersStat, TLaidOut<TUnitMaskRule, L>>;
template <TUnitLayoutOf L, int Width>
using TstUnitMix = TRuleStat<TCustomNumbersStat, TLaidOut<TUnitKeysRule<false, Width>, L>>;
template <TUnitLayoutOf L, int Width>
using TstUnitRun = TRuleStat<TCustomNumbersStat, TLaidOut<TUnitKeysRule<true, Width>, L>>;

}  // namespace numvex
