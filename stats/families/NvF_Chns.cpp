// Channel statistics: the numbers grouped into channels of ChannelSize consecutive numbers.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/families/NvF_Chns.h"

#include <algorithm>

#include "core/draw_helpers.h"
#include "support/translation.h"

namespace numvex {

namespace {

// Every channel descriptor below is placed in this one group.
constexpr TStatGroup ChannelGroup = TStatGroup::Channels;

// Derives the CHNx parameters from the channel layout of the current configuration, so the number
// of CHN statistics changes with ChannelSize.
TParamRange ChannelNumberParams(const TConfigData& config) { return UnitRange(ChannelLayout(config)); }

// clang-format off
constexpr TStatClass ChannelTable[] = {
    {.CodeFormat = "CHAN", .CaptionFormat = TranslatableText("numvex::TStatClass", "Каналы"), .Group = ChannelGroup, .Flags = FlagN, .Config = UsesChannelSize,
     .Create = New<TstUnits<&ChannelLayout>>},
    {.CodeFormat = "CHNV", .CaptionFormat = TranslatableText("numvex::TStatClass", "Количество чисел в канале"), .Group = ChannelGroup, .Flags = FlagN,
     .Config = UsesChannelSize, .IsNumeric = false, .Create = New<TstUnitValues<&ChannelLayout>>},
    {.CodeFormat = "CHNC", .CaptionFormat = TranslatableText("numvex::TStatClass", "Количество каналов в тираже"), .Group = ChannelGroup, .Flags = FlagN,
     .Config = UsesChannelSize, .Create = New<TstUnitCount<&ChannelLayout>>},
};
// clang-format on

// clang-format off
constexpr TStatClass ChannelCombinationTable[] = {
    {.CodeFormat = "KCM2", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сочетания из 2 каналов по всем числам тиража"), .Group = ChannelGroup,
     .Flags = FlagS, .Config = UsesChannelSize, .IsNumeric = false, .Create = New<TstUnitMix<&ChannelLayout, 2>>},
    {.CodeFormat = "KCM3", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сочетания из 3 каналов по всем числам тиража"), .Group = ChannelGroup,
     .Flags = FlagS, .Config = UsesChannelSize, .IsNumeric = false, .Create = New<TstUnitMix<&ChannelLayout, 3>>},
    {.CodeFormat = "KCM4", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сочетания из 4 каналов по всем числам тиража"), .Group = ChannelGroup,
     .Flags = FlagS, .Config = UsesChannelSize, .IsNumeric = false, .Create = New<TstUnitMix<&ChannelLayout, 4>>},
    {.CodeFormat = "KCS2", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сочетания из 2 каналов по соседним числам"), .Group = ChannelGroup,
     .Flags = FlagS, .Config = UsesChannelSize, .IsNumeric = false, .Create = New<TstUnitRun<&ChannelLayout, 2>>},
    {.CodeFormat = "KCS3", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сочетания из 3 каналов по соседним числам"), .Group = ChannelGroup,
     .Flags = FlagS, .Config = UsesChannelSize, .IsNumeric = false, .Create = New<TstUnitRun<&ChannelLayout, 3>>},
    {.CodeFormat = "KCS4", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сочетания из 4 каналов по соседним числам"), .Group = ChannelGroup,
     .Flags = FlagS, .Config = UsesChannelSize, .IsNumeric = false, .Create = New<TstUnitRun<&ChannelLayout, 4>>},
};
// clang-format on

// clang-format off
constexpr TStatClass ChannelNumberTable[] = {
    {.CodeFormat = "CHN%d", .CaptionFormat = TranslatableText("numvex::TStatClass", "Количество чисел в %0:d канале"), .HelpCode = "CHNx",
     .Group = ChannelGroup, .Flags = FlagN, .Config = UsesChannelSize, .HasParam = true,
     .ParamsOf = &ChannelNumberParams, .Create = New<TstInUnitCount<&ChannelLayout>>},
};
// clang-format on

}  // namespace

// Rebuilt from the configuration on each call; every channel statistic above takes its units from
// this function.
TUnitLayout ChannelLayout(const TConfigData& config) {
  // Negative sizes become 0 and sizes above BallCount become BallCount, so ChannelOf is only ever
  // called with a size in 0..BallCount.
  const int size = std::clamp(config.ChannelSize, 0, BallCount);
  TUnitLayout layout;
  // Fills UnitOf for every ball 1..BallCount; slot 0 keeps its default. Under the header's ceil
  // rule, size 10 puts number 23 in channel ceil(23/10) = 3.
  for (int n = 1; n <= BallCount; ++n)
    layout.UnitOf[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(ChannelOf(n, size));
  // Lists the channel ids from 1 up to the channel of the last ball, so size 10 with 49 balls
  // gives channels 1..5.
  for (int c = 1; c <= ChannelOf(BallCount, size); ++c) layout.Units.push_back(static_cast<std::uint8_t>(c));
  // A channel holds at most size numbers, and a draw has only DrawSize numbers, so no channel can
  // get more of one draw's numbers than the smaller of the two.
  layout.ValuesPrefillHi = std::min(size, DrawSize);
  layout.CountPrefillHi = std::min(size, DrawSize);
  // Unlike the two limits above, this one is not capped by DrawSize.
  layout.UnitCountPrefillHi = size;
  layout.ChannelSize = size;
  return layout;
}

// The returned spans view constexpr tables with static storage, so they stay valid for the whole
// run.
std::span<const TStatClass> ChannelClasses() { return ChannelTable; }
std::span<const TStatClass> ChannelCombinationClasses() { return ChannelCombinationTable; }
std::span<const TStatClass> ChannelNumberClasses() { return ChannelNumberTable; }

}  // namespace numvex
