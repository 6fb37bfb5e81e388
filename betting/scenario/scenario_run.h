// Running a scenario: the forecast for the next draw, the back-test over past draws, their journal
// and the summary of what the stakes of a back-test won beside what chance would give.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "betting/scenario/script_log.h"
#include "betting/scenario/script_model.h"
#include "betting/scenario/value_classes.h"
#include "core/money.h"
#include "support/refresh_throttle.h"
#include "workspace/comb_list.h"

namespace numvex {

class TBettingSession;
class TStatisticsSession;
class TStatMethod;
class TCustomStat;
struct TPassContext;
class TWorkspace;
class THost;

/// Lines whose variants exceed this count are refused before any runs.
constexpr std::int64_t MaxFilterVariants = 100000;
/// "ALL" on a longer list asks before staking.
constexpr std::int64_t AllStakesQuestionLimit = 10000;

/// The filter variants of a line, produced one at a time in order (the last element varying fastest),
/// never all in memory.
class TFilterVariants {
 public:
  /// Throws the missing-method message for an element without a method, "Некорректное описание
  /// фильтра: %s!" for one without lengths or values, and refuses more than MaxFilterVariants.
  TFilterVariants(const std::vector<TFilterItem>& items, const TStatList& registry);
  std::int64_t Count() const { return FCount; }
  /// The next variant; false when all were given.
  bool Next(TFilterRec& variant);

 private:
  struct TElement {
    const TFilterItem* Item;
    std::vector<int> Lengths;
    std::vector<std::string> Tests;  ///< one entry per variant of the values
  };
  std::vector<TElement> FElements;
  std::vector<std::size_t> FIndex;
  std::int64_t FCount = 1;
  bool FDone = false;
};

/// What the script status bar shows.
struct TScriptStatus {
  int Cycle = 0;
  int Line = 0;
  int StakesAdded = 0;
  std::string Filter;  ///< "Фильтр %d из %d: %s" or a plain text
};

/// The stakes a back-test made and what they won, beside the expectation of as many random stakes.
struct TRunSummary {
  int Passes = 0;
  int StakesAdded = 0;
  int StakesChecked = 0;
  std::array<int, 7> Histogram{};  ///< stakes of the run with m matches
  TMoney Prizes = 0;
  TMoney Cost = 0;
  TMoney Profit = 0;
  std::array<long double, 7> ExpectedHistogram{};
  long double ExpectedPrizes = 0;
  long double ExpectedProfit = 0;
  bool Stopped = false;
  std::string Error;  ///< the error that stopped the run, empty when none

  /// The summary lines of the journal, numvex-cli and the tab.
  std::vector<std::string> Lines() const;
};

/// The engine side of "Прогноз", "Тест" and "Стоп". Drives the combination list, the statistics list
/// and the stakes of the main window exactly as a user would, so a run works without a window.
/// An error inside a line becomes a journal line and stops the run; it is thrown (TUserError) once the
/// run has finished, so the command's guard shows it after the run, never in the middle.
class TScenarioRunner {
 public:
  TScenarioRunner(TWorkspace& workspace, TStatisticsSession& stats, TBettingSession& betting);
  ~TScenarioRunner();

  TScriptLog& Log() { return FLog; }
  bool Running() const { return FRunning; }
  bool StopRequested() const { return FStopFlag; }
  const TScriptStatus& Status() const { return FStatus; }
  void OnStatus(std::function<void()> listener) { FStatusListener = std::move(listener); }

  /// "Прогноз": one pass for the current offset.
  TRunSummary RunForecast(const std::vector<std::string>& lines);
  /// "Тест": one pass for each offset k, k − 1, ..., 1; the offset is set back unless stopped.
  TRunSummary RunTest(const std::vector<std::string>& lines, int count);
  /// "Стоп" after the user confirmed: the banner, then the run stops at its next check.
  void RequestStop();

  /// Every step through the combination list as a user makes it, without the list held as bits or
  /// value classes (the reference the shortcuts are compared with).
  void SetPlainPasses(bool plain) { FPlainPasses = plain; }

  /// A test of count passes over an archive of draws draws is possible (1 ≤ count ≤ draws − 1).
  static bool TestCountValid(int count, int draws) { return count >= 1 && count <= draws - 1; }

 private:
  struct TRunScope;
  bool CheckStop();
  void RunPass(const std::vector<std::string>& lines);
  void RunLine(int index, const std::string& text);
  void RunVariant(int lineNumber, int variant, std::int64_t count, const TScriptLine& line, const TFilterRec& parts);
  void PrepareStartList(const TScriptLineOptions& options);
  void RestoreList(std::span<const TCombRec> list);
  void ApplyFilterPart(const TFilterPart& part);
  void UndoEmptyStep();
  /// Filters the list by the selected lines of the statistics list (the classes of the start list when
  /// the list is that list).
  void FilterSelection(const TStatMethod& method, bool exclude);
  /// The size of the list, also while it is held as bits.
  std::int64_t ListCount() const;
  /// The entry of the list at index, also while the list is held as bits.
  TCombRec ListItem(std::int64_t index) const;
  /// Writes the list held as bits into the combination list with its applied-filters rows.
  void MaterializeMask();
  void MakeStakes(const TScriptLine& line, int lineNumber, int variant, const std::string& description);
  /// One stake; bulk for one of a series (ALL, SYSA, SYSC), whose count refreshes the status throttled.
  void AddStake(const TCombRec& comb, const TScriptLine& line, const std::string& comment, bool bulk = false);
  void ShowStakesAdded();
  void PlaySystem(bool filtered, const TScriptLine& line, const std::string& comment);
  void CheckStakes();
  void SetStatus(int line, const std::string& filter);
  void FinishSummary(TRunSummary& summary, int firstRecord);

