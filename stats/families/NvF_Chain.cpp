// Transition statistics: what followed, in past draws, a situation like that of the window's last draws.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/families/NvF_Chain.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "stats/families/number_values.h"
#include "stats/framework/NumvexFilters.h"
#include "stats/framework/rule_stat.h"
#include "support/format.h"
#include "support/translation.h"

namespace numvex {

namespace {

// ---- Shared helpers of the family ----

// The situation is read from the window's last draw R (and, over three draws, the one before it,
// R2); a draw of the window contributes when the draw before it, P1 (and P2 before that), showed
// the same. Keys run from the earliest draw to the draw itself: (P1, C) over two draws, (P2, P1, C)
// over three; unused words are 0. The filters look only at the last word, what the draw brought.

/// The draws a step compares, besides the current draw and the reference draw R.
struct TChainDraws {
  TDrawRec Previous;         ///< P1, the draw before the current one
  TDrawRec BeforePrevious;   ///< P2, over three draws
  TDrawRec ReferenceBefore;  ///< R2, the draw before the window's last, over three draws
};

/// The draws before the current one, or false when the step adds no rows: P1 (and over three
/// draws P2) must be draws of the archive with a positive number.
template <int Draws>
bool ReadChainDraws(const TRuleStep& step, bool sorted, TChainDraws& draws) {
  draws.Previous = step.Read(step.Index - 1, sorted);
  if (draws.Previous.Number <= 0) return false;
  if constexpr (Draws == 3) {
    draws.BeforePrevious = step.Read(step.Index - 2, sorted);
    if (draws.BeforePrevious.Number <= 0) return false;
    draws.ReferenceBefore = step.Read(step.Last - 1, sorted);
  }
  return true;
}

/// The values of a member (numbers, channels or segments) and its key texts, plain ("17 -> 9",
/// "5-17 -> 9") or with two digits ("03 -> 05", "02-03 -> 05").
template <TNumberValuesOf ValuesOf, int Draws, bool Padded>
class TChainRule {
 public:
  static constexpr bool CombinationRows = false;
  static_assert(Draws == 2 || Draws == 3);

  explicit TChainRule(const TStatList& list) : FValues(ValuesOf(list.Config)) {}

  static std::string Text(const TStatDrawRec& row) {
    const auto word = [&row](std::size_t w) { return static_cast<long long>(row.Key[w]); };
    if constexpr (Draws == 2) {
      return Format(Padded ? "%.2d -> %.2d" : "%d -> %d", {word(0), word(1)});
    } else {
      return Format(Padded ? "%.2d-%.2d -> %.2d" : "%d-%d -> %d", {word(0), word(1), word(2)});
    }
  }

 protected:
  /// The key of a transition from (earlier, previous) to current; earlier is unused over two draws.
  static TStatKey Key(int earlier, int previous, int current) {
    if constexpr (Draws == 2) {
      (void)earlier;
      return {static_cast<std::uint16_t>(previous), static_cast<std::uint16_t>(current), 0, 0};
    } else {
      return {static_cast<std::uint16_t>(earlier), static_cast<std::uint16_t>(previous),
              static_cast<std::uint16_t>(current), 0};
    }
  }
  /// The selected "to" values (below 256: every value a number can have).
  static std::array<std::uint8_t, 256> SelectedTo(const TRulePass& pass) {
    std::array<std::uint8_t, 256> to{};
    for (const auto& row : pass.Selected())
      if (row.Key[Draws - 1] < to.size()) to[row.Key[Draws - 1]] = 1;
    return to;
  }

  TNumberValues FValues;
};

// ---- Numbers, channels and segments by position ----

/// Which positions a member compares.
enum class TPositions {
  Any,    ///< SDV2, SCV2, SSV2: a value of P1 found anywhere in R; every value of the draw follows it
  Each,   ///< SDP2, SDP3, SCP…, SSP…: position k of P1 (and P2) equal to position k of R (and R2)
  Param,  ///< SDN, SDM, SCN, SCM, SSN, SSM: position Param only
};

/// Transitions of the values at the positions of the draws, read in the "SortedDraws" order. A
/// combination matches when one of its numbers has a selected "to" value.
template <TNumberValuesOf ValuesOf, int Draws, bool Padded, TPositions Positions>
class TPositionChainRule : public TChainRule<ValuesOf, Draws, Padded> {
  using TBase = TChainRule<ValuesOf, Draws, Padded>;
  static_assert(Positions != TPositions::Any || Draws == 2);

