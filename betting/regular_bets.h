// Regular bets ("Регуляры"): rules that make one stake per draw by shifting a base combination around
// the ring 1..49; their file "Numvex_6aus49.ltb", staking and testing them.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/NumvexUtils.h"
#include "support/notifier.h"

namespace numvex {

class TBettingSession;
class TWorkspace;

/// One regular bet; 280 bytes in the file, little-endian, no header.
struct TRegularBetRec {
  std::string Comment;  ///< up to 255 bytes; unique among the regulars
  bool UseLastDraw = false;
  std::array<std::uint8_t, DrawSize> StartCombination{};
  std::array<std::uint8_t, DrawSize> CurrentCombination{};
  std::int32_t Step = 1;
  std::int32_t StakesMade = 0;
};
constexpr std::size_t RegularBetRecordSize = 280;

std::string EncodeRegularBet(const TRegularBetRec& rec);
TRegularBetRec DecodeRegularBet(std::string_view bytes);

/// a shifted by s around 1..49 (s = 0 leaves it).
int RingShift(int a, int s);
/// Six numbers joined by ";".
std::string RegularCombText(const std::array<std::uint8_t, DrawSize>& comb);
/// Six different integers 1..49 separated by ";" or ",", sorted; none otherwise.
std::optional<std::array<std::uint8_t, DrawSize>> ParseRegularComb(std::string_view text);

/// The regular bets of the data folder, with the tab's model (columns and texts).
class TRegularBets {
 public:
  TRegularBets(TWorkspace& workspace, TBettingSession& betting);

  const std::vector<TRegularBetRec>& Items() const { return FItems; }
  int Count() const { return static_cast<int>(FItems.size()); }
  /// Throws "Запись со индексом %d в файле данных не найдена!" outside the list.
  const TRegularBetRec& Item(int index) const;

  /// "Numvex_6aus49.ltb": file size / 280 records. Throws "Ошибка чтения файла регулярных ставок!\r\r%s".
  void Load();
  /// Throws "Ошибка записи в файл регулярных ставок!\r\r%s".
  void Save();
  /// Empties the list (the tab hidden).
  void Unload();

  /// The message refusing what the add dialog holds ("Необходимо ввести комментарий!", the duplicate
  /// comment), none when it may be added.
  std::optional<std::string> CommentProblem(std::string_view comment) const;
  /// "Добавить регулярную ставка": one regular, or with several combinations one per combination with
  /// " (%d)" (its 1-based position in the list) after the comment. Saves.
  void Add(const TRegularBetRec& rec, const std::vector<std::pair<int, TCombRec>>& selected);
  /// Deletes the records of the indexes (any order). Saves.
  void Delete(std::vector<int> indexes);

  /// The next combination of the regular for the draws offset (the base: the draw at that offset with
  /// UseLastDraw, else the current combination).
  void Advance(TRegularBetRec& rec, int offset) const;
  /// The stake of kind "Регуляр" from the regular's current combination.
  TStakeRec Stake(const TRegularBetRec& rec) const;
  /// "Сделать ставку по регуляру" after the stake dialog's OK: advance, save, the stake (draws series).
  void StakeOne(int index, int draws);
  /// "Тест регуляров": for offsets k .. 1 each selected regular advanced and staked; the offset set back,
  /// the regulars saved, then the check. Returns the stakes added. The first failed append ends the test.
  int Test(const std::vector<int>& indexes, int count);

  static constexpr int ColumnCount = 5;
  static const char* ColumnHeader(int column);
  std::string CellText(int row, int column) const;

  [[nodiscard]] TSubscription OnChanged(std::function<void()> listener) {
    return FChanged.Subscribe(std::move(listener));
  }

 private:
  std::filesystem::path File() const;

  TWorkspace& FWorkspace;
  TBettingSession& FBetting;
  std::vector<TRegularBetRec> FItems;
  TNotifier FChanged;
};

}  // namespace numvex
