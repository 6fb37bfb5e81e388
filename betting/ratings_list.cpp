// The engine model of the ratings list.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/ratings_list.h"

#include <cmath>

#include "betting/betting_error.h"
#include "betting/chance_line.h"
#include "stats/framework/NumvexFilters.h"
#include "support/format.h"
#include "support/host.h"
#include "support/safe_file.h"
#include "support/translation.h"
#include "workspace/workspace.h"

namespace numvex {

namespace {

// Per the order of Headers, the histogram columns "0".."6" follow the six named columns, the "E"
// columns follow the histogram and the two chance columns come last. CellText and ColumnWidth tell
// these bands apart by comparing a column against these three starts.
constexpr int HistogramColumn = static_cast<int>(TRatingColumn::FirstHistogram);
constexpr int ExpectedColumn = static_cast<int>(TRatingColumn::FirstExpected);
constexpr int ChanceColumn = static_cast<int>(TRatingColumn::ChancePrize);
// The columns of the list that the CSV header names (the chance line is the list's own).
constexpr int CsvColumns = ChanceColumn;

// clang-format off
constexpr const char* Headers[RatingColumnCount] = {
    TranslatableText("numvex", "Комментарий"), TranslatableText("numvex", "Ставок"), TranslatableText("numvex", "Угадано"), TranslatableText("numvex", "Среднее"), TranslatableText("numvex", "Профит"), TranslatableText("numvex", "Ср. профит"),
    "0", "1", "2", "3", "4", "5", "6",
    "E0", "E1", "E2", "E3", "E4", "E5", "E6",
    TranslatableText("numvex", "Случ. выигрыш"), TranslatableText("numvex", "Случ. профит")};
// clang-format on

void AppendQuoted(std::string& out, const std::string& text) {
  // Produces a CSV field quoted by doubling every inner quote, so a"b becomes "a""b".
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

// Writes the ';' separator before the value, so each line's first field has to be written without
// this helper (ExportCsv writes it with AppendQuoted).
void AppendField(std::string& out, const std::string& text) {
  out += ';';
  out += text;
}

// Gives the mean number of matches per stake to three decimals, for example MatchSum 7 over 4
// stakes gives 1.75. A row with no stakes gives an empty text instead of dividing by zero.
std::string AverageText(const TRatingRec& row) {
  return row.StakeCount > 0 ? FloatText(static_cast<long double>(row.MatchSum) / row.StakeCount, 3) : std::string();
}

// Divides the profit units by the stake count and turns the quotient back into money before
// formatting it. A row with no stakes gives an empty text.
std::string ProfitPerStakeText(const TRatingRec& row) {
  return row.StakeCount > 0 ? MoneyText(MoneyFromUnits(static_cast<long double>(row.Profit) / row.StakeCount))
                            : std::string();
}

}  // namespace

TRatingsList::TRatingsList(TWorkspace& workspace, const TStatList& registry, TRatings& ratings,
                           const TStakesFile& stakes)
    : FWorkspace(workspace), FRegistry(registry), FRatings(ratings), FStakes(stakes) {
  const int mode = workspace.ReadLayoutInt("RatingsEffMode", 1);
  // A stored mode outside 0..2 falls back to Absolute, which is also what the default 1 selects.
  FMode = mode >= 0 && mode <= 2 ? static_cast<TEfficiencyMode>(mode) : TEfficiencyMode::Absolute;
  int column = FRatings.SortColumn();
  bool descending = FRatings.SortDescending();
  // The ratings' own sort is passed in as the fallback, and SetSort runs only when the layout
  // store reports a stored sort for this list.
  if (workspace.LayoutStore().ReadSortType(RatingsListName, column, descending)) FRatings.SetSort(column, descending);
  // After each save of the ratings, the selection is resized to the new row count before the view
  // is told to reset, so it never points past the last row.
  FRatings.OnSaved([this] {
    FSelection.Resize(RowCount());
    if (FOnChanged) FOnChanged();
  });
}

const char* TRatingsList::ColumnHeader(int column) {
  // An out-of-range column gets an empty header rather than reading past Headers.
  return column >= 0 && column < RatingColumnCount ? Headers[column] : "";
}

int TRatingsList::ColumnWidth(int column) {
  // Widths by band: comment 200, columns 1–3 60, the remaining named columns 80, histogram 30, "E"
  // columns 70, chance columns 90.
  if (column == 0) return 200;
  if (column < 4) return 60;
  if (column < HistogramColumn) return 80;
  if (column < ExpectedColumn) return 30;
  if (column < ChanceColumn) return 70;
  return 90;
}

int TRatingsList::ColumnAlignment(int column) {
  // The comment is left-aligned, the four money columns are right-aligned and every other column
  // is centred.
  if (column == 0) return -1;
  const bool money =
      column == static_cast<int>(TRatingColumn::Profit) || column == static_cast<int>(TRatingColumn::AverageProfit) ||
      column == static_cast<int>(TRatingColumn::ChancePrize) || column == static_cast<int>(TRatingColumn::ChanceProfit);
  return money ? 1 : 0;
}

// Here m is the number of matches for one "E" column. Expected mode ignores the actual counts and
// rounds the chance line's expected count for n stakes. Absolute mode gives percentage points
// above chance, for example 20 hits in 100 stakes at a chance of 0.15 gives 20 − 15 = 5%. Relative
// mode gives the ratio, 20 / 15 = 133.333%. CellText calls this only when n > 0.
std::string TRatingsList::EfficiencyText(const TRatingRec& row, int m) const {
  const long double n = row.StakeCount;
  const long double chance = MatchChance(m);
  switch (FMode) {
    case TEfficiencyMode::Expected:
      return std::to_string(std::llround(TChanceLine::ExpectedCount(n, m)));
    case TEfficiencyMode::Absolute:
      return FloatText(100 * row.ByMatches[m] / n - 100 * chance, 3).append("%");
    case TEfficiencyMode::Relative:
      return FloatText(100 * row.ByMatches[m] / (n * chance), 3).append("%");
  }
  // Reached only when FMode holds a value outside the three enumerators.
  return {};
}

std::string TRatingsList::ChanceText(const TRatingRec& row, int column) const {
  // The chance line is built from the registry configuration on each call, and its per-stake prize
  // or profit is scaled by the row's stake count.
  const TChanceLine chance(FRegistry.Config);
  const long double n = row.StakeCount;
  switch (static_cast<TRatingColumn>(column)) {
    case TRatingColumn::ChancePrize:
      return MoneyText(MoneyFromUnits(n * chance.PrizePerStake()));
    case TRatingColumn::ChanceProfit:
      return MoneyText(MoneyFromUnits(n * chance.ProfitPerStake()));
    default:
      return {};
  }
}

std::string TRatingsList::CellText(int row, int column) const {
  // The row is checked against RowCount before FRatings.Row is read, so any index is accepted and
  // a bad one yields an empty text.
  if (row < 0 || row >= RowCount() || column < 0 || column >= RatingColumnCount) return {};
  const TRatingRec& rating = FRatings.Row(row);
  // Negative counts mark an unreadable row: only the comment column shows BadDataText and every
  // other column stays blank.
  if (rating.StakeCount < 0 || rating.MatchSum < 0) return column == 0 ? BadDataText : std::string();
  const bool empty = rating.StakeCount == 0;
  switch (static_cast<TRatingColumn>(column)) {
    case TRatingColumn::Comment:
      return rating.Comment.Str();
    case TRatingColumn::Stakes:
      return std::to_string(rating.StakeCount);
    case TRatingColumn::Matched:
      return std::to_string(rating.MatchSum);
    case TRatingColumn::Average:
      return AverageText(rating);
    case TRatingColumn::Profit:
      return MoneyText(rating.Profit);
    case TRatingColumn::AverageProfit:
      return ProfitPerStakeText(rating);
    default:
      break;
  }
  // The named columns have already returned, so this covers the histogram band, where column minus
  // HistogramColumn is the match count, for example column 8 gives 2 matches.
  if (column < ExpectedColumn) return std::to_string(rating.ByMatches[column - HistogramColumn]);
  // A row with no stakes still shows its counts but leaves the efficiency and chance columns
  // blank, since both divide by or scale with zero stakes.
  if (empty) return {};
  if (column < ChanceColumn) return EfficiencyText(rating, column - ExpectedColumn);
  return ChanceText(rating, column);
}

void TRatingsList::SetEfficiencyMode(TEfficiencyMode mode) {
  FMode = mode;
  // The mode is written to the layout at once, and the view is notified so the "E" columns are
  // redrawn.
  FWorkspace.WriteLayoutInt("RatingsEffMode", static_cast<int>(mode));
  if (FOnChanged) FOnChanged();
}

std::vector<std::string> TRatingsList::SelectedComments() const {
  std::vector<std::string> comments;
  for (const TRatingRec& row : SelectedRows()) comments.push_back(row.Comment.Str());
  return comments;
}

std::vector<TRatingRec> TRatingsList::SelectedRows() const {
  std::vector<TRatingRec> rows;
  // Walks the selection from First through Next and stops at a negative or out-of-range index;
  // each selected row is copied into the result.
  for (std::int64_t row = FSelection.First(); row >= 0 && row < RowCount(); row = FSelection.Next(row))
    rows.push_back(FRatings.Row(static_cast<int>(row)));
  return rows;
}

namespace {

constexpr const char* RatingsWriteError = TranslatableText("numvex", "Ошибка записи в файл рейтинга!\r\r%s");

}  // namespace

void TRatingsList::Save() {
  THost& host = FWorkspace.Host();
  // The busy scope and status text cover only the write. A failure is reported through WithMessage
  // with the ratings write-error text.
  TBusyScope busy(host);
  host.ShowStatus(TranslateText("numvex", "Сохранение файла рейтинга..."));
  WithMessage(RatingsWriteError, [&] { FRatings.Save(); });
  host.ShowStatus("");
}

void TRatingsList::DeferFlush(bool defer) {
  // A failed deferred flush is reported with the same message as a failed save.
  WithMessage(RatingsWriteError, [&] { FRatings.DeferFlush(defer); });
}

void TRatingsList::Load() {
  THost& host = FWorkspace.Host();
  {
    TBusyScope busy(host);
    host.ShowStatus(TranslateText("numvex", "Загрузка файла рейтинга..."));
    WithMessage(TranslatableText("numvex", "Ошибка чтения файла рейтинга!\r\r%s"), [&] { FRatings.Load(); });
    host.ShowStatus("");
  }
  // The ratings' current sort is passed in, so Sort only re-sorts and saves, without writing the
  // layout.
  Sort(FRatings.SortColumn(), FRatings.SortDescending());
}

void TRatingsList::Sort(int column, bool descending) {
  THost& host = FWorkspace.Host();
  {
    TBusyScope busy(host);
    host.ShowStatus(TranslateText("numvex", "Сортировка рейтинга..."));
    // The layout is written and flushed only when the column or direction changes; the sort itself
    // runs on every call.
    if (column != FRatings.SortColumn() || descending != FRatings.SortDescending()) {
      FRatings.SetSort(column, descending);
      FWorkspace.LayoutStore().WriteSortType(RatingsListName, column, descending);
      WithMessage(TranslatableText("numvex", "Ошибка записи параметров программы!\r\r%s"),
                  [&] { FWorkspace.Layout().Flush(); });
    }
    FRatings.Sort(TChanceLine(FRegistry.Config));
    // Sorting moves rows, so the selection is cleared instead of pointing at other rows.
    FSelection.Clear();
  }
  Save();
}

void TRatingsList::ClickColumn(int column) {
  // Clicking the current sort column reverses the direction; clicking any other column sorts it
  // ascending.
  const bool again = column == FRatings.SortColumn();
  Sort(column, again ? !FRatings.SortDescending() : false);
}

bool TRatingsList::Rebuild() {
  THost& host = FWorkspace.Host();
  // The question is asked only when rows exist, with No as the default answer; answering No leaves
  // the ratings untouched and returns false.
  if (RowCount() > 0 &&
      !host.AskYesNo(
          TranslateText("numvex",
                        "Пересчитать рейтинг только по текущим ставкам?\r\rНакопленные ранее данные по удаленным "
                        "ставкам будут потеряны."),
          false))
    return false;
  TBusyScope busy(host);
  host.ShowStatus(TranslateText("numvex", "Обновление рейтинга..."));
  WithMessage(TranslatableText("numvex", "Ошибка обновления рейтинга!\r\r%s"), [&] {
    // The ratings are replaced by those recomputed from the current stakes file, then sorted and
    // saved under a single error message.
    FRatings.AssignRebuilt(RatingsOfStakes(FStakes));
    FRatings.Sort(TChanceLine(FRegistry.Config));
    FRatings.Save();
  });
  FSelection.Clear();
  host.ShowStatus("");
  return true;
}

void TRatingsList::ExportCsv(const std::filesystem::path& file) const {
  THost& host = FWorkspace.Host();
  TBusyScope busy(host);
  host.ShowStatus(TranslateText("numvex", "Экспорт в CSV-файл..."));
  std::string text;
  // The header line gives each caption quoted and separated by ';', and every line ends in CRLF.
  for (int column = 0; column < CsvColumns; ++column) {
    if (column > 0) text += ';';
    AppendQuoted(text, Headers[column]);
  }
  text += "\r\n";
  // Each row writes its quoted comment, the five number fields, then one field per ByMatches
  // entry; the whole text is written in one call.
  for (const TRatingRec& row : FRatings.Rows()) {
    AppendQuoted(text, row.Comment.Str());
    AppendField(text, std::to_string(row.StakeCount));
    AppendField(text, std::to_string(row.MatchSum));
    AppendField(text, AverageText(row));
    AppendField(text, MoneyText(row.Profit));
    AppendField(text, ProfitPerStakeText(row));
    for (int count : row.ByMatches) AppendField(text, std::to_string(count));
    text += "\r\n";
  }
  SafeWriteFile(file, text);
  host.ShowStatus("");
}

std::vector<TExportSourceColumn> TRatingsList::ExportColumns() const {
  // The column metadata comes from the same static functions the list view uses.
  return AlignedExportColumns(RatingColumnCount, &ColumnHeader, &ColumnWidth, &ColumnAlignment);
}

std::string TRatingsList::ExportCellText(std::int64_t row, int column) const {
  // The 64-bit row is range-checked before the cast to int.
  return row >= 0 && row < RowCount() ? CellText(static_cast<int>(row), column) : std::string();
}

std::string TRatingsList::ExportControlName() const { return RatingsListName; }

}  // namespace numvex
