// Full-set comparison files: computing, writing, reading and rebuilding them.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/prefetch.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <ostream>
#include <thread>

#include "core/comb_enumeration.h"
#include "core/draw_helpers.h"
#include "stats/framework/parallel_split.h"
#include "support/byte_io.h"
#include "support/data_folder.h"
#include "support/errors.h"
#include "support/format.h"
#include "support/host.h"
#include "support/safe_file.h"
#include "support/translation.h"

namespace numvex {

namespace {

// The first line of every signature, so changing it makes every side file differ from what
// PrefetchSignature now gives and IsCurrent reject them all.
constexpr const char* SignatureHeader = "Numvex full set 1";

/// A full set is always long enough to be worth splitting.
constexpr std::int64_t SplitThreshold = 0;

/// The first numbers part of parts takes: stretches of about equal numbers of combinations.
void FirstNumbersOfPart(int part, int parts, int& firstLo, int& firstHi) {
  // Each first number goes to the part in which its stretch begins. Since that owner never falls
  // as first grows, each part gets one unbroken range. Example with 4 parts: a first number whose
  // combinations start after half the full set has been counted gets owner 2. A part that owns
  // none keeps firstLo = last + 1 above firstHi = last, an empty range.
  const int last = LastFirstNumber();
  std::int64_t seen = 0;
  firstLo = last + 1;
  firstHi = last;
  for (int first = 1; first <= last; ++first) {
    const std::int64_t before = seen;
    seen += CombinationsStartingWith(first);
    // first belongs to the part in which its stretch begins.
    const int owner = static_cast<int>(before * parts / FullSetSize);
    // firstLo > last means firstLo has not been set yet, so it takes the first number this part
    // owns.
    if (owner == part && firstLo > last) firstLo = first;
    if (owner == part) firstHi = first;
  }
}

// MinCount starts at the largest int32 and MaxCount at 0, so a run with no records keeps these
// starting values in the trailer.
TPrefetchData Distribution(TRecordRun&& records) {
  TPrefetchData data;
  data.Records = std::move(records);
  data.MinCount = 2147483647;
  data.MaxCount = 0;
  for (const auto& record : data.Records) {
    data.MinCount = std::min(data.MinCount, record.Count);
    data.MaxCount = std::max(data.MaxCount, record.Count);
  }
  return data;
}

// Both error texts put the file's path and the underlying message into one translated message.
std::string OpenErrorText(const std::filesystem::path& path, const char* error) {
  return Format(
      TranslateText("numvex", "Ошибка открытия файла данных для полного набора вариантов!\r\rИмя файла: %s\r\r%s"),
      {path.string(), error});
}

std::string BuildErrorText(const std::filesystem::path& path, const char* error) {
  return Format(
      TranslateText("numvex", "Ошибка создания файла данных для полного набора вариантов!\r\rИмя файла: %s\r\r%s"),
      {path.string(), error});
}

}  // namespace

namespace {

/// Encodes the records of data from first on into out, as many as fit; returns how many bytes it
/// wrote. The trailer follows the last record.
std::size_t EncodePrefetchBlock(const TPrefetchData& data, std::size_t first, std::span<std::uint8_t> out) {
  // Each record takes 12 bytes: the four key words at offsets 0, 2, 4 and 6, then the count at 8.
  auto* at = out.data();
  std::size_t i = first;
  for (; i < data.Records.size() && at + PrefetchRecordSize <= out.data() + out.size(); ++i) {
    const TPrefetchRecord& record = data.Records[i];
    for (std::size_t w = 0; w < 4; ++w) PutLE(at + 2 * w, record.Key[w]);
    PutLE(at + 8, record.Count);
    at += PrefetchRecordSize;
  }
  // The trailer is written only after the last record and only if it still fits. Otherwise the
  // next call starts with first equal to the record count and writes the trailer alone. Example:
  // 65 536 records fill a whole block, so a second block holds only the trailer.
  if (i == data.Records.size() && at + PrefetchRecordSize <= out.data() + out.size()) {
    PutLE(at, data.MinCount);
    PutLE(at + 4, data.MaxCount);
    PutLE(at + 8, std::int32_t{0});
    at += PrefetchRecordSize;
  }
  return static_cast<std::size_t>(at - out.data());
}

/// Hands the file's bytes to write in blocks of a fixed size.
void EncodePrefetchBlocks(const TPrefetchData& data, const std::function<void(std::string_view)>& write) {
  // With first <= size the loop runs at least once even for zero records, so the trailer is always
  // written. Every file is therefore at least 12 bytes long, which DecodePrefetch requires.
  constexpr std::size_t BlockRecords = 1 << 16;
  std::vector<std::uint8_t> block(BlockRecords * PrefetchRecordSize);
  for (std::size_t first = 0; first <= data.Records.size(); first += BlockRecords) {
    const std::size_t bytes = EncodePrefetchBlock(data, first, block);
    write({reinterpret_cast<const char*>(block.data()), bytes});
  }
}

// The blocks are streamed into the stream SafeWriteFile gives, so no string of the whole file is
// built.
void WritePrefetchFile(const std::filesystem::path& path, const TPrefetchData& data) {
  SafeWriteFile(path, [&](std::ostream& out) {
    EncodePrefetchBlocks(
        data, [&](std::string_view block) { out.write(block.data(), static_cast<std::streamsize>(block.size())); });
  });
}

}  // namespace

std::string EncodePrefetch(const TPrefetchData& data) {
  std::string out;
  // Reserves exactly the encoded size: one slot per record plus the trailer slot.
  out.reserve((data.Records.size() + 1) * PrefetchRecordSize);
  EncodePrefetchBlocks(data, [&](std::string_view block) { out += block; });
  return out;
}

// A size that is empty or not a multiple of 12 cannot hold the trailer plus whole records.
TPrefetchData DecodePrefetch(std::string_view bytes, const std::string& fileName) {
  if (bytes.empty() || bytes.size() % PrefetchRecordSize != 0)
    throw TFileError(Format(TranslateText("numvex", "Файл \"%s\" поврежден (размер %d байт)."),
                            {fileName, static_cast<long long>(bytes.size())}));
  TPrefetchData data;
  // The last 12 bytes are the trailer, not a record. Example: 36 bytes give 2 records, with the
  // trailer at offset 24. The trailer's third word is not read, and the records are taken in file
  // order without sorting.
  const std::size_t count = bytes.size() / PrefetchRecordSize - 1;
  data.Records.resize(count);
  const auto* at = reinterpret_cast<const std::uint8_t*>(bytes.data());
  for (auto& record : data.Records) {
    for (std::size_t w = 0; w < 4; ++w) record.Key[w] = GetLE<std::uint16_t>(at + 2 * w);
    record.Count = GetLE<std::int32_t>(at + 8);
    at += PrefetchRecordSize;
  }
  data.MinCount = GetLE<std::int32_t>(at);
  data.MaxCount = GetLE<std::int32_t>(at + 4);
  return data;
}

namespace {

/// The combinations whose first number is firstLo..firstHi, in lexicographic order, handed to visit in
/// batches small enough to stay in the first-level cache while every method of a walk reads them.
template <class TVisitBatch>
void ForEachCombinationBatch(int firstLo, int firstHi, TVisitBatch&& visit) {
  // One buffer is reused, so visit must not keep the span after it returns; the next batch
  // overwrites it.
  constexpr std::size_t BatchSize = 2048;
  std::array<TCombRec, BatchSize> batch;
  std::size_t filled = 0;
  ForEachCombination(
      [&](const TCombRec& comb) {
        batch[filled++] = comb;
        if (filled == BatchSize) {
          visit(std::span<const TCombRec>(batch.data(), filled));
          filled = 0;
        }
      },
      firstLo, firstHi);
  // The last batch is shorter than BatchSize when the range does not fill the buffer exactly.
  if (filled > 0) visit(std::span<const TCombRec>(batch.data(), filled));
}

/// One walk over the full set feeding every method of stats, cut into parts (1: on this thread);
/// with more parts every method must allow the split.
std::vector<TPrefetchData> WalkFullSet(std::span<TCustomStat* const> stats, int parts) {
  // Part 0 uses the given instances; the others get clones made before any thread starts (the lead
  // method's clone comes from the split itself).
  std::vector<std::vector<std::unique_ptr<TCustomStat>>> clones(static_cast<std::size_t>(parts));
  // Part 0 has no clones. Each other part clones every method except the lead, in the order of
  // stats, so clones[part][m - 1] stands for stats[m].
  for (std::size_t part = 1; part < clones.size(); ++part)
    for (std::size_t m = 1; m < stats.size(); ++m) clones[part].push_back(stats[m]->Clone());
  // Only counts matter here, since the file holds the rows sorted by key.
  std::vector<std::vector<TFullSetCounts>> counts(static_cast<std::size_t>(parts));
  // Each part writes only its own row of counts, so no counter is shared between threads.
  for (auto& own : counts) own.resize(stats.size());
  RunSplit(*stats[0], parts, [&](TCustomStat& lead, int part) {
    const auto at = static_cast<std::size_t>(part);
    std::vector<TCustomStat*> members = {&lead};
    // members keeps the order of stats, so own[m] and later counts[part][m] belong to stats[m].
    for (std::size_t m = 1; m < stats.size(); ++m) members.push_back(part == 0 ? stats[m] : clones[at][m - 1].get());
    int firstLo = 0;
    int firstHi = 0;
    FirstNumbersOfPart(part, parts, firstLo, firstHi);
    std::vector<TFullSetCounts>& own = counts[at];
    ForEachCombinationBatch(firstLo, firstHi, [&](std::span<const TCombRec> batch) {
      // Every method reads the same batch while it is still in cache and adds to its own counts.
      for (std::size_t m = 0; m < members.size(); ++m) members[m]->CountCombinations(batch, own[m]);
    });
  });
  std::vector<TPrefetchData> data;
  for (std::size_t m = 0; m < stats.size(); ++m) {
    // Runs are merged in part order, and MergeRuns adds the counts of a key found in several
    // parts. Each distribution therefore equals what one walk over the whole set would give.
    TRecordRun run = counts[0][m].TakeSorted();
    for (std::size_t part = 1; part < counts.size(); ++part)
      run = MergeRuns(std::move(run), counts[part][m].TakeSorted());
    data.push_back(Distribution(std::move(run)));
  }
  return data;
}

}  // namespace

std::vector<TPrefetchData> ComputeFullSets(std::span<TCustomStat* const> stats) {
  // Methods that may be split share one split walk, the others one walk on this thread.
  std::vector<TCustomStat*> walks[2];
  // CanSplitPass must answer the same here and in the loop below, or the results would be handed
  // back to the wrong methods.
  for (TCustomStat* stat : stats) walks[stat->CanSplitPass() ? 0 : 1].push_back(stat);
  std::vector<TPrefetchData> walked[2];
  for (int w = 0; w < 2; ++w)
    if (!walks[w].empty()) walked[w] = WalkFullSet(walks[w], SplitParts(*walks[w][0], FullSetSize, SplitThreshold));
  std::vector<TPrefetchData> data;
  std::size_t next[2] = {0, 0};
  for (TCustomStat* stat : stats) {
    const int w = stat->CanSplitPass() ? 0 : 1;
    // Puts the results back in the caller's order. Example: A and C can be split and B cannot, so
    // the output is walked[0][0], walked[1][0], walked[0][1].
    data.push_back(std::move(walked[w][next[w]++]));
  }
  return data;
}

std::vector<TPrefetchData> ComputeFullSetsOnThisThread(std::span<TCustomStat* const> stats) {
  // WalkFullSet reads stats[0], so an empty list must not reach it.
  if (stats.empty()) return {};
  return WalkFullSet(stats, 1);
}

TPrefetchData ComputeFullSet(TCustomStat& stat) {
  TCustomStat* const stats[] = {&stat};
  return std::move(ComputeFullSets(stats).front());
}

TPrefetchData ComputeFullSet(const TStatList& list, const TStatMethod& method) {
  // The instance is made for this one walk and freed when the function returns.
  auto stat = method.CreateStat(list);
  return ComputeFullSet(*stat);
}

namespace {

/// The walks of a build of several files. On one core, or for one file (whose walk is then split
/// across the cores), the files are computed here in turn. Else whole files are spread over the
/// cores, a few files sharing a walk on one core at a time, while this thread stores what is done,
/// keeps the window responsive and, once the build is cancelled, hands out no more files (those in
/// progress are finished and stored).
class TFullSetBuild {
 public:
  using TStore = std::function<void(std::size_t index, TPrefetchData&& data)>;
  using TFail = std::function<void(std::size_t first, std::size_t end, const char* error)>;

