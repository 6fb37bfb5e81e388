// Memory for the big arrays (the combination list, its undo copy, full-set tables): 2 MB-aligned
// blocks that ask the kernel for transparent huge pages, and a small cache of freed blocks.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace numvex {

/// Blocks from this size on are mapped by BigAllocate; smaller ones come from operator new.
constexpr std::size_t BigBlockMinimum = std::size_t{1} << 20;
/// The huge page size the blocks are aligned to.
constexpr std::size_t BigBlockAlignment = std::size_t{2} << 20;

/// A block of at least bytes. A mapped block starts 2 MB-aligned and is marked for huge pages where
/// the kernel allows it (transparent huge pages in "madvise" mode), so touching 84 MB costs tens of
/// milliseconds instead of hundreds; a kernel that refuses the mark gives ordinary pages. A block of
/// the cache is reused when its size fits. The contents are unspecified: fresh pages read as zero, a
/// reused block holds what it held. Throws std::bad_alloc.
void* BigAllocate(std::size_t bytes);
/// Gives a block of BigAllocate back (bytes as asked); a big block goes into the cache.
void BigFree(void* block, std::size_t bytes) noexcept;
/// Unmaps the cached blocks.
void BigReleaseCache() noexcept;
/// Bytes of the blocks the cache holds.
std::size_t BigCachedBytes() noexcept;

/// Whether new blocks are marked for huge pages (on by default); off gives the plain path the
/// kernel's refusal leads to.
void SetBigHugePages(bool wanted) noexcept;
/// Whether the last mapped block took the huge page mark.
bool BigLastBlockHuge() noexcept;

/// A standard allocator over BigAllocate for vectors of plain values.
template <class T>
struct TBigAllocator {
  using value_type = T;
  TBigAllocator() = default;
  template <class U>
  TBigAllocator(const TBigAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
    return static_cast<T*>(BigAllocate(n * sizeof(T)));
  }
  void deallocate(T* block, std::size_t n) noexcept { BigFree(block, n * sizeof(T)); }
  template <class U>
  bool operator==(const TBigAllocator<U>&) const noexcept {
    return true;
  }
};

/// The same, where growing a vector leaves the new entries unwritten: value-initialisation without
/// arguments becomes no initialisation (for plain aggregates of bytes, whose storage already holds
/// their objects). Every user writes an entry before reading it, so the big arrays are never cleared
/// in vain.
template <class T>
struct TUnclearedAllocator : TBigAllocator<T> {
  template <class U>
  struct rebind {
    using other = TUnclearedAllocator<U>;
  };
  TUnclearedAllocator() = default;
  template <class U>
  TUnclearedAllocator(const TUnclearedAllocator<U>&) noexcept {}
  template <class U>
  void construct(U*) noexcept {}
  template <class U, class... TArgs>
  void construct(U* place, TArgs&&... args) {
    ::new (static_cast<void*>(place)) U(std::forward<TArgs>(args)...);
  }
};

}  // namespace numvex
