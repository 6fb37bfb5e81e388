// Sum statistics: the sum of a draw's six numbers, its central ranges, changes, even and prime parts.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/families/NvF_Sums.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "stats/framework/rule_stat.h"
#include "support/format.h"
#include "support/translation.h"

namespace numvex {

namespace {

// ---- Shared helpers of the family ----

/// The prime set of the family: every prime below 256 and the number 1.
constexpr std::array<std::uint8_t, 256> MakePrimeTable() {
  std::array<std::uint8_t, 256> prime{};
  for (std::size_t n = 2; n < prime.size(); ++n) prime[n] = 1;
  for (std::size_t n = 2; n * n < prime.size(); ++n)
    if (prime[n] != 0)
      for (std::size_t multiple = n * n; multiple < prime.size(); multiple += n) prime[multiple] = 0;
  prime[1] = 1;
  return prime;
}

constexpr std::array<std::uint8_t, 256> PrimeTable = MakePrimeTable();

inline int SumOf(const std::uint8_t* n) { return n[0] + n[1] + n[2] + n[3] + n[4] + n[5]; }

inline int EvenSumOf(const std::uint8_t* n) {
  int sum = 0;
  for (int i = 0; i < DrawSize; ++i) sum += (n[i] & 1) == 0 ? n[i] : 0;
  return sum;
}

inline int PrimeSumOf(const std::uint8_t* n) {
  int sum = 0;
  for (int i = 0; i < DrawSize; ++i) sum += PrimeTable[n[i]] * n[i];
  return sum;
}

/// The triples of ascending numbers 1..63 that the first five decide. A pair sum exceeds both of its
/// numbers, so only the pairs of the first five can reach a later number, and the sixth number can
/// equal the sum of at most two of them (pairs with one sum share no number).
struct TTriplesPrefix {
  bool Ascending = false;
  std::uint8_t Fifth = 0;
  int Count = 0;            ///< pairs of the five whose sum is one of the five
  std::uint64_t Once = 0;   ///< sums of at least one pair of the five
  std::uint64_t Twice = 0;  ///< sums of two pairs

