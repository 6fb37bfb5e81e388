// Splitting a filter pass or a full-set build over the machine's cores.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

namespace numvex {

class TCustomStat;

// The contract of a split, for every caller and every method that answers CanSplitPass():
// - the work is cut into parts; part 0 runs on the calling thread with the caller's instance, every
//   other part on a thread of its own with an instance of its own (a Clone made before any thread
//   starts), so no instance is ever used by two threads;
// - a part reads its instance, the archive and the registry, which nobody writes during the split,
//   and writes only its own output; the caller joins the outputs in part order, so the result equals
//   the sequential one;
// - the call returns when every part has ended and then rethrows the first failure of any part.

/// How many parts work of size items is cut into: 1 below threshold items, on one core, or when the
/// method cannot be split; else one per core, at most MaxSplitParts.
int SplitParts(const TCustomStat& stat, std::int64_t items, std::int64_t threshold);
/// How many parts work of size items that needs no method instance is cut into, as SplitParts.
int CoreParts(std::int64_t items, std::int64_t threshold);
constexpr int MaxSplitParts = 8;

/// Runs work(part) for part 0..parts − 1, part 0 on the calling thread and each other part on a thread
/// of its own; returns when all have ended and then rethrows the first failure of any part.
void RunParts(int parts, const std::function<void(int part)>& work);

/// Runs work(instance, part) for part 0..parts − 1 as the contract above says.
void RunSplit(TCustomStat& stat, int parts, const std::function<void(TCustomStat& instance, int part)>& work);

}  // namespace numvex
