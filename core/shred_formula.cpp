// Shredding formulas: compiling the text and evaluating it on exact fractions.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shred_formula.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <type_traits>
#include <utility>

namespace numvex {

namespace {

// Signed and unsigned 128-bit integers, a GCC and Clang extension, carry the wide evaluation that
// runs when 64-bit arithmetic overflows, and the magnitudes it needs.
__extension__ typedef __int128 TWideInt;
__extension__ typedef unsigned __int128 TWideUnsigned;

// StackDepth counts pops by the ranges Add..Divide and AddWhole..MultiplyWhole, so these codes
// must keep their order; Negate and the three variable forms leave the number of pending values
// unchanged.
enum TOpCode : std::uint8_t {
  PushVariable,
  PushNumber,
  Add,
  Subtract,
  Multiply,
  Divide,
  Negate,
  // Both operands are whole numbers.
  AddWhole,
  SubtractWhole,
  MultiplyWhole,
  // The same with a variable as the right operand.
  AddVariable,
  SubtractVariable,
  MultiplyVariable,
};

/// Values pending at once never exceed this; deeper formulas are broken.
constexpr int StackSize = 4 * ShredFormulaMaxNesting + 8;

// Indexed by the digit count, which the constructor clamps into 1..5, so the index stays inside
// the table.
constexpr std::array<std::uint32_t, ShredDigitsMax + 1> PowersOfTen = {1, 10, 100, 1000, 10000, 100000};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// The draw a variable letter reads (0 n, 1 p, 2 t), or −1.
int SetOfLetter(char c) {
  switch (c) {
    case 'n':
    case 'N':
      return 0;
    case 'p':
    case 'P':
      return 1;
    case 't':
    case 'T':
      return 2;
    default:
      return -1;
  }
}

/// A variable starts at i: a letter n, p or t and a digit 1..6.
bool IsVariableAt(std::string_view text, std::size_t i) {
  // The bound check makes sure the digit after the letter exists; the digit '1'..'6' later becomes
  // position 0..5.
  return i + 1 < text.size() && SetOfLetter(text[i]) >= 0 && text[i + 1] >= '1' && text[i + 1] <= '6';
}

/// How an evaluation ended: a value, an arithmetic fault (the value is 0), or a number too large for
/// the integers used (the wide evaluation then tries).
enum class TStatus { Ok, Fault, Overflow };

/// An exact fraction with a positive denominator.
template <class TInt>
struct TFraction {
  TInt Num;
  TInt Den;
};

// Adds or subtracts b into a. Equal denominators add the numerators alone; otherwise the cross
// products give, for 1/2 + 1/3, (1·3 + 1·2)/(2·3) = 5/6. The result is not reduced here, and every
// step reports Overflow instead of wrapping.
template <class TInt>
TStatus AddFractions(TFraction<TInt>& a, const TFraction<TInt>& b, bool subtract) {
  TInt right = b.Num;
  // Negating first lets subtraction share the addition path; the negation itself overflows for the
  // lowest value of TInt.
  if (subtract && __builtin_sub_overflow(TInt{0}, b.Num, &right)) return TStatus::Overflow;
  if (a.Den == b.Den) return __builtin_add_overflow(a.Num, right, &a.Num) ? TStatus::Overflow : TStatus::Ok;
  TInt left = 0;
  if (__builtin_mul_overflow(a.Num, b.Den, &left) || __builtin_mul_overflow(right, a.Den, &right) ||
      __builtin_add_overflow(left, right, &a.Num) || __builtin_mul_overflow(a.Den, b.Den, &a.Den))
    return TStatus::Overflow;
  return TStatus::Ok;
}

// Multiplies numerators and denominators; two positive denominators keep the product positive.
template <class TInt>
TStatus MultiplyFractions(TFraction<TInt>& a, const TFraction<TInt>& b) {
  if (__builtin_mul_overflow(a.Num, b.Num, &a.Num) || __builtin_mul_overflow(a.Den, b.Den, &a.Den))
    return TStatus::Overflow;
  return TStatus::Ok;
}

// A zero divisor is a Fault, which gives the value 0 at once with no wide retry.
template <class TInt>
TStatus DivideFractions(TFraction<TInt>& a, const TFraction<TInt>& b) {
  if (b.Num == 0) return TStatus::Fault;
  if (__builtin_mul_overflow(a.Num, b.Den, &a.Num) || __builtin_mul_overflow(a.Den, b.Num, &a.Den))
    return TStatus::Overflow;
  // A negative divisor leaves a negative denominator, so both signs flip to keep it positive: 1/2
  // ÷ (−3/1) gives 1/−6, stored as −1/6.
  if (a.Den < 0 && (__builtin_sub_overflow(TInt{0}, a.Num, &a.Num) || __builtin_sub_overflow(TInt{0}, a.Den, &a.Den)))
    return TStatus::Overflow;
  return TStatus::Ok;
}

// Computes |v| in the unsigned type of the same width: unsigned subtraction from 0 stays defined
// even for the lowest signed value, whose negation has no signed form.
template <class TInt>
auto Magnitude(TInt v) {
  using TUnsigned = std::conditional_t<sizeof(TInt) == 8, std::uint64_t, TWideUnsigned>;
  return v < 0 ? TUnsigned{0} - static_cast<TUnsigned>(v) : static_cast<TUnsigned>(v);
}

// Euclid's algorithm; with both inputs 0 it returns 0, which Reduce treats like 1.
TWideUnsigned GreatestCommonDivisor(TWideUnsigned a, TWideUnsigned b) {
  while (b != 0) a = std::exchange(b, a % b);
  return a;
}

/// The fraction in lowest terms, so that the wide evaluation grows only as far as the value needs.
void Reduce(TFraction<TWideInt>& f) {
  // Only the wide run reduces; a whole number keeps denominator 1, since its greatest common
  // divisor with 1 is 1.
  const TWideUnsigned g = GreatestCommonDivisor(Magnitude(f.Num), Magnitude(f.Den));
  if (g > 1) {
    f.Num /= static_cast<TWideInt>(g);
    f.Den /= static_cast<TWideInt>(g);
  }
}

/// The decimal digits of a byte into out; returns their count.
int DecimalDigits(std::uint8_t v, char (&out)[3]) {
  // A byte has at most three decimal digits, so the buffer always holds it and the error code
  // needs no check.
  const auto [end, error] = std::to_chars(out, out + 3, v);
  (void)error;
  return static_cast<int>(end - out);
}

/// The exact value of a decimal number whose variables read sets.
template <class TInt>
TStatus NumberValue(const TShredFormula::TNumber& number, const std::uint8_t* const* sets, TFraction<TInt>& value) {
  // Every digit, literal or written by a variable, is appended to one mantissa, and each digit
  // after the point multiplies the scale by 10: "n1.5" with n1 = 5 gives 55/10, and "1.n1" with n1
  // = 25 gives 125/100.
  TInt mantissa = 0;
  TInt scale = 1;
  bool afterDot = false;
  const auto addDigits = [&](const char* digits, int count) {
    for (int i = 0; i < count; ++i) {
      if (__builtin_mul_overflow(mantissa, TInt{10}, &mantissa) ||
          __builtin_add_overflow(mantissa, TInt{digits[i] - '0'}, &mantissa))
        return false;
      if (afterDot && __builtin_mul_overflow(scale, TInt{10}, &scale)) return false;
    }
    return true;
  };
  for (const auto& piece : number.Pieces) {
    bool fits = true;
    if (piece.Dot) {
      afterDot = true;
    } else if (piece.IsVariable) {
      char digits[3];
      // The variable's number is written into the mantissa as its decimal text, so "2n1" with n1 =
      // 12 reads 212.
      fits = addDigits(digits, DecimalDigits(sets[piece.Set][piece.Position], digits));
    } else {
      fits = addDigits(piece.Digits.data(), static_cast<int>(piece.Digits.size()));
    }
    if (!fits) return TStatus::Overflow;
  }
  value = {mantissa, scale};
  return TStatus::Ok;
}

/// Runs the compiled formula over integers of type TInt; the wide run keeps every fraction reduced.
template <class TInt, bool Wide>
TStatus Run(const std::vector<TShredFormula::TOp>& code, const std::vector<TShredFormula::TNumber>& numbers,
            const std::uint8_t* const* sets, TFraction<TInt>& result) {
  // Compile rejects code whose StackDepth exceeds StackSize, so the pushes below stay inside this
  // array.
  TFraction<TInt> stack[StackSize];
  int top = -1;
  const auto variable = [sets](const TShredFormula::TOp& op) { return TInt{sets[op.Set][op.Position]}; };
  for (const auto& op : code) {
    TStatus status = TStatus::Ok;
    switch (op.Code) {
      case PushVariable:
        stack[++top] = {variable(op), 1};
        break;
      case PushNumber: {
        const TShredFormula::TNumber& number = numbers[op.Number];
        // The narrow run reuses the value computed at compile time for a literal number; one that
        // did not fit 64 bits sends the whole evaluation to the wide run, which works it out again
        // from its digits.
        if (!Wide && !number.HasVariable) {
          if (!number.Fits) return TStatus::Overflow;
          stack[++top] = {static_cast<TInt>(number.Num), static_cast<TInt>(number.Den)};
        } else {
          status = NumberValue(number, sets, stack[++top]);
        }
        break;
      }
      case Add:
      case Subtract:
        // A binary step pops the right operand and combines it into the left one, which stays on
        // top.
        --top;
        status = AddFractions(stack[top], stack[top + 1], op.Code == Subtract);
        break;
      case Multiply:
        --top;
        status = MultiplyFractions(stack[top], stack[top + 1]);
        break;
      case Divide:
        --top;
        status = DivideFractions(stack[top], stack[top + 1]);
        break;
      case Negate:
        if (__builtin_sub_overflow(TInt{0}, stack[top].Num, &stack[top].Num)) status = TStatus::Overflow;
        break;
      // The compiler marks a value whole only when its denominator is 1, so these steps touch
      // numerators alone.
      case AddWhole:
        --top;
        if (__builtin_add_overflow(stack[top].Num, stack[top + 1].Num, &stack[top].Num)) status = TStatus::Overflow;
        break;
      case SubtractWhole:
        --top;
        if (__builtin_sub_overflow(stack[top].Num, stack[top + 1].Num, &stack[top].Num)) status = TStatus::Overflow;
        break;
      case MultiplyWhole:
        --top;
        if (__builtin_mul_overflow(stack[top].Num, stack[top + 1].Num, &stack[top].Num)) status = TStatus::Overflow;
        break;
      // The variable forms take their right operand straight from the op, which EmitBinary rewrote
      // from a PushVariable, so nothing is pushed or popped.
      case AddVariable:
        if (__builtin_add_overflow(stack[top].Num, variable(op), &stack[top].Num)) status = TStatus::Overflow;
        break;
      case SubtractVariable:
        if (__builtin_sub_overflow(stack[top].Num, variable(op), &stack[top].Num)) status = TStatus::Overflow;
        break;
      case MultiplyVariable:
        if (__builtin_mul_overflow(stack[top].Num, variable(op), &stack[top].Num)) status = TStatus::Overflow;
        break;
      default:
        return TStatus::Fault;
    }
    if (status != TStatus::Ok) return status;
    if constexpr (Wide) Reduce(stack[top]);
  }
  // The compiler accepts only code that leaves exactly one value, so the result is the bottom of
  // the stack.
  result = stack[0];
  return TStatus::Ok;
}

/// The integer part of frac(|x|) × 10^digits; false when the product does not fit.
template <class TInt>
bool FractionDigits(const TFraction<TInt>& x, int digits, std::uint32_t& value) {
  // Returns floor((|num| mod den) × 10^digits / den): 21/20 with two digits gives 1 × 100 / 20 =
  // 5. The result is below 10^digits because the remainder is below den, so it fits 32 bits.
  const auto den = Magnitude(x.Den);
  const auto num = Magnitude(x.Num);
  const std::uint32_t power = PowersOfTen[static_cast<std::size_t>(digits)];
  constexpr auto Max32 = std::numeric_limits<std::uint32_t>::max();
  // When both parts fit 32 bits the remainder does too; its product with the power may not (up to
  // about 2^32 × 10^5), so that product is divided in 64 bits.
  if (den <= Max32 && num <= Max32) {
    // Small fractions, the common case, take the quicker 32-bit division where it is enough.
    const auto rest = static_cast<std::uint32_t>(num) % static_cast<std::uint32_t>(den);
    const std::uint64_t scaled = std::uint64_t{rest} * power;
    value = scaled <= Max32 ? static_cast<std::uint32_t>(scaled) / static_cast<std::uint32_t>(den)
                            : static_cast<std::uint32_t>(scaled / den);
    return true;
  }
  // Only the wide run can reach here with a remainder over 64 bits; the check keeps the 64-bit
  // product from wrapping.
  const auto rest = num % den;
  if (rest <= std::numeric_limits<std::uint64_t>::max() / power) {
    // The usual case: 64-bit arithmetic is enough.
    value = static_cast<std::uint32_t>(static_cast<std::uint64_t>(rest) * power / den);
    return true;
  }
  TWideUnsigned scaled = 0;
  // A 128-bit product that still overflows yields false, and the caller reports 0.
  if (__builtin_mul_overflow(static_cast<TWideUnsigned>(rest), power, &scaled)) return false;
  value = static_cast<std::uint32_t>(scaled / den);
  return true;
}

/// Recursive descent over the text: expression, term, signed factor, factor; emits postfix code and
/// knows, for every value it leaves, whether it is a whole number.
class TCompiler {
 public:
  // Writes into the caller's code and number vectors, which TShredFormula::Compile clears
  // beforehand.
  TCompiler(std::string_view text, bool allowVariables, std::vector<TShredFormula::TOp>& code,
            std::vector<TShredFormula::TNumber>& numbers)
      : FText(text), FAllowVariables(allowVariables), FCode(code), FNumbers(numbers) {}

