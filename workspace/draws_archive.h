// The draw archive: the draws in memory, the archive file, the draws offset and the lookups by number.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/NumvexUtils.h"
#include "support/notifier.h"

namespace numvex {

class THost;

/// The archive file "Numvex_6aus49.ldr" holds the 24-byte draw records (core/record_io.h) in array
/// order, oldest first, without header; a trailing remainder shorter than a record is ignored.
/// The archive that the main window owns for the whole run.
/// Offsets count back from the newest draw (0 = newest); indexes count from the oldest.
class TDrawsArchive {
 public:
  TDrawsArchive(THost& host, std::filesystem::path file);

  const TDrawsArray& Draws() const { return FDraws; }
  int Count() const { return static_cast<int>(FDraws.size()); }
  int High() const { return Count() - 1; }
  bool Empty() const { return FDraws.empty(); }
  /// The last read of the file failed; the archive may hold only part of it, and is not saved.
  bool ReadFailed() const { return FReadFailed; }
  const std::filesystem::path& File() const { return FFile; }
  THost& Host() const { return FHost; }

  /// Reads the archive file; a missing file leaves the archive empty. A failed read throws
  /// TUserError "Ошибка чтения файла тиражей!" once the change is reported; what was read stays.
  void Load();
  /// Writes the whole archive file (safe rewrite), then reports the change. A failed write throws
  /// TUserError "Ошибка записи в файл тиражей!". After a failed read nothing is written: the draws in
  /// memory may be only part of the file, and writing them would lose the rest.
  void Save();
  void Clear();

  /// The list row of the newest draw the analysis considers. An offset at or beyond Count leaves no
  /// draw to analyse (loading and saving bring it back within 0..max(0, Count − 1)).
  int DrawsOffset() const { return FDrawsOffset; }
  /// Stores the offset (a negative one as 0); false when nothing changed.
  bool SetDrawsOffset(int offset);
  /// Array index of the newest considered draw (High − DrawsOffset); −1 for an empty archive.
  int AnalysisIndex() const { return High() - FDrawsOffset; }

  /// 1 for an empty archive, −1 for an offset outside 0..Count − 1, else that draw's number + 1.
  int NextDrawNumber(int offset) const;
  /// Numbers of the draw after the offset draw joined by ";"; empty unless 0 < offset < Count.
  std::string NextDrawText(int offset) const;
  /// The numbers of the draw after the offset draw; empty unless 0 < offset < Count.
  std::vector<std::uint8_t> NextDrawSet(int offset) const;
  /// The six numbers of the offset draw in stored order; zeros outside 0..Count − 1.
  TCombRec DrawCombAt(int offset) const;
  /// Date (yyyymmdd) of the offset draw plus days; the first draw date when there is no such draw.
  int DrawDatePlus(int offset, int days) const;
  /// Index of the draw with that number, −1 when none. Interpolates, then scans: any order works.
  int FindDrawIndex(int number) const;

  /// Counts the changes that give draws other indexes (deletions, loads, clearing); appends and
  /// replacements keep the index of every draw, so a list can keep its rows on the same draws.
  std::uint64_t IndexEpoch() const { return FIndexEpoch; }

  /// Appends a draw as the newest one (no save).
  void Append(const TDrawRec& draw) { FDraws.push_back(draw); }
  /// Replaces the draw at index (no save); throws for an index outside the archive.
  void Replace(int index, const TDrawRec& draw);
  /// Removes the draw at index; throws "Запись со индексом %d в файле данных не найдена!".
  void DeleteDrawAt(int index);

  /// Called after every save and every offset change (the window refreshes its list and panels).
  [[nodiscard]] TSubscription OnChanged(std::function<void()> listener) {
    return FChanged.Subscribe(std::move(listener));
  }

  /// Status panel texts 0, 1 and 2.
  std::string CountPanelText() const;
  std::string NextDrawPanelText() const;
  std::string NextNumbersPanelText() const;

 private:
  bool ValidOffset(int offset) const { return offset >= 0 && offset < Count(); }
  const TDrawRec& AtOffset(int offset) const { return FDraws[static_cast<std::size_t>(High() - offset)]; }
  void ClampOffset();
  void NotifyChanged();

  THost& FHost;
  std::filesystem::path FFile;
  TDrawsArray FDraws;
  int FDrawsOffset = 0;
  bool FReadFailed = false;
  std::uint64_t FIndexEpoch = 0;
  TNotifier FChanged;
};

}  // namespace numvex
