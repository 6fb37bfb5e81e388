// Number statistics: drawn numbers, digits, even, small and prime numbers, positions and the extra number.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/families/NvF_Nums.h"

#include <array>
#include <cstdint>

namespace numvex {

namespace {

// ---- Shared helpers of the family ----

constexpr int FirstHalfLast = 24;  ///< numbers up to 24 are in the first half ("1")

/// The prime set of the family: every prime below 256 and the number 1.
constexpr bool InPrimeSet(int n) {
  if (n == 1) return true;
  if (n < 2) return false;
  for (int d = 2; d * d <= n; ++d)
    if (n % d == 0) return false;
  return true;
}

/// Per byte value: the 0/1 answers of the count members and the set of its decimal digits.
struct TNumberTables {
  std::array<std::uint8_t, 256> Even{};
  std::array<std::uint8_t, 256> Small{};
  std::array<std::uint8_t, 256> Prime{};
  std::array<std::uint16_t, 256> DigitMask{};
};

constexpr TNumberTables MakeNumberTables() {
  TNumberTables t;
  for (int n = 0; n < 256; ++n) {
    const auto i = static_cast<std::size_t>(n);
    t.Even[i] = n % 2 == 0 ? 1 : 0;
    t.Small[i] = n <= FirstHalfLast ? 1 : 0;
    t.Prime[i] = InPrimeSet(n) ? 1 : 0;
    int rest = n;
    do {
      t.DigitMask[i] = static_cast<std::uint16_t>(t.DigitMask[i] | (1u << (rest % 10)));
      rest /= 10;
    } while (rest > 0);
  }
  return t;
}

constexpr TNumberTables Tables = MakeNumberTables();

/// A set of values 0..255, the selected keys of a filter pass (a byte per value: one load per test).
struct TValueSet {
  std::array<std::uint8_t, 256> Members{};
  void Add(std::uint32_t v) {
    if (v < 256) Members[v] = 1;
  }
  bool Has(std::uint32_t v) const { return v < 256 && Members[v] != 0; }
  /// Unchecked test of a byte value.
  std::uint8_t HasByte(std::uint8_t v) const { return Members[v]; }
};

/// The selected values: K0 alone (keysWide false, K1..K3 ignored), K0 with K1..K3 zero (strict),
/// or the 32-bit value over K0 and K1 (keysWide).
enum class TKeyUse { K0, K0Only, K0K1 };

TValueSet SelectedValues(const TStatDrawArray& selected, TKeyUse use) {
  TValueSet set;
  for (const auto& row : selected) {
    const auto& k = row.Key;
    if (use == TKeyUse::K0) set.Add(k[0]);
    if (use == TKeyUse::K0Only && k[1] == 0 && k[2] == 0 && k[3] == 0) set.Add(k[0]);
    if (use == TKeyUse::K0K1) set.Add(KeyLow32(k));
  }
  return set;
}

/// How many of the six numbers a table marks.
inline std::uint32_t CountOf(const std::array<std::uint8_t, 256>& table, const std::uint8_t* n) {
  return std::uint32_t{table[n[0]]} + table[n[1]] + table[n[2]] + table[n[3]] + table[n[4]] + table[n[5]];
}

/// The six marks of a table as a mask: position 1 in bit 5, position 6 in bit 0.
inline std::uint32_t MaskOf(const std::array<std::uint8_t, 256>& table, const std::uint8_t* n) {
  return (std::uint32_t{table[n[0]]} << 5) | (std::uint32_t{table[n[1]]} << 4) | (std::uint32_t{table[n[2]]} << 3) |
         (std::uint32_t{table[n[3]]} << 2) | (std::uint32_t{table[n[4]]} << 1) | std::uint32_t{table[n[5]]};
}

/// A method with one value per six numbers (TRule::Value), its filter prepared once per pass.
template <class TBase, class TRule>
class TOneValueStat : public TBase {
 public:
  using TBase::TBase;