 public:
  TPositionChainRule(const TStatList& list, int param) : TBase(list), FPosition(param - 1) {}

  template <class TEmit>
  void ForEachDrawKey(const TRuleStep& step, TEmit&& emit) const {
    TChainDraws draws;
    if (!ReadChainDraws<Draws>(step, step.Sorted, draws)) return;
    const std::uint8_t* c = step.Member.CurrentDraw.Nums;
    const std::uint8_t* r = step.Member.ReferenceDraw.Nums;
    const auto value = [this](std::uint8_t n) { return static_cast<int>(this->FValues[n]); };
    if constexpr (Positions == TPositions::Any) {
      for (std::uint8_t p1 : draws.Previous.Nums) {
        if (std::none_of(r, r + DrawSize, [&](std::uint8_t x) { return value(x) == value(p1); })) continue;
        for (int j = 0; j < DrawSize; ++j) emit(TBase::Key(0, value(p1), value(c[j])));
      }
    } else {
      const int from = Positions == TPositions::Each ? 0 : FPosition;
      const int to = Positions == TPositions::Each ? DrawSize - 1 : FPosition;
      for (int k = std::max(from, 0); k <= std::min(to, DrawSize - 1); ++k) {
        if (value(draws.Previous.Nums[k]) != value(r[k])) continue;
        if (Draws == 3 && value(draws.BeforePrevious.Nums[k]) != value(draws.ReferenceBefore.Nums[k])) continue;
        emit(TBase::Key(value(draws.BeforePrevious.Nums[k]), value(draws.Previous.Nums[k]), value(c[k])));
      }
    }
  }

  using TSelection = TNumberMatches;
  TNumberMatches Select(const TRulePass& pass) const {
    return NumbersWithValues(this->FValues, TBase::SelectedTo(pass));
  }
  static bool Test(const TNumberMatches& matches, const std::uint8_t* n) { return AnyMatches(matches, n); }

 private:
  int FPosition;
};

// ---- The count of numbers in one channel or segment ----

/// SC2C, SC3C, SS2C, SS3C: how many numbers lie in unit Param; the draws are read unsorted, since
/// counts do not depend on the order. A combination matches when its count is a selected "to" count.
template <TNumberValuesOf ValuesOf, int Draws, bool PrefillsChannelSize>
class TUnitCountChainRule : public TChainRule<ValuesOf, Draws, false> {
  using TBase = TChainRule<ValuesOf, Draws, false>;

 public:
  TUnitCountChainRule(const TStatList& list, int param)
      : TBase(list), FPrefillHi(PrefillsChannelSize ? std::clamp(list.Config.ChannelSize, 0, BallCount) : 0) {
    for (std::size_t n = 0; n < FIn.size(); ++n) FIn[n] = this->FValues[n] == param ? 1 : 0;
  }

  template <class TEmit>
  void ForEachDrawKey(const TRuleStep& step, TEmit&& emit) const {
    TChainDraws draws;
    if (!ReadChainDraws<Draws>(step, false, draws)) return;
    const int previous = CountIn(draws.Previous.Nums);
    if (previous != CountIn(step.Member.ReferenceDraw.Nums)) return;
    if (Draws == 3 && CountIn(draws.BeforePrevious.Nums) != CountIn(draws.ReferenceBefore.Nums)) return;
    emit(TBase::Key(CountIn(draws.BeforePrevious.Nums), previous, CountIn(step.Member.CurrentDraw.Nums)));
  }
  /// Rows with Count 0 for the counts of the window's last draws followed by 0..the channel size (the
  /// segment members pre-fill 0 alone).
  void Prefill(const TCustomStat& member, int last, TStatRowSet& rows) const {
    const int previous = CountIn(member.ReadDraw(last, false).Nums);
    const int earlier = CountIn(member.ReadDraw(last - 1, false).Nums);
    TStatDrawRec zero;
    for (int m = 0; m <= FPrefillHi; ++m) {
      zero.Key = TBase::Key(earlier, previous, m);
      rows.Merge(zero, false);
    }
  }