  /// The count holds for a sixth number above the fifth and below 64.
  bool Takes(std::uint8_t last) const { return Ascending && last > Fifth && last <= 63; }
  int With(std::uint8_t last) const {
    return Count + static_cast<int>((Once >> last) & 1u) + static_cast<int>((Twice >> last) & 1u);
  }
};

TTriplesPrefix TriplesPrefix(const std::uint8_t* n) {
  TTriplesPrefix prefix;
  if (!(n[0] >= 1 && n[0] < n[1] && n[1] < n[2] && n[2] < n[3] && n[3] < n[4] && n[4] < 63)) return prefix;
  prefix.Ascending = true;
  prefix.Fifth = n[4];
  std::uint64_t set = 0;
  for (int i = 0; i < DrawSize - 1; ++i) set |= std::uint64_t{1} << n[i];
  for (int j = 0; j < DrawSize - 2; ++j)
    for (int k = j + 1; k < DrawSize - 1; ++k) {
      const int sum = n[j] + n[k];
      const std::uint64_t bit = sum < 64 ? std::uint64_t{1} << sum : 0;
      prefix.Count += static_cast<int>((set & bit) != 0);
      prefix.Twice |= prefix.Once & bit;
      prefix.Once |= bit;
    }
  return prefix;
}

/// For every position i and every pair j < k of the other positions, one when n[j] + n[k] = n[i];
/// prefix is TriplesPrefix(n). Anything but ascending numbers 1..63 (zeros, repeats, other orders,
/// large bytes) takes the literal triple loop.
int SumTriplesOf(const std::uint8_t* n, const TTriplesPrefix& prefix) {
  if (prefix.Takes(n[DrawSize - 1])) return prefix.With(n[DrawSize - 1]);
  int count = 0;
  for (int i = 0; i < DrawSize; ++i)
    for (int j = 0; j < DrawSize - 1; ++j)
      for (int k = j + 1; k < DrawSize; ++k) count += (i != j && i != k && n[j] + n[k] == n[i]) ? 1 : 0;
  return count;
}

constexpr int Sign(int v) { return (v > 0) - (v < 0); }

/// The central ranges of the sum (inclusive); SUM1..SUM3 take range Param.
struct TSumRange {
  int Low;
  int High;
};
constexpr std::array<TSumRange, 3> SumRanges = {{{100, 200}, {110, 190}, {120, 180}}};

constexpr TSumRange RangeOf(int param) {
  return (param >= 1 && param <= 3) ? SumRanges[static_cast<std::size_t>(param - 1)] : TSumRange{1, 0};
}

/// A signed 32-bit value over K0 (low half) and K1, or over K2 (low half) and K3.
inline std::int32_t LowValue(const TStatKey& key) { return static_cast<std::int32_t>(KeyLow32(key)); }
inline std::int32_t HighValue(const TStatKey& key) { return static_cast<std::int32_t>(KeyHigh32(key)); }
inline std::uint16_t LowWord(int v) { return static_cast<std::uint16_t>(static_cast<std::uint32_t>(v) & 0xFFFF); }
inline std::uint16_t HighWord(int v) { return static_cast<std::uint16_t>(static_cast<std::uint32_t>(v) >> 16); }

/// Rows with Count 0 for signed 32-bit values, in the given order.
void PrefillValues(TStatRowSet& rows, std::initializer_list<int> values) {
  TStatDrawRec zero;
  for (int v : values) {
    zero.Key = {LowWord(v), HighWord(v), 0, 0};
    rows.Merge(zero, false);
  }
}

std::string SignedText(const TStatDrawRec& row) { return std::to_string(LowValue(row.Key)); }

/// The selected values of a filter pass: every value that six byte numbers can give (a sum, a sum
/// change, a sign) lies in −2048..2047; selected values outside cannot match.
using TSumSet = TBitSet<-2048, 2047>;

/// A member with one signed value per six numbers, shown and selected as a signed number.
struct TSumValueRule {
  using TValues = TSumSet;
  static constexpr TKeyWords Words = TKeyWords::SignedLow32;
  static std::string Text(const TStatDrawRec& row) { return SignedText(row); }
};

// ---- The methods with one value per six numbers ----

struct TSumRule : TSumValueRule {
  static int Value(const std::uint8_t* n) { return SumOf(n); }
  static void Prefill(TStatRowSet& rows) { PrefillRange(rows, SumMin, SumMax); }
};
struct TEvenSumRule : TSumValueRule {
  static int Value(const std::uint8_t* n) { return EvenSumOf(n); }
};
struct TPrimeSumRule : TSumValueRule {
  static int Value(const std::uint8_t* n) { return PrimeSumOf(n); }
};
/// S2T3; a pass looks at the first five numbers once per run sharing them.
struct TTriplesRule : TSumValueRule {
  static int Value(const std::uint8_t* n) { return SumTriplesOf(n, TriplesPrefix(n)); }
  static TTriplesPrefix Prefix(const TSumSet&, const std::uint8_t* n) { return TriplesPrefix(n); }
  static bool TestLast(const TSumSet& set, const TTriplesPrefix& prefix, const std::uint8_t* n) {
    return set.Has(SumTriplesOf(n, prefix));
  }
};

/// SUM1..SUM3: 1 inside range Param, 0 outside. Selecting the range (K0 = 1) keeps the sums inside,
/// whatever else is selected; selecting only "Остальные" keeps those outside.
class TRangeRule {
 public:
  TRangeRule(const TStatList&, int param) : FRange(RangeOf(param)) {}
  int Value(const std::uint8_t* n) const {
    const int sum = SumOf(n);
    return (sum >= FRange.Low && sum <= FRange.High) ? 1 : 0;
  }
  static void Prefill(TStatRowSet& rows) { PrefillRange(rows, 0, 1); }
  std::string Text(const TStatDrawRec& row) const {
    return row.Key[0] == 1 ? Format("%d-%d", {FRange.Low, FRange.High}) : std::string("Остальные");
  }
  using TSelection = int;  ///< the value kept: 1 inside, 0 outside
  static int Select(const TRulePass& pass) {
    const auto& selected = pass.Selected();
    return std::any_of(selected.begin(), selected.end(), [](const TStatDrawRec& row) { return row.Key[0] == 1; }) ? 1
                                                                                                                  : 0;
  }
  bool Test(int kept, const std::uint8_t* n) const { return Value(n) == kept; }

