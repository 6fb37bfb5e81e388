// Number statistics: drawn numbers, digits, even, small and prime numbers, positions and the extra number.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/families/NvF_Nums.h"

#include <array>
#include <cstdint>

#include "stats/framework/rule_stat.h"
#include "support/translation.h"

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

/// How many of the six numbers a table marks.
inline std::uint32_t CountOf(const std::array<std::uint8_t, 256>& table, const std::uint8_t* n) {
  return std::uint32_t{table[n[0]]} + table[n[1]] + table[n[2]] + table[n[3]] + table[n[4]] + table[n[5]];
}

/// The six marks of a table as a mask: position 1 in bit 5, position 6 in bit 0.
inline std::uint32_t MaskOf(const std::array<std::uint8_t, 256>& table, const std::uint8_t* n) {
  return (std::uint32_t{table[n[0]]} << 5) | (std::uint32_t{table[n[1]]} << 4) | (std::uint32_t{table[n[2]]} << 3) |
         (std::uint32_t{table[n[3]]} << 2) | (std::uint32_t{table[n[4]]} << 1) | std::uint32_t{table[n[5]]};
}

// ---- The methods ----

/// EVEN, SMAL, PRIM: how many of the six numbers a table marks, "k:6−k" with the counts 1..6 pre-filled.
template <const std::array<std::uint8_t, 256>& Table>
struct TCountRule {
  static std::uint32_t Value(const std::uint8_t* n) { return CountOf(Table, n); }
  static void Prefill(TStatRowSet& rows) { PrefillRange(rows, 1, DrawSize); }

  /// Whether the count is selected when the sixth number is marked, and when it is not.
  struct TPrefix {
    bool WhenMarked = false;
    bool WhenUnmarked = false;
  };
  static TPrefix Prefix(const TByteSet& set, const std::uint8_t* n) {
    const int five = Table[n[0]] + Table[n[1]] + Table[n[2]] + Table[n[3]] + Table[n[4]];
    return {set.Has(five + 1), set.Has(five)};
  }
  static bool TestLast(const TByteSet&, const TPrefix& prefix, const std::uint8_t* n) {
    return Table[n[5]] != 0 ? prefix.WhenMarked : prefix.WhenUnmarked;
  }
};
using TstEvenCount = TRuleStat<TCustomRatioStat, TCountRule<Tables.Even>>;
using TstSmallCount = TRuleStat<TCustomRatioStat, TCountRule<Tables.Small>>;
using TstPrimeCount = TRuleStat<TCustomRatioStat, TCountRule<Tables.Prime>>;

/// EVNV: a 1 bit for an odd number.
struct TOddMaskRule {
  static constexpr const char* ClearLetter = "Ч";
  static constexpr const char* SetLetter = "н";
  static std::uint32_t Value(const std::uint8_t* n) { return MaskOf(Tables.Even, n) ^ 0x3Fu; }
};
/// SMLV: a 1 bit for a number of the second half (25 and above); unlike the other masks, nothing is
/// pre-filled.
struct TLargeMaskRule {
  static constexpr const char* ClearLetter = "1";
  static constexpr const char* SetLetter = "2";
  static std::uint32_t Value(const std::uint8_t* n) { return MaskOf(Tables.Small, n) ^ 0x3Fu; }
  static void Prefill(TStatRowSet&) {}
};
/// PRMV: a 1 bit for a prime.
struct TPrimeMaskRule {
  static constexpr const char* ClearLetter = "С";
  static constexpr const char* SetLetter = "П";
  static std::uint32_t Value(const std::uint8_t* n) { return MaskOf(Tables.Prime, n); }
};
using TstEvenValues = TRuleStat<TCustomMaskStat, TOddMaskRule>;
using TstSmallValues = TRuleStat<TCustomMaskStat, TLargeMaskRule>;
using TstPrimeValues = TRuleStat<TCustomMaskStat, TPrimeMaskRule>;

/// POS1..POS6: the number at position Param; 0 for a position outside.
class TPositionRule {
 public:
  TPositionRule(const TStatList&, int param) : FPosition(param >= 1 && param <= DrawSize ? param - 1 : -1) {}
  std::uint32_t Value(const std::uint8_t* n) const { return FPosition >= 0 ? n[FPosition] : 0; }
  static void Prefill(TStatRowSet& rows) { PrefillRange(rows, 1, BallCount); }

 private:
  int FPosition;
};
using TstPosVal = TRuleStat<TCustomGraphStat, TPositionRule>;

/// NUMS: the six numbers, one row each; a combination matches when it holds a selected number.
struct TNumbersRule {
  template <class TEmit>
  static void ForEachKey(const std::uint8_t* n, TEmit&& emit) {
    for (int k = 0; k < DrawSize; ++k) emit(TStatKey{n[k], 0, 0, 0});
  }
  static void Prefill(TStatRowSet& rows) { PrefillRange(rows, 1, BallCount); }
  using TSelection = TByteSet;
  static TSelection Select(const TRulePass& pass) {
    return SelectedValues<TByteSet>(pass.Selected(), TKeyWords::K0Only);
  }
  static bool Test(const TByteSet& set, const std::uint8_t* n) {
    return (set.HasByte(n[0]) | set.HasByte(n[1]) | set.HasByte(n[2]) | set.HasByte(n[3]) | set.HasByte(n[4]) |
            set.HasByte(n[5])) != 0;
  }
  static std::uint64_t HeldNumbers(const TByteSet& set) {
    std::uint64_t numbers = 0;
    for (int n = 1; n <= BallCount; ++n) numbers |= std::uint64_t{set.HasByte(static_cast<std::uint8_t>(n))} << n;
    return numbers;
  }
};
using TstValues = TRuleStat<TCustomValuesStat, TNumbersRule>;

