// A statistic method made of a rule: the keys that six numbers give (and, for dynamic methods, the draws
// around them), and how a filter pass tests a combination. A typical family member is a small rule
// plus its descriptor line: TRuleStat writes the draw rows, combination rows, selection and test.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "stats/framework/custom_stat.h"
#include "stats/framework/full_set_counts.h"
#include "stats/framework/prepared_pass.h"
#include "stats/framework/value_sets.h"

namespace numvex {

/// The start of a filter pass as a rule sees it: the selected rows and the draws it may read (the
/// reference of a dynamic method is the draw at Pass.Last). Read once here, never per combination.
struct TRulePass {
  const TPassContext& Pass;
  const TCustomStat& Member;
  const TStatDrawArray& Selected() const { return Pass.Selected; }
  TDrawRec Read(int index, bool sorted) const { return Member.ReadDraw(index, sorted); }
};

/// A draw as a rule sees it: the draw at Index of a window ending at Last (an evaluation's step, or the
/// draw a combination stands in for in a graph), with the member's loaded draws and the archive.
struct TRuleStep {
  const TCustomStat& Member;  ///< CurrentDraw and, for "D" methods, ReferenceDraw are loaded
  int Index = 0;
  int Last = 0;
  bool Sorted = false;
  TDrawWalk* Walk = nullptr;  ///< the run state and last values of an evaluation; null for a graph value
  TDrawRec Read(int index, bool sorted) const { return Member.ReadDraw(index, sorted); }
};

// What a rule may give. Every rule gives its keys: Value(nums), one value per six numbers merged over
// K0 and K1, or ForEachKey(nums, emit) calling emit(TStatKey) per row. All the rest is optional:
//   TRule(const TStatList& list, int param)    configuration snapshots taken at creation
//   ForEachDrawKey(step, emit)                 draw rows that read other draws (dynamic methods)
//   static constexpr bool CombinationRows      false: no combination rows (draw-only and dynamic methods)
//   static constexpr bool TrackFirstRowOnly    true: a draw tracks periods for its first row only
//   Prefill(rows)                              pre-filled rows; without it the base class's InitRows
//   Prefill(step, rows)                        pre-filled rows that read draws around the window's last
//                                              draw (step.Index = step.Last; nothing is loaded yet)
//   using TValues; static constexpr TKeyWords Words
//                                              the set type and key words of the default selection of a
//                                              Value rule (TByteSet of Low32 unless given)
//   using TSelection; Select(const TRulePass&); Test(selection, nums)
//                                              a selection of the rule's own
//   Prefix(selection, nums); TestLast(selection, prefix, nums)
//                                              the test split at the sixth number (prepared_pass.h)
//   HeldNumbers(selection)                     for a test "holds one of these numbers": the numbers as
//                                              bits (TCustomStat::HeldNumbers)
//   Text(row); Parse(text)                     value text and its reading, in place of the base class's
//   GraphValue(nums) or GraphValue(nums, step) the graph value, in place of Value(nums)
//   static constexpr const char* ClearLetter, SetLetter   the letters of a TCustomMaskStat member

template <class TRule>
concept HasValueRule = requires(const TRule& rule, const std::uint8_t* nums) {
  { rule.Value(nums) } -> std::convertible_to<std::int64_t>;
};

namespace rule_detail {

/// The default selection of a value rule: a set of the values the selected rows name.
template <class TRule>
struct TDefaultValues {
  using TSet = TByteSet;
  static constexpr TKeyWords Words = TKeyWords::Low32;
};
template <class TRule>
requires requires { typename TRule::TValues; }
struct TDefaultValues<TRule> {
  using TSet = typename TRule::TValues;
  static constexpr TKeyWords Words = TRule::Words;
};

template <class TRule>
struct TSelectionOf {
  using Type = typename TDefaultValues<TRule>::TSet;
};
template <class TRule>
requires requires { typename TRule::TSelection; }
struct TSelectionOf<TRule> {
  using Type = typename TRule::TSelection;
};

template <class TRule>
constexpr bool CombinationRows() {
  if constexpr (requires { TRule::CombinationRows; }) {
    return TRule::CombinationRows;
  } else {
    return true;
  }
}

template <class TRule>
constexpr bool TrackFirstRowOnly() {
  if constexpr (requires { TRule::TrackFirstRowOnly; }) {
    return TRule::TrackFirstRowOnly;
  } else {
    return false;
  }
}

template <class TRule>
TRule MakeRule(const TStatList& list, int param) {
  if constexpr (std::is_constructible_v<TRule, const TStatList&, int>) {
    return TRule(list, param);
  } else {
    (void)list;
    (void)param;
    return TRule{};
  }
}

}  // namespace rule_detail

template <class TRule>
using TRuleSelection = typename rule_detail::TSelectionOf<TRule>::Type;

/// Everything a rule-made method does except what depends on its base class (graph, mask letters).
template <class TBase, class TRule>
class TRuleStatCore : public TPreparedPassStat<TRuleStatCore<TBase, TRule>, TBase, TRuleSelection<TRule>> {
  using TPass = TPreparedPassStat<TRuleStatCore<TBase, TRule>, TBase, TRuleSelection<TRule>>;

