// The engine side of the main window: everything the user works on for the whole run.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stats/framework/stat_context.h"
#include "support/data_folder.h"
#include "support/ini_file.h"
#include "support/layout_section.h"
#include "support/notifier.h"
#include "workspace/comb_buffer.h"
#include "workspace/comb_generation.h"
#include "workspace/comb_list.h"
#include "workspace/comb_list_model.h"
#include "workspace/draw_list_model.h"
#include "workspace/draws_archive.h"

namespace numvex {

class THost;

/// Section of the main window in the layout file.
constexpr const char* MainLayoutSection = "TFormMain";

/// Composes the subsystems of the main window; the desktop window, the command-line tool and the
/// scenarios drive it, and it is the statistics engine's view of the program (TStatContext).
/// Commands report a failure by throwing; the caller's boundary guard shows it. Each command
/// brackets itself with the busy state, which is back where it was after it, also on failure.
class TWorkspace : public TStatContext {
 public:
  TWorkspace(THost& host, TDataFolder folder);
  ~TWorkspace() override;
  TWorkspace(const TWorkspace&) = delete;
  TWorkspace& operator=(const TWorkspace&) = delete;

  THost& Host() const override { return FHost; }
  const TDataFolder& DataFolder() const override { return FDataFolder; }
  /// The settings file "Numvex_6aus49.ini" and the layout file "Numvex_6aus49.frm".
  TIniFile& Settings() override { return FSettings; }
  TIniFile& Layout() { return FLayout; }
  /// The messages of a settings or layout file that exists but could not be read ("Ошибка чтения
  /// файла конфигурации!", "Ошибка загрузки параметров программы!"); none when it was read. The
  /// program goes on with the defaults and writes neither file over.
  std::optional<std::string> SettingsReadError() const;
  std::optional<std::string> LayoutReadError() const;
  TLayoutSection& LayoutStore() override { return FLayoutStore; }

  TDrawsArchive& Archive() { return FArchive; }
  const TDrawsArchive& Archive() const { return FArchive; }
  TCombList& Combs() { return FCombs; }
  const TCombList& Combs() const { return FCombs; }
  TCombBuffer& CombBuffer() { return FCombBuffer; }
  TDrawListModel& DrawList() { return FDrawList; }
  TCombListModel& CombListModel() { return FCombListModel; }

  // What the statistics engine reads.
  const TDrawsArray& Draws() const override { return FArchive.Draws(); }
  int DrawsOffset() const override { return FArchive.DrawsOffset(); }
  bool SortedDraws() const override { return FDrawList.SortedDraws(); }
  TFilterTarget& FilterTarget() override { return FCombs; }
  std::int64_t CombCount() const override { return FCombs.CombCount(); }

  /// Layout file access in the main window's section; a write reaches the file at once.
  bool ReadLayoutBool(std::string_view key, bool defaultValue) const {
    return FLayoutStore.ReadBool(key, defaultValue);
  }
  int ReadLayoutInt(std::string_view key, int defaultValue) const { return FLayoutStore.ReadInt(key, defaultValue); }
  void WriteLayoutBool(std::string_view key, bool value) { FLayoutStore.WriteBool(key, value); }
  void WriteLayoutInt(std::string_view key, int value) { FLayoutStore.WriteInt(key, value); }

  /// The saved generation settings (settings file "GLOBAL").
  const TGenSettings& Generation() const { return FGeneration; }
  void LoadGeneration() { FGeneration = ReadGenSettings(FSettings); }
  /// Stores mode and params (cut to 255 characters) and writes them to the settings file.
  void SaveGeneration(int mode, std::string_view params);

  /// Start-up: sizes both combination arrays to the full set, sets the offset to 0, loads the
  /// archive and generates the list with the saved generation settings.
  void Initialise();
  /// The steps of Initialise, for a caller that takes the exclusive use in between and reports each
  /// step's failure on its own: the first writes nothing, the others read the archive and generate
  /// the list.
  void PrepareLists();
  void LoadArchive() { FArchive.Load(); }
  void GenerateStartList();

