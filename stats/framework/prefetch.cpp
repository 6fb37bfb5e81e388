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

TPrefetchData ComputeFullSet(TCustomStat& stat) {
  const int parts = SplitParts(stat, FullSetSize, SplitThreshold);
  std::vector<TStatRowSet> rows(static_cast<std::size_t>(parts));
  RunSplit(stat, parts, [&](TCustomStat& instance, int part) {
    int firstLo = 0;
    int firstHi = 0;
    FirstNumbersOfPart(part, parts, firstLo, firstHi);
    // Only counts matter here, since the file holds the rows sorted by key.
    TStatRowSet& own = rows[static_cast<std::size_t>(part)];
    own.SetCountsOnly(true);
    ForEachCombination([&](const TCombRec& comb) { instance.AddCombinationRows(comb, own); }, firstLo, firstHi);
  });
  for (std::size_t part = 1; part < rows.size(); ++part)
    for (const auto& row : rows[part].Rows()) rows[0].AddCount(row.Key, row.Count);
  return SortedDistribution(rows[0].Rows());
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
  if (!method.StatClass.HasNorm()) return nullptr;
  const auto cached = FCache.find(PrefetchSignature(FList, method));
  if (cached != FCache.end()) return cached->second;
  if (!IsCurrent(method)) return Build(method);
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
  const auto path = FilePath(method);
  const auto signaturePath = SignaturePath(method);
  const std::string signature = PrefetchSignature(FList, method);
  FCache.erase(signature);
  TBusyScope busy(FHost);
  TStatusScope status(FHost, Format("Создание файла предварительной выборки %s...", {path.filename().string()}));
  try {
    std::filesystem::create_directories(FFolder);
    auto data = std::make_shared<const TPrefetchData>(ComputeFullSet(FList, method));
    SafeWriteFile(path, EncodePrefetch(*data));
    SafeWriteFile(signaturePath, signature);
    FCache[signature] = data;
    return data;
  } catch (const std::exception& error) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    std::filesystem::remove(signaturePath, ignored);
    throw TUserError(BuildErrorText(path, error.what()));
  }
}

int TPrefetchStore::Rebuild(bool force, TGroupSet groups, bool enabled) {
  if (!force && !enabled) return 0;
  constexpr const char* Text = "Создание файлов для полного набора комбинаций...";
  TBusyScope busy(FHost);
  TStatusScope status(FHost, Text);
  TProgressScope progress(FHost, Text, FList.Count());
  int built = 0;
  std::string failures;
  for (int i = 0; i < FList.Count(); ++i) {
    const TStatMethod& method = FList.Item(i);
    if (method.StatClass.HasNorm() && (groups.Has(method.StatClass.Group) || !IsCurrent(method))) {
      try {
        Build(method);
        ++built;
      } catch (const TUserError& error) {
        failures += (failures.empty() ? "" : "\r\r") + std::string(error.what());
      }
    }
    FHost.ProgressStep();
  }
  if (!failures.empty()) throw TUserError(failures);
  return built;
}

}  // namespace numvex