 private:
  TSumRange FRange;
};

using TstSumValues = TRuleStat<TCustomGraphStat, TSumRule>;
using TstSumRanges = TRuleStat<TCustomGraphStat, TRangeRule>;
using TstSumEvenValues = TRuleStat<TCustomGraphStat, TEvenSumRule>;
using TstSumPrimeValues = TRuleStat<TCustomGraphStat, TPrimeSumRule>;
using TstSum2To3 = TRuleStat<TCustomGraphStat, TTriplesRule>;

// ---- The dynamic methods: what followed sums like the reference draw's ----

/// The sums a draw step of a dynamic member compares.
struct TSumStep {
  int Current;    ///< S(d)
  int Previous;   ///< S(d′), the draw before, read unsorted (0 before the first draw)
  int Reference;  ///< S(R), the window's last draw
};

inline int PredecessorSum(const TRuleStep& step) { return SumOf(step.Read(step.Index - 1, false).Nums); }

inline TSumStep SumStepOf(const TRuleStep& step) {
  return {SumOf(step.Member.CurrentDraw.Nums), PredecessorSum(step), SumOf(step.Member.ReferenceDraw.Nums)};
}

/// A selection compared with the reference draw's sum; the reference draw is the window's last draw
/// and its sum does not depend on the order.
struct TReferencedSums {
  TSumSet Selected;
  int ReferenceSum = 0;
};
inline TReferencedSums ReferencedSums(const TRulePass& pass) {
  return {SelectedValues<TSumSet>(pass.Selected(), TKeyWords::SignedLow32),
          SumOf(pass.Read(pass.Pass.Last, false).Nums)};
}

/// Dynamic members have draw rows only.
struct TSumChangeRule {
  static constexpr bool CombinationRows = false;
};

/// SUMC: the old and the new sum of draws whose predecessor had exactly the reference sum; a
/// combination matches when its sum is a selected new sum.
struct TExactChangeRule : TSumChangeRule {
  template <class TEmit>
  static void ForEachDrawKey(const TRuleStep& step, TEmit&& emit) {
    const TSumStep sums = SumStepOf(step);
    if (sums.Previous == sums.Reference)
      emit(TStatKey{LowWord(sums.Previous), HighWord(sums.Previous), LowWord(sums.Current), HighWord(sums.Current)});
  }
  static std::string Text(const TStatDrawRec& row) {
    const int before = LowValue(row.Key);
    const int after = HighValue(row.Key);
    if (after < before) return Format("- %0:.2d : %1:d - %0:d = %2:d", {before - after, before, after});
    return Format("+%0:.2d : %1:d + %0:d = %2:d", {after - before, before, after});
  }
  using TSelection = TSumSet;
  static TSumSet Select(const TRulePass& pass) {
    return SelectedValues<TSumSet>(pass.Selected(), TKeyWords::SignedHigh32);
  }
  static bool Test(const TSumSet& set, const std::uint8_t* n) { return set.Has(SumOf(n)); }
  /// Each draw measured against its own predecessor.
  static int GraphValue(const std::uint8_t* n, const TRuleStep& step) { return SumOf(n) - PredecessorSum(step); }
};

/// SUMV: the change of the sum after draws whose predecessor's sum lay within ±SumBand of the
/// reference sum; a combination matches when its change from the reference sum is selected.
struct TBandChangeRule : TSumChangeRule {
  template <class TEmit>
  static void ForEachDrawKey(const TRuleStep& step, TEmit&& emit) {
    const TSumStep sums = SumStepOf(step);
    const auto change = static_cast<std::uint32_t>(sums.Current - sums.Previous);
    if (std::abs(sums.Previous - sums.Reference) <= SumBand)
      emit(TStatKey{static_cast<std::uint16_t>(change & 0xFFFF), static_cast<std::uint16_t>(change >> 16), 0, 0});
  }
  static std::string Text(const TStatDrawRec& row) {
    const int v = LowValue(row.Key);
    return v < 0 ? Format("- %0:.2d", {-static_cast<long long>(v)}) : Format("+%0:.2d", {v});
  }
  using TSelection = TReferencedSums;
  static TReferencedSums Select(const TRulePass& pass) { return ReferencedSums(pass); }
  static bool Test(const TReferencedSums& sums, const std::uint8_t* n) {
    return sums.Selected.Has(SumOf(n) - sums.ReferenceSum);
  }
};

/// SUMT: the direction of the sum's change after draws whose predecessor had exactly the reference sum.
struct TTrendRule : TSumChangeRule {
  template <class TEmit>
  static void ForEachDrawKey(const TRuleStep& step, TEmit&& emit) {
    const TSumStep sums = SumStepOf(step);
    const auto trend = static_cast<std::uint32_t>(Sign(sums.Current - sums.Previous));
    if (sums.Previous == sums.Reference)
      emit(TStatKey{static_cast<std::uint16_t>(trend & 0xFFFF), static_cast<std::uint16_t>(trend >> 16), 0, 0});
  }
  static void Prefill(TStatRowSet& rows) { PrefillValues(rows, {0, 1, -1}); }
  static std::string Text(const TStatDrawRec& row) {
    switch (LowValue(row.Key)) {
      case 1:
        return "+";
      case -1:
        return "-";
      case 0:
        return "=";
      default:
        return SignedText(row);
    }
  }
  using TSelection = TReferencedSums;
  static TReferencedSums Select(const TRulePass& pass) { return ReferencedSums(pass); }
  static bool Test(const TReferencedSums& sums, const std::uint8_t* n) {
    return sums.Selected.Has(Sign(SumOf(n) - sums.ReferenceSum));
  }
  static int GraphValue(const std::uint8_t* n, const TRuleStep& step) { return Sign(SumOf(n) - PredecessorSum(step)); }
};

using TstSumChange = TRuleStat<TCustomGraphStat, TExactChangeRule>;
using TstSumChangeSome = TRuleStat<TCustomStat, TBandChangeRule>;
using TstSumTrend = TRuleStat<TCustomGraphStat, TTrendRule>;

// ---- Descriptors ----

constexpr TStatGroup Sums = TStatGroup::Sums;

/// SUM1..SUM3: one class, one descriptor per parameter, since each caption names its own fractions.
constexpr TStatClass RangeClass(const char* caption, int param) {
  return {.CodeFormat = "SUM%d",
          .CaptionFormat = caption,
          .HelpCode = "SUMx",
          .Group = Sums,
          .Flags = FlagN,
          .IsNumeric = false,
          .HasParam = true,
          .Params = {param, param},
          .Create = New<TstSumRanges>};
}

// clang-format off
constexpr TStatClass SumsTable[] = {
    {.CodeFormat = "SUMS", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сумма тиража: все значения"), .Group = Sums, .Flags = FlagN,
     .Create = New<TstSumValues>},
    RangeClass(TranslatableText("numvex::TStatClass", "Сумма тиража: диапазон %d (1/3)"), 1),
    RangeClass(TranslatableText("numvex::TStatClass", "Сумма тиража: диапазон %d (1/2)"), 2),
    RangeClass(TranslatableText("numvex::TStatClass", "Сумма тиража: диапазон %d (2/3)"), 3),
    {.CodeFormat = "SUMC", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сумма тиража: изменения (точно)"), .Group = Sums, .Flags = FlagD,
     .IsNumeric = false, .Create = New<TstSumChange>},
    {.CodeFormat = "SUMV", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сумма тиража: изменения (диапазон)"), .Group = Sums, .Flags = FlagD,
     .IsNumeric = false, .Create = New<TstSumChangeSome>},
    {.CodeFormat = "SUMT", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сумма тиража: направление изменения"), .Group = Sums, .Flags = FlagD,
     .IsNumeric = false, .Create = New<TstSumTrend>},
    {.CodeFormat = "SUME", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сумма тиража: только четные"), .Group = Sums, .Flags = FlagN,
     .Create = New<TstSumEvenValues>},
    {.CodeFormat = "SUMP", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сумма тиража: только простые"), .Group = Sums, .Flags = FlagN,
     .Create = New<TstSumPrimeValues>},
    {.CodeFormat = "S2T3", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сумма двух чисел тиража равна третьему числу"), .Group = Sums,
     .Flags = FlagN, .Create = New<TstSum2To3>},
};
// clang-format on

}  // namespace

std::span<const TStatClass> SumsClasses() { return SumsTable; }

}  // namespace numvex
