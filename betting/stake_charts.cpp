// The data of the stake and rating charts.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/stake_charts.h"

#include <algorithm>
#include <unordered_map>

#include "betting/chance_line.h"
#include "betting/stakes_file.h"
#include "support/text_encoding.h"
#include "support/translation.h"

namespace numvex {

// Stored untranslated; TChartError passes it through TranslateText each time one is constructed.
const char* const TooFewDrawsMessage = TranslatableText(
    "numvex", "Для построения графиков необходимо, чтобы в выделенном диапазоне данных было более одного тиража!");

TChartError::TChartError() : std::runtime_error(TranslateText("numvex", TooFewDrawsMessage)) {}

namespace {

// How many of the latest draw runs CommentsGraph looks at; passed to LastRunsStart as runs.
constexpr int ChartRuns = 100;

// Divides by MoneyScale in long double and narrows only at the end, so large running sums keep
// their precision until the point is stored.
double Amount(long double units) { return static_cast<double>(units / MoneyScale); }

// Only checked stakes on a positive draw number with a non-negative match count go into the
// comment charts; separators (draw number -1) fail the draw test.
bool CheckedStake(const TStakeRec& rec) { return rec.Checked != 0 && rec.DrawNumber > 0 && rec.Matches.Count >= 0; }

// The flat line of what one random stake gives, across the x range of the series.
TGraphSeries ChanceSeries(const std::vector<TGraphSeries>& series, double value) {
  TGraphSeries line{
      TranslateText("numvex", "Случайная ставка (ожидаемое значение)"), NormalSeriesColor, false, true, {}};
  // The first point seen seeds both ends, so no sentinel value is needed; points at x 120, 95 and
  // 130 give a line from 95 to 130.
  double first = 0, last = 0;
  bool any = false;
  for (const TGraphSeries& s : series)
    for (const auto& [x, y] : s.Points) {
      first = any ? std::min(first, x) : x;
      last = any ? std::max(last, x) : x;
      any = true;
    }
  // With no points at all the line stays empty instead of sitting at x = 0.
  if (any) line.Points = {{first, value}, {last, value}};
  return line;
}

}  // namespace

std::vector<TGraphSeries> ProfitByDrawGraph(const TStakesFile& stakes, const TChanceLine& chance) {
  struct TDraw {
    int Number;
    TMoney Profit;
    long double Expected;
  };
  // draws keeps the order in which draw numbers first appear; place maps a draw number to its
  // slot, so stakes of the same draw merge wherever they lie in the file.
  std::vector<TDraw> draws;
  std::unordered_map<int, std::size_t> place;
  stakes.Visit(0, [&](int, const TStakeRec& rec) {
    // Records with a negative draw number, such as those made by SeparatorStake, are left out.
    if (rec.DrawNumber < 0) return true;
    // try_emplace inserts only a new draw number, storing the index the draw is about to take; a
    // known number keeps its slot.
    const auto [it, added] = place.try_emplace(rec.DrawNumber, draws.size());
    if (added) draws.push_back({rec.DrawNumber, 0, 0});
    TDraw& draw = draws[it->second];
    draw.Profit += rec.Profit;
    // A checked stake is set against a random one; an open one only costs what it cost.
    draw.Expected += rec.Checked != 0 ? chance.ProfitPerStake() : static_cast<long double>(rec.Profit);
    return true;
  });
  // Fewer than two distinct draws leaves nothing to plot.
  if (draws.size() < 2) throw TChartError();
  long double sum = 0;
  for (const TDraw& draw : draws) sum += draw.Profit;
  // The mean is per draw, not per stake: three draws with profits 10, -4 and 0 units give sum 6
  // and mean 2 units before Amount scales it.
  const double mean = Amount(sum / static_cast<long double>(draws.size()));
  TGraphSeries profit{TranslateText("numvex", "Суммарный профит ставок по тиражу"), ProfitSeriesColor, true, false, {}};
  TGraphSeries average{TranslateText("numvex", "Среднее значение"), MeanSeriesColor, false, true, {}};
  TGraphSeries total{TranslateText("numvex", "Накопленное значение"), TotalSeriesColor, true, false, {}};
  TGraphSeries expected{
      TranslateText("numvex", "Накопленное значение случайных ставок (ожидаемое)"), NormalSeriesColor, false, true, {}};
  long double running = 0, runningExpected = 0;
  // Running totals follow the same order: profits 10, -4, 0 give total points 10, 6, 6 (in units
  // before Amount).
  for (const TDraw& draw : draws) {
    running += draw.Profit;
    runningExpected += draw.Expected;
    profit.Points.emplace_back(draw.Number, Amount(draw.Profit));
    average.Points.emplace_back(draw.Number, mean);
    total.Points.emplace_back(draw.Number, Amount(running));
    expected.Points.emplace_back(draw.Number, Amount(runningExpected));
  }
  return {profit, average, total, expected};
}

// Walks backwards and counts a run each time a checked stake's draw number differs from the last
// one counted; unchecked records are skipped. With runs = 2 and checked draws 12, 12, 11, 10 from
// the end, 12 and 11 make two runs, and at 10 the walk stops with start one record after it. If
// the file holds no more than runs runs, start stays 0.
int LastRunsStart(const TStakesFile& stakes, int runs, int& found) {
  found = 0;
  int start = 0;
  int previous = 0;
  stakes.VisitBackward(stakes.Count() - 1, [&](int index, const TStakeRec& rec) {
    if (!CheckedStake(rec)) return true;
    if (found == 0 || rec.DrawNumber != previous) {
      if (found == runs) {
        start = index + 1;
        return false;
      }
      ++found;
      previous = rec.DrawNumber;
    }
    return true;
  });
  return start;
}

std::vector<TGraphSeries> CommentsGraph(const TStakesFile& stakes, const std::vector<std::string>& comments,
                                        bool profits, const TChanceLine& chance) {
  int runs = 0;
  // runs receives how many runs were actually found.
  const int start = LastRunsStart(stakes, ChartRuns, runs);
  if (runs < 2) throw TChartError();
  std::vector<TGraphSeries> series;
  stakes.Visit(start, [&](int, const TStakeRec& rec) {
    if (!CheckedStake(rec)) return true;
    const std::string comment = rec.Comment.Str();
    // Comments match case-insensitively, and the series takes the requested spelling as its title,
    // so stakes commented "abc" and "ABC" share one series.
    const auto wanted =
        std::find_if(comments.begin(), comments.end(), [&](const std::string& c) { return SameText(c, comment); });
    if (wanted == comments.end()) return true;
    auto it =
        std::find_if(series.begin(), series.end(), [&](const TGraphSeries& s) { return SameText(s.Title, *wanted); });
    // A series is created at its first matching stake, so series follow the file order rather than
    // the order of comments, and a comment without stakes gets none.
    if (it == series.end()) it = series.insert(series.end(), TGraphSeries{*wanted, -1, true, false, {}});
    // x is the draw number; several stakes of one comment in one draw give several points at the
    // same x.
    it->Points.emplace_back(rec.DrawNumber, profits ? Amount(rec.Profit) : rec.Matches.Count);
    return true;
  });
  if (series.empty()) throw TChartError();
  // Appended last, the reference line spans the x range of all comment series.
  series.push_back(ChanceSeries(
      series, profits ? Amount(chance.ProfitPerStake()) : static_cast<double>(TChanceLine::MeanMatches())));
  return series;
}

std::vector<TGraphSeries> MatchHistogramGraph(const std::vector<TRatingRec>& rows) {
  std::int32_t largest = 0;
  // The chance curve is scaled by the largest row so it compares with the busiest row; with no
  // rows it is all zeros and is the only series returned.
  for (const TRatingRec& row : rows) largest = std::max(largest, row.StakeCount);
  std::vector<TGraphSeries> series;
  TGraphSeries normal{TranslateText("numvex", "Нормальные значения"), NormalSeriesColor, false, false, {}};
  // If MatchChance(3) were 0.02 and the largest row had 500 stakes, the point at x = 3 would be
  // 10.
  for (int m = 0; m <= DrawSize; ++m) normal.Points.emplace_back(m, static_cast<double>(MatchChance(m) * largest));
  series.push_back(std::move(normal));
  for (const TRatingRec& row : rows) {
    TGraphSeries own{row.Comment.Str(), -1, false, false, {}};
    // ByMatches is read at 0..DrawSize, so it needs DrawSize + 1 entries.
    for (int m = 0; m <= DrawSize; ++m) own.Points.emplace_back(m, row.ByMatches[m]);
    series.push_back(std::move(own));
  }
  return series;
}

}  // namespace numvex
