// The layout of hits and its comparison lists.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/layout_scheme.h"

#include <algorithm>
#include <cmath>

#include "core/PrjConst.h"
#include "workspace/draws_archive.h"

namespace numvex {

namespace {

/// Blocks of five that the plain pattern marks: 1..5, 11..15, …, 91..95.
bool InMarkedBlock(int i) { return i >= 1 && i <= 95 && (i - 1) / 5 % 2 == 0; }

// Returns values.size() when the value is absent; Refresh only looks up values collected from the
// same rows, so it always finds them.
int IndexIn(const std::vector<int>& values, int value) {
  return static_cast<int>(std::find(values.begin(), values.end(), value) - values.begin());
}

/// The distinct values of field over the rows, descending.
std::vector<int> DistinctDescending(const TShemaArray& rows, std::int32_t TShemaRec::*field) {
  // Sorting descending and then dropping adjacent repeats keeps one of each: counts 3, 1, 3 give
  // 3, 1.
  std::vector<int> values;
  for (const TShemaRec& row : rows) values.push_back(row.*field);
  std::sort(values.begin(), values.end(), std::greater<>());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  return values;
}

void AppendListed(std::string& text, std::string_view item) {
  if (!text.empty()) text += ", ";
  text += item;
}

}  // namespace

TShemaArray CountSchemeRows(const TDrawsArray& draws, int first, int last) {
  TShemaArray rows;
  std::array<int, BallCount + 1> rowOf;
  rowOf.fill(-1);
  // Scans from the newest draw of the clamped range, so the first sighting of a number sets its
  // LastDraw to the newest draw number holding it. Example: 7 in draws 105 (index 5) and 104
  // (index 4) gives Num 7, Count 2, LastDraw 105.
  for (int index = std::min(last, static_cast<int>(draws.size()) - 1); index >= std::max(0, first); --index) {
    const TDrawRec& draw = draws[static_cast<std::size_t>(index)];
    for (std::uint8_t n : draw.Nums) {
      // Numbers outside 1..BallCount are skipped, which also keeps the index into rowOf in range.
      if (n < 1 || n > BallCount) continue;
      if (rowOf[n] >= 0) {
        ++rows[static_cast<std::size_t>(rowOf[n])].Count;
        continue;
      }
      rowOf[n] = static_cast<int>(rows.size());
      rows.push_back({.Num = n, .Count = 1, .LastDraw = draw.Number});
    }
  }
  return rows;
}

TLayoutScheme::TLayoutScheme(TDrawsArchive& archive) : FArchive(archive), FWatch(archive) {}

std::pair<int, int> TLayoutScheme::Window(int length) const {
  const int last = FArchive.AnalysisIndex();
  // Example: analysis index 99 and length 150 give 0..99; an empty archive gives 0..−1.
  return {std::max(0, last - length + 1), last};
}

bool TLayoutScheme::Refresh(bool force) {
  if (!force && SchemeCurrent()) return false;
  // The inputs are taken before the build, so SchemeCurrent holds until the archive, the offset or
  // the length changes.
  FSchemeInputs = FWatch.Inputs(FLength);
  const auto [first, last] = Window(FLength);
  // last is negative for an empty archive or an offset at or past Count; the grid is then left
  // empty.
  FRows = last >= 0 ? CountSchemeRows(FArchive.Draws(), first, last) : TShemaArray();
  FCounts = DistinctDescending(FRows, &TShemaRec::Count);
  FLastDraws = DistinctDescending(FRows, &TShemaRec::LastDraw);
  const std::size_t columns = FLastDraws.size();
  FCells.assign(FCounts.size() * columns, std::string());
  const std::vector<std::uint8_t> next = FArchive.NextDrawSet(FArchive.DrawsOffset());
  for (const TShemaRec& row : FRows) {
    std::string text = std::to_string(row.Num);
    if (std::find(next.begin(), next.end(), row.Num) != next.end()) text = "[" + text + "]";
    // Cells are row-major: the count's position picks the row, the last draw's position the
    // column.
    const auto at = static_cast<std::size_t>(IndexIn(FCounts, row.Count)) * columns +
                    static_cast<std::size_t>(IndexIn(FLastDraws, row.LastDraw));
    AppendListed(FCells[at], text);
  }
  FSelection = {};
  return true;
}

bool TLayoutScheme::RefreshCompare(bool force) {
  if (!force && CompareCurrent()) return false;
  // Inputs(0) leaves the lengths out of the check, so changed comparison lengths take a forced
  // build.
  FCompareInputs = FWatch.Inputs(0);
  for (std::size_t i = 0; i < FCompare.size(); ++i) {
    TCompareList& list = FCompare[i];
    list = {};
    const auto [first, last] = Window(FCompareLengths[i]);
    if (last < 0) continue;
    const TDrawsArray& draws = FArchive.Draws();
    list.Heading = std::to_string(draws[static_cast<std::size_t>(first)].Number) + " - " +
                   std::to_string(draws[static_cast<std::size_t>(last)].Number);
    for (const TShemaRec& row : CountSchemeRows(draws, first, last)) {
      auto found = std::find_if(list.Rows.begin(), list.Rows.end(),
                                [&](const TCompareRow& listed) { return listed.Count == row.Count; });
      // Rows are grouped by count, each new count appended in order of first appearance before the
      // sort.
      if (found == list.Rows.end()) found = list.Rows.insert(list.Rows.end(), {row.Count, {}});
      AppendListed(found->Numbers, std::to_string(row.Num));
    }
    // Each filled list starts sorted by count, highest first.
    SortCompareList(static_cast<int>(i), 0, true);
  }
  return true;
}

void TLayoutScheme::SortCompareList(int list, int column, bool descending) {
  std::vector<TCompareRow>& rows = FCompare[static_cast<std::size_t>(list)].Rows;
  // Stable, so rows with equal keys keep their order; column 1 compares text, so "10" sorts before
  // "7".
  std::stable_sort(rows.begin(), rows.end(), [&](const TCompareRow& a, const TCompareRow& b) {
    if (column == 0) return descending ? a.Count > b.Count : a.Count < b.Count;
    return descending ? a.Numbers > b.Numbers : a.Numbers < b.Numbers;
  });
}

std::string TLayoutScheme::CellText(int row, int column) const {
  const auto counts = static_cast<int>(FCounts.size());
  const auto lastDraws = static_cast<int>(FLastDraws.size());
  // Data indexes are 1-based: row may reach the number of distinct counts, column the number of
  // distinct last draws.
  if (row < 0 || column < 0 || row > counts || column > lastDraws) return {};
  if (row == 0) return column == 0 ? std::string() : std::to_string(FLastDraws[static_cast<std::size_t>(column - 1)]);
  if (column == 0) return std::to_string(FCounts[static_cast<std::size_t>(row - 1)]);
  return FCells[static_cast<std::size_t>(row - 1) * FLastDraws.size() + static_cast<std::size_t>(column - 1)];
}

std::uint32_t TLayoutScheme::CellColor(int row, int column) const {
  if (CellText(row, column).find('[') != std::string::npos) return SchemeNextDrawColor;
  if (FGradient) {
    // Red falls and blue rises down the rows, green falls across the columns. Example: row 1 of 5
    // gives x = round(155 / 5) = 31, red 224, blue 131.
    const int x = static_cast<int>(std::lround(row * 155.0 / RowCount()));
    const int y = static_cast<int>(std::lround(column * 155.0 / ColumnCount()));
    return static_cast<std::uint32_t>((255 - x) << 16 | (255 - y) << 8 | (x + 100));
  }
  // A cell is marked when exactly one of its row and column lies in a marked block: row 3 is in
  // one and column 7 is not, so that cell is marked.
  return InMarkedBlock(row) != InMarkedBlock(column) ? SchemeMarkedColor : SchemePlainColor;
}

std::vector<int> TLayoutScheme::SelectedNumbers() const {
  std::vector<int> numbers;
  if (FSelection.Empty()) return numbers;
  for (int column = std::max(1, FSelection.Left); column <= FSelection.Right; ++column)
    for (int row = std::max(1, FSelection.Top); row <= FSelection.Bottom; ++row) {
      const std::string text = CellText(row, column);
      std::size_t start = 0;
      while (start < text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        std::string item;
        for (char c : text.substr(start, comma - start))
          if (c >= '0' && c <= '9') item += c;
        start = comma + 1;
        if (item.empty() || item.size() > 2) continue;
        const int n = std::stoi(item);
        if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
      }
    }
  return numbers;
}

std::vector<TExportSourceColumn> TLayoutScheme::ExportColumns() const {
  return ListExportColumns(
      ColumnCount(), [this](int c) { return CellText(0, c); }, [](int c) { return c == 0 ? 50 : 40; },
      [](int c) { return c > 0; });
}

std::string TLayoutScheme::ExportCellText(std::int64_t row, int column) const {
  // Export row 0 is grid row 1; the heading row goes out as the column captions.
  return CellText(static_cast<int>(row) + 1, column);
}

}  // namespace numvex