  TFullSetBuild(const std::vector<std::unique_ptr<TCustomStat>>& stats, THost& host, std::function<bool()> cancelled)
      : FStats(stats), FHost(host), FCancelled(std::move(cancelled)) {
    // hardware_concurrency may report 0, so at least one core is assumed.
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    // Aims at about two tasks per core, each of 1 to 4 files. Example: 40 files on 8 cores give 40
    // / 16 = 2 files per task, so 20 tasks for 8 workers. 3 files give 0, which is raised to 1.
    const std::size_t perTask = std::clamp<std::size_t>(stats.size() / (2 * cores), 1, MaxFilesPerTask);
    for (std::size_t first = 0; first < stats.size(); first += perTask)
      FTasks.push_back({first, std::min(stats.size(), first + perTask), {}, {}});
    // A single file gets one worker, so RunHere computes it with its walk split across the cores.
    FWorkers = stats.size() == 1 ? 1 : std::min(cores, FTasks.size());
  }

  void Run(const TStore& store, const TFail& fail) {
    if (FWorkers <= 1) {
      RunHere(store, fail);
    } else {
      RunSpread(store, fail);
    }
  }

 private:
  /// Files sharing one walk: fewer walks, and a cancel still comes soon.
  static constexpr std::size_t MaxFilesPerTask = 4;

