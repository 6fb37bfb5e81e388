// The statistic method: its class descriptor, the base class TCustomStat and the intermediate bases.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/NumvexUtils.h"
#include "stats/framework/stat_row_set.h"

namespace numvex {

class TStatList;
class TCustomStat;
struct TStatClass;

/// Method flags, a byte set shown as letters after the method name.
using TStatFlags = std::uint8_t;
constexpr TStatFlags FlagS = 0x01;  ///< the value depends on the order of the six numbers
constexpr TStatFlags FlagN = 0x02;  ///< values can be compared with the full set of combinations
constexpr TStatFlags FlagD = 0x04;  ///< dynamic: the value depends on another (reference) draw
constexpr TStatFlags FlagP = 0x08;  ///< a period method
constexpr TStatFlags FlagG = 0x10;  ///< has a graph; never stored, added by AllFlags
/// The letters of the flag bits 0..4, in bit order.
constexpr std::array<const char*, 5> FlagLetters = {"S", "N", "D", "P", "G"};

constexpr int StatGroupCount = 13;
/// Caption of a method group ("#ERROR#" outside 0..12) and its short name ("" outside).
std::string_view GroupCaption(int group);
std::string_view GroupShortName(int group);
/// Format("{ %1:s } %0:s", [caption, short name]).
std::string GroupDisplayCaption(int group);

/// Inclusive parameter range; Hi < Lo registers no method.
struct TParamRange {
  int Lo = 0;
  int Hi = 0;
};

/// Creates an instance of a method class with a parameter, reading the registry's archive and configuration.
using TStatFactory = std::unique_ptr<TCustomStat> (*)(const TStatClass& statClass, const TStatList& list, int param);
/// A parameter range that follows the configuration (channel count, matrix columns, segment ids).
using TParamRangeOf = TParamRange (*)(const TConfigData& config);

/// The class operations of one method class, asked without an instance. One constant per class;
/// families list them in a constexpr table with designated initialisers.
struct TStatClass {
  const char* CodeFormat = "";     ///< the code, with one "%d" for the parameter when it has one
  const char* CaptionFormat = "";  ///< the caption, with "%0:d" or "%d" for the parameter
  const char* HelpCode = nullptr;  ///< generic code of a parameterised method ("POSx"); CodeFormat when null
  std::uint8_t Group = 0;          ///< 0..12
  TStatFlags Flags = 0;            ///< bits 0..3
  bool HasGraph = false;           ///< true for descendants of TCustomGraphStat
  bool IsNumeric = true;           ///< a value text can be read back into a number
  bool HasParam = false;
  TParamRange Params = {};           ///< fixed parameter range
  TParamRangeOf ParamsOf = nullptr;  ///< range from the configuration; replaces Params when set
  bool Available = true;             ///< a class answering false is not registered
  bool Listed = true;                ///< the method lists show only listed methods
  TStatFactory Create = nullptr;

  TStatFlags AllFlags() const { return HasGraph ? static_cast<TStatFlags>(Flags | FlagG) : Flags; }
  bool HasNorm() const { return (Flags & FlagN) != 0; }
  TParamRange ParamRange(const TConfigData& config) const;
  std::string CodeOf(int param) const;
  std::string CaptionOf(int param) const;
  std::string HelpCodeOf(int param) const;
};

/// The factory of a method class T (constructor T(statClass, list, param)).
template <class T>
std::unique_ptr<TCustomStat> New(const TStatClass& statClass, const TStatList& list, int param) {
  return std::make_unique<T>(statClass, list, param);
}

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
  /// Loads the draw and prepares Row (see BeginDrawRow); methods then merge one row per value.
  virtual void AddDrawRows(int index, int last, bool sorted, TStatRowSet& rows, TRunState& runState,
                           TLastValueArray& lastValues);
  /// Draw number of the first draw from fromIndex on that yields row's key, or −1.
  virtual int NextOccurrence(const TStatDrawRec& row, int fromIndex, int last, bool sorted);
  /// True when the combination has one of the selected values.
  virtual bool Matches(const TCombRec& comb, const TStatDrawArray& selected, int last, bool sorted, bool exclude) = 0;

  // Operations added for fast passes; the defaults keep the plain behaviour.

  /// Prepares what Matches needs (selected keys, reference draw) once before a filter pass.
  virtual void PreparePass(const TStatDrawArray& selected, int last, bool sorted);
  /// Drops what PreparePass prepared, after the last Matches of the pass.
  virtual void FinishPass();
  /// Filters count combinations of a prepared pass into out (kept when Matches differs from exclude);
  /// returns how many were kept. out may be written up to count entries.
  virtual std::int64_t FilterBlock(const TCombRec* combs, std::int64_t count, const TStatDrawArray& selected, int last,
                                   bool sorted, bool exclude, TCombRec* out);
  /// True when FilterBlock may run on several threads at once on one prepared instance, and separate
  /// instances may add combination rows at the same time.
  virtual bool CanSplitPass() const { return false; }
  /// NextOccurrence for many rows at once; fromIndexes[i] belongs to rows[i]. The default walks the
  /// draws once, which is exact when a draw's rows do not depend on the run state or the last values;
  /// methods whose rows do (series, periods) override it to call NextOccurrence per row.
  virtual std::vector<int> NextOccurrences(const TStatDrawArray& rows, const std::vector<int>& fromIndexes, int last,
                                           bool sorted);

 protected:
  /// The draw at index (all zero outside the archive), its numbers ascending when sorted.
  TDrawRec ReadDraw(int index, bool sorted) const;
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
  /// Rows with Count 0 for the keys lo..hi of K0.
  void PrefillRange(TStatRowSet& rows, int lo, int hi);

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

/// K0 and K1 of a key as one 32-bit number, K0 the low half.
constexpr std::uint32_t KeyLow32(const TStatKey& key) { return key[0] | (std::uint32_t{key[1]} << 16); }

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

}  // namespace numvex
