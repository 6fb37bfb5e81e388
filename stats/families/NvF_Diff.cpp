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

#include "stats/families/prepared_pass_stat.h"
#include "stats/framework/stat_row_set.h"
#include "support/format.h"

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

/// A set of values 0..255 (every gap of byte numbers fits), the selected K0 words of a filter pass.
class TValueSet {
 public:
  void Add(std::uint32_t v) {
    if (v < 256) FWords[v >> 6] |= std::uint64_t{1} << (v & 63);
  }
  bool Has(std::uint32_t v) const { return v < 256 && ((FWords[v >> 6] >> (v & 63)) & 1u) != 0; }

 private:
  std::array<std::uint64_t, 4> FWords{};
};

TValueSet SelectedK0(const TStatDrawArray& selected) {
  TValueSet set;
  for (const auto& row : selected) set.Add(row.Key[0]);
  return set;
}

// ---- Rules: the keys of six numbers and how a combination meets the selected rows ----
// Each rule gives ForEachKey (the rows of a draw or combination, in order), TSelection with Select
// (prepared once per pass) and Has (the combination test of Matches).

/// A member with one value per six numbers, compared with the selected K0.
template <int (*ValueOf)(const std::uint8_t*)>
struct TOneValueRule {
  static constexpr bool TracksEveryRow = true;
  static constexpr bool HasCombinationRows = true;
  template <class TEmit>
  static void ForEachKey(const std::uint8_t* n, TEmit&& emit) {
    emit(TStatKey{static_cast<std::uint16_t>(ValueOf(n)), 0, 0, 0});
  }
  using TSelection = TValueSet;
  static TSelection Select(const TStatDrawArray& selected) { return SelectedK0(selected); }
  static bool Has(const TSelection& set, const std::uint8_t* n) {
    return set.Has(static_cast<std::uint32_t>(ValueOf(n)));
  }
};

/// Every gap, one row each; some gap equals a selected K0.
struct TAllGapsRule {
  static constexpr bool TracksEveryRow = false;
  static constexpr bool HasCombinationRows = true;
  template <class TEmit>
  static void ForEachKey(const std::uint8_t* n, TEmit&& emit) {
    for (std::uint8_t gap : GapsOf(n)) emit(TStatKey{gap, 0, 0, 0});
  }
  using TSelection = TValueSet;
  static TSelection Select(const TStatDrawArray& selected) { return SelectedK0(selected); }
  static bool Has(const TSelection& set, const std::uint8_t* n) {
    const TGaps g = GapsOf(n);
    return set.Has(g[0]) | set.Has(g[1]) | set.Has(g[2]) | set.Has(g[3]) | set.Has(g[4]);
  }
};

/// Per gap value 0..255, bit c set when (value, c) is selected.
using TGapCountBits = std::array<std::uint8_t, 256>;

/// One row (v, number of gaps equal to v) per distinct gap value.
struct TSameGapsRule {
  static constexpr bool TracksEveryRow = true;
  static constexpr bool HasCombinationRows = true;
  template <class TEmit>
  static void ForEachKey(const std::uint8_t* n, TEmit&& emit) {
    const TGapCounts counts = CountGaps(GapsOf(n));
    for (std::size_t i = 0; i < static_cast<std::size_t>(counts.Size); ++i)
      emit(TStatKey{counts.Value[i], counts.Count[i], 0, 0});
  }
  using TSelection = TGapCountBits;
  static TSelection Select(const TStatDrawArray& selected) {
    TGapCountBits bits{};
    for (const auto& row : selected) {
      const auto& k = row.Key;
      if (k[0] < 256 && k[1] <= GapCount && k[2] == 0 && k[3] == 0) bits[k[0]] |= static_cast<std::uint8_t>(1u << k[1]);
    }
    return bits;
  }
  /// A repeated gap tests the same pair again, which changes nothing.
  static bool Has(const TSelection& bits, const std::uint8_t* n) {
    const TGaps gaps = GapsOf(n);
    const auto counts = EqualCounts(gaps);
    unsigned found = 0;
    for (std::size_t k = 0; k < gaps.size(); ++k) found |= static_cast<unsigned>(bits[gaps[k]] >> counts[k]);
    return (found & 1u) != 0;
  }
};