  bool Compile() {
    if (!Expression(0)) return false;
    SkipBlanks();
    // Text left unread, such as the second number of "1 2" or a stray ")", makes the formula
    // malformed.
    return FAt == FText.size() && FWhole.size() == 1;
  }

 private:
  bool Expression(int depth) {
    if (!Term(depth)) return false;
    // The loop makes + and − left-associative: "8-3-2" computes (8−3)−2.
    for (char op = Peek(); op == '+' || op == '-'; op = Peek()) {
      ++FAt;
      if (!Term(depth)) return false;
      EmitBinary(op == '+' ? Add : Subtract, op == '+' ? AddWhole : SubtractWhole,
                 op == '+' ? AddVariable : SubtractVariable);
    }
    return true;
  }

  bool Term(int depth) {
    if (!Signed(depth)) return false;
    for (char op = Peek(); op == '*' || op == '/'; op = Peek()) {
      ++FAt;
      if (!Signed(depth)) return false;
      if (op == '*') {
        EmitBinary(Multiply, MultiplyWhole, MultiplyVariable);
      } else {
        // Division has no whole or variable form, so all three codes are the general one and the
        // quotient is never treated as whole, even for 6/3.
        EmitBinary(Divide, Divide, Divide);
        FWhole.back() = false;
      }
    }
    return true;
  }

