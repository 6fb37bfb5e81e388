// Shredding formulas: a closed arithmetic over exact decimals and the numbers of a draw and the two before it.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace numvex {

/// The decimals a shredding value keeps: 1..5.
constexpr int ShredDigitsMin = 1;
constexpr int ShredDigitsMax = 5;
/// The longest formula text and the deepest nesting of parentheses and signs a formula may have;
/// a longer or deeper one is broken.
constexpr std::size_t ShredFormulaMaxLength = 1000;
constexpr int ShredFormulaMaxNesting = 32;

/// A shredding formula, compiled once and evaluated exactly. The text holds decimal numbers, + - * /,
/// parentheses, blanks and the variables n1..n6 (the numbers of the draw), p1..p6 (the draw before)
/// and t1..t6 (two draws before), letters in any case. A variable stands for the decimal text of its
/// number written into the formula, so "2n1" with n1 = 5 reads 25 and "n1.5" reads 5.5.
///
/// The value is the integer part of frac(|x|) × 10^digits: the first digits decimals of |x|, without
/// rounding. Arithmetic is done on exact fractions, so 21/20 with two digits gives 5. Malformed text,
/// a division by zero or a number too large for the exact arithmetic gives 0.
class TShredFormula {
 public:
  /// A broken formula: every value is 0.
  TShredFormula();
  /// digits is brought into 1..5.
  TShredFormula(std::string_view text, int digits);
  ~TShredFormula();
  TShredFormula(const TShredFormula&);
  TShredFormula& operator=(const TShredFormula&);
  TShredFormula(TShredFormula&&) noexcept;
  TShredFormula& operator=(TShredFormula&&) noexcept;

  /// The value for the six numbers n of the draw, p of the draw before and t of the one before that.
  std::uint32_t Value(const std::uint8_t* n, const std::uint8_t* p, const std::uint8_t* t) const;
  /// The same value worked out operation by operation, without the folded form.
  std::uint32_t StepValue(const std::uint8_t* n, const std::uint8_t* p, const std::uint8_t* t) const;
  /// The formula is a whole sum of variables times constants, or a quotient of two such sums, small
  /// enough that no step can leave 64 bits: it is evaluated as two folded sums.
  bool Folded() const { return FFolded; }
  /// The text does not compile: every value is 0.
  bool Broken() const { return FBroken; }
  int Digits() const { return FDigits; }

  /// One operation of the compiled formula (postfix).
  struct TOp {
    std::uint8_t Code = 0;
    std::uint8_t Set = 0;       ///< a variable's draw: 0 n, 1 p, 2 t
    std::uint8_t Position = 0;  ///< a variable's position 0..5
    std::uint16_t Number = 0;   ///< a number of the formula
  };
  /// A piece of a decimal number: digits, the decimal point, or a variable writing its digits there.
  struct TPiece {
    bool IsVariable = false;
    bool Dot = false;
    std::uint8_t Set = 0;
    std::uint8_t Position = 0;
    std::string Digits;  ///< literal digits
  };
  /// A decimal number of the text, such as "12.5", "2n1" or "n1.5", with its exact value (numerator
  /// over a power of ten) when no variable writes into it and it fits 64 bits.
  struct TNumber {
    std::vector<TPiece> Pieces;
    bool HasVariable = false;
    bool Fits = false;
    std::int64_t Num = 0;
    std::int64_t Den = 1;
  };
  /// The variables n1..n6, p1..p6, t1..t6.
  static constexpr int VariableCount = 3 * 6;
  /// A constant plus a factor for each variable that has one: a whole part of a folded formula.
  struct TLinearSum {
    struct TTerm {
      std::uint8_t Set = 0;
      std::uint8_t Position = 0;
      std::int64_t Factor = 0;
    };
    std::int64_t Constant = 0;
    int TermCount = 0;
    TTerm Terms[VariableCount];
  };

 private:
  /// Compiles text; false when it is malformed, too deep, or holds a variable where none is allowed.
  bool Compile(std::string_view text, bool allowVariables);
  /// Folds the compiled code into FNumerator / FDenominator when it has that shape.
  void Fold();
  std::uint32_t ValueBySubstitution(const std::uint8_t* n, const std::uint8_t* p, const std::uint8_t* t) const;

  std::vector<TOp> FCode;
  std::vector<TNumber> FNumbers;
  std::string FText;
  int FDigits = 2;
  bool FBroken = true;
  bool FFolded = false;
  TLinearSum FNumerator;
  TLinearSum FDenominator;
  /// A variable follows a letter n, p or t: what the text becomes depends on the numbers (with n1 = 5,
  /// "pn1" becomes "p5", which then reads the draw before), so every value substitutes the text anew.
  bool FSubstitutes = false;
};

/// ShredValue of the program: the formula compiled and evaluated once.
std::uint32_t ShredValue(const std::uint8_t* n, const std::uint8_t* p, const std::uint8_t* t, int digits,
                         std::string_view formula);
/// The formula text with every n1..n6, p1..p6 and t1..t6 (any case) replaced by the decimal text of its
/// number, in the order n1, p1, t1, n2, …, t6: the text the formula stands for.
std::string SubstituteShredVariables(std::string_view formula, const std::uint8_t* n, const std::uint8_t* p,
                                     const std::uint8_t* t);

}  // namespace numvex
