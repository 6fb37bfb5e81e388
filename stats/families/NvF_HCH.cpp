// Characteristic number statistics: a draw reduced to one small number by a triangle of differences.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/families/NvF_HCH.h"

#include <cstdint>
#include <string>

#include "core/draw_helpers.h"
#include "core/stat_rows.h"
#include "stats/framework/rule_stat.h"
#include "support/translation.h"

namespace numvex {

namespace {

// ---- Shared helpers of the family ----

constexpr TStatGroup Characteristic = TStatGroup::Characteristic;

/// The characteristic modes: 1 replaces a result of 0 or 1 by x + y; 2 replaces 0 by x + y and turns 1
/// into the pair 1, x + y.
constexpr int DifferenceOnly = 0;
constexpr int SumWhenZeroOrOne = 1;
constexpr int PairWhenOne = 2;

inline std::uint8_t AbsDifference(std::uint8_t a, std::uint8_t b) {
  return static_cast<std::uint8_t>(a > b ? a - b : b - a);
}

/// What the first five numbers give of the triangle: the fifth number and the last value of each row
/// of differences they fill (the first row has four values, the fourth one, x). A sixth number adds
/// one value to each row and so the last value y.
struct TFiveRows {
  std::uint8_t Fifth = 0;
  std::uint8_t Last1 = 0;
  std::uint8_t Last2 = 0;
  std::uint8_t Last3 = 0;
  std::uint8_t X = 0;
};

inline TFiveRows FiveRows(const std::uint8_t* n) {
  std::uint8_t row[DrawSize - 2];
  for (int k = 0; k < DrawSize - 2; ++k) row[k] = AbsDifference(n[k + 1], n[k]);
  TFiveRows five{n[DrawSize - 2], row[3]};
  for (int k = 0; k < 3; ++k) row[k] = AbsDifference(row[k + 1], row[k]);
  five.Last2 = row[2];
  for (int k = 0; k < 2; ++k) row[k] = AbsDifference(row[k + 1], row[k]);
  five.Last3 = row[1];
  five.X = AbsDifference(row[1], row[0]);
  return five;
}

/// The number with the sixth number, in a mode that gives one byte (as HalvarDiffBytes does).
template <int Mode>
int WithSixth(const TFiveRows& five, std::uint8_t sixth) {
  const std::uint8_t y =
      AbsDifference(AbsDifference(AbsDifference(AbsDifference(sixth, five.Fifth), five.Last1), five.Last2), five.Last3);
  const std::uint8_t difference = AbsDifference(y, five.X);
  if constexpr (Mode == SumWhenZeroOrOne) {
    if (difference <= 1) return static_cast<std::uint8_t>(five.X + y);
  }
  return difference;
}

template <int Mode>
int CharacteristicOf(const std::uint8_t* n) {
  return WithSixth<Mode>(FiveRows(n), n[DrawSize - 1]);
}

/// Six numbers hold a selected number.
inline bool HoldsSelected(const TByteSet& set, const std::uint8_t* n) {
  return (set.HasByte(n[0]) | set.HasByte(n[1]) | set.HasByte(n[2]) | set.HasByte(n[3]) | set.HasByte(n[4]) |
          set.HasByte(n[5])) != 0;
}

// ---- The methods ----

/// HCH1, HCH2: the characteristic number of the draw or combination; a combination matches when its
/// number is selected.
template <int Mode>
struct TCharacteristicRule {
  static int Value(const std::uint8_t* n) { return CharacteristicOf<Mode>(n); }
  using TValues = TByteSet;
  static constexpr TKeyWords Words = TKeyWords::K0;
  /// A pass works the first five numbers into the triangle once per run sharing them.
  static TFiveRows Prefix(const TByteSet&, const std::uint8_t* n) { return FiveRows(n); }
  static bool TestLast(const TByteSet& set, const TFiveRows& five, const std::uint8_t* n) {
    return set.HasByte(static_cast<std::uint8_t>(WithSixth<Mode>(five, n[DrawSize - 1]))) != 0;
  }
};
using TstHalvar1 = TRuleStat<TCustomGraphStat, TCharacteristicRule<DifferenceOnly>>;
using TstHalvar2 = TRuleStat<TCustomGraphStat, TCharacteristicRule<SumWhenZeroOrOne>>;

/// HCH3, a forecast aid: the characteristic number f of the window's last draw, then the multiples of f
/// that are lottery numbers, from f² (f³ when f² is below 49) down to 2f. A row counts 1 when its
/// number was drawn in the draw after the window (there is one only when a draws offset is set). A
/// combination matches when it holds a selected number.
class TstHalvar3 final : public TPreparedPassStat<TstHalvar3, TCustomStat, TByteSet> {
 public:
  using TPreparedPassStat::TPreparedPassStat;

