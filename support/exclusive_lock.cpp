// Exclusive use of a data folder: an advisory lock on one of its files, held for a whole run.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/exclusive_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "support/translation.h"

namespace numvex {

namespace {

constexpr std::chrono::milliseconds RetryInterval{50};

}  // namespace

const char* const ExclusiveAccessMessage =
    TranslatableText("numvex",
                     "Невозможно получить монопольный доступ к файлам данных!\r\rВозможные причины данной ошибки: \r\r"
                     "1) Вы пытаетесь запустить вторую копию программы из одного и того же каталога. Корректная работа "
                     "нескольких копий программы возможна только из разных каталогов.\r\r"
                     "2) Для программы нет прав на запись в том каталоге, где она расположена. Например: в Windows 7 и "
                     "выше по умолчанию запрещена запись в c:\\Program Files.\r\rПрограмма будет закрыта!");

TExclusiveLock::~TExclusiveLock() { Release(); }

// A zero wait means a single attempt: the deadline is now, so a busy lock fails after the first
// try.
bool TExclusiveLock::Acquire(const std::filesystem::path& file) { return Acquire(file, std::chrono::milliseconds(0)); }

bool TExclusiveLock::Acquire(const std::filesystem::path& file, std::chrono::milliseconds wait) {
  // Any lock already held is dropped first, so a failed attempt leaves the object holding nothing.
  Release();
  const int handle = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (handle < 0) return false;
  const auto deadline = std::chrono::steady_clock::now() + wait;
  // LOCK_NB makes flock fail at once while another holder exists; the loop retries every
  // RetryInterval until the deadline.
  while (flock(handle, LOCK_EX | LOCK_NB) != 0) {
    // Errors other than a busy lock or an interrupted call end the attempt at once; the descriptor
    // is closed so FHandle stays -1.
    if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) {
      close(handle);
      return false;
    }
    std::this_thread::sleep_for(RetryInterval);
  }
  FHandle = handle;
  return true;
}

void TExclusiveLock::Adopt(int handle) {
  Release();
  FHandle = handle;
}

void TExclusiveLock::Release() {
  if (FHandle < 0) return;
  // The lock is given up explicitly before the descriptor is closed.
  flock(FHandle, LOCK_UN);
  close(FHandle);
  FHandle = -1;
}

}  // namespace numvex
