// Segment statistics: user-defined segments 1..9 of the number matrix.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/families/NvF_Segm.h"

#include <algorithm>

#include "core/config_limits.h"
#include "support/translation.h"

namespace numvex {

namespace {

// The one group shared by every segment descriptor below, so all SGM*, KGM* and KGS* methods are
// listed together.
constexpr TStatGroup SegmentGroup = TStatGroup::Segments;

// Unlike the fixed range of POS1..POS6, the parameter range of SGM1..SGMk is derived from the
// layout of the current configuration, so it follows the segment ids the user has assigned.
TParamRange SegmentNumberParams(const TConfigData& config) { return UnitRange(SegmentLayout(config)); }

// clang-format off
constexpr TStatClass SegmentTable[] = {
    {.CodeFormat = "SGMS", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сегменты матрицы"), .Group = SegmentGroup, .Flags = FlagN,
     .Config = UsesSegments, .Create = New<TstUnits<&SegmentLayout>>},
    {.CodeFormat = "SGMV", .CaptionFormat = TranslatableText("numvex::TStatClass", "Количество чисел в сегменте матрицы"), .Group = SegmentGroup,
     .Flags = FlagN, .Config = UsesSegments, .IsNumeric = false, .Create = New<TstUnitValues<&SegmentLayout>>},
    {.CodeFormat = "SGMC", .CaptionFormat = TranslatableText("numvex::TStatClass", "Количество не пустых сегментов в матрице"), .Group = SegmentGroup,
     .Flags = FlagN, .Config = UsesSegments, .Create = New<TstUnitCount<&SegmentLayout>>},
};
// clang-format on

// clang-format off
constexpr TStatClass SegmentCombinationTable[] = {
    {.CodeFormat = "KGM2", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сочетания из 2 сегментов по всем числам тиража"), .Group = SegmentGroup,
     .Flags = FlagS, .Config = UsesSegments, .IsNumeric = false, .Create = New<TstUnitMix<&SegmentLayout, 2>>},
    {.CodeFormat = "KGM3", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сочетания из 3 сегментов по всем числам тиража"), .Group = SegmentGroup,
     .Flags = FlagS, .Config = UsesSegments, .IsNumeric = false, .Create = New<TstUnitMix<&SegmentLayout, 3>>},
    {.CodeFormat = "KGM4", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сочетания из 4 сегментов по всем числам тиража"), .Group = SegmentGroup,
     .Flags = FlagS, .Config = UsesSegments, .IsNumeric = false, .Create = New<TstUnitMix<&SegmentLayout, 4>>},
    {.CodeFormat = "KGS2", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сочетания из 2 сегментов по соседним числам"), .Group = SegmentGroup,
     .Flags = FlagS, .Config = UsesSegments, .IsNumeric = false, .Create = New<TstUnitRun<&SegmentLayout, 2>>},
    {.CodeFormat = "KGS3", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сочетания из 3 сегментов по соседним числам"), .Group = SegmentGroup,
     .Flags = FlagS, .Config = UsesSegments, .IsNumeric = false, .Create = New<TstUnitRun<&SegmentLayout, 3>>},
    {.CodeFormat = "KGS4", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сочетания из 4 сегментов по соседним числам"), .Group = SegmentGroup,
     .Flags = FlagS, .Config = UsesSegments, .IsNumeric = false, .Create = New<TstUnitRun<&SegmentLayout, 4>>},
};
// clang-format on

// clang-format off
constexpr TStatClass SegmentNumberTable[] = {
    {.CodeFormat = "SGM%d", .CaptionFormat = TranslatableText("numvex::TStatClass", "Количество чисел в %0:d сегменте матрицы"), .HelpCode = "SGMx",
     .Group = SegmentGroup, .Flags = FlagN, .Config = UsesSegments, .HasParam = true, .ParamsOf = &SegmentNumberParams,
     .Create = New<TstInUnitCount<&SegmentLayout>>},
};
// clang-format on

}  // namespace

// Builds the layout from the configured segment of each number 1..BallCount. UnitOf is indexed by
// the number itself, so this loop never writes entry 0. Units lists each distinct segment id once.
TUnitLayout SegmentLayout(const TConfigData& config) {
  TUnitLayout layout;
  for (int n = 1; n <= BallCount; ++n) {
    // MatrixSegments is indexed from 0 for the number 1, hence n − 1. The clamped id is the one
    // stored in both UnitOf and Units, so the two always agree.
    const std::uint8_t id = ClampSegmentId(config.MatrixSegments[static_cast<std::size_t>(n - 1)]);
    layout.UnitOf[static_cast<std::size_t>(n)] = id;
    // Ids are kept in the order of their first appearance by number. For example, segments 3, 3,
    // 1, 2, … for the numbers 1, 2, 3, 4, … give Units {3, 1, 2, …}. The linear search is what
    // stops a repeated id from being added twice.
    if (std::find(layout.Units.begin(), layout.Units.end(), id) == layout.Units.end()) layout.Units.push_back(id);
  }
  return layout;
}

// Each of these three functions returns a view of a namespace-scope constexpr table, so the span
// stays valid for the whole run of the program.
std::span<const TStatClass> SegmentClasses() { return SegmentTable; }
std::span<const TStatClass> SegmentCombinationClasses() { return SegmentCombinationTable; }
std::span<const TStatClass> SegmentNumberClasses() { return SegmentNumberTable; }

}  // namespace numvex
