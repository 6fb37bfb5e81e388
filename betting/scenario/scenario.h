// The scenario: its lines, their files ("*.lsc", the current scenario "Numvex_6aus49.lss") and the
// editing of the list.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "betting/scenario/script_model.h"
#include "support/notifier.h"

namespace numvex {

class TStatList;

/// The file name of the current scenario and the extension of scenario files.
constexpr const char* CurrentScenarioSuffix = ".lss";
constexpr const char* ScenarioFileFilter = "Файлы сценариев (*.lsc)";

/// Reads a scenario file: its lines (CR LF, LF or CR), UTF-8 or else Windows-1251. Throws the file error.
std::vector<std::string> ReadScenarioLines(const std::filesystem::path& file);
/// Writes the lines with CR LF through a safe rewrite. Throws the file error.
void WriteScenarioLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

/// The lines of the scenario, exactly as written in the file. Every change is saved to the current
/// scenario file (when one is set) and reported to the listeners.
class TScenario {
 public:
  /// currentFile: "Numvex_6aus49.lss" of the data folder (empty: nothing is saved automatically).
  explicit TScenario(std::filesystem::path currentFile = {}) : FCurrentFile(std::move(currentFile)) {}

  const std::vector<std::string>& Lines() const { return FLines; }
  int Count() const { return static_cast<int>(FLines.size()); }
  bool Empty() const { return FLines.empty(); }
  /// Throws "Запись со индексом %d в файле данных не найдена!" outside the list.
  const std::string& Line(int index) const;

  /// Loads the current scenario file when it exists (start-up).
  void LoadCurrent();
  /// "Открыть" (replace) and "Добавить сценарий" (append, with one separator before the appended lines
  /// unless the last line is one). The file is read whole before anything changes, so a failed load
  /// leaves the scenario and its file as they were. Throws "Ошибка чтения файла \"%s\"!\r\r%s".
  void Load(const std::filesystem::path& file, bool append);
  /// Throws "Ошибка записи в файл \"%s\"!\r\r%s".
  void Save(const std::filesystem::path& file) const;

  void Append(const std::string& line);
  void Replace(int index, const std::string& line);
  /// Deletes the lines of the indexes (any order, duplicates ignored).
  void Delete(std::vector<int> indexes);
  void Clear();
  /// Swaps the line with its neighbour (−1 up, +1 down); false when there is none.
  bool Move(int index, int direction);
  void SetLines(std::vector<std::string> lines);

  /// The texts of the list view: "Комментарии", "Опции", "Фильтр 1".."Фильтр 7" (all empty for a separator).
  static constexpr int ColumnCount = 2 + FiltersPerLine;
  static const char* ColumnHeader(int column);
  std::string CellText(int row, int column, const TStatList& registry) const;
  /// Panel 0 of the scenario status bar.
  std::string CountText() const;

  [[nodiscard]] TSubscription OnChanged(std::function<void()> listener) {
    return FChanged.Subscribe(std::move(listener));
  }

 private:
  void Changed();

  std::filesystem::path FCurrentFile;
  std::vector<std::string> FLines;
  TNotifier FChanged;
};

}  // namespace numvex
