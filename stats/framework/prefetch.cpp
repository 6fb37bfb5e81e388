// Full-set comparison files: computing, writing, reading and rebuilding them.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/prefetch.h"

#include <algorithm>
#include <exception>

#include "core/comb_enumeration.h"
#include "core/draw_helpers.h"
#include "stats/framework/parallel_split.h"
#include "support/byte_io.h"
#include "support/data_folder.h"
#include "support/errors.h"
#include "support/format.h"
#include "support/host.h"
#include "support/safe_file.h"

namespace numvex {

namespace {

constexpr const char* SignatureHeader = "Numvex full set 1";

/// A full set is always long enough to be worth splitting.
constexpr std::int64_t SplitThreshold = 0;

/// The first numbers part of parts takes: stretches of about equal numbers of combinations.
void FirstNumbersOfPart(int part, int parts, int& firstLo, int& firstHi) {
  const int last = LastFirstNumber();
  std::int64_t seen = 0;
  firstLo = last + 1;
  firstHi = last;
  for (int first = 1; first <= last; ++first) {
    const std::int64_t before = seen;
    seen += CombinationsStartingWith(first);
    // first belongs to the part in which its stretch begins.
    const int owner = static_cast<int>(before * parts / FullSetSize);
    if (owner == part && firstLo > last) firstLo = first;
    if (owner == part) firstHi = first;
  }
}

TPrefetchData SortedDistribution(const TStatDrawArray& rows) {
  TPrefetchData data;
  data.Records.reserve(rows.size());
  for (const auto& row : rows) data.Records.push_back({row.Key, row.Count});
  std::sort(data.Records.begin(), data.Records.end(),
            [](const TPrefetchRecord& a, const TPrefetchRecord& b) { return a.Key < b.Key; });
  const TStatTotals totals = StatTotals(rows);
  data.MinCount = totals.MinCount;
  data.MaxCount = totals.MaxCount;
  return data;
}

std::string OpenErrorText(const std::filesystem::path& path, const char* error) {
  return Format("Ошибка открытия файла данных для полного набора вариантов!\r\rИмя файла: %s\r\r%s",
                {path.string(), error});
}

std::string BuildErrorText(const std::filesystem::path& path, const char* error) {
  return Format("Ошибка создания файла данных для полного набора вариантов!\r\rИмя файла: %s\r\r%s",
                {path.string(), error});
}

}  // namespace

std::string EncodePrefetch(const TPrefetchData& data) {
  std::string out((data.Records.size() + 1) * PrefetchRecordSize, '\0');
  auto* at = reinterpret_cast<std::uint8_t*>(out.data());
  for (const auto& record : data.Records) {
    for (std::size_t w = 0; w < 4; ++w) PutLE(at + 2 * w, record.Key[w]);
    PutLE(at + 8, record.Count);
    at += PrefetchRecordSize;
  }
  PutLE(at, data.MinCount);
  PutLE(at + 4, data.MaxCount);
  PutLE(at + 8, std::int32_t{0});
  return out;
}

TPrefetchData DecodePrefetch(std::string_view bytes, const std::string& fileName) {
  if (bytes.empty() || bytes.size() % PrefetchRecordSize != 0)
    throw TFileError(
        Format("Файл \"%s\" поврежден (размер %d байт).", {fileName, static_cast<long long>(bytes.size())}));
  TPrefetchData data;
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

/// One walk over the full set feeding every method of stats; the walk is split when the first method
/// may be split, and then every method must allow it.
std::vector<TPrefetchData> WalkFullSet(std::span<TCustomStat* const> stats) {
  const int parts = SplitParts(*stats[0], FullSetSize, SplitThreshold);
  // Part 0 uses the given instances; the others get clones made before any thread starts (the lead
  // method's clone comes from the split itself).
  std::vector<std::vector<std::unique_ptr<TCustomStat>>> clones(static_cast<std::size_t>(parts));
  for (std::size_t part = 1; part < clones.size(); ++part)
    for (std::size_t m = 1; m < stats.size(); ++m) clones[part].push_back(stats[m]->Clone());
  std::vector<std::vector<TStatRowSet>> rows(static_cast<std::size_t>(parts), std::vector<TStatRowSet>(stats.size()));
  RunSplit(*stats[0], parts, [&](TCustomStat& lead, int part) {
    const auto at = static_cast<std::size_t>(part);
    std::vector<TCustomStat*> members = {&lead};
    for (std::size_t m = 1; m < stats.size(); ++m) members.push_back(part == 0 ? stats[m] : clones[at][m - 1].get());
    int firstLo = 0;
    int firstHi = 0;
    FirstNumbersOfPart(part, parts, firstLo, firstHi);
    // Only counts matter here, since the file holds the rows sorted by key.
    std::vector<TStatRowSet>& own = rows[at];
    for (auto& set : own) set.SetCountsOnly(true);
    if (members.size() == 1) {
      ForEachCombination([&](const TCombRec& comb) { lead.AddCombinationRows(comb, own[0]); }, firstLo, firstHi);
      return;
    }
    ForEachCombination(
        [&](const TCombRec& comb) {
          for (std::size_t m = 0; m < members.size(); ++m) members[m]->AddCombinationRows(comb, own[m]);
        },
        firstLo, firstHi);
  });
  std::vector<TPrefetchData> data;
  for (std::size_t m = 0; m < stats.size(); ++m) {
    for (std::size_t part = 1; part < rows.size(); ++part)
      for (const auto& row : rows[part][m].Rows()) rows[0][m].AddCount(row.Key, row.Count);
    data.push_back(SortedDistribution(rows[0][m].Rows()));
  }
  return data;
}

}  // namespace

std::vector<TPrefetchData> ComputeFullSets(std::span<TCustomStat* const> stats) {
  // Methods that may be split share one split walk, the others one walk on this thread.
  std::vector<TCustomStat*> walks[2];
  for (TCustomStat* stat : stats) walks[stat->CanSplitPass() ? 0 : 1].push_back(stat);
  std::vector<TPrefetchData> walked[2];
  for (int w = 0; w < 2; ++w)
    if (!walks[w].empty()) walked[w] = WalkFullSet(walks[w]);
  std::vector<TPrefetchData> data;
  std::size_t next[2] = {0, 0};
  for (TCustomStat* stat : stats) {
    const int w = stat->CanSplitPass() ? 0 : 1;
    data.push_back(std::move(walked[w][next[w]++]));
  }
  return data;
}

TPrefetchData ComputeFullSet(TCustomStat& stat) {
  TCustomStat* const stats[] = {&stat};
  return std::move(ComputeFullSets(stats).front());
}

TPrefetchData ComputeFullSet(const TStatList& list, const TStatMethod& method) {
  auto stat = method.CreateStat(list);
  return ComputeFullSet(*stat);
}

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
  for (std::size_t i = 0, next = 0; i < methods.size() && next < missing.size(); ++i)
    if (methods[i] == missing[next]) data[i] = std::move(built[next++]);
  return data;
}

