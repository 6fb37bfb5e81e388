// Number statistics: drawn numbers, digits, even, small and prime numbers, positions and the extra number.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/families/NvF_Nums.h"

#include <array>
#include <cstdint>

#include "stats/families/prepared_pass_stat.h"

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
class TOneValueStat : public TPreparedPassStat<TOneValueStat<TBase, TRule>, TBase, TValueSet> {
 public:
  using TPreparedPassStat<TOneValueStat<TBase, TRule>, TBase, TValueSet>::TPreparedPassStat;

  void AddDrawRows(int index, int last, bool sorted, TStatRowSet& rows, TRunState&, TLastValueArray&) override {
    this->BeginDrawRow(index, last, sorted);
    this->MergeValue32(rows, true, Value(this->CurrentDraw.Nums));
  }
  void AddCombinationRows(const TCombRec& comb, TStatRowSet& rows) override {
    TCustomStat::AddCombinationRows(comb, rows);
    this->MergeValue32(rows, false, Value(comb.Nums));
  }
  static TValueSet Select(const TStatDrawArray& selected, int) { return SelectedValues(selected, TRule::KeyUse); }
  bool Test(const TValueSet& set, const std::uint8_t* nums) const { return set.Has(Value(nums)); }

 protected:
  std::uint32_t Value(const std::uint8_t* nums) const { return TRule::Value(nums, this->Param); }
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
  static constexpr const char* ClearLetter = "Ч";
  static constexpr const char* SetLetter = "н";
  static std::uint32_t Value(const std::uint8_t* n, int) { return MaskOf(Tables.Even, n) ^ 0x3Fu; }
};
/// A 1 bit for a number of the second half (25 and above).
struct TLargeMaskRule {
  static constexpr TKeyUse KeyUse = TKeyUse::K0K1;
  static constexpr const char* ClearLetter = "1";
  static constexpr const char* SetLetter = "2";
  static std::uint32_t Value(const std::uint8_t* n, int) { return MaskOf(Tables.Small, n) ^ 0x3Fu; }
};
struct TPrimeMaskRule {
  static constexpr TKeyUse KeyUse = TKeyUse::K0K1;
  static constexpr const char* ClearLetter = "С";
  static constexpr const char* SetLetter = "П";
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

/// A mask member (EVNV, SMLV, PRMV): the six marks as the rule's letters.
template <class TRule>
class TMaskValues : public TOneValueStat<TCustomMaskStat, TRule> {
 public:
  using TOneValueStat<TCustomMaskStat, TRule>::TOneValueStat;
  std::string ClearLetter() const override { return TRule::ClearLetter; }
  std::string SetLetter() const override { return TRule::SetLetter; }
};

using TstEvenValues = TMaskValues<TOddMaskRule>;
using TstPrimeValues = TMaskValues<TPrimeMaskRule>;

class TstSmallValues final : public TMaskValues<TLargeMaskRule> {
 public:
  using TMaskValues::TMaskValues;
  /// Unlike the other masks, nothing is pre-filled.
  void InitRows(int last, TStatRowSet& rows) override { TCustomStat::InitRows(last, rows); }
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
class TstValues final : public TPreparedPassStat<TstValues, TCustomValuesStat, TValueSet> {
 public:
  using TPreparedPassStat::TPreparedPassStat;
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
  static TValueSet Select(const TStatDrawArray& selected, int) { return SelectedValues(selected, TKeyUse::K0Only); }
  /// Some number is selected.
  static bool Test(const TValueSet& set, const std::uint8_t* n) {
    return (set.HasByte(n[0]) | set.HasByte(n[1]) | set.HasByte(n[2]) | set.HasByte(n[3]) | set.HasByte(n[4]) |
            set.HasByte(n[5])) != 0;
  }
};

/// The decimal digits of the six numbers, tens before units; 11 gives the digit 1 twice.
class TstDigits final : public TPreparedPassStat<TstDigits, TCustomNumbersStat, std::uint32_t> {
 public:
  using TPreparedPassStat::TPreparedPassStat;
  void AddDrawRows(int index, int last, bool sorted, TStatRowSet& rows, TRunState&, TLastValueArray&) override {
    BeginDrawRow(index, last, sorted);
    for (std::uint8_t n : CurrentDraw.Nums) MergeDigits(rows, true, n);
  }
  void AddCombinationRows(const TCombRec& comb, TStatRowSet& rows) override {
    TCustomStat::AddCombinationRows(comb, rows);
    for (std::uint8_t n : comb.Nums) MergeDigits(rows, false, n);
  }
  /// The selected digits as a mask, bit d for the digit d.
  static std::uint32_t Select(const TStatDrawArray& selected, int) {
    std::uint32_t mask = 0;
    for (const auto& row : selected) {
      const auto& k = row.Key;
      if (k[0] <= 9 && k[1] == 0 && k[2] == 0 && k[3] == 0) mask |= 1u << k[0];
    }
    return mask;
  }
  /// Some digit of the six numbers is selected.
  static bool Test(std::uint32_t digits, const std::uint8_t* n) {
    std::uint32_t mask = 0;
    for (int k = 0; k < DrawSize; ++k) mask |= Tables.DigitMask[n[k]];
    return (mask & digits) != 0;
  }

 private:
  void MergeDigits(TStatRowSet& rows, bool trackGaps, int n) {
    if (n >= 100) MergeKey(rows, trackGaps, static_cast<std::uint16_t>(n / 100));
    if (n >= 10) MergeKey(rows, trackGaps, static_cast<std::uint16_t>(n / 10 % 10));
    MergeKey(rows, trackGaps, static_cast<std::uint16_t>(n % 10));
  }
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

/// A member of the number group without a graph: flags as given.
constexpr TStatClass NumberClass(const char* code, const char* caption, TStatFlags flags, TStatFactory create) {
  return {.CodeFormat = code, .CaptionFormat = caption, .Group = 0, .Flags = flags, .Create = create};
}

/// A count member ("k:6−k") with its graph.
constexpr TStatClass CountClass(const char* code, const char* caption, TStatFactory create) {
  TStatClass statClass = NumberClass(code, caption, FlagN, create);
  statClass.HasGraph = true;
  return statClass;
}

// clang-format off
constexpr TStatClass NumsTable[] = {
    NumberClass("NUMS", "Числа тиража", FlagN, &New<TstValues>),
    NumberClass("DIGS", "Цифры тиража", FlagN, &New<TstDigits>),
    CountClass("EVEN", "Количество четных чисел в тираже (Ч:Н)", &New<TstEvenCount>),
    NumberClass("EVNV", "Четные и нечетные числа в тираже (Чн..нЧ)", FlagS | FlagN, &New<TstEvenValues>),
    CountClass("SMAL", "Количество чисел из первой половины диапазона (1П:2П)", &New<TstSmallCount>),
    NumberClass("SMLV", "Числа из первой половины диапазона (12..12)", FlagS | FlagN, &New<TstSmallValues>),
    CountClass("PRIM", "Количество простых чисел (П:С)", &New<TstPrimeCount>),
    NumberClass("PRMV", "Простые и составные числа (ПС..СП)", FlagS | FlagN, &New<TstPrimeValues>),
};
// clang-format on

// clang-format off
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
// clang-format on

}  // namespace

std::span<const TStatClass> NumsClasses() { return NumsTable; }
std::span<const TStatClass> PositionClasses() { return PositionTable; }

}  // namespace numvex
