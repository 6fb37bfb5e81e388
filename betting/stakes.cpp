// The stakes: adding them, checking them against the archive, deleting them, and their options.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/stakes.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <unordered_map>

#include "betting/betting_error.h"
#include "betting/chance_line.h"
#include "betting/ratings.h"
#include "betting/stake_logs.h"
#include "core/draw_helpers.h"
#include "core/record_io.h"
#include "stats/framework/NumvexFilters.h"
#include "support/host.h"
#include "support/safe_file.h"
#include "support/translation.h"
#include "workspace/row_selection.h"
#include "workspace/workspace.h"

namespace numvex {

const char* const OutdatedStakesWarning =
    "Обнаружен файл ставок устаревшей версии - имеющиеся в файле ставки будут удалены!";

const char* const StakeConditionCaptions[5] = {"Равно [ = ]", "Более [ > ]", "Не менее [ >= ]", "Менее [ < ]",
                                               "Не более [ <= ]"};

namespace {

constexpr const char* AppendMessage = TranslatableText("numvex", "Ошибка добавления записи в файл ставок!\r\r%s");
constexpr const char* DeleteMessage = TranslatableText("numvex", "Ошибка удаления записи из файла ставок!\r\r%s");
// Bytes of one encoded record; RecordIn steps through a read buffer by this size.
constexpr std::size_t RecordBytes = RecordSize<TStakeRec>;

// i counts from the first record read into bytes, not from the start of the file.
std::uint8_t* RecordIn(std::string& bytes, int i) {
  return reinterpret_cast<std::uint8_t*>(bytes.data()) + static_cast<std::size_t>(i) * RecordBytes;
}

// SeparatorStake uses -1; any non-positive draw number is treated the same.
bool IsSeparator(const TStakeRec& rec) { return rec.DrawNumber <= 0; }

}  // namespace

std::int32_t StakeKindColor(int kind) {
  switch (kind) {
    case 1:
      return 0xEAFFEA;
    case 2:
      return 0xFFEAEA;
    case 3:
      return 0xEAFFFF;
    case 4:
      return 0xFCFDD9;
    // Kinds without a colour of their own give -1.
    default:
      return -1;
  }
}

// m is the stake's match count and v the chosen value, read as "m op v": NotLess with m = 3, v = 3
// holds.
bool StakeConditionHolds(TStakeCondition condition, int m, int v) {
  switch (condition) {
    case TStakeCondition::Equal:
      return m == v;
    case TStakeCondition::Greater:
      return m > v;
    case TStakeCondition::NotLess:
      return m >= v;
    case TStakeCondition::Less:
      return m < v;
    case TStakeCondition::NotGreater:
      return m <= v;
  }
  // Reached only for values outside the enumerators.
  return false;
}

std::string DrawResultText(const TStakeRec& rec) {
  TCombRec drawn;
  // Copied into a TCombRec only so CombToText can format the drawn numbers.
  std::copy(std::begin(rec.DrawResult), std::end(rec.DrawResult), drawn.Nums);
  return CombToText(drawn);
}

TStakeRec SeparatorStake() {
  TStakeRec separator;
  separator.Kind = static_cast<std::uint8_t>(TStakeKind::Separator);
  separator.DrawNumber = -1;
  return separator;
}

// TStakeBatch

void TStakeBatch::Push(const TStakeRec& rec) {
  // FLastIsStake follows the last record pushed, so Add and EnsureSeparator put a separator only
  // after a stake, never two in a row.
  FPending.push_back(rec);
  FLastIsStake = rec.DrawNumber > 0;
  // A full block is written at once, so memory stays within one block however many stakes are
  // added.
  if (FPending.size() >= static_cast<std::size_t>(TStakesFile::BlockRecords)) Flush();
}

// Fewer than two draws writes the stake once with its own draw number. Otherwise one copy goes to
// each following draw, each preceded by a separator when a stake came last: draw 100 over 3 draws
// after a stake writes separator, 100, separator, 101, separator, 102. FStakes counts stakes, not
// separators.
void TStakeBatch::Add(const TStakeRec& rec, int draws) {
  if (!FFile.IsOpen()) throw TFileError(StakesFileNotOpenText);
  // Only unchecked stakes are added; Check fills in the results later.
  if (rec.Checked != 0) throw TFileError(TranslateText("numvex", "Добавление в конец файла уже проверенной ставки!"));
  if (draws < 2) {
    Push(rec);
    ++FStakes;
    return;
  }
  TStakeRec copy = rec;
  for (int i = 0; i < draws; ++i) {
    if (FLastIsStake) Push(SeparatorStake());
    copy.DrawNumber = rec.DrawNumber + i;
    Push(copy);
    ++FStakes;
  }
}

void TStakeBatch::EnsureSeparator() {
  if (FLastIsStake) Push(SeparatorStake());
}

void TStakeBatch::Flush() {
  if (FPending.empty()) return;
  // All pending records go to the file in one Append call.
  FFile.Append(FPending);
  FPending.clear();
}

// TStakes

TStakes::TStakes(TWorkspace& workspace, const TStatList& registry, TRatings& ratings)
    : FWorkspace(workspace),
      FRegistry(registry),
      FRatings(ratings),
      FFile(workspace.DataFolder().ProgramFile(".lsk")),
      FRandom(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count())) {
  // Options come from the layout with these defaults; the setters at the end write them back.
  FLogEnabled = workspace.ReadLayoutBool("StakesLogEnabled", false);
  FScrollEnabled = workspace.ReadLayoutBool("StakesScrollEnabled", true);
  FCheckOnLine = workspace.ReadLayoutBool("StakesCheckOnLine", true);
}

