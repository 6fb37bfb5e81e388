// The draw archive: the draws in memory, the archive file, the draws offset and the lookups by number.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/draws_archive.h"

#include <cmath>
#include <stdexcept>

#include "core/PrjConst.h"
#include "core/dates.h"
#include "core/draw_helpers.h"
#include "core/record_io.h"
#include "support/errors.h"
#include "support/format.h"
#include "support/host.h"
#include "support/safe_file.h"
#include "support/translation.h"

namespace numvex {

namespace {

// Dates of draws without a usable date text count as the zero day of the calendar.
constexpr int ZeroDayYmd = 18991230;

// A parsed date at or below zero counts as no usable date and gives ZeroDayYmd; parse exceptions
// reach the caller, and DrawDatePlus catches them.
int DrawDateYmd(const TDrawRec& draw) {
  const TDateTime date = ParseDateText(draw.DateText.Str());
  return date <= 0 ? ZeroDayYmd : DateToYmd(date);
}

}  // namespace

TDrawsArchive::TDrawsArchive(THost& host, std::filesystem::path file) : FHost(host), FFile(std::move(file)) {}

void TDrawsArchive::Load() {
  FReadFailed = false;  // a missing file holds nothing to lose
  std::error_code missing;
  // A missing file returns before the draws, the offset or the listeners are touched; with
  // FReadFailed already reset, a later Save may write.
  if (!std::filesystem::exists(FFile, missing)) return;
  TBusyScope busy(FHost);
  TStatusScope status(FHost, TranslateText("numvex", "Загрузка файла тиражей..."));
  // Bumped on every attempt at an existing file, failing ones included, since the draws may have
  // been replaced.
  ++FIndexEpoch;
  std::string failure;
  try {
    // FDraws is assigned only when read and decode both return; on a throw it keeps its previous
    // draws.
    FDraws = DecodeRecords<TDrawRec>(ReadWholeFile(FFile));
  } catch (const std::exception& e) {
    FReadFailed = true;
    failure = Format(TranslateText("numvex", "Ошибка чтения файла тиражей!\r\r%s"), {e.what()});
  }
  // Clamping and the notice run on failure too, before the error is thrown.
  ClampOffset();
  NotifyChanged();
  if (!failure.empty()) throw TUserError(failure);
}

void TDrawsArchive::Save() {
  TBusyScope busy(FHost);
  TStatusScope status(FHost, TranslateText("numvex", "Сохранение файла тиражей..."));
  std::string failure;
  try {
    // Thrown inside the try so the refusal reaches the user under the write-error message.
    if (FReadFailed)
      throw std::runtime_error(TranslateText(
          "numvex", "Файл тиражей не был прочитан при загрузке; запись отменена, чтобы не потерять его данные."));
    SafeWriteFile(FFile, EncodeRecords(FDraws));
  } catch (const std::exception& e) {
    failure = Format(TranslateText("numvex", "Ошибка записи в файл тиражей!\r\r%s"), {e.what()});
  }
  ClampOffset();
  NotifyChanged();
  if (!failure.empty()) throw TUserError(failure);
}

void TDrawsArchive::Clear() {
  ++FIndexEpoch;
  FDraws.clear();
  FDrawsOffset = 0;
}

bool TDrawsArchive::SetDrawsOffset(int offset) {
  const int old = FDrawsOffset;
  // Only negatives are corrected; an offset at or past Count is kept. Example: −3 while 0 is
  // stored stores 0 and returns false without a notice.
  FDrawsOffset = offset < 0 ? 0 : offset;
  if (FDrawsOffset == old) return false;
  NotifyChanged();
  return true;
}

void TDrawsArchive::ClampOffset() {
  // Example: Count 10 and offset 15 give 9; an empty archive gives 0.
  const int maximum = Count() > 0 ? Count() - 1 : 0;
  if (FDrawsOffset > maximum) FDrawsOffset = maximum;
  if (FDrawsOffset < 0) FDrawsOffset = 0;
}

void TDrawsArchive::NotifyChanged() { FChanged.Notify(); }

int TDrawsArchive::NextDrawNumber(int offset) const {
  // An empty archive gives 1 for any offset, even an invalid one; newest number 500 at offset 0
  // gives 501.
  if (Empty()) return 1;
  if (!ValidOffset(offset)) return -1;
  return AtOffset(offset).Number + 1;
}

std::vector<std::uint8_t> TDrawsArchive::NextDrawSet(int offset) const {
  // Offset − 1 is the draw one step newer, so offset 0 has none; Count 10 with offset 3 reads
  // index 7.
  if (offset <= 0 || offset >= Count()) return {};
  const TDrawRec& next = AtOffset(offset - 1);
  return std::vector<std::uint8_t>(next.Nums, next.Nums + DrawSize);
}

std::string TDrawsArchive::NextDrawText(int offset) const {
  std::string text;
  for (std::uint8_t n : NextDrawSet(offset)) {
    if (!text.empty()) text += ';';
    text += std::to_string(n);
  }
  return text;
}

TCombRec TDrawsArchive::DrawCombAt(int offset) const {
  return ValidOffset(offset) ? DrawToComb(AtOffset(offset)) : TCombRec{};
}

int TDrawsArchive::DrawDatePlus(int offset, int days) const {
  if (!ValidOffset(offset)) return FirstDrawYmd;
  try {
    return YmdAddDays(DrawDateYmd(AtOffset(offset)), days);
  } catch (const std::exception&) {
    // A date text that is not a date gives the zero day, as an empty one does.
    return YmdAddDays(ZeroDayYmd, days);
  }
}

int TDrawsArchive::FindDrawIndex(int number) const {
  if (Empty()) return -1;
  const int high = High();
  const std::int64_t first = FDraws.front().Number;
  const std::int64_t last = FDraws.back().Number;
  if (number == first) return 0;
  if (number == last) return high;
  // Interpolation only helps an ascending archive; on any other order the guess may be useless,
  // so the span must be positive and the walk must keep one direction to end.
  if (last > first) {
    // Scales the distance from the first number to the array length; the 64-bit ends keep the span
    // from overflowing int. Example: 100 draws numbered 1..100, number 50: round(100 · 49 / 100) =
    // 49.
    const long double guess =
        std::round(static_cast<long double>(Count()) * (number - first) / static_cast<long double>(last - first + 1));
    int i = (guess < 0 || guess > high) ? high : static_cast<int>(guess);
    // The step points from the guessed draw toward the sought number; an equal number gives −1 and
    // is found on the first pass.
    const int step = FDraws[static_cast<std::size_t>(i)].Number < number ? 1 : -1;
    for (; i >= 0 && i <= high; i += step) {
      const int n = FDraws[static_cast<std::size_t>(i)].Number;
      if (n == number) return i;
      if ((step > 0 && n > number) || (step < 0 && n < number)) break;  // passed the place
    }
  }
  // Reached when the walk fails or the numbers do not ascend; scanning from the newest draw, the
  // highest matching index wins.
  for (int i = high; i >= 0; --i)
    if (FDraws[static_cast<std::size_t>(i)].Number == number) return i;
  return -1;
}

void TDrawsArchive::Replace(int index, const TDrawRec& draw) {
  if (index < 0 || index > High())
    throw std::out_of_range(
        Format(TranslateText("numvex", "Запись со индексом %d в файле данных не найдена!"), {index}));
  // Indexes stay the same, so IndexEpoch is not bumped and no notice is sent.
  FDraws[static_cast<std::size_t>(index)] = draw;
}

void TDrawsArchive::DeleteDrawAt(int index) {
  if (index < 0 || index > High())
    throw std::out_of_range(
        Format(TranslateText("numvex", "Запись со индексом %d в файле данных не найдена!"), {index}));
  FDraws.erase(FDraws.begin() + index);
  // Later indexes shift, hence the bump; the offset is brought back within the shorter archive,
  // without a notice.
  ++FIndexEpoch;
  ClampOffset();
}

std::string TDrawsArchive::CountPanelText() const {
  return Format(TranslateText("numvex", "Архив тиражей: %d"), {Count()});
}

std::string TDrawsArchive::NextDrawPanelText() const {
  return Format(TranslateText("numvex", "Следующий тираж: %d"), {NextDrawNumber(FDrawsOffset)});
}

std::string TDrawsArchive::NextNumbersPanelText() const { return NextDrawText(FDrawsOffset); }

}  // namespace numvex