  bool Signed(int depth) {
    // depth grows with each sign and each parenthesis, so "--5" and "((5))" both count toward the
    // limit.
    if (depth > ShredFormulaMaxNesting) return false;
    const char sign = Peek();
    if (sign != '+' && sign != '-') return Factor(depth);
    ++FAt;
    if (!Signed(depth + 1)) return false;
    // A plus sign emits nothing; a minus negates the value on top without changing whether it is
    // whole.
    if (sign == '-') FCode.push_back({Negate});
    return true;
  }

  bool Factor(int depth) {
    const char c = Peek();
    if (c == '(') {
      ++FAt;
      if (!Expression(depth + 1) || Peek() != ')') return false;
      ++FAt;
      return true;
    }
    // Anything else must be a number; a letter not read as a variable ends the number with no
    // digit seen, so it fails.
    return Number();
  }

  /// Digits, at most one point and variables, with at least one digit or variable.
  bool Number() {
    // Checking a variable before a digit lets "n12" read as n1 followed by the digit 2 (52 when n1
    // = 5).
    SkipBlanks();
    TShredFormula::TNumber number;
    bool digitSeen = false;
    bool dotSeen = false;
    while (FAt < FText.size()) {
      const char c = FText[FAt];
      if (FAllowVariables && IsVariableAt(FText, FAt)) {
        number.Pieces.push_back({true,
                                 false,
                                 static_cast<std::uint8_t>(SetOfLetter(c)),
                                 static_cast<std::uint8_t>(FText[FAt + 1] - '1'),
                                 {}});
        number.HasVariable = true;
        digitSeen = true;
        FAt += 2;
      } else if (IsDigit(c)) {
        // A new digit piece starts after a variable or a point, so the digits around them stay in
        // order.
        if (number.Pieces.empty() || number.Pieces.back().IsVariable || number.Pieces.back().Dot)
          number.Pieces.push_back({});
        number.Pieces.back().Digits += c;
        digitSeen = true;
        ++FAt;
      } else if (c == '.') {
        if (dotSeen) return false;
        dotSeen = true;
        number.Pieces.push_back({false, true, 0, 0, {}});
        ++FAt;
      } else {
        break;
      }
    }
    // A lone point, or an empty operand such as the end of "3+", fails here.
    if (!digitSeen) return false;
    // A number that is exactly one variable is pushed as such so EmitBinary and Fold can treat it
    // as a variable.
    if (number.Pieces.size() == 1 && number.Pieces[0].IsVariable) {
      Push({PushVariable, number.Pieces[0].Set, number.Pieces[0].Position, 0}, true);
      return true;
    }
    if (!number.HasVariable) {
      TFraction<std::int64_t> value{};
      // NumberValue gets no sets, which suffices as no piece is a variable; a value over 64 bits
      // leaves Fits false and is worked out again in the wide run.
      number.Fits = NumberValue(number, nullptr, value) == TStatus::Ok;
      number.Num = value.Num;
      number.Den = value.Den;
    }
    // Op indexes are 16 bits, so one more number past that limit makes the formula malformed.
    if (FNumbers.size() > std::numeric_limits<std::uint16_t>::max()) return false;
    FNumbers.push_back(std::move(number));
    // A number with a point is not whole even when it has no fraction digits, as in "5.".
    Push({PushNumber, 0, 0, static_cast<std::uint16_t>(FNumbers.size() - 1)}, !dotSeen);
    return true;
  }

