// The combination buffer file: the list of one scenario step and draw, kept for the scenario test.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/comb_buffer.h"

#include <algorithm>
#include <fstream>

#include "support/errors.h"
#include "support/format.h"
#include "support/host.h"
#include "support/safe_file.h"
#include "support/translation.h"
#include "workspace/comb_list.h"

namespace numvex {

namespace {

// Records are moved as raw bytes of TCombRec, both in the file and in the list's memory.
constexpr std::int64_t CombRecordSize = sizeof(TCombRec);

// Walks count records in 1 % chunks: transfer(first, n) moves n records, then the status shows the
// share done with the progress text.
template <class TTransfer>
void InPercentSteps(THost& host, std::int64_t count, std::string_view progressText, TTransfer transfer) {
  // The chunk is at least 1, so short lists still progress: 250 records give chunks of 2 and 125
  // status updates, and 0 records run no step at all.
  const std::int64_t chunk = std::max<std::int64_t>(1, count / 100);
  for (std::int64_t first = 0; first < count; first += chunk) {
    // Only the last chunk can be short: 205 records in chunks of 2 end with a chunk of 1.
    const std::int64_t n = std::min(chunk, count - first);
    transfer(first, n);
    host.ShowStatus(Format(progressText, {static_cast<long double>(first + n) * 100 / count}));
  }
}

}  // namespace

void TCombBuffer::WriteCombBuffer(const TCombList& combs, int a, int b) {
  // When the key matches, the file already holds this list and is not rewritten.
  if (FKey == std::pair{a, b}) return;
  THost& host = combs.Host();
  TStatusScope status(host, TranslateText("numvex", "Создание буфера комбинаций..."));
  try {
    SafeWriteFile(FFile, [&](std::ostream& out) {
      InPercentSteps(host, combs.CombCount(),
                     TranslateText("numvex", "Создание буфера комбинаций ( завершено %.0f %% )..."),
                     [&](std::int64_t first, std::int64_t n) {
                       out.write(reinterpret_cast<const char*>(combs.Data() + first), n * CombRecordSize);
                     });
    });
    // The key is set only after the whole file has been written.
    FKey = {a, b};
  } catch (const std::exception& e) {
    // Forgetting the key stops a partly written file from ever being read back.
    FKey = NoKey;
    throw TUserError(Format(TranslateText("numvex", "Ошибка создания буфера комбинаций!\r\r%s"), {e.what()}));
  }
}

bool TCombBuffer::ReadCombBuffer(TCombList& combs, int a, int b) {
  std::error_code error;
  // On a miss, the list is left untouched.
  if (FKey != std::pair{a, b} || FKey == NoKey || !std::filesystem::exists(FFile, error)) return false;
  THost& host = combs.Host();
  TStatusScope status(host, TranslateText("numvex", "Загрузка буфера комбинаций..."));
  try {
    std::ifstream in(FFile, std::ios::binary);
    const auto size = static_cast<std::int64_t>(std::filesystem::file_size(FFile));
    if (!in) throw TFileError(Format(TranslateText("numvex", "Не удалось открыть файл %s"), {FFile.string()}));
    // Integer division drops any trailing bytes that do not make up a whole record.
    combs.SetCombCount(size / CombRecordSize);
    InPercentSteps(
        host, combs.CombCount(), TranslateText("numvex", "Загрузка буфера комбинаций ( завершено %.0f %% )..."),
        [&](std::int64_t first, std::int64_t n) {
          // Records are read straight into the list's memory; a short read throws.
          if (!in.read(reinterpret_cast<char*>(combs.Data() + first), n * CombRecordSize))
            throw TFileError(Format(TranslateText("numvex", "Не удалось прочитать файл %s"), {FFile.string()}));
        });
  } catch (const std::exception& e) {
    // Never leave a half-read list: an empty one is honest.
    combs.SetCombCount(0);
    combs.UpdateCombList();
    throw TUserError(Format(TranslateText("numvex", "Ошибка загрузки буфера комбинаций!\r\r%s"), {e.what()}));
  }
  combs.UpdateCombList();
  return true;
}

void TCombBuffer::DeleteCombBuffer() {
  // The key is forgotten first, so the buffer stays invalid even when removing the file fails.
  FKey = NoKey;
  std::error_code ignored;
  std::filesystem::remove(FFile, ignored);
}

}  // namespace numvex
