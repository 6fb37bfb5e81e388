// Statistics over units of numbers (channels, matrix columns and rows, segments), shared by their families.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/families/unit_stats.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "stats/families/prepared_pass_stat.h"
#include "stats/families/unit_selection.h"
#include "support/format.h"

namespace numvex {

namespace {

/// Rows of six numbers through TSelf::AddRows (draw rows, and combination rows unless
/// TSelf::CombinationRows is false); Matches through TSelf::Test on a selection prepared once per pass.
template <class TSelf, class TBase, class TSelection>
class TPreparedStat : public TPreparedPassStat<TSelf, TBase, TSelection> {
 public:
  TPreparedStat(const TStatClass& statClass, const TStatList& list, int param, TUnitLayout layout)
      : TPreparedPassStat<TSelf, TBase, TSelection>(statClass, list, param), FLayout(std::move(layout)) {}

  void AddDrawRows(int index, int last, bool sorted, TStatRowSet& rows, TRunState&, TLastValueArray&) override {
    this->BeginDrawRow(index, last, sorted);
    Self().AddRows(this->CurrentDraw.Nums, rows, true);
  }
  void AddCombinationRows(const TCombRec& comb, TStatRowSet& rows) override {
    TCustomStat::AddCombinationRows(comb, rows);
    if (TSelf::CombinationRows) Self().AddRows(comb.Nums, rows, false);
  }

 protected:
  static constexpr bool CombinationRows = true;

  std::uint8_t UnitOf(std::uint8_t n) const { return FLayout.UnitOf[n]; }
  /// Row with key (k0, k1) merged; the key words are small here.
  void Merge(TStatRowSet& rows, bool trackGaps, int k0, int k1 = 0) {
    this->MergeKey(rows, trackGaps, static_cast<std::uint16_t>(k0), static_cast<std::uint16_t>(k1));
  }
  /// A row with key (k0, k1) and Count 0.
  static void PrefillKey(TStatRowSet& rows, int k0, int k1) {
    TStatDrawRec zero;
    zero.Key = {static_cast<std::uint16_t>(k0), static_cast<std::uint16_t>(k1), 0, 0};
    rows.Merge(zero, false);
  }
  /// "unit x count", e.g. "02 [8-14] x 3" or "3 x 2".
  std::string PairText(const TStatDrawRec& row) const {
    return Format("%0:s x %1:d", {FLayout.UnitText(row.Key[0]), static_cast<int>(row.Key[1])});
  }

  const TUnitLayout FLayout;

 private:
  const TSelf& Self() const { return static_cast<const TSelf&>(*this); }
  TSelf& Self() { return static_cast<TSelf&>(*this); }
};

// ---- The members ----

class TstUnits final : public TPreparedStat<TstUnits, TCustomNumbersStat, TNumberHits> {
 public:
  using TPreparedStat::TPreparedStat;
  void InitRows(int last, TStatRowSet& rows) override {
    TCustomStat::InitRows(last, rows);
    for (std::uint8_t unit : FLayout.Units) PrefillRange(rows, unit, unit);
  }
  std::string ValueText(const TStatDrawRec& row) const override { return FLayout.UnitText(row.Key[0]); }
  /// The text before the first blank, so "01 [1-7]" reads 1.
  int ParseValue(std::string_view text) const override {
    return TCustomStat::ParseValue(text.substr(0, text.find(' ')));
  }

  void AddRows(const std::uint8_t* nums, TStatRowSet& rows, bool trackGaps) {
    for (int k = 0; k < DrawSize; ++k) Merge(rows, trackGaps, UnitOf(nums[k]));
  }
  TNumberHits Select(const TStatDrawArray& selected, int) const { return NumberHits(FLayout, SelectedK0(selected)); }
  bool Test(const TNumberHits& hits, const std::uint8_t* n) const {
    return (hits[n[0]] | hits[n[1]] | hits[n[2]] | hits[n[3]] | hits[n[4]] | hits[n[5]]) != 0;
  }
};

class TstUnitValues final : public TPreparedStat<TstUnitValues, TCustomNumbersStat, TUnitPassSelection> {
 public:
  using TPreparedStat::TPreparedStat;
  void InitRows(int last, TStatRowSet& rows) override {
    TCustomStat::InitRows(last, rows);
    for (std::uint8_t unit : FLayout.Units)
      for (int m = 0; m <= FLayout.ValuesPrefillHi; ++m) PrefillKey(rows, unit, m);
  }
  std::string ValueText(const TStatDrawRec& row) const override { return PairText(row); }

