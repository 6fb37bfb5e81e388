// Scenario lines and their filter elements: records, keyword tables and text forms.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/scenario/script_model.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <vector>

#include "stats/framework/NumvexFilters.h"
#include "support/format.h"
#include "support/text_encoding.h"
#include "support/translation.h"

namespace numvex {

// clang-format off
const std::array<TScriptKeyword, StartListCount> StartListKeywords = {{
    {"FULL", "Исходный список", TranslatableText("numvex", "Исходный список (рекомендуется для тестов)")},
    {"EXCL", "Исключить %d тиражей", TranslatableText("numvex", "Удалить N последних тиражей (для прогнозов)")},
    {"CURR", "Текущий список", TranslatableText("numvex", "Текущий список (для последовательного выполнения)")},
}};

// The entries follow the order of TScriptAction, so ParseLineOptions casts a matched index
// straight to the enum. An action must equal a whole keyword here, not just begin with one.
const std::array<TScriptKeyword, ScriptActionCount> ScriptActionKeywords = {{
    {"RAND", "Случайно", TranslatableText("numvex", "Выбрать одну случайную комбинацию")},
    {"FIRST", "Первая", TranslatableText("numvex", "Выбрать первую комбинацию в списке")},
    {"LAST", "Последняя", TranslatableText("numvex", "Выбрать последнюю комбинацию в списке")},
    {"ALL", "Все", TranslatableText("numvex", "Выбрать все комбинации (не рекомендуется)")},
    {"SYSA", "Система [все]", TranslatableText("numvex", "Системная игра [вся система]")},
    {"SYSC", "Система [комб]", TranslatableText("numvex", "Системная игра [система * комбинации]")},
    {"STOP", "Остановить", TranslatableText("numvex", "Остановить выполнение сценария")},
    {"SKIP", "Пропустить", TranslatableText("numvex", "Пропустить (игнорировать) эту ставку")},
    {"NONE", "Не делать ставок", TranslatableText("numvex", "Не делать ставок (для последовательного выполнения)")},
}};

// Columns of TStatValues: 2 Количество, 3 %, 4 Отклонение, 5 %, 6 Глубина, 7 %, 8 Вес, 9 Период min,
// 10 Период, 11 Период max.
const std::array<TSelectRule, SelectModeCount> SelectRules = {{
    {"LNO", TranslatableText("numvex", "Весь список (без условий)"), TRuleKind::Every, 0, false},
    {"LMV", TranslatableText("numvex", "\"Глубина\": не менее заданного значения"), TRuleKind::AtLeast, 6, false},
    {"LMP", TranslatableText("numvex", "\"Глубина\": не менее заданного процента"), TRuleKind::AtLeast, 7, true},
    {"LLV", TranslatableText("numvex", "\"Глубина\": не более заданного значения"), TRuleKind::AtMost, 6, false},
    {"LLP", TranslatableText("numvex", "\"Глубина\": не более заданного процента"), TRuleKind::AtMost, 7, true},
    {"LDV", TranslatableText("numvex", "\"Глубина\": из заданного списка значений"), TRuleKind::List, 6, false},
    {"LDP", TranslatableText("numvex", "\"Глубина\": из заданного списка процентов"), TRuleKind::List, 7, true},
    {"DMV", TranslatableText("numvex", "\"Отклонение\": не менее заданного значения"), TRuleKind::AtLeast, 4, false},
    {"DMP", TranslatableText("numvex", "\"Отклонение\": не менее заданного процента"), TRuleKind::AtLeast, 5, true},
    {"DLV", TranslatableText("numvex", "\"Отклонение\": не более заданного значения"), TRuleKind::AtMost, 4, false},
    {"DLP", TranslatableText("numvex", "\"Отклонение\": не более заданного процента"), TRuleKind::AtMost, 5, true},
    {"DDV", TranslatableText("numvex", "\"Отклонение\": из заданного списка значений"), TRuleKind::List, 4, false},
    {"DDP", TranslatableText("numvex", "\"Отклонение\": из заданного списка процентов"), TRuleKind::List, 5, true},
    {"CMV", TranslatableText("numvex", "\"Количество\": не менее заданного значения"), TRuleKind::AtLeast, 2, false},
    {"CMP", TranslatableText("numvex", "\"Количество\": не менее заданного процента"), TRuleKind::AtLeast, 3, true},
    {"CLV", TranslatableText("numvex", "\"Количество\": не более заданного значения"), TRuleKind::AtMost, 2, false},
    {"CLP", TranslatableText("numvex", "\"Количество\": не более заданного процента"), TRuleKind::AtMost, 3, true},
    {"CDV", TranslatableText("numvex", "\"Количество\": из заданного списка значений"), TRuleKind::List, 2, false},
    {"CDP", TranslatableText("numvex", "\"Количество\": из заданного списка процентов"), TRuleKind::List, 3, true},
    {"WMV", TranslatableText("numvex", "\"Вес\": не менее заданного значения"), TRuleKind::AtLeast, 8, true},
    {"WLV", TranslatableText("numvex", "\"Вес\": не более заданного значения"), TRuleKind::AtMost, 8, true},
    {"WDV", TranslatableText("numvex", "\"Вес\": из заданного списка значений"), TRuleKind::List, 8, true},
    {"PIM", TranslatableText("numvex", "\"Период min\": не менее заданного значения"), TRuleKind::AtLeast, 9, false},
    {"PIL", TranslatableText("numvex", "\"Период min\": не более заданного значения"), TRuleKind::AtMost, 9, false},
    {"PIR", TranslatableText("numvex", "\"Период min\": из заданного списка значений"), TRuleKind::List, 9, false},
    {"PAM", TranslatableText("numvex", "\"Период\": не менее заданного значения"), TRuleKind::AtLeast, 10, true},
    {"PAL", TranslatableText("numvex", "\"Период\": не более заданного значения"), TRuleKind::AtMost, 10, true},
    {"PAR", TranslatableText("numvex", "\"Период\": из заданного списка значений"), TRuleKind::List, 10, true},
    {"PXM", TranslatableText("numvex", "\"Период max\": не менее заданного значения"), TRuleKind::AtLeast, 11, false},
    {"PXL", TranslatableText("numvex", "\"Период max\": не более заданного значения"), TRuleKind::AtMost, 11, false},
    {"PXR", TranslatableText("numvex", "\"Период max\": из заданного списка значений"), TRuleKind::List, 11, false},
    {"LVA", TranslatableText("numvex", "\"Значения\": из заданного списка значений"), TRuleKind::List, 0, false},
}};

// The entries follow the order of TStopMode. They are matched by prefix, so an unknown stop piece
// falls back to entry 0, "SF".
const std::array<TStopRule, StopModeCount> StopRules = {{
    {"SF", TranslatableText("numvex", "Обработать все записи")},
    {"SC", TranslatableText("numvex", "Количеству оставшихся комбинаций")},
    {"SZ", TranslatableText("numvex", "Пока список не будет пуст и откатить на шаг")},
    {"ST", TranslatableText("numvex", "Количеству шагов")},
    {"SV", TranslatableText("numvex", "Значению в списке статистики")},
    {"SP", TranslatableText("numvex", "Процентному соотношению в списке статистики")},
}};
// clang-format on

namespace {

/// Pieces of text between separators, empty pieces skipped.
std::vector<std::string_view> SplitSkippingEmpty(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  // The loop runs while start is not past the end so that the piece after the last separator is
  // still read. For example, "a##b#" yields "a" and "b".
  while (start <= text.size()) {
    std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) pieces.push_back(text.substr(start, end - start));
    // After the final piece, start becomes size + 1, which ends the loop.
    start = end + 1;
  }
  return pieces;
}

bool StartsWithText(std::string_view text, std::string_view prefix) {
  // The comparison goes through SameText on the leading part only. A prefix longer than the text
  // never matches.
  return text.size() >= prefix.size() && SameText(text.substr(0, prefix.size()), prefix);
}

/// The trimmed text after the first ":", empty without one.
std::string AfterColon(std::string_view piece) {
  const std::size_t colon = piece.find(':');
  // For example, "EXCL: 5" gives "5", while "FULL" with no colon gives an empty string.
  return colon == std::string_view::npos ? std::string() : Trim(piece.substr(colon + 1));
}

std::optional<int> ReadInt(std::string_view text) {
  const std::string trimmed = Trim(text);
  int value = 0;
  const char* end = trimmed.data() + trimmed.size();
  // from_chars must consume the whole trimmed text, so "12x", an empty text, a leading "+" and a
  // value beyond int range all give nullopt.
  const auto [ptr, ec] = std::from_chars(trimmed.data(), end, value);
  if (ec != std::errc() || ptr != end || trimmed.empty()) return std::nullopt;
  return value;
}

/// A weight coefficient keeping only digits, "-" and the decimal point ("." or ","); 0 when unreadable.
long double ReadCoefficient(std::string_view text) {
  std::string kept;
  for (char c : text) {
    // Everything else is dropped and "," becomes ".". For example, "1,5" is read as 1.5 and "x2"
    // as 2.
    if ((c >= '0' && c <= '9') || c == '-' || c == '.') kept += c;
    if (c == ',') kept += '.';
  }
  double value = 0;
  const auto [ptr, ec] = std::from_chars(kept.data(), kept.data() + kept.size(), value);
  // Text that is not one full number gives 0. For example, an empty text, or "1.2.3", where
  // from_chars stops at the second point.
  return ec == std::errc() && ptr == kept.data() + kept.size() ? value : 0.0;
}

/// General decimal form with up to 15 significant digits and "." (independent of the locale).
std::string CoefficientText(long double value) {
  char buffer[64];
  const auto [ptr, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value), std::chars_format::general, 15);
  return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

template <class TTable>
int KeywordStartingPiece(const TTable& table, std::string_view piece) {
  // The first entry that is a prefix of the piece wins, so table order decides overlaps. For
  // example, "EXCL:5" gives index 1.
  for (std::size_t i = 0; i < table.size(); ++i)
    if (StartsWithText(piece, table[i].Keyword)) return static_cast<int>(i);
  // When nothing matches, the first entry is used: "FULL", "LNO" or "SF".
  return 0;
}

/// Pieces 3.. of an element: selection, stop rule, weights.
std::string RulesText(const TFilterCommon& filter) {
  // This builds, for example, "#LMV:2#SF:1". The weights piece follows only with OverrideWeights,
  // as "#1:0.5:2:1:0".
  std::string text = "#";
  text += SelectRules.at(static_cast<std::size_t>(filter.SelectMode)).Keyword;
  text.append(":").append(filter.ValuesText).append("#");
  text.append(StopRules.at(static_cast<std::size_t>(filter.StopMode)).Keyword).append(":");
  text.append(std::to_string(filter.StopValue));
  if (filter.OverrideWeights) {
    const TWeights& w = filter.Weights;
    // The order here is Count, Deviation, Level, percents flag, absolute-values flag. It must
    // match the order ParseFilterItem reads back.
    text.append("#").append(CoefficientText(w.Count)).append(":").append(CoefficientText(w.Deviation));
    text.append(":").append(CoefficientText(w.Level)).append(w.UsePercents ? ":1" : ":0");
    text.append(w.UseAbsValues ? ":1" : ":0");
  }
  return text;
}

std::string FlagLetters(const TFilterCommon& filter) {
  // There are always exactly three letters. ParseFilterItem reads the sort column from character 3
  // on, so the sort number must follow them directly.
  return std::string(filter.BottomUp ? "B" : "T") + (filter.MultiSelect ? "M" : "S") +
         (filter.KeepSelected ? "F" : "D");
}

}  // namespace

