// Repeat statistics: numbers of a draw that come back in the following draws, also shifted by one or two.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/families/NvF_Reps.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/draw_helpers.h"
#include "stats/framework/rule_stat.h"
#include "support/translation.h"

namespace numvex {

namespace {

// ---- Shared helpers of the family ----

constexpr TStatGroup RepeatGroup = TStatGroup::Repeats;

inline TStatKey NumberKey(int v) { return {static_cast<std::uint16_t>(v), 0, 0, 0}; }

inline bool Holds(const std::uint8_t* six, std::uint8_t v) {
  return std::find(six, six + DrawSize, v) != six + DrawSize;
}

/// The six numbers of a draw moved by shift on the ring 1..49 (as they are for shift 0). The six zeros
/// of a missing draw all move to the same number.
inline TCombRec Shifted(const TDrawRec& draw, int shift) { return ShiftComb(DrawToComb(draw), shift); }

/// v is in the draw before and, when twoBack, also in the draw two back, else not in it.
template <bool TwoBack>
bool InRun(std::uint8_t v, const TDrawRec& previous, const TDrawRec& beforePrevious) {
  return Holds(previous.Nums, v) && Holds(beforePrevious.Nums, v) == TwoBack;
}

/// Per byte value: a 0/1 mark, or how many entries of a draw have that value.
using TByteCounts = std::array<std::uint8_t, 256>;

/// How many entries the table counts for the distinct values among the first count numbers: a value
/// repeated in a combination file counts once.
inline int DistinctEntries(const TByteCounts& entries, const std::uint8_t* n, int count) {
  int total = 0;
  for (int k = 0; k < count; ++k) {
    bool earlier = false;
    for (int j = 0; j < k; ++j) earlier = earlier || n[j] == n[k];
    total += earlier ? 0 : entries[n[k]];
  }
  return total;
}

inline int MarkedCount(const TByteCounts& marked, const std::uint8_t* n) {
  return marked[n[0]] + marked[n[1]] + marked[n[2]] + marked[n[3]] + marked[n[4]] + marked[n[5]];
}

// ---- Values members: the numbers of the window's last draw, each with how often it came back ----

/// Pre-fills the numbers of the window's last draw (read unsorted, moved by Shift); a combination
/// matches when it holds a selected number. Draw rows only.
template <int Shift>
struct TLastDrawNumbersRule {
  static constexpr bool CombinationRows = false;
  static void Prefill(const TRuleStep& step, TStatRowSet& rows) {
    for (std::uint8_t v : Shifted(step.Read(step.Last, false), Shift).Nums) PrefillRange(rows, v, v);
  }
  using TSelection = TByteSet;
  static TByteSet Select(const TRulePass& pass) { return SelectedValues<TByteSet>(pass.Selected(), TKeyWords::K0); }
  static bool Test(const TByteSet& set, const std::uint8_t* n) {
    return (set.HasByte(n[0]) | set.HasByte(n[1]) | set.HasByte(n[2]) | set.HasByte(n[3]) | set.HasByte(n[4]) |
            set.HasByte(n[5])) != 0;
  }
};

/// RPV2, PRV2O1..PRV2O3, PRV±1, PRV±2: every entry v of the draw Lag back, moved by Shift, that is a
/// number of the reference draw (moved alike) and of the draw itself.
template <int Shift, int Lag>
struct TRepValues2Rule : TLastDrawNumbersRule<Shift> {
  template <class TEmit>
  static void ForEachDrawKey(const TRuleStep& step, TEmit&& emit) {
    const TCombRec reference = Shifted(step.Member.ReferenceDraw, Shift);
    const TCombRec earlier = Shifted(step.Read(step.Index - Lag, step.Sorted), Shift);
    for (std::uint8_t v : earlier.Nums)
      if (Holds(reference.Nums, v) && Holds(step.Member.CurrentDraw.Nums, v)) emit(NumberKey(v));
  }
};

/// RPV3 (TwoBack: also drawn two draws back) and PRL2 (not drawn then): every number of the draw that
/// is in the reference draw and was drawn in the draw before.
template <bool TwoBack>
struct TRepValues3Rule : TLastDrawNumbersRule<0> {
  template <class TEmit>
  static void ForEachDrawKey(const TRuleStep& step, TEmit&& emit) {
    const TDrawRec previous = step.Read(step.Index - 1, step.Sorted);
    const TDrawRec beforePrevious = step.Read(step.Index - 2, step.Sorted);
    for (std::uint8_t v : step.Member.CurrentDraw.Nums)
      if (Holds(step.Member.ReferenceDraw.Nums, v) && InRun<TwoBack>(v, previous, beforePrevious)) emit(NumberKey(v));
  }
};

// ---- Count members: how many numbers came back in a draw ----

/// The counts 1..6 pre-filled; a draw without repeats adds the row 0 after them. Draw rows only.
struct TRepCountRule {
  static constexpr bool CombinationRows = false;
  static void Prefill(TStatRowSet& rows) { PrefillRange(rows, 1, DrawSize); }
};

/// RPC2, RPO1, PRC2O2, PRC2O3, PRC±1, PRC±2: how many entries of the draw Lag back, moved by Shift,
/// are numbers of the draw; six equal entries count six times.
template <int Shift, int Lag>
struct TRepCount2Rule : TRepCountRule {
  template <class TEmit>
  static void ForEachDrawKey(const TRuleStep& step, TEmit&& emit) {
    int count = 0;
    for (std::uint8_t v : Shifted(step.Read(step.Index - Lag, step.Sorted), Shift).Nums)
      count += Holds(step.Member.CurrentDraw.Nums, v) ? 1 : 0;
    emit(NumberKey(count));
  }

