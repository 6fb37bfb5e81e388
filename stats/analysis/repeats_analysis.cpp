// For every recent draw, how many of its predecessors share 1, 2, 3 … numbers with it.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/analysis/repeats_analysis.h"

#include <algorithm>
#include <bit>

#include "core/draw_helpers.h"
#include "support/format.h"
#include "support/host.h"
#include "support/translation.h"

namespace numvex {

namespace {

/// A draw's numbers as bits, so that the common numbers of two draws are one AND and a bit count. Only
/// draws of six different numbers 1..63 have one; others (from outside input) are compared number by
/// number, as DrawDrawMatches does.
struct TDrawBits {
  // Bit n stands for number n; bit 0 is never set.
  std::uint64_t Bits = 0;
  // True only when six distinct numbers 1..63 set six bits.
  bool Exact = false;
};

TDrawBits BitsOf(const TDrawRec& draw) {
  TDrawBits result;
  for (std::uint8_t n : draw.Nums) {
    // 0 or a number above 63 has no bit in a 64-bit mask. The draw gets the default, with Exact
    // false, and is compared number by number.
    if (n == 0 || n > 63) return {};
    result.Bits |= std::uint64_t{1} << n;
  }
  // Duplicates share one bit. For example, 5 5 7 9 11 13 gives a count of 5, so Exact is false.
  result.Exact = std::popcount(result.Bits) == DrawSize;
  return result;
}

std::vector<TDrawBits> BitsOfAll(const TDrawsArray& draws, std::size_t from, std::size_t to) {
  // Sized to `to` so that it is indexed by draw index. Entries below from stay default and are
  // never read.
  std::vector<TDrawBits> bits(to);
  for (std::size_t i = from; i < to; ++i) bits[i] = BitsOf(draws[i]);
  return bits;
}

}  // namespace

void TRepeatsAnalysis::Compute(const TDrawsArray& draws, const TRepeatsSettings& settings, THost& host) {
  TBusyScope busy(host);
  FLines.clear();
  FLargestMatches = 0;
  if (draws.empty()) return;
  const auto newest = static_cast<std::int64_t>(draws.size()) - 1;
  // Lengths below 1 count as 1. For example, with 250 draws, DrawsLength 100 and DrawsDeep 100:
  // newest 249, oldestListed 150, oldestRead 50.
  const std::int64_t oldestListed = std::max<std::int64_t>(0, newest - std::max(settings.DrawsLength, 1) + 1);
  const std::int64_t deep = std::max(settings.DrawsDeep, 1);
  const std::int64_t oldestRead = std::max<std::int64_t>(0, oldestListed - deep);
  const std::vector<TDrawBits> bits =
      BitsOfAll(draws, static_cast<std::size_t>(oldestRead), static_cast<std::size_t>(newest + 1));
  TProgressScope progress(host, TranslateText("numvex", "Идет сбор статистики...."),
                          static_cast<int>(newest - oldestListed + 1));
  // Walking from the newest draw down puts each draw's lines before those of older draws.
  for (std::int64_t p = newest; p >= oldestListed; --p) {
    const auto up = static_cast<std::size_t>(p);
    // firstLine bounds the search for an existing line to the lines of the current draw.
    const std::size_t firstLine = FLines.size();
    for (std::int64_t k = p - 1; k >= std::max<std::int64_t>(0, p - deep); --k) {
      const auto back = static_cast<std::size_t>(k);
      // The bit count is used only when both draws are exact; otherwise DrawDrawMatches compares
      // them number by number.
      const int m = bits[up].Exact && bits[back].Exact ? std::popcount(bits[up].Bits & bits[back].Bits)
                                                       : DrawDrawMatches(draws[up], draws[back]);
      // Updated before the zero check, so it stays 0 only when no pair shares any number.
      FLargestMatches = std::max(FLargestMatches, m);
      if (m == 0) continue;
      const auto own = std::find_if(FLines.begin() + static_cast<std::ptrdiff_t>(firstLine), FLines.end(),
                                    [m](const TRepeatsLine& line) { return line.Matches == m; });
      if (own != FLines.end()) {
        own->Draws.push_back(draws[back].Number);
        continue;
      }
      // A match count met for the first time opens a line, so a draw's lines follow the order in
      // which their counts first appear.
      FLines.push_back({draws[up].Number, m, {draws[back].Number}});
    }
    host.ProgressStep();
  }
}

const char* TRepeatsAnalysis::ColumnCaption(TRepeatsColumn column) {
  static constexpr const char* Captions[] = {
      TranslatableText("numvex", "Тираж"), TranslatableText("numvex", "Совпадений"),
      TranslatableText("numvex", "Кол-во повторов"), TranslatableText("numvex", "Список тиражей")};
  // Indexed by the enum value, so this order must follow TRepeatsColumn.
  return Captions[static_cast<int>(column)];
}

std::string TRepeatsAnalysis::CellText(std::size_t row, TRepeatsColumn column) const {
  const TRepeatsLine& line = FLines[row];
  switch (column) {
    case TRepeatsColumn::Draw:
      return std::to_string(line.Draw);
    case TRepeatsColumn::Matches:
      return std::to_string(line.Matches);
    case TRepeatsColumn::Repeats:
      return std::to_string(line.Repeats());
    case TRepeatsColumn::DrawList:
      // DrawList leaves the switch and gets the space-separated list below.
      break;
  }
  std::string text;
  for (std::int32_t draw : line.Draws) {
    if (!text.empty()) text += ' ';
    text += std::to_string(draw);
  }
  return text;
}

std::vector<TGraphSeries> TRepeatsAnalysis::Graph(THost& host) const {
  TProgressScope progress(host, TranslateText("numvex", "Создание графиков..."), static_cast<int>(FLines.size()));
  // One series per m from 1 to the largest. Each line has Matches from 1 to FLargestMatches, so
  // the index below stays in range.
  std::vector<TGraphSeries> series(static_cast<std::size_t>(FLargestMatches));
  for (std::size_t m = 1; m <= series.size(); ++m) {
    series[m - 1].Title = Format(TranslateText("numvex", "Совпадений: %d"), {static_cast<int>(m)});
    series[m - 1].Marks = false;
  }
  // Reverse order puts the oldest draw first in each series.
  for (auto line = FLines.rbegin(); line != FLines.rend(); ++line) {
    series[static_cast<std::size_t>(line->Matches) - 1].Points.emplace_back(line->Draw, line->Repeats());
    host.ProgressStep();
  }
  return series;
}

}  // namespace numvex