  using TSelection = TSmallSet;
  static TSmallSet Select(const TRulePass& pass) {
    TSmallSet counts = 0;
    for (const auto& row : pass.Selected()) counts |= SmallBit(row.Key[Draws - 1]);
    return counts;
  }
  bool Test(TSmallSet counts, const std::uint8_t* n) const { return HasSmall(counts, CountIn(n)); }

 private:
  int CountIn(const std::uint8_t* n) const {
    return FIn[n[0]] + FIn[n[1]] + FIn[n[2]] + FIn[n[3]] + FIn[n[4]] + FIn[n[5]];
  }

  std::array<std::uint8_t, 256> FIn{};
  int FPrefillHi;
};

/// A member whose pre-filled rows read the window's last draws.
template <class TRule>
class TPrefilledChainStat final : public TRuleStat<TCustomStat, TRule> {
 public:
  using TRuleStat<TCustomStat, TRule>::TRuleStat;
  void InitRows(int last, TStatRowSet& rows) override {
    TCustomStat::InitRows(last, rows);
    this->Rule().Prefill(*this, last, rows);
  }
};

// ---- Numbers inside channels ----

/// What the inside-channel members keep of the numbers of the draw that share a channel with a number
/// u of P1 found in R.
enum class TInsideMode {
  All,         ///< SDA2: (u, c) for each such number c, and (u, 0) when there is none
  Successful,  ///< SDG2: (u, c) for each such number
  Failed,      ///< SDZ2: (u, 0) when there is none
  Count,       ///< SDC2: (u, how many)
};

/// SDA2, SDG2, SDZ2, SDC2 over the channels; the draws are read unsorted.
template <TInsideMode Mode>
class TInsideChainRule : public TChainRule<&ChannelValues, 2, Mode != TInsideMode::Count> {
  using TBase = TChainRule<&ChannelValues, 2, Mode != TInsideMode::Count>;

 public:
  TInsideChainRule(const TStatList& list, int) : TBase(list) {}

  template <class TEmit>
  void ForEachDrawKey(const TRuleStep& step, TEmit&& emit) const {
    TChainDraws draws;
    if (!ReadChainDraws<2>(step, false, draws)) return;
    const std::uint8_t* r = step.Member.ReferenceDraw.Nums;
    const std::uint8_t* c = step.Member.CurrentDraw.Nums;
    for (std::uint8_t u : draws.Previous.Nums) {
      if (std::find(r, r + DrawSize, u) == r + DrawSize) continue;
      int to = 0;
      for (int j = 0; j < DrawSize; ++j) {
        if (this->FValues[c[j]] != this->FValues[u]) continue;
        if (Mode == TInsideMode::Count) {
          ++to;
        } else {
          to = c[j];
          if (Mode != TInsideMode::Failed) emit(TBase::Key(0, u, c[j]));
        }
      }
      if (Mode == TInsideMode::Count || (Mode != TInsideMode::Successful && to == 0)) emit(TBase::Key(0, u, to));
    }
  }