TScriptLineOptions ParseLineOptions(std::string_view text) {
  TScriptLineOptions options;
  const auto pieces = SplitSkippingEmpty(text, '#');
  // An empty or all-separator text keeps the defaults: FULL, no exclusion, RAND, no flags.
  if (pieces.empty()) return options;
  const std::string_view first = pieces[0];
  // For example, "EXCL:5#RAND#NEX" gives Excl, 5, Rand and NewStakesOnly. An unknown start keyword
  // falls back to Full.
  options.StartList = static_cast<TStartList>(KeywordStartingPiece(StartListKeywords, Trim(first)));
  // The count is read whatever the start list is. An unreadable count becomes 0.
  options.DrawsToExclude = ReadInt(AfterColon(first)).value_or(0);
  if (pieces.size() > 1) {
    const std::string action = Trim(pieces[1]);
    for (std::size_t i = 0; i < ScriptActionKeywords.size(); ++i)
      if (SameText(action, ScriptActionKeywords[i].Keyword)) options.Action = static_cast<TScriptAction>(i);
  }
  // The flags may come in any order from the third piece on, and unknown pieces are ignored.
  for (std::size_t i = 2; i < pieces.size(); ++i) {
    const std::string flag = Trim(pieces[i]);
    if (SameText(flag, "CLR")) options.ClearStakesFirst = true;
    if (SameText(flag, "NEX")) options.NewStakesOnly = true;
  }
  return options;
}