  void Push(const TShredFormula::TOp& op, bool whole) {
    FCode.push_back(op);
    FWhole.push_back(whole);
  }

  /// A binary operation on the two values on top; a whole variable on the right merges into it.
  void EmitBinary(std::uint8_t general, std::uint8_t whole, std::uint8_t withVariable) {
    // The flags of the two operands merge into one for the result, matching the one value popped.
    const bool bothWhole = FWhole[FWhole.size() - 1] && FWhole[FWhole.size() - 2];
    FWhole.pop_back();
    FWhole.back() = bothWhole;
    // When the right operand's code ends in PushVariable, that push is the whole operand, since
    // every longer operand ends with an operator; the push turns into the merged form, keeping its
    // Set and Position.
    if (bothWhole && withVariable != general && FCode.back().Code == PushVariable) {
      FCode.back().Code = withVariable;
      return;
    }
    FCode.push_back({bothWhole ? whole : general});
  }

  char Peek() {
    SkipBlanks();
    // The zero character at the end matches no operator or digit, so the loops stop there.
    return FAt < FText.size() ? FText[FAt] : '\0';
  }
  void SkipBlanks() {
    while (FAt < FText.size() && IsBlank(FText[FAt])) ++FAt;
  }

  std::string_view FText;
  bool FAllowVariables;
  std::vector<TShredFormula::TOp>& FCode;
  std::vector<TShredFormula::TNumber>& FNumbers;
  std::vector<bool> FWhole;  ///< per value pending, whether it is a whole number
  std::size_t FAt = 0;
};

/// The deepest the stack of pending values grows while code runs.
int StackDepth(const std::vector<TShredFormula::TOp>& code) {
  // Follows the pushes and pops of each op as Run does; merged variable forms and Negate leave the
  // depth as it is.
  int depth = 0;
  int deepest = 0;
  for (const auto& op : code) {
    if (op.Code == PushVariable || op.Code == PushNumber) ++depth;
    if (op.Code >= Add && op.Code <= Divide) --depth;
    if (op.Code >= AddWhole && op.Code <= MultiplyWhole) --depth;
    deepest = std::max(deepest, depth);
  }
  return deepest;
}

/// Folded sums never reach this in magnitude, nor does any step of the evaluation they stand for:
/// the 64-bit evaluation then cannot overflow.
constexpr TWideInt FoldLimit = TWideInt{1} << 62;
/// The largest value of a variable: a number of a draw is a byte.
constexpr TWideInt VariableMax = 255;
constexpr int VariableCount = TShredFormula::VariableCount;

/// A whole sum while folding: the constant, the factor of each variable (n1..n6, p1..p6, t1..t6) and
/// a bound of the magnitude of every value the steps that built it reach. The sum itself never
/// exceeds the bound either (by induction over the steps).
struct TFoldingSum {
  // Example: "3*n1+7" folds to Constant 7 and factor 3 for n1, with Bound 3·255 + 7 = 772.
  TWideInt Constant = 0;
  std::array<TWideInt, VariableCount> Factors{};
  TWideInt Bound = 0;