  void AddRows(const std::uint8_t* nums, TStatRowSet& rows, bool trackGaps) {
    std::array<std::uint8_t, 64> counts{};
    for (int k = 0; k < DrawSize; ++k) ++counts[UnitOf(nums[k])];
    for (std::uint8_t unit : FLayout.Units) Merge(rows, trackGaps, unit, counts[unit]);
  }
  TUnitPassSelection Select(const TStatDrawArray& selected, int) const {
    const TUnitCountsSelection units = UnitCountsSelection(selected, FLayout.Units);
    return {units, PackedCounts(FLayout, units)};
  }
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
  bool TestAnyUnits(const TUnitCountsSelection& selection, const std::uint8_t* n) const {
    std::uint8_t units[DrawSize];
    std::uint8_t counts[64];
    std::uint64_t used = 0;
    for (int k = 0; k < DrawSize; ++k) {
      units[k] = UnitOf(n[k]);
      counts[units[k]] = 0;
    }
    for (int k = 0; k < DrawSize; ++k) {
      ++counts[units[k]];
      used |= std::uint64_t{1} << units[k];
    }
    for (int k = 0; k < DrawSize; ++k)
      if (units[k] != 0 && ((selection.CountsOf[units[k]] >> counts[units[k]]) & 1u) != 0) return true;
    return (selection.ZeroUnits & ~used) != 0;
  }
};

/// A member with one numeric value per six numbers and a graph; TSelf::Value gives it.
template <class TSelf>
class TValueStat : public TPreparedStat<TSelf, TCustomGraphStat, std::uint64_t> {
 public:
  using TPreparedStat<TSelf, TCustomGraphStat, std::uint64_t>::TPreparedStat;
  int CombinationValue(const TCombRec& comb, int, int, bool) override { return Self().Value(comb.Nums); }
  void AddRows(const std::uint8_t* nums, TStatRowSet& rows, bool trackGaps) {
    this->Merge(rows, trackGaps, Self().Value(nums));
  }
  std::uint64_t Select(const TStatDrawArray& selected, int) const { return SelectedK0(selected); }
  bool Test(std::uint64_t selection, const std::uint8_t* n) const { return HasSmall(selection, Self().Value(n)); }

 private:
  const TSelf& Self() const { return static_cast<const TSelf&>(*this); }
};

class TstUnitCount final : public TValueStat<TstUnitCount> {
 public:
  TstUnitCount(const TStatClass& statClass, const TStatList& list, int param, TUnitLayout layout)
      : TValueStat(statClass, list, param, std::move(layout)), FBits(UnitBits(FLayout)) {}
  void InitRows(int last, TStatRowSet& rows) override {
    TCustomStat::InitRows(last, rows);
    PrefillRange(rows, 1, FLayout.CountPrefillHi);
  }
  int Value(const std::uint8_t* n) const {
    return BitCount(FBits[n[0]] | FBits[n[1]] | FBits[n[2]] | FBits[n[3]] | FBits[n[4]] | FBits[n[5]]);
  }

 private:
  const TNumberMasks FBits;
};

class TstInUnitCount final : public TValueStat<TstInUnitCount> {
 public:
  TstInUnitCount(const TStatClass& statClass, const TStatList& list, int param, TUnitLayout layout)
      : TValueStat(statClass, list, param, std::move(layout)), FIn(NumberHits(FLayout, UnitBit(param))) {}
  void InitRows(int last, TStatRowSet& rows) override {
    TCustomStat::InitRows(last, rows);
    PrefillRange(rows, 1, FLayout.UnitCountPrefillHi);
  }
  int Value(const std::uint8_t* n) const {
    return FIn[n[0]] + FIn[n[1]] + FIn[n[2]] + FIn[n[3]] + FIn[n[4]] + FIn[n[5]];
  }

 private:
  const TNumberHits FIn;
};

class TstAdjacentCount final : public TValueStat<TstAdjacentCount> {
 public:
  TstAdjacentCount(const TStatClass& statClass, const TStatList& list, int param, TUnitLayout layout)
      : TValueStat(statClass, list, param, std::move(layout)), FTouch(FLayout) {}
  /// Each unit with a pair holds two of the six numbers, so at most three units do.
  int Value(const std::uint8_t* n) const { return FewBitCount(FTouch.TouchedUnits(n)); }

  struct TPrefix {
    TFiveSet Five;
    std::uint64_t Units = 0;  ///< the units with a pair among the five
  };
  TPrefix Prefix(std::uint64_t, const std::uint8_t* n) const {
    TPrefix prefix{FiveSet(n)};
    for (int k = 0; k < DrawSize - 1; ++k) prefix.Units |= FTouch.UnitIfTouching(n[k], prefix.Five.Bits);
    return prefix;
  }
  bool TestLast(std::uint64_t selection, const TPrefix& prefix, const std::uint8_t* n) const {
    const std::uint8_t last = n[DrawSize - 1];
    if (prefix.Five.NeedsFullTest(last)) return Test(selection, n);
    return HasSmall(selection, FewBitCount(prefix.Units | FTouch.UnitIfTouching(last, prefix.Five.Bits)));
  }

