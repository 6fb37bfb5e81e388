// Number combination statistics: the pairs, triples and quadruples of a draw's numbers.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/families/NvF_Cmbv.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "stats/families/unit_selection.h"
#include "stats/framework/rule_stat.h"
#include "support/translation.h"

namespace numvex {

namespace {

// ---- Shared helpers of the family ----

/// A tuple of Width numbers as a key: the numbers in K0.. in their order, the other words 0.
template <int Width>
TStatKey TupleKey(const std::uint8_t* tuple) {
  TStatKey key{};
  for (int w = 0; w < Width; ++w) key[static_cast<std::size_t>(w)] = tuple[w];
  return key;
}

/// Selected tuples of Width numbers. Tuples of numbers below 64 (every tuple of a sound draw) are
/// searched through the levels of a key set that stop at the first position leading nowhere; tuples
/// with a larger number, which only a damaged draw gives, are compared in full.
template <int Width>
class TTupleSet {
 public:
  TTupleSet() = default;
  explicit TTupleSet(const TStatDrawArray& selected) : FSmall(selected, Width) {
    for (const auto& row : selected)
      if (IsLarge(row.Key)) FLarge.push_back(PackKey(row.Key));
    std::sort(FLarge.begin(), FLarge.end());
  }
  const TUnitKeySet& Small() const { return FSmall; }
  bool HasLarge() const { return !FLarge.empty(); }
  bool HasLarge(const TStatKey& key) const { return std::binary_search(FLarge.begin(), FLarge.end(), PackKey(key)); }

 private:
  /// A tuple of bytes with one from 64 up and the unused words 0: a key that a combination can give
  /// but the levels cannot hold.
  static bool IsLarge(const TStatKey& key) {
    bool large = false;
    for (std::size_t w = 0; w < key.size(); ++w) {
      if (w < static_cast<std::size_t>(Width) ? key[w] > 255 : key[w] != 0) return false;
      large = large || (w < static_cast<std::size_t>(Width) && key[w] >= 64);
    }
    return large;
  }

  TUnitKeySet FSmall;
  std::vector<std::uint64_t> FLarge;
};

/// The value text and selection shared by the members: tuples of Width numbers, draw rows only.
template <int Width>
struct TTupleValuesRule {
  static constexpr bool CombinationRows = false;
  static std::string Text(const TStatDrawRec& row) { return KeyWordsText(row.Key, Width); }
  using TSelection = TTupleSet<Width>;
  static TSelection Select(const TRulePass& pass) { return TSelection(pass.Selected()); }
};

// ---- The methods ----

/// KNM k (every choice of Width positions, in lexicographic order of the positions) and KNS k (Runs:
/// every run of Width neighbouring positions). A combination matches when one of its tuples at the
/// same relative positions is selected.
template <bool Runs, int Width>
struct TTuplesRule : TTupleValuesRule<Width> {
  using TSelection = TTupleSet<Width>;
  template <class TEmit>
  static void ForEachKey(const std::uint8_t* nums, TEmit&& emit) {
    numvex::ForEachKey<Runs, Width>(nums, [&](const std::uint8_t* tuple) { emit(TupleKey<Width>(tuple)); });
  }
  static bool Test(const TSelection& set, const std::uint8_t* n) {
    const bool small = Runs ? set.Small().template HasRun<Width>(n) : set.Small().template HasChoice<Width>(n);
    return small || (set.HasLarge() && HasLargeTuple(set, n));
  }
  /// What the first five numbers decide, and the sixth numbers that complete a selected tuple.
  static TUnitKeySet::TKeyPrefix Prefix(const TSelection& set, const std::uint8_t* n) {
    return Runs ? set.Small().template RunPrefix<Width>(n) : set.Small().template ChoicePrefix<Width>(n);
  }
  static bool TestLast(const TSelection& set, const TUnitKeySet::TKeyPrefix& prefix, const std::uint8_t* n) {
    if (set.HasLarge()) return Test(set, n);
    return TUnitKeySet::Completes(prefix, n[DrawSize - 1]);
  }

