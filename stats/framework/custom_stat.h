// The statistic method: the base class TCustomStat, the intermediate bases and the factory of a class.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/NumvexUtils.h"
#include "stats/framework/stat_class.h"
#include "stats/framework/stat_row_set.h"

namespace numvex {

class TFullSetCounts;

/// One run record per value 1..49 (series methods); zeroed before the first draw of an evaluation.
struct TRunRec {
  std::int32_t Count = 0;
  std::int32_t LastDraw = 0;
  std::int32_t Depth = 0;
};
struct TRunState {
  std::array<TRunRec, BallCount> Runs{};
  void Clear() { Runs = {}; }
};

/// A walk over draws (an evaluation, or the search of the next occurrences): what every draw step reads
/// and the state it carries from draw to draw.
struct TDrawWalk {
  int Last = -1;        ///< the window's last draw, the reference of dynamic methods
  bool Sorted = false;  ///< "SortedDraws": the numbers of a draw are taken ascending
  TStatRowSet& Rows;    ///< the rows being merged
  TRunState& RunState;
  TLastValueArray& LastValues;
};

/// What every filter pass hands its method: the selected rows, the window's last draw (the reference
/// of dynamic methods), the "SortedDraws" switch and whether the pass removes what matches.
struct TPassContext {
  const TStatDrawArray& Selected;
  int Last = 0;
  bool Sorted = false;
  bool Exclude = false;
};

/// The base of every statistic method. An instance serves one evaluation, one filter pass, one graph
/// or one full-set build; it reads the archive of the registry and never owns it.
class TCustomStat {
 public:
  TCustomStat(const TStatClass& statClass, const TStatList& list, int param);
  virtual ~TCustomStat();
  TCustomStat(const TCustomStat&) = delete;
  TCustomStat& operator=(const TCustomStat&) = delete;

  const TStatClass& Class() const { return FClass; }
  const TStatList& List() const { return FList; }
  /// A fresh instance of the same class and parameter (another thread's share of a pass).
  std::unique_ptr<TCustomStat> Clone() const { return FClass.Make(FList, Param); }

  /// CaptionOf (Param) of the class.
  virtual std::string Caption() const;
  /// Text of a row's value (the first column of the statistics list).
  virtual std::string ValueText(const TStatDrawRec& row) const = 0;
  /// The text read as a decimal integer; 0 when it is not one.
  virtual int ParseValue(std::string_view text) const;
  /// ParseValue when the class IsNumeric, else 0.
  virtual int ParseNumericValue(std::string_view text) const;
  /// Clears Row; methods with a closed value range add one row per possible value with Count 0.
  virtual void InitRows(int last, TStatRowSet& rows);
  /// CurrentDraw := draw index; for "D" methods ReferenceDraw := draw refIndex.
  virtual void LoadDraws(int index, int refIndex, bool sorted);
  /// Clears Row and sets Row.Count := 1; methods then merge one row per value of the combination.
  virtual void AddCombinationRows(const TCombRec& comb, TStatRowSet& rows);
  /// Counts what AddCombinationRows gives for each of combs (full-set distributions keep only keys and
  /// counts). The default merges the rows; methods whose rows all count one add their keys directly.
  virtual void CountCombinations(std::span<const TCombRec> combs, TFullSetCounts& counts);
  /// Loads the draw and prepares Row (see BeginDrawRow); methods then merge one row per value into walk.Rows.
  virtual void AddDrawRows(int index, TDrawWalk& walk);
  /// Draw number of the first draw from fromIndex on that yields row's key, or −1.
  virtual int NextOccurrence(const TStatDrawRec& row, int fromIndex, int last, bool sorted);
  /// NextOccurrence for many rows at once; fromIndexes[i] belongs to rows[i]. The default walks the
  /// draws once, which is exact when a draw's rows do not depend on the run state or the last values;
  /// methods whose rows do (series, periods) override it to call NextOccurrence per row.
  virtual std::vector<int> NextOccurrences(const TStatDrawArray& rows, const std::vector<int>& fromIndexes, int last,
                                           bool sorted);
  /// True when the combination has one of the selected values.
  virtual bool Matches(const TCombRec& comb, const TPassContext& pass) = 0;

  // Operations added for fast passes; the defaults keep the plain behaviour.

  /// Prepares what Matches needs (selected keys, reference draw) once before a filter pass.
  virtual void PreparePass(const TPassContext& pass);
  /// Drops what PreparePass prepared, after the last Matches of the pass.
  virtual void FinishPass();
  /// Filters count combinations of a prepared pass into out (kept when Matches differs from
  /// pass.Exclude); returns how many were kept. out may be written up to count entries.
  virtual std::int64_t FilterBlock(const TCombRec* combs, std::int64_t count, const TPassContext& pass, TCombRec* out);
  /// Of the combinations combs[b] whose bit b of bits is set, the bits of those a prepared pass keeps
  /// (Matches differs from pass.Exclude); combs[b] is read only for set bits.
  virtual std::uint64_t KeepWord(const TCombRec* combs, std::uint64_t bits, const TPassContext& pass);
  /// When the pass keeps exactly the combinations that hold one of a set of numbers (before
  /// pass.Exclude), that set, bit n for the number n; nothing for any other test. The draws of the pass
  /// are loaded first.
  virtual std::optional<std::uint64_t> HeldNumbers(const TPassContext& pass);
  /// True when several instances of the method may filter parts of one list, or add combination rows,
  /// at the same time (see parallel_split.h).
  virtual bool CanSplitPass() const { return false; }

