// The engine side of the statistics tab.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/statistics_session.h"

#include <algorithm>
#include <map>

#include "core/config_limits.h"
#include "core/shred_formula.h"
#include "stats/framework/custom_stat.h"
#include "stats/framework/stat_context.h"
#include "stats/framework/stat_evaluation.h"
#include "stats/framework/stat_filter.h"
#include "support/data_folder.h"
#include "support/errors.h"
#include "support/format.h"
#include "support/host.h"
#include "support/layout_section.h"
#include "support/translation.h"

namespace numvex {

// Keeps a reference: the context must outlive the session.
TStatisticsSession::TStatisticsSession(TStatContext& context) : FContext(context) {}
TStatisticsSession::~TStatisticsSession() = default;

void TStatisticsSession::Setup() {
  // The draws and settings go into FList before the registry is built. The registry is built
  // before the prefetch store, which takes FList, and filters are loaded last, against the built
  // registry.
  FList.Draws = &FContext.Draws();
  LoadStatSettings(FContext.Settings(), FList.Config);
  LoadShredding(FContext.Settings(), FList.Config);
  FList.BuildRegistry();
  FPreferences.Reset();
  FStore = std::make_unique<TPrefetchStore>(FList, FContext.DataFolder().PrefetchFolder(), FContext.Host());
  FPreferences.LoadFilters(FiltersFile(), true, FList);
}

std::vector<TMethodEntry> TStatisticsSession::MethodEntries() const {
  std::vector<TMethodEntry> entries;
  for (int i = 0; i < FList.Count(); ++i) {
    const TStatMethod& method = FList.Item(i);
    // Only methods that are available, listed and favorite appear, in registry order.
    if (FList.IsAvailable(i) && FList.IsListed(i) && FPreferences.IsFavorite(method))
      entries.push_back({method.Code(), FPreferences.DisplayName(method, true), FList.HasGraph(i)});
  }
  return entries;
}

int TStatisticsSession::AnalysisIndex() const {
  // Index of the last draw analysed: 100 draws with offset 5 give 94, and offset 0 gives 99.
  return static_cast<int>(FContext.Draws().size()) - 1 - FContext.DrawsOffset();
}

bool TStatisticsSession::Refresh(bool force, std::string_view code, int length, const TWeights* weights) {
  // When FKey.Take returns false the lines are kept and false is returned. Past it the lines are
  // cleared, so an unknown code or no draws leaves an empty list and still returns true.
  if (!FKey.Take(force, FContext, length, code)) return false;
  const int count = static_cast<int>(FContext.Draws().size());
  const int offset = FContext.DrawsOffset();
  FLines.Clear();
  const TStatMethod* method = FList.Find(code);
  if (method == nullptr || count == 0) return true;
  THost& host = FContext.Host();
  TBusyScope busy(host);
  TStatusScope status(host, TranslateText("numvex", "Анализ тиражей и расчет статистики..."));
  const TAnalysisWindow window = AnalysisWindow(count, offset, length);
  FLines.Refresh(FList, *method, window, {FContext.SortedDraws(), FCompare}, FStore.get(),
                 weights != nullptr ? *weights : FList.Config.Weights);
  const std::string& problem = FLines.Evaluation().ComparisonError;
  // Thrown after the lines are filled, so the list still shows the results when the user sees the
  // error.
  if (!problem.empty()) throw TUserError(problem);
  return true;
}

void TStatisticsSession::FilterSelected(bool exclude) {
  // Uses the code of the last accepted refresh; with no selection nothing is filtered.
  const TStatMethod* method = FList.Find(FKey.Code());
  if (method == nullptr || FLines.SelectedCount() == 0) return;
  TBusyScope busy(FContext.Host());
  FilterCombinations(FList, *method, FLines, FPreferences.DisplayName(*method, true), exclude, AnalysisIndex(),
                     FContext.SortedDraws(), FContext.FilterTarget(), FContext.Host());
}

int TStatisticsSession::RebuildPrefetches(bool force, bool rebuildAll) {
  // Before Setup there is no store, so nothing is rebuilt.
  if (!FStore) return 0;
  // rebuildAll asks for every group, otherwise an empty group set is passed.
  return FStore->Rebuild(force, rebuildAll ? TGroupSet::All() : TGroupSet{}, FCompare);
}

void TStatisticsSession::SetPrefetchsEnabled(bool enabled, std::string_view code, int length) {
  FCompare = enabled;
  FContext.LayoutStore().WriteBool("PrefetchsEnabled", enabled);
  RebuildPrefetches(false, false);
  // Forced, so the list is recomputed with the new comparison setting even when the key is
  // unchanged.
  Refresh(true, code, length);
}

std::filesystem::path TStatisticsSession::FiltersFile() const { return FContext.DataFolder().ProgramFile(".flt"); }

void TStatisticsSession::Reregister() {
  FList.BuildRegistry();
  FPreferences.Reset();
  Invalidate();
  // Filters are read back from the file. SaveFavorites and Reconfigure write it first, so the
  // current favorites survive the Reset.
  FPreferences.LoadFilters(FiltersFile(), true, FList);
}

void TStatisticsSession::SaveFavorites() {
  TBusyScope busy(FContext.Host());
  TStatusScope status(FContext.Host(), TranslateText("numvex", "Подождите пожалуйста..."));
  FPreferences.SaveFilters(FiltersFile(), true, false, FList);
  Reregister();
}

void TStatisticsSession::ResetFavorites() {
  FPreferences.SetAllFavorites();
  SaveFavorites();
}

void TStatisticsSession::Reconfigure(const TStatConfig& config) {
  FPreferences.SaveFilters(FiltersFile(), true, false, FList);
  // Computed before Config is replaced, since it compares the old values with the new.
  const TGroupSet changed = ConfigChangeGroups(FList.Config, config);
  FList.Config = config;
  Reregister();
  // Only the groups whose settings changed are rebuilt, not forced.
  if (FStore) FStore->Rebuild(false, changed, FCompare);
}

void TStatisticsSession::ChangeShredding(const std::array<std::string, 3>& formulas,
                                         const std::array<std::uint8_t, 3>& digits) {
  TStatConfig config = FList.Config;
  config.Formulas = formulas;
  for (std::size_t i = 0; i < digits.size(); ++i)
    config.FormulaDigits[i] = static_cast<std::uint8_t>(std::clamp<int>(digits[i], ShredDigitsMin, ShredDigitsMax));
  SaveAndReconfigure(config, SaveShredding);
}

TGroupSet TStatisticsSession::ChangeConfig(const TConfigData& data) {
  TStatConfig config = FList.Config;
  static_cast<TConfigData&>(config) = data;
  ClampConfig(config);
  // The groups are taken before SaveAndReconfigure replaces FList.Config.
  const TGroupSet changed = ConfigChangeGroups(FList.Config, config);
  SaveAndReconfigure(config, SaveStatSettings);
  return changed;
}

void TStatisticsSession::SaveAndReconfigure(const TStatConfig& config,
                                            void (*save)(TIniFile& ini, const TStatConfig& config)) {
  std::string failure;
  {
    // The busy and status scopes end with this block, before Reconfigure runs.
    TBusyScope busy(FContext.Host());
    TStatusScope status(FContext.Host(), TranslateText("numvex", "Сохранение файла конфигурации..."));
    try {
      save(FContext.Settings(), config);
    } catch (const std::exception& error) {
      failure = Format(TranslateText("numvex", "Ошибка записи в файл конфигурации!\r\r%s"), {error.what()});
    }
  }
  // The new values are in use also when the file could not be written; the next save writes them.
  try {
    Reconfigure(config);
  } catch (const std::exception& error) {
    if (failure.empty()) throw;
    // When both steps fail, one error carries both messages.
    throw TUserError(failure + "\r\r" + error.what());
  }
  if (!failure.empty()) throw TUserError(failure);
}

TStatChartData TStatisticsSession::ChartData(bool totalLine) const {
  TStatChartData chart;
  const TStatMethod* method = FList.Find(FKey.Code());
  // Fewer than two lines or an unknown code gives an empty chart.
  if (FLines.Count() < 2 || method == nullptr) return chart;
  const TStatEvaluation& evaluation = FLines.Evaluation();
  if (!evaluation.NormApplied || !evaluation.FullSet) {
    std::vector<const TStatLine*> ordered;
    for (int i = 0; i < FLines.Count(); ++i) ordered.push_back(&FLines.Line(i));
    // Without a norm or a full set, lines go by key, stable for equal keys, at x = 1..n with their
    // counts.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const TStatLine* a, const TStatLine* b) { return a->Row.Key < b->Row.Key; });
    for (std::size_t i = 0; i < ordered.size(); ++i)
      chart.Actual.push_back({double(i + 1), double(ordered[i]->Row.Count), ordered[i]->Texts[0]});
    return chart;
  }
  std::map<TStatKey, const TStatLine*> byKey;
  // emplace keeps the first line of a key that occurs twice.
  for (int i = 0; i < FLines.Count(); ++i) byKey.emplace(FLines.Line(i).Row.Key, &FLines.Line(i));
  // Values that never occurred need the method for their text.
  const std::unique_ptr<TCustomStat> stat = totalLine ? method->CreateStat(FList) : nullptr;
  const auto& records = evaluation.FullSet->Records;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const double x = double(i + 1);
    const auto found = byKey.find(records[i].Key);
    // x follows the position in the full set. Example: records A, B, C with lines for A and C give
    // Actual points at x = 1 and 3 and Total points at x = 1, 2 and 3.
    if (found != byKey.end()) chart.Actual.push_back({x, double(found->second->Row.Count), found->second->Texts[0]});
    if (!stat) continue;
    TStatDrawRec row;
    row.Key = records[i].Key;
    const std::string label = found != byKey.end() ? found->second->Texts[0] : stat->ValueText(row);
    // Total is drawn only when totalLine asked for it, scaled by NormScale.
    chart.Total.push_back({x, double(records[i].Count * evaluation.NormScale), label});
  }
  return chart;
}

