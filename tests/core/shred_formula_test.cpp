// Shredding formulas: exact decimals, the variables of three draws, broken texts and their limits.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shred_formula.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace numvex {
namespace {

using TSix = std::array<std::uint8_t, 6>;
constexpr TSix Zeros = {0, 0, 0, 0, 0, 0};
constexpr TSix Ones = {1, 1, 1, 1, 1, 1};

std::uint32_t ValueOf(const std::string& formula, const TSix& n, int digits, const TSix& p = Zeros,
                      const TSix& t = Zeros) {
  return ShredValue(n.data(), p.data(), t.data(), digits, formula);
}

struct TValueCase {
  const char* Formula;
  TSix N;
  TSix P;
  TSix T;
  int Digits;
  std::uint32_t Expected;  ///< from exact fractions, worked out independently
};

const TValueCase ValueCases[] = {
    // The worked example: 40 / 115 = 0.347826…
    {"(n1+n2+n3)/(n4+n5+n6)", {5, 12, 23, 31, 40, 44}, Zeros, Zeros, 2, 34},
    {"(n1+n2+n3)/(n4+n5+n6)", {5, 12, 23, 31, 40, 44}, Zeros, Zeros, 3, 347},
    // 21/20 = 1.05 exactly: binary floating point would give 4.
    {"(n1+n2+n3)/(n4+n5+n6)", {1, 5, 15, 2, 8, 10}, Zeros, Zeros, 2, 5},
    {"(n1+n2+n3)/(n4+n5+n6)", {1, 5, 15, 2, 8, 10}, Zeros, Zeros, 5, 5000},
    {"0.1+0.2", Ones, Zeros, Zeros, 1, 3},
    {"2/3", Ones, Zeros, Zeros, 5, 66666},
    // A whole number gives 0; a negative value is shredded by its absolute value.
    {"n1+n2", {5, 12, 23, 31, 40, 44}, Zeros, Zeros, 2, 0},
    {"(n1-n2)/n3", {1, 12, 4, 1, 1, 1}, Zeros, Zeros, 2, 75},
    // Letters in any case; p and t read the draws before.
    {"N1/N2*T3-p4", {7, 9, 1, 1, 1, 1}, {1, 1, 1, 9, 1, 1}, {2, 2, 6, 2, 2, 2}, 4, 3333},
    {"p1/t1", Ones, {22, 1, 1, 1, 1, 1}, {7, 1, 1, 1, 1, 1}, 5, 14285},
    // A variable writes its digits into the text: 25/7, 5.5 × 3, 0.5 + 1/3, 1234/9.
    {"2n1/7", {5, 1, 1, 1, 1, 1}, Zeros, Zeros, 2, 57},
    {"n1.5*3", {5, 1, 1, 1, 1, 1}, Zeros, Zeros, 1, 5},
    {".5+n2/3", {5, 1, 1, 1, 1, 1}, Zeros, Zeros, 3, 833},
    {"n1n2/9", {12, 34, 1, 1, 1, 1}, Zeros, Zeros, 4, 1111},
    // Signs, blanks and nested parentheses.
    {" -(-n6)/((n5))/ +n4 ", {1, 2, 3, 17, 29, 41}, Zeros, Zeros, 5, 8316},
    {"n6/n5/n4", {49, 48, 47, 46, 45, 44}, Zeros, Zeros, 5, 2125},
    // Beyond 64 bits: the exact wide evaluation takes over.
    {"n1/n2*10000000000000000000000/10000000000000000000000", {21, 20, 1, 1, 1, 1}, Zeros, Zeros, 2, 5},
    {"(n1+n2+n3)/(n4+n5+n6) * 1.0000000000000000000000000001", {1, 5, 15, 2, 8, 10}, Zeros, Zeros, 5, 5000},
    {"1/n1/n2/n3/n4/n5/n6/p1/p2/p3/p4/p5/p6*n1*n2*n3*n4*n5*n6*p1*p2*p3*p4*p5*p6/7",
     {49, 48, 47, 46, 45, 44},
     {43, 41, 37, 31, 29, 23},
     Zeros,
     5,
     14285},
    // Digits outside 1..5 are brought into it.
    {"2/3", Ones, Zeros, Zeros, 0, 6},
    {"2/3", Ones, Zeros, Zeros, 9, 66666},
};

TEST(ShredValue, ExactDecimalsOfTheFormula) {
  for (const auto& c : ValueCases)
    EXPECT_EQ(ShredValue(c.N.data(), c.P.data(), c.T.data(), c.Digits, c.Formula), c.Expected) << c.Formula;
}

TEST(ShredValue, BrokenFormulasGiveZero) {
  const TSix n = {5, 12, 23, 31, 40, 44};
  const std::string nested =
      std::string(ShredFormulaMaxNesting + 1, '(') + "1/3" + std::string(ShredFormulaMaxNesting + 1, ')');
  const std::string deepEnough =
      std::string(ShredFormulaMaxNesting, '(') + "1/3" + std::string(ShredFormulaMaxNesting, ')');
  std::string tooLong = "1/3";
  while (tooLong.size() <= ShredFormulaMaxLength) tooLong += "+0";
  for (const std::string& formula :
       {std::string(""), std::string("   "), std::string("(n1+n2"), std::string("n1+n2)"), std::string("n1+"),
        std::string("n1 n2/7"), std::string("1..2/7"), std::string("n7/3"), std::string("n0/3"),
        std::string("n1/(n2-n2)"), std::string("1/0"), std::string("sin(n1)/7"), std::string("n1^2/7"),
        std::string("n1,5/7"), std::string("n1/3;"), std::string("."), nested, tooLong,
        std::string("1") + std::string(40, '0') + "/3*n1"}) {
    TShredFormula compiled(formula, 2);
    EXPECT_EQ(compiled.Value(n.data(), Zeros.data(), Zeros.data()), 0u) << formula;
  }
  EXPECT_TRUE(TShredFormula("n7/3", 2).Broken());
  EXPECT_FALSE(TShredFormula("n1/(n2-n2)", 2).Broken());  // broken only for these numbers
  EXPECT_EQ(ValueOf(deepEnough, n, 2), 33u);
  EXPECT_EQ(ValueOf("-(" + std::string(ShredFormulaMaxNesting - 2, '-') + "1)/3", n, 2), 33u);
  EXPECT_EQ(ValueOf("p1/(p2+1)", n, 2), 0u);  // empty previous draws read as zeros
}

TEST(ShredValue, TextIsReplacedInOrderWithoutRegardToLetterCase) {
  const TSix n = {5, 12, 23, 31, 40, 44};
  const TSix p = {4, 7, 1, 2, 3, 9};
  const TSix t = {1, 2, 3, 4, 5, 6};
  EXPECT_EQ(SubstituteShredVariables("(N1+p2)/T3 + n12 + n7", n.data(), p.data(), t.data()), "(5+7)/3 + 52 + n7");
  // With n1 = 5, "pn1" becomes "p5", whose turn comes later: it reads the draw before (3/7).
  EXPECT_EQ(ValueOf("pn1/7", n, 2, p, t), 42u);
  // With n1 = 12, "pn1" becomes "p12"; p1 comes after n1 and gives "42" (42/7 = 6).
  EXPECT_EQ(ValueOf("pn1/7", {12, 1, 1, 1, 1, 1}, 2, p, t), 0u);
  EXPECT_EQ(ValueOf("pn1/9", {12, 1, 1, 1, 1, 1}, 2, p, t), 66u);
  // t1 = 1 makes "n1" after n1's turn: the text stays malformed.
  EXPECT_EQ(ValueOf("nt1/7", n, 2, p, t), 0u);
}

/// A random formula over the grammar, with variables glued to digits and points now and then.
std::string RandomFormula(std::mt19937& random, int depth) {
  const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const auto atom = [&]() -> std::string {
    static const char* const Atoms[] = {"n1", "n2", "n3",  "n4",  "n5",   "n6",   "p1",  "p4", "t2", "t6",
                                        "7",  "13", "0.5", "2n1", "n2.5", "n3n4", ".25", "N5", "P6", "T1"};
    return Atoms[pick(static_cast<int>(std::size(Atoms)))];
  };
  std::string formula;
  if (depth == 0 || pick(3) == 0) {
    if (pick(6) == 0) formula += '-';
    formula += atom();
    return formula;
  }
  static const char* const Ops[] = {"+", "-", "*", "/", "/"};
  const bool parenthesised = pick(2) == 0;
  formula += RandomFormula(random, depth - 1);
  formula += Ops[pick(5)];
  if (parenthesised) formula += '(';
  formula += RandomFormula(random, depth - 1);
  if (parenthesised) formula += ')';
  return formula;
}

TEST(ShredValue, CompiledFormulaEqualsItsSubstitutedText) {
  std::mt19937 random(2016);
  TSix n{}, p{}, t{};
  for (int i = 0; i < 3000; ++i) {
    const std::string formula = RandomFormula(random, 4);
    const int digits = 1 + i % 5;
    const TShredFormula compiled(formula, digits);
    for (int draw = 0; draw < 4; ++draw) {
      for (auto* set : {&n, &p, &t})
        for (auto& v : *set) v = static_cast<std::uint8_t>(random() % 50);
      const std::string text = SubstituteShredVariables(formula, n.data(), p.data(), t.data());
      EXPECT_EQ(compiled.Value(n.data(), p.data(), t.data()),
                ShredValue(Ones.data(), Ones.data(), Ones.data(), digits, text))
          << formula << " as " << text;
    }
  }
}

/// Formulas of whole sums, one quotient of them at most, are folded; the folded value equals the one
/// worked out step by step for every digit count, on random numbers and on the extremes 0 and 255.
TEST(TShredFormula, FoldedFormulasMatchTheStepByStepValue) {
  struct TFoldCase {
    const char* Formula;
    bool Folded;
  };
  // clang-format off
  const TFoldCase cases[] = {
      {"(n1+n2+n3)/(n4+n5+n6)", true},
      {"(3*n1 - 2*(n2+p1) + 7)/(n6 - n5 - 4*t2)", true},
      {"-(n1+n2)*5/(n3-n4)", true},
      {"- -n1 - +p6*t6 / (n2*3 - 3*n2)", false},        // a division before the last step
      {"(n1-n2)*(0-7)/-(t1*2)", true},
      {"n1+n2*3-p4", true},                              // whole: 0
      {"12/(n1-n2)", true},                              // a division by zero for equal numbers
      {"(n1*1000000000000000 + n2*4611686018427387)/(n3*1000000000000 - n4)", true},
      {"n1*4611686018427387904/n2", false},              // a step may leave 64 bits
      {"(n1*18014398509481983 - n1*18014398509481982)/7", false},
      {"n1*n2/n3", false},                               // a product of two variables
      {"2.5*n1/n2", false},
      {"2n1/n2", false},
      {"1/3", true},
      {"(n1+p1+t1)/(n2+p2+t2)/(n3)", false},
  };
  // clang-format on
  std::mt19937 random(7);
  std::vector<std::array<TSix, 3>> draws = {{Zeros, Zeros, Zeros}, {TSix{255, 255, 255, 255, 255, 255}, Zeros, Zeros}};
  draws.push_back({TSix{255, 0, 255, 0, 255, 0}, TSix{0, 255, 0, 255, 0, 255}, TSix{255, 255, 255, 0, 0, 0}});
  for (int i = 0; i < 300; ++i) {
    std::array<TSix, 3> draw{};
    for (auto& set : draw)
      for (auto& v : set) v = static_cast<std::uint8_t>(i % 2 == 0 ? random() % 50 : random() % 256);
    draws.push_back(draw);
  }
  for (const auto& c : cases) {
    for (int digits = ShredDigitsMin; digits <= ShredDigitsMax; ++digits) {
      const TShredFormula formula(c.Formula, digits);
      EXPECT_EQ(formula.Folded(), c.Folded) << c.Formula;
      for (const auto& [n, p, t] : draws)
        ASSERT_EQ(formula.Value(n.data(), p.data(), t.data()), formula.StepValue(n.data(), p.data(), t.data()))
            << c.Formula << " with " << digits << " digits, n1 = " << int{n[0]};
    }
  }
}

}  // namespace
}  // namespace numvex
