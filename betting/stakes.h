// The stakes: adding them, checking them against the archive, deleting them, and their options.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "betting/stakes_file.h"
#include "core/NumvexUtils.h"

namespace numvex {

class TExclusiveLock;
class TRatings;
class TRowSelection;
class TStatList;
class TWorkspace;

/// Kinds of stake (the column "Вид ставки").
enum class TStakeKind : std::uint8_t { Separator = 0, Manual = 1, Regular = 2, Scenario = 3, System = 4 };

/// Row background of a kind, 0xRRGGBB; −1 for the window colour (separators and unknown kinds).
std::int32_t StakeKindColor(int kind);

/// The comment of stakes made by hand.
constexpr const char* ManualStakeComment = "Ставка \"вручную\"";

/// The warning of a file that fails the version check.
extern const char* const OutdatedStakesWarning;

/// Conditions of the deletion by match count ("Удаление по условию"), in the order of the dialog.
enum class TStakeCondition { Equal, Greater, NotLess, Less, NotGreater };
/// The captions of the conditions, in order.
extern const char* const StakeConditionCaptions[5];
/// A stake with match count m (−1 unchecked) is deleted under the condition with value v.
bool StakeConditionHolds(TStakeCondition condition, int m, int v);

/// The six drawn numbers of a checked stake joined by ";".
std::string DrawResultText(const TStakeRec& rec);

/// A separator record: it groups the stakes around it and is never checked.
TStakeRec SeparatorStake();

/// Collects stakes for one append: a stake, or a series of one stake on each of n consecutive draws,
/// each after a separator when the record before it is a stake. Written in blocks, so a whole list
/// of stakes costs one write per block.
class TStakeBatch {
 public:
  explicit TStakeBatch(TStakesFile& file) : FFile(file), FLastIsStake(file.LastIsStake()) {}
  ~TStakeBatch() = default;

  /// The stake (draws < 2), or the series over draws draws. Throws for a stake already checked.
  void Add(const TStakeRec& rec, int draws);
  /// A separator unless the file is empty or its last record is one.
  void EnsureSeparator();
  /// Writes what is collected; also done when a block is full.
  void Flush();
  /// The stakes collected so far (separators not counted).
  int Stakes() const { return FStakes; }

 private:
  void Push(const TStakeRec& rec);

  TStakesFile& FFile;
  std::vector<TStakeRec> FPending;
  bool FLastIsStake;
  int FStakes = 0;
};

/// The stakes of the data folder: the file held for the whole run, the adders, the check against the
/// archive (matches, prizes, profit, ratings, logs) and the deletions. Failures throw TBettingError
/// with the program's message; the file keeps what was written before.
class TStakes {
 public:
  TStakes(TWorkspace& workspace, const TStatList& registry, TRatings& ratings);

  TStakesFile& File() { return FFile; }
  const TStakesFile& File() const { return FFile; }
  bool IsOpen() const { return FFile.IsOpen(); }
  /// Records, separators included (the rows of the grid).
  int Count() const { return FFile.Count(); }
  /// The stakes among them.
  int StakeCount() const { return FFile.StakeCount(); }
  bool HasStakes() const { return FFile.IsOpen() && !FFile.Empty(); }

  /// Start-up ("LoadStakes"): opens the file through the lock; a file that fails the version check is
  /// kept as a backup copy, then emptied after the warning. False when the file cannot be opened
  /// exclusively. Throws "Ошибка чтения файла ставок!…".
  bool Load(TExclusiveLock& lock);
  /// Shutdown ("SaveStakes"): forgets the file (every record was written when it was made; the lock
  /// stays with its owner).
  void Save();

  /// A new stake of the kind on the next draw after the analysis point, with the list size, the
  /// numbers (ascending), no matches and the cost part as profit; the comment is cut to fit.
  TStakeRec NewStake(TStakeKind kind, const TNumberSet& numbers, std::string_view comment) const;
  TStakeRec NewStake(TStakeKind kind, const TCombRec& comb, std::string_view comment) const;
  /// A combination of the list drawn uniformly; the list must not be empty.
  TCombRec RandomComb();
  /// An index 0..count − 1 drawn uniformly, as RandomComb draws it for a list of count entries.
  std::int64_t RandomIndex(std::int64_t count);
  /// The first selected combination of the list; none (all zero) without a selection.
  TCombRec FirstSelectedComb() const;

  /// "AppendStake": the stake or its series (TStakeBatch). Throws "Ошибка добавления записи…".
  void Append(const TStakeRec& rec, int draws);
  /// "AddStake": status, append, then the check.
  void AddStake(const TStakeRec& rec, int draws);
  /// One stake per combination that next yields (false: no more), each made from pattern with the
  /// combination's numbers, as series of draws; status "Создание ставок...". The check runs when all
  /// were appended. Returns the number of stakes appended.
  int AddCombStakes(const std::function<bool(TCombRec&)>& next, const TStakeRec& pattern, int draws,
                    bool separatorFirst = false);
  /// The selected combinations of the list (the selection is cleared) or all of them.
  int AddSelectedStakes(const TStakeRec& pattern, int draws);
  int AddAllStakes(const TStakeRec& pattern, int draws);
  /// "EnsureSeparator".
  void EnsureSeparator();
  /// Some record has the draw number and the same numbers (order ignored).
  bool FindStake(int drawNumber, const TNumberSet& numbers) const;

  /// "CheckStakes": every due stake whose draw the archive holds (whatever the offset) gets the drawn
  /// numbers, its matches and its profit. The ratings are saved before the stakes are marked, so a
  /// failure cannot leave stakes checked whose results never reached the ratings. Returns the number
  /// of stakes checked. Throws "Ошибка проверки ставок!…".
  int Check();
  /// The stakes the last check marked.
  int LastChecked() const { return FLastChecked; }

  /// Deletes the records of the selected rows (row = record index). Throws "Ошибка удаления записи…".
  int DeleteRows(const TRowSelection& rows);
  /// Deletes the stakes whose match count (−1 unchecked) meets the condition; separators stay.
  int DeleteWhere(TStakeCondition condition, int value);
  /// Empties the file.
  void Clear();

  /// Per draw number, in order of first appearance, the summed profit of its stakes (checked or not).
  TProfitDrawArray ProfitByDraw() const;

  // Options, saved in the layout file when set.
  bool LogEnabled() const { return FLogEnabled; }
  void SetLogEnabled(bool on);
  bool ScrollEnabled() const { return FScrollEnabled; }
  void SetScrollEnabled(bool on);
  bool CheckOnLine() const { return FCheckOnLine; }
  void SetCheckOnLine(bool on);

  /// Called when the records changed; moveToEnd: the grid moves to the last row.
  void OnChanged(std::function<void(bool moveToEnd)> callback) { FOnChanged = std::move(callback); }

 private:
  struct TCheckResult;
  void Changed(bool moveToEnd);
  int CheckDue(std::vector<TCheckResult>& results);
  void MarkChecked(const std::vector<TCheckResult>& results);
  int Remove(const std::function<bool(int, const TStakeRec&)>& remove);

  TWorkspace& FWorkspace;
  const TStatList& FRegistry;
  TRatings& FRatings;
  TStakesFile FFile;
  std::mt19937 FRandom;
  bool FLogEnabled = false;
  bool FScrollEnabled = true;
  bool FCheckOnLine = true;
  int FLastChecked = 0;
  std::function<void(bool)> FOnChanged;
};

}  // namespace numvex
