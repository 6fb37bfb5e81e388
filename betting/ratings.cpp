// The ratings: checked stakes summed up per comment, their file and their order.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/ratings.h"

#include <algorithm>

#include "betting/chance_line.h"
#include "betting/stakes_file.h"
#include "core/record_io.h"
#include "support/safe_file.h"
#include "support/text_encoding.h"
#include "support/translation.h"

namespace numvex {

namespace {

template <class T>
int Compare(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// Cross products of a money sum and a count need more than 64 bits.
__extension__ typedef __int128 TWide;

// a.Sum / a.Count against b.Sum / b.Count without rounding (both counts positive).
int CompareRatios(TWide sumA, TWide countA, TWide sumB, TWide countB) { return Compare(sumA * countB, sumB * countA); }

// Comments in the order of a case-sensitive locale comparison: letters first ignoring case, then
// lower case before upper case of the same letters.
int CompareComments(const std::string& a, const std::string& b) {
  const int folded = CompareText(a, b);
  return folded != 0 ? folded : -a.compare(b);
}

// The comparison of two rows that both hold stakes.
int CompareRows(const TRatingRec& a, const TRatingRec& b, int column, const TChanceLine& chance) {
  switch (column) {
    case static_cast<int>(TRatingColumn::Comment):
      return CompareComments(a.Comment.Str(), b.Comment.Str());
    case static_cast<int>(TRatingColumn::Stakes):
      return Compare(a.StakeCount, b.StakeCount);
    case static_cast<int>(TRatingColumn::Matched):
      return Compare(a.MatchSum, b.MatchSum);
    case static_cast<int>(TRatingColumn::Average):
      return CompareRatios(a.MatchSum, a.StakeCount, b.MatchSum, b.StakeCount);
    case static_cast<int>(TRatingColumn::Profit):
      return Compare(a.Profit, b.Profit);
    case static_cast<int>(TRatingColumn::AverageProfit):
      return CompareRatios(a.Profit, a.StakeCount, b.Profit, b.StakeCount);
    case static_cast<int>(TRatingColumn::ChancePrize):
      return Compare(a.StakeCount * chance.PrizePerStake(), b.StakeCount * chance.PrizePerStake());
    case static_cast<int>(TRatingColumn::ChanceProfit):
      return Compare(a.StakeCount * chance.ProfitPerStake(), b.StakeCount * chance.ProfitPerStake());
    default:
      break;
  }
  const int histogram = column - static_cast<int>(TRatingColumn::FirstHistogram);
  if (histogram >= 0 && histogram <= DrawSize) return Compare(a.ByMatches[histogram], b.ByMatches[histogram]);
  return 0;
}

}  // namespace

int TRatings::IndexOf(std::string_view comment) const {
  const auto it = FIndex.find(LowerCase(comment));
  return it == FIndex.end() ? -1 : it->second;
}

void TRatings::Accumulate(const TStakeRec& stake) {
  const int m = stake.Matches.Count;
  if (m < 0 || m > DrawSize) return;
  // Stakes of one batch mostly share their comment: the fold and the look-up run once per run of them.
  const std::string comment = stake.Comment.Str();
  if (FLastRow < 0 || comment != FLastComment) {
    FLastComment = comment;
    const std::string key = LowerCase(comment);
    const auto it = FIndex.find(key);
    if (it != FIndex.end()) {
      FLastRow = it->second;
    } else {
      TRatingRec row;
      row.Comment = stake.Comment;
      FRows.push_back(row);
      FLastRow = Count() - 1;
      FIndex.emplace(key, FLastRow);
    }
  }
  TRatingRec& row = FRows[static_cast<std::size_t>(FLastRow)];
  row.StakeCount += 1;
  row.MatchSum += m;
  row.ByMatches[m] += 1;
  row.Profit += stake.Profit;
}

void TRatings::Clear() { Assign({}); }

void TRatings::Assign(TRatingsArray rows) {
  FRows = std::move(rows);
  Reindex();
}

void TRatings::AssignRebuilt(TRatingsArray rows) {
  Assign(std::move(rows));
  FReadFailed = false;
}

void TRatings::Reindex() {
  FIndex.clear();
  FLastRow = -1;
  // A file written by hand may hold a comment twice: the first row is the one stakes add to.
  for (int i = 0; i < Count(); ++i) FIndex.emplace(LowerCase(FRows[static_cast<std::size_t>(i)].Comment.Str()), i);
}

void TRatings::SetSort(int column, bool descending) {
  FSortColumn = column < RatingColumnCount ? column : -1;
  FDescending = descending;
}

void TRatings::Sort(const TChanceLine& chance) {
  const int column = FSortColumn;
  if (column < 0 || Count() < 2) return;
  const bool descending = FDescending;
  std::stable_sort(FRows.begin(), FRows.end(), [&](const TRatingRec& a, const TRatingRec& b) {
    const bool emptyA = a.StakeCount <= 0, emptyB = b.StakeCount <= 0;
    if (emptyA || emptyB) return !emptyA && emptyB;
    const int order = CompareRows(a, b, column, chance);
    return descending ? order > 0 : order < 0;
  });
  Reindex();
}

void TRatings::Load() {
  std::error_code ec;
  if (!std::filesystem::exists(FFile, ec)) return;
  FReadFailed = true;
  Assign(DecodeRecords<TRatingRec>(ReadWholeFile(FFile)));
  FReadFailed = false;
}

void TRatings::Save() {
  if (FReadFailed)
    throw TFileError(TranslateText(
        "numvex",
        "Файл рейтинга не удалось прочитать при запуске программы: он не перезаписывается, чтобы не потерять "
        "накопленные данные. Пересчитайте рейтинг или перезапустите программу."));
  SafeWriteFile(FFile, EncodeRecords(FRows), FDeferFlush ? TWriteSync::Atomic : TWriteSync::Durable);
  FFlushDeferred = FDeferFlush;
  if (FOnSaved) FOnSaved();
}

void TRatings::DeferFlush(bool defer) {
  FDeferFlush = defer;
  if (!defer && FFlushDeferred) Save();
}

TRatingsArray RatingsOfStakes(const TStakesFile& stakes) {
  TRatings ratings("");
  stakes.Visit(0, [&](int, const TStakeRec& rec) {
    if (rec.DrawNumber >= 0 && rec.Checked != 0) ratings.Accumulate(rec);
    return true;
  });
  return ratings.Rows();
}

}  // namespace numvex