/// DIGS: the decimal digits of the six numbers, tens before units; 11 gives the digit 1 twice.
struct TDigitsRule {
  template <class TEmit>
  static void ForEachKey(const std::uint8_t* n, TEmit&& emit) {
    for (int k = 0; k < DrawSize; ++k) {
      if (n[k] >= 100) emit(TStatKey{static_cast<std::uint16_t>(n[k] / 100), 0, 0, 0});
      if (n[k] >= 10) emit(TStatKey{static_cast<std::uint16_t>(n[k] / 10 % 10), 0, 0, 0});
      emit(TStatKey{static_cast<std::uint16_t>(n[k] % 10), 0, 0, 0});
    }
  }
  /// The selected digits as a mask, bit d for the digit d.
  using TSelection = std::uint32_t;
  static TSelection Select(const TRulePass& pass) {
    std::uint32_t mask = 0;
    for (const auto& row : pass.Selected()) {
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
};
using TstDigits = TRuleStat<TCustomNumbersStat, TDigitsRule>;

/// POE1: the extra number of a draw. It has no combination rows and never matches a combination.
struct TExtraRule {
  static constexpr bool CombinationRows = false;
  template <class TEmit>
  static void ForEachDrawKey(const TRuleStep& step, TEmit&& emit) {
    emit(TStatKey{step.Member.CurrentDraw.Extra, 0, 0, 0});
  }
  using TSelection = bool;
  static bool Select(const TRulePass&) { return false; }
  static bool Test(bool, const std::uint8_t*) { return false; }
  static int GraphValue(const std::uint8_t*, const TRuleStep& step) { return step.Read(step.Index, step.Sorted).Extra; }
};
using TstPosExt = TRuleStat<TCustomGraphStat, TExtraRule>;

// ---- Descriptors ----

constexpr TStatGroup Numbers = TStatGroup::Numbers;

// clang-format off
constexpr TStatClass NumsTable[] = {
    {.CodeFormat = "NUMS", .CaptionFormat = TranslatableText("numvex::TStatClass", "Числа тиража"), .Group = Numbers, .Flags = FlagN, .Create = New<TstValues>},
    {.CodeFormat = "DIGS", .CaptionFormat = TranslatableText("numvex::TStatClass", "Цифры тиража"), .Group = Numbers, .Flags = FlagN, .Create = New<TstDigits>},
    {.CodeFormat = "EVEN", .CaptionFormat = TranslatableText("numvex::TStatClass", "Количество четных чисел в тираже (Ч:Н)"), .Group = Numbers, .Flags = FlagN,
     .Create = New<TstEvenCount>},
    {.CodeFormat = "EVNV", .CaptionFormat = TranslatableText("numvex::TStatClass", "Четные и нечетные числа в тираже (Чн..нЧ)"), .Group = Numbers,
     .Flags = FlagS | FlagN, .Create = New<TstEvenValues>},
    {.CodeFormat = "SMAL", .CaptionFormat = TranslatableText("numvex::TStatClass", "Количество чисел из первой половины диапазона (1П:2П)"), .Group = Numbers,
     .Flags = FlagN, .Create = New<TstSmallCount>},
    {.CodeFormat = "SMLV", .CaptionFormat = TranslatableText("numvex::TStatClass", "Числа из первой половины диапазона (12..12)"), .Group = Numbers,
     .Flags = FlagS | FlagN, .Create = New<TstSmallValues>},
    {.CodeFormat = "PRIM", .CaptionFormat = TranslatableText("numvex::TStatClass", "Количество простых чисел (П:С)"), .Group = Numbers, .Flags = FlagN,
     .Create = New<TstPrimeCount>},
    {.CodeFormat = "PRMV", .CaptionFormat = TranslatableText("numvex::TStatClass", "Простые и составные числа (ПС..СП)"), .Group = Numbers,
     .Flags = FlagS | FlagN, .Create = New<TstPrimeValues>},
};
// clang-format on

// clang-format off
constexpr TStatClass PositionTable[] = {
    {.CodeFormat = "POS%d", .CaptionFormat = TranslatableText("numvex::TStatClass", "Число в %0:d позиции тиража"), .HelpCode = "POSx", .Group = Numbers,
     .Flags = FlagS | FlagN, .HasParam = true, .Params = {1, DrawSize}, .Create = New<TstPosVal>},
    {.CodeFormat = "POE%d", .CaptionFormat = TranslatableText("numvex::TStatClass", "Extra (Bonus, Star...) - число (!без фильтра!)"), .HelpCode = "POSx",
     .Group = Numbers, .Flags = 0, .HasParam = true, .Params = {1, 1}, .Create = New<TstPosExt>},
};
// clang-format on

}  // namespace

std::span<const TStatClass> NumsClasses() { return NumsTable; }
std::span<const TStatClass> PositionClasses() { return PositionTable; }

}  // namespace numvex
