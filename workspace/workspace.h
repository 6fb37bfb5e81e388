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

#include "support/data_folder.h"
#include "support/ini_file.h"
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
/// scenarios drive it. Each command brackets itself with the busy state and reports its errors
/// through the host; the busy counter is back where it was after every command.
class TWorkspace {
 public:
  TWorkspace(THost& host, TDataFolder folder);
  ~TWorkspace();
  TWorkspace(const TWorkspace&) = delete;
  TWorkspace& operator=(const TWorkspace&) = delete;

  THost& Host() const { return FHost; }
  const TDataFolder& DataFolder() const { return FDataFolder; }
  /// The settings file "Numvex_6aus49.ini" and the layout file "Numvex_6aus49.frm".
  TIniFile& Settings() { return FSettings; }
  TIniFile& Layout() { return FLayout; }
  /// The messages of a settings or layout file that exists but could not be read ("Ошибка чтения
  /// файла конфигурации!", "Ошибка загрузки параметров программы!"); none when it was read. The
  /// program goes on with the defaults and writes neither file over.
  std::optional<std::string> SettingsReadError() const;
  std::optional<std::string> LayoutReadError() const;

  TDrawsArchive& Archive() { return FArchive; }
  const TDrawsArchive& Archive() const { return FArchive; }
  TCombList& Combs() { return FCombs; }
  const TCombList& Combs() const { return FCombs; }
  TCombBuffer& CombBuffer() { return FCombBuffer; }
  TDrawListModel& DrawList() { return FDrawList; }
  TCombListModel& CombListModel() { return FCombListModel; }

  /// Layout file access in the main window's section.
  bool ReadLayoutBool(std::string_view key, bool defaultValue) const;
  int ReadLayoutInt(std::string_view key, int defaultValue) const;
  void WriteLayoutBool(std::string_view key, bool value);
  void WriteLayoutInt(std::string_view key, int value);

  /// The saved generation settings (settings file "GLOBAL").
  const TGenSettings& Generation() const { return FGeneration; }
  void LoadGeneration();
  /// Stores mode and params (cut to 255 characters) and writes them to the settings file.
  void SaveGeneration(int mode, std::string_view params);

  /// Start-up: sizes both combination arrays to the full set, sets the offset to 0, loads the
  /// archive and generates the list with the saved generation settings.
  void Initialise();
  /// The two halves of Initialise, for a caller that takes the exclusive use in between: the
  /// first writes nothing, the second loads the archive and generates the list.
  void PrepareLists();
  void LoadData();

  // Draw archive commands.
  /// Sets the offset (clamped); the views refresh when it changed.
  void SetDrawsOffset(int offset);
  /// Appends a draw as the newest one and saves the archive.
  void AddDraw(const TDrawRec& draw);
  /// Replaces the draw shown in the row of the draw list and saves the archive (views forced).
  void EditDraw(int row, const TDrawRec& draw);
  /// Asks, then deletes the draws shown in the rows (any order), identified by their numbers.
  /// False when the user said No.
  bool DeleteDrawRows(std::vector<int> rows);
  /// "SortedDraws" and "ColorDraws"; persist writes the layout key at once.
  bool SortedDraws() const { return FDrawList.SortedDraws(); }
  void SetSortedDraws(bool sorted, bool persist);
  void SetColorDraws(bool colored);
  void SetColorCombs(bool colored);
  /// "Импорт из CSV-файла" and "Экспорт в CSV-файл", with the busy state; the status text tells
  /// what they did, an error box why they failed. The number of draws added, −1 after a failure
  /// (also when the archive could not be saved); whether the file was written.
  int ImportDraws(const std::filesystem::path& file);
  bool ExportDraws(const std::filesystem::path& file);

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

  /// Called when the analysis views must refresh (force: recompute even when inputs look equal).
  void OnRefreshViews(std::function<void(bool force)> callback) { FOnRefreshViews = std::move(callback); }
  void RefreshViews(bool force);

  /// Writes the layout keys owned here ("DrawsExclude") at window destruction.
  void SaveLayout();

 private:
  void ReadLayoutOptions();

  THost& FHost;
  TDataFolder FDataFolder;
  TIniFile FSettings;
  TIniFile FLayout;
  TDrawsArchive FArchive;
  TCombList FCombs;
  TCombBuffer FCombBuffer;
  TDrawListModel FDrawList;
  TCombListModel FCombListModel;
  TGenSettings FGeneration;
  int FDrawsExclude = 0;
  std::function<void(bool)> FOnRefreshViews;
};

}  // namespace numvex