std::string FormatLineOptions(const TScriptLineOptions& options) {
  std::string text = StartListKeywords.at(static_cast<std::size_t>(options.StartList)).Keyword;
  // ":N" is always written, even for FULL and CURR, as in "FULL:0#RAND#CLR".
  text.append(":").append(std::to_string(options.DrawsToExclude)).append("#");
  text.append(ScriptActionKeywords.at(static_cast<std::size_t>(options.Action)).Keyword);
  if (options.ClearStakesFirst) text += "#CLR";
  if (options.NewStakesOnly) text += "#NEX";
  return text;
}

std::string DescribeLineOptions(const TScriptLineOptions& options) {
  std::string text = StartListKeywords.at(static_cast<std::size_t>(options.StartList)).Keyword;
  // ":N" is written only for EXCL, and CLR is never written, so two options that differ only in
  // ClearStakesFirst describe alike.
  if (options.StartList == TStartList::Excl) text.append(":").append(std::to_string(options.DrawsToExclude));
  text += "#";
  text += ScriptActionKeywords.at(static_cast<std::size_t>(options.Action)).Keyword;
  if (options.NewStakesOnly) text += "#NEX";
  return text;
}

std::string DescribeOptionsForList(const TScriptLineOptions& options) {
  std::string text =
      Format(StartListKeywords.at(static_cast<std::size_t>(options.StartList)).Short, {options.DrawsToExclude});
  text += "; ";
  text += ScriptActionKeywords.at(static_cast<std::size_t>(options.Action)).Short;
  if (options.ClearStakesFirst) text += "; Удалить ставки";
  text += options.NewStakesOnly ? "; Только новые ставки" : "; Все создаваемые ставки";
  return text;
}

