// The engine side of the main window: everything the user works on for the whole run.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/workspace.h"

#include <algorithm>

#include "core/PrjConst.h"
#include "core/draw_helpers.h"
#include "support/format.h"
#include "support/host.h"
#include "workspace/comb_file.h"
#include "workspace/comb_steps.h"
#include "workspace/draw_csv.h"

namespace numvex {

namespace {

constexpr const char* GlobalSection = "GLOBAL";

// Runs a command and shows whatever it throws as an error box; the busy brackets inside the
// command end on the way out, so the counter is back where it was.
template <class TCommand>
void Guarded(THost& host, TCommand command) {
  try {
    command();
  } catch (const std::exception& e) {
    host.ShowError(e.what());
    host.ShowStatus("");
  }
}

}  // namespace

TWorkspace::TWorkspace(THost& host, TDataFolder folder)
    : FHost(host),
      FDataFolder(std::move(folder)),
      FSettings(TIniFile::ReadOrEmpty(FDataFolder.ProgramFile(".ini"))),
      FLayout(TIniFile::ReadOrEmpty(FDataFolder.ProgramFile(".frm"))),
      FArchive(host, FDataFolder.ProgramFile(".ldr")),
      FCombs(host),
      FCombBuffer(FDataFolder.ProgramFile(".~buff")),
      FDrawList(FArchive),
      FCombListModel(FCombs) {
  FCombs.OnChanged([this] { FCombListModel.ListChanged(); });
  ReadLayoutOptions();
  LoadGeneration();
}

TWorkspace::~TWorkspace() { FCombBuffer.ForgetCombBuffer(); }

std::optional<std::string> TWorkspace::SettingsReadError() const {
  if (!FSettings.ReadFailed()) return std::nullopt;
  return Format("Ошибка чтения файла конфигурации!\r\r%s", {FSettings.ReadError()});
}

std::optional<std::string> TWorkspace::LayoutReadError() const {
  if (!FLayout.ReadFailed()) return std::nullopt;
  return Format("Ошибка загрузки параметров программы!\r\r%s", {FLayout.ReadError()});
}

bool TWorkspace::ReadLayoutBool(std::string_view key, bool defaultValue) const {
  return FLayout.ReadBool(MainLayoutSection, key, defaultValue);
}

int TWorkspace::ReadLayoutInt(std::string_view key, int defaultValue) const {
  return FLayout.ReadInteger(MainLayoutSection, key, defaultValue);
}

void TWorkspace::WriteLayoutBool(std::string_view key, bool value) {
  FLayout.WriteBool(MainLayoutSection, key, value);
  FLayout.Flush();
}

void TWorkspace::WriteLayoutInt(std::string_view key, int value) {
  FLayout.WriteInteger(MainLayoutSection, key, value);
  FLayout.Flush();
}

void TWorkspace::ReadLayoutOptions() {
  FDrawsExclude = std::max(0, ReadLayoutInt("DrawsExclude", 0));
  FDrawList.SetColorDraws(ReadLayoutBool("ColorDraws", true));
  FDrawList.SetSortedDraws(ReadLayoutBool("SortedDraws", false));
  FCombListModel.SetColorCombs(ReadLayoutBool("ColorCombs", true));
}

void TWorkspace::SaveLayout() {
  // A layout file that could not be read keeps what it holds.
  if (FLayout.ReadFailed()) return;
  Guarded(FHost, [&] { WriteLayoutInt("DrawsExclude", FDrawsExclude); });
}

void TWorkspace::LoadGeneration() {
  FGeneration.Mode = FSettings.ReadInteger(GlobalSection, "CombsGenerateMode", 0);
  // The mode is a byte; modes above 4 generate the full set.
  FGeneration.Mode = std::clamp(FGeneration.Mode, 0, 255);
  const std::string params = FSettings.ReadString(GlobalSection, "CombsGenerateParameters", "");
  FGeneration.Params = params.substr(0, GenParamsMaxLength);
}

void TWorkspace::SaveGeneration(int mode, std::string_view params) {
  FGeneration.Mode = std::clamp(mode, 0, 255);
  FGeneration.Params = std::string(params.substr(0, GenParamsMaxLength));
  FSettings.WriteInteger(GlobalSection, "CombsGenerateMode", FGeneration.Mode);
  FSettings.WriteString(GlobalSection, "CombsGenerateParameters", FGeneration.Params);
  FSettings.Flush();
}

void TWorkspace::Initialise() {
  PrepareLists();
  LoadData();
}

void TWorkspace::PrepareLists() {
  FCombs.ReserveCombs(FullSetSize, 0);
  FCombs.ReserveUndo(FullSetSize, 0);
  FArchive.SetDrawsOffset(0);
}

void TWorkspace::LoadData() {
  FArchive.Load();
  GenerateCombs(FCombs, true, FGeneration.Mode, FGeneration.Params);
}

void TWorkspace::RefreshViews(bool force) {
  if (FOnRefreshViews) FOnRefreshViews(force);
}

void TWorkspace::SetDrawsOffset(int offset) {
  if (FArchive.SetDrawsOffset(offset)) RefreshViews(false);
}

void TWorkspace::AddDraw(const TDrawRec& draw) {
  FArchive.Append(draw);
  FArchive.Save();
  RefreshViews(false);
}

void TWorkspace::EditDraw(int row, const TDrawRec& draw) {
  Guarded(FHost, [&] {
    FArchive.Replace(FDrawList.DrawIndexOf(row), draw);
    FArchive.Save();
    // The views key their caches on the archive size, which an edit keeps: force them.
    RefreshViews(true);
  });
}

bool TWorkspace::DeleteDrawRows(std::vector<int> rows) {
  if (rows.empty() || !FHost.ConfirmDelete(static_cast<int>(rows.size()))) return false;
  // Numbers first: deleting a draw shifts the rows of the older ones.
  std::sort(rows.begin(), rows.end(), std::greater<>());
  std::vector<int> numbers;
  for (int row : rows) numbers.push_back(FDrawList.DrawNumberAt(row));
  {
    TBusyScope busy(FHost);
    FHost.ShowStatus("Удаление выделенных тиражей....");
    Guarded(FHost, [&] {
      for (int number : numbers) FArchive.DeleteDrawAt(FArchive.FindDrawIndex(number));
    });
    // What was deleted before a failure is saved too, so the file and the list agree.
    FArchive.Save();
    RefreshViews(false);
    FHost.ShowStatus("");
  }
  return true;
}

void TWorkspace::SetSortedDraws(bool sorted, bool persist) {
  FDrawList.SetSortedDraws(sorted);
  if (persist) {
    TBusyScope busy(FHost);
    Guarded(FHost, [&] { WriteLayoutBool("SortedDraws", sorted); });
  }
  RefreshViews(true);
}

void TWorkspace::SetColorDraws(bool colored) {
  FDrawList.SetColorDraws(colored);
  TBusyScope busy(FHost);
  Guarded(FHost, [&] { WriteLayoutBool("ColorDraws", colored); });
}

void TWorkspace::SetColorCombs(bool colored) {
  FCombListModel.SetColorCombs(colored);
  TBusyScope busy(FHost);
  Guarded(FHost, [&] { WriteLayoutBool("ColorCombs", colored); });
}

int TWorkspace::ImportDraws(const std::filesystem::path& file) {
  int added = -1;
  Guarded(FHost, [&] {
    const TCsvImportResult result = ImportDrawsFromCsv(FArchive, file);
    if (result.Saved) added = result.Added;
  });
  return added;
}

bool TWorkspace::ExportDraws(const std::filesystem::path& file) {
  bool written = false;
  Guarded(FHost, [&] {
    ExportDrawsCsv(FArchive, file);
    written = true;
  });
  return written;
}

void TWorkspace::CombsGenerate(int mode, std::string_view params, bool saveAsDefault) {
  const std::string text(params.substr(0, GenParamsMaxLength));
  if (saveAsDefault) Guarded(FHost, [&] { SaveGeneration(mode, text); });
  Guarded(FHost, [&] {
    FCombs.SaveUndo(true);
    GenerateCombs(FCombs, true, mode, text);
  });
}

void TWorkspace::CombsOpen(const std::filesystem::path& file) {
  Guarded(FHost, [&] {
    FCombs.SaveUndo(true);
    TBusyScope busy(FHost);
    FHost.ShowStatus(Format("Загрузка файла \"%s\"...", {file.string()}));
    if (!LoadCombFile(FCombs, file)) FCombs.RestoreUndo(true);
    FCombs.DropUndo();
    FCombs.FilterLog().ClearFilterLog();
    FCombs.UpdateCombList();
    FHost.ShowStatus("");
  });
}

void TWorkspace::CombsSave(const std::filesystem::path& file) {
  TBusyScope busy(FHost);
  FHost.ShowStatus(Format("Сохранение файла \"%s\"...", {file.string()}));
  SaveCombFile(FCombs, file);
  FHost.ShowStatus("");
}

std::string TWorkspace::CombsCopy() { return CombsClipboardText(FCombs, FCombListModel.Selection()); }

void TWorkspace::CombsPaste(std::string_view text) {
  Guarded(FHost, [&] { PasteCombs(FCombs, text); });
}

void TWorkspace::CombsUndo() {
  if (FCombs.UndoCount() <= 0) return;
  Guarded(FHost, [&] {
    FCombs.RestoreUndo(true);
    FCombs.FilterLog().RemoveLastFilterLog();
  });
}

void TWorkspace::CombsDeleteSelected() {
  Guarded(FHost, [&] { DeleteSelectedCombs(FCombs, FCombListModel.Selection()); });
}

void TWorkspace::CombsExcludeDraws(int n) {
  Guarded(FHost, [&] { ExcludeLastDraws(FCombs, FArchive, n); });
}

void TWorkspace::CombsFindInDraws(std::int64_t row) {
  if (row < 0 || row >= FCombs.CombCount()) return;
  std::vector<std::string> lines;
  {
    TBusyScope busy(FHost);
    FHost.ShowStatus("Поиск по архиву тиражей...");
    lines = FindCombInDraws(FArchive.Draws(), FCombs[row]);
    FHost.ShowStatus("");
  }
  FHost.ShowInformation(FindInDrawsMessage(lines));
}

void TWorkspace::CombsCheckNumbers() {
  TBusyScope busy(FHost);
  FHost.ShowStatus("Подождите пожалуйста...");
  const int distinct = CountDistinctNumbers(FCombs.Data(), FCombs.CombCount());
  FHost.ShowInformation(Format("В текущем списке комбинаций содержится %d уникальных номеров", {distinct}));
  FHost.ShowStatus("");
}

}  // namespace numvex
