// Bit sets over the full set made without walking it, checked against a walk.
#include "core/full_set_bits.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/comb_enumeration.h"

namespace numvex {
namespace {

std::uint64_t NumbersOf(std::initializer_list<int> numbers) {
  std::uint64_t mask = 0;
  for (int n : numbers) mask |= std::uint64_t{1} << n;
  return mask;
}

TEST(MarkHoldingAny, EqualsTheTestOfEveryCombination) {
  const std::vector<std::uint64_t> cases = {
      0,
      NumbersOf({1}),
      NumbersOf({49}),
      NumbersOf({6, 44}),
      NumbersOf({3, 7, 12, 19, 25, 31, 38, 42, 47}),
      NumbersOf({2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48}),
      ~std::uint64_t{0},  // bits 0 and 50..63 stand for no number
  };
  for (const std::uint64_t numbers : cases) {
    std::vector<std::uint64_t> bits(FullSetWords, 0);
    MarkHoldingAny(numbers, bits);
    std::size_t index = 0;
    std::size_t wrong = 0;
    ForEachCombination([&](const TCombRec& comb) {
      bool holds = false;
      for (const std::uint8_t n : comb.Nums) holds = holds || ((numbers >> n) & 1) != 0;
      const bool marked = ((bits[index / 64] >> (index % 64)) & 1) != 0;
      wrong += marked != holds ? 1 : 0;
      ++index;
    });
    EXPECT_EQ(wrong, 0u) << "numbers " << std::hex << numbers;
    // Nothing past the last combination.
    EXPECT_EQ(bits.back() >> (FullSetSize % 64), 0u);
  }
}

}  // namespace
}  // namespace numvex