  /// The entries a combination is compared with, those of the draw Lag − 1 before the window's last
  /// (the last itself for a lag of 1), counted per value; and the selected counts.
  struct TSelection {
    TByteCounts Entries{};
    TSmallSet Counts = 0;
  };
  static TSelection Select(const TRulePass& pass) {
    TSelection selection;
    for (std::uint8_t v : Shifted(pass.Read(pass.Pass.Last - Lag + 1, pass.Pass.Sorted), Shift).Nums)
      ++selection.Entries[v];
    selection.Counts = SelectedSmall(pass.Selected());
    return selection;
  }
  static bool Test(const TSelection& selection, const std::uint8_t* n) {
    return HasSmall(selection.Counts, DistinctEntries(selection.Entries, n, DrawSize));
  }
  /// The entries the first five numbers hold; the sixth adds its own unless it repeats one of them.
  struct TPrefix {
    int Count = 0;
    std::array<std::uint8_t, DrawSize - 1> Five{};
  };
  static TPrefix Prefix(const TSelection& selection, const std::uint8_t* n) {
    TPrefix prefix{DistinctEntries(selection.Entries, n, DrawSize - 1)};
    std::copy(n, n + DrawSize - 1, prefix.Five.begin());
    return prefix;
  }
  static bool TestLast(const TSelection& selection, const TPrefix& prefix, const std::uint8_t* n) {
    const std::uint8_t last = n[DrawSize - 1];
    const bool repeated = std::find(prefix.Five.begin(), prefix.Five.end(), last) != prefix.Five.end();
    return HasSmall(selection.Counts, prefix.Count + (repeated ? 0 : selection.Entries[last]));
  }
};

/// RPC3 (TwoBack) and PRB2: how many numbers of the draw were drawn in the draw before and also (RPC3)
/// or not (PRB2) two draws back. A combination is measured against the two draws before the window's
/// last draw, not against the last draw and the one before it.
template <bool TwoBack>
struct TRepCount3Rule : TRepCountRule {
  template <class TEmit>
  static void ForEachDrawKey(const TRuleStep& step, TEmit&& emit) {
    const TDrawRec previous = step.Read(step.Index - 1, step.Sorted);
    const TDrawRec beforePrevious = step.Read(step.Index - 2, step.Sorted);
    int count = 0;
    for (std::uint8_t v : step.Member.CurrentDraw.Nums) count += InRun<TwoBack>(v, previous, beforePrevious) ? 1 : 0;
    emit(NumberKey(count));
  }