std::string TStatisticsSession::MethodDescription(std::string_view code) const {
  const TStatMethod* method = FList.Find(code);
  if (method == nullptr) return {};
  const std::string flags = FlagLetters(method->StatClass.AllFlags());
  const std::string topic = FPreferences.HelpTopic(*method);
  // Unknown codes give an empty string. An empty flag set shows "-", and a missing help topic
  // shows the not-found text.
  return Format(TranslateText("numvex", "%s\r\rКод метода: %s\rГруппа: %s\rПризнаки: %s\rРаздел справки: %s"),
                {FPreferences.FullCaption(*method), method->Code(), std::string(GroupCaption(method->StatClass.Group)),
                 flags.empty() ? std::string("-") : flags,
                 topic.empty() ? std::string(TranslateText("numvex", "справочный файл не найден")) : topic});
}

std::vector<std::pair<std::string, int>> TStatisticsSession::DetailValues(const TCombRec& comb, int index) {
  std::vector<std::pair<std::string, int>> values;
  const int last = AnalysisIndex();
  for (int i = 0; i < FList.Count(); ++i) {
    if (!FList.HasGraph(i) || !FList.IsListed(i)) continue;
    auto stat = FList.CreateStat(i);
    auto* graph = dynamic_cast<TCustomGraphStat*>(stat.get());
    // A method whose instance is not a TCustomGraphStat adds no value.
    if (graph == nullptr) continue;
    values.emplace_back(FPreferences.FullCaption(FList.Item(i)),
                        graph->CombinationValue(comb, index, last, FContext.SortedDraws()));
  }
  return values;
}

}  // namespace numvex
