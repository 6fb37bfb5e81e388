// Sum statistics: the sum of a draw's six numbers, its central ranges, changes, even and prime parts.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/families/NvF_Sums.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "stats/families/prepared_pass_stat.h"
#include "support/format.h"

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
inline std::int32_t HighValue(const TStatKey& key) {
  return static_cast<std::int32_t>(key[2] | (std::uint32_t{key[3]} << 16));
}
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
class TSumSet {
 public:
  void Add(std::int64_t v) {
    if (v < -Offset || v >= Offset) return;
    const auto u = static_cast<std::uint32_t>(v + Offset);
    FBits[u >> 6] |= std::uint64_t{1} << (u & 63);
  }
  bool Has(int v) const {
    const auto u = static_cast<std::uint32_t>(v + Offset);
    return u < 2 * Offset && ((FBits[u >> 6] >> (u & 63)) & 1u) != 0;
  }

 private:
  static constexpr int Offset = 2048;
  std::array<std::uint64_t, 2 * Offset / 64> FBits{};
};

// ---- Matching rules: a combination's value and the selected values it is compared with ----

/// The sum, compared with K0K1.
struct TSumRule {
  static constexpr bool UsesReference = false;
  static int Value(const std::uint8_t* n, int, int) { return SumOf(n); }
  static void Select(TSumSet& set, const TStatDrawArray& selected) {
    for (const auto& row : selected) set.Add(LowValue(row.Key));
  }
};

/// Selected K0 words, for the members whose values are small counts or sums.
struct TK0Selection {
  static constexpr bool UsesReference = false;
  static void Select(TSumSet& set, const TStatDrawArray& selected) {
    for (const auto& row : selected) set.Add(row.Key[0]);
  }
};
struct TEvenSumRule : TK0Selection {
  static int Value(const std::uint8_t* n, int, int) { return EvenSumOf(n); }
};
struct TPrimeSumRule : TK0Selection {
  static int Value(const std::uint8_t* n, int, int) { return PrimeSumOf(n); }
};
struct TTriplesRule : TK0Selection {
  static int Value(const std::uint8_t* n, int, int) { return SumTriplesOf(n, TriplesPrefix(n)); }
  static TTriplesPrefix Prefix(const std::uint8_t* n) { return TriplesPrefix(n); }
  static int ValueWithPrefix(const TTriplesPrefix& prefix, const std::uint8_t* n) { return SumTriplesOf(n, prefix); }
};

/// 1 inside range Param, 0 outside. Selecting the range (K0 = 1) keeps the sums inside, whatever
/// else is selected; selecting only "Остальные" keeps those outside.
struct TRangeRule {
  static constexpr bool UsesReference = false;
  static int Value(const std::uint8_t* n, int param, int) {
    const int sum = SumOf(n);
    const TSumRange range = RangeOf(param);
    return (sum >= range.Low && sum <= range.High) ? 1 : 0;
  }
  static void Select(TSumSet& set, const TStatDrawArray& selected) {
    bool range = false;
    for (const auto& row : selected) range = range || row.Key[0] == 1;
    set.Add(range ? 1 : 0);
  }
};

/// The sum, compared with the new sum (K2K3) of the selected changes.
struct TNewSumRule {
  static constexpr bool UsesReference = false;
  static int Value(const std::uint8_t* n, int, int) { return SumOf(n); }
  static void Select(TSumSet& set, const TStatDrawArray& selected) {
    for (const auto& row : selected) set.Add(HighValue(row.Key));
  }
};

/// The change from the reference draw's sum, compared with K0K1.
struct TChangeRule : TSumRule {
  static constexpr bool UsesReference = true;
  static int Value(const std::uint8_t* n, int, int referenceSum) { return SumOf(n) - referenceSum; }
};

/// The sign of the change from the reference draw's sum, compared with K0K1.
struct TTrendRule : TSumRule {
  static constexpr bool UsesReference = true;
  static int Value(const std::uint8_t* n, int, int referenceSum) { return Sign(SumOf(n) - referenceSum); }
};

// ---- Family bases ----

/// What a filter pass compares with: the selected values, the reference draw's sum and the parameter.
struct TSumPass {
  TSumSet Selected;
  int ReferenceSum = 0;
  int Param = 0;
};

/// Matches of a rule, its selected values (and the reference draw's sum) prepared once per pass.
template <class TBase, class TRule>
class TSumMatchStat : public TPreparedPassStat<TSumMatchStat<TBase, TRule>, TBase, TSumPass> {
 public:
  using TPreparedPassStat<TSumMatchStat<TBase, TRule>, TBase, TSumPass>::TPreparedPassStat;