 private:
  const TTouchTable FTouch;
};

class TstAdjacent final : public TPreparedStat<TstAdjacent, TCustomNumbersStat, TUnitPassSelection> {
 public:
  TstAdjacent(const TStatClass& statClass, const TStatList& list, int param, TUnitLayout layout)
      : TPreparedStat(statClass, list, param, std::move(layout)), FTouch(FLayout) {}
  std::string ValueText(const TStatDrawRec& row) const override { return PairText(row); }

  /// One row per unit with touching pairs, in the order of its first pair: (unit, pairs + 1).
  void AddRows(const std::uint8_t* nums, TStatRowSet& rows, bool trackGaps) {
    const TTouchPairs pairs = FTouch.PairsInOrder(nums);
    for (int i = 0; i < pairs.UnitCount; ++i) Merge(rows, trackGaps, pairs.Units[i], pairs.Counts[i] + 1);
  }
  /// A row (unit, c) selects c − 1 pairs in the unit; no row selects none.
  TUnitPassSelection Select(const TStatDrawArray& selected, int) const {
    TUnitCountsSelection pairs = UnitCountsSelection(selected, {});
    for (auto& counts : pairs.CountsOf) counts = (counts >> 1) & ~1u;
    TPackedCounts packed = PackedCounts(FLayout, pairs);
    packed.Usable = packed.Usable && FTouch.SingleLowerPartner();
    return {pairs, packed};
  }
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
  const TTouchTable FTouch;
};

class TstUnitMask final : public TPreparedStat<TstUnitMask, TCustomNumbersStat, TMaskSet> {
 public:
  TstUnitMask(const TStatClass& statClass, const TStatList& list, int param, TUnitLayout layout)
      : TPreparedStat(statClass, list, param, std::move(layout)), FBits(MaskBits(FLayout)) {}
  std::string ValueText(const TStatDrawRec& row) const override {
    const std::uint64_t mask = MaskOfKey(row.Key);
    std::string bits;
    for (int bit = FLayout.MaskWidth - 1; bit >= 0; --bit) bits += ((mask >> bit) & 1u) != 0 ? '1' : '0';
    return Format("%s (%.3d)", {bits, static_cast<long long>(mask)});
  }
  /// The first MaskWidth characters, "1" a set bit, the first the highest; wider masks saturate.
  int ParseValue(std::string_view text) const override {
    std::uint64_t mask = 0;
    for (int i = 0; i < FLayout.MaskWidth; ++i)
      if (static_cast<std::size_t>(i) < text.size() && text[static_cast<std::size_t>(i)] == '1')
        mask |= std::uint64_t{1} << (FLayout.MaskWidth - 1 - i);
    return static_cast<int>(std::min<std::uint64_t>(mask, INT_MAX));
  }

  void AddRows(const std::uint8_t* nums, TStatRowSet& rows, bool trackGaps) {
    const std::uint64_t mask = Value(nums);
    MergeKey(rows, trackGaps, static_cast<std::uint16_t>(mask), static_cast<std::uint16_t>(mask >> 16),
             static_cast<std::uint16_t>(mask >> 32), static_cast<std::uint16_t>(mask >> 48));
  }
  TMaskSet Select(const TStatDrawArray& selected, int) const {
    TMaskSet set(FLayout.MaskWidth);
    for (const auto& row : selected) set.Add(MaskOfKey(row.Key));
    set.Seal();
    return set;
  }
  bool Test(const TMaskSet& set, const std::uint8_t* n) const { return set.Has(Value(n)); }

 private:
  std::uint64_t Value(const std::uint8_t* n) const {
    return FBits[n[0]] | FBits[n[1]] | FBits[n[2]] | FBits[n[3]] | FBits[n[4]] | FBits[n[5]];
  }
  /// Up to 32 units the mask lies over K0 and K1; wider masks over K0..K3 (K0 the lowest word).
  std::uint64_t MaskOfKey(const TStatKey& key) const { return FLayout.MaskWidth <= 32 ? KeyLow32(key) : PackKey(key); }

  const TNumberMasks FBits;
};

/// The units of position choices (Mix) or runs (Run) of Width positions, as keys of Width words.
template <bool Runs, int Width>
class TstUnitKeys final : public TPreparedStat<TstUnitKeys<Runs, Width>, TCustomNumbersStat, TUnitKeySet> {
  using TBase = TPreparedStat<TstUnitKeys<Runs, Width>, TCustomNumbersStat, TUnitKeySet>;

