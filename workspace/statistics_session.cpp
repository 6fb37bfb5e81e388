// The engine side of the statistics tab.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/statistics_session.h"

#include <map>
#include <span>

#include "stats/framework/custom_stat.h"
#include "stats/framework/stat_evaluation.h"
#include "stats/framework/stat_filter.h"
#include "support/format.h"
#include "support/host.h"
#include "workspace/workspace.h"

namespace numvex {

namespace {

// The combination list as a filter pass rebuilds it.
class TCombListTarget : public TFilterTarget {
 public:
  // Holds a reference, so the combination list must outlive the target during a filter pass.
  explicit TCombListTarget(TCombList& combs) : FCombs(combs) {}
  // Exposes the saved undo copy as a span of UndoCount records.
  std::span<const TCombRec> UndoCombs() const override {
    return {FCombs.UndoData(), static_cast<std::size_t>(FCombs.UndoCount())};
  }
  TCombRec* CombsStorage() override { return FCombs.Data(); }
  void SetCombCount(std::int64_t count) override { FCombs.SetCombCount(count); }
  void AddFilterLog(bool exclusion, std::string_view name, std::string_view values) override {
    FCombs.AddFilterLog(exclusion, name, values);
  }

 private:
  TCombList& FCombs;
};

}  // namespace

TStatisticsSession::TStatisticsSession(TWorkspace& workspace) : FWorkspace(workspace) {}
TStatisticsSession::~TStatisticsSession() = default;

// The draws pointer is set before the settings and the registry, the filters load after
// BuildRegistry, and the prefetch store is made last from the finished list. Until Setup runs,
// FStore is null and RebuildPrefetches returns 0.
void TStatisticsSession::Setup() {
  FList.Draws = &FWorkspace.Archive().Draws();
  FList.LoadSettings(FWorkspace.Settings());
  FList.LoadShredding(FWorkspace.Settings());
  FList.BuildRegistry();
  FList.LoadFilters(FWorkspace.DataFolder().ProgramFile(".flt"), true, FWorkspace.Host());
  FStore = std::make_unique<TPrefetchStore>(FList, FWorkspace.DataFolder().PrefetchFolder(), FWorkspace.Host());
}

// Keeps the registry index with each entry, so a chosen entry maps back to FList; only methods
// that are available, listed and favourite appear.
std::vector<TMethodEntry> TStatisticsSession::MethodEntries() const {
  std::vector<TMethodEntry> entries;
  for (int i = 0; i < FList.Count(); ++i) {
    if (FList.IsAvailable(i) && FList.IsListed(i) && FList.IsFavorite(i))
      entries.push_back({i, FList.DisplayName(i, true)});
  }
  return entries;
}

bool TStatisticsSession::Refresh(bool force, int method, int length) {
  const TDrawsArchive& archive = FWorkspace.Archive();
  // Skips the work and returns false when force is false and the draw count, offset, length and
  // method all match the last call.
  if (!force && archive.Count() == FLastCount && archive.DrawsOffset() == FLastOffset && length == FLastLength &&
      method == FLastMethod)
    return false;
  // The keys are stored before the method is checked, so an invalid method or an empty archive is
  // remembered too, and a repeat call returns false.
  FLastCount = archive.Count();
  FLastOffset = archive.DrawsOffset();
  FLastLength = length;
  FLastMethod = method;
  FLines.Clear();
  // Such a call leaves the lines empty yet returns true, since the lines were cleared.
  if (method < 0 || method >= FList.Count() || archive.Empty()) return true;
  THost& host = FWorkspace.Host();
  TBusyScope busy(host);
  host.ShowStatus("Анализ тиражей и расчет статистики...");
  // The catch clears the status text before rethrowing, so a failed calculation leaves no stale
  // message.
  try {
    const TAnalysisWindow window = AnalysisWindow(archive.Count(), archive.DrawsOffset(), length);
    FLines.Refresh(FList, FList.Item(method), window, {FWorkspace.SortedDraws(), FCompare}, FStore.get());
  } catch (...) {
    host.ShowStatus("");
    throw;
  }
  host.ShowStatus("");
  return true;
}

void TStatisticsSession::FilterSelected(bool exclude) {
  // Filters by FLastMethod, the method of the last refresh, not by the method chosen now; nothing
  // happens without selected lines.
  if (FLastMethod < 0 || FLastMethod >= FList.Count() || FLines.SelectedCount() == 0) return;
  TCombList& combs = FWorkspace.Combs();
  // The undo point is saved before the pass, and UpdateCombList runs after it.
  combs.SaveUndo(true);
  TBusyScope busy(FWorkspace.Host());
  TCombListTarget target(combs);
  FilterCombinations(FList, FList.Item(FLastMethod), FLines, FList.DisplayName(FLastMethod, true), exclude,
                     FWorkspace.Archive().AnalysisIndex(), FWorkspace.SortedDraws(), target, FWorkspace.Host());
  combs.UpdateCombList();
}

int TStatisticsSession::RebuildPrefetches(bool force, bool rebuildAll) {
  if (!FStore) return 0;
  // With rebuildAll every group is rebuilt; otherwise only group 0 is.
  return FStore->Rebuild(force, rebuildAll ? AllGroups : TGroupSet{0}, FCompare);
}

void TStatisticsSession::SetPrefetchsEnabled(bool enabled, int method, int length) {
  // FCompare is set first because both the prefetch rebuild and the forced refresh read it.
  FCompare = enabled;
  FWorkspace.WriteLayoutBool("PrefetchsEnabled", enabled);
  RebuildPrefetches(false, false);
  Refresh(true, method, length);
}

TStatChartData TStatisticsSession::ChartData(bool totalLine) const {
  TStatChartData chart;
  // Fewer than two lines, or no valid last method, gives an empty chart.
  if (FLines.Count() < 2 || FLastMethod < 0 || FLastMethod >= FList.Count()) return chart;
  const TStatEvaluation& evaluation = FLines.Evaluation();
  // Without a norm, the points follow key order with x running 1..n; the stable sort keeps list
  // order among equal keys.
  if (!evaluation.NormApplied) {
    std::vector<const TStatLine*> ordered;
    for (int i = 0; i < FLines.Count(); ++i) ordered.push_back(&FLines.Line(i));
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const TStatLine* a, const TStatLine* b) { return a->Row.Key < b->Row.Key; });
    for (std::size_t i = 0; i < ordered.size(); ++i)
      chart.Actual.push_back({double(i + 1), double(ordered[i]->Row.Count), ordered[i]->Texts[0]});
    return chart;
  }
  // With a norm, x follows the full set's record order, and an actual point is added only for keys
  // present in the lines. When totalLine is set, each record also gets a total point whose count
  // is scaled by NormScale: a count of 40 with scale 0.5 gives 20.
  std::map<TStatKey, const TStatLine*> byKey;
  for (int i = 0; i < FLines.Count(); ++i) byKey.emplace(FLines.Line(i).Row.Key, &FLines.Line(i));
  // Values that never occurred need the method for their text.
  const std::unique_ptr<TCustomStat> stat = totalLine ? FList.CreateStat(FLastMethod) : nullptr;
  const auto& records = evaluation.FullSet.Records;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const double x = double(i + 1);
    const auto found = byKey.find(records[i].Key);
    if (found != byKey.end()) chart.Actual.push_back({x, double(found->second->Row.Count), found->second->Texts[0]});
    if (!stat) continue;
    TStatDrawRec row;
    row.Key = records[i].Key;
    // A key present in the lines reuses that line's text; otherwise the method formats a row that
    // holds only the key.
    const std::string label = found != byKey.end() ? found->second->Texts[0] : stat->ValueText(row);
    chart.Total.push_back({x, double(records[i].Count * evaluation.NormScale), label});
  }
  return chart;
}

