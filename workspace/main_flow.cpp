// The start-up sequence of the main window.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/main_flow.h"

#include <exception>
#include <sstream>

#include "support/format.h"
#include "support/host.h"
#include "support/safe_file.h"
#include "support/text_encoding.h"
#include "support/translation.h"
#include "workspace/draw_csv.h"
#include "workspace/workspace.h"

namespace numvex {

// Kept as untranslated source text; AskDownload translates it when it asks.
const char* const DownloadOnStartQuestion = TranslatableText(
    "numvex",
    "Обновить список тиражей?\r\rДля выполнения обновления необходимо действующее подключение к сети Интернет.");

std::filesystem::path ShippedHistoryFile(const std::filesystem::path& executableFolder) {
  return executableFolder / "history" / "draws-6aus49.csv";
}

std::filesystem::path HelpFilePath(const std::filesystem::path& executableFolder, std::string_view language) {
  const std::string name = Format("Numvex_%s.chm", {std::string(language)});
  // Searched in this order; the third is returned even when none exists.
  const std::filesystem::path candidates[] = {executableFolder / name, executableFolder / "help" / name,
                                              executableFolder.parent_path() / "help" / name};
  std::error_code ec;
  for (const auto& candidate : candidates)
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  return candidates[2];
}

std::optional<std::string> HistoryOfferQuestion(const std::filesystem::path& historyFile) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(historyFile, ec)) return std::nullopt;
  std::istringstream lines(DecodeText(ReadWholeFile(historyFile)));
  std::string line, first, last;
  int count = 0;
  // Each non-blank line that DrawFromCsvFields accepts is counted, with the running count passed
  // in; rejected lines are skipped. first and last are the dates of the first and last accepted
  // lines in file order.
  while (std::getline(lines, line)) {
    TDrawRec draw;
    if (Trim(line).empty() || !DrawFromCsvFields(SplitCsvFields(line), count, draw)) continue;
    ++count;
    const std::string date = draw.DateText.Str();
    if (first.empty()) first = date;
    last = date;
  }
  // A missing file or one without an accepted line gives no question.
  if (count == 0) return std::nullopt;
  return Format(TranslateText("numvex",
                              "Архив тиражей пуст.\r\rЗаполнить его тиражами из прилагаемой к программе истории "
                              "(%d тиражей с %s по %s)?"),
                {count, first, last});
}

namespace {

// Steps after the archive and the list are ready; true when the program goes on.
bool RunBatchSwitches(const TStartSwitches& switches, const TMainLayout& layout, const TStartupCommands& commands) {
  // LoadOnly downloads and then ends the program unless a full switch is also set. Example:
  // LoadOnly with FullRefresh downloads, rebuilds with force and returns false.
  if (switches.LoadOnly) {
    if (commands.DownloadDraws) commands.DownloadDraws();
    if (!switches.FullRecreate && !switches.FullRefresh) return false;
  }
  // FullRecreate rebuilds every group and always ends the program.
  if (switches.FullRecreate) {
    if (commands.RebuildPrefetches) commands.RebuildPrefetches(true, true);
    return false;
  }
  if ((switches.FullRefresh || layout.PrefetchsEnabled) && commands.RebuildPrefetches)
    commands.RebuildPrefetches(switches.FullRefresh, false);
  // Without FullRefresh the program goes on, whether or not prefetches were rebuilt.
  return !switches.FullRefresh;
}

void OfferShippedHistory(TWorkspace& workspace, const std::filesystem::path& historyFile,
                         const TStartupCommands& commands) {
  // An archive that could not be read is not empty: the offer would only be refused on saving.
  if (!workspace.Archive().Empty() || workspace.Archive().ReadFailed()) return;
  const std::optional<std::string> question = HistoryOfferQuestion(historyFile);
  // The question defaults to yes; refusing, or having no shipped draws, leaves the archive empty.
  if (!question || !workspace.Host().AskYesNo(*question, true)) return;
  const bool imported = RunCommandGuarded(workspace.Host(), [&] { workspace.ImportDraws(historyFile); });
  // The dependent commands run only after an import that succeeded.
  if (!imported) return;
  if (commands.DrawsAdded) commands.DrawsAdded();
  if (commands.RefreshViews) commands.RefreshViews(true);
}

void AskDownload(TWorkspace& workspace, const TMainLayout& layout, const TStartupCommands& commands) {
  // Without a download command there is nothing to ask for.
  if (!commands.DownloadDraws) return;
  // DownloadDrawsOnStart 1 downloads without asking, 0 asks first, and any other value skips the
  // download.
  if (layout.DownloadDrawsOnStart == 1 ||
      (layout.DownloadDrawsOnStart == 0 &&
       workspace.Host().AskYesNo(TranslateText("numvex", DownloadOnStartQuestion), true)))
    commands.DownloadDraws();
}

}  // namespace

TStartupResult RunInitialisation(TWorkspace& workspace, TExclusiveLock& lock, const TStartSwitches& switches,
                                 const TMainLayout& layout, const std::filesystem::path& historyFile,
                                 const TStartupCommands& commands) {
  THost& host = workspace.Host();
  try {
    {
      TStatusScope status(host, TranslateText("numvex", "Инициализация..."));
      // PrepareLists runs before the lock check; the stale temporary files are removed only once
      // the lock is held.
      workspace.PrepareLists();
      // Nothing is read or written in the data folder before its exclusive use is ours.
      if (!lock.Held() && !lock.Acquire(workspace.DataFolder().ProgramFile(".lsk"))) {
        host.ShowError(TranslateText("numvex", ExclusiveAccessMessage));
        return TStartupResult::Quit;
      }
      workspace.DataFolder().RemoveStaleTemporaryFiles();
      // An archive that cannot be read is reported, and the list is generated all the same.
      RunCommandGuarded(host, [&] { workspace.LoadArchive(); });
      RunCommandGuarded(host, [&] { workspace.GenerateStartList(); });
      if (commands.RefreshViews) commands.RefreshViews(true);
      // A StartParts that returns false ends the start-up inside the status scope; a missing one
      // counts as success.
      if (commands.StartParts && !commands.StartParts()) return TStartupResult::Quit;
    }
    // The batch switches, the history offer and the download question run after the status scope
    // has closed.
    if (!RunBatchSwitches(switches, layout, commands)) return TStartupResult::Quit;
    OfferShippedHistory(workspace, historyFile, commands);
    AskDownload(workspace, layout, commands);
  } catch (const std::exception& error) {
    host.ShowStatus("");
    host.ShowError(Format(TranslateText("numvex", "Ошибка инициализации программы!\r\r%s"), {error.what()}));
  }
  return TStartupResult::Ready;
}

}  // namespace numvex