 public:
  using TBase::TBase;
  static constexpr bool CombinationRows = false;

  std::string ValueText(const TStatDrawRec& row) const override {
    std::string text = std::to_string(row.Key[0]);
    for (int w = 1; w < Width; ++w) {
      text += ':';
      text += std::to_string(row.Key[static_cast<std::size_t>(w)]);
    }
    return text;
  }
  void AddRows(const std::uint8_t* nums, TStatRowSet& rows, bool trackGaps) {
    std::uint8_t units[DrawSize];
    for (int k = 0; k < DrawSize; ++k) units[k] = this->UnitOf(nums[k]);
    ForEachKey<Runs, Width>(units, [&](const std::uint8_t* key) {
      TStatKey words{};
      for (int w = 0; w < Width; ++w) words[static_cast<std::size_t>(w)] = key[w];
      this->MergeKey(rows, trackGaps, words[0], words[1], words[2], words[3]);
    });
  }
  TUnitKeySet Select(const TStatDrawArray& selected, int) const { return TUnitKeySet(selected, Width); }
  bool Test(const TUnitKeySet& set, const std::uint8_t* n) const {
    std::uint8_t units[DrawSize];
    for (int k = 0; k < DrawSize; ++k) units[k] = this->UnitOf(n[k]);
    return Runs ? set.HasRun<Width>(units) : set.HasChoice<Width>(units);
  }
  TUnitKeySet::TKeyPrefix Prefix(const TUnitKeySet& set, const std::uint8_t* n) const {
    std::uint8_t units[DrawSize - 1];
    for (int k = 0; k < DrawSize - 1; ++k) units[k] = this->UnitOf(n[k]);
    return Runs ? set.RunPrefix<Width>(units) : set.ChoicePrefix<Width>(units);
  }
  bool TestLast(const TUnitKeySet&, const TUnitKeySet::TKeyPrefix& prefix, const std::uint8_t* n) const {
    return TUnitKeySet::Completes(prefix, this->UnitOf(n[DrawSize - 1]));
  }
};

template <bool Runs>
std::unique_ptr<TCustomStat> CreateKeys(int width, const TStatClass& statClass, const TStatList& list, int param,
                                        TUnitLayout layout) {
  switch (width) {
    case 2:
      return std::make_unique<TstUnitKeys<Runs, 2>>(statClass, list, param, std::move(layout));
    case 3:
      return std::make_unique<TstUnitKeys<Runs, 3>>(statClass, list, param, std::move(layout));
    default:
      return std::make_unique<TstUnitKeys<Runs, 4>>(statClass, list, param, std::move(layout));
  }
}

template <class T>
std::unique_ptr<TCustomStat> Make(const TStatClass& statClass, const TStatList& list, int param, TUnitLayout layout) {
  return std::make_unique<T>(statClass, list, param, std::move(layout));
}

}  // namespace

std::string TUnitLayout::UnitText(int unit) const {
  if (ChannelSize <= 0) return std::to_string(unit);
  const long long first = static_cast<long long>(ChannelSize) * (unit - 1) + 1;
  const long long last = static_cast<long long>(ChannelSize) * unit;
  return Format("%.2d [%s-%s]", {unit, std::to_string(first), std::to_string(last)});
}

TParamRange UnitRange(const TUnitLayout& layout) {
  if (layout.Units.empty()) return {0, -1};
  const auto [lo, hi] = std::minmax_element(layout.Units.begin(), layout.Units.end());
  return {*lo, *hi};
}

std::unique_ptr<TCustomStat> CreateUnitStat(TUnitMember member, int width, const TStatClass& statClass,
                                            const TStatList& list, int param, TUnitLayout layout) {
  switch (member) {
    case TUnitMember::Units:
      return Make<TstUnits>(statClass, list, param, std::move(layout));
    case TUnitMember::Values:
      return Make<TstUnitValues>(statClass, list, param, std::move(layout));
    case TUnitMember::Count:
      return Make<TstUnitCount>(statClass, list, param, std::move(layout));
    case TUnitMember::Mask:
      return Make<TstUnitMask>(statClass, list, param, std::move(layout));
    case TUnitMember::Adjacent:
      return Make<TstAdjacent>(statClass, list, param, std::move(layout));
    case TUnitMember::AdjacentCount:
      return Make<TstAdjacentCount>(statClass, list, param, std::move(layout));
    case TUnitMember::Mix:
      return CreateKeys<false>(width, statClass, list, param, std::move(layout));
    case TUnitMember::Run:
      return CreateKeys<true>(width, statClass, list, param, std::move(layout));
    case TUnitMember::UnitCount:
      return Make<TstInUnitCount>(statClass, list, param, std::move(layout));
  }
  return nullptr;
}

}  // namespace numvex
