// The filter side shared by the family members whose Matches tests a selection prepared once per pass.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <type_traits>

#include "stats/framework/custom_stat.h"

namespace numvex {

/// Matches and filter passes of a member TSelf over a selection prepared once per pass. TSelf gives
/// TSelection Select(const TStatDrawArray& selected, int last) const, the selection of a pass, and
/// bool Test(const TSelection& selection, const std::uint8_t* nums) const, the test of six numbers.
template <class TSelf, class TBase, class TSelection>
class TPreparedPassStat : public TBase {
 public:
  using TBase::TBase;

  bool Matches(const TCombRec& comb, const TStatDrawArray& selected, int last, bool, bool) override {
    if (FPrepared) return Self().Test(FSelection, comb.Nums);
    return Self().Test(Self().Select(selected, last), comb.Nums);
  }
  void PreparePass(const TStatDrawArray& selected, int last, bool) override {
    FSelection = Self().Select(selected, last);
    FPrepared = true;
  }
  void FinishPass() override {
    FSelection = TSelection{};
    FPrepared = false;
  }
  std::int64_t FilterBlock(const TCombRec* combs, std::int64_t count, const TStatDrawArray& selected, int last,
                           bool sorted, bool exclude, TCombRec* out) override {
    if (!FPrepared) PreparePass(selected, last, sorted);
    if constexpr (std::is_trivially_copyable_v<TSelection>) {
      const TSelection selection = FSelection;  // a local copy: the stores to out cannot change it
      return Keep(selection, combs, count, exclude, out);
    } else {
      return Keep(FSelection, combs, count, exclude, out);
    }
  }
  bool CanSplitPass() const override { return true; }

 private:
  const TSelf& Self() const { return static_cast<const TSelf&>(*this); }

  std::int64_t Keep(const TSelection& selection, const TCombRec* combs, std::int64_t count, bool exclude,
                    TCombRec* out) const {
    const TSelf& self = Self();
    std::int64_t kept = 0;
    for (std::int64_t i = 0; i < count; ++i) {
      out[kept] = combs[i];
      kept += self.Test(selection, combs[i].Nums) != exclude ? 1 : 0;
    }
    return kept;
  }

  TSelection FSelection{};
  bool FPrepared = false;
};

}  // namespace numvex