  bool IsConstant() const {
    return std::all_of(Factors.begin(), Factors.end(), [](TWideInt f) { return f == 0; });
  }
  void Scale(TWideInt by) {
    Constant *= by;
    for (TWideInt& factor : Factors) factor *= by;
  }
};

TFoldingSum VariableSum(std::uint8_t set, std::uint8_t position) {
  TFoldingSum sum;
  // The factor index set·6 + position is the one Narrowed splits back with /6 and %6.
  sum.Factors[static_cast<std::size_t>(set * 6 + position)] = 1;
  sum.Bound = VariableMax;
  return sum;
}

/// a + b, or a − b; false when the bound grows too large.
bool AddSums(TFoldingSum& a, const TFoldingSum& b, bool subtract) {
  // A difference needs the same bound as a sum, since |a − b| ≤ |a| + |b|.
  const TWideInt sign = subtract ? -1 : 1;
  a.Constant += sign * b.Constant;
  for (std::size_t i = 0; i < a.Factors.size(); ++i) a.Factors[i] += sign * b.Factors[i];
  a.Bound += b.Bound;
  return a.Bound < FoldLimit;
}

/// a × b when one of them is a constant; false otherwise or when the bound grows too large.
bool MultiplySums(TFoldingSum& a, const TFoldingSum& b) {
  const TWideInt bound = a.Bound * b.Bound;  // both below 2^62: no overflow of 128 bits
  // A product of two sums that both hold variables is not linear, so the formula then stays
  // unfolded and is evaluated step by step.
  if (b.IsConstant()) {
    a.Scale(b.Constant);
  } else if (a.IsConstant()) {
    const TWideInt by = a.Constant;
    a = b;
    a.Scale(by);
  } else {
    return false;
  }
  a.Bound = bound;
  return a.Bound < FoldLimit;
}

TShredFormula::TLinearSum Narrowed(const TFoldingSum& sum) {
  // Only variables with a nonzero factor become terms, at most VariableCount of them, so SumValue
  // visits no others.
  TShredFormula::TLinearSum linear;
  linear.Constant = static_cast<std::int64_t>(sum.Constant);
  for (std::size_t i = 0; i < sum.Factors.size(); ++i) {
    if (sum.Factors[i] == 0) continue;
    linear.Terms[linear.TermCount++] = {static_cast<std::uint8_t>(i / 6), static_cast<std::uint8_t>(i % 6),
                                        static_cast<std::int64_t>(sum.Factors[i])};
  }
  return linear;
}

// Adds factor × number for each term to the constant.
std::int64_t SumValue(const TShredFormula::TLinearSum& sum, const std::uint8_t* const* sets) {
  std::int64_t value = sum.Constant;
  for (int i = 0; i < sum.TermCount; ++i) {
    const auto& term = sum.Terms[i];
    value += term.Factor * sets[term.Set][term.Position];
  }
  return value;
}

}  // namespace

TShredFormula::TShredFormula() = default;
TShredFormula::~TShredFormula() = default;
TShredFormula::TShredFormula(const TShredFormula&) = default;
TShredFormula& TShredFormula::operator=(const TShredFormula&) = default;
TShredFormula::TShredFormula(TShredFormula&&) noexcept = default;
TShredFormula& TShredFormula::operator=(TShredFormula&&) noexcept = default;

// Text over ShredFormulaMaxLength returns with FBroken left true, so every value is 0.
TShredFormula::TShredFormula(std::string_view text, int digits)
    : FText(text), FDigits(std::clamp(digits, ShredDigitsMin, ShredDigitsMax)) {
  if (text.size() > ShredFormulaMaxLength) return;
  // A variable right after a letter n, p or t, as in "pn1", means the text changes with the
  // numbers, so nothing is compiled here and each value substitutes first.
  for (std::size_t i = 1; i < text.size(); ++i)
    if (IsVariableAt(text, i) && SetOfLetter(text[i - 1]) >= 0) FSubstitutes = true;
  FBroken = FSubstitutes ? false : !Compile(text, true);
  if (!FBroken && !FSubstitutes) Fold();
}

// Example: "(n1+n2)/3" compiles to PushVariable n1, AddVariable n2, PushNumber 3, Divide, and
// folds to numerator n1 + n2 over denominator 3. Any other shape returns early with FFolded still
// false, leaving the work to StepValue.
void TShredFormula::Fold() {
  // Only whole steps on variables and whole constants, with at most a division as the last step.
  std::vector<TFoldingSum> stack;
  for (std::size_t at = 0; at < FCode.size(); ++at) {
    const TOp& op = FCode[at];
    bool fits = true;
    switch (op.Code) {
      case PushVariable:
        stack.push_back(VariableSum(op.Set, op.Position));
        break;
      case PushNumber: {
        const TNumber& number = FNumbers[op.Number];
        // A number with a variable, a fraction part or more than 64 bits cannot be a whole
        // constant of the sum.
        if (number.HasVariable || !number.Fits || number.Den != 1) return;
        TFoldingSum constant;
        constant.Constant = number.Num;
        constant.Bound = number.Num;
        stack.push_back(constant);
        fits = constant.Bound < FoldLimit;
        break;
      }
      case Add:
      case AddWhole:
      case Subtract:
      case SubtractWhole: {
        const TFoldingSum right = stack.back();
        stack.pop_back();
        fits = AddSums(stack.back(), right, op.Code == Subtract || op.Code == SubtractWhole);
        break;
      }
      case AddVariable:
      case SubtractVariable:
        fits = AddSums(stack.back(), VariableSum(op.Set, op.Position), op.Code == SubtractVariable);
        break;
      case Multiply:
      case MultiplyWhole: {
        const TFoldingSum right = stack.back();
        stack.pop_back();
        fits = MultiplySums(stack.back(), right);
        break;
      }
      case MultiplyVariable:
        fits = MultiplySums(stack.back(), VariableSum(op.Set, op.Position));
        break;
      case Negate:
        stack.back().Scale(-1);
        break;
      case Divide:
        // A division anywhere but the last step would leave a fraction inside a sum.
        if (at + 1 != FCode.size()) return;
        FDenominator = Narrowed(stack.back());
        stack.pop_back();
        FNumerator = Narrowed(stack.back());
        FFolded = true;
        return;
      default:
        return;
    }
    if (!fits) return;
  }
  if (stack.size() != 1) return;
  FNumerator = Narrowed(stack.back());
  // A formula without division gets the constant denominator 1.
  FDenominator = {};
  FDenominator.Constant = 1;
  FFolded = true;
}

bool TShredFormula::Compile(std::string_view text, bool allowVariables) {
  // Clearing lets a formula compile again, as ValueBySubstitution does with fresh text.
  FCode.clear();
  FNumbers.clear();
  TCompiler compiler(text, allowVariables, FCode, FNumbers);
  // The depth check keeps Run's fixed stack from being overrun.
  return compiler.Compile() && StackDepth(FCode) <= StackSize;
}

std::uint32_t TShredFormula::Value(const std::uint8_t* n, const std::uint8_t* p, const std::uint8_t* t) const {
  if (!FFolded) return StepValue(n, p, t);
  const std::uint8_t* const sets[3] = {n, p, t};
  TFraction<std::int64_t> x{SumValue(FNumerator, sets), SumValue(FDenominator, sets)};
  // A zero denominator is a division by zero and gives 0, as the step-by-step run does.
  if (x.Den == 0) return 0;
  // Fold keeps every sum below 2^62 in magnitude, so negating both parts fits 64 bits.
  if (x.Den < 0) x = {-x.Num, -x.Den};
  std::uint32_t value = 0;
  return FractionDigits(x, FDigits, value) ? value : 0;
}

std::uint32_t TShredFormula::StepValue(const std::uint8_t* n, const std::uint8_t* p, const std::uint8_t* t) const {
  if (FBroken) return 0;
  if (FSubstitutes) return ValueBySubstitution(n, p, t);
  const std::uint8_t* const sets[3] = {n, p, t};
  std::uint32_t value = 0;
  TFraction<std::int64_t> narrow{};
  // The 64-bit run comes first; only Overflow falls through to the 128-bit run with reduction, and
  // a Fault gives 0 at once.
  switch (Run<std::int64_t, false>(FCode, FNumbers, sets, narrow)) {
    case TStatus::Ok:
      return FractionDigits(narrow, FDigits, value) ? value : 0;
    case TStatus::Fault:
      return 0;
    case TStatus::Overflow:
      break;
  }
  TFraction<TWideInt> wide{};
  if (Run<TWideInt, true>(FCode, FNumbers, sets, wide) != TStatus::Ok) return 0;
  return FractionDigits(wide, FDigits, value) ? value : 0;
}

std::uint32_t TShredFormula::ValueBySubstitution(const std::uint8_t* n, const std::uint8_t* p,
                                                 const std::uint8_t* t) const {
  // The substituted text is compiled with variables disallowed into a default formula, which
  // starts unfolded, so its Value takes StepValue's narrow-then-wide path.
  TShredFormula literal;
  literal.FDigits = FDigits;
  literal.FBroken = !literal.Compile(SubstituteShredVariables(FText, n, p, t), false);
  return literal.Value(n, p, t);
}

std::uint32_t ShredValue(const std::uint8_t* n, const std::uint8_t* p, const std::uint8_t* t, int digits,
                         std::string_view formula) {
  // Compiles the text on every call; a TShredFormula kept across many draws compiles once.
  return TShredFormula(formula, digits).Value(n, p, t);
}

std::string SubstituteShredVariables(std::string_view formula, const std::uint8_t* n, const std::uint8_t* p,
                                     const std::uint8_t* t) {
  const std::uint8_t* const sets[3] = {n, p, t};
  std::string text(formula);
  // Position is the outer loop and set the inner, giving the order n1, p1, t1, n2, …; each pass
  // works on the text the earlier ones left, so "pn1" with n1 = 5 first becomes "p5" and is then
  // replaced by p5's number in the pass for position 5.
  for (int position = 0; position < 6; ++position) {
    for (int set = 0; set < 3; ++set) {
      const char digit = static_cast<char>('1' + position);
      char digits[3];
      const std::string_view value(digits, static_cast<std::size_t>(DecimalDigits(sets[set][position], digits)));
      std::string replaced;
      replaced.reserve(text.size());
      for (std::size_t i = 0; i < text.size(); ++i) {
        // A letter of the set in either case and the position's digit make a match; ++i then skips
        // the digit.
        const bool match = i + 1 < text.size() && SetOfLetter(text[i]) == set && text[i + 1] == digit;
        if (match) {
          replaced += value;
          ++i;
        } else {
          replaced += text[i];
        }
      }
      text = std::move(replaced);
    }
  }
  return text;
}

}  // namespace numvex