  // The files of a task are First..End - 1. Data or Error is filled by Compute, and each task is
  // touched by only one worker.
  struct TTask {
    std::size_t First = 0;
    std::size_t End = 0;
    std::vector<TPrefetchData> Data;
    std::string Error;
  };

  // Without a callback the build is never cancelled.
  bool Cancelled() const { return FCancelled && FCancelled(); }

  // All exceptions are caught, so none leaves a worker thread; an error fails every file of the
  // task.
  void Compute(TTask& task, bool splitWalks) {
    try {
      std::vector<TCustomStat*> instances;
      for (std::size_t i = task.First; i < task.End; ++i) instances.push_back(FStats[i].get());
      // Workers pass false, so each one walks on its own thread instead of splitting onto cores
      // other workers already use.
      task.Data = splitWalks ? ComputeFullSets(instances) : ComputeFullSetsOnThisThread(instances);
    } catch (const std::exception& error) {
      task.Error = error.what();
    } catch (...) {
      task.Error = "unknown error";
    }
  }

  static void Deliver(TTask& task, const TStore& store, const TFail& fail) {
    if (!task.Error.empty()) {
      fail(task.First, task.End, task.Error.c_str());
      return;
    }
    for (std::size_t k = 0; k < task.Data.size(); ++k) store(task.First + k, std::move(task.Data[k]));
    // Frees the moved-from distributions right away instead of when the build ends.
    std::vector<TPrefetchData>().swap(task.Data);
  }