TFilterItem ParseFilterItem(std::string_view text, const TStatList& registry) {
  TFilterItem item;
  // A blank field gives a disabled item with SortColumn 0, StopValue 0 and zero weights. These
  // differ from the struct defaults of 1 and 1.
  if (Trim(text).empty()) {
    item.SortColumn = 0;
    item.StopValue = 0;
    item.Weights = TWeights{0, 0, 0, false, false};
    return item;
  }
  item.Enabled = true;
  const auto pieces = SplitSkippingEmpty(text, '#');
  const std::string flags = pieces.empty() ? std::string() : Trim(pieces[0]);
  // The flag letters are looked for anywhere in the first piece. A letter that is absent means T,
  // S or D.
  item.BottomUp = flags.find('B') != std::string::npos;
  item.MultiSelect = flags.find('M') != std::string::npos;
  item.KeepSelected = flags.find('F') != std::string::npos;
  // The digits after the three flag letters give the sort column. For example, "BMF3" gives 3. A
  // piece of three characters or fewer, or unreadable digits, gives 1.
  item.SortColumn = ReadInt(flags.size() > 3 ? std::string_view(flags).substr(3) : std::string_view()).value_or(1);
  if (pieces.size() > 1) {
    // CodeText keeps the whole piece, so a code the registry does not know survives a round trip
    // through FormatFilterItem.
    item.CodeText = Trim(pieces[1]);
    // The code is the text before the first ":", or the whole piece when there is none. For
    // example, "SUMS:20" gives "SUMS".
    const std::string code = Trim(std::string_view(item.CodeText).substr(0, item.CodeText.find(':')));
    if (const TStatMethod* method = registry.Find(code)) {
      item.MethodCode = method->Code();
      // MethodCode and DrawsText are set only for a registered code. Otherwise MethodCode stays
      // empty.
      item.DrawsText = AfterColon(item.CodeText);
    }
  }
  if (pieces.size() > 2) {
    // An unknown selection keyword falls back to 0, "LNO".
    item.SelectMode = KeywordStartingPiece(SelectRules, Trim(pieces[2]));
    item.ValuesText = AfterColon(pieces[2]);
  }
  if (pieces.size() > 3) {
    item.StopMode = static_cast<TStopMode>(KeywordStartingPiece(StopRules, Trim(pieces[3])));
    // A missing or unreadable stop value becomes 1.
    item.StopValue = ReadInt(AfterColon(pieces[3])).value_or(1);
  }
  if (pieces.size() > 4 && !Trim(pieces[4]).empty()) {
    item.OverrideWeights = true;
    // Empty pieces are skipped, so "1::2" is read as Count 1, Deviation 2 and Level 0, not as an
    // empty Deviation.
    const auto w = SplitSkippingEmpty(pieces[4], ':');
    const auto coefficient = [&](std::size_t i) { return i < w.size() ? ReadCoefficient(w[i]) : 0.0L; };
    // A flag is set only when its piece is exactly "1" after trimming. A missing coefficient is 0.
    const auto flag = [&](std::size_t i) { return i < w.size() && Trim(w[i]) == "1"; };
    item.Weights = TWeights{coefficient(0), coefficient(1), coefficient(2), flag(3), flag(4)};
  }
  return item;
}

