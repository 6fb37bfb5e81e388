// Memory for the big arrays: 2 MB-aligned mapped blocks marked for huge pages, and a cache of freed ones.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/big_memory.h"

#include <sys/mman.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>

namespace numvex {

namespace {

/// Freed blocks kept for reuse: the list and its undo copy, and a table or two of a full-set build.
constexpr std::size_t CacheSlots = 4;

struct TCachedBlock {
  void* Block = nullptr;
  std::size_t Bytes = 0;  ///< the mapped size
};

std::mutex CacheMutex;
std::array<TCachedBlock, CacheSlots> Cache;
std::atomic<bool> HugePagesWanted{true};
std::atomic<bool> LastBlockHuge{false};

std::size_t MappedSize(std::size_t bytes) {
  return (bytes + BigBlockAlignment - 1) / BigBlockAlignment * BigBlockAlignment;
}

// Maps size bytes (a multiple of 2 MB) at a 2 MB boundary: a larger mapping, its ragged ends cut off.
void* MapAligned(std::size_t size) {
  const std::size_t span = size + BigBlockAlignment;
  void* raw = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = (start + BigBlockAlignment - 1) & ~(BigBlockAlignment - 1);
  if (aligned > start) munmap(raw, aligned - start);
  const std::uintptr_t end = start + span;
  if (end > aligned + size) munmap(reinterpret_cast<void*>(aligned + size), end - aligned - size);
  auto* block = reinterpret_cast<void*>(aligned);
  // A kernel without transparent huge pages refuses the mark; the block then has ordinary pages.
  LastBlockHuge = HugePagesWanted && madvise(block, size, MADV_HUGEPAGE) == 0;
  return block;
}

// A cached block of exactly this mapped size, taken out of the cache; null when none.
void* TakeCached(std::size_t size) {
  const std::lock_guard lock(CacheMutex);
  for (auto& slot : Cache) {
    if (slot.Block != nullptr && slot.Bytes == size) {
      void* block = slot.Block;
      slot = {};
      return block;
    }
  }
  return nullptr;
}

}  // namespace

void* BigAllocate(std::size_t bytes) {
  if (bytes < BigBlockMinimum) return ::operator new(bytes == 0 ? 1 : bytes);
  const std::size_t size = MappedSize(bytes);
  if (void* block = TakeCached(size)) return block;
  return MapAligned(size);
}

void BigFree(void* block, std::size_t bytes) noexcept {
  if (block == nullptr) return;
  if (bytes < BigBlockMinimum) {
    ::operator delete(block);
    return;
  }
  const std::size_t size = MappedSize(bytes);
  TCachedBlock evicted{block, size};
  {
    const std::lock_guard lock(CacheMutex);
    // The smallest cached block gives way, so the cache keeps the blocks that are dear to touch.
    TCachedBlock* place = &Cache[0];
    for (auto& slot : Cache) {
      if (slot.Block == nullptr) {
        place = &slot;
        break;
      }
      if (slot.Bytes < place->Bytes) place = &slot;
    }
    if (place->Block == nullptr || place->Bytes < size) std::swap(*place, evicted);
  }
  if (evicted.Block != nullptr) munmap(evicted.Block, evicted.Bytes);
}

void BigReleaseCache() noexcept {
  std::array<TCachedBlock, CacheSlots> released;
  {
    const std::lock_guard lock(CacheMutex);
    released = Cache;
    Cache = {};
  }
  for (const auto& slot : released)
    if (slot.Block != nullptr) munmap(slot.Block, slot.Bytes);
}

std::size_t BigCachedBytes() noexcept {
  const std::lock_guard lock(CacheMutex);
  std::size_t total = 0;
  for (const auto& slot : Cache) total += slot.Bytes;
  return total;
}

void SetBigHugePages(bool wanted) noexcept { HugePagesWanted = wanted; }

bool BigLastBlockHuge() noexcept { return LastBlockHuge; }

}  // namespace numvex
