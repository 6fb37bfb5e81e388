// The statistics list: line texts, sort and selection.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/statistics_list.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "core/stat_rows.h"
#include "stats/framework/NumvexFilters.h"
#include "support/format.h"
#include "support/text_encoding.h"
#include "support/translation.h"

namespace numvex {

namespace {

constexpr const char* Dash = "-";

constexpr std::array<const char*, StatColumnCount> Captions = {
    TranslatableText("numvex", "Значение"),   TranslatableText("numvex", "Количество"),
    TranslatableText("numvex", "Кол-во в %"), TranslatableText("numvex", "Норма"),
    TranslatableText("numvex", "Отклонение"), TranslatableText("numvex", "Откл-ие в %"),
    TranslatableText("numvex", "Глубина"),    TranslatableText("numvex", "Глубина в %"),
    TranslatableText("numvex", "Вес"),        TranslatableText("numvex", "Посл. тираж"),
    TranslatableText("numvex", "Период min"), TranslatableText("numvex", "Период"),
    TranslatableText("numvex", "Период max"), TranslatableText("numvex", "Ожд. ПРД"),
    TranslatableText("numvex", "Ожд. СТФ"),   TranslatableText("numvex", "Ожд. КРН"),
    TranslatableText("numvex", "Факт"),       TranslatableText("numvex", "+/- ПРД"),
    TranslatableText("numvex", "+/- СТФ"),    TranslatableText("numvex", "+/- КРН")};

// Column enum as an index into the caption and text arrays.
constexpr std::size_t Col(TStatColumn column) { return static_cast<std::size_t>(column); }

/// Rounded to the nearest integer, ties to even.
long long RoundEven(long double value) { return static_cast<long long>(std::nearbyint(value)); }

/// "+d" for a positive difference, else d with its sign ("0" for none).
std::string DifferenceText(long long expected, long long fact) {
  // The difference is expected minus fact: expected 12 with fact 10 gives "+2", with fact 15 gives
  // "-3".
  const long long d = expected - fact;
  std::string text = std::to_string(d);
  if (d > 0) text.insert(text.begin(), '+');
  return text;
}

/// A column text read as a decimal number ("," or "." as separator, optional sign), if it is one.
std::optional<long double> NumberOf(const std::string& text) {
  std::string normal = text;
  // "-1,5" becomes "-1.5". The loop then accepts at most one point and digits only, so "1.2.3",
  // "12%", "+" and "." give nullopt.
  std::replace(normal.begin(), normal.end(), ',', '.');
  std::size_t i = (!normal.empty() && (normal[0] == '+' || normal[0] == '-')) ? 1 : 0;
  bool digits = false;
  bool point = false;
  for (; i < normal.size(); ++i) {
    if (normal[i] >= '0' && normal[i] <= '9') {
      digits = true;
    } else if (normal[i] == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  // A sign or point without any digit is not a number.
  if (!digits) return std::nullopt;
  return std::strtold(normal.c_str(), nullptr);
}

int Sign(long double v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

void FillExpectations(std::array<std::string, StatColumnCount>& t, const TStatDrawRec& row, std::int32_t fact,
                      int windowSize) {
  // Each estimate divides by count, so its branch needs count ≥ 1, or ≥ 2 for the period columns.
  // Columns it leaves alone keep "-".
  const long double count = row.Count;
  const long double lastDraw = row.LastDraw;
  std::optional<long long> expected[3];
  if (row.Count >= 2) {
    t[Col(TStatColumn::PeriodMin)] = std::to_string(row.PeriodMin);
    t[Col(TStatColumn::Period)] = FloatText(windowSize / count, 4);
    t[Col(TStatColumn::PeriodMax)] = std::to_string(row.PeriodMax);
    // Example: window 100, Count 4, LastDraw 7. Period is 25.0000 and ExpectedPrd is round(25 + 7)
    // = 32. ExpectedStf is round(5·7/4 = 8.75) = 9 and ExpectedKrn is round(6·8/5 = 9.6) = 10.
    expected[0] = RoundEven(windowSize / count + lastDraw);
  }
  if (row.Count >= 1) {
    expected[1] = RoundEven((count + 1) * lastDraw / count);
    expected[2] = RoundEven((count + 2) * (lastDraw + 1) / (count + 1));
  }
  // Relies on the three expectation columns and the three difference columns each being
  // consecutive in TStatColumn, in the same order as expected[].
  const std::size_t firstExpected = Col(TStatColumn::ExpectedPrd);
  const std::size_t firstDifference = Col(TStatColumn::DiffPrd);
  for (std::size_t k = 0; k < 3; ++k) {
    if (expected[k]) t[firstExpected + k] = std::to_string(*expected[k]);
    // Differences need a fact. With fact 10, the example gives "+22", "-1" and "0".
    if (expected[k] && fact >= 0) t[firstDifference + k] = DifferenceText(*expected[k], fact);
  }
  if (row.Count >= 1 && fact >= 0) t[Col(TStatColumn::Fact)] = std::to_string(fact);
}

}  // namespace

std::array<std::string, StatColumnCount> StatLineTexts(const TCustomStat& stat, const TStatDrawRec& row,
                                                       std::int32_t fact, const TStatLineContext& context) {
  const TStatEvaluation& e = context.Evaluation;
  std::array<std::string, StatColumnCount> t;
  // Every column starts as "-" and only the applicable ones are overwritten.
  t.fill(Dash);
  t[Col(TStatColumn::Value)] = stat.ValueText(row);
  t[Col(TStatColumn::Count)] = std::to_string(row.Count);
  if (e.Total != 0) t[Col(TStatColumn::CountPercent)] = FloatText(row.Count * 100.0L / e.Total, 5);
  if (e.NormApplied) {
    const long long deviation = static_cast<long long>(row.Count) - row.Norm;
    t[Col(TStatColumn::Norm)] = std::to_string(row.Norm);
    t[Col(TStatColumn::Deviation)] = std::to_string(deviation);
    // Example: Count 12, Norm 10 gives deviation 2 and 20 percent. With Norm 0 the percentage is
    // 100 when the value occurred, else 0.
    const long double percent = row.Norm != 0 ? deviation * 100.0L / row.Norm : (row.Count > 0 ? 100.0L : 0.0L);
    t[Col(TStatColumn::DeviationPercent)] = FloatText(percent, 5);
  }
  // A row with depth 0 stops here: depth, weight, last draw, periods and expectations stay "-",
  // while the count and norm columns are already filled.
  if (row.Depth == 0) return t;
  t[Col(TStatColumn::Depth)] = std::to_string(row.Depth);
  // Example: Depth 5 with MaxDepth 20 gives "25.00". MaxDepth 0 gives 0 rather than dividing.
  t[Col(TStatColumn::DepthPercent)] = FloatText(e.MaxDepth != 0 ? row.Depth * 100.0L / e.MaxDepth : 0.0L, 2);
  t[Col(TStatColumn::Weight)] = FloatText(WeightScore(context.Weights, e.NormApplied, row.Count, e.MaxDepth,
                                                      static_cast<long double>(e.Total), row.Depth, row.Norm),
                                          2);
  t[Col(TStatColumn::LastDraw)] = std::to_string(row.LastDraw);
  FillExpectations(t, row, fact, e.WindowSize);
  return t;
}

namespace {

/// A column text as the sort compares it: its number when it reads as one, else the text and, when
/// its first eight bytes are plain ASCII, those bytes folded to lower case (padded with zeros) as one
/// number, which decides most comparisons without reading the text.
struct TSortKey {
  long double Number = 0;
  // Points at the line's text, so it is valid only while the lines are not moved.
  const std::string* Text = nullptr;
  std::uint64_t Prefix = 0;
  bool IsNumber = false;
  bool AsciiPrefix = false;
  bool Short = false;  ///< the prefix is the whole text
};

TSortKey SortKeyOf(const std::string& text) {
  TSortKey key;
  key.Text = &text;
  // A numeric text is decided by value alone; no prefix is built.
  if (const auto number = NumberOf(text)) {
    key.Number = *number;
    key.IsNumber = true;
    return key;
  }
  constexpr std::size_t PrefixBytes = 8;
  key.AsciiPrefix = true;
  for (std::size_t i = 0; i < PrefixBytes; ++i) {
    const auto c = i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
    // A byte of 0x80 or more, or a zero byte inside the text, clears AsciiPrefix, so that pair
    // falls back to CompareText.
    key.AsciiPrefix = key.AsciiPrefix && c < 0x80 && (c != 0 || i >= text.size());
    // The first byte ends up most significant, so integer order follows byte order. A shorter text
    // is padded with zeros, so "ab" sorts before "abc" (0 < 'c').
    key.Prefix = key.Prefix << 8 | (c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
  }
  key.Short = text.size() <= PrefixBytes;
  return key;
}

/// Numbers before texts, numbers by value, texts ignoring letter case (as CompareText).
int CompareSortKeys(const TSortKey& a, const TSortKey& b) {
  // Dash is a text, so "-" cells follow every number ascending and precede them descending.
  if (a.IsNumber && b.IsNumber) return Sign(a.Number - b.Number);
  if (a.IsNumber) return -1;
  if (b.IsNumber) return 1;
  if (a.AsciiPrefix && b.AsciiPrefix) {
    // The first differing byte lies in both ASCII prefixes, or one text ends there.
    if (a.Prefix != b.Prefix) return a.Prefix < b.Prefix ? -1 : 1;
    // Equal prefixes of two texts of at most eight bytes mean equal texts; longer texts go on to
    // the full comparison.
    if (a.Short && b.Short) return 0;
  }
  const int c = CompareText(*a.Text, *b.Text);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

/// A line as the sort moves it: its keys beside its position, so that a merge reads them in order.
struct TSortItem {
  TSortKey Key;
  TSortKey Caption;
  std::size_t Position = 0;
};

/// Puts the lines in the order of positions (order[k] is the position of the line that goes to k),
/// swapping along the cycles of the permutation: no second copy of the lines.
void Permute(std::vector<TStatLine>& lines, std::vector<std::size_t> order) {
  for (std::size_t start = 0; start < order.size(); ++start) {
    std::size_t k = start;
    // order[k] == k marks a place already settled. Each step brings the wanted line to k and
    // carries the displaced one on. Example: order {2,0,1} turns lines [L0,L1,L2] into [L2,L0,L1]
    // with two swaps.
    while (order[k] != start) {
      std::swap(lines[k], lines[order[k]]);
      const std::size_t next = order[k];
      order[k] = k;
      k = next;
    }
    order[k] = k;
  }
}

}  // namespace

int CompareColumnTexts(const std::string& a, const std::string& b) {
  return CompareSortKeys(SortKeyOf(a), SortKeyOf(b));
}

const std::array<const char*, StatColumnCount>& TStatisticsList::ColumnCaptions() { return Captions; }

TExportAlign TStatisticsList::ColumnAlign(int column) {
  const auto c = static_cast<TStatColumn>(column);
  if (c == TStatColumn::Value) return TExportAlign::Left;
  // Covers LastDraw and every column from ExpectedPrd on, including Fact and the three
  // differences.
  if (c == TStatColumn::LastDraw || column >= static_cast<int>(TStatColumn::ExpectedPrd)) return TExportAlign::Centre;
  return TExportAlign::Right;
}

std::vector<TExportSourceColumn> TStatisticsList::ExportColumns() const {
  std::vector<TExportSourceColumn> columns;
  for (int c = 0; c < StatColumnCount; ++c)
    columns.push_back({Captions[static_cast<std::size_t>(c)], ColumnWidth(c), ColumnAlign(c)});
  return columns;
}

std::string TStatisticsList::ExportCellText(std::int64_t row, int column) const {
  // Out-of-range requests get an empty cell rather than an exception.
  if (row < 0 || row >= Count() || column < 0 || column >= StatColumnCount) return {};
  return FLines[static_cast<std::size_t>(row)].Texts[static_cast<std::size_t>(column)];
}

std::int64_t TStatisticsList::ExportNextSelected(std::int64_t after) const {
  for (std::int64_t i = after < 0 ? 0 : after + 1; i < Count(); ++i)
    if (FLines[static_cast<std::size_t>(i)].Selected) return i;
  return -1;
}

void TStatisticsList::Refresh(const TStatList& list, const TStatMethod& method, TAnalysisWindow window,
                              TEvaluationOptions options, TPrefetchStore* store, const TWeights& weights) {
  // Clear notifies listeners before the evaluation, so they see an empty list while it runs.
  Clear();
  auto stat = method.CreateStat(list);
  TStatEvaluation evaluation = EvaluateMethod(list, method, window, options, store);
  // Fill leaves the evaluation order. Resort then restores the sort the user had chosen.
  Fill(*stat, std::move(evaluation), weights, options.Sorted);
  Resort();
}

void TStatisticsList::Fill(TCustomStat& stat, TStatEvaluation evaluation, const TWeights& weights, bool sorted) {
  FEvaluation = std::move(evaluation);
  // facts[i] is read for every evaluated row i, as the row's next occurrence after the window.
  const std::vector<int> facts = NextOccurrencesOf(stat, FEvaluation.Rows, FEvaluation.Window.Last, sorted);
  // The context refers to FEvaluation, so the evaluation must be moved in before any text is
  // computed.
  const TStatLineContext context{FEvaluation, weights};
  FLines.clear();
  FLines.reserve(FEvaluation.Rows.size());
  for (std::size_t i = 0; i < FEvaluation.Rows.size(); ++i) {
    TStatLine line;
    line.Row = FEvaluation.Rows[i];
    line.Fact = facts[i];
    line.Texts = StatLineTexts(stat, line.Row, line.Fact, context);
    // Ordinal keeps the evaluation position, which sorting by column −1 restores.
    line.Ordinal = static_cast<int>(i);
    FLines.push_back(std::move(line));
  }
  FChanged.Notify();
  FSelectionChanged.Notify();
}

void TStatisticsList::Clear() {
  FLines.clear();
  FEvaluation = {};
  FChanged.Notify();
  FSelectionChanged.Notify();
}

void TStatisticsList::Sort(int column, bool ascending) {
  // Columns out of range are clamped: below −1 to −1, above 19 to 19.
  FSortColumn = std::clamp(column, -1, StatColumnCount - 1);
  FSortAscending = ascending;
  // Lists of tens of thousands of lines: each text is read as a number once, and small items with the
  // keys are sorted rather than the lines with their twenty texts.
  std::vector<TSortItem> items(FLines.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i].Position = i;
    if (FSortColumn < 0) {
      // Caption stays default here; the tie-break below reads it only for a real column.
      items[i].Key = {.Number = static_cast<long double>(FLines[i].Ordinal), .IsNumber = true};
      continue;
    }
    const auto& texts = FLines[i].Texts;
    items[i].Key = SortKeyOf(texts[static_cast<std::size_t>(FSortColumn)]);
    // Ties are broken by the value text; sorting by column 0 reuses its own key.
    items[i].Caption = FSortColumn == 0 ? items[i].Key : SortKeyOf(texts[0]);
  }
  // FLines is not touched until Permute, so the text pointers in the keys stay valid for the whole
  // sort.
  const auto less = [this](const TSortItem& a, const TSortItem& b) {
    int order = CompareSortKeys(a.Key, b.Key);
    if (order == 0 && FSortColumn >= 0) order = CompareSortKeys(a.Caption, b.Caption);
    return order < 0;
  };
  if (ascending) {
    std::stable_sort(items.begin(), items.end(), less);
  } else {
    // Descending swaps the arguments, so equal lines keep their current relative order rather than
    // being reversed.
    std::stable_sort(items.begin(), items.end(), [&](const TSortItem& a, const TSortItem& b) { return less(b, a); });
  }
  std::vector<std::size_t> order(items.size());
  for (std::size_t k = 0; k < items.size(); ++k) order[k] = items[k].Position;
  Permute(FLines, std::move(order));
  FChanged.Notify();
}

void TStatisticsList::Select(int i, bool selected) {
  if (i < 0 || i >= Count()) return;
  // An unchanged state or a bad index sends no notification.
  if (FLines[static_cast<std::size_t>(i)].Selected == selected) return;
  FLines[static_cast<std::size_t>(i)].Selected = selected;
  FSelectionChanged.Notify();
}

void TStatisticsList::SelectAll(bool selected) {
  for (auto& line : FLines) line.Selected = selected;
  FSelectionChanged.Notify();
}

int TStatisticsList::SelectedCount() const {
  return static_cast<int>(std::count_if(FLines.begin(), FLines.end(), [](const TStatLine& l) { return l.Selected; }));
}

TStatDrawArray TStatisticsList::SelectedRows() const {
  TStatDrawArray rows;
  for (const auto& line : FLines)
    if (line.Selected) rows.push_back(line.Row);
  return rows;
}

std::vector<std::string> TStatisticsList::SelectedTexts() const {
  std::vector<std::string> texts;
  for (const auto& line : FLines)
    if (line.Selected) texts.push_back(line.Texts[0]);
  return texts;
}

std::vector<std::string> TStatisticsList::SelectByTexts(const std::vector<std::string>& texts) {
  std::vector<std::string> missing;
  for (const auto& text : texts) {
    bool found = false;
    for (auto& line : FLines) {
      // Every line with the text is selected, not just the first. The selection only grows, and
      // each search scans all lines.
      if (line.Texts[0] != text) continue;
      line.Selected = true;
      found = true;
    }
    if (!found) missing.push_back(text);
  }
  // Notifies once, even when nothing changed.
  FSelectionChanged.Notify();
  return missing;
}

TStatValues TStatisticsList::GetStatValues(int line) const {
  TStatValues values;
  // A bad index yields twelve empty strings.
  if (line < 0 || line >= Count()) return values;
  const auto& t = FLines[static_cast<std::size_t>(line)].Texts;
  // The second entry is always empty, and the Norm column is not among the twelve.
  values = {t[Col(TStatColumn::Value)],     "",
            t[Col(TStatColumn::Count)],     t[Col(TStatColumn::CountPercent)],
            t[Col(TStatColumn::Deviation)], t[Col(TStatColumn::DeviationPercent)],
            t[Col(TStatColumn::Depth)],     t[Col(TStatColumn::DepthPercent)],
            t[Col(TStatColumn::Weight)],    t[Col(TStatColumn::PeriodMin)],
            t[Col(TStatColumn::Period)],    t[Col(TStatColumn::PeriodMax)]};
  return values;
}

}  // namespace numvex
