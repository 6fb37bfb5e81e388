// Sequence statistics: runs of consecutive numbers inside one draw.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/families/NvF_Seqn.h"

#include <array>
#include <cstdint>
#include <span>

#include "stats/families/prepared_pass_stat.h"

namespace numvex {

namespace {

// ---- Shared helpers of the family ----

constexpr int StepCount = DrawSize - 1;  ///< neighbour steps between six numbers
constexpr int StepMasks = 1 << StepCount;
constexpr int SequenceGroup = 6;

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

/// A set of values 0..7 (every value of the family lies in 0..6), bit v for the value v.
using TValueBits = std::uint8_t;
constexpr int ValueBitCount = 8;

/// The selected K0 values; keys beyond the family's values can match nothing.
TValueBits SelectedBits(const TStatDrawArray& selected) {
  TValueBits bits = 0;
  for (const auto& row : selected)
    if (row.Key[0] < ValueBitCount) bits = static_cast<TValueBits>(bits | (1u << row.Key[0]));
  return bits;
}

/// The values a member reads off a run shape, and the range it pre-fills.
struct TLengthRule {  // every run's length
  static constexpr int Lo = 1;
  static constexpr int Hi = DrawSize;
  static constexpr std::span<const std::uint8_t> Values(const TRunShape& shape) {
    return {shape.Lengths, shape.RunCount};
  }
};
struct TLongRunsRule {  // the number of runs of two or more numbers
  static constexpr int Lo = 0;
  static constexpr int Hi = DrawSize / 2;
  static constexpr std::span<const std::uint8_t> Values(const TRunShape& shape) { return {&shape.LongRuns, 1}; }
};
struct TLongestRule {  // the longest run
  static constexpr int Lo = 1;
  static constexpr int Hi = DrawSize;
  static constexpr std::span<const std::uint8_t> Values(const TRunShape& shape) { return {&shape.Longest, 1}; }
};

/// Per step mask, the set of values a member gives: what a filter pass compares.
template <class TRule>
constexpr std::array<TValueBits, StepMasks> MakeValueBits() {
  std::array<TValueBits, StepMasks> bits{};
  for (std::size_t steps = 0; steps < StepMasks; ++steps)
    for (std::uint8_t value : TRule::Values(Shapes[steps]))
      bits[steps] = static_cast<TValueBits>(bits[steps] | (1u << value));
  return bits;
}

/// A member whose rows come from the rising runs of the numbers in their order; a filter pass
/// looks the combination's values up by its step mask.
template <class TBase, class TRule>
class TRunStat : public TPreparedPassStat<TRunStat<TBase, TRule>, TBase, TValueBits> {
 public:
  using TPreparedPassStat<TRunStat<TBase, TRule>, TBase, TValueBits>::TPreparedPassStat;

  void InitRows(int last, TStatRowSet& rows) override {
    TCustomStat::InitRows(last, rows);
    this->PrefillRange(rows, TRule::Lo, TRule::Hi);
  }
  void AddDrawRows(int index, int last, bool sorted, TStatRowSet& rows, TRunState&, TLastValueArray&) override {
    this->BeginDrawRow(index, last, sorted);
    MergeValues(rows, true, this->CurrentDraw.Nums);
  }
  void AddCombinationRows(const TCombRec& comb, TStatRowSet& rows) override {
    TCustomStat::AddCombinationRows(comb, rows);
    MergeValues(rows, false, comb.Nums);
  }
  static TValueBits Select(const TStatDrawArray& selected, int) { return SelectedBits(selected); }
  static bool Test(TValueBits wanted, const std::uint8_t* nums) { return (Bits[RisingSteps(nums)] & wanted) != 0; }

 private:
  static constexpr std::array<TValueBits, StepMasks> Bits = MakeValueBits<TRule>();

  void MergeValues(TStatRowSet& rows, bool trackGaps, const std::uint8_t* nums) {
    for (std::uint8_t value : TRule::Values(Shapes[RisingSteps(nums)])) this->MergeKey(rows, trackGaps, value);
  }
};

// ---- The methods ----

/// SEQL: one row per run, so a draw with two runs of length 2 counts twice in row 2.
using TstSequenceLen = TRunStat<TCustomNumbersStat, TLengthRule>;

/// SEQS; its graph counts falling steps too.
class TstSequenceCnt final : public TRunStat<TCustomGraphStat, TLongRunsRule> {
 public:
  using TRunStat::TRunStat;
  int CombinationValue(const TCombRec& comb, int, int, bool) override {
    return Shapes[NeighbourSteps(comb.Nums)].LongRuns;
  }
};

/// LENS; its graph counts falling steps too and shows 0 where no step continues a run.
class TstSequenceLenMax final : public TRunStat<TCustomGraphStat, TLongestRule> {
 public:
  using TRunStat::TRunStat;
  int CombinationValue(const TCombRec& comb, int, int, bool) override {
    const int longest = Shapes[NeighbourSteps(comb.Nums)].Longest;
    return longest >= 2 ? longest : 0;
  }
};

// ---- Descriptors ----

// clang-format off
constexpr TStatClass SequenceTable[] = {
    {.CodeFormat = "SEQL", .CaptionFormat = "Длина последовательности в тираже", .Group = SequenceGroup,
     .Flags = FlagS | FlagN, .Create = &New<TstSequenceLen>},
    {.CodeFormat = "SEQS", .CaptionFormat = "Количество последовательностей в тираже", .Group = SequenceGroup,
     .Flags = FlagS | FlagN, .HasGraph = true, .Create = &New<TstSequenceCnt>},
    {.CodeFormat = "LENS", .CaptionFormat = "Макс. длина последовательности в тираже", .Group = SequenceGroup,
     .Flags = FlagS | FlagN, .HasGraph = true, .Create = &New<TstSequenceLenMax>},
};
// clang-format on

}  // namespace

std::span<const TStatClass> SequenceClasses() { return SequenceTable; }

}  // namespace numvex
