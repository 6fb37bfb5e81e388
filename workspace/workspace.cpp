// The engine side of the main window: everything the user works on for the whole run.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/workspace.h"

#include <algorithm>
#include <exception>

#include "core/PrjConst.h"
#include "core/draw_helpers.h"
#include "support/format.h"
#include "support/host.h"
#include "support/translation.h"
#include "workspace/comb_file.h"
#include "workspace/comb_steps.h"
#include "workspace/draw_csv.h"

namespace numvex {

TWorkspace::TWorkspace(THost& host, TDataFolder folder)
    : FHost(host),
      FDataFolder(std::move(folder)),
      FSettings(TIniFile::ReadOrEmpty(FDataFolder.ProgramFile(".ini"))),
      FLayout(TIniFile::ReadOrEmpty(FDataFolder.ProgramFile(".frm"))),
      FLayoutStore(FLayout, MainLayoutSection),
      FArchive(host, FDataFolder.ProgramFile(".ldr")),
      FCombs(host),
      FCombBuffer(FDataFolder.ProgramFile(".~buff")),
      FDrawList(FArchive),
      FCombListModel(FCombs) {
  // The handles keep the subscriptions, so the list models follow changes to the combinations and
  // the archive.
  FCombsChanged = FCombs.OnChanged([this] { FCombListModel.ListChanged(); });
  FArchiveChanged = FArchive.OnChanged([this] { FDrawList.ArchiveChanged(); });
  // Runs after all members exist, since it sets options on the draw list and the combination list
  // model.
  ReadLayoutOptions();
  LoadGeneration();
}

TWorkspace::~TWorkspace() { FCombBuffer.ForgetCombBuffer(); }

std::optional<std::string> TWorkspace::SettingsReadError() const {
  if (!FSettings.ReadFailed()) return std::nullopt;
  return Format(TranslateText("numvex", "Ошибка чтения файла конфигурации!\r\r%s"), {FSettings.ReadError()});
}

std::optional<std::string> TWorkspace::LayoutReadError() const {
  if (!FLayout.ReadFailed()) return std::nullopt;
  return Format(TranslateText("numvex", "Ошибка загрузки параметров программы!\r\r%s"), {FLayout.ReadError()});
}

void TWorkspace::ReadLayoutOptions() {
  // A negative stored value becomes 0.
  FDrawsExclude = std::max(0, ReadLayoutInt("DrawsExclude", 0));
  FDrawList.SetColorDraws(ReadLayoutBool("ColorDraws", true));
  FDrawList.SetSortedDraws(ReadLayoutBool("SortedDraws", false));
  FCombListModel.SetColorCombs(ReadLayoutBool("ColorCombs", true));
}

void TWorkspace::SaveLayout() {
  // A layout file that could not be read keeps what it holds.
  if (!FLayout.ReadFailed()) WriteLayoutInt("DrawsExclude", FDrawsExclude);
}

namespace {

// Each kind of file dialog has its own key: "LastFolder." followed by the kind.
std::string FolderKey(std::string_view kind) { return "LastFolder." + std::string(kind); }

}  // namespace

std::filesystem::path TWorkspace::FileDialogFolder(std::string_view kind) const {
  const std::string stored = FLayout.ReadString(MainLayoutSection, FolderKey(kind), "");
  std::error_code ec;
  // A stored folder is used only while it still exists. The error_code overloads report failures
  // instead of throwing, and any failure falls back to the data folder.
  if (!stored.empty() && std::filesystem::is_directory(stored, ec)) return stored;
  return std::filesystem::absolute(FDataFolder.Path(), ec);
}

void TWorkspace::RememberFileDialogFolder(std::string_view kind, const std::filesystem::path& file) {
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::absolute(file, ec).parent_path();
  // Nothing is stored when the layout file could not be read, as in SaveLayout.
  if (folder.empty() || FLayout.ReadFailed()) return;
  FLayout.WriteString(MainLayoutSection, FolderKey(kind), folder.string());
}

void TWorkspace::SaveGeneration(int mode, std::string_view params) {
  // The copy in memory changes before the write, so it is current even if writing the settings
  // throws.
  FGeneration.Mode = std::clamp(mode, 0, 255);
  FGeneration.Params = std::string(params.substr(0, GenParamsMaxLength));
  WriteGenSettings(FSettings, FGeneration);
}

void TWorkspace::Initialise() {
  PrepareLists();
  // The lists are prepared before the archive loads, and the start list is generated last.
  LoadArchive();
  GenerateStartList();
}

void TWorkspace::PrepareLists() {
  // The undo copy is allocated when the first step needs it.
  FCombs.ReserveCombs(FullSetSize, 0);
  FArchive.SetDrawsOffset(0);
}

void TWorkspace::GenerateStartList() { GenerateCombs(FCombs, true, FGeneration.Mode, FGeneration.Params); }

void TWorkspace::RefreshViews(bool force) { FRefreshViews.Notify(force); }

void TWorkspace::SetDrawsOffset(int offset) {
  // Views refresh only when SetDrawsOffset returns true.
  if (FArchive.SetDrawsOffset(offset)) RefreshViews(false);
}

void TWorkspace::SaveArchive(bool forceViews) {
  try {
    FArchive.Save();
  } catch (...) {
    // Views refresh even when the save fails, so they show the archive in memory; the error then
    // propagates.
    RefreshViews(forceViews);
    throw;
  }
  RefreshViews(forceViews);
}

void TWorkspace::AddDraw(const TDrawRec& draw) {
  FArchive.Append(draw);
  SaveArchive(false);
}

void TWorkspace::EditDraw(int row, const TDrawRec& draw) {
  FArchive.Replace(FDrawList.DrawIndexOf(row), draw);
  // The views key their caches on the archive size, which an edit keeps: force them.
  SaveArchive(true);
}

bool TWorkspace::DeleteDrawRows(std::vector<int> rows) {
  if (rows.empty() || !FHost.ConfirmDelete(static_cast<int>(rows.size()))) return false;
  // Numbers first: deleting a draw shifts the rows of the older ones.
  std::sort(rows.begin(), rows.end(), std::greater<>());
  std::vector<int> numbers;
  // Rows {2, 5} become {5, 2}, and their draw numbers are read before anything is deleted. Each
  // deletion then looks its draw up by number.
  for (int row : rows) numbers.push_back(FDrawList.DrawNumberAt(row));
  TBusyScope busy(FHost);
  TStatusScope status(FHost, TranslateText("numvex", "Удаление выделенных тиражей...."));
  std::exception_ptr failure;
  try {
    for (int number : numbers) FArchive.DeleteDrawAt(FArchive.FindDrawIndex(number));
  } catch (...) {
    failure = std::current_exception();
  }
  // What was deleted before a failure is saved too, so the file and the list agree.
  SaveArchive(false);
  // The failure is rethrown after the save; draws deleted before it stay deleted.
  if (failure) std::rethrow_exception(failure);
  return true;
}

void TWorkspace::SetSortedDraws(bool sorted, bool persist) {
  FDrawList.SetSortedDraws(sorted);
  // Sorting moves rows without changing the archive size, so the views are forced.
  RefreshViews(true);
  // With persist false, the order lasts for this run only.
  if (!persist) return;
  TBusyScope busy(FHost);
  WriteLayoutBool("SortedDraws", sorted);
}

void TWorkspace::SetColorDraws(bool colored) {
  FDrawList.SetColorDraws(colored);
  TBusyScope busy(FHost);
  WriteLayoutBool("ColorDraws", colored);
}

void TWorkspace::SetColorCombs(bool colored) {
  FCombListModel.SetColorCombs(colored);
  TBusyScope busy(FHost);
  WriteLayoutBool("ColorCombs", colored);
}

int TWorkspace::ImportDraws(const std::filesystem::path& file) {
  const int added = ImportDrawsCsv(FArchive, file);
  // An import that added nothing leaves the views as they are.
  if (added > 0) RefreshViews(false);
  return added;
}

void TWorkspace::ExportDraws(const std::filesystem::path& file) { ExportDrawsCsv(FArchive, file); }

void TWorkspace::CombsGenerate(int mode, std::string_view params, bool saveAsDefault) {
  // Cut to the same length as in SaveGeneration, so the list and the stored defaults use the same
  // text.
  const std::string text(params.substr(0, GenParamsMaxLength));
  // The list is generated also when the defaults could not be written; that failure comes after.
  std::exception_ptr saveFailure;
  if (saveAsDefault) {
    try {
      SaveGeneration(mode, text);
    } catch (...) {
      saveFailure = std::current_exception();
    }
  }
  FCombs.MoveToUndo(true);
  GenerateCombs(FCombs, true, mode, text);
  // A failed save of the defaults is reported only after the new list is in place.
  if (saveFailure) std::rethrow_exception(saveFailure);
}

void TWorkspace::CombsOpen(const std::filesystem::path& file) {
  FCombs.MoveToUndo(true);
  TBusyScope busy(FHost);
  TStatusScope status(FHost, Format(TranslateText("numvex", "Загрузка файла \"%s\"..."), {file.string()}));
  std::exception_ptr failure;
  try {
    LoadCombFile(FCombs, file);
  } catch (...) {
    failure = std::current_exception();
    // A failed load brings back the previous list.
    FCombs.RestoreUndo(true);
  }
  // On success and on failure alike, the undo copy is dropped and the filter log cleared before
  // the list updates.
  FCombs.DropUndo();
  FCombs.FilterLog().ClearFilterLog();
  FCombs.UpdateCombList();
  // The load error is rethrown only after the list has been updated.
  if (failure) std::rethrow_exception(failure);
}

void TWorkspace::CombsSave(const std::filesystem::path& file) {
  TBusyScope busy(FHost);
  TStatusScope status(FHost, Format(TranslateText("numvex", "Сохранение файла \"%s\"..."), {file.string()}));
  SaveCombFile(FCombs, file);
}

std::string TWorkspace::CombsCopy() { return CombsClipboardText(FCombs, FCombListModel.Selection()); }

void TWorkspace::CombsPaste(std::string_view text) { PasteCombs(FCombs, text); }

void TWorkspace::CombsUndo() {
  // With no undo step this does nothing. Otherwise the last filter log entry is removed with the
  // step it belongs to.
  if (FCombs.UndoCount() <= 0) return;
  FCombs.RestoreUndo(true);
  FCombs.FilterLog().RemoveLastFilterLog();
}

void TWorkspace::CombsDeleteSelected() { DeleteSelectedCombs(FCombs, FCombListModel.Selection()); }

void TWorkspace::CombsExcludeDraws(int n) { ExcludeLastDraws(FCombs, FArchive, n); }

void TWorkspace::CombsFindInDraws(std::int64_t row) {
  // Rows outside the list are ignored.
  if (row < 0 || row >= FCombs.CombCount()) return;
  std::vector<std::string> lines;
  {
    TBusyScope busy(FHost);
    TStatusScope status(FHost, TranslateText("numvex", "Поиск по архиву тиражей..."));
    lines = FindCombInDraws(FArchive.Draws(), FCombs[row]);
  }
  // The message appears only after the busy scope and the status have closed, as in
  // CombsCheckNumbers.
  FHost.ShowInformation(FindInDrawsMessage(lines));
}

void TWorkspace::CombsCheckNumbers() {
  int distinct = 0;
  {
    TBusyScope busy(FHost);
    TStatusScope status(FHost, TranslateText("numvex", "Подождите пожалуйста..."));
    distinct = CountDistinctNumbers(FCombs.Data(), FCombs.CombCount());
  }
  FHost.ShowInformation(
      Format(TranslateText("numvex", "В текущем списке комбинаций содержится %d уникальных номеров"), {distinct}));
}

}  // namespace numvex