std::string FormatFilterItem(const TFilterItem& item) {
  // A disabled item gives an empty text, which JoinLine writes as a single space.
  if (!item.Enabled) return {};
  std::string text = FlagLetters(item);
  text.append(std::to_string(item.SortColumn)).append("#");
  // An unregistered code is written back as read. A registered one is rebuilt from MethodCode and
  // DrawsText, for example "TSM1#SUMS:20#LMV:2#SF:1".
  if (item.MethodCode.empty())
    text.append(item.CodeText);
  else
    text.append(item.MethodCode).append(":").append(item.DrawsText);
  return text.append(RulesText(item));
}

std::string FormatFilterPart(const TFilterPart& part) {
  if (!part.Enabled) return {};
  std::string text = FlagLetters(part);
  // No sort column follows the flags. When ParseFilterItem reads such a text back, the sort column
  // is 1, because only three characters precede the "#".
  text.append("#").append(part.MethodCode).append(":").append(std::to_string(part.DrawsCount));
  return text.append(RulesText(part));
}

std::string DescribeFilterParts(const TFilterRec& parts) {
  std::string text;
  for (const TFilterPart& part : parts) {
    if (!part.Enabled) continue;
    // " + " separates the parts. LineFromStakeComment splits a description on the same separator
    // to recover the filter fields.
    if (!text.empty()) text += " + ";
    text += FormatFilterPart(part);
  }
  return text;
}

std::string JoinLine(std::string_view options, const std::array<std::string, FiltersPerLine>& filters,
                     std::string_view comment) {
  std::string line(options);
  line += "|";
  // A blank filter becomes " " because LineField skips empty pieces. An empty field written as
  // "||" would shift every later field number down by one.
  for (const std::string& filter : filters) line.append(Trim(filter).empty() ? std::string(" ") : filter).append("|");
  // A blank comment writes nothing after the last "|", so LineField then finds no comment field.
  if (!Trim(comment).empty()) line += comment;
  return line;
}

std::string LineField(std::string_view line, int field) {
  const auto pieces = SplitSkippingEmpty(line, '|');
  // Field numbers start at 1. Because empty pieces are skipped, the " " placeholders of JoinLine
  // are what keep each field at its number.
  if (field < 1 || field > static_cast<int>(pieces.size())) return {};
  // Trimming turns a " " placeholder into an empty text, which ParseScriptLine and ParseFilterItem
  // treat as no filter.
  return Trim(pieces[static_cast<std::size_t>(field - 1)]);
}

