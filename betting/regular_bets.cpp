// Regular bets: records, file, staking and testing.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/regular_bets.h"

#include <algorithm>
#include <set>

#include "betting/betting_session.h"
#include "core/short_string.h"
#include "support/byte_io.h"
#include "support/errors.h"
#include "support/format.h"
#include "support/host.h"
#include "support/safe_file.h"
#include "support/text_encoding.h"
#include "support/translation.h"
#include "workspace/workspace.h"

namespace numvex {

namespace {

// Byte layout of a 280-byte record: the comment's length byte at 0 with its characters from 1, the
// flag at 256, the start combination from 257, the current combination from 263, and the Step and
// StakesMade int32 values at 272 and 276. The bytes between the current combination and Step stay
// zero.
constexpr std::size_t UseLastDrawOffset = 256;
constexpr std::size_t StartOffset = 257;
constexpr std::size_t CurrentOffset = 263;
constexpr std::size_t StepOffset = 272;
constexpr std::size_t StakesMadeOffset = 276;

}  // namespace

std::string EncodeRegularBet(const TRegularBetRec& rec) {
  // The buffer starts zero-filled, so unused comment bytes and the unused bytes before Step are
  // written as zeros.
  std::string bytes(RegularBetRecordSize, '\0');
  auto* out = reinterpret_cast<std::uint8_t*>(bytes.data());
  TShortString<255> comment;
  comment.Assign(rec.Comment);
  // The comment is stored Pascal-style, its length byte first, taken from the 255-capacity short
  // string.
  out[0] = comment.Len;
  std::copy(comment.Chars, comment.Chars + comment.Len, bytes.begin() + 1);
  out[UseLastDrawOffset] = rec.UseLastDraw ? 1 : 0;
  PutBytes(out + StartOffset, rec.StartCombination.data(), DrawSize);
  PutBytes(out + CurrentOffset, rec.CurrentCombination.data(), DrawSize);
  PutLE<std::int32_t>(out + StepOffset, rec.Step);
  PutLE<std::int32_t>(out + StakesMadeOffset, rec.StakesMade);
  return bytes;
}

// The caller has to pass a full 280-byte record; the comment is read as in[0] bytes starting at
// offset 1.
TRegularBetRec DecodeRegularBet(std::string_view bytes) {
  TRegularBetRec rec;
  const auto* in = reinterpret_cast<const std::uint8_t*>(bytes.data());
  rec.Comment = DecodeText(bytes.substr(1, in[0]));
  rec.UseLastDraw = in[UseLastDrawOffset] != 0;
  GetBytes(in + StartOffset, rec.StartCombination.data(), DrawSize);
  GetBytes(in + CurrentOffset, rec.CurrentCombination.data(), DrawSize);
  // A step from a foreign file is kept to the ring, so every shifted number stays in 1..49.
  rec.Step = std::clamp(GetLE<std::int32_t>(in + StepOffset), -BallCount, BallCount);
  rec.StakesMade = GetLE<std::int32_t>(in + StakesMadeOffset);
  return rec;
}

// Shifts a around 1..49 with wrap-around, for example 47 + 5 gives 52, which becomes 3, and 2 − 5
// gives −3, which becomes 46. With a in 1..49 and s in −49..49 the result stays in 1..49.
int RingShift(int a, int s) {
  const int b = a + s;
  if (s > 0 && b >= BallCount + 1) return b - BallCount;
  if (s < 0 && b <= 0) return b + BallCount;
  return b;
}

std::string RegularCombText(const std::array<std::uint8_t, DrawSize>& comb) {
  std::string text;
  // The numbers are joined with ";" and no separator comes before the first, for example
  // "1;5;12;20;33;49".
  for (std::size_t i = 0; i < comb.size(); ++i) text.append(i > 0 ? ";" : "").append(std::to_string(comb[i]));
  return text;
}

std::optional<std::array<std::uint8_t, DrawSize>> ParseRegularComb(std::string_view text) {
  std::array<std::uint8_t, DrawSize> comb{};
  std::set<int> seen;
  std::size_t start = 0;
  int count = 0;
  // The loop runs while start ≤ size, so the text after the last separator is parsed too; a
  // trailing separator therefore leaves an empty item, and stoi rejects it.
  while (start <= text.size()) {
    std::size_t end = text.find_first_of(",;", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string item = Trim(text.substr(start, end - start));
    int value = 0;
    std::size_t used = 0;
    try {
      value = std::stoi(item, &used);
    } catch (const std::exception&) {
      return std::nullopt;
    }
    // The whole item has to be digits, within 1..49 and not already seen, and a seventh number is
    // rejected. For example "5; 3,49,1;2;7" gives 1 2 3 5 7 49.
    if (used != item.size() || value < 1 || value > BallCount || !seen.insert(value).second || count >= DrawSize)
      return std::nullopt;
    comb[static_cast<std::size_t>(count++)] = static_cast<std::uint8_t>(value);
    start = end + 1;
  }
  if (count != DrawSize) return std::nullopt;
  std::sort(comb.begin(), comb.end());
  return comb;
}

TRegularBets::TRegularBets(TWorkspace& workspace, TBettingSession& betting)
    : FWorkspace(workspace), FBetting(betting) {}

std::filesystem::path TRegularBets::File() const { return FWorkspace.DataFolder().ProgramFile(".ltb"); }

const TRegularBetRec& TRegularBets::Item(int index) const {
  if (index < 0 || index >= Count())
    throw TUserError(Format(TranslateText("numvex", "Запись со индексом %d в файле данных не найдена!"), {index}));
  return FItems[static_cast<std::size_t>(index)];
}

void TRegularBets::Load() {
  std::vector<TRegularBetRec> items;
  // A missing file gives an empty list. Trailing bytes shorter than a full record are ignored.
  if (std::filesystem::exists(File())) {
    TStatusScope status(FWorkspace.Host(), TranslateText("numvex", "Загрузка файла регулярных ставок..."));
    try {
      const std::string bytes = ReadWholeFile(File());
      for (std::size_t at = 0; at + RegularBetRecordSize <= bytes.size(); at += RegularBetRecordSize)
        items.push_back(DecodeRegularBet(std::string_view(bytes).substr(at, RegularBetRecordSize)));
    } catch (const std::exception& error) {
      // On a read error the old list is kept, listeners are notified anyway, and the error is
      // rethrown with the file message.
      FChanged.Notify();
      throw TUserError(Format(TranslateText("numvex", "Ошибка чтения файла регулярных ставок!\r\r%s"), {error.what()}));
    }
  }
  FItems = std::move(items);
  FChanged.Notify();
}

void TRegularBets::Save() {
  TStatusScope status(FWorkspace.Host(), TranslateText("numvex", "Сохранение файла регулярных ставок..."));
  std::string bytes;
  for (const TRegularBetRec& rec : FItems) bytes += EncodeRegularBet(rec);
  // Listeners are notified before the write, so they see the list in memory even when the write
  // then fails.
  FChanged.Notify();
  try {
    SafeWriteFile(File(), bytes);
  } catch (const std::exception& error) {
    throw TUserError(Format(TranslateText("numvex", "Ошибка записи в файл регулярных ставок!\r\r%s"), {error.what()}));
  }
}

void TRegularBets::Unload() {
  // Only the list in memory is emptied; the file is left as it is.
  FItems.clear();
  FChanged.Notify();
}

std::optional<std::string> TRegularBets::CommentProblem(std::string_view comment) const {
  // A comment that is blank after trimming is refused. The duplicate check compares the untrimmed
  // text byte for byte, so " A" and "A" count as different.
  if (Trim(comment).empty()) return std::string(TranslateText("numvex", "Необходимо ввести комментарий!"));
  for (const TRegularBetRec& rec : FItems)
    if (rec.Comment == comment)
      return std::string(TranslateText(
          "numvex", "Запись с таким комментарией уже присутствует в списке!\rВыберите другой комментарий."));
  return std::nullopt;
}

void TRegularBets::Add(const TRegularBetRec& rec, const std::vector<std::pair<int, TCombRec>>& selected) {
  TStatusScope status(FWorkspace.Host(), TranslateText("numvex", "Создание регулярных ставок..."));
  // With UseLastDraw, or with at most one selected combination, a single record keeps rec's own
  // StartCombination.
  if (rec.UseLastDraw || selected.size() <= 1) {
    TRegularBetRec one = rec;
    one.CurrentCombination = one.StartCombination;
    one.StakesMade = 0;
    FItems.push_back(one);
  } else {
    // Otherwise each selected combination becomes a separate record, with its start sorted and its
    // comment suffixed, for example "X (3)" and "X (7)". Every new record starts with its current
    // combination equal to its start and zero stakes made.
    for (const auto& [position, comb] : selected) {
      TRegularBetRec one = rec;
      one.Comment = Format("%s (%d)", {rec.Comment, position});
      std::copy(comb.Nums, comb.Nums + DrawSize, one.StartCombination.begin());
      std::sort(one.StartCombination.begin(), one.StartCombination.end());
      one.CurrentCombination = one.StartCombination;
      one.StakesMade = 0;
      FItems.push_back(one);
    }
  }
  Save();
}

void TRegularBets::Delete(std::vector<int> indexes) {
  TStatusScope status(FWorkspace.Host(), TranslateText("numvex", "Удаление регулярных ставок..."));
  // The set drops duplicate indexes, and erasing from the highest down keeps the lower indexes
  // valid. An invalid index throws after the higher ones have already been removed, and Save is
  // then not reached.
  const std::set<int> unique(indexes.begin(), indexes.end());
  for (auto i = unique.rbegin(); i != unique.rend(); ++i) {
    Item(*i);
    FItems.erase(FItems.begin() + *i);
  }
  Save();
}

void TRegularBets::Advance(TRegularBetRec& rec, int offset) const {
  std::array<std::uint8_t, DrawSize> base = rec.CurrentCombination;
  // With UseLastDraw the base is the draw at offset from the end of the archive: offset 0 is the
  // last draw and 1 the one before it. When no such draw exists the base is all zeros.
  if (rec.UseLastDraw) {
    const TDrawsArray& draws = FWorkspace.Archive().Draws();
    const int index = static_cast<int>(draws.size()) - 1 - offset;
    base.fill(0);
    if (index >= 0 && index < static_cast<int>(draws.size()))
      std::copy(draws[static_cast<std::size_t>(index)].Nums, draws[static_cast<std::size_t>(index)].Nums + DrawSize,
                base.begin());
  }
  // Each number is shifted by Step and the result sorted, and the advance is counted in
  // StakesMade.
  for (std::uint8_t& n : base) n = static_cast<std::uint8_t>(RingShift(n, rec.Step));
  std::sort(base.begin(), base.end());
  rec.CurrentCombination = base;
  ++rec.StakesMade;
}

TStakeRec TRegularBets::Stake(const TRegularBetRec& rec) const {
  TCombRec comb;
  std::copy(rec.CurrentCombination.begin(), rec.CurrentCombination.end(), comb.Nums);
  return FBetting.Stakes().NewStake(TStakeKind::Regular, comb, rec.Comment);
}

void TRegularBets::StakeOne(int index, int draws) {
  // A copy is advanced and stored back, and the list is saved before the stake is added with the
  // given number of draws.
  TRegularBetRec copy = Item(index);
  Advance(copy, FWorkspace.DrawsOffset());
  FItems[static_cast<std::size_t>(index)] = copy;
  Save();
  FBetting.Stakes().AddStake(Stake(copy), draws);
}

int TRegularBets::Test(const std::vector<int>& indexes, int count) {
  THost& host = FWorkspace.Host();
  TBusyScope busy(host);
  TStatusScope status(host, TranslateText("numvex", "Создание ставок по регулярным табличным ставкам..."));
  // Every index is checked first, so an invalid one throws before any regular changes.
  for (int index : indexes) Item(index);
  const int offset = FWorkspace.DrawsOffset();
  int added = 0;
  std::string failure;
  try {
    // Offsets run from count down to 1, oldest draw first. For example count 3 with two regulars
    // appends 6 stakes, at offsets 3, 2 and 1.
    for (int v = count; v >= 1; --v) {
      FWorkspace.SetDrawsOffset(v);
      for (int index : indexes) {
        // Regulars are advanced in place, so those advanced before a failure stay advanced and are
        // saved.
        TRegularBetRec& rec = FItems[static_cast<std::size_t>(index)];
        Advance(rec, v);
        FBetting.Stakes().Append(Stake(rec), 1);
        ++added;
      }
    }
  } catch (const std::exception& error) {
    // The error is held back so that the workspace offset is restored and the regulars are saved
    // before it is rethrown; the stakes check runs only after a full run.
    failure = error.what();
  }
  FWorkspace.SetDrawsOffset(offset);
  Save();
  if (!failure.empty()) throw TUserError(failure);
  FBetting.Stakes().Check();
  return added;
}

const char* TRegularBets::ColumnHeader(int column) {
  static const char* const Headers[ColumnCount] = {
      TranslatableText("numvex", "Комментарий"), TranslatableText("numvex", "Стартовая комбинация"),
      TranslatableText("numvex", "Шаг"), TranslatableText("numvex", "Текущая комбинация"),
      TranslatableText("numvex", "Ставок")};
  // An out-of-range column gets an empty header.
  return column >= 0 && column < ColumnCount ? Headers[column] : "";
}

std::string TRegularBets::CellText(int row, int column) const {
  // Only the row is range-checked; an unknown column falls to the default and returns empty.
  if (row < 0 || row >= Count()) return {};
  const TRegularBetRec& rec = FItems[static_cast<std::size_t>(row)];
  switch (column) {
    case 0:
      return rec.Comment;
    case 1:
      return RegularCombText(rec.StartCombination);
    case 2:
      return std::to_string(rec.Step);
    case 3:
      return RegularCombText(rec.CurrentCombination);
    case 4:
      return std::to_string(rec.StakesMade);
    default:
      return {};
  }
}

}  // namespace numvex