  /// With L the window's last draw (unsorted): a selected (l, q) of a number l of L matches a
  /// combination holding q; a selected (l, 0), and every selected row of SDC2, matches a combination
  /// with a number in the channel of l.
  using TSelection = TNumberMatches;
  TNumberMatches Select(const TRulePass& pass) const {
    const TDrawRec last = pass.Read(pass.Pass.Last, false);
    TNumberMatches matches{};
    for (const auto& row : pass.Selected()) {
      const std::uint8_t* l = std::find(last.Nums, last.Nums + DrawSize, row.Key[0]);
      if (l == last.Nums + DrawSize) continue;
      if (Mode == TInsideMode::Count || row.Key[1] == 0) {
        for (std::size_t q = 0; q < matches.size(); ++q) matches[q] |= this->FValues[q] == this->FValues[*l] ? 1 : 0;
      } else if (row.Key[1] < matches.size()) {
        matches[row.Key[1]] = 1;
      }
    }
    return matches;
  }
  static bool Test(const TNumberMatches& matches, const std::uint8_t* n) { return AnyMatches(matches, n); }
};

// ---- The methods ----

template <TNumberValuesOf V, int Draws, bool Padded, TPositions P>
using TstChainPositions = TRuleStat<TCustomStat, TPositionChainRule<V, Draws, Padded, P>>;
template <TNumberValuesOf V, int Draws, bool PrefillsChannelSize>
using TstChainUnitCount = TPrefilledChainStat<TUnitCountChainRule<V, Draws, PrefillsChannelSize>>;
template <TInsideMode Mode>
using TstChainInside = TRuleStat<TCustomStat, TInsideChainRule<Mode>>;

using TstChain2DrawsAll = TstChainPositions<&NumberValues, 2, false, TPositions::Any>;
using TstChain2DrawsPos = TstChainPositions<&NumberValues, 2, false, TPositions::Each>;
using TstChain2Pos = TstChainPositions<&NumberValues, 2, false, TPositions::Param>;
using TstChain3DrawsPos = TstChainPositions<&NumberValues, 3, false, TPositions::Each>;
using TstChain3Pos = TstChainPositions<&NumberValues, 3, false, TPositions::Param>;
using TstChain2ChannelsAll = TstChainPositions<&ChannelValues, 2, true, TPositions::Any>;
using TstChain2ChannelsPos = TstChainPositions<&ChannelValues, 2, true, TPositions::Each>;
using TstChain2Channel = TstChainPositions<&ChannelValues, 2, true, TPositions::Param>;
using TstChain3ChannelsPos = TstChainPositions<&ChannelValues, 3, true, TPositions::Each>;
using TstChain3Channel = TstChainPositions<&ChannelValues, 3, true, TPositions::Param>;
using TstChain2CnlCnt = TstChainUnitCount<&ChannelValues, 2, true>;
using TstChain3CnlCnt = TstChainUnitCount<&ChannelValues, 3, true>;
using TstChainChannels2InsideAll = TstChainInside<TInsideMode::All>;
using TstChainChannels2InsideSuc = TstChainInside<TInsideMode::Successful>;
using TstChainChannels2InsideBad = TstChainInside<TInsideMode::Failed>;
using TstChainChannels2InsideCnt = TstChainInside<TInsideMode::Count>;
using TstChain2SegmentsAll = TstChainPositions<&SegmentValues, 2, false, TPositions::Any>;
using TstChain2SegmentsPos = TstChainPositions<&SegmentValues, 2, false, TPositions::Each>;
using TstChain2Segment = TstChainPositions<&SegmentValues, 2, false, TPositions::Param>;
using TstChain3SegmentsPos = TstChainPositions<&SegmentValues, 3, false, TPositions::Each>;
using TstChain3Segment = TstChainPositions<&SegmentValues, 3, false, TPositions::Param>;
using TstChain2SgmCnt = TstChainUnitCount<&SegmentValues, 2, false>;
using TstChain3SgmCnt = TstChainUnitCount<&SegmentValues, 3, false>;

// ---- Descriptors ----

TParamRange ChannelParams(const TConfigData& config) { return UnitRange(ChannelLayout(config)); }
TParamRange SegmentParams(const TConfigData& config) { return UnitRange(SegmentLayout(config)); }

constexpr TStatGroup Transitions = TStatGroup::Transitions;
constexpr TStatFlags FlagSD = FlagS | FlagD;
constexpr TParamRange Positions = {1, DrawSize};

// clang-format off
constexpr TStatClass TransitionTable[] = {
    {.CodeFormat = "SDV2", .CaptionFormat = TranslatableText("numvex::TStatClass", "Переходы чисел между 2 тиражами без учета позиции"), .Group = Transitions,
     .Flags = FlagD, .IsNumeric = false, .Create = New<TstChain2DrawsAll>},
    {.CodeFormat = "SDP2", .CaptionFormat = TranslatableText("numvex::TStatClass", "Переходы чисел между 2 тиражами с учетом позиции"), .Group = Transitions,
     .Flags = FlagSD, .IsNumeric = false, .Create = New<TstChain2DrawsPos>},
    {.CodeFormat = "SDN%d", .CaptionFormat = TranslatableText("numvex::TStatClass", "Переходы чисел между 2 тиражами в %d позиции"), .HelpCode = "SDNx",
     .Group = Transitions, .Flags = FlagSD, .IsNumeric = false, .HasParam = true, .Params = Positions,
     .Create = New<TstChain2Pos>},
    {.CodeFormat = "SDP3", .CaptionFormat = TranslatableText("numvex::TStatClass", "Переходы чисел между 3 тиражами с учетом позиции"), .Group = Transitions,
     .Flags = FlagSD, .IsNumeric = false, .Create = New<TstChain3DrawsPos>},
    {.CodeFormat = "SDM%d", .CaptionFormat = TranslatableText("numvex::TStatClass", "Переходы чисел между 3 тиражами в %d позиции"), .HelpCode = "SDMx",
     .Group = Transitions, .Flags = FlagSD, .IsNumeric = false, .HasParam = true, .Params = Positions,
     .Create = New<TstChain3Pos>},

    {.CodeFormat = "SCV2", .CaptionFormat = TranslatableText("numvex::TStatClass", "Переходы каналов между 2 тиражами без учета позиции"),
     .Group = Transitions, .Flags = FlagD, .Config = UsesChannelSize, .IsNumeric = false,
     .Create = New<TstChain2ChannelsAll>},
    {.CodeFormat = "SCP2", .CaptionFormat = TranslatableText("numvex::TStatClass", "Переходы каналов между 2 тиражами с учетом позиции"),
     .Group = Transitions, .Flags = FlagSD, .Config = UsesChannelSize, .IsNumeric = false,
     .Create = New<TstChain2ChannelsPos>},
    {.CodeFormat = "SCN%d", .CaptionFormat = TranslatableText("numvex::TStatClass", "Переходы каналов между 2 тиражами в %d позиции"), .HelpCode = "SCNx",
     .Group = Transitions, .Flags = FlagSD, .Config = UsesChannelSize, .IsNumeric = false, .HasParam = true,
     .Params = Positions, .Create = New<TstChain2Channel>},
    {.CodeFormat = "SCP3", .CaptionFormat = TranslatableText("numvex::TStatClass", "Переходы каналов между 3 тиражами с учетом позиции"),
     .Group = Transitions, .Flags = FlagSD, .Config = UsesChannelSize, .IsNumeric = false,
     .Create = New<TstChain3ChannelsPos>},
    {.CodeFormat = "SCM%d", .CaptionFormat = TranslatableText("numvex::TStatClass", "Переходы каналов между 3 тиражами в %d позиции"), .HelpCode = "SCMx",
     .Group = Transitions, .Flags = FlagSD, .Config = UsesChannelSize, .IsNumeric = false, .HasParam = true,
     .Params = Positions, .Create = New<TstChain3Channel>},
    {.CodeFormat = "SC2C%d", .CaptionFormat = TranslatableText("numvex::TStatClass", "Переходы кол-ва чисел в %d канале между 2 тиражами"),
     .HelpCode = "SC2Cx", .Group = Transitions, .Flags = FlagD, .Config = UsesChannelSize, .IsNumeric = false,
     .HasParam = true, .ParamsOf = &ChannelParams, .Create = New<TstChain2CnlCnt>},
    {.CodeFormat = "SC3C%d", .CaptionFormat = TranslatableText("numvex::TStatClass", "Переходы кол-ва чисел в %d канале между 3 тиражами"),
     .HelpCode = "SC3Cx", .Group = Transitions, .Flags = FlagD, .Config = UsesChannelSize, .IsNumeric = false,
     .HasParam = true, .ParamsOf = &ChannelParams, .Create = New<TstChain3CnlCnt>},

    {.CodeFormat = "SDA2", .CaptionFormat = TranslatableText("numvex::TStatClass", "Переходы чисел в пределах каналов (все)"), .Group = Transitions,
     .Flags = FlagD, .Config = UsesChannelSize, .IsNumeric = false, .Create = New<TstChainChannels2InsideAll>},
    {.CodeFormat = "SDG2", .CaptionFormat = TranslatableText("numvex::TStatClass", "Переходы чисел в пределах каналов (N-M, удачные)"), .Group = Transitions,
     .Flags = FlagD, .Config = UsesChannelSize, .IsNumeric = false, .Create = New<TstChainChannels2InsideSuc>},
    {.CodeFormat = "SDZ2", .CaptionFormat = TranslatableText("numvex::TStatClass", "Переходы чисел в пределах каналов (N-0, не удачные)"),
     .Group = Transitions, .Flags = FlagD, .Config = UsesChannelSize, .IsNumeric = false,
     .Create = New<TstChainChannels2InsideBad>},
    {.CodeFormat = "SDC2", .CaptionFormat = TranslatableText("numvex::TStatClass", "Переходы чисел в пределах каналов (количество)"), .Group = Transitions,
     .Flags = FlagD, .Config = UsesChannelSize, .IsNumeric = false, .Create = New<TstChainChannels2InsideCnt>},

    {.CodeFormat = "SSV2", .CaptionFormat = TranslatableText("numvex::TStatClass", "Переходы сегментов между 2 тиражами без учета позиции"),
     .Group = Transitions, .Flags = FlagD, .Config = UsesSegments, .IsNumeric = false,
     .Create = New<TstChain2SegmentsAll>},
    {.CodeFormat = "SSP2", .CaptionFormat = TranslatableText("numvex::TStatClass", "Переходы сегментов между 2 тиражами с учетом позиции"),
     .Group = Transitions, .Flags = FlagSD, .Config = UsesSegments, .IsNumeric = false,
     .Create = New<TstChain2SegmentsPos>},
    {.CodeFormat = "SSN%d", .CaptionFormat = TranslatableText("numvex::TStatClass", "Переходы сегментов между 2 тиражами в %d позиции"), .HelpCode = "SSNx",
     .Group = Transitions, .Flags = FlagSD, .Config = UsesSegments, .IsNumeric = false, .HasParam = true,
     .Params = Positions, .Create = New<TstChain2Segment>},
    {.CodeFormat = "SSP3", .CaptionFormat = TranslatableText("numvex::TStatClass", "Переходы сегментов между 3 тиражами с учетом позиции"),
     .Group = Transitions, .Flags = FlagSD, .Config = UsesSegments, .IsNumeric = false,
     .Create = New<TstChain3SegmentsPos>},
    {.CodeFormat = "SSM%d", .CaptionFormat = TranslatableText("numvex::TStatClass", "Переходы сегментов между 3 тиражами в %d позиции"), .HelpCode = "SSMx",
     .Group = Transitions, .Flags = FlagSD, .Config = UsesSegments, .IsNumeric = false, .HasParam = true,
     .Params = Positions, .Create = New<TstChain3Segment>},
    {.CodeFormat = "SS2C%d", .CaptionFormat = TranslatableText("numvex::TStatClass", "Переходы кол-ва чисел в %d сегменте между 2 тиражами"),
     .HelpCode = "SS2Cx", .Group = Transitions, .Flags = FlagD, .Config = UsesSegments, .IsNumeric = false,
     .HasParam = true, .ParamsOf = &SegmentParams, .Create = New<TstChain2SgmCnt>},
    {.CodeFormat = "SS3C%d", .CaptionFormat = TranslatableText("numvex::TStatClass", "Переходы кол-ва чисел в %d сегменте между 3 тиражами"),
     .HelpCode = "SS3Cx", .Group = Transitions, .Flags = FlagD, .Config = UsesSegments, .IsNumeric = false,
     .HasParam = true, .ParamsOf = &SegmentParams, .Create = New<TstChain3SgmCnt>},
};
// clang-format on

}  // namespace

std::span<const TStatClass> TransitionClasses() { return TransitionTable; }

}  // namespace numvex