  void RunHere(const TStore& store, const TFail& fail) {
    for (TTask& task : FTasks) {
      // Cancel is checked before each task, so the task being computed is always finished and
      // stored.
      if (Cancelled()) return;
      Compute(task, true);
      Deliver(task, store, fail);
      FHost.ProcessEvents();
    }
  }

  void RunSpread(const TStore& store, const TFail& fail) {
    std::vector<std::thread> threads;
    // However this thread leaves, the workers take no more files and are joined first.
    struct TJoin {
      TFullSetBuild& Build;
      std::vector<std::thread>& Threads;
      ~TJoin() {
        Build.Stop();
        for (auto& thread : Threads) thread.join();
      }
    } join{*this, threads};
    {
      const std::lock_guard lock(FMutex);
      // FRunning is set before any worker starts, so a worker that ends at once cannot make it
      // reach zero too early.
      FRunning = FWorkers;
    }
    for (std::size_t w = 0; w < FWorkers; ++w) {
      try {
        threads.emplace_back([this] { Work(); });
      } catch (...) {
        // Threads that could not start: the others share their files.
        const std::lock_guard lock(FMutex);
        // Lowers FRunning by the workers that never started, so the loop still sees the end once
        // the started ones stop.
        FRunning -= FWorkers - threads.size();
        break;
      }
    }
    // With no worker started, every task is computed here instead.
    if (threads.empty()) return RunHere(store, fail);
    for (;;) {
      std::deque<std::size_t> ready;
      bool ended = false;
      {
        std::unique_lock lock(FMutex);
        // The 50 ms limit brings the loop back to process events and check for a cancel even while
        // no task ends.
        FChanged.wait_for(lock, std::chrono::milliseconds(50), [&] { return !FFinished.empty() || FRunning == 0; });
        ready.swap(FFinished);
        // ended is read under the same lock as the swap. A worker pushes its task before it
        // decrements FRunning, so no finished task is left undelivered.
        ended = FRunning == 0;
      }
      // Tasks are delivered outside the lock, so writing files does not block the workers.
      for (std::size_t t : ready) Deliver(FTasks[t], store, fail);
      if (ended) break;
      FHost.ProcessEvents();
      // Workers finish the task they hold and take no more; their results are still delivered by
      // the loop.
      if (Cancelled()) Stop();
    }
  }

