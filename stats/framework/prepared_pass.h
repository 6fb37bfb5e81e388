// The filter side of the methods whose Matches tests a selection prepared once per pass.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <bit>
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
/// TSelection Select(const TPassContext& pass) const, the selection of a pass, and
/// bool Test(const TSelection& selection, const std::uint8_t* nums) const, the test of six numbers.
template <class TSelf, class TBase, class TSelection>
class TPreparedPassStat : public TBase {
 public:
  using TBase::TBase;

  bool Matches(const TCombRec& comb, const TPassContext& pass) override {
    if (FPrepared) return Self().Test(FSelection, comb.Nums);
    return Self().Test(Self().Select(pass), comb.Nums);
  }
  void PreparePass(const TPassContext& pass) override {
    FSelection = Self().Select(pass);
    FPrepared = true;
  }
  void FinishPass() override {
    FSelection = TSelection{};
    FPrepared = false;
  }
  std::int64_t FilterBlock(const TCombRec* combs, std::int64_t count, const TPassContext& pass,
                           TCombRec* out) override {
    if (!FPrepared) PreparePass(pass);
    if constexpr (std::is_trivially_copyable_v<TSelection>) {
      const TSelection selection = FSelection;  // a local copy: the stores to out cannot change it
      return Keep(selection, combs, count, pass.Exclude, out);
    } else {
      return Keep(FSelection, combs, count, pass.Exclude, out);
    }
  }
  std::uint64_t KeepWord(const TCombRec* combs, std::uint64_t bits, const TPassContext& pass) override {
    if (!FPrepared) PreparePass(pass);
    return KeepBits(FSelection, combs, bits, pass.Exclude);  // no copy: it is called per word
  }
  bool CanSplitPass() const override { return true; }

 private:
  const TSelf& Self() const { return static_cast<const TSelf&>(*this); }

  std::int64_t Keep(const TSelection& selection, const TCombRec* combs, std::int64_t count, bool exclude,
                    TCombRec* out) const {
    if constexpr (SplitsAtLastNumber<TSelf, TSelection>) return KeepByPrefix(selection, combs, count, exclude, out);
    const TSelf& self = Self();
    std::int64_t kept = 0;
    for (std::int64_t i = 0; i < count; ++i) {
      out[kept] = combs[i];
      kept += self.Test(selection, combs[i].Nums) != exclude ? 1 : 0;
    }
    return kept;
  }

  /// A full word is tested without branches; a sparse one bit by bit.
  std::uint64_t KeepBits(const TSelection& selection, const TCombRec* combs, std::uint64_t bits, bool exclude) const {
    const TSelf& self = Self();
    std::uint64_t kept = 0;
    if (bits == ~std::uint64_t{0}) {
      for (int b = 0; b < 64; ++b) kept |= std::uint64_t{self.Test(selection, combs[b].Nums) != exclude} << b;
      return kept;
    }
    for (std::uint64_t rest = bits; rest != 0; rest &= rest - 1) {
      const int b = std::countr_zero(rest);
      kept |= std::uint64_t{self.Test(selection, combs[b].Nums) != exclude} << b;
    }
    return kept;
  }

  /// A list in no order gains nothing from prefixes: each stretch of the list takes them only when
  /// the stretch before it held runs longer than two on average.
  std::int64_t KeepByPrefix(const TSelection& selection, const TCombRec* combs, std::int64_t count, bool exclude,
                            TCombRec* out) const {
    constexpr std::int64_t Stretch = 4096;
    const TSelf& self = Self();
    std::int64_t kept = 0;
    bool byPrefix = true;
    std::uint64_t prefixKey = ~std::uint64_t{0};
    decltype(self.Prefix(selection, combs->Nums)) prefix{};
    for (std::int64_t start = 0; start < count; start += Stretch) {
      const std::int64_t end = std::min(count, start + Stretch);
      std::int64_t changes = 0;
      for (std::int64_t i = start; i < end; ++i) {
        const std::uint8_t* nums = combs[i].Nums;
        const std::uint64_t key = FirstFiveKey(nums);
        bool passes = false;
        if (!byPrefix) {
          passes = self.Test(selection, nums);
          changes += key != prefixKey ? 1 : 0;
          prefixKey = key;
        } else {
          if (key != prefixKey) {
            prefix = self.Prefix(selection, nums);
            prefixKey = key;
            ++changes;
          }
          passes = self.TestLast(selection, prefix, nums);
        }
        out[kept] = combs[i];
        kept += passes != exclude ? 1 : 0;
      }
      // Back to prefixes the key last seen may not have one: start afresh.
      if (!byPrefix) prefixKey = ~std::uint64_t{0};
      byPrefix = changes * 2 < end - start;
    }
    return kept;
  }

  TSelection FSelection{};
  bool FPrepared = false;
};

}  // namespace numvex
