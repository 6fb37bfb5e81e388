// Splitting a filter pass or a full-set build over the machine's cores.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/parallel_split.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <thread>
#include <vector>

#include "stats/framework/custom_stat.h"

namespace numvex {

int CoreParts(std::int64_t items, std::int64_t threshold) {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  if (items < threshold || cores < 2) return 1;
  return std::min(cores, MaxSplitParts);
}

int SplitParts(const TCustomStat& stat, std::int64_t items, std::int64_t threshold) {
  return stat.CanSplitPass() ? CoreParts(items, threshold) : 1;
}

void RunParts(int parts, const std::function<void(int part)>& work) {
  if (parts <= 1) {
    work(0);
    return;
  }
  std::vector<std::exception_ptr> failures(static_cast<std::size_t>(parts));
  std::vector<std::thread> threads;
  const auto run = [&](int part) {
    try {
      work(part);
    } catch (...) {
      failures[static_cast<std::size_t>(part)] = std::current_exception();
    }
  };
  try {
    for (int part = 1; part < parts; ++part) threads.emplace_back(run, part);
  } catch (...) {
    // A thread that could not start: the parts that did start end first.
    for (auto& thread : threads) thread.join();
    throw;
  }
  run(0);
  for (auto& thread : threads) thread.join();
  for (const auto& failure : failures)
    if (failure) std::rethrow_exception(failure);
}

void RunSplit(TCustomStat& stat, int parts, const std::function<void(TCustomStat& instance, int part)>& work) {
  // The instances are cloned before any thread starts.
  std::vector<std::unique_ptr<TCustomStat>> instances;
  for (int part = 1; part < parts; ++part) instances.push_back(stat.Clone());
  RunParts(parts, [&](int part) { work(part == 0 ? stat : *instances[static_cast<std::size_t>(part - 1)], part); });
}

}  // namespace numvex
