// Sequence statistics: runs of consecutive numbers inside one draw.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/families/NvF_Seqn.h"

#include <array>
#include <cstdint>
#include <span>

#include "stats/framework/rule_stat.h"
#include "support/translation.h"

namespace numvex {

namespace {

// ---- Shared helpers of the family ----

constexpr int StepCount = DrawSize - 1;  ///< neighbour steps between six numbers
constexpr int StepMasks = 1 << StepCount;
constexpr TStatGroup SequenceGroup = TStatGroup::Sequences;

/// The runs that six numbers form, given which steps continue a run: bit k of a step mask is set
/// when the number at position k + 2 continues the run of the number at position k + 1.
struct TRunShape {
  std::uint8_t Lengths[DrawSize] = {};  ///< run lengths in position order
  std::uint8_t RunCount = 0;
  std::uint8_t LongRuns = 0;  ///< runs of two or more numbers
  std::uint8_t Longest = 0;
};

constexpr TRunShape MakeShape(unsigned steps) {
  TRunShape shape;
  int length = 1;
  const auto endRun = [&shape, &length] {
    shape.Lengths[shape.RunCount++] = static_cast<std::uint8_t>(length);
    if (length >= 2) ++shape.LongRuns;
    if (length > shape.Longest) shape.Longest = static_cast<std::uint8_t>(length);
    length = 1;
  };
  for (int k = 0; k < StepCount; ++k) {
    if (((steps >> k) & 1u) != 0) {
      ++length;
    } else {
      endRun();
    }
  }
  endRun();
  return shape;
}

constexpr std::array<TRunShape, StepMasks> MakeShapes() {
  std::array<TRunShape, StepMasks> shapes{};
  for (unsigned steps = 0; steps < StepMasks; ++steps) shapes[steps] = MakeShape(steps);
  return shapes;
}

constexpr std::array<TRunShape, StepMasks> Shapes = MakeShapes();

/// Steps rising by exactly 1. The difference is signed (the bytes widen to int), so a falling step
/// 9, 8 and a wrap 255, 0 never continue a run.
inline unsigned RisingSteps(const std::uint8_t* n) {
  unsigned steps = 0;
  for (int k = 0; k < StepCount; ++k) steps |= static_cast<unsigned>(n[k + 1] - n[k] == 1) << k;
  return steps;
}

/// Steps between numbers that differ by 1 in either direction (the graph values).
inline unsigned NeighbourSteps(const std::uint8_t* n) {
  unsigned steps = 0;
  for (int k = 0; k < StepCount; ++k) {
    const int difference = n[k + 1] - n[k];
    steps |= static_cast<unsigned>(difference == 1 || difference == -1) << k;
  }
  return steps;
}

/// The values a member reads off a run shape, and the range it pre-fills.
struct TLengthValues {  // every run's length
  static constexpr int Lo = 1;
  static constexpr int Hi = DrawSize;
  static constexpr std::span<const std::uint8_t> Of(const TRunShape& shape) { return {shape.Lengths, shape.RunCount}; }
};
struct TLongRunsValues {  // the number of runs of two or more numbers
  static constexpr int Lo = 0;
  static constexpr int Hi = DrawSize / 2;
  static constexpr std::span<const std::uint8_t> Of(const TRunShape& shape) { return {&shape.LongRuns, 1}; }
};
struct TLongestValues {  // the longest run
  static constexpr int Lo = 1;
  static constexpr int Hi = DrawSize;
  static constexpr std::span<const std::uint8_t> Of(const TRunShape& shape) { return {&shape.Longest, 1}; }
};

/// Per step mask, the set of values a member gives: what a filter pass compares.
template <class TValues>
constexpr std::array<TSmallSet, StepMasks> MakeValueBits() {
  std::array<TSmallSet, StepMasks> bits{};
  for (std::size_t steps = 0; steps < StepMasks; ++steps)
    for (std::uint8_t value : TValues::Of(Shapes[steps])) bits[steps] |= SmallBit(value);
  return bits;
}

/// A member whose rows come from the rising runs of the numbers in their order; a filter pass looks
/// the combination's values up by its step mask.
template <class TValues>
struct TRunRule {
  static void Prefill(TStatRowSet& rows) { PrefillRange(rows, TValues::Lo, TValues::Hi); }
  template <class TEmit>
  static void ForEachKey(const std::uint8_t* nums, TEmit&& emit) {
    for (std::uint8_t value : TValues::Of(Shapes[RisingSteps(nums)])) emit(TStatKey{value, 0, 0, 0});
  }
  using TSelection = TSmallSet;
  static TSmallSet Select(const TRulePass& pass) { return SelectedSmall(pass.Selected()); }
  static bool Test(TSmallSet wanted, const std::uint8_t* nums) { return (Bits[RisingSteps(nums)] & wanted) != 0; }

 private:
  static constexpr std::array<TSmallSet, StepMasks> Bits = MakeValueBits<TValues>();
};

// ---- The methods ----

/// SEQL: one row per run, so a draw with two runs of length 2 counts twice in row 2.
using TstSequenceLen = TRuleStat<TCustomNumbersStat, TRunRule<TLengthValues>>;

/// SEQS; its graph counts falling steps too.
struct TLongRunsRule : TRunRule<TLongRunsValues> {
  static int GraphValue(const std::uint8_t* nums) { return Shapes[NeighbourSteps(nums)].LongRuns; }
};
using TstSequenceCnt = TRuleStat<TCustomGraphStat, TLongRunsRule>;

/// LENS; its graph counts falling steps too and shows 0 where no step continues a run.
struct TLongestRule : TRunRule<TLongestValues> {
  static int GraphValue(const std::uint8_t* nums) {
    const int longest = Shapes[NeighbourSteps(nums)].Longest;
    return longest >= 2 ? longest : 0;
  }
};
using TstSequenceLenMax = TRuleStat<TCustomGraphStat, TLongestRule>;

// ---- Descriptors ----

// clang-format off
constexpr TStatClass SequenceTable[] = {
    {.CodeFormat = "SEQL", .CaptionFormat = TranslatableText("numvex::TStatClass", "Длина последовательности в тираже"), .Group = SequenceGroup,
     .Flags = FlagS | FlagN, .Create = New<TstSequenceLen>},
    {.CodeFormat = "SEQS", .CaptionFormat = TranslatableText("numvex::TStatClass", "Количество последовательностей в тираже"), .Group = SequenceGroup,
     .Flags = FlagS | FlagN, .Create = New<TstSequenceCnt>},
    {.CodeFormat = "LENS", .CaptionFormat = TranslatableText("numvex::TStatClass", "Макс. длина последовательности в тираже"), .Group = SequenceGroup,
     .Flags = FlagS | FlagN, .Create = New<TstSequenceLenMax>},
};
// clang-format on

}  // namespace

std::span<const TStatClass> SequenceClasses() { return SequenceTable; }

}  // namespace numvex
