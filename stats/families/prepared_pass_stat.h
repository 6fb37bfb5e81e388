// The filter side shared by the family members whose Matches tests a selection prepared once per pass.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "stats/framework/custom_stat.h"

namespace numvex {

/// A member may also split its test at the sixth number: Prefix(selection, nums) gives what the first
/// five numbers decide, and TestLast(selection, prefix, nums) answers as Test does from that prefix.
/// Ascending lists hold runs of combinations that share their first five numbers, so a pass then
/// looks at those five once per run.
template <class TSelf, class TSelection>
concept SplitsAtLastNumber = requires(const TSelf& self, const TSelection& selection, const std::uint8_t* nums) {
  { self.TestLast(selection, self.Prefix(selection, nums), nums) } -> std::convertible_to<bool>;
};

/// The first five numbers as one word; no such word has its top bits set.
inline std::uint64_t FirstFiveKey(const std::uint8_t* nums) {
  std::uint32_t low = 0;
  std::memcpy(&low, nums, sizeof low);
  return low | std::uint64_t{nums[4]} << 32;
}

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
    if constexpr (SplitsAtLastNumber<TSelf, TSelection>) {
      std::uint64_t prefixKey = ~std::uint64_t{0};
      decltype(self.Prefix(selection, combs->Nums)) prefix{};
      for (std::int64_t i = 0; i < count; ++i) {
        const std::uint64_t key = FirstFiveKey(combs[i].Nums);
        if (key != prefixKey) {
          prefix = self.Prefix(selection, combs[i].Nums);
          prefixKey = key;
        }
        out[kept] = combs[i];
        kept += self.TestLast(selection, prefix, combs[i].Nums) != exclude ? 1 : 0;
      }
      return kept;
    }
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