/// Windows of Width consecutive gaps, the gaps in K0.. and the unused words 0; draws only.
template <int Width>
struct TGapWindowRule {
  static constexpr bool TracksEveryRow = false;
  static constexpr bool HasCombinationRows = false;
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
  static TSelection Select(const TStatDrawArray& selected) {
    TSelection selection;
    selection.Prefix.assign((std::size_t{PrefixMask} + 1) / 64 + 1, 0);
    for (const auto& row : selected) {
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
  static bool Has(const TSelection& selection, const std::uint8_t* n) {
    const TGaps gaps = GapsOf(n);
    std::uint32_t packed = 0;
    bool small = true;
    for (int k = 0; k < GapCount; ++k) {
      small = small && gaps[static_cast<std::size_t>(k)] < 64;
      packed |= std::uint32_t{gaps[static_cast<std::size_t>(k)]} << (6 * k);
    }
    for (int first = 0; first < WindowCount; ++first) {
      if (small) {
        const std::uint32_t index = (packed >> (6 * first)) & PrefixMask;
        if (((selection.Prefix[index >> 6] >> (index & 63)) & 1u) == 0) continue;
        if (Width <= PrefixGaps) return true;
      }
      if (std::binary_search(selection.Keys.begin(), selection.Keys.end(), PackKey(WindowKey(gaps, first))))
        return true;
    }
    return false;
  }
};

// ---- Family base ----

/// The rows and the matching of a rule; the selection is prepared once per pass.
template <class TBase, class TRule>
class TDiffStat : public TPreparedPassStat<TDiffStat<TBase, TRule>, TBase, typename TRule::TSelection> {
 public:
  using TPreparedPassStat<TDiffStat<TBase, TRule>, TBase, typename TRule::TSelection>::TPreparedPassStat;

  /// A draw tracks periods for its first row only, unless the rule tracks every row.
  void AddDrawRows(int index, int last, bool sorted, TStatRowSet& rows, TRunState&, TLastValueArray&) override {
    this->BeginDrawRow(index, last, sorted);
    bool first = true;
    TRule::ForEachKey(this->CurrentDraw.Nums, [&](const TStatKey& key) {
      this->Row.Key = key;
      rows.Merge(this->Row, first || TRule::TracksEveryRow);
      first = false;
    });
  }
  void AddCombinationRows(const TCombRec& comb, TStatRowSet& rows) override {
    TCustomStat::AddCombinationRows(comb, rows);
    if constexpr (TRule::HasCombinationRows) {
      TRule::ForEachKey(comb.Nums, [&](const TStatKey& key) {
        this->Row.Key = key;
        rows.Merge(this->Row, false);
      });
    }
  }
  static typename TRule::TSelection Select(const TStatDrawArray& selected, int) { return TRule::Select(selected); }
  static bool Test(const typename TRule::TSelection& selection, const std::uint8_t* nums) {
    return TRule::Has(selection, nums);
  }
};

/// A graph member with one value per six numbers and the values Low..High pre-filled.
template <int (*ValueOf)(const std::uint8_t*), int Low, int High>
class TGapValueStat final : public TDiffStat<TCustomGraphStat, TOneValueRule<ValueOf>> {
 public:
  using TDiffStat<TCustomGraphStat, TOneValueRule<ValueOf>>::TDiffStat;
  void InitRows(int last, TStatRowSet& rows) override {
    TCustomStat::InitRows(last, rows);
    this->PrefillRange(rows, Low, High);
  }
  int CombinationValue(const TCombRec& comb, int, int, bool) override { return ValueOf(comb.Nums); }
};

// ---- The methods ----

using TstDiffMax = TGapValueStat<&LargestGap, 1, GapMax>;
using TstMinMaxDiffs = TGapValueStat<&SpreadOf, 1, GapMax>;
using TstDiffSameCnt = TGapValueStat<&MostEqualGaps, 1, GapCount>;

class TstDiffTotal final : public TDiffStat<TCustomNumbersStat, TAllGapsRule> {
 public:
  using TDiffStat::TDiffStat;
  void InitRows(int last, TStatRowSet& rows) override {
    TCustomStat::InitRows(last, rows);
    PrefillRange(rows, 1, GapMax);
  }
};

class TstDiffSame final : public TDiffStat<TCustomStat, TSameGapsRule> {
 public:
  using TDiffStat::TDiffStat;
  std::string ValueText(const TStatDrawRec& row) const override {
    return Format("%0:d x %1:d", {static_cast<int>(row.Key[0]), static_cast<int>(row.Key[1])});
  }
};

/// KDS2..KDS4: the used key words joined by ":".
template <int Width>
class TstCombDiffSeq final : public TDiffStat<TCustomStat, TGapWindowRule<Width>> {
 public:
  using TDiffStat<TCustomStat, TGapWindowRule<Width>>::TDiffStat;
  std::string ValueText(const TStatDrawRec& row) const override {
    std::string text = std::to_string(row.Key[0]);
    for (std::size_t w = 1; w < static_cast<std::size_t>(Width); ++w) {
      text += ':';
      text += std::to_string(row.Key[w]);
    }
    return text;
  }
};

// ---- Descriptors ----

constexpr std::uint8_t DiffGroup = 2;

constexpr TStatClass DiffTable[] = {
    {.CodeFormat = "DIFA",
     .CaptionFormat = "Все разности между соседними позициями",
     .Group = DiffGroup,
     .Flags = FlagS | FlagN,
     .Create = &New<TstDiffTotal>},
    {.CodeFormat = "DIFM",
     .CaptionFormat = "Максимальная разность между соседними позициями",
     .Group = DiffGroup,
     .Flags = FlagS | FlagN,
     .HasGraph = true,
     .Create = &New<TstDiffMax>},
    {.CodeFormat = "DIFD",
     .CaptionFormat = "Разность между минимальным и максимальным числом",
     .Group = DiffGroup,
     .Flags = FlagN,
     .HasGraph = true,
     .Create = &New<TstMinMaxDiffs>},
    {.CodeFormat = "DIFO",
     .CaptionFormat = "Одинаковые разности между соседними позициями",
     .Group = DiffGroup,
     .Flags = FlagS | FlagN,
     .IsNumeric = false,
     .Create = &New<TstDiffSame>},
    {.CodeFormat = "DIFK",
     .CaptionFormat = "Количество одинаковых разностей между соседними позициями",
     .Group = DiffGroup,
     .Flags = FlagS | FlagN,
     .HasGraph = true,
     .Create = &New<TstDiffSameCnt>},
};

constexpr TStatClass DiffSequenceTable[] = {
    {.CodeFormat = "KDS2",
     .CaptionFormat = "Сочетания из 2 разностей между числами",
     .Group = DiffGroup,
     .Flags = FlagS,
     .IsNumeric = false,
     .Create = &New<TstCombDiffSeq<2>>},
    {.CodeFormat = "KDS3",
     .CaptionFormat = "Сочетания из 3 разностей между числами",
     .Group = DiffGroup,
     .Flags = FlagS,
     .IsNumeric = false,
     .Create = &New<TstCombDiffSeq<3>>},
    {.CodeFormat = "KDS4",
     .CaptionFormat = "Сочетания из 4 разностей между числами",
     .Group = DiffGroup,
     .Flags = FlagS,
     .IsNumeric = false,
     .Create = &New<TstCombDiffSeq<4>>},
};

}  // namespace

std::span<const TStatClass> DiffClasses() { return DiffTable; }
std::span<const TStatClass> DiffSequenceClasses() { return DiffSequenceTable; }

}  // namespace numvex