std::string TStatisticsSession::MethodDescription(int method) const {
  if (method < 0 || method >= FList.Count()) return {};
  const TStatMethod& item = FList.Item(method);
  std::string flags;
  const TStatFlags all = item.StatClass.AllFlags();
  // Appends the letter of each set bit: bits 0 and 2 give FlagLetters[0] then FlagLetters[2], and
  // no set bits give "-".
  for (std::size_t bit = 0; bit < FlagLetters.size(); ++bit)
    if (all & (1u << bit)) flags += FlagLetters[bit];
  const std::string topic = item.HelpTopic(FList.HelpFile);
  // Lines are separated by carriage returns, with an empty line after the caption; a missing help
  // topic shows a fixed message instead.
  return Format(
      "%s\r\rКод метода: %s\rГруппа: %s\rПризнаки: %s\rРаздел справки: %s",
      {item.FullCaption(), item.Code(), std::string(GroupCaption(item.StatClass.Group)),
       flags.empty() ? std::string("-") : flags, topic.empty() ? std::string("справочный файл не найден") : topic});
}

// Creates one stat per listed graph method on each call and asks it for the combination's value up
// to the analysis index; a method whose stat is not a TCustomGraphStat is skipped.
std::vector<std::pair<std::string, int>> TStatisticsSession::DetailValues(const TCombRec& comb, int index) {
  std::vector<std::pair<std::string, int>> values;
  const int last = FWorkspace.Archive().AnalysisIndex();
  for (int i = 0; i < FList.Count(); ++i) {
    if (!FList.HasGraph(i) || !FList.IsListed(i)) continue;
    auto stat = FList.CreateStat(i);
    auto* graph = dynamic_cast<TCustomGraphStat*>(stat.get());
    if (graph == nullptr) continue;
    values.emplace_back(FList.Item(i).FullCaption(),
                        graph->CombinationValue(comb, index, last, FWorkspace.SortedDraws()));
  }
  return values;
}

}  // namespace numvex