std::shared_ptr<const TPrefetchData> TPrefetchStore::Read(const TStatMethod& method) {
  const auto path = FilePath(method);
  try {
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
    std::span<const TStatMethod* const> methods, std::string& failures) {
  std::vector<std::shared_ptr<const TPrefetchData>> built(methods.size());
  if (methods.empty()) return built;
  const auto fail = [&](const TStatMethod& method, const char* error) {
    std::error_code ignored;
    std::filesystem::remove(FilePath(method), ignored);
    std::filesystem::remove(SignaturePath(method), ignored);
    failures += (failures.empty() ? "" : "\r\r") + BuildErrorText(FilePath(method), error);
  };
  std::string names;
  for (const TStatMethod* method : methods) {
    FCache.erase(PrefetchSignature(FList, *method));
    names += (names.empty() ? "" : ", ") + FilePath(*method).filename().string();
  }
  TBusyScope busy(FHost);
  TStatusScope status(FHost, Format("Создание файла предварительной выборки %s...", {names}));
  std::vector<TPrefetchData> data;
  try {
    std::filesystem::create_directories(FFolder);
    std::vector<std::unique_ptr<TCustomStat>> stats;
    std::vector<TCustomStat*> instances;
    for (const TStatMethod* method : methods) {
      stats.push_back(method->CreateStat(FList));
      instances.push_back(stats.back().get());
    }
    data = ComputeFullSets(instances);
  } catch (const std::exception& error) {
    for (const TStatMethod* method : methods) fail(*method, error.what());
    return built;
  }
  for (std::size_t i = 0; i < methods.size(); ++i) {
    const TStatMethod& method = *methods[i];
    try {
      auto one = std::make_shared<const TPrefetchData>(std::move(data[i]));
      SafeWriteFile(FilePath(method), EncodePrefetch(*one));
      const std::string signature = PrefetchSignature(FList, method);
      SafeWriteFile(SignaturePath(method), signature);
      FCache[signature] = one;
      built[i] = std::move(one);
    } catch (const std::exception& error) {
      fail(method, error.what());
    }
  }
  return built;
}

int TPrefetchStore::Rebuild(bool force, TGroupSet groups, bool enabled) {
  if (!force && !enabled) return 0;
  constexpr const char* Text = "Создание файлов для полного набора комбинаций...";
  TBusyScope busy(FHost);
  TStatusScope status(FHost, Text);
  TProgressScope progress(FHost, Text, FList.Count());
  int built = 0;
  std::string failures;
  // The methods of one group that need a file share one walk over the full set.
  for (int i = 0; i < FList.Count();) {
    const TStatGroup group = FList.Item(i).StatClass.Group;
    std::vector<const TStatMethod*> batch;
    int end = i;
    for (; end < FList.Count() && FList.Item(end).StatClass.Group == group; ++end) {
      const TStatMethod& method = FList.Item(end);
      if (method.StatClass.HasNorm() && (groups.Has(group) || !IsCurrent(method))) batch.push_back(&method);
    }
    for (const auto& data : BuildTogether(batch, failures)) built += data ? 1 : 0;
    for (; i < end; ++i) FHost.ProgressStep();
  }
  if (!failures.empty()) throw TUserError(failures);
  return built;
}

}  // namespace numvex
