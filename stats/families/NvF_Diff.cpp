// Difference statistics: the gaps between neighbouring numbers of a draw, the spread, repeated gaps and
// runs of gaps.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/families/NvF_Diff.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "stats/families/unit_selection.h"
#include "stats/framework/rule_stat.h"
#include "support/format.h"
#include "support/translation.h"

namespace numvex {

namespace {

// ---- Shared helpers of the family ----

constexpr int GapCount = DrawSize - 1;  ///< five gaps between six neighbouring positions
constexpr int GapMax = BallCount - 1;   ///< 48: the largest gap between numbers 1..49

/// The five neighbour gaps |x(k+1) − x(k)| of six numbers in their given order.
using TGaps = std::array<std::uint8_t, GapCount>;

inline TGaps GapsOf(const std::uint8_t* n) {
  TGaps gaps;
  for (int k = 0; k < GapCount; ++k)
    gaps[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(std::abs(n[k + 1] - n[k]));
  return gaps;
}

/// The last gap, between the fifth and the sixth number.
inline std::uint8_t LastGap(const std::uint8_t* n) {
  return static_cast<std::uint8_t>(std::abs(n[DrawSize - 1] - n[DrawSize - 2]));
}

/// The distinct gap values in order of first occurrence, with how often each occurs.
struct TGapCounts {
  int Size = 0;
  std::array<std::uint8_t, GapCount> Value{};
  std::array<std::uint8_t, GapCount> Count{};
};

inline TGapCounts CountGaps(const TGaps& gaps) {
  TGapCounts counts;
  for (std::uint8_t gap : gaps) {
    int i = 0;
    while (i < counts.Size && counts.Value[static_cast<std::size_t>(i)] != gap) ++i;
    if (i == counts.Size) counts.Value[static_cast<std::size_t>(counts.Size++)] = gap;
    ++counts.Count[static_cast<std::size_t>(i)];
  }
  return counts;
}

inline int LargestGap(const std::uint8_t* n) {
  const TGaps gaps = GapsOf(n);
  return *std::max_element(gaps.begin(), gaps.end());
}

inline int SpreadOf(const std::uint8_t* n) {
  const auto [low, high] = std::minmax_element(n, n + DrawSize);
  return *high - *low;
}

/// For every gap, how many of the five gaps equal it (itself included); without branches, for Matches.
inline std::array<std::uint8_t, GapCount> EqualCounts(const TGaps& gaps) {
  std::array<std::uint8_t, GapCount> counts{};
  for (std::size_t k = 0; k < counts.size(); ++k)
    for (std::size_t j = 0; j < counts.size(); ++j)
      counts[k] = static_cast<std::uint8_t>(counts[k] + (gaps[j] == gaps[k]));
  return counts;
}

inline int MostEqualGaps(const std::uint8_t* n) {
  const auto counts = EqualCounts(GapsOf(n));
  return *std::max_element(counts.begin(), counts.end());
}

/// The first four gaps, each with how many of the four share its value; without branches, as the
/// prefix of a filter pass is built for every few combinations.
struct TFirstGaps {
  std::array<std::uint8_t, GapCount - 1> Value{};
  std::array<std::uint8_t, GapCount - 1> Count{};
};
inline TFirstGaps CountFirstGaps(const std::uint8_t* n) {
  const TGaps gaps = GapsOf(n);
  TFirstGaps first;
  for (std::size_t k = 0; k < first.Value.size(); ++k) {
    first.Value[k] = gaps[k];
    for (std::size_t j = 0; j < first.Value.size(); ++j)
      first.Count[k] = static_cast<std::uint8_t>(first.Count[k] + (gaps[j] == gaps[k]));
  }
  return first;
}

/// A test of six numbers decided by their first five except for whether the last gap repeats one of
/// the first four: Repeated[k] when it equals gap k, else the answer for a new gap value.
struct TLastGapChoice {
  std::array<std::uint8_t, GapCount - 1> Value{};
  std::array<bool, GapCount - 1> Repeated{};

  bool Pick(std::uint8_t lastGap, bool whenNew) const {
    bool answer = whenNew;
    for (std::size_t k = 0; k < Value.size(); ++k) answer = Value[k] == lastGap ? Repeated[k] : answer;
    return answer;
  }
};

// ---- Rules: the keys of six numbers and how a combination meets the selected rows ----

/// A graph member with one value per six numbers and the values Low..High pre-filled.
template <int (*ValueOf)(const std::uint8_t*), int Low, int High>
struct TOneValueRule {
  static int Value(const std::uint8_t* n) { return ValueOf(n); }
  static void Prefill(TStatRowSet& rows) { PrefillRange(rows, Low, High); }
};

/// DIFA: every gap, one row each (a draw tracks periods for its first row only); some gap equals a
/// selected K0.
struct TAllGapsRule {
  static constexpr bool TrackFirstRowOnly = true;
  template <class TEmit>
  static void ForEachKey(const std::uint8_t* n, TEmit&& emit) {
    for (std::uint8_t gap : GapsOf(n)) emit(TStatKey{gap, 0, 0, 0});
  }
  static void Prefill(TStatRowSet& rows) { PrefillRange(rows, 1, GapMax); }
  using TSelection = TByteSet;
  static TByteSet Select(const TRulePass& pass) { return SelectedValues<TByteSet>(pass.Selected(), TKeyWords::K0); }
  static bool Test(const TByteSet& set, const std::uint8_t* n) {
    const TGaps g = GapsOf(n);
    return (set.HasByte(g[0]) | set.HasByte(g[1]) | set.HasByte(g[2]) | set.HasByte(g[3]) | set.HasByte(g[4])) != 0;
  }
};

/// DIFK: how many gaps share the most common value.
struct TMostEqualGapsRule : TOneValueRule<&MostEqualGaps, 1, GapCount> {
  struct TPrefix {
    TLastGapChoice Choice;
    bool WhenNew = false;
  };
  static TPrefix Prefix(const TByteSet& set, const std::uint8_t* n) {
    const TFirstGaps first = CountFirstGaps(n);
    const int most = *std::max_element(first.Count.begin(), first.Count.end());
    TPrefix prefix{{first.Value}, set.Has(static_cast<std::uint32_t>(std::max(most, 1)))};
    for (std::size_t i = 0; i < first.Value.size(); ++i)
      prefix.Choice.Repeated[i] = set.Has(static_cast<std::uint32_t>(std::max(most, first.Count[i] + 1)));
    return prefix;
  }
  static bool TestLast(const TByteSet&, const TPrefix& prefix, const std::uint8_t* n) {
    return prefix.Choice.Pick(LastGap(n), prefix.WhenNew);
  }
};

/// Per gap value 0..255, bit c set when (value, c) is selected.
using TGapCountBits = std::array<std::uint8_t, 256>;

/// DIFO: one row (v, number of gaps equal to v) per distinct gap value.
struct TSameGapsRule {
  template <class TEmit>
  static void ForEachKey(const std::uint8_t* n, TEmit&& emit) {
    const TGapCounts counts = CountGaps(GapsOf(n));
    for (std::size_t i = 0; i < static_cast<std::size_t>(counts.Size); ++i)
      emit(TStatKey{counts.Value[i], counts.Count[i], 0, 0});
  }
  static std::string Text(const TStatDrawRec& row) {
    return Format("%0:d x %1:d", {static_cast<int>(row.Key[0]), static_cast<int>(row.Key[1])});
  }
  using TSelection = TGapCountBits;
  static TSelection Select(const TRulePass& pass) {
    TGapCountBits bits{};
    for (const auto& row : pass.Selected()) {
      const auto& k = row.Key;
      if (k[0] < 256 && k[1] <= GapCount && k[2] == 0 && k[3] == 0) bits[k[0]] |= static_cast<std::uint8_t>(1u << k[1]);
    }
    return bits;
  }
  /// A repeated gap tests the same pair again, which changes nothing.
  static bool Test(const TSelection& bits, const std::uint8_t* n) {
    const TGaps gaps = GapsOf(n);
    const auto counts = EqualCounts(gaps);
    unsigned found = 0;
    for (std::size_t k = 0; k < gaps.size(); ++k) found |= static_cast<unsigned>(bits[gaps[k]] >> counts[k]);
    return (found & 1u) != 0;
  }

  /// Decided: some value of the first four gaps is selected with its count there, which holds unless
  /// the last gap repeats that value.
  struct TPrefix {
    TLastGapChoice Choice;
    bool Decided = false;
  };
  static TPrefix Prefix(const TSelection& bits, const std::uint8_t* n) {
    const TFirstGaps first = CountFirstGaps(n);
    std::array<bool, GapCount - 1> kept{};
    std::array<bool, GapCount - 1> keptRepeated{};
    for (std::size_t k = 0; k < kept.size(); ++k) {
      kept[k] = ((bits[first.Value[k]] >> first.Count[k]) & 1u) != 0;
      keptRepeated[k] = ((bits[first.Value[k]] >> (first.Count[k] + 1)) & 1u) != 0;
    }
    TPrefix prefix{{first.Value}};
    for (std::size_t k = 0; k < kept.size(); ++k) {
      bool others = false;
      for (std::size_t j = 0; j < kept.size(); ++j) others = others || (kept[j] && first.Value[j] != first.Value[k]);
      prefix.Decided = prefix.Decided || kept[k];
      prefix.Choice.Repeated[k] = others || keptRepeated[k];
    }
    return prefix;
  }
  static bool TestLast(const TSelection& bits, const TPrefix& prefix, const std::uint8_t* n) {
    const std::uint8_t last = LastGap(n);
    return prefix.Choice.Pick(last, prefix.Decided || ((bits[last] >> 1) & 1u) != 0);
  }
};

/// KDS2..KDS4: windows of Width consecutive gaps, the gaps in K0.. and the unused words 0; draws only.
template <int Width>
struct TGapWindowRule {
  static constexpr bool TrackFirstRowOnly = true;
  static constexpr bool CombinationRows = false;
  static constexpr int WindowCount = GapCount - Width + 1;

  static TStatKey WindowKey(const TGaps& gaps, int first) {
    TStatKey key{};
    for (int w = 0; w < Width; ++w) key[static_cast<std::size_t>(w)] = gaps[static_cast<std::size_t>(first + w)];
    return key;
  }
  template <class TEmit>
  static void ForEachKey(const std::uint8_t* n, TEmit&& emit) {
    const TGaps gaps = GapsOf(n);
    for (int first = 0; first < WindowCount; ++first) emit(WindowKey(gaps, first));
  }
  /// Gaps below 64 take six bits each; a window's first gaps (up to three) index a bitset that answers
  /// exactly up to three gaps and screens the sorted keys for four.
  static constexpr int PrefixGaps = Width < 3 ? Width : 3;
  static constexpr std::uint32_t PrefixMask = (1u << (6 * PrefixGaps)) - 1;
  struct TSelection {
    std::vector<std::uint64_t> Prefix;  ///< bit per index of a window's first gaps
    std::vector<std::uint64_t> Keys;    ///< the selected keys, packed and sorted
  };
  /// The used key words joined by ":".
  static std::string Text(const TStatDrawRec& row) { return KeyWordsText(row.Key, Width); }
  static TSelection Select(const TRulePass& pass) {
    TSelection selection;
    selection.Prefix.assign((std::size_t{PrefixMask} + 1) / 64 + 1, 0);
    for (const auto& row : pass.Selected()) {
      const TStatKey& key = row.Key;
      selection.Keys.push_back(PackKey(key));
      bool fits = true;
      std::uint32_t index = 0;
      for (int w = 0; w < 4; ++w) {
        const std::uint16_t word = key[static_cast<std::size_t>(w)];
        fits = fits && (w < Width ? (w >= PrefixGaps || word < 64) : word == 0);
        if (w < PrefixGaps) index |= std::uint32_t{word} << (6 * w);
      }
      if (fits) selection.Prefix[index >> 6] |= std::uint64_t{1} << (index & 63);
    }
    std::sort(selection.Keys.begin(), selection.Keys.end());
    return selection;
  }
  static bool Test(const TSelection& selection, const std::uint8_t* n) {
    const TGaps gaps = GapsOf(n);
    const TPackedGaps packed = PackGaps(gaps, GapCount);
    for (int first = 0; first < WindowCount; ++first)
      if (WindowSelected(selection, gaps, packed, first)) return true;
    return false;
  }

  /// The windows within the first four gaps, and what the last window holds before its last gap.
  struct TPrefix {
    bool Hit = false;
    bool Small = false;       ///< the first four gaps lie below 64
    bool Possible = true;     ///< the screen lets the last window through (wider windows)
    std::uint32_t Index = 0;  ///< the last window's first gaps, six bits each
    std::uint64_t Base = 0;   ///< the last window's key without its last gap
  };
  static TPrefix Prefix(const TSelection& selection, const std::uint8_t* n) {
    const TGaps gaps = GapsOf(n);
    const TPackedGaps packed = PackGaps(gaps, GapCount - 1);
    constexpr int Last = WindowCount - 1;
    TPrefix prefix{false, packed.Small, true, packed.Bits >> (6 * Last)};
    for (int first = 0; first < Last && !prefix.Hit; ++first)
      prefix.Hit = WindowSelected(selection, gaps, packed, first);
    TStatKey key = WindowKey(gaps, Last);
    key[Width - 1] = 0;
    prefix.Base = PackKey(key);
    if constexpr (Width > PrefixGaps) prefix.Possible = !packed.Small || Screened(selection, prefix.Index & PrefixMask);
    return prefix;
  }
  static bool TestLast(const TSelection& selection, const TPrefix& prefix, const std::uint8_t* n) {
    if (prefix.Hit) return true;
    const std::uint32_t last = LastGap(n);
    if constexpr (Width <= PrefixGaps) {
      if (prefix.Small && last < 64) return Screened(selection, prefix.Index | last << (6 * (Width - 1)));
    } else {
      if (!prefix.Possible) return false;
    }
    return std::binary_search(selection.Keys.begin(), selection.Keys.end(),
                              prefix.Base | std::uint64_t{last} << (16 * (Width - 1)));
  }

 private:
  /// The first count gaps, six bits each, when they all lie below 64.
  struct TPackedGaps {
    std::uint32_t Bits = 0;
    bool Small = true;
  };
  static TPackedGaps PackGaps(const TGaps& gaps, int count) {
    TPackedGaps packed;
    for (int k = 0; k < count; ++k) {
      packed.Small = packed.Small && gaps[static_cast<std::size_t>(k)] < 64;
      packed.Bits |= std::uint32_t{gaps[static_cast<std::size_t>(k)]} << (6 * k);
    }
    return packed;
  }
  static bool Screened(const TSelection& selection, std::uint32_t index) {
    return ((selection.Prefix[index >> 6] >> (index & 63)) & 1u) != 0;
  }
  static bool WindowSelected(const TSelection& selection, const TGaps& gaps, const TPackedGaps& packed, int first) {
    if (packed.Small) {
      if (!Screened(selection, (packed.Bits >> (6 * first)) & PrefixMask)) return false;
      if (Width <= PrefixGaps) return true;
    }
    return std::binary_search(selection.Keys.begin(), selection.Keys.end(), PackKey(WindowKey(gaps, first)));
  }
};

// ---- The methods ----

using TstDiffMax = TRuleStat<TCustomGraphStat, TOneValueRule<&LargestGap, 1, GapMax>>;
using TstMinMaxDiffs = TRuleStat<TCustomGraphStat, TOneValueRule<&SpreadOf, 1, GapMax>>;
using TstDiffSameCnt = TRuleStat<TCustomGraphStat, TMostEqualGapsRule>;
using TstDiffTotal = TRuleStat<TCustomNumbersStat, TAllGapsRule>;
using TstDiffSame = TRuleStat<TCustomStat, TSameGapsRule>;
template <int Width>
using TstCombDiffSeq = TRuleStat<TCustomStat, TGapWindowRule<Width>>;

// ---- Descriptors ----

constexpr TStatGroup DiffGroup = TStatGroup::Differences;

// clang-format off
constexpr TStatClass DiffTable[] = {
    {.CodeFormat = "DIFA", .CaptionFormat = TranslatableText("numvex::TStatClass", "Все разности между соседними позициями"), .Group = DiffGroup,
     .Flags = FlagS | FlagN, .Create = New<TstDiffTotal>},
    {.CodeFormat = "DIFM", .CaptionFormat = TranslatableText("numvex::TStatClass", "Максимальная разность между соседними позициями"), .Group = DiffGroup,
     .Flags = FlagS | FlagN, .Create = New<TstDiffMax>},
    {.CodeFormat = "DIFD", .CaptionFormat = TranslatableText("numvex::TStatClass", "Разность между минимальным и максимальным числом"), .Group = DiffGroup,
     .Flags = FlagN, .Create = New<TstMinMaxDiffs>},
    {.CodeFormat = "DIFO", .CaptionFormat = TranslatableText("numvex::TStatClass", "Одинаковые разности между соседними позициями"), .Group = DiffGroup,
     .Flags = FlagS | FlagN, .IsNumeric = false, .Create = New<TstDiffSame>},
    {.CodeFormat = "DIFK", .CaptionFormat = TranslatableText("numvex::TStatClass", "Количество одинаковых разностей между соседними позициями"),
     .Group = DiffGroup, .Flags = FlagS | FlagN, .Create = New<TstDiffSameCnt>},
};
// clang-format on

// clang-format off
constexpr TStatClass DiffSequenceTable[] = {
    {.CodeFormat = "KDS2", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сочетания из 2 разностей между числами"), .Group = DiffGroup,
     .Flags = FlagS, .IsNumeric = false, .Create = New<TstCombDiffSeq<2>>},
    {.CodeFormat = "KDS3", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сочетания из 3 разностей между числами"), .Group = DiffGroup,
     .Flags = FlagS, .IsNumeric = false, .Create = New<TstCombDiffSeq<3>>},
    {.CodeFormat = "KDS4", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сочетания из 4 разностей между числами"), .Group = DiffGroup,
     .Flags = FlagS, .IsNumeric = false, .Create = New<TstCombDiffSeq<4>>},
};
// clang-format on

}  // namespace

std::span<const TStatClass> DiffClasses() { return DiffTable; }
std::span<const TStatClass> DiffSequenceClasses() { return DiffSequenceTable; }

}  // namespace numvex