  void AddDrawRows(int index, int last, bool sorted, TStatRowSet& rows, TRunState&, TLastValueArray&) override {
    this->BeginDrawRow(index, last, sorted);
    this->MergeValue32(rows, true, Value(this->CurrentDraw.Nums));
  }
  void AddCombinationRows(const TCombRec& comb, TStatRowSet& rows) override {
    TCustomStat::AddCombinationRows(comb, rows);
    this->MergeValue32(rows, false, Value(comb.Nums));
  }
  bool Matches(const TCombRec& comb, const TStatDrawArray& selected, int, bool, bool) override {
    return (FPrepared ? FSelected : SelectedValues(selected, TRule::KeyUse)).Has(Value(comb.Nums));
  }
  void PreparePass(const TStatDrawArray& selected, int, bool) override {
    FSelected = SelectedValues(selected, TRule::KeyUse);
    FPrepared = true;
  }
  void FinishPass() override { FPrepared = false; }
  std::int64_t FilterBlock(const TCombRec* combs, std::int64_t count, const TStatDrawArray& selected, int last,
                           bool sorted, bool exclude, TCombRec* out) override {
    if (!FPrepared) PreparePass(selected, last, sorted);
    const TValueSet set = FSelected;
    std::int64_t kept = 0;
    for (std::int64_t i = 0; i < count; ++i) {
      out[kept] = combs[i];
      kept += set.Has(Value(combs[i].Nums)) != exclude ? 1 : 0;
    }
    return kept;
  }
  bool CanSplitPass() const override { return true; }

 protected:
  std::uint32_t Value(const std::uint8_t* nums) const { return TRule::Value(nums, this->Param); }

 private:
  TValueSet FSelected;
  bool FPrepared = false;
};

/// A count member (EVEN, SMAL, PRIM): "k:6−k" with the counts 1..6 pre-filled.
template <class TRule>
class TCountStat final : public TOneValueStat<TCustomRatioStat, TRule> {
 public:
  using TOneValueStat<TCustomRatioStat, TRule>::TOneValueStat;
  void InitRows(int last, TStatRowSet& rows) override {
    TCustomStat::InitRows(last, rows);
    this->PrefillRange(rows, 1, DrawSize);
  }
  int CombinationValue(const TCombRec& comb, int, int, bool) override {
    return static_cast<int>(this->Value(comb.Nums));
  }
};

// ---- The methods ----

struct TEvenRule {
  static constexpr TKeyUse KeyUse = TKeyUse::K0;
  static std::uint32_t Value(const std::uint8_t* n, int) { return CountOf(Tables.Even, n); }
};
struct TSmallRule {
  static constexpr TKeyUse KeyUse = TKeyUse::K0;
  static std::uint32_t Value(const std::uint8_t* n, int) { return CountOf(Tables.Small, n); }
};
struct TPrimeRule {
  static constexpr TKeyUse KeyUse = TKeyUse::K0;
  static std::uint32_t Value(const std::uint8_t* n, int) { return CountOf(Tables.Prime, n); }
};
/// A 1 bit for an odd number.
struct TOddMaskRule {
  static constexpr TKeyUse KeyUse = TKeyUse::K0K1;
  static std::uint32_t Value(const std::uint8_t* n, int) { return MaskOf(Tables.Even, n) ^ 0x3Fu; }
};
/// A 1 bit for a number of the second half (25 and above).
struct TLargeMaskRule {
  static constexpr TKeyUse KeyUse = TKeyUse::K0K1;
  static std::uint32_t Value(const std::uint8_t* n, int) { return MaskOf(Tables.Small, n) ^ 0x3Fu; }
};
struct TPrimeMaskRule {
  static constexpr TKeyUse KeyUse = TKeyUse::K0K1;
  static std::uint32_t Value(const std::uint8_t* n, int) { return MaskOf(Tables.Prime, n); }
};
/// The number at position param (1..6); 0 for a position outside.
struct TPositionRule {
  static constexpr TKeyUse KeyUse = TKeyUse::K0;
  static std::uint32_t Value(const std::uint8_t* n, int param) {
    return (param >= 1 && param <= DrawSize) ? n[param - 1] : 0;
  }
};

using TstEvenCount = TCountStat<TEvenRule>;
using TstSmallCount = TCountStat<TSmallRule>;
using TstPrimeCount = TCountStat<TPrimeRule>;

class TstEvenValues final : public TOneValueStat<TCustomMaskStat, TOddMaskRule> {
 public:
  using TOneValueStat::TOneValueStat;
  std::string ClearLetter() const override { return "Ч"; }
  std::string SetLetter() const override { return "н"; }
};

class TstSmallValues final : public TOneValueStat<TCustomMaskStat, TLargeMaskRule> {
 public:
  using TOneValueStat::TOneValueStat;
  std::string ClearLetter() const override { return "1"; }
  std::string SetLetter() const override { return "2"; }
  /// Unlike the other masks, nothing is pre-filled.
  void InitRows(int last, TStatRowSet& rows) override { TCustomStat::InitRows(last, rows); }
};

class TstPrimeValues final : public TOneValueStat<TCustomMaskStat, TPrimeMaskRule> {
 public:
  using TOneValueStat::TOneValueStat;
  std::string ClearLetter() const override { return "С"; }
  std::string SetLetter() const override { return "П"; }
};

class TstPosVal final : public TOneValueStat<TCustomGraphStat, TPositionRule> {
 public:
  using TOneValueStat::TOneValueStat;
  void InitRows(int last, TStatRowSet& rows) override {
    TCustomStat::InitRows(last, rows);
    PrefillRange(rows, 1, BallCount);
  }
  int CombinationValue(const TCombRec& comb, int, int, bool) override { return static_cast<int>(Value(comb.Nums)); }
};

/// The six numbers, one row each; a combination matches when it holds a selected number.
class TstValues final : public TCustomValuesStat {
 public:
  using TCustomValuesStat::TCustomValuesStat;
  void InitRows(int last, TStatRowSet& rows) override {
    TCustomStat::InitRows(last, rows);
    PrefillRange(rows, 1, BallCount);
  }
  void AddDrawRows(int index, int last, bool sorted, TStatRowSet& rows, TRunState&, TLastValueArray&) override {
    BeginDrawRow(index, last, sorted);
    for (std::uint8_t n : CurrentDraw.Nums) MergeKey(rows, true, n);
  }
  void AddCombinationRows(const TCombRec& comb, TStatRowSet& rows) override {
    TCustomStat::AddCombinationRows(comb, rows);
    for (std::uint8_t n : comb.Nums) MergeKey(rows, false, n);
  }
  bool Matches(const TCombRec& comb, const TStatDrawArray& selected, int, bool, bool) override {
    return HasAny(FPrepared ? FSelected : SelectedValues(selected, TKeyUse::K0Only), comb);
  }
  void PreparePass(const TStatDrawArray& selected, int, bool) override {
    FSelected = SelectedValues(selected, TKeyUse::K0Only);
    FPrepared = true;
  }
  void FinishPass() override { FPrepared = false; }
  std::int64_t FilterBlock(const TCombRec* combs, std::int64_t count, const TStatDrawArray& selected, int last,
                           bool sorted, bool exclude, TCombRec* out) override {
    if (!FPrepared) PreparePass(selected, last, sorted);
    const TValueSet set = FSelected;
    std::int64_t kept = 0;
    for (std::int64_t i = 0; i < count; ++i) {
      out[kept] = combs[i];
      kept += HasAny(set, combs[i]) != exclude ? 1 : 0;
    }
    return kept;
  }
  bool CanSplitPass() const override { return true; }

