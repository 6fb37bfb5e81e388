// Running a scenario: forecast, back-test, journal and summary.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/scenario/scenario_run.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

#include "betting/betting_session.h"
#include "betting/chance_line.h"
#include "betting/scenario/row_rules.h"
#include "betting/system_play.h"
#include "betting/systems_store.h"
#include "core/draw_helpers.h"
#include "core/full_set_bits.h"
#include "stats/framework/custom_stat.h"
#include "stats/framework/parallel_split.h"
#include "stats/framework/stat_filter.h"
#include "stats/framework/statistics_session.h"
#include "support/errors.h"
#include "support/format.h"
#include "support/host.h"
#include "support/translation.h"
#include "workspace/comb_generation.h"
#include "workspace/comb_steps.h"
#include "workspace/workspace.h"

namespace numvex {

namespace {

// Two %s: the method code, then its display name when the method is known. The constructor of
// TFilterVariants passes an empty name.
constexpr const char* MissingMethodMessage = TranslatableText(
    "numvex",
    "Метод расчета статистики \"%s\" на найден!\r%s\r\rВозможно, Вы отключили данных метод расчета либо "
    "использовали сценарий от другой модификации программы.");
constexpr const char* TooManyVariantsMessage =
    TranslatableText("numvex",
                     "Вы задали слишком много вариантов фильтров - программа не сможет обработать их все!\rПожалуйста, "
                     "уменьшите в каждом из фильтров количество вариантов длины выборки и глубины, а затем повторите "
                     "попытку.\r\rВариантов: %d, допустимо не более %d.");
constexpr const char* RowLineFormat =
    "< [%s] кол-во: %s (%s %%), отклонение: %s (%s %%), глубина: %s (%s %%), вес: %s >";

// Fills the eight %s of RowLineFormat with columns 0 and 2 through 8 of the line, so column 1
// stays out of the journal text.
std::string RowText(const TStatValues& v) {
  return Format(RowLineFormat, {v[0], v[2], v[3], v[4], v[5], v[6], v[7], v[8]});
}

std::string NumbersText(const TStakeRec& rec) { return StakeNumsToText(rec.Numbers, ";"); }

/// The set bits of a word, inline (std::popcount calls a library routine on the baseline instruction set).
constexpr int BitCount(std::uint64_t x) {
  // Counts the bits in pairs, then in groups of four, then per byte. The multiplication adds all
  // eight byte sums into the top byte, so 0xFF gives 8.
  x -= (x >> 1) & 0x5555555555555555;
  x = (x & 0x3333333333333333) + ((x >> 2) & 0x3333333333333333);
  x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0f;
  return static_cast<int>((x * 0x0101010101010101) >> 56);
}

/// Eight bytes of 0 or 1, the first the lowest, as the eight low bits of a word.
constexpr std::uint64_t PackBytes(std::uint64_t bytes) { return (bytes * 0x0102040810204080) >> 56; }

}  // namespace

// ---- variants -------------------------------------------------------------------------------------

TFilterVariants::TFilterVariants(const std::vector<TFilterItem>& items, const TStatList& registry) {
  for (const TFilterItem& item : items) {
    // An empty code, or a code the registry cannot find, stops the line before any variant is
    // counted.
    if (item.MethodCode.empty() || registry.Find(item.MethodCode) == nullptr)
      throw TUserError(Format(TranslateText("numvex", MissingMethodMessage), {item.CodeText, ""}));
    // Lengths are the sample sizes listed in DrawsText; Tests is filled below.
    TElement element{&item, ParseValueList(item.DrawsText), {}};
    const TIntArray values = ParseValueList(item.ValuesText);
    // Select mode 0 is the only mode that may have an empty value list.
    const bool badValues = item.SelectMode != 0 && values.empty();
    const bool badLengths = element.Lengths.empty() ||
                            std::any_of(element.Lengths.begin(), element.Lengths.end(), [](int n) { return n < 1; });
    // Every length must be at least 1, and the sort column must be one of the StatColumnCount
    // columns.
    if (badLengths || badValues || item.SortColumn < 0 || item.SortColumn >= StatColumnCount)
      throw TUserError(Format(TranslateText("numvex", "Некорректное описание фильтра: %s!"), {FormatFilterItem(item)}));
    // A threshold rule makes one test per value, so thresholds 3 and 5 give two variants per
    // length. A list rule makes one test holding all values joined by commas, and any other rule
    // makes one test with the raw value text.
    if (IsThresholdRule(item.SelectMode)) {
      for (int v : values) element.Tests.push_back(std::to_string(v));
    } else {
      element.Tests.push_back(IsListRule(item.SelectMode) ? FormatValueList(values, ",") : item.ValuesText);
    }
    // Counted before any is made, saturating far above the limit.
    const auto factor = static_cast<std::int64_t>(element.Lengths.size() * element.Tests.size());
    // The product stops growing at 2^40: when multiplying by factor would pass it, the count is
    // set to 2^40. For example, a count of 6 and an element with 3 lengths and 2 tests give 36.
    FCount = FCount > (std::int64_t{1} << 40) / factor ? (std::int64_t{1} << 40) : FCount * factor;
    FElements.push_back(std::move(element));
  }
  if (FCount > MaxFilterVariants)
    throw TUserError(Format(TranslateText("numvex", TooManyVariantsMessage), {FCount, MaxFilterVariants}));
  // Each element has two digits: the even slot indexes Lengths and the odd slot indexes Tests.
  FIndex.assign(FElements.size() * 2, 0);
  // With no elements, the first call of Next already returns false.
  FDone = FElements.empty();
}

bool TFilterVariants::Next(TFilterRec& variant) {
  if (FDone) return false;
  // Parts past the last element stay default-constructed.
  variant = TFilterRec{};
  for (std::size_t d = 0; d < FElements.size(); ++d) {
    const TElement& e = FElements[d];
    TFilterPart& part = variant[d];
    // Copies the fields the part shares with the item; DrawsCount and TestValues then take this
    // variant's choice.
    static_cast<TFilterCommon&>(part) = *e.Item;
    part.DrawsCount = e.Lengths[FIndex[2 * d]];
    part.TestValues = e.Tests[FIndex[2 * d + 1]];
    // For a threshold rule, the part's value text becomes the single threshold being tested, so
    // descriptions and rules see only this variant's value.
    if (IsThresholdRule(part.SelectMode)) part.ValuesText = part.TestValues;
  }
  // Odometer: the values of the last element vary fastest, then its lengths, then the element before.
  FDone = true;
  // For one element with 2 lengths and 2 tests, the digit pairs (length, test) run (0,0), (0,1),
  // (1,0), (1,1). The next advance wraps both back to 0, FDone stays true, and the following call
  // returns false.
  for (std::size_t d = FElements.size(); d-- > 0;) {
    if (++FIndex[2 * d + 1] < FElements[d].Tests.size()) {
      FDone = false;
      break;
    }
    FIndex[2 * d + 1] = 0;
    if (++FIndex[2 * d] < FElements[d].Lengths.size()) {
      FDone = false;
      break;
    }
    FIndex[2 * d] = 0;
  }
  // The variant written is the one from before the advance, so the last variant is still returned
  // on the call that sets FDone.
  return true;
}

// ---- summary --------------------------------------------------------------------------------------

std::vector<std::string> TRunSummary::Lines() const {
  std::vector<std::string> lines;
  lines.push_back(Format("Итог: проходов %d, ставок сделано %d, проверено %d", {Passes, StakesAdded, StakesChecked}));
  std::string actual = "Совпадения 0..6:";
  std::string expected = "Случайные ставки (ожидание) 0..6:";
  // DrawSize + 1 counts, from 0 matches up to DrawSize.
  for (int m = 0; m <= DrawSize; ++m) {
    actual.append(" ").append(std::to_string(Histogram[static_cast<std::size_t>(m)]));
    expected.append(" ").append(FloatText(ExpectedHistogram[static_cast<std::size_t>(m)], 2));
  }
  lines.push_back(actual);
  lines.push_back(expected);
  lines.push_back(
      Format("Выигрыши: %s, затраты: %s, прибыль: %s", {MoneyText(Prizes), MoneyText(Cost), MoneyText(Profit)}));
  // The expected sums are long double and are rounded to the nearest whole amount for display.
  lines.push_back(Format("Случайные ставки (ожидание): выигрыши %s, прибыль %s",
                         {MoneyText(static_cast<TMoney>(std::llround(ExpectedPrizes))),
                          MoneyText(static_cast<TMoney>(std::llround(ExpectedProfit)))}));
  return lines;
}

// ---- runner ---------------------------------------------------------------------------------------

/// What every run does around its passes: busy state, journal banners, the statistics list's sort
/// brought back, the flags reset.
struct TScenarioRunner::TRunScope {
  // Captures the statistics list's sort and the number of stakes before the run; FinishSummary
  // reads only the stakes from FirstRecord on.
  TRunScope(TScenarioRunner& runner)
      : Runner(runner),
        Busy(runner.FHost),
        Status(runner.FHost, TranslateText("numvex", "Выполнение сценария...")),
        SortColumn(runner.FStats.Lines().SortColumn()),
        SortAscending(runner.FStats.Lines().SortAscending()),
        FirstRecord(runner.FBetting.Stakes().Count()) {
    Runner.FRunning = true;
    Runner.FStopFlag = false;
    Runner.FError.clear();
    Runner.FStopWarning.clear();
    Runner.FStatus = TScriptStatus{};
    // Bits over the start list are used unless plain passes are requested.
    Runner.FUseBits = !Runner.FPlainPasses;
    // A back-test checks stakes after every line: the ratings file is flushed to disk once, at the end.
    Runner.FBetting.RatingsList().DeferFlush(true);
    Runner.FLog.Start();
    Runner.FLog.Write(StartBanner);
  }
  ~TRunScope() {
    // A run left by an exception still shows its list (written within the capacity it already has).
    try {
      Runner.MaterializeMask();
    } catch (...) {
      Runner.FWorkspace.Combs().SetCombCount(0);
    }
    Runner.FRunning = false;
    Runner.FStopFlag = false;
    Runner.FStatus.Cycle = 0;
    // The sort that the passes changed is put back as it was before the run.
    Runner.FStats.Lines().SelectAll(false);
    Runner.FStats.Lines().Sort(SortColumn, SortAscending);
    Runner.FLog.Write(EndBanner);
    // Ending the deferral may write the ratings file. A failure is shown and not rethrown, since
    // this runs in a destructor.
    try {
      Runner.FBetting.RatingsList().DeferFlush(false);
    } catch (const std::exception& error) {
      Runner.FHost.ShowError(error.what());
    }
    // Releases the run's buffers, value classes, step memo and mask, so nothing of one run carries
    // into the next.
    Runner.FExclBuffer = {};
    Runner.FStartSet = {};
    Runner.FStartIsFullSet = false;
    Runner.FClasses.Reset({});
    Runner.FMemo = TStepMemo{};
    Runner.FMask = TMask{};
    Runner.FListIsStartSet = false;
    Runner.FUseClasses = false;
    Runner.FUseBits = false;
    // Reports completion only when the run ended with no error and no stop; otherwise the status
    // text is cleared.
    Runner.SetStatus(0, Runner.FError.empty() && !Stopped ? TranslateText("numvex", "Сценарий завершен!") : "");
  }
  TRunScope(const TRunScope&) = delete;
  TRunScope& operator=(const TRunScope&) = delete;