 public:
  using TSelection = TRuleSelection<TRule>;

  TRuleStatCore(const TStatClass& statClass, const TStatList& list, int param)
      : TPass(statClass, list, param), FRule(rule_detail::MakeRule<TRule>(list, param)) {}

  void InitRows(int last, TStatRowSet& rows) override {
    if constexpr (requires(TStatRowSet & r) { FRule.Prefill(std::declval<const TRuleStep&>(), r); }) {
      TCustomStat::InitRows(last, rows);
      FRule.Prefill(TRuleStep{*this, last, last, false, nullptr}, rows);
    } else if constexpr (requires(TStatRowSet & r) { FRule.Prefill(r); }) {
      TCustomStat::InitRows(last, rows);
      FRule.Prefill(rows);
    } else {
      TBase::InitRows(last, rows);
    }
  }
  void AddDrawRows(int index, TDrawWalk& walk) override {
    this->BeginDrawRow(index, walk.Last, walk.Sorted);
    bool first = true;
    const auto emit = [&](const TStatKey& key) {
      this->Row.Key = key;
      walk.Rows.Merge(this->Row, first || !rule_detail::TrackFirstRowOnly<TRule>());
      first = false;
    };
    if constexpr (requires { FRule.ForEachDrawKey(std::declval<const TRuleStep&>(), emit); }) {
      FRule.ForEachDrawKey(TRuleStep{*this, index, walk.Last, walk.Sorted, &walk}, emit);
    } else {
      ForEachKey(this->CurrentDraw.Nums, emit);
    }
  }
  void AddCombinationRows(const TCombRec& comb, TStatRowSet& rows) override {
    TCustomStat::AddCombinationRows(comb, rows);
    if constexpr (rule_detail::CombinationRows<TRule>()) {
      ForEachKey(comb.Nums, [&](const TStatKey& key) {
        this->Row.Key = key;
        rows.Merge(this->Row, false);
      });
    }
  }
  void CountCombinations(std::span<const TCombRec> combs, TFullSetCounts& counts) override {
    // Every combination row counts one.
    if constexpr (rule_detail::CombinationRows<TRule>()) {
      for (const TCombRec& comb : combs) ForEachKey(comb.Nums, [&](const TStatKey& key) { counts.Add(key); });
      counts.FlushWhenFull();
    }
  }
  std::string ValueText(const TStatDrawRec& row) const override {
    if constexpr (requires { FRule.Text(row); }) {
      return FRule.Text(row);
    } else {
      return TBase::ValueText(row);
    }
  }
  int ParseValue(std::string_view text) const override {
    if constexpr (requires { FRule.Parse(text); }) {
      return FRule.Parse(text);
    } else {
      return TBase::ParseValue(text);
    }
  }