  /// The reference draw is the window's last draw; its sum does not depend on the order.
  TSumPass Select(const TStatDrawArray& selected, int last) const {
    TSumPass pass;
    TRule::Select(pass.Selected, selected);
    if constexpr (TRule::UsesReference) pass.ReferenceSum = SumOf(this->ReadDraw(last, false).Nums);
    pass.Param = this->Param;
    return pass;
  }
  static bool Test(const TSumPass& pass, const std::uint8_t* nums) {
    return pass.Selected.Has(TRule::Value(nums, pass.Param, pass.ReferenceSum));
  }
  static auto Prefix(const TSumPass&, const std::uint8_t* nums) requires requires { TRule::Prefix(nums); }
  { return TRule::Prefix(nums); }
  template <class TPrefix>
  static bool TestLast(const TSumPass& pass, const TPrefix& prefix, const std::uint8_t* nums) requires requires {
    TRule::ValueWithPrefix(prefix, nums);
  }
  { return pass.Selected.Has(TRule::ValueWithPrefix(prefix, nums)); }
};

/// A member with one value per six numbers: one row per draw and per combination.
template <class TRule>
class TSumValueStat : public TSumMatchStat<TCustomGraphStat, TRule> {
 public:
  using TSumMatchStat<TCustomGraphStat, TRule>::TSumMatchStat;

  void AddDrawRows(int index, int last, bool sorted, TStatRowSet& rows, TRunState&, TLastValueArray&) override {
    this->BeginDrawRow(index, last, sorted);
    this->MergeValue32(rows, true, static_cast<std::uint32_t>(TRule::Value(this->CurrentDraw.Nums, this->Param, 0)));
  }
  void AddCombinationRows(const TCombRec& comb, TStatRowSet& rows) override {
    TCustomStat::AddCombinationRows(comb, rows);
    this->MergeValue32(rows, false, static_cast<std::uint32_t>(TRule::Value(comb.Nums, this->Param, 0)));
  }
  int CombinationValue(const TCombRec& comb, int, int, bool) override {
    return TRule::Value(comb.Nums, this->Param, 0);
  }
  std::string ValueText(const TStatDrawRec& row) const override { return SignedText(row); }
};

/// The sums a draw step of a dynamic member compares.
struct TSumStep {
  int Current;    ///< S(d)
  int Previous;   ///< S(d′), the draw before, read unsorted (0 before the first draw)
  int Reference;  ///< S(R), the window's last draw
};

/// A dynamic member: draw rows describe what followed sums like the reference draw's; no
/// combination rows.
template <class TBase, class TRule>
class TSumChangeStat : public TSumMatchStat<TBase, TRule> {
 public:
  using TSumMatchStat<TBase, TRule>::TSumMatchStat;

 protected:
  TSumStep BeginSumStep(int index, int last, bool sorted) {
    this->BeginDrawRow(index, last, sorted);
    return {SumOf(this->CurrentDraw.Nums), PredecessorSum(index), SumOf(this->ReferenceDraw.Nums)};
  }
  int PredecessorSum(int index) const { return SumOf(this->ReadDraw(index - 1, false).Nums); }
};

// ---- The methods ----

class TstSumValues final : public TSumValueStat<TSumRule> {
 public:
  using TSumValueStat::TSumValueStat;
  void InitRows(int last, TStatRowSet& rows) override {
    TCustomStat::InitRows(last, rows);
    PrefillRange(rows, SumMin, SumMax);
  }
};

class TstSumRanges final : public TSumValueStat<TRangeRule> {
 public:
  using TSumValueStat::TSumValueStat;
  void InitRows(int last, TStatRowSet& rows) override {
    TCustomStat::InitRows(last, rows);
    PrefillRange(rows, 0, 1);
  }
  std::string ValueText(const TStatDrawRec& row) const override {
    const TSumRange range = RangeOf(Param);
    return row.Key[0] == 1 ? Format("%d-%d", {range.Low, range.High}) : std::string("Остальные");
  }
};

using TstSumEvenValues = TSumValueStat<TEvenSumRule>;
using TstSumPrimeValues = TSumValueStat<TPrimeSumRule>;
using TstSum2To3 = TSumValueStat<TTriplesRule>;

/// The old and the new sum of draws whose predecessor had exactly the reference sum.
class TstSumChange final : public TSumChangeStat<TCustomGraphStat, TNewSumRule> {
 public:
  using TSumChangeStat::TSumChangeStat;
  void AddDrawRows(int index, int last, bool sorted, TStatRowSet& rows, TRunState&, TLastValueArray&) override {
    const TSumStep step = BeginSumStep(index, last, sorted);
    if (step.Previous != step.Reference) return;
    MergeKey(rows, true, LowWord(step.Previous), HighWord(step.Previous), LowWord(step.Current),
             HighWord(step.Current));
  }
  std::string ValueText(const TStatDrawRec& row) const override {
    const int before = LowValue(row.Key);
    const int after = HighValue(row.Key);
    if (after < before) return Format("- %0:.2d : %1:d - %0:d = %2:d", {before - after, before, after});
    return Format("+%0:.2d : %1:d + %0:d = %2:d", {after - before, before, after});
  }
  /// Each draw measured against its own predecessor.
  int CombinationValue(const TCombRec& comb, int index, int, bool) override {
    return SumOf(comb.Nums) - PredecessorSum(index);
  }
};