  /// Per number whether it counts, and the selected counts.
  struct TSelection {
    TByteCounts Counted{};
    TSmallSet Counts = 0;
  };
  static TSelection Select(const TRulePass& pass) {
    const TDrawRec previous = pass.Read(pass.Pass.Last - 1, pass.Pass.Sorted);
    const TDrawRec beforePrevious = pass.Read(pass.Pass.Last - 2, pass.Pass.Sorted);
    TSelection selection;
    for (std::size_t v = 0; v < selection.Counted.size(); ++v)
      selection.Counted[v] = InRun<TwoBack>(static_cast<std::uint8_t>(v), previous, beforePrevious) ? 1 : 0;
    selection.Counts = SelectedSmall(pass.Selected());
    return selection;
  }
  static bool Test(const TSelection& selection, const std::uint8_t* n) {
    return HasSmall(selection.Counts, MarkedCount(selection.Counted, n));
  }
};

// ---- The methods ----

template <int Shift, int Lag>
using TRepValues2Stat = TRuleStat<TCustomValuesStat, TRepValues2Rule<Shift, Lag>>;
template <int Shift, int Lag>
using TRepCount2Stat = TRuleStat<TCustomNumbersStat, TRepCount2Rule<Shift, Lag>>;

using TstRepValues2 = TRepValues2Stat<0, 1>;
using TstRepValues3 = TRuleStat<TCustomValuesStat, TRepValues3Rule<true>>;
using TstRepValues2B3 = TRuleStat<TCustomValuesStat, TRepValues3Rule<false>>;
using TstRepValues2over1 = TRepValues2Stat<0, 2>;
using TstRepValues2over2 = TRepValues2Stat<0, 3>;
using TstRepValues2over3 = TRepValues2Stat<0, 4>;
using TstRepValues2P1 = TRepValues2Stat<1, 1>;
using TstRepValues2N1 = TRepValues2Stat<-1, 1>;
using TstRepValues2P2 = TRepValues2Stat<2, 1>;
using TstRepValues2N2 = TRepValues2Stat<-2, 1>;
using TstRepCount2 = TRepCount2Stat<0, 1>;
using TstRepCount3 = TRuleStat<TCustomNumbersStat, TRepCount3Rule<true>>;
using TstRepCount2B3 = TRuleStat<TCustomNumbersStat, TRepCount3Rule<false>>;
using TstRepCount2over1 = TRepCount2Stat<0, 2>;
using TstRepCount2over2 = TRepCount2Stat<0, 3>;
using TstRepCount2over3 = TRepCount2Stat<0, 4>;
using TstRepCount2P1 = TRepCount2Stat<1, 1>;
using TstRepCount2N1 = TRepCount2Stat<-1, 1>;
using TstRepCount2P2 = TRepCount2Stat<2, 1>;
using TstRepCount2N2 = TRepCount2Stat<-2, 1>;

// ---- Descriptors ----

/// Every member is dynamic, numeric and without a parameter.
constexpr TStatClass Repeat(const char* code, const char* caption, TStatFactory create) {
  return {.CodeFormat = code, .CaptionFormat = caption, .Group = RepeatGroup, .Flags = FlagD, .Create = create};
}

// clang-format off
constexpr TStatClass RepeatTable[] = {
    Repeat("RPV2", TranslatableText("numvex::TStatClass", "Повторяющиеся числа в 2-х тиражах подряд"), New<TstRepValues2>),
    Repeat("RPV3", TranslatableText("numvex::TStatClass", "Повторяющиеся числа в 3-х тиражах подряд"), New<TstRepValues3>),
    Repeat("PRL2", TranslatableText("numvex::TStatClass", "Повторяющиеся числа не более чем в 2-х тиражах"), New<TstRepValues2B3>),
    Repeat("PRV2O1", TranslatableText("numvex::TStatClass", "Повторяющиеся числа в 2-х тиражах через 1 тираж(а)"), New<TstRepValues2over1>),
    Repeat("PRV2O2", TranslatableText("numvex::TStatClass", "Повторяющиеся числа в 2-х тиражах через 2 тираж(а)"), New<TstRepValues2over2>),
    Repeat("PRV2O3", TranslatableText("numvex::TStatClass", "Повторяющиеся числа в 2-х тиражах через 3 тираж(а)"), New<TstRepValues2over3>),
    Repeat("PRV+1", TranslatableText("numvex::TStatClass", "Данные предыдущего тиража + 1"), New<TstRepValues2P1>),
    Repeat("PRV-1", TranslatableText("numvex::TStatClass", "Данные предыдущего тиража - 1"), New<TstRepValues2N1>),
    Repeat("PRV+2", TranslatableText("numvex::TStatClass", "Данные предыдущего тиража + 2"), New<TstRepValues2P2>),
    Repeat("PRV-2", TranslatableText("numvex::TStatClass", "Данные предыдущего тиража - 2"), New<TstRepValues2N2>),
    Repeat("RPC2", TranslatableText("numvex::TStatClass", "Количество повторов в 2-х тиражах подряд"), New<TstRepCount2>),
    Repeat("RPC3", TranslatableText("numvex::TStatClass", "Количество повторов в 3-х тиражах подряд"), New<TstRepCount3>),
    Repeat("PRB2", TranslatableText("numvex::TStatClass", "Количество повторов не более чем в 2-х тиражах"), New<TstRepCount2B3>),
    Repeat("RPO1", TranslatableText("numvex::TStatClass", "Количество повторов в 2-х тиражах через 1 тираж(а)"), New<TstRepCount2over1>),
    Repeat("PRC2O2", TranslatableText("numvex::TStatClass", "Количество повторов в 2-х тиражах через 2 тираж(а)"), New<TstRepCount2over2>),
    Repeat("PRC2O3", TranslatableText("numvex::TStatClass", "Количество повторов в 2-х тиражах через 3 тираж(а)"), New<TstRepCount2over3>),
    Repeat("PRC+1", TranslatableText("numvex::TStatClass", "Количество совпадений \"значений + 1\""), New<TstRepCount2P1>),
    Repeat("PRC-1", TranslatableText("numvex::TStatClass", "Количество совпадений \"значений - 1\""), New<TstRepCount2N1>),
    Repeat("PRC+2", TranslatableText("numvex::TStatClass", "Количество совпадений \"значений + 2\""), New<TstRepCount2P2>),
    Repeat("PRC-2", TranslatableText("numvex::TStatClass", "Количество совпадений \"значений - 2\""), New<TstRepCount2N2>),
};
// clang-format on

}  // namespace

std::span<const TStatClass> RepeatClasses() { return RepeatTable; }

}  // namespace numvex