 private:
  static bool HasLargeTuple(const TSelection& set, const std::uint8_t* n) {
    bool found = false;
    numvex::ForEachKey<Runs, Width>(
        n, [&](const std::uint8_t* tuple) { found = found || set.HasLarge(TupleKey<Width>(tuple)); });
    return found;
  }
};

/// KNP k p: the Width numbers from position Param on.
template <int Width>
class TTupleAtRule : public TTupleValuesRule<Width> {
 public:
  using TSelection = TTupleSet<Width>;
  TTupleAtRule(const TStatList&, int param) : FFirst(std::clamp(param, 1, DrawSize - Width + 1) - 1) {}
  template <class TEmit>
  void ForEachKey(const std::uint8_t* nums, TEmit&& emit) const {
    emit(TupleKey<Width>(nums + FFirst));
  }
  bool Test(const TSelection& set, const std::uint8_t* n) const {
    const std::uint8_t* tuple = n + FFirst;
    return set.Small().template HasRun<Width>(tuple, Width) || (set.HasLarge() && set.HasLarge(TupleKey<Width>(tuple)));
  }

 private:
  int FFirst;
};

template <int Width>
using TstCombValMix = TRuleStat<TCustomStat, TTuplesRule<false, Width>>;
template <int Width>
using TstCombValSeq = TRuleStat<TCustomStat, TTuplesRule<true, Width>>;
template <int Width>
using TstCombValPos = TRuleStat<TCustomStat, TTupleAtRule<Width>>;

// ---- Descriptors ----

constexpr TStatGroup Numbers = TStatGroup::Numbers;

/// Every member reads the numbers in their order and has composite values.
constexpr TStatClass Tuples(const char* code, const char* caption, TStatFactory create) {
  return {.CodeFormat = code,
          .CaptionFormat = caption,
          .Group = Numbers,
          .Flags = FlagS,
          .IsNumeric = false,
          .Create = create};
}
constexpr TStatClass TuplesFrom(const char* code, const char* caption, const char* helpCode, int lastStart,
                                TStatFactory create) {
  TStatClass statClass = Tuples(code, caption, create);
  statClass.HelpCode = helpCode;
  statClass.HasParam = true;
  statClass.Params = {1, lastStart};
  return statClass;
}
/// Tuples of numbers in ascending order: never registered.
constexpr TStatClass SortedTuples(const char* code, const char* caption) {
  TStatClass statClass = Tuples(code, caption, {});
  statClass.Available = false;
  return statClass;
}

// clang-format off
constexpr TStatClass NumberCombinationTable[] = {
    Tuples("KNM2", TranslatableText("numvex::TStatClass", "Сочетания из 2 чисел по всем числам тиража"), New<TstCombValMix<2>>),
    Tuples("KNM3", TranslatableText("numvex::TStatClass", "Сочетания из 3 чисел по всем числам тиража"), New<TstCombValMix<3>>),
    Tuples("KNM4", TranslatableText("numvex::TStatClass", "Сочетания из 4 чисел по всем числам тиража"), New<TstCombValMix<4>>),
    Tuples("KNS2", TranslatableText("numvex::TStatClass", "Сочетания из 2 соседних чисел тиража"), New<TstCombValSeq<2>>),
    Tuples("KNS3", TranslatableText("numvex::TStatClass", "Сочетания из 3 соседних чисел тиража"), New<TstCombValSeq<3>>),
    Tuples("KNS4", TranslatableText("numvex::TStatClass", "Сочетания из 4 соседних чисел тиража"), New<TstCombValSeq<4>>),
    TuplesFrom("KNP2%d", TranslatableText("numvex::TStatClass", "Сочетания из 2-х чисел тиража начиная с %0:d позиции"), "KNP2", 5, New<TstCombValPos<2>>),
    TuplesFrom("KNP3%d", TranslatableText("numvex::TStatClass", "Сочетания из 3-х чисел тиража начиная с %0:d позиции"), "KNP3", 4, New<TstCombValPos<3>>),
    TuplesFrom("KNP4%d", TranslatableText("numvex::TStatClass", "Сочетания из 4-х чисел тиража начиная с %0:d позиции"), "KNP4", 3, New<TstCombValPos<4>>),
    SortedTuples("KNO2", TranslatableText("numvex::TStatClass", "Сочетания из 2 чисел тиража по возрастанию")),
    SortedTuples("KNO3", TranslatableText("numvex::TStatClass", "Сочетания из 3 чисел тиража по возрастанию")),
    SortedTuples("KNO4", TranslatableText("numvex::TStatClass", "Сочетания из 4 чисел тиража по возрастанию")),
};
// clang-format on

}  // namespace

std::span<const TStatClass> NumberCombinationClasses() { return NumberCombinationTable; }

}  // namespace numvex
