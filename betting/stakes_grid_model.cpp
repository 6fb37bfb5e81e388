// The engine model of the stakes grid.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/stakes_grid_model.h"

#include <algorithm>
#include <exception>

#include "betting/stakes.h"
#include "betting/stakes_file.h"
#include "core/draw_helpers.h"
#include "support/translation.h"

namespace numvex {

namespace {

// clang-format off
constexpr const char* Headers[TStakesGridModel::ColumnCount] = {
    TranslatableText("numvex", "№ тиража"), TranslatableText("numvex", "Вид ставки"), TranslatableText("numvex", "Моя ставка"), TranslatableText("numvex", "Выборка"), TranslatableText("numvex", "Результаты тиража"),
    TranslatableText("numvex", "Совпадений"), TranslatableText("numvex", "Совпадения"), TranslatableText("numvex", "Профит"), TranslatableText("numvex", "Комментарий")};
// The last width, 1000, lets the comment column take the remaining space.
constexpr int Widths[TStakesGridModel::ColumnCount] = {60, 60, 120, 60, 120, 60, 60, 60, 1000};
// clang-format on

bool Matched(const TStakeRec& rec, int number) {
  // The clamp keeps the search within the first eight items, whatever count is stored.
  const int count = std::clamp<int>(rec.Matches.Count, 0, 8);
  return std::find(rec.Matches.Items, rec.Matches.Items + count, number) != rec.Matches.Items + count;
}

}  // namespace

// At least one row, so an empty file still shows one empty row; Record returns none for it.
int TStakesGridModel::RowCount() const { return std::max(1, FFile.Count()); }

const char* TStakesGridModel::ColumnHeader(int column) {
  return column >= 0 && column < ColumnCount ? Headers[column] : "";
}

int TStakesGridModel::ColumnWidth(int column) { return column >= 0 && column < ColumnCount ? Widths[column] : 0; }

// Profit is right-aligned, the comment (last column) left-aligned, and every other column centred.
int TStakesGridModel::ColumnAlignment(int column) {
  if (column == ProfitColumn) return 1;
  return column == ColumnCount - 1 ? -1 : 0;
}

std::optional<TStakeRec> TStakesGridModel::Record(int row) const {
  if (row < 0 || row >= FFile.Count()) return std::nullopt;
  try {
    // Read may throw when the file is closed or a read fails; both end up as an empty row.
    return FFile.Read(row);
  } catch (const std::exception&) {
    // A grid paints on demand: a record that cannot be read shows as an empty row.
    return std::nullopt;
  }
}

std::string TStakesGridModel::CellText(int row, int column) const {
  const std::optional<TStakeRec> rec = Record(row);
  // Separators and unreadable rows are blank in every column.
  if (!rec || rec->DrawNumber <= 0) return {};
  const bool checked = rec->Checked != 0;
  switch (column) {
    case 0:
      return std::to_string(rec->DrawNumber);
    case 1:
      return StakeSourceName(rec->Kind);
    case StakeColumn:
      return StakeNumsToText(rec->Numbers, ";");
    case 3:
      return std::to_string(rec->SampleSize);
    case ResultColumn:
      // Columns 4 to 6 stay blank until the stake is checked; profit is shown either way.
      return checked ? DrawResultText(*rec) : std::string();
    case 5:
      return checked ? std::to_string(rec->Matches.Count) : std::string();
    case 6:
      return checked ? StakeNumsToText(rec->Matches, " ") : std::string();
    case ProfitColumn:
      return MoneyText(rec->Profit);
    case 8:
      return rec->Comment.Str();
    default:
      return {};
  }
}

std::int32_t TStakesGridModel::RowColor(int row) const {
  const std::optional<TStakeRec> rec = Record(row);
  // A separator still gets StakeKindColor of its stored kind; only an unreadable or empty row gets
  // −1 here.
  return rec ? StakeKindColor(rec->Kind) : -1;
}

std::int32_t TStakesGridModel::TextColor(int row, int column) const {
  // Only columns 5 to 7 are coloured. A profit above 0 gives the profit colour; zero or less gives
  // the loss colour.
  if (column < 5 || column > ProfitColumn) return -1;
  const std::optional<TStakeRec> rec = Record(row);
  if (!rec || rec->DrawNumber <= 0 || rec->Checked == 0) return -1;
  return rec->Profit > 0 ? ProfitTextColor : LossTextColor;
}

std::vector<TNumberCell> TStakesGridModel::NumberCells(int row, int column) const {
  std::vector<TNumberCell> cells;
  const std::optional<TStakeRec> rec = Record(row);
  if (!rec || rec->DrawNumber <= 0) return cells;
  // The stake column lists the stake's numbers, clamped to eight. The result column lists the
  // drawn numbers, and only for a checked stake. Each number is marked when it is among the
  // matches.
  if (column == StakeColumn) {
    for (int i = 0; i < std::clamp<int>(rec->Numbers.Count, 0, 8); ++i)
      cells.push_back({rec->Numbers.Items[i], Matched(*rec, rec->Numbers.Items[i])});
  } else if (column == ResultColumn && rec->Checked != 0) {
    for (std::uint8_t n : rec->DrawResult) cells.push_back({n, Matched(*rec, n)});
  }
  return cells;
}

std::vector<TExportSourceColumn> TStakesGridModel::ExportColumns() const {
  return AlignedExportColumns(ColumnCount, &ColumnHeader, &ColumnWidth, &ColumnAlignment);
}

std::string TStakesGridModel::ExportCellText(std::int64_t row, int column) const {
  // Rows outside RowCount export as empty text; the one row of an empty file is empty through
  // CellText.
  return row >= 0 && row < RowCount() ? CellText(static_cast<int>(row), column) : std::string();
}

}  // namespace numvex