  /// The draw at index (all zero outside the archive), its numbers ascending when sorted.
  TDrawRec ReadDraw(int index, bool sorted) const;

 protected:
  /// LoadDraws, then Row all zero except LastDraw = PrevDraw = the draw's number,
  /// Depth = last − index + 1 and Count = 1.
  void BeginDrawRow(int index, int last, bool sorted);
  /// Row with key (k0..k3) merged into rows.
  void MergeKey(TStatRowSet& rows, bool trackGaps, std::uint16_t k0, std::uint16_t k1 = 0, std::uint16_t k2 = 0,
                std::uint16_t k3 = 0) {
    Row.Key = {k0, k1, k2, k3};
    rows.Merge(Row, trackGaps);
  }
  /// Row with a 32-bit value over K0 (low half) and K1 merged into rows.
  void MergeValue32(TStatRowSet& rows, bool trackGaps, std::uint32_t value);

 public:
  int Param = 0;
  const TDrawsArray& Draws;
  TDrawRec CurrentDraw;
  TDrawRec ReferenceDraw;
  TStatDrawRec Row;

 private:
  const TStatClass& FClass;
  const TStatList& FList;
};

/// Rows with Count 0 for the keys lo..hi of K0.
void PrefillRange(TStatRowSet& rows, int lo, int hi);
/// A decimal integer with an optional sign and nothing else; 0 otherwise.
int ParseDecimal(std::string_view text);
/// K0 and K1 of a key as one 32-bit number, K0 the low half.
constexpr std::uint32_t KeyLow32(const TStatKey& key) { return key[0] | (std::uint32_t{key[1]} << 16); }
/// K2 and K3 of a key as one 32-bit number, K2 the low half.
constexpr std::uint32_t KeyHigh32(const TStatKey& key) { return key[2] | (std::uint32_t{key[3]} << 16); }

/// Methods with a graph: one numeric value per combination.
class TCustomGraphStat : public TCustomStat {
 public:
  using TCustomStat::TCustomStat;
  std::string ValueText(const TStatDrawRec& row) const override;
  /// The method's single numeric value of a combination that stands in for draw index.
  virtual int CombinationValue(const TCombRec& comb, int index, int last, bool sorted) = 0;
  /// CombinationValue of the six main numbers of draw index.
  virtual int DrawValue(int index, int last, bool sorted);
};

/// Methods whose values are lottery numbers.
class TCustomValuesStat : public TCustomStat {
 public:
  using TCustomStat::TCustomStat;
  std::string ValueText(const TStatDrawRec& row) const override;
};

/// Methods whose values are counts or other small numbers.
class TCustomNumbersStat : public TCustomStat {
 public:
  using TCustomStat::TCustomStat;
  std::string ValueText(const TStatDrawRec& row) const override;
};

/// Counts k of six shown as "k:6−k".
class TCustomRatioStat : public TCustomGraphStat {
 public:
  using TCustomGraphStat::TCustomGraphStat;
  std::string ValueText(const TStatDrawRec& row) const override;
  /// The text before the first ":" as a decimal integer (0 when it is not one).
  int ParseValue(std::string_view text) const override;
};

/// Six-bit masks over the positions of a draw (position 1 = bit 5), stored over K0 and K1.
class TCustomMaskStat : public TCustomStat {
 public:
  using TCustomStat::TCustomStat;
  /// The one-letter texts of a 0 bit and of a 1 bit.
  virtual std::string ClearLetter() const = 0;
  virtual std::string SetLetter() const = 0;
  /// Six letters in position order and the mask in three digits, e.g. "нЧнЧЧн (041)".
  std::string ValueText(const TStatDrawRec& row) const override;
  /// The first six letters of the text, SetLetter giving a 1 bit, the first letter bit 5.
  int ParseValue(std::string_view text) const override;
  /// The 64 masks 0..63 with Count 0.
  void InitRows(int last, TStatRowSet& rows) override;
};

template <class T>
std::unique_ptr<TCustomStat> CreateStatOf(const TStatClass& statClass, const TStatList& list, int param) {
  return std::make_unique<T>(statClass, list, param);
}

/// The factory of a method class T (constructor T(statClass, list, param)); the class has a graph
/// exactly when T is a TCustomGraphStat.
template <class T>
inline constexpr TStatFactory New{&CreateStatOf<T>, std::is_base_of_v<TCustomGraphStat, T>};

}  // namespace numvex