  // The filter side, read by TPreparedPassStat.
  TSelection Select(const TPassContext& pass) const {
    if constexpr (requires { typename TRule::TSelection; }) {
      return FRule.Select(TRulePass{pass, *this});
    } else {
      using TValues = rule_detail::TDefaultValues<TRule>;
      return SelectedValues<typename TValues::TSet>(pass.Selected, TValues::Words);
    }
  }
  bool Test(const TSelection& selection, const std::uint8_t* nums) const {
    if constexpr (requires { typename TRule::TSelection; }) {
      return FRule.Test(selection, nums);
    } else {
      return selection.Has(static_cast<std::int32_t>(FRule.Value(nums)));
    }
  }
  std::optional<std::uint64_t> HeldNumbers(const TPassContext& pass) override {
    if constexpr (requires(const TSelection& selection) { FRule.HeldNumbers(selection); }) {
      return FRule.HeldNumbers(Select(pass));
    } else {
      return std::nullopt;
    }
  }
  auto Prefix(const TSelection& selection, const std::uint8_t* nums) const requires requires(const TRule& rule) {
    rule.Prefix(selection, nums);
  }
  { return FRule.Prefix(selection, nums); }
  template <class TPrefix>
  bool TestLast(const TSelection& selection, const TPrefix& prefix, const std::uint8_t* nums) const requires
      requires(const TRule& rule) {
    rule.TestLast(selection, prefix, nums);
  }
  { return FRule.TestLast(selection, prefix, nums); }

 protected:
  const TRule& Rule() const { return FRule; }

  /// The graph value of six numbers standing in for draw index.
  int GraphValueOf(const std::uint8_t* nums, int index, int last, bool sorted) const {
    if constexpr (requires { FRule.GraphValue(nums, std::declval<const TRuleStep&>()); }) {
      return FRule.GraphValue(nums, TRuleStep{*this, index, last, sorted, nullptr});
    } else if constexpr (requires { FRule.GraphValue(nums); }) {
      return FRule.GraphValue(nums);
    } else {
      return static_cast<int>(FRule.Value(nums));
    }
  }

 private:
  template <class TEmit>
  void ForEachKey(const std::uint8_t* nums, TEmit&& emit) const {
    if constexpr (HasValueRule<TRule>) {
      const auto value = static_cast<std::uint32_t>(FRule.Value(nums));
      emit(TStatKey{static_cast<std::uint16_t>(value & 0xFFFF), static_cast<std::uint16_t>(value >> 16), 0, 0});
    } else {
      FRule.ForEachKey(nums, emit);
    }
  }

  TRule FRule;
};

/// A method of base TBase made of TRule (see above).
template <class TBase, class TRule>
class TRuleStat : public TRuleStatCore<TBase, TRule> {
 public:
  using TRuleStatCore<TBase, TRule>::TRuleStatCore;
};

/// A graph method: its graph value from the rule.
template <class TBase, class TRule>
requires std::is_base_of_v<TCustomGraphStat, TBase>
class TRuleStat<TBase, TRule> : public TRuleStatCore<TBase, TRule> {
 public:
  using TRuleStatCore<TBase, TRule>::TRuleStatCore;
  int CombinationValue(const TCombRec& comb, int index, int last, bool sorted) override {
    return this->GraphValueOf(comb.Nums, index, last, sorted);
  }
};

/// A mask method: its letters from the rule.
template <class TRule>
class TRuleStat<TCustomMaskStat, TRule> : public TRuleStatCore<TCustomMaskStat, TRule> {
 public:
  using TRuleStatCore<TCustomMaskStat, TRule>::TRuleStatCore;
  std::string ClearLetter() const override { return TRule::ClearLetter; }
  std::string SetLetter() const override { return TRule::SetLetter; }
};

}  // namespace numvex