void TStakes::Changed(bool moveToEnd) {
  // Without a listener nothing happens.
  if (FOnChanged) FOnChanged(moveToEnd);
}

bool TStakes::Load(TExclusiveLock& lock) {
  THost& host = FWorkspace.Host();
  TBusyScope busy(host);
  host.ShowStatus(TranslateText("numvex", "Загрузка файла ставок..."));
  const bool opened = WithMessage(TranslatableText("numvex", "Ошибка чтения файла ставок!\r\r%s"), [&] {
    if (!FFile.Open(lock)) return false;
    if (FFile.Outdated()) {
      // The records are kept in a copy before the file is emptied.
      FFile.Backup();
      host.ShowWarning(OutdatedStakesWarning);
      FFile.Truncate();
    }
    return true;
  });
  host.ShowStatus("");
  // The listener is told even when opening failed.
  Changed(false);
  return opened;
}

void TStakes::Save() {
  THost& host = FWorkspace.Host();
  TBusyScope busy(host);
  host.ShowStatus(TranslateText("numvex", "Сохранение файла ставок..."));
  FFile.Close();
  host.ShowStatus("");
}

TStakeRec TStakes::NewStake(TStakeKind kind, const TNumberSet& numbers, std::string_view comment) const {
  const TDrawsArchive& archive = FWorkspace.Archive();
  TStakeRec rec;
  rec.Kind = static_cast<std::uint8_t>(kind);
  // The stake is placed on the draw after the archive's current offset.
  rec.DrawNumber = archive.NextDrawNumber(archive.DrawsOffset());
  // Records how many combinations the list held when the stake was made.
  rec.SampleSize = static_cast<std::int32_t>(FWorkspace.Combs().CombCount());
  rec.Numbers = numbers;
  SortStakeNums(rec.Numbers);
  // An unchecked stake gets the profit StakeProfit gives for -1 matches; checking replaces it with
  // the value for the real match count.
  rec.Profit = FRegistry.StakeProfit(rec.Numbers.Count, -1);
  rec.Comment.Assign(comment);
  return rec;
}

TStakeRec TStakes::NewStake(TStakeKind kind, const TCombRec& comb, std::string_view comment) const {
  return NewStake(kind, CombToStakeNums(comb), comment);
}

TCombRec TStakes::RandomComb() {
  const std::int64_t count = FWorkspace.Combs().CombCount();
  // An empty list gives a default combination.
  if (count <= 0) return {};
  return FWorkspace.Combs()[RandomIndex(count)];
}

std::int64_t TStakes::RandomIndex(std::int64_t count) {
  // Uniform over 0..count-1; count must be positive, as RandomComb ensures before calling.
  std::uniform_int_distribution<std::int64_t> pick(0, count - 1);
  return pick(FRandom);
}