  TWorkspace& FWorkspace;
  TStatisticsSession& FStats;
  TBettingSession& FBetting;
  THost& FHost;
  TScriptLog FLog;
  TScriptStatus FStatus;
  std::function<void()> FStatusListener;
  TRefreshThrottle FStakesRefresh{std::chrono::milliseconds(100)};
  bool FRunning = false;
  bool FStopFlag = false;
  std::string FError;
  std::string FStopWarning;
  /// The generated start list of the run.
  TCombStorage FStartSet;
  bool FStartIsFullSet = false;  ///< FStartSet is the full set in lexicographic order
  TValueClassCache FClasses;
  bool FUseClasses = false;
  bool FUseBits = false;
  bool FPlainPasses = false;
  bool FListIsStartSet = false;  ///< the combination list holds FStartSet unchanged
  /// An applied-filters row of a step over the bits, written when the list is.
  struct TMaskRow {
    bool Exclusion;
    std::string Name;
    std::string Values;
    std::int64_t Count;
    bool Undo;
  };
  /// The list as bits over FStartSet while every step since the start list worked on bits; written
  /// into the combination list only when it is read as a whole, and when the run ends.
  struct TMask {
    bool Active = false;
    std::vector<std::uint64_t> Bits;
    std::vector<std::uint64_t> Previous;
    std::int64_t Count = 0;
    std::int64_t PreviousCount = 0;
    /// Which bits these are: 0 for a fresh start, else the number the step that made them got.
    std::uint64_t State = 0;
    std::uint64_t PreviousState = 0;
    std::vector<TMaskRow> Rows;
    void Start(std::size_t size);
    /// No list held as bits any more.
    void Drop();
    /// Moves the bits to Previous, which the step reads and the undo of the step brings back.
    void BeginStep();
    /// Keeps the set combinations whose value class is kept.
    void KeepClasses(const std::vector<std::uint8_t>& keep, const TValueClasses& classes);
    /// KeepClasses from bits and count, the result of a step from the same bits that kept the classes was:
    /// the combinations of the classes whose keep differs are added or taken out.
    void ChangeClasses(const std::vector<std::uint64_t>& bits, std::int64_t count, const std::vector<std::uint8_t>& was,
                       const std::vector<std::uint8_t>& keep, const TValueClasses& classes);
    /// KeepClasses over the bit sets of the classes.
    void KeepClassBits(const std::vector<std::uint8_t>& keep, const std::vector<std::vector<std::uint64_t>>& classBits);
    /// Keeps the set combinations of list that the method's pass keeps.
    void KeepPassed(TCustomStat& stat, std::span<const TCombRec> list, const TPassContext& pass);
    /// Over the full set: keeps the set combinations that hold one of numbers (none of them with exclude).
    void KeepHolding(std::uint64_t numbers, bool exclude);
    /// The first word of part of parts.
    std::size_t PartStart(int part, int parts) const;
    /// Every word becomes Previous[w] & kept(w) (0 where Previous[w] is, without asking kept), across the
    /// cores; Count becomes the bits left.
    template <class TKept>
    void KeepWords(const TKept& kept);
    void Undo();
  };
  TMask FMask;
  /// The results of value-class steps over the bits, which depend only on the bits before, the classes
  /// and the kept classes: a back-test repeats most of them from one draw to the next.
  struct TStepMemo {
    struct TEntry {
      std::uint64_t From;
      const TValueClasses* Classes;
      std::vector<std::uint8_t> Keep;
      std::uint64_t To;
      std::vector<std::uint64_t> Bits;
      std::int64_t Count;
      std::uint64_t Used;
    };
    std::vector<TEntry> Entries;
    std::uint64_t NextState = 1;
    std::uint64_t Clock = 0;
    const TEntry* Find(std::uint64_t from, const TValueClasses* classes, const std::vector<std::uint8_t>& keep);
    /// The entry from these bits over these classes whose kept classes differ by the fewest combinations,
    /// with that number in changed; null when none is from these bits.
    const TEntry* FindNearest(std::uint64_t from, const TValueClasses& classes, const std::vector<std::uint8_t>& keep,
                              std::size_t& changed);
    /// Keeps the result (the least recently used entry gives way) and returns its state number.
    std::uint64_t Store(std::uint64_t from, const TValueClasses* classes, std::vector<std::uint8_t> keep,
                        const TMask& result);
  };
  TStepMemo FMemo;
  /// A value-class step over the bits, repeated from the memo when it was made before.
  void KeepClasses(const TValueClasses& classes, std::vector<std::uint8_t> keep);
  /// How many combinations belong to the classes whose keep differs.
  static std::size_t ChangedMembers(const TValueClasses& classes, const std::vector<std::uint8_t>& was,
                                    const std::vector<std::uint8_t>& keep);
  /// The start list "EXCL" of one (offset, N) for the pass, so each variant does not rebuild it.
  TCombStorage FExclBuffer;
  int FExclOffset = -1;
  int FExclCount = -1;
};

}  // namespace numvex