std::string MakeStakeComment(int lineNumber, int variant, std::string_view comment, std::string_view description) {
  std::string text = Format("%.2d.%.3d:", {lineNumber, variant});
  if (!Trim(comment).empty()) text.append(" ").append(comment).append(" ");
  return text.append("@ ").append(description);
}

std::optional<std::string> LineTextProblem(std::string_view text) {
  // "|" separates line fields, and the first "@" splits a stake comment from its description, so
  // either character would break parsing.
  if (text.find_first_of("|@") == std::string_view::npos) return std::nullopt;
  return TranslateText(
      "numvex",
      "Текст не может содержать символы \"|\" и \"@\": они разделяют части строки сценария и комментария ставки!");
}

namespace {

/// The comment of a scenario stake without the "line.variant:" number in front: the new line gets its
/// own number when it runs.
std::string_view WithoutStakeNumber(std::string_view text) {
  const auto digits = [&text](std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    // The lambda returns the index just past a run of digits starting at from, or npos when no
    // digit is there.
    return end > from ? end : std::string_view::npos;
  };
  const std::size_t dot = digits(0);
  if (dot == std::string_view::npos || dot >= text.size() || text[dot] != '.') return text;
  const std::size_t colon = digits(dot + 1);
  if (colon == std::string_view::npos || colon >= text.size() || text[colon] != ':') return text;
  // For example, "03.012: c" gives " c". Text that is not digits, ".", digits, ":" is returned
  // unchanged.
  return text.substr(colon + 1);
}

}  // namespace

std::optional<std::string> LineFromStakeComment(std::string_view comment, const TStatList& registry) {
  const std::size_t at = comment.find('@');
  const std::string lineComment =
      at == std::string_view::npos ? std::string() : Trim(WithoutStakeNumber(Trim(comment.substr(0, at))));
  const std::string description = Trim(at == std::string_view::npos ? comment : comment.substr(at + 1));
  std::string line;
  for (std::string_view rest = description;;) {
    const std::size_t plus = rest.find(" + ");
    // For example, "FULL#RAND + TSD#SUMS:20#LMV:2#SF:1" becomes
    // "FULL#RAND|TSD#SUMS:20#LMV:2#SF:1".
    line.append(rest.substr(0, plus));
    if (plus == std::string_view::npos) break;
    line.push_back('|');
    rest.remove_prefix(plus + 3);
  }
  while (static_cast<int>(std::count(line.begin(), line.end(), '|')) + 1 < CommentField - 1) line.append("| ");
  line.append("|").append(lineComment);
  bool filtered = false;
  for (int field = FirstFilterField; field < FirstFilterField + FiltersPerLine; ++field)
    filtered = filtered || ParseFilterItem(LineField(line, field), registry).Enabled;
  if (!filtered || DescribeOptionsForList(ParseLineOptions(LineField(line, OptionsField))).empty()) return std::nullopt;
  return line;
}

TScriptLine ParseScriptLine(std::string_view line, const TStatList& registry) {
  TScriptLine result;
  result.Options = ParseLineOptions(LineField(line, OptionsField));
  for (int field = FirstFilterField; field < FirstFilterField + FiltersPerLine; ++field) {
    const std::string text = LineField(line, field);
    // Blank filter fields are dropped, so the filters are compacted and their original field
    // positions are not kept.
    if (!text.empty()) result.Filters.push_back(ParseFilterItem(text, registry));
  }
  result.Comment = LineField(line, CommentField);
  return result;
}

std::string FormatScriptLine(const TScriptLine& line) {
  std::array<std::string, FiltersPerLine> filters;
  // Filters beyond seven are dropped. Unused slots stay empty and JoinLine writes them as spaces.
  for (std::size_t i = 0; i < line.Filters.size() && i < filters.size(); ++i)
    filters[i] = FormatFilterItem(line.Filters[i]);
  return JoinLine(FormatLineOptions(line.Options), filters, line.Comment);
}

}  // namespace numvex
