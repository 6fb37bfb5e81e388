// Scenario lines and their filter elements: records, keyword tables and text forms.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/NumvexUtils.h"

namespace numvex {

class TStatList;

/// How a line builds its starting list.
enum class TStartList : std::uint8_t { Full, Excl, Curr };
constexpr int StartListCount = 3;

/// What a line does with the list after its filters.
enum class TScriptAction : std::uint8_t { Rand, First, Last, All, SysA, SysC, Stop, Skip, None };
constexpr int ScriptActionCount = 9;

/// A keyword of the text form with its short and long description.
struct TScriptKeyword {
  const char* Keyword;
  const char* Short;
  const char* Long;
};
/// Start lists and actions in the order of their values; "Исключить %d тиражей" takes N.
extern const std::array<TScriptKeyword, StartListCount> StartListKeywords;
extern const std::array<TScriptKeyword, ScriptActionCount> ScriptActionKeywords;

/// Field 1 of a line.
struct TScriptLineOptions {
  std::int32_t DrawsToExclude = 0;
  TStartList StartList = TStartList::Full;
  TScriptAction Action = TScriptAction::Rand;
  bool ClearStakesFirst = false;  ///< "CLR"
  bool NewStakesOnly = false;     ///< "NEX"
};

/// What a selection rule compares: the index of a TStatValues text (the row's integer value for "LVA").
enum class TRuleKind : std::uint8_t { Every, AtLeast, AtMost, List };
struct TSelectRule {
  const char* Keyword;
  const char* Caption;
  TRuleKind Kind;
  int Column;    ///< index into TStatValues; 0 for "LVA" (the value text read as an integer)
  bool IsFloat;  ///< the column is read as a float (percentages, "Вес", "Период")
};
constexpr int SelectModeCount = 32;
constexpr int ValueSelectMode = 31;  ///< "LVA": offered only for methods with integer values
extern const std::array<TSelectRule, SelectModeCount> SelectRules;
inline bool IsThresholdRule(int mode) {
  const TRuleKind kind = SelectRules.at(static_cast<std::size_t>(mode)).Kind;
  return kind == TRuleKind::AtLeast || kind == TRuleKind::AtMost;
}
inline bool IsListRule(int mode) { return SelectRules.at(static_cast<std::size_t>(mode)).Kind == TRuleKind::List; }

/// Stop rules of the walk over the statistics table.
enum class TStopMode : std::uint8_t { All, CombCount, UntilEmpty, Steps, CountValue, CountPercent };
constexpr int StopModeCount = 6;
struct TStopRule {
  const char* Keyword;
  const char* Caption;
};
extern const std::array<TStopRule, StopModeCount> StopRules;

/// Settings a filter element and its variants share.
struct TFilterCommon {
  bool Enabled = false;
  std::string MethodCode;  ///< the registered code the element names; empty when none matched
  int SortColumn = 1;
  bool BottomUp = false;
  bool MultiSelect = false;
  bool KeepSelected = false;
  int SelectMode = 0;
  std::string ValuesText;
  bool OverrideWeights = false;
  TWeights Weights;
  TStopMode StopMode = TStopMode::All;
  std::int32_t StopValue = 1;
};

/// One of the seven filter fields of a line.
struct TFilterItem : TFilterCommon {
  std::string CodeText;   ///< the method piece as read
  std::string DrawsText;  ///< analysis lengths, value-list syntax
};

/// One concrete variant of an element: one analysis length and, for threshold rules, one value.
struct TFilterPart : TFilterCommon {
  std::int32_t DrawsCount = 0;
  std::string TestValues;  ///< the value or value list the rule compares with
};

constexpr int FiltersPerLine = 7;
using TFilterRec = std::array<TFilterPart, FiltersPerLine>;

/// Field numbers of a line (LineField).
constexpr int OptionsField = 1;
constexpr int FirstFilterField = 2;
constexpr int CommentField = 9;

TScriptLineOptions ParseLineOptions(std::string_view text);
/// Full form: EXCL:5#RAND#NEX.
std::string FormatLineOptions(const TScriptLineOptions& options);
/// Compact form of stake comments: EXCL:5#RAND#NEX, FULL#RAND ("CLR" never written).
std::string DescribeLineOptions(const TScriptLineOptions& options);
/// The "Опции" column.
std::string DescribeOptionsForList(const TScriptLineOptions& options);

/// Reads a filter element; the method is the registered code equal to the text before ":" (letter case
/// ignored, never a prefix).
TFilterItem ParseFilterItem(std::string_view text, const TStatList& registry);
std::string FormatFilterItem(const TFilterItem& item);
std::string FormatFilterPart(const TFilterPart& part);
/// The enabled parts joined by " + ".
std::string DescribeFilterParts(const TFilterRec& parts);

/// Options text, "|", the seven filter texts (a space for an empty one) each followed by "|", the comment.
std::string JoinLine(std::string_view options, const std::array<std::string, FiltersPerLine>& filters,
                     std::string_view comment);
/// Field 1..9 of a line (pieces between "|", empty pieces skipped), trimmed; empty when missing.
std::string LineField(std::string_view line, int field);
/// "03.012: comment @ description".
std::string MakeStakeComment(int lineNumber, int variant, std::string_view comment, std::string_view description);

/// The message refusing a comment or filter text that holds a character of the line syntax ("|", "@"),
/// none when the text is fit to be stored.
std::optional<std::string> LineTextProblem(std::string_view text);

/// "Добавить в сценарий" of the ratings: the scenario line a stake comment describes ("03.012: c @ FULL#RAND +
/// TSD#SUMS:20#LMV:2#SF:1"); none when it names no filter.
std::optional<std::string> LineFromStakeComment(std::string_view comment, const TStatList& registry);

/// A decoded line: options, the non-empty filter elements compacted in order, the comment.
struct TScriptLine {
  TScriptLineOptions Options;
  std::vector<TFilterItem> Filters;
  std::string Comment;
};
TScriptLine ParseScriptLine(std::string_view line, const TStatList& registry);
/// The line as the line dialog writes it (full options form).
std::string FormatScriptLine(const TScriptLine& line);
inline bool IsSeparatorLine(std::string_view line) {
  return line.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace numvex