TCombRec TStakes::FirstSelectedComb() const {
  const std::int64_t row = FWorkspace.CombListModel().Selection().First();
  // No selection (negative First) or a row past the list gives a default combination.
  return row >= 0 && row < FWorkspace.Combs().CombCount() ? FWorkspace.Combs()[row] : TCombRec{};
}

void TStakes::Append(const TStakeRec& rec, int draws) {
  WithMessage(AppendMessage, [&] {
    // A batch of its own, flushed at once.
    TStakeBatch batch(FFile);
    batch.Add(rec, draws);
    batch.Flush();
  });
}

void TStakes::AddStake(const TStakeRec& rec, int draws) {
  THost& host = FWorkspace.Host();
  {
    TBusyScope busy(host);
    host.ShowStatus(TranslateText("numvex", "Создание ставки..."));
    Append(rec, draws);
    host.ShowStatus("");
  }
  // The busy scope closes before the listener and Check run; Check opens its own.
  Changed(true);
  Check();
}

int TStakes::AddCombStakes(const std::function<bool(TCombRec&)>& next, const TStakeRec& pattern, int draws,
                           bool separatorFirst) {
  THost& host = FWorkspace.Host();
  int added = 0;
  // Reset so a caller never reads the count of an earlier check when nothing is added and Check
  // does not run.
  FLastChecked = 0;
  {
    TBusyScope busy(host);
    host.ShowStatus(TranslateText("numvex", "Создание ставок..."));
    WithMessage(AppendMessage, [&] {
      TStakeBatch batch(FFile);
      if (separatorFirst) batch.EnsureSeparator();
      TStakeRec rec = pattern;
      TCombRec comb;
      try {
        // next fills comb and returns false once no combination is left.
        while (next(comb)) {
          rec.Numbers = CombToStakeNums(comb);
          SortStakeNums(rec.Numbers);
          batch.Add(rec, draws);
        }
        batch.Flush();
      } catch (...) {
        // What reached the file stays; the grid shows it.
        added = batch.Stakes();
        // The listener is told before rethrowing so the grid shows what was added.
        Changed(FScrollEnabled);
        throw;
      }
      added = batch.Stakes();
    });
    host.ShowStatus("");
  }
  Changed(FScrollEnabled);
  // Only a pass that added something runs Check.
  if (added > 0) Check();
  return added;
}

int TStakes::AddSelectedStakes(const TStakeRec& pattern, int draws) {
  const TCombList& combs = FWorkspace.Combs();
  TRowSelection& selection = FWorkspace.CombListModel().Selection();
  std::int64_t row = selection.First();
  const int added = AddCombStakes(
      [&](TCombRec& comb) {
        if (row < 0 || row >= combs.CombCount()) return false;
        comb = combs[row];
        // Rows come from the selection in its own order; a row outside the list ends the walk.
        row = selection.Next(row);
        return true;
      },
      pattern, draws);
  // The selection is cleared once the stakes are added.
  selection.Clear();
  return added;
}

int TStakes::AddAllStakes(const TStakeRec& pattern, int draws) {
  const TCombList& combs = FWorkspace.Combs();
  std::int64_t row = 0;
  return AddCombStakes(
      [&](TCombRec& comb) {
        if (row >= combs.CombCount()) return false;
        // Every combination of the list, in list order.
        comb = combs[row++];
        return true;
      },
      pattern, draws);
}

void TStakes::EnsureSeparator() {
  WithMessage(AppendMessage, [&] {
    TStakeBatch batch(FFile);
    batch.EnsureSeparator();
    batch.Flush();
  });
}

bool TStakes::FindStake(int drawNumber, const TNumberSet& numbers) const {
  return WithMessage(TranslatableText("numvex", "Ошибка поиска записи в файле ставок!\r\r%s"), [&] {
    bool found = false;
    if (!FFile.IsOpen()) throw TFileError(StakesFileNotOpenText);
    FFile.Visit(0, [&](int, const TStakeRec& rec) {
      found = rec.DrawNumber == drawNumber && SameNumberSets(rec.Numbers, numbers);
      // Returning false stops the visit at the first match, so found holds true only when a match
      // was met.
      return !found;
    });
    return found;
  });
}

