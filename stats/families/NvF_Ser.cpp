// Series statistics: how long the values of the window's last draw stayed present, or absent, in a row.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/families/NvF_Ser.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "stats/families/NvF_Chns.h"
#include "stats/families/NvF_Segm.h"
#include "support/format.h"
#include "support/translation.h"

namespace numvex {

namespace {

// ---- Shared helpers of the family ----

constexpr TStatGroup SeriesGroup = TStatGroup::Series;

/// Every number 1..49 a value of its own.
TUnitLayout NumberLayout(const TConfigData&) {
  TUnitLayout layout;
  for (int n = 1; n <= BallCount; ++n) {
    layout.UnitOf[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(n);
    layout.Units.push_back(static_cast<std::uint8_t>(n));
  }
  return layout;
}

/// The values scanned: from the smallest to the largest unit in use, each with its run record.
TParamRange ScannedValues(const TUnitLayout& layout) {
  const TParamRange range = UnitRange(layout);
  return {std::max(range.Lo, 1), std::min(range.Hi, BallCount)};
}

// ---- The methods ----

/// A series member over the values of a layout (numbers, channels or segments). With Presence it
/// measures the series of draws that hold a value, otherwise the series of draws without it; only the
/// values of the window's last draw get rows "value x length", one per series. The open series travel
/// from draw to draw in the run state of the evaluation. A combination matches when one of its numbers
/// has a selected value; the length is not looked at.
template <TUnitLayoutOf LayoutOf, bool Presence>
class TSerialStat final : public TPreparedPassStat<TSerialStat<LayoutOf, Presence>, TCustomStat, TNumberHits> {
  using TBase = TPreparedPassStat<TSerialStat<LayoutOf, Presence>, TCustomStat, TNumberHits>;

 public:
  TSerialStat(const TStatClass& statClass, const TStatList& list, int param)
      : TBase(statClass, list, param), FLayout(LayoutOf(list.Config)), FValues(ScannedValues(FLayout)) {}

  /// "17 x 3"; channels in two digits, "03 x 2".
  std::string ValueText(const TStatDrawRec& row) const override {
    const int value = row.Key[0];
    return Format("%0:s x %1:d", {FLayout.ChannelSize > 0 ? Format("%.2d", {value}) : std::to_string(value),
                                  static_cast<int>(row.Key[1])});
  }

  void AddDrawRows(int index, TDrawWalk& walk) override {
    this->BeginDrawRow(index, walk.Last, walk.Sorted);
    const std::uint64_t drawn = ValuesOf(this->CurrentDraw);
    const std::uint64_t reference = ValuesOf(this->ReferenceDraw);
    for (int v = FValues.Lo; v <= FValues.Hi; ++v) {
      TRunRec& run = walk.RunState.Runs[static_cast<std::size_t>(v - 1)];
      const bool inReference = HasSmall(reference, v);
      if (HasSmall(drawn, v) == Presence) {
        ++run.Count;
        run.LastDraw = this->CurrentDraw.Number;
        run.Depth = walk.Last - index + 1;
        // The series still open at the window's last draw counts with its length so far.
        if (index == walk.Last && inReference) Emit(walk.Rows, v, run);
      } else {
        if (run.Count > 0 && inReference) Emit(walk.Rows, v, run);
        run = {};
      }
    }
  }

  /// A draw's rows depend on the series open before it, so rows that start their search at different
  /// draws cannot share one walk: the rows of each start share one, with a fresh run state.
  std::vector<int> NextOccurrences(const TStatDrawArray& rows, const std::vector<int>& fromIndexes, int last,
                                   bool sorted) override {
    std::map<int, std::vector<std::size_t>> byStart;
    for (std::size_t i = 0; i < rows.size(); ++i) byStart[fromIndexes[i]].push_back(i);
    std::vector<int> facts(rows.size(), -1);
    for (const auto& [start, members] : byStart) {
      TStatDrawArray startRows;
      for (std::size_t i : members) startRows.push_back(rows[i]);
      const std::vector<int> found =
          TCustomStat::NextOccurrences(startRows, std::vector<int>(members.size(), start), last, sorted);
      for (std::size_t k = 0; k < members.size(); ++k) facts[members[k]] = found[k];
    }
    return facts;
  }

  TNumberHits Select(const TPassContext& pass) const { return NumberHits(FLayout, SelectedSmall(pass.Selected)); }
  static bool Test(const TNumberHits& hits, const std::uint8_t* n) {
    return (hits[n[0]] | hits[n[1]] | hits[n[2]] | hits[n[3]] | hits[n[4]] | hits[n[5]]) != 0;
  }

 private:
  /// The values of a draw's numbers as bits; a number outside 1..49 has none.
  std::uint64_t ValuesOf(const TDrawRec& draw) const {
    std::uint64_t values = 0;
    for (std::uint8_t n : draw.Nums) values |= UnitBit(FLayout.UnitOf[n]);
    return values;
  }
  /// The row of a series: its value and length, its latest draw and that draw's depth.
  void Emit(TStatRowSet& rows, int value, const TRunRec& run) {
    this->Row.Depth = run.Depth;
    this->Row.LastDraw = run.LastDraw;
    this->Row.PrevDraw = run.LastDraw;
    this->MergeKey(rows, true, static_cast<std::uint16_t>(value), static_cast<std::uint16_t>(run.Count));
  }

  TUnitLayout FLayout;
  TParamRange FValues;
};

using TstNumGroups = TSerialStat<&NumberLayout, true>;
using TstNumPauses = TSerialStat<&NumberLayout, false>;
using TstChnGroups = TSerialStat<&ChannelLayout, true>;
using TstChnPauses = TSerialStat<&ChannelLayout, false>;
using TstSgmGroups = TSerialStat<&SegmentLayout, true>;
using TstSgmPauses = TSerialStat<&SegmentLayout, false>;

// ---- Descriptors ----

/// Every member is dynamic (its rows follow the reference draw) and has composite values. The
/// configuration it reads is not declared: it has no full set to outdate.
constexpr TStatClass Series(const char* code, const char* caption, TStatFactory create) {
  return {.CodeFormat = code,
          .CaptionFormat = caption,
          .Group = SeriesGroup,
          .Flags = FlagD,
          .IsNumeric = false,
          .Create = create};
}

// clang-format off
constexpr TStatClass SeriesTable[] = {
    Series("GRPV", TranslatableText("numvex::TStatClass", "Повторы чисел в нескольких тиражах подряд"), New<TstNumGroups>),
    Series("GRPP", TranslatableText("numvex::TStatClass", "Интервалы между повторениями чисел"), New<TstNumPauses>),
    Series("GRCV", TranslatableText("numvex::TStatClass", "Повторы каналов в нескольких тиражах подряд"), New<TstChnGroups>),
    Series("GRCP", TranslatableText("numvex::TStatClass", "Интервалы между повторениями каналов"), New<TstChnPauses>),
    Series("GRSV", TranslatableText("numvex::TStatClass", "Повторы сегментов в нескольких тиражах подряд"), New<TstSgmGroups>),
    Series("GRSP", TranslatableText("numvex::TStatClass", "Интервалы между повторениями сегментов"), New<TstSgmPauses>),
};
// clang-format on

}  // namespace

std::span<const TStatClass> SeriesClasses() { return SeriesTable; }

}  // namespace numvex