  TScenarioRunner& Runner;
  TBusyScope Busy;
  TStatusScope Status;
  int SortColumn;
  bool SortAscending;
  int FirstRecord;
  bool Stopped = false;
};

TScenarioRunner::TScenarioRunner(TWorkspace& workspace, TStatisticsSession& stats, TBettingSession& betting)
    : FWorkspace(workspace),
      FStats(stats),
      FBetting(betting),
      FHost(workspace.Host()),
      FLog(workspace.Host(), workspace.DataFolder().Path()) {}

TScenarioRunner::~TScenarioRunner() = default;

bool TScenarioRunner::CheckStop() {
  // Lets the host handle pending events, so a stop pressed in the interface reaches FStopFlag
  // before the flag is read.
  FHost.ProcessEvents();
  return FStopFlag;
}

void TScenarioRunner::RequestStop() {
  // Ignored outside a run and while a stop is already pending, so the stop banner is written at
  // most once per run.
  if (!FRunning || FStopFlag) return;
  FLog.Write(StopBanner);
  FStopFlag = true;
}

void TScenarioRunner::SetStatus(int line, const std::string& filter) {
  FStatus.Line = line;
  FStatus.Filter = filter;
  // The listener, when one is set, is told after each change of line number and filter text.
  if (FStatusListener) FStatusListener();
}

TRunSummary TScenarioRunner::RunForecast(const std::vector<std::string>& lines) {
  TRunSummary summary;
  {
    TRunScope scope(*this);
    // A forecast is a single pass at the current draws offset, counted as cycle 1.
    FStatus.Cycle = 1;
    SetStatus(0, TranslateText("numvex", "Выполнение сценария..."));
    FLog.Write(EqualsLine);
    FLog.Write(Format("=== Выполнение сценария для смещения %.6d ==================================================",
                      {FWorkspace.DrawsOffset()}));
    FLog.Write(EqualsLine);
    RunPass(lines);
    // Writes the list held as bits into the workspace, so the result of the last line stays
    // visible after the run.
    MaterializeMask();
    summary.Passes = 1;
    scope.Stopped = FStopFlag;
    summary.Stopped = FStopFlag;
    FinishSummary(summary, scope.FirstRecord);
  }
  return summary;
}

TRunSummary TScenarioRunner::RunTest(const std::vector<std::string>& lines, int count) {
  TRunSummary summary;
  {
    TRunScope scope(*this);
    // Passes over the full start list repeat for every offset; their value classes pay off from the second.
    FUseClasses = count > 1 && !FPlainPasses;
    // The offset before the test; it is put back at the end unless the run was stopped.
    const int offset = FWorkspace.DrawsOffset();
    for (int i = 0; i < count; ++i) {
      FStatus.Cycle = i + 1;
      SetStatus(0, TranslateText("numvex", "Выполнение сценария..."));
      // Checked between steps, so a stop takes effect before the offset changes or before a pass
      // starts.
      if (CheckStop()) break;
      // Offsets count down to 1: with count 3 the passes run at offsets 3, 2 and 1.
      FWorkspace.SetDrawsOffset(count - i);
      if (CheckStop()) break;
      FLog.Write(EqualsLine);
      FLog.Write(Format("=== Выполнение сценария для смещения %.6d ==================================================",
                        {count - i}));
      FLog.Write(EqualsLine);
      if (CheckStop()) break;
      RunPass(lines);
      // The passes run so far, the last one included even if a stop cut it short.
      summary.Passes = i + 1;
    }
    MaterializeMask();
    scope.Stopped = FStopFlag;
    summary.Stopped = FStopFlag;
    // A stopped test leaves the workspace at the offset of the pass it stopped in.
    if (!FStopFlag) FWorkspace.SetDrawsOffset(offset);
    FinishSummary(summary, scope.FirstRecord);
  }
  return summary;
}

void TScenarioRunner::FinishSummary(TRunSummary& summary, int firstRecord) {
  summary.StakesAdded = FStatus.StakesAdded;
  summary.Error = FError;
  TStakesFile& file = FBetting.Stakes().File();
  const TStatList& registry = FStats.Registry();
  // Clamped for the case where the stakes file now has fewer records than at the start, as after a
  // line that clears the stakes first.
  const int first = std::min(firstRecord, file.Count());
  for (int i = first; i < file.Count(); ++i) {
    const TStakeRec rec = file.Read(i);
    // Only scenario stakes that were checked enter the summary.
    if (rec.Kind != static_cast<std::uint8_t>(TStakeKind::Scenario) || !rec.Checked) continue;
    const int m = std::clamp<int>(rec.Matches.Count, 0, DrawSize);
    ++summary.StakesChecked;
    ++summary.Histogram[static_cast<std::size_t>(m)];
    // The cost is the negated StakeProfit for a stake of this size with -1 passed as the matches.
    // Prizes are profit plus cost, so a profit of -10 on a cost of 10 counts 0 in prizes.
    const TMoney cost = -registry.StakeProfit(rec.Numbers.Count, -1);
    summary.Cost += cost;
    summary.Profit += rec.Profit;
    summary.Prizes += rec.Profit + cost;
  }
  const TChanceLine chance(registry.Config);
  // The expected figures are those of n random stakes, n being the stakes checked here, taken from
  // the chance line of the registry's configuration.
  const auto n = static_cast<long double>(summary.StakesChecked);
  for (int m = 0; m <= DrawSize; ++m)
    summary.ExpectedHistogram[static_cast<std::size_t>(m)] = TChanceLine::ExpectedCount(n, m);
  summary.ExpectedPrizes = n * chance.PrizePerStake();
  summary.ExpectedProfit = n * chance.ProfitPerStake();
  // The summary lines go to the journal only when at least one stake was checked.
  if (summary.StakesChecked > 0)
    for (const std::string& line : summary.Lines()) FLog.Write(line);
  // The warning left by a Stop action is shown once, after the summary is complete.
  if (!FStopWarning.empty()) FHost.ShowWarning(FStopWarning);
}

void TScenarioRunner::RunPass(const std::vector<std::string>& lines) {
  // Each pass starts after a separator in the stakes list.
  FBetting.Stakes().EnsureSeparator();
  FExclBuffer = {};
  // -1 marks the exclusion buffer as empty, so the first exclusion line of the pass builds it
  // afresh.
  FExclOffset = FExclCount = -1;
  for (std::size_t i = 0; i < lines.size() && !FStopFlag; ++i) {
    if (IsSeparatorLine(lines[i])) continue;
    FLog.Write(DashLine);
    FLog.Write(Format("Выполнение строки %.3d: \"%s\"", {static_cast<int>(i + 1), lines[i]}));
    FLog.Write(DashLine);
    // An error ends the line, and through FStopFlag the rest of the pass. The run still closes
    // through its scope and reports FError in the summary.
    try {
      RunLine(static_cast<int>(i), lines[i]);
    } catch (const std::exception& error) {
      FError = error.what();
      FLog.Write("{ERROR} " + FError);
      FStopFlag = true;
    }
  }
  // When stakes are not checked after every line, they are checked once here, unless the pass
  // failed.
  if (FError.empty() && !FBetting.Stakes().CheckOnLine()) CheckStakes();
  FExclBuffer = {};
  FExclOffset = FExclCount = -1;
}

void TScenarioRunner::RunLine(int index, const std::string& text) {
  // The undo step left by the previous line is dropped before this line starts.
  FWorkspace.Combs().DropUndo();
  const TScriptLine line = ParseScriptLine(text, FStats.Registry());
  if (CheckStop()) return;
  const int lineNumber = index + 1;
  // A line without filters only builds its start list and makes stakes from it, as variant 0.
  if (line.Filters.empty()) {
    FLog.Write("{ERROR} Фильтры не применялись!");
    FLog.Write("", false);
    const std::string description = DescribeLineOptions(line.Options);
    SetStatus(lineNumber, description);
    FLog.Write("Создание начального списка комбинаций...");
    PrepareStartList(line.Options);
    FLog.Write(Format("Количество комбинаций в списке: %d", {ListCount()}));
    if (!FStopFlag) MakeStakes(line, lineNumber, 0, description);
    if (FBetting.Stakes().CheckOnLine()) CheckStakes();
    return;
  }
  FLog.Write(TranslateText("numvex", "Создание всех вариантов фильтров..."));
  SetStatus(lineNumber, TranslateText("numvex", "Создание всех вариантов фильтров..."));
  // Throws on an unknown method, a malformed filter or too many variants; RunPass then ends the
  // pass.
  TFilterVariants variants(line.Filters, FStats.Registry());
  FLog.Write(Format("Создано %d вариантов фильтров.", {variants.Count()}));
  TFilterRec parts;
  // Variants are numbered from 1 for the journal and the stake comments.
  for (int v = 1; !FStopFlag && variants.Next(parts); ++v) RunVariant(lineNumber, v, variants.Count(), line, parts);
}

void TScenarioRunner::RunVariant(int lineNumber, int variant, std::int64_t count, const TScriptLine& line,
                                 const TFilterRec& parts) {
  const std::string described = DescribeFilterParts(parts);
  FLog.Write("", false);
  FLog.Write(DashLine);
  FLog.Write(Format("Применение набора фильтров %.3d: \"%s\"", {variant, described}));
  FLog.Write(DashLine);
  SetStatus(lineNumber, Format(TranslateText("numvex", "Фильтр %d из %d: %s"), {variant, count, described}));
  FLog.Write("Создание начального списка комбинаций...");
  // Each variant starts from a fresh start list, so no variant sees the list another one left
  // behind.
  PrepareStartList(line.Options);
  FLog.Write(Format("Количество комбинаций в списке: %d", {ListCount()}));
  for (const TFilterPart& part : parts) {
    if (CheckStop()) break;
    // Disabled parts are skipped, and so is every part once the list holds one combination or
    // none.
    if (part.Enabled && ListCount() > 1) ApplyFilterPart(part);
  }
  // Stakes are made only when no stop is pending. The description joins the line's options and the
  // variant's filters.
  if (!CheckStop()) MakeStakes(line, lineNumber, variant, DescribeLineOptions(line.Options) + " + " + described);
  FLog.Write(DashLine);
  if (FBetting.Stakes().CheckOnLine()) CheckStakes();
}

void TScenarioRunner::PrepareStartList(const TScriptLineOptions& options) {
  TCombList& combs = FWorkspace.Combs();
  // The Curr start list keeps the current list as it is; any other start list rebuilds it.
  if (options.StartList != TStartList::Curr && !CheckStop()) {
    // Whatever the bits held belonged to the previous list.
    FMask.Drop();
    const bool exclude = options.StartList == TStartList::Excl && options.DrawsToExclude > 0;
    // The buffer is reused only for the same offset and the same number of excluded draws; any
    // change rebuilds it.
    if (exclude && FExclOffset == FWorkspace.DrawsOffset() && FExclCount == options.DrawsToExclude) {
      TStatusScope status(FHost, TranslateText("numvex", "Загрузка буфера комбинаций..."));
      RestoreList(FExclBuffer);
      // The buffer is not the start list, so the next filter step works on the list itself and not
      // on bits over the start list.
      FListIsStartSet = false;
    } else {
      // The generated list is the same for every variant of the run: made once, then copied back.
      if (FStartSet.empty()) {
        GenerateCombs(combs, false, FWorkspace.Generation().Mode, FWorkspace.Generation().Params);
        FStartSet.assign(combs.Data(), combs.Data() + combs.CombCount());
        FClasses.Reset(FStartSet);
        // Every mode but a file lists what it keeps in lexicographic order.
        FStartIsFullSet = FStartSet.size() == static_cast<std::size_t>(FullSetSize) &&
                          FWorkspace.Generation().Mode != static_cast<int>(TGenMode::FromFile);
      } else if (FUseBits && !exclude) {
        // Held as bits over the start list; the list is written once, before it is read.
        FMask.Start(FStartSet.size());
      } else {
        RestoreList(FStartSet);
      }
      FListIsStartSet = true;
      // Exclusion works on the list in the workspace: the bit branch above is taken only when
      // nothing is excluded.
      if (exclude && !CheckStop()) {
        FListIsStartSet = false;
        ExcludeLastDraws(combs, FWorkspace.Archive(), options.DrawsToExclude);
        TStatusScope status(FHost, TranslateText("numvex", "Создание буфера комбинаций..."));
        // The list after exclusion is buffered together with the offset and the count it was made
        // for.
        FExclBuffer.assign(combs.Data(), combs.Data() + combs.CombCount());
        FExclOffset = FWorkspace.DrawsOffset();
        FExclCount = options.DrawsToExclude;
      }
    }
  }
  if (options.ClearStakesFirst && !CheckStop()) {
    // The stakes about to go are checked first, so none of their results is lost to the ratings.
    CheckStakes();
    FBetting.Stakes().Clear();
  }
}

void TScenarioRunner::RestoreList(std::span<const TCombRec> list) {
  TCombList& combs = FWorkspace.Combs();
  // The count is set before the copy, which writes exactly that many records from the start of
  // Data.
  combs.SetCombCount(static_cast<std::int64_t>(list.size()));
  std::copy(list.begin(), list.end(), combs.Data());
  // The undo step and the filter log are cleared, so the restored list carries no history of the
  // previous variant.
  combs.DropUndo();
  combs.FilterLog().ClearFilterLog();
  combs.UpdateCombList();
}

void TScenarioRunner::ApplyFilterPart(const TFilterPart& part) {
  const TStatList& registry = FStats.Registry();
  TStatisticsList& table = FStats.Lines();
  // Clears any selection left in the table before the method's lines are computed.
  table.SelectAll(false);
  const int index = registry.IndexOfCode(part.MethodCode);
  const TStatMethod* method = index < 0 ? nullptr : &registry.Item(index);
  // The method must be found, available, listed and a favourite in the preferences. Otherwise the
  // line fails with its code and, when the method is known, its name.
  if (method == nullptr || !registry.IsAvailable(index) || !registry.IsListed(index) ||
      !FStats.Preferences().IsFavorite(*method))
    throw TUserError(Format(TranslateText("numvex", MissingMethodMessage),
                            {part.MethodCode, method ? FStats.Preferences().DisplayName(*method, true) : ""}));
  FLog.Write(Format("Анализ тиражей и расчет статистики \"%s\" для выборки в %d тиражей...",
                    {FStats.Preferences().DisplayName(*method, true), part.DrawsCount}));
  // Recomputes only this method over DrawsCount draws, using the part's own weights when it
  // overrides them.
  FStats.Refresh(true, method->Code(), part.DrawsCount, part.OverrideWeights ? &part.Weights : nullptr);
  // The table is sorted on the part's column, descending, before the rows are walked.
  table.Sort(part.SortColumn, false);
  // The whole table goes to the journal only when the journal is active.
  if (FLog.Active())
    for (int row = 0; row < table.Count(); ++row) FLog.Write(RowText(table.GetStatValues(row)));

  const int rows = table.Count();
  int steps = 0;
  // Filters by the rows selected now: they are kept when KeepSelected is set and removed
  // otherwise. The selection is then cleared.
  const auto filter = [&] {
    FLog.Write(part.KeepSelected ? "Оставляем выделенные значения..." : "Удаляем выделенные значения...");
    FilterSelection(*method, !part.KeepSelected);
    FLog.Write(Format("Количество комбинаций в списке: %d", {ListCount()}));
    table.SelectAll(false);
  };
  for (int k = 0; k < rows; ++k) {
    if (CheckStop()) return;
    // BottomUp walks from the last row of the sorted table up to the first.
    const int row = part.BottomUp ? rows - 1 - k : k;
    const TStatValues values = table.GetStatValues(row);
    // Stop rules see the steps taken so far and the list size now, so a rule on the list size
    // reacts to the filtering already done.
    if (StopBeforeRow(part, values, steps, ListCount())) break;
    if (!RowQualifies(part, values)) {
      // In multi-select mode a row that does not qualify still counts as a step; in single mode it
      // does not.
      if (part.MultiSelect) ++steps;
      continue;
    }
    // Multi-select gathers every qualifying row and filters once, after the walk.
    if (part.MultiSelect) {
      table.Select(row, true);
      FLog.Write(Format("Шаг %.3d. Выделение строки: ", {steps + 1}) + RowText(values));
      ++steps;
      continue;
    }
    // Single mode filters by each qualifying row on its own, so qualifying rows 2 and 5 give two
    // filter steps.
    table.SelectAll(false);
    table.Select(row, true);
    FLog.Write(Format("Шаг %.3d. Выделение строки: ", {steps + 1}) + RowText(values));
    filter();
    // A step that empties the list is taken back and not counted. UntilEmpty ends the walk there;
    // the other stop modes go on to the next row.
    if (ListCount() == 0) {
      UndoEmptyStep();
      if (part.StopMode == TStopMode::UntilEmpty) break;
    } else {
      ++steps;
    }
  }
  // The gathered rows are filtered in one step, and that step is taken back if it emptied a list
  // that had combinations.
  if (part.MultiSelect && !FStopFlag) {
    const std::int64_t before = ListCount();
    if (table.SelectedCount() > 0) filter();
    if (ListCount() == 0 && before > 0) UndoEmptyStep();
  }
  table.SelectAll(false);
}

void TScenarioRunner::FilterSelection(const TStatMethod& method, bool exclude) {
  // Bits are used when they are enabled and the list is either held as bits already or is the
  // start list itself, since the mask's positions index FStartSet.
  const bool bits = FUseBits && (FMask.Active || FListIsStartSet);
  // From this step on the list no longer counts as the start list; PrepareStartList sets the flag
  // again.
  FListIsStartSet = false;
  if (!bits) {
    // The plain path needs the real list, so any bits held so far are written out first.
    MaterializeMask();
    FStats.FilterSelected(exclude);
    return;
  }
  const TStatisticsList& table = FStats.Lines();
  // With nothing selected, the list and the log stay unchanged.
  if (table.SelectedCount() == 0) return;
  TBusyScope busy(FHost);
  TStatusScope status(FHost, TranslateText("numvex", "Фильтрация комбинаций..."));
  const std::unique_ptr<TCustomStat> stat = method.CreateStat(FStats.Registry());
  const TStatDrawArray selected = table.SelectedRows();
  std::string values;
  for (const std::string& text : table.SelectedTexts()) values.append(values.empty() ? "" : "; ").append(text);
  // The index of the reference draw, counted back from the newest by the offset and not below 0:
  // 100 draws at offset 3 give 96.
  const int last = std::max(0, static_cast<int>(FWorkspace.Draws().size()) - 1 - FWorkspace.DrawsOffset());
  const TPassContext pass{selected, last, FWorkspace.SortedDraws(), exclude};
  // The first bit step over the start list starts a mask in which every combination is kept.
  if (!FMask.Active) FMask.Start(FStartSet.size());
  FMask.BeginStep();
  // Value classes are used only when FUseClasses is set, which happens in back-tests of more than
  // one pass.
  const TValueClasses* classes =
      FUseClasses ? FClasses.Classes(method, FStats.Registry(), FWorkspace.SortedDraws()) : nullptr;
  if (classes != nullptr) {
    KeepClasses(*classes, ClassesKeep(*classes, *stat, pass));
  } else {
    std::optional<std::uint64_t> held;
    // Tried only when the start list is the full set and was not read from a file. When the method
    // returns a set of numbers, combinations are kept or removed by whether they hold any of those
    // numbers.
    if (FStartIsFullSet) {
      stat->LoadDraws(-1, pass.Last, pass.Sorted);
      held = stat->HeldNumbers(pass);
    }
    if (held)
      FMask.KeepHolding(*held, exclude);
    else
      FMask.KeepPassed(*stat, FStartSet, pass);
    // A result that the memo does not keep still gets a fresh state number, so no memo entry can
    // match it.
    FMask.State = FMemo.NextState++;
  }
  // The row is replayed into the filter log when the mask is written out, with the count left
  // after this step.
  FMask.Rows.push_back({exclude, FStats.Preferences().DisplayName(method, true), values, FMask.Count, false});
}

std::int64_t TScenarioRunner::ListCount() const { return FMask.Active ? FMask.Count : FWorkspace.Combs().CombCount(); }

TCombRec TScenarioRunner::ListItem(std::int64_t index) const {
  // Without a mask, the index goes straight to the workspace list.
  if (!FMask.Active) return FWorkspace.Combs()[index];
  // The word holding the index-th set bit, then the bit inside it.
  for (std::size_t w = 0; w < FMask.Bits.size(); ++w) {
    std::uint64_t word = FMask.Bits[w];
    const int count = BitCount(word);
    if (index >= count) {
      index -= count;
      continue;
    }
    // For the word 0b1011 and index 2, the word has three set bits, so the loop clears the two
    // lowest. That leaves 0b1000, and position 3 of that word is returned.
    for (; index > 0; --index) word &= word - 1;
    return FStartSet[w * 64 + static_cast<std::size_t>(std::countr_zero(word))];
  }
  // An index at or past the count gives an empty record.
  return {};
}

void TScenarioRunner::MaterializeMask() {
  if (!FMask.Active) return;
  // The mask is marked inactive before writing, so ListCount reads the workspace list from here
  // on.
  FMask.Active = false;
  TCombList& combs = FWorkspace.Combs();
  combs.SetCombCount(FMask.Count);
  TCombRec* out = combs.Data();
  // Kept combinations are written in start-list order, lowest bit first.
  for (std::size_t w = 0; w < FMask.Bits.size(); ++w)
    for (std::uint64_t word = FMask.Bits[w]; word != 0; word &= word - 1)
      *out++ = FStartSet[w * 64 + static_cast<std::size_t>(std::countr_zero(word))];
  // The list gets no undo step from the bits; the filter log is rebuilt from the rows gathered
  // while the bits were held.
  combs.DropUndo();
  combs.FilterLog().ClearFilterLog();
  for (const TMaskRow& row : FMask.Rows) {
    if (row.Undo)
      combs.FilterLog().AddUndoLog(row.Count);
    else
      combs.FilterLog().AddFilterLog(row.Exclusion, row.Name, row.Values, row.Count);
  }
  // Rows are written only once; the next materialization starts with none.
  FMask.Rows.clear();
  combs.UpdateCombList();
}

namespace {

/// Results kept by the step memo (1.7 MB each over the full set).
constexpr std::size_t MemoEntries = 8;

}  // namespace

void TScenarioRunner::KeepClasses(const TValueClasses& classes, std::vector<std::uint8_t> keep) {
  // Methods of few classes pass their bit sets quickly and leave the memo to the others.
  if (!classes.ClassBits.empty()) {
    FMask.KeepClasses(keep, classes);
    FMask.State = FMemo.NextState++;
    return;
  }
  // An exact match takes the stored result and its state with no work: same state before, same
  // classes and same kept flags.
  if (const TStepMemo::TEntry* done = FMemo.Find(FMask.State, &classes, keep)) {
    FMask.Bits = done->Bits;
    FMask.Count = done->Count;
    FMask.State = done->To;
    return;
  }
  // From the same bits with other classes kept (the next draw of a back-test): the result made then,
  // with the combinations of the changed classes added or taken out, when they are few.
  const std::uint64_t from = FMask.State;
  std::size_t changed = 0;
  const TStepMemo::TEntry* near = FMemo.FindNearest(from, classes, keep, changed);
  // Patching is used when the combinations of the changed classes are at most an eighth of all
  // positions, so 80,000 positions allow up to 10,000 changed members.
  if (near != nullptr && changed <= classes.ClassOf.size() / 8)
    FMask.ChangeClasses(near->Bits, near->Count, near->Keep, keep, classes);
  else
    FMask.KeepClasses(keep, classes);
  // Stored under the state it started from, so a later step from that state with the same flags
  // finds it.
  FMask.State = FMemo.Store(from, &classes, std::move(keep), FMask);
}

std::size_t TScenarioRunner::ChangedMembers(const TValueClasses& classes, const std::vector<std::uint8_t>& was,
                                            const std::vector<std::uint8_t>& keep) {
  std::size_t members = 0;
  // Counts combinations, not classes: a class of 500 members whose flag flipped adds 500.
  for (std::size_t c = 0; c < keep.size(); ++c)
    if (keep[c] != was[c]) members += classes.Members(c).size();
  return members;
}

const TScenarioRunner::TStepMemo::TEntry* TScenarioRunner::TStepMemo::FindNearest(std::uint64_t from,
                                                                                  const TValueClasses& classes,
                                                                                  const std::vector<std::uint8_t>& keep,
                                                                                  std::size_t& changed) {
  const TEntry* nearest = nullptr;
  for (const TEntry& entry : Entries) {
    // Only results made from the same previous state with the same classes can be patched.
    if (entry.From != from || entry.Classes != &classes) continue;
    const std::size_t members = ChangedMembers(classes, entry.Keep, keep);
    // The entry with the fewest changed members wins. changed is written only when an entry is
    // found.
    if (nearest == nullptr || members < changed) {
      nearest = &entry;
      changed = members;
    }
  }
  return nearest;
}

const TScenarioRunner::TStepMemo::TEntry* TScenarioRunner::TStepMemo::Find(std::uint64_t from,
                                                                           const TValueClasses* classes,
                                                                           const std::vector<std::uint8_t>& keep) {
  for (TEntry& entry : Entries) {
    if (entry.From == from && entry.Classes == classes && entry.Keep == keep) {
      // A hit refreshes the entry's use time, which decides what Store replaces.
      entry.Used = ++Clock;
      return &entry;
    }
  }
  return nullptr;
}

std::uint64_t TScenarioRunner::TStepMemo::Store(std::uint64_t from, const TValueClasses* classes,
                                                std::vector<std::uint8_t> keep, const TMask& result) {
  // The least recently used entry gives way; its words are reused, so a back-test allocates no new ones.
  TEntry* entry = nullptr;
  // The memo grows up to MemoEntries entries, then replaces the entry with the oldest use time.
  if (Entries.size() < MemoEntries) {
    entry = &Entries.emplace_back();
  } else {
    entry = &*std::min_element(Entries.begin(), Entries.end(),
                               [](const TEntry& a, const TEntry& b) { return a.Used < b.Used; });
  }
  entry->From = from;
  entry->Classes = classes;
  entry->Keep = std::move(keep);
  // Each stored result gets a new state number, and the mask moves to that state.
  entry->To = NextState++;
  entry->Bits = result.Bits;
  entry->Count = result.Count;
  entry->Used = ++Clock;
  return entry->To;
}

void TScenarioRunner::TMask::Start(std::size_t size) {
  Active = true;
  State = 0;
  // Sets all bits, then clears the unused high bits of the last word: a size of 100 gives two
  // words, the second with only its low 36 bits set.
  Bits.assign((size + 63) / 64, ~std::uint64_t{0});
  if (size % 64 != 0) Bits.back() = (std::uint64_t{1} << (size % 64)) - 1;
  Count = static_cast<std::int64_t>(size);
  Rows.clear();
}

void TScenarioRunner::TMask::Drop() {
  // The words keep their memory: the next line of the run needs as many.
  Active = false;
  Count = PreviousCount = 0;
  State = PreviousState = 0;
  Rows.clear();
}

void TScenarioRunner::TMask::BeginStep() {
  // The step reads Previous and writes every word of Bits, so the bits before it need no copy.
  Previous.swap(Bits);
  // Bits gets as many words as Previous; the step overwrites what they hold.
  Bits.resize(Previous.size());
  // The count and state from before the step are kept for Undo.
  PreviousCount = Count;
  PreviousState = State;
}

std::size_t TScenarioRunner::TMask::PartStart(int part, int parts) const {
  // Splits the words evenly over the parts: 10 words in 3 parts start at 0, 3 and 6, and the last
  // part ends at 10.
  return Previous.size() * static_cast<std::size_t>(part) / static_cast<std::size_t>(parts);
}

template <class TKept>
void TScenarioRunner::TMask::KeepWords(const TKept& kept) {
  // The number of parts comes from the count of combinations still kept. Each part writes only its
  // own words and its own count slot, so the parts never write the same data.
  const int parts = CoreParts(Count, std::int64_t{1} << 20);
  std::vector<std::int64_t> counts(static_cast<std::size_t>(parts));
  RunParts(parts, [&](int part) {
    std::int64_t count = 0;
    for (std::size_t w = PartStart(part, parts), last = PartStart(part + 1, parts); w < last; ++w) {
      // A word with nothing kept before stays empty without calling kept, so high bits past the
      // end of the list, clear in Previous, stay clear.
      Bits[w] = Previous[w] == 0 ? 0 : Previous[w] & kept(w);
      count += BitCount(Bits[w]);
    }
    counts[static_cast<std::size_t>(part)] = count;
  });
  Count = 0;
  for (std::int64_t n : counts) Count += n;
}

void TScenarioRunner::TMask::KeepClasses(const std::vector<std::uint8_t>& keep, const TValueClasses& classes) {
  if (!classes.ClassBits.empty()) return KeepClassBits(keep, classes.ClassBits);
  const std::size_t size = classes.ClassOf.size();
  const std::uint8_t* keeps = keep.data();
  KeepWords([&](std::size_t w) {
    std::uint64_t kept = 0;
    const std::size_t base = w * 64;
    const std::uint16_t* classOf = classes.ClassOf.data() + base;
    // A full word of 64 positions is packed byte by byte; the last, partial word is filled bit by
    // bit.
    if (size - base >= 64) {
      // Eight lookups at a time, packed into bits with one multiplication.
      for (int b = 0; b < 64; b += 8) {
        std::uint64_t bytes = 0;
        // Each byte takes the 0 or 1 kept flag of one position's class.
        for (int j = 0; j < 8; ++j) bytes |= std::uint64_t{keeps[classOf[b + j]]} << (8 * j);
        kept |= PackBytes(bytes) << b;
      }
    } else {
      for (std::size_t b = 0; b < size - base; ++b) kept |= std::uint64_t{keeps[classOf[b]]} << b;
    }
    return kept;
  });
}

void TScenarioRunner::TMask::ChangeClasses(const std::vector<std::uint64_t>& bits, std::int64_t count,
                                           const std::vector<std::uint8_t>& was, const std::vector<std::uint8_t>& keep,
                                           const TValueClasses& classes) {
  // Starts from the memo's result and changes only positions of classes whose flag differs from
  // the flag that result was made with.
  Bits = bits;
  Count = count;
  for (std::size_t c = 0; c < keep.size(); ++c) {
    if (keep[c] == was[c]) continue;
    for (const std::uint32_t position : classes.Members(c)) {
      const std::uint64_t bit = std::uint64_t{1} << (position & 63);
      // Positions removed by earlier steps stay removed, whatever their class.
      if ((Previous[position >> 6] & bit) == 0) continue;
      if (keep[c] != 0) {
        Bits[position >> 6] |= bit;
        ++Count;
      } else {
        Bits[position >> 6] &= ~bit;
        --Count;
      }
    }
  }
}

void TScenarioRunner::TMask::KeepClassBits(const std::vector<std::uint8_t>& keep,
                                           const std::vector<std::vector<std::uint64_t>>& classBits) {
  // The kept classes, or the dropped ones when they are fewer.
  std::vector<const std::uint64_t*> kept;
  std::vector<const std::uint64_t*> dropped;
  for (std::size_t c = 0; c < keep.size(); ++c) (keep[c] != 0 ? kept : dropped).push_back(classBits[c].data());
  // With fewer dropped classes, their sets are joined and the result inverted: of 10 classes with
  // 8 kept, only two sets are read per word instead of eight.
  const bool byDropped = dropped.size() < kept.size();
  const std::vector<const std::uint64_t*>& sets = byDropped ? dropped : kept;
  const std::uint64_t flip = byDropped ? ~std::uint64_t{0} : 0;
  KeepWords([&](std::size_t w) {
    std::uint64_t any = 0;
    for (const std::uint64_t* set : sets) any |= set[w];
    // Bits that the inversion sets past the end of the list are cleared again by the AND with
    // Previous in KeepWords.
    return any ^ flip;
  });
}

void TScenarioRunner::TMask::KeepPassed(TCustomStat& stat, std::span<const TCombRec> list, const TPassContext& pass) {
  // As the plain pass asks it: reference draw, prepared selection, Matches per set combination; the
  // words are cut into parts across the cores as the plain pass is.
  const int parts = SplitParts(stat, Count, std::int64_t{1} << 20);
  std::vector<std::int64_t> kept(static_cast<std::size_t>(parts));
  // Each part works on its own instance of the statistic, which loads the reference draws and
  // prepares the pass before reading any word.
  RunSplit(stat, parts, [&](TCustomStat& instance, int part) {
    instance.LoadDraws(-1, pass.Last, pass.Sorted);
    instance.PreparePass(pass);
    try {
      std::int64_t count = 0;
      for (std::size_t w = PartStart(part, parts), last = PartStart(part + 1, parts); w < last; ++w) {
        // KeepWord gets the 64 combinations of the word and the bits still kept, and returns the
        // bits it keeps.
        Bits[w] = Previous[w] == 0 ? 0 : instance.KeepWord(list.data() + w * 64, Previous[w], pass);
        count += BitCount(Bits[w]);
      }
      kept[static_cast<std::size_t>(part)] = count;
    } catch (...) {
      instance.FinishPass();
      throw;
    }
    instance.FinishPass();
  });
  Count = 0;
  for (std::int64_t n : kept) Count += n;
}

void TScenarioRunner::TMask::KeepHolding(std::uint64_t numbers, bool exclude) {
  // The marks go into Bits first; each word then becomes its bits before, kept by its marks.
  std::fill(Bits.begin(), Bits.end(), 0);
  MarkHoldingAny(numbers, Bits);
  const std::uint64_t flip = exclude ? ~std::uint64_t{0} : 0;
  // KeepWords reads each mark word before overwriting it with the kept result, so the marks need
  // no copy of their own. exclude inverts the marks, so the holders are dropped instead.
  KeepWords([&](std::size_t w) { return Bits[w] ^ flip; });
}

void TScenarioRunner::TMask::Undo() {
  // Previous holds the bits from before the step, as BeginStep left them.
  Bits.swap(Previous);
  Count = PreviousCount;
  State = PreviousState;
  // The undo row keeps the filter log in step when the mask is written out.
  Rows.push_back({false, "", "", Count, true});
}

void TScenarioRunner::UndoEmptyStep() {
  FLog.Write("{UNDO} Откат изменений...");
  // With bits held, the undo stays inside the mask; otherwise the list's own undo is restored and
  // logged.
  if (FMask.Active) return FMask.Undo();
  TCombList& combs = FWorkspace.Combs();
  combs.RestoreUndo(false);
  combs.AddUndoLog();
  combs.UpdateCombList();
}

void TScenarioRunner::MakeStakes(const TScriptLine& line, int lineNumber, int variant, const std::string& description) {
  const TScriptAction action = line.Options.Action;
  FLog.Write(
      Format("{*} Добавление ставки, режим: \"%s\"", {ScriptActionKeywords.at(static_cast<std::size_t>(action)).Long}));
  const std::int64_t count = ListCount();
  // An empty list or the None action makes no stake, though the mode has already been journaled.
  if (count == 0 || action == TScriptAction::None) return;
  const std::string comment = MakeStakeComment(lineNumber, variant, line.Comment, description);
  // Stop ends the run when more than one combination is left, with a warning shown after the
  // summary.
  if (count > 1 && action == TScriptAction::Stop) {
    FStopFlag = true;
    FLog.Write("{!} Сценарий остановлен!");
    FStopWarning = Format(
        TranslateText(
            "numvex",
            "Выполнение сценария прервано, т.к. после применения всех фильтров в списке комбинаций их осталось более "
            "одной: %d!\r\rФильтры: %s"),
        {count, comment});
    return;
  }
  if (count > 1 && action == TScriptAction::Skip) {
    FLog.Write("{-} Ставка игнорирована!");
    return;
  }
  // A single combination is staked under every action that reaches this point.
  if (count == 1) return AddStake(ListItem(0), line, comment);
  switch (action) {
    case TScriptAction::Rand:
      return AddStake(ListItem(FBetting.Stakes().RandomIndex(count)), line, comment);
    case TScriptAction::First:
      return AddStake(ListItem(0), line, comment);
    case TScriptAction::Last:
      return AddStake(ListItem(count - 1), line, comment);
    case TScriptAction::All:
      // Above AllStakesQuestionLimit the user is asked first, and a no leaves the line without
      // stakes.
      if (count > AllStakesQuestionLimit &&
          !FHost.AskYesNo(
              Format(TranslateText("numvex", "В списке %d комбинаций. Сделать ставку на каждую из них?"), {count}),
              false)) {
        FLog.Write("{-} Ставка игнорирована!");
        return;
      }
      // The loop reads the workspace list directly, so the bits are written out first.
      MaterializeMask();
      for (std::int64_t i = 0; i < count && !CheckStop(); ++i) AddStake(FWorkspace.Combs()[i], line, comment, true);
      return ShowStakesAdded();
    case TScriptAction::SysA:
    case TScriptAction::SysC:
      // The system play reads the workspace list, so the bits are written out first.
      MaterializeMask();
      return PlaySystem(action == TScriptAction::SysC, line, comment);
    default:
      return;
  }
}

void TScenarioRunner::AddStake(const TCombRec& comb, const TScriptLine& line, const std::string& comment, bool bulk) {
  TStakes& stakes = FBetting.Stakes();
  TCombRec sorted = comb;
  // The numbers are sorted ascending before the stake is made.
  std::sort(sorted.Nums, sorted.Nums + DrawSize);
  TStakeRec rec = stakes.NewStake(TStakeKind::Scenario, sorted, comment);
  rec.SampleSize = static_cast<std::int32_t>(ListCount());  // the list may still be held as bits
  // With NewStakesOnly, a stake already in the list for the same draw and numbers is skipped and
  // not counted.
  if (line.Options.NewStakesOnly && stakes.FindStake(rec.DrawNumber, rec.Numbers)) {
    FLog.Write(Format("{-} Ставка на тираж %d не добавлена, так как уже имеется в списке ставок: [%s]",
                      {rec.DrawNumber, NumbersText(rec)}));
    return;
  }
  stakes.Append(rec, 1);
  ++FStatus.StakesAdded;
  FLog.Write(Format("{+} Ставка на тираж %d добавлена в список ставок: [%s]", {rec.DrawNumber, NumbersText(rec)}));
  // A series of stakes shows its count at most ten times a second, and once more when it ends.
  if (!bulk || FStakesRefresh.Due()) ShowStakesAdded();
}

void TScenarioRunner::ShowStakesAdded() {
  if (FStatusListener) FStatusListener();
}

void TScenarioRunner::PlaySystem(bool filtered, const TScriptLine& line, const std::string& comment) {
  const TSystemPlayMode mode = filtered ? TSystemPlayMode::Filtered : TSystemPlayMode::All;
  TSystemPlay play;
  // A missing system is a journal line (its short text), never a message box in the middle of a run.
  const auto failed = [&](const std::string& text) {
    const TCombList& list = FWorkspace.Combs();
    const int numbers = static_cast<int>(DistinctNumbers(list.Data(), list.CombCount()).size());
    FLog.Write(Format("{#} Системная игра для %d чисел [ОШИБКА]: \"%s\"", {numbers, text}));
  };
  try {
    play = PrepareSystemPlay(FBetting.Systems(), FWorkspace.Combs(), mode);
  } catch (const TSystemNotFound& error) {
    return failed(error.ShortText());
  } catch (const std::exception& error) {
    return failed(error.what());
  }
  FLog.Write(Format(filtered ? "{#} Системная игра для %d чисел [система * комбинации]: загружен файл \"%s\""
                             : "{#} Системная игра для %d чисел [все система]: загружен файл \"%s\"",
                    {static_cast<int>(play.Numbers.size()), play.File.stem().string()}));
  // The system's combinations are staked in lexicographic order. A stop ends the series early, but
  // the count is still shown.
  TCombsArray combs = play.Combs;
  std::sort(combs.begin(), combs.end(), [](const TCombRec& a, const TCombRec& b) {
    return std::lexicographical_compare(a.Nums, a.Nums + DrawSize, b.Nums, b.Nums + DrawSize);
  });
  for (const TCombRec& comb : combs) {
    if (CheckStop()) break;
    AddStake(comb, line, comment, true);
  }
  ShowStakesAdded();
}

void TScenarioRunner::CheckStakes() {
  // Checking is skipped when there are no stakes.
  if (FBetting.Stakes().HasStakes()) FBetting.Stakes().Check();
}

}  // namespace numvex