  /// The number, and for a triangle that ended in 1 the 1 in brackets: "25 (1)".
  std::string ValueText(const TStatDrawRec& row) const override {
    std::string text = std::to_string(row.Key[0]);
    if (row.Key[3] == 2) text += " (" + std::to_string(row.Key[1]) + ")";
    return text;
  }
  void AddDrawRows(int index, TDrawWalk& walk) override {
    BeginDrawRow(index, walk.Last, walk.Sorted);
    // Only the window's last draw, known by its place: draw numbers need not be unique.
    if (index != walk.Last) return;
    std::uint8_t result[2] = {};
    const bool endedInOne = HalvarDiffBytes(CurrentDraw.Nums, DrawSize, PairWhenOne, result) == 2;
    const int f = endedInOne ? result[1] : result[0];
    const TDrawRec* next = NextDraw(walk.Last);
    MergeCandidate(walk.Rows, next, f, endedInOne ? result[0] : 0, endedInOne ? 2 : 0);
    for (int g = f * f >= BallCount ? f * f : f * f * f; g > f; g -= f)
      if (g >= 1 && g <= BallCount) MergeCandidate(walk.Rows, next, g, 0, 0);
  }

  static TByteSet Select(const TPassContext& pass) { return SelectedValues<TByteSet>(pass.Selected, TKeyWords::K0); }
  static bool Test(const TByteSet& set, const std::uint8_t* n) { return HoldsSelected(set, n); }

 private:
  /// The draw after the window's last; none when the window ends at the newest draw (a missing draw
  /// holds no numbers, so a characteristic number 0 is never counted as drawn).
  const TDrawRec* NextDraw(int last) const {
    const auto next = static_cast<std::size_t>(last) + 1;
    return last >= 0 && next < Draws.size() ? &Draws[next] : nullptr;
  }
  /// A row of the list, without period tracking.
  void MergeCandidate(TStatRowSet& rows, const TDrawRec* next, int number, int k1, int k3) {
    Row.Count = next != nullptr && DrawHasNumber(number, *next) ? 1 : 0;
    MergeKey(rows, false, static_cast<std::uint16_t>(number), static_cast<std::uint16_t>(k1), 0,
             static_cast<std::uint16_t>(k3));
  }
};

// ---- Descriptors ----

// clang-format off
constexpr TStatClass CharacteristicTable[] = {
    {.CodeFormat = "HCH1", .CaptionFormat = TranslatableText("numvex::TStatClass", "Число Халвара 1 (только разность)"), .Group = Characteristic,
     .Flags = FlagS | FlagN, .Create = New<TstHalvar1>},
    {.CodeFormat = "HCH2", .CaptionFormat = TranslatableText("numvex::TStatClass", "Число Халвара 2 (разность + сложение, если {0,1})"), .Group = Characteristic,
     .Flags = FlagS | FlagN, .Create = New<TstHalvar2>},
    {.CodeFormat = "HCH3", .CaptionFormat = TranslatableText("numvex::TStatClass", "Числа Халвара 3 (динамический, только фильтр)"), .Group = Characteristic,
     .Flags = FlagS | FlagD, .IsNumeric = false, .Create = New<TstHalvar3>},
};
// clang-format on

}  // namespace

std::span<const TStatClass> CharacteristicClasses() { return CharacteristicTable; }

}  // namespace numvex