// What checking found for one stake, kept until the ratings are saved.
struct TStakes::TCheckResult {
  std::int32_t Index;
  std::uint8_t DrawResult[DrawSize];
  TNumberSet Matches;
  TMoney Profit;

  // rec is scratch holding only the result fields; EncodeStakeResult writes them into the record's
  // bytes.
  void WriteTo(std::uint8_t* record) const {
    TStakeRec rec;
    rec.Checked = 1;
    std::copy(std::begin(DrawResult), std::end(DrawResult), rec.DrawResult);
    rec.Matches = Matches;
    rec.Profit = Profit;
    EncodeStakeResult(rec, record);
  }
};

// CheckDue accumulates into the ratings; the ratings are sorted and saved, and only then are the
// records marked. If anything before marking throws, the ratings go back to before, so no stake is
// counted twice.
int TStakes::Check() {
  FLastChecked = 0;
  if (!FFile.IsOpen() || FFile.Empty()) return 0;
  THost& host = FWorkspace.Host();
  TBusyScope busy(host);
  host.ShowStatus(TranslateText("numvex", "Проверка результатов ставок..."));
  const int checked = WithMessage(TranslatableText("numvex", "Ошибка проверки ставок!\r\r%s"), [&] {
    std::vector<TCheckResult> results;
    const TRatingsArray before = FRatings.Rows();
    try {
      CheckDue(results);
      // No due stake with its draw in the archive: ratings and file stay as they were.
      if (results.empty()) return 0;
      FRatings.Sort(TChanceLine(FRegistry.Config));
      FRatings.Save();
    } catch (...) {
      FRatings.Assign(before);
      throw;
    }
    MarkChecked(results);
    return static_cast<int>(results.size());
  });
  host.ShowStatus("");
  // Callers read FLastChecked; the listener hears only when records changed.
  FLastChecked = checked;
  if (checked > 0) Changed(false);
  return checked;
}

// The results of every due stake whose draw is in the archive, accumulated into the ratings (not yet
// saved) and logged; the file is not touched.
int TStakes::CheckDue(std::vector<TCheckResult>& results) {
  THost& host = FWorkspace.Host();
  const TDrawsArchive& archive = FWorkspace.Archive();
  // Caches the archive index per draw number, -1 for draws not yet drawn, so each number is
  // searched once per pass.
  std::unordered_map<int, int> drawIndex;
  std::optional<TStakeLogWriter> logs;
  // The writer lives only for this pass; its destructor closes the log files when CheckDue
  // returns.
  if (FLogEnabled)
    logs.emplace(FWorkspace.DataFolder().Path(), [&host](const std::string& text) { host.ShowError(text); });
  const int total = FFile.DueCount();
  // Progress every 1% of due stakes; with 50 due, total / 100 is 0, so step becomes 1 and every
  // stake updates the status.
  const int step = std::max(1, total / 100);
  int processed = 0;
  std::string bytes;
  TStakeRec rec;
  for (int index = FFile.NextDue(0); index >= 0;) {
    const int first = index;
    // One read covers up to BlockRecords records from the first due one; the inner loop takes the
    // due records inside that window, then the outer loop reads again at the next due index.
    const int end = std::min(FFile.Count(), first + TStakesFile::BlockRecords);
    FFile.ReadBytes(first, end - first, bytes);
    for (; index >= 0 && index < end; index = FFile.NextDue(index + 1)) {
      if (++processed % step == 0)
        host.ShowStatus(Format(TranslateText("numvex", "Проверка результатов ставок ( завершено %.0f %% )..."),
                               {100.0L * processed / total}));
      DecodeRecord(RecordIn(bytes, index - first), rec);
      const auto [found, added] = drawIndex.try_emplace(rec.DrawNumber, -1);
      if (added) found->second = archive.FindDrawIndex(rec.DrawNumber);
      // Stakes on draws not yet in the archive stay unchecked for a later pass.
      if (found->second < 0) continue;
      const TDrawRec& draw = archive.Draws()[static_cast<std::size_t>(found->second)];
      rec.Checked = 1;
      std::copy(std::begin(draw.Nums), std::end(draw.Nums), rec.DrawResult);
      rec.Matches = CommonNumbers(draw, rec.Numbers);
      rec.Profit = FRegistry.StakeProfit(rec.Numbers.Count, rec.Matches.Count);
      // rec already carries its results when it is accumulated and logged.
      FRatings.Accumulate(rec);
      if (logs) logs->Write(rec);
      TCheckResult& result = results.emplace_back();
      result.Index = index;
      std::copy(std::begin(rec.DrawResult), std::end(rec.DrawResult), result.DrawResult);
      result.Matches = rec.Matches;
      result.Profit = rec.Profit;
    }
  }
  return static_cast<int>(results.size());
}