/// The change of the sum after draws whose predecessor's sum lay within ±SumBand of the reference sum.
class TstSumChangeSome final : public TSumChangeStat<TCustomStat, TChangeRule> {
 public:
  using TSumChangeStat::TSumChangeStat;
  void AddDrawRows(int index, int last, bool sorted, TStatRowSet& rows, TRunState&, TLastValueArray&) override {
    const TSumStep step = BeginSumStep(index, last, sorted);
    if (std::abs(step.Previous - step.Reference) > SumBand) return;
    MergeValue32(rows, true, static_cast<std::uint32_t>(step.Current - step.Previous));
  }
  std::string ValueText(const TStatDrawRec& row) const override {
    const int v = LowValue(row.Key);
    return v < 0 ? Format("- %0:.2d", {-static_cast<long long>(v)}) : Format("+%0:.2d", {v});
  }
};

/// The direction of the sum's change after draws whose predecessor had exactly the reference sum.
class TstSumTrend final : public TSumChangeStat<TCustomGraphStat, TTrendRule> {
 public:
  using TSumChangeStat::TSumChangeStat;
  void InitRows(int last, TStatRowSet& rows) override {
    TCustomStat::InitRows(last, rows);
    PrefillValues(rows, {0, 1, -1});
  }
  void AddDrawRows(int index, int last, bool sorted, TStatRowSet& rows, TRunState&, TLastValueArray&) override {
    const TSumStep step = BeginSumStep(index, last, sorted);
    if (step.Previous != step.Reference) return;
    MergeValue32(rows, true, static_cast<std::uint32_t>(Sign(step.Current - step.Previous)));
  }
  std::string ValueText(const TStatDrawRec& row) const override {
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
  int CombinationValue(const TCombRec& comb, int index, int, bool) override {
    return Sign(SumOf(comb.Nums) - PredecessorSum(index));
  }
};

// ---- Descriptors ----

constexpr std::uint8_t SumGroup = 1;

/// SUM1..SUM3: one class, one descriptor per parameter, since each caption names its own fractions.
constexpr TStatClass RangeClass(const char* caption, int param) {
  return {.CodeFormat = "SUM%d",
          .CaptionFormat = caption,
          .HelpCode = "SUMx",
          .Group = SumGroup,
          .Flags = FlagN,
          .HasGraph = true,
          .IsNumeric = false,
          .HasParam = true,
          .Params = {param, param},
          .Create = &New<TstSumRanges>};
}

// clang-format off
constexpr TStatClass SumsTable[] = {
    {.CodeFormat = "SUMS",
     .CaptionFormat = "Сумма тиража: все значения",
     .Group = SumGroup,
     .Flags = FlagN,
     .HasGraph = true,
     .Create = &New<TstSumValues>},
    RangeClass("Сумма тиража: диапазон %d (1/3)", 1),
    RangeClass("Сумма тиража: диапазон %d (1/2)", 2),
    RangeClass("Сумма тиража: диапазон %d (2/3)", 3),
    {.CodeFormat = "SUMC",
     .CaptionFormat = "Сумма тиража: изменения (точно)",
     .Group = SumGroup,
     .Flags = FlagD,
     .HasGraph = true,
     .IsNumeric = false,
     .Create = &New<TstSumChange>},
    {.CodeFormat = "SUMV",
     .CaptionFormat = "Сумма тиража: изменения (диапазон)",
     .Group = SumGroup,
     .Flags = FlagD,
     .IsNumeric = false,
     .Create = &New<TstSumChangeSome>},
    {.CodeFormat = "SUMT",
     .CaptionFormat = "Сумма тиража: направление изменения",
     .Group = SumGroup,
     .Flags = FlagD,
     .HasGraph = true,
     .IsNumeric = false,
     .Create = &New<TstSumTrend>},
    {.CodeFormat = "SUME",
     .CaptionFormat = "Сумма тиража: только четные",
     .Group = SumGroup,
     .Flags = FlagN,
     .HasGraph = true,
     .Create = &New<TstSumEvenValues>},
    {.CodeFormat = "SUMP",
     .CaptionFormat = "Сумма тиража: только простые",
     .Group = SumGroup,
     .Flags = FlagN,
     .HasGraph = true,
     .Create = &New<TstSumPrimeValues>},
    {.CodeFormat = "S2T3",
     .CaptionFormat = "Сумма двух чисел тиража равна третьему числу",
     .Group = SumGroup,
     .Flags = FlagN,
     .HasGraph = true,
     .Create = &New<TstSum2To3>},
};
// clang-format on

}  // namespace

std::span<const TStatClass> SumsClasses() { return SumsTable; }

}  // namespace numvex
