// The class operations of a statistic method: groups, flags, the configuration it reads and its descriptor.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/NumvexUtils.h"

namespace numvex {

class TStatList;
class TCustomStat;
struct TStatClass;

/// The thirteen method groups, numbered 0..12 as the group captions and the settings know them.
enum class TStatGroup : std::uint8_t {
  Numbers,         ///< "num"
  Sums,            ///< "sum"
  Differences,     ///< "dif"
  Channels,        ///< "grp"
  Matrix,          ///< "mtx"
  Segments,        ///< "sgm"
  Sequences,       ///< "seq"
  Repeats,         ///< "rep"
  Series,          ///< "ser"
  Periods,         ///< "per"
  Transitions,     ///< "mov"
  Characteristic,  ///< "hlv"
  Shredding,       ///< "shr"
};
constexpr int StatGroupCount = 13;
constexpr int GroupNumber(TStatGroup group) { return static_cast<int>(group); }

/// Caption of a group number in the interface language ("#ERROR#" outside 0..12) and its short name
/// ("" outside).
std::string GroupCaption(int group);
std::string_view GroupShortName(int group);
inline std::string GroupCaption(TStatGroup group) { return GroupCaption(GroupNumber(group)); }
inline std::string_view GroupShortName(TStatGroup group) { return GroupShortName(GroupNumber(group)); }
/// Format("{ %1:s } %0:s", [caption, short name]).
std::string GroupDisplayCaption(int group);

/// A set of method groups.
class TGroupSet {
 public:
  constexpr TGroupSet() = default;
  static constexpr TGroupSet All() { return TGroupSet((1u << StatGroupCount) - 1); }
  static constexpr TGroupSet Of(TStatGroup group) { return TGroupSet(1u << GroupNumber(group)); }
  constexpr bool Has(TStatGroup group) const { return (FBits & Of(group).FBits) != 0; }
  constexpr bool Empty() const { return FBits == 0; }
  constexpr TGroupSet operator|(TGroupSet other) const { return TGroupSet(FBits | other.FBits); }
  constexpr TGroupSet& operator|=(TGroupSet other) { return *this = *this | other; }
  constexpr bool operator==(const TGroupSet&) const = default;

 private:
  constexpr explicit TGroupSet(unsigned bits) : FBits(static_cast<std::uint16_t>(bits)) {}
  std::uint16_t FBits = 0;
};

/// Method flags, a byte set shown as letters after the method name.
using TStatFlags = std::uint8_t;
constexpr TStatFlags FlagS = 0x01;  ///< the value depends on the order of the six numbers
constexpr TStatFlags FlagN = 0x02;  ///< values can be compared with the full set of combinations
constexpr TStatFlags FlagD = 0x04;  ///< dynamic: the value depends on another (reference) draw
constexpr TStatFlags FlagP = 0x08;  ///< a period method
constexpr TStatFlags FlagG = 0x10;  ///< has a graph; never stored, added by AllFlags
/// The letters "S", "N", "D", "P", "G" of the bits set in flags, in bit order.
std::string FlagLetters(TStatFlags flags);

/// The parts of the configuration a method's values depend on, and so its full-set file: a change of
/// one of them outdates the files of the methods that read it.
using TConfigUse = std::uint8_t;
constexpr TConfigUse UsesChannelSize = 0x01;  ///< numbers per channel
constexpr TConfigUse UsesMatrixCols = 0x02;   ///< columns of the number matrix
constexpr TConfigUse UsesSegments = 0x04;     ///< the segment map of the matrix
constexpr TConfigUse UsesFormula = 0x08;      ///< the shredding formula of the parameter and its digits

/// Inclusive parameter range; Hi < Lo registers no method.
struct TParamRange {
  int Lo = 0;
  int Hi = 0;
};

/// Creates an instance of a method class with a parameter, reading the registry's archive and configuration.
using TCreateStat = std::unique_ptr<TCustomStat> (*)(const TStatClass& statClass, const TStatList& list, int param);

/// The factory of a class with what its C++ type tells: whether it has a graph. Families write New<T>
/// (custom_stat.h), so the graph follows from the class and is never restated.
struct TStatFactory {
  TCreateStat Create = nullptr;
  bool Graph = false;
};

/// A parameter range that follows the configuration (channel count, matrix columns, segment ids).
using TParamRangeOf = TParamRange (*)(const TConfigData& config);

/// The class operations of one method class, asked without an instance. One constant per class;
/// families list them in a constexpr table with designated initialisers.
struct TStatClass {
  const char* CodeFormat = "";     ///< the code, with one "%d" for the parameter when it has one
  const char* CaptionFormat = "";  ///< the caption, with "%0:d" or "%d" for the parameter
  const char* HelpCode = nullptr;  ///< generic code of a parameterised method ("POSx"); CodeFormat when null
  TStatGroup Group = TStatGroup::Numbers;
  TStatFlags Flags = 0;   ///< bits 0..3
  TConfigUse Config = 0;  ///< the configuration the values (and the full set) depend on
  bool IsNumeric = true;  ///< a value text can be read back into a number
  bool HasParam = false;
  TParamRange Params = {};           ///< fixed parameter range
  TParamRangeOf ParamsOf = nullptr;  ///< range from the configuration; replaces Params when set
  bool Available = true;             ///< a class answering false is not registered
  bool Listed = true;                ///< the method lists show only listed methods
  TStatFactory Create = {};

  bool HasGraph() const { return Create.Graph; }
  TStatFlags AllFlags() const { return HasGraph() ? static_cast<TStatFlags>(Flags | FlagG) : Flags; }
  bool HasNorm() const { return (Flags & FlagN) != 0; }
  TParamRange ParamRange(const TConfigData& config) const;
  std::string CodeOf(int param) const;
  std::string CaptionOf(int param) const;
  std::string HelpCodeOf(int param) const;
  /// A new instance with this parameter.
  std::unique_ptr<TCustomStat> Make(const TStatList& list, int param) const;
};

}  // namespace numvex