 private:
  static bool HasAny(const TValueSet& set, const TCombRec& comb) {
    const std::uint8_t* n = comb.Nums;
    return (set.HasByte(n[0]) | set.HasByte(n[1]) | set.HasByte(n[2]) | set.HasByte(n[3]) | set.HasByte(n[4]) |
            set.HasByte(n[5])) != 0;
  }

  TValueSet FSelected;
  bool FPrepared = false;
};

/// The decimal digits of the six numbers, tens before units; 11 gives the digit 1 twice.
class TstDigits final : public TCustomNumbersStat {
 public:
  using TCustomNumbersStat::TCustomNumbersStat;
  void AddDrawRows(int index, int last, bool sorted, TStatRowSet& rows, TRunState&, TLastValueArray&) override {
    BeginDrawRow(index, last, sorted);
    for (std::uint8_t n : CurrentDraw.Nums) MergeDigits(rows, true, n);
  }
  void AddCombinationRows(const TCombRec& comb, TStatRowSet& rows) override {
    TCustomStat::AddCombinationRows(comb, rows);
    for (std::uint8_t n : comb.Nums) MergeDigits(rows, false, n);
  }
  bool Matches(const TCombRec& comb, const TStatDrawArray& selected, int, bool, bool) override {
    return (DigitsOf(comb) & (FPrepared ? FSelected : SelectedDigits(selected))) != 0;
  }
  void PreparePass(const TStatDrawArray& selected, int, bool) override {
    FSelected = SelectedDigits(selected);
    FPrepared = true;
  }
  void FinishPass() override { FPrepared = false; }
  bool CanSplitPass() const override { return true; }