  // Draw archive commands.
  /// Sets the offset; the views refresh when it changed.
  void SetDrawsOffset(int offset);
  /// Appends a draw as the newest one and saves the archive.
  void AddDraw(const TDrawRec& draw);
  /// Replaces the draw shown in the row of the draw list and saves the archive (views forced).
  void EditDraw(int row, const TDrawRec& draw);
  /// Asks, then deletes the draws shown in the rows (any order), identified by their numbers.
  /// False when the user said No.
  bool DeleteDrawRows(std::vector<int> rows);
  /// "SortedDraws" and "ColorDraws"; persist writes the layout key at once.
  void SetSortedDraws(bool sorted, bool persist);
  void SetColorDraws(bool colored);
  void SetColorCombs(bool colored);
  /// The channel width that colours the numbers of the draw and combination lists.
  void SetChannelSize(int size) {
    FDrawList.SetChannelSize(size);
    FCombListModel.SetChannelSize(size);
  }
  /// "Импорт из CSV-файла" (the number of draws added) and "Экспорт в CSV-файл", with the busy state;
  /// the status text tells what they did. Failures throw for the command's guard.
  int ImportDraws(const std::filesystem::path& file);
  void ExportDraws(const std::filesystem::path& file);

  // Combination list commands.
  /// "Генерировать": undo point, then generation (the undo survives only a failed generation).
  void CombsGenerate(int mode, std::string_view params, bool saveAsDefault);
  void CombsOpen(const std::filesystem::path& file);
  void CombsSave(const std::filesystem::path& file);
  /// The clipboard text of the selected rows.
  std::string CombsCopy();
  void CombsPaste(std::string_view text);
  /// "Отменить": brings the list before the last step back and removes its applied-filters row.
  void CombsUndo();
  void CombsDeleteSelected();
  /// "[-] Тиражи" with the last n draws.
  void CombsExcludeDraws(int n);
  /// Shows the draws that hold the combination of the row (information box).
  void CombsFindInDraws(std::int64_t row);
  /// Shows the number of distinct numbers of the list (information box).
  void CombsCheckNumbers();

  /// "DrawsExclude": the value of the field that excludes the last draws.
  int DrawsExclude() const { return FDrawsExclude; }
  void SetDrawsExclude(int n) { FDrawsExclude = n < 0 ? 0 : n; }

  /// The folder a file dialog for files of that kind ("csv", "lcv", …) opens in: the folder last used
  /// for that kind (layout key "LastFolder.<kind>") while it exists, else the data folder, never the
  /// process's working folder.
  std::filesystem::path FileDialogFolder(std::string_view kind) const;
  /// Keeps the folder of a file chosen for that kind, written to the layout file at once.
  void RememberFileDialogFolder(std::string_view kind, const std::filesystem::path& file);

  /// Tells the listener when the analysis views must refresh (force: recompute even when inputs look equal).
  [[nodiscard]] TSubscription OnRefreshViews(std::function<void(bool force)> listener) {
    return FRefreshViews.Subscribe(std::move(listener));
  }
  void RefreshViews(bool force);

  /// Writes the layout keys owned here ("DrawsExclude") at window destruction.
  void SaveLayout();

 private:
  void ReadLayoutOptions();
  /// Saves the archive and refreshes the views, which show the archive in memory also when its file
  /// could not be written (the failure then passes on).
  void SaveArchive(bool forceViews);

  THost& FHost;
  TDataFolder FDataFolder;
  TIniFile FSettings;
  TIniFile FLayout;
  TLayoutSection FLayoutStore;
  TDrawsArchive FArchive;
  TCombList FCombs;
  TCombBuffer FCombBuffer;
  TDrawListModel FDrawList;
  TCombListModel FCombListModel;
  TGenSettings FGeneration;
  int FDrawsExclude = 0;
  TNotifierOf<bool> FRefreshViews;
  TSubscription FCombsChanged;
  TSubscription FArchiveChanged;
};

}  // namespace numvex
