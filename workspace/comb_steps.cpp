// Reduction steps and look-ups of the combination list that involve the archive or a selection.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/comb_steps.h"

#include <algorithm>

#include "core/draw_helpers.h"
#include "support/format.h"
#include "support/host.h"
#include "support/translation.h"
#include "workspace/comb_list.h"
#include "workspace/draw_key_set.h"
#include "workspace/draws_archive.h"
#include "workspace/row_selection.h"

namespace numvex {

namespace {

// The last n draws counted back from the newest considered draw, oldest first.
std::vector<TDrawRec> LastDraws(const TDrawsArchive& archive, int n) {
  const int last = archive.AnalysisIndex();
  if (n <= 0 || last < 0) return {};
  // With AnalysisIndex 9, n = 3 gives draws 7..9; n = 20 gives 0..9.
  const int first = std::max(0, last - n + 1);
  return {archive.Draws().begin() + first, archive.Draws().begin() + last + 1};
}

}  // namespace

void ExcludeLastDraws(TCombList& combs, const TDrawsArchive& archive, int n) {
  THost& host = combs.Host();
  // BeginReduction comes first: it takes the undo point (with its own status text) and empties the
  // list, so Keep below appends from zero.
  combs.BeginReduction();
  TBusyScope busy(host);
  TStatusScope status(host,
                      Format(TranslateText("numvex", "Удаление из списка комбинаций %d последних тиражей..."), {n}));
  const TDrawKeySet window(LastDraws(archive, n));
  const std::span<const TCombRec> source = combs.ReductionSource();
  const auto total = static_cast<std::int64_t>(source.size());
  // About one hundred status updates: 13983816 entries give chunks of 139838 and a last chunk of
  // 16. With no entries the loop never runs, so the percentage never divides by zero.
  const std::int64_t chunk = std::max<std::int64_t>(1, total / 100);
  for (std::int64_t first = 0; first < total; first += chunk) {
    const std::int64_t end = std::min(total, first + chunk);
    // An empty window, as when n ≤ 0 or there is no considered draw, keeps every entry.
    for (std::int64_t i = first; i < end; ++i)
      if (window.Empty() || !window.MatchesSix(source[static_cast<std::size_t>(i)]))
        combs.Keep(source[static_cast<std::size_t>(i)]);
    host.ShowStatus(
        Format(TranslateText("numvex", "Удаление из списка комбинаций %d последних тиражей ( завершено %.0f %% )..."),
               {n, static_cast<long double>(end) * 100 / total}));
  }
  combs.EndReduction(true, LastDrawsLogName, std::to_string(n));
}

void DeleteSelectedCombs(TCombList& combs, TRowSelection& selection) {
  THost& host = combs.Host();
  combs.BeginReduction();
  TBusyScope busy(host);
  TStatusScope status(host, TranslateText("numvex", "Удаление выделенных комбинаций..."));
  // The count is taken before the selection is cleared below, for the applied-filters row.
  const std::int64_t selected = selection.SelectedCount();
  const std::span<const TCombRec> source = combs.ReductionSource();
  // Source index i is the old row i, in both the undo and in-place modes, so selection indices
  // select source entries.
  for (std::size_t i = 0; i < source.size(); ++i)
    if (!selection.Contains(static_cast<std::int64_t>(i))) combs.Keep(source[i]);
  combs.AddFilterLog(true, SelectedCombsLogName, std::to_string(selected));
  // The remaining rows hold other combinations now, so no selection may carry over.
  selection.Clear();
  combs.UpdateCombList();
}

std::vector<std::string> FindCombInDraws(const TDrawsArray& draws, const TCombRec& comb) {
  std::vector<std::string> lines;
  // Draws are searched newest first, and the search stops after FindInDrawsLimit matches; only
  // draws that share all DrawSize numbers count.
  for (auto draw = draws.rbegin(); draw != draws.rend() && lines.size() < FindInDrawsLimit; ++draw)
    if (DrawMatches(*draw, comb) == DrawSize) lines.push_back(DrawDescription(*draw));
  return lines;
}

std::string FindInDrawsMessage(const std::vector<std::string>& lines) {
  if (lines.empty()) return TranslateText("numvex", "Выделенная комбинация не найдена архиве тиражей!");
  std::string text = TranslateText("numvex", "Выделенная комбинация найдена в следующих тиражах:\r");
  // Each draw line follows a CR, so a blank line separates the heading from the first draw.
  for (const std::string& line : lines) text += "\r" + line;
  return text;
}

}  // namespace numvex