 private:
  void MergeDigits(TStatRowSet& rows, bool trackGaps, int n) {
    if (n >= 100) MergeKey(rows, trackGaps, static_cast<std::uint16_t>(n / 100));
    if (n >= 10) MergeKey(rows, trackGaps, static_cast<std::uint16_t>(n / 10 % 10));
    MergeKey(rows, trackGaps, static_cast<std::uint16_t>(n % 10));
  }
  static std::uint32_t DigitsOf(const TCombRec& comb) {
    std::uint32_t mask = 0;
    for (std::uint8_t n : comb.Nums) mask |= Tables.DigitMask[n];
    return mask;
  }
  static std::uint32_t SelectedDigits(const TStatDrawArray& selected) {
    std::uint32_t mask = 0;
    for (const auto& row : selected) {
      const auto& k = row.Key;
      if (k[0] <= 9 && k[1] == 0 && k[2] == 0 && k[3] == 0) mask |= 1u << k[0];
    }
    return mask;
  }

  std::uint32_t FSelected = 0;
  bool FPrepared = false;
};

/// The extra number of a draw. It has no combination rows and never matches a combination.
class TstPosExt final : public TCustomGraphStat {
 public:
  using TCustomGraphStat::TCustomGraphStat;
  void AddDrawRows(int index, int last, bool sorted, TStatRowSet& rows, TRunState&, TLastValueArray&) override {
    BeginDrawRow(index, last, sorted);
    MergeKey(rows, true, CurrentDraw.Extra);
  }
  bool Matches(const TCombRec&, const TStatDrawArray&, int, bool, bool) override { return false; }
  bool CanSplitPass() const override { return true; }
  int CombinationValue(const TCombRec&, int index, int last, bool sorted) override {
    LoadDraws(index, last, sorted);
    return CurrentDraw.Extra;
  }
};

// ---- Descriptors ----

constexpr TStatClass NumsTable[] = {
    {.CodeFormat = "NUMS", .CaptionFormat = "Числа тиража", .Group = 0, .Flags = FlagN, .Create = &New<TstValues>},
    {.CodeFormat = "DIGS", .CaptionFormat = "Цифры тиража", .Group = 0, .Flags = FlagN, .Create = &New<TstDigits>},
    {.CodeFormat = "EVEN",
     .CaptionFormat = "Количество четных чисел в тираже (Ч:Н)",
     .Group = 0,
     .Flags = FlagN,
     .HasGraph = true,
     .Create = &New<TstEvenCount>},
    {.CodeFormat = "EVNV",
     .CaptionFormat = "Четные и нечетные числа в тираже (Чн..нЧ)",
     .Group = 0,
     .Flags = FlagS | FlagN,
     .Create = &New<TstEvenValues>},
    {.CodeFormat = "SMAL",
     .CaptionFormat = "Количество чисел из первой половины диапазона (1П:2П)",
     .Group = 0,
     .Flags = FlagN,
     .HasGraph = true,
     .Create = &New<TstSmallCount>},
    {.CodeFormat = "SMLV",
     .CaptionFormat = "Числа из первой половины диапазона (12..12)",
     .Group = 0,
     .Flags = FlagS | FlagN,
     .Create = &New<TstSmallValues>},
    {.CodeFormat = "PRIM",
     .CaptionFormat = "Количество простых чисел (П:С)",
     .Group = 0,
     .Flags = FlagN,
     .HasGraph = true,
     .Create = &New<TstPrimeCount>},
    {.CodeFormat = "PRMV",
     .CaptionFormat = "Простые и составные числа (ПС..СП)",
     .Group = 0,
     .Flags = FlagS | FlagN,
     .Create = &New<TstPrimeValues>},
};

constexpr TStatClass PositionTable[] = {
    {.CodeFormat = "POS%d",
     .CaptionFormat = "Число в %0:d позиции тиража",
     .HelpCode = "POSx",
     .Group = 0,
     .Flags = FlagS | FlagN,
     .HasGraph = true,
     .HasParam = true,
     .Params = {1, DrawSize},
     .Create = &New<TstPosVal>},
    {.CodeFormat = "POE%d",
     .CaptionFormat = "Extra (Bonus, Star...) - число (!без фильтра!)",
     .HelpCode = "POSx",
     .Group = 0,
     .Flags = 0,
     .HasGraph = true,
     .HasParam = true,
     .Params = {1, 1},
     .Create = &New<TstPosExt>},
};

}  // namespace

std::span<const TStatClass> NumsClasses() { return NumsTable; }
std::span<const TStatClass> PositionClasses() { return PositionTable; }

}  // namespace numvex