// Writes the results into their records, one block at a time.
void TStakes::MarkChecked(const std::vector<TCheckResult>& results) {
  std::string bytes;
  for (std::size_t i = 0; i < results.size();) {
    const int first = results[i].Index;
    std::size_t last = i;
    while (last + 1 < results.size() && results[last + 1].Index < first + TStakesFile::BlockRecords) ++last;
    FFile.ReadBytes(first, results[last].Index - first + 1, bytes);
    for (; i <= last; ++i) results[i].WriteTo(RecordIn(bytes, results[i].Index - first));
    FFile.WriteBytes(first, bytes);
  }
}

int TStakes::Remove(const std::function<bool(int, const TStakeRec&)>& remove) {
  THost& host = FWorkspace.Host();
  TBusyScope busy(host);
  host.ShowStatus(TranslateText("numvex", "Удаление ставок..."));
  const int removed = WithMessage(DeleteMessage, [&] {
    // An empty file is refused too.
    if (!FFile.IsOpen() || FFile.Empty()) throw TFileError(StakesFileNotOpenText);
    // Keep keeps the records its predicate accepts, so the test is negated; its result is
    // returned.
    return FFile.Keep([&](int index, const TStakeRec& rec) { return !remove(index, rec); });
  });
  host.ShowStatus("");
  Changed(false);
  return removed;
}

int TStakes::DeleteRows(const TRowSelection& rows) {
  // index is the record's position in the file, the same as its grid row.
  return Remove([&rows](int index, const TStakeRec&) { return rows.Contains(index); });
}

int TStakes::DeleteWhere(TStakeCondition condition, int value) {
  return Remove([condition, value](int, const TStakeRec& rec) {
    // Separators are never removed by a condition.
    if (IsSeparator(rec)) return false;
    // Unchecked stakes compare as -1 matches, so Less with value 1 also removes them.
    return StakeConditionHolds(condition, rec.Checked != 0 ? rec.Matches.Count : -1, value);
  });
}

void TStakes::Clear() {
  THost& host = FWorkspace.Host();
  TBusyScope busy(host);
  host.ShowStatus(TranslateText("numvex", "Удаление ставок..."));
  WithMessage(DeleteMessage, [&] { FFile.Truncate(); });
  host.ShowStatus("");
  Changed(false);
}

TProfitDrawArray TStakes::ProfitByDraw() const {
  TProfitDrawArray draws;
  std::unordered_map<int, std::size_t> place;
  // A closed file gives an empty array.
  if (!FFile.IsOpen()) return draws;
  FFile.Visit(0, [&](int, const TStakeRec& rec) {
    // Same grouping as ProfitByDrawGraph: negative draw numbers skipped, draws in order of first
    // appearance.
    if (rec.DrawNumber < 0) return true;
    const auto [it, added] = place.try_emplace(rec.DrawNumber, draws.size());
    if (added) draws.push_back({rec.DrawNumber, 0, 0});
    draws[it->second].Profit += rec.Profit;
    return true;
  });
  return draws;
}

void TStakes::SetLogEnabled(bool on) {
  // The setters store the option and persist it to the layout at once.
  FLogEnabled = on;
  FWorkspace.WriteLayoutBool("StakesLogEnabled", on);
}

void TStakes::SetScrollEnabled(bool on) {
  FScrollEnabled = on;
  FWorkspace.WriteLayoutBool("StakesScrollEnabled", on);
}

void TStakes::SetCheckOnLine(bool on) {
  FCheckOnLine = on;
  FWorkspace.WriteLayoutBool("StakesCheckOnLine", on);
}

}  // namespace numvex