  void Stop() {
    const std::lock_guard lock(FMutex);
    FStop = true;
  }

  void Work() {
    for (;;) {
      std::size_t t = 0;
      {
        const std::lock_guard lock(FMutex);
        // The last worker to leave brings FRunning to zero and wakes the loop.
        if (FStop || FNext == FTasks.size()) {
          --FRunning;
          FChanged.notify_all();
          return;
        }
        t = FNext++;
      }
      // The computation runs outside the lock, so the workers compute at the same time.
      Compute(FTasks[t], false);
      {
        const std::lock_guard lock(FMutex);
        FFinished.push_back(t);
      }
      FChanged.notify_all();
    }
  }

  // The build borrows the instances, so it must not outlive the vector. FNext, FRunning, FFinished
  // and FStop are read and written only under FMutex.
  const std::vector<std::unique_ptr<TCustomStat>>& FStats;
  THost& FHost;
  std::function<bool()> FCancelled;
  std::vector<TTask> FTasks;
  std::size_t FWorkers = 1;
  std::mutex FMutex;
  std::condition_variable FChanged;
  std::deque<std::size_t> FFinished;
  std::size_t FNext = 0;
  std::size_t FRunning = 0;
  bool FStop = false;
};

}  // namespace

// Any change in the code or in the configuration lines makes the side file differ, so the file
// counts as outdated.
std::string PrefetchSignature(const TStatList& list, const TStatMethod& method) {
  return std::string(SignatureHeader) + "\nCode=" + method.Code() + "\n" +
         ConfigLines(list.Config, method.StatClass.Config, method.Param);
}

TPrefetchStore::TPrefetchStore(const TStatList& list, std::filesystem::path folder, THost& host)
    : FList(list), FFolder(std::move(folder)), FHost(host) {}

std::filesystem::path TPrefetchStore::FilePath(const TStatMethod& method) const {
  return FFolder / Format("%s_%s.dfc", {ProgramBaseName, method.Code()});
}

std::filesystem::path TPrefetchStore::SignaturePath(const TStatMethod& method) const {
  return FFolder / Format("%s_%s.cfg", {ProgramBaseName, method.Code()});
}

// The size test is the same one DecodePrefetch makes. A missing or unreadable side file counts as
// not current rather than as an error.
bool TPrefetchStore::IsCurrent(const TStatMethod& method) const {
  std::error_code error;
  const auto size = std::filesystem::file_size(FilePath(method), error);
  if (error || size == 0 || size % PrefetchRecordSize != 0) return false;
  try {
    return ReadWholeFile(SignaturePath(method)) == PrefetchSignature(FList, method);
  } catch (const std::exception&) {
    return false;
  }
}

std::shared_ptr<const TPrefetchData> TPrefetchStore::Open(const TStatMethod& method) {
  const TStatMethod* const methods[] = {&method};
  return Open(methods).front();
}

std::vector<std::shared_ptr<const TPrefetchData>> TPrefetchStore::Open(std::span<const TStatMethod* const> methods) {
  std::vector<std::shared_ptr<const TPrefetchData>> data(methods.size());
  std::vector<const TStatMethod*> missing;
  for (std::size_t i = 0; i < methods.size(); ++i) {
    const TStatMethod& method = *methods[i];
    // Methods without a norm stay null and are neither read nor built.
    if (!method.StatClass.HasNorm()) continue;
    const auto cached = FCache.find(PrefetchSignature(FList, method));
    if (cached != FCache.end()) {
      data[i] = cached->second;
    } else if (IsCurrent(method)) {
      data[i] = Read(method);
    } else {
      missing.push_back(&method);
    }
  }
  if (missing.empty()) return data;
  auto built = Build(missing);
  // missing keeps the order of methods, so one forward pass matches each built result to its
  // position.
  for (std::size_t i = 0, next = 0; i < methods.size() && next < missing.size(); ++i)
    if (methods[i] == missing[next]) data[i] = std::move(built[next++]);
  return data;
}

std::shared_ptr<const TPrefetchData> TPrefetchStore::Read(const TStatMethod& method) {
  const auto path = FilePath(method);
  try {
    // Any read or decode error is rethrown as the open-error text naming the file.
    auto data = std::make_shared<const TPrefetchData>(DecodePrefetch(ReadWholeFile(path), path.filename().string()));
    FCache[PrefetchSignature(FList, method)] = data;
    return data;
  } catch (const std::exception& error) {
    throw TUserError(OpenErrorText(path, error.what()));
  }
}

std::shared_ptr<const TPrefetchData> TPrefetchStore::Build(const TStatMethod& method) {
  const TStatMethod* const methods[] = {&method};
  return Build(methods).front();
}

std::vector<std::shared_ptr<const TPrefetchData>> TPrefetchStore::Build(std::span<const TStatMethod* const> methods) {
  std::string failures;
  auto data = BuildTogether(methods, failures);
  if (!failures.empty()) throw TUserError(failures);
  return data;
}

std::vector<std::shared_ptr<const TPrefetchData>> TPrefetchStore::BuildTogether(
    std::span<const TStatMethod* const> methods, std::string& failures, const TBuildProgress& progress) {
  std::vector<std::shared_ptr<const TPrefetchData>> built(methods.size());
  if (methods.empty()) return built;
  // Both files are removed, so a partial data file or an old side file can never pass IsCurrent
  // later.
  const auto fail = [&](const TStatMethod& method, const char* error) {
    std::error_code ignored;
    std::filesystem::remove(FilePath(method), ignored);
    std::filesystem::remove(SignaturePath(method), ignored);
    failures += (failures.empty() ? "" : "\r\r") + BuildErrorText(FilePath(method), error);
  };
  std::string names;
  for (const TStatMethod* method : methods) {
    // The old entry is dropped first, so a failed build cannot leave the old distribution in use.
    FCache.erase(PrefetchSignature(FList, *method));
    names += (names.empty() ? "" : ", ") + FilePath(*method).filename().string();
  }
  TBusyScope busy(FHost);
  TStatusScope status(FHost, Format(TranslateText("numvex", "Создание файла предварительной выборки %s..."), {names}));
  std::vector<std::unique_ptr<TCustomStat>> stats;
  try {
    // If the folder cannot be made or any instance cannot be created, every method fails and
    // nothing is built.
    std::filesystem::create_directories(FFolder);
    for (const TStatMethod* method : methods) stats.push_back(method->CreateStat(FList));
  } catch (const std::exception& error) {
    for (const TStatMethod* method : methods) fail(*method, error.what());
    return built;
  }
  const auto store = [&](std::size_t i, TPrefetchData&& data) {
    const TStatMethod& method = *methods[i];
    try {
      auto one = std::make_shared<const TPrefetchData>(std::move(data));
      // The side file is written only after the data file, so a signature never names a data file
      // that failed to be written.
      WritePrefetchFile(FilePath(method), *one);
      const std::string signature = PrefetchSignature(FList, method);
      SafeWriteFile(SignaturePath(method), signature);
      FCache[signature] = one;
      built[i] = std::move(one);
    } catch (const std::exception& error) {
      fail(method, error.what());
    }
    // Progress advances once per file, whether it is stored or failed.
    if (progress.Stored) progress.Stored();
  };
  TFullSetBuild(stats, FHost, progress.Cancelled)
      .Run(store, [&](std::size_t first, std::size_t end, const char* error) {
        for (std::size_t i = first; i < end; ++i) {
          fail(*methods[i], error);
          if (progress.Stored) progress.Stored();
        }
      });
  return built;
}

int TPrefetchStore::Rebuild(bool force, TGroupSet groups, bool enabled) {
  // Returns 0 without building anything unless force or enabled is set.
  if (!force && !enabled) return 0;
  const std::string Text = TranslateText("numvex", "Создание файлов для полного набора комбинаций...");
  TBusyScope busy(FHost);
  TStatusScope status(FHost, Text);
  TProgressScope progressWindow(FHost, Text, FList.Count(), true);
  std::vector<const TStatMethod*> methods;
  for (int i = 0; i < FList.Count(); ++i) {
    const TStatMethod& method = FList.Item(i);
    // A method is rebuilt when its group is asked for, or when its file is missing or outdated.
    if (method.StatClass.HasNorm() && (groups.Has(method.StatClass.Group) || !IsCurrent(method))) {
      methods.push_back(&method);
    } else {
      // Skipped methods still advance the progress, since the window counts one step per method in
      // the list.
      FHost.ProgressStep();
    }
  }
  std::string failures;
  int built = 0;
  const TBuildProgress progress{[&] { FHost.ProgressStep(); }, [&] { return FHost.ProgressCancelled(); }};
  // Only files actually stored are counted; failed files and files left out after a cancel stay
  // null.
  for (const auto& data : BuildTogether(methods, failures, progress)) built += data ? 1 : 0;
  if (!failures.empty()) throw TUserError(failures);
  return built;
}

}  // namespace numvex
