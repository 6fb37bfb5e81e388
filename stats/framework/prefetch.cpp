// Full-set comparison files: computing, writing, reading and rebuilding them.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/framework/prefetch.h"

#include <algorithm>
#include <exception>
#include <thread>

#include "core/draw_helpers.h"
#include "support/data_folder.h"
#include "support/format.h"
#include "support/host.h"
#include "support/safe_file.h"

namespace numvex {

namespace {

constexpr int ShreddingGroup = 12;
constexpr int ChannelGroup = 3;
constexpr int MatrixGroup = 4;
constexpr int SegmentGroup = 5;
constexpr const char* SignatureHeader = "Numvex full set 1";

void PutU16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

void PutI32(std::string& out, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((u >> shift) & 0xFF);
}

std::uint16_t GetU16(std::string_view in, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(in[at]) | (static_cast<unsigned char>(in[at + 1]) << 8));
}

std::int32_t GetI32(std::string_view in, std::size_t at) {
  std::uint32_t u = 0;
  for (int i = 3; i >= 0; --i) u = (u << 8) | static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)]);
  return static_cast<std::int32_t>(u);
}

/// Combinations with first number `first`, in lexicographic order, through AddCombinationRows.
void AddCombinationsFrom(int first, TCustomStat& stat, TStatRowSet& rows) {
  TCombRec c;
  c.Nums[0] = static_cast<std::uint8_t>(first);
  for (int b = first + 1; b <= BallCount - 4; ++b) {
    c.Nums[1] = static_cast<std::uint8_t>(b);
    for (int d = b + 1; d <= BallCount - 3; ++d) {
      c.Nums[2] = static_cast<std::uint8_t>(d);
      for (int e = d + 1; e <= BallCount - 2; ++e) {
        c.Nums[3] = static_cast<std::uint8_t>(e);
        for (int f = e + 1; f <= BallCount - 1; ++f) {
          c.Nums[4] = static_cast<std::uint8_t>(f);
          for (int g = f + 1; g <= BallCount; ++g) {
            c.Nums[5] = static_cast<std::uint8_t>(g);
            stat.AddCombinationRows(c, rows);
          }
        }
      }
    }
  }
}

void AddCombinationsRange(int firstLo, int firstHi, TCustomStat& stat, TStatRowSet& rows) {
  rows.SetCountsOnly(true);
  for (int first = firstLo; first <= firstHi; ++first) AddCombinationsFrom(first, stat, rows);
}

constexpr int LastFirstNumber = BallCount - DrawSize + 1;  ///< 44: the largest first number

/// The first number at which the second half of the full set (in lexicographic order) begins.
int HalfwayFirstNumber() {
  std::int64_t seen = 0;
  for (int first = 1; first <= LastFirstNumber; ++first) {
    seen += Binomial(BallCount - first, DrawSize - 1);
    if (seen * 2 >= FullSetSize) return first + 1;
  }
  return LastFirstNumber;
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

}  // namespace

std::string EncodePrefetch(const TPrefetchData& data) {
  std::string out;
  out.reserve((data.Records.size() + 1) * PrefetchRecordSize);
  for (const auto& record : data.Records) {
    for (std::uint16_t word : record.Key) PutU16(out, word);
    PutI32(out, record.Count);
  }
  PutI32(out, data.MinCount);
  PutI32(out, data.MaxCount);
  PutI32(out, 0);
  return out;
}

TPrefetchData DecodePrefetch(std::string_view bytes, const std::string& fileName) {
  if (bytes.empty() || bytes.size() % PrefetchRecordSize != 0)
    throw TFileError(
        Format("Файл \"%s\" поврежден (размер %d байт).", {fileName, static_cast<long long>(bytes.size())}));
  TPrefetchData data;
  const std::size_t count = bytes.size() / PrefetchRecordSize - 1;
  data.Records.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = i * PrefetchRecordSize;
    for (std::size_t w = 0; w < 4; ++w) data.Records[i].Key[w] = GetU16(bytes, at + 2 * w);
    data.Records[i].Count = GetI32(bytes, at + 8);
  }
  const std::size_t trailer = count * PrefetchRecordSize;
  data.MinCount = GetI32(bytes, trailer);
  data.MaxCount = GetI32(bytes, trailer + 4);
  return data;
}

TPrefetchData ComputeFullSet(TCustomStat& stat) {
  TStatRowSet rows;
  AddCombinationsRange(1, LastFirstNumber, stat, rows);
  return SortedDistribution(rows.Rows());
}

TPrefetchData ComputeFullSet(const TStatList& list, const TStatMethod& method) {
  auto first = method.CreateStat(list);
  if (!first->CanSplitPass()) return ComputeFullSet(*first);
  // Two halves on two cores; the counts of the second half join the rows of the first. Only
  // counts matter here, since the file holds the rows sorted by key.
  auto second = method.CreateStat(list);
  const int halfway = HalfwayFirstNumber();
  TStatRowSet firstRows;
  TStatRowSet secondRows;
  std::exception_ptr failure;
  std::thread worker([&] {
    try {
      AddCombinationsRange(halfway, LastFirstNumber, *second, secondRows);
    } catch (...) {
      failure = std::current_exception();
    }
  });
  try {
    AddCombinationsRange(1, halfway - 1, *first, firstRows);
  } catch (...) {
    worker.join();
    throw;
  }
  worker.join();
  if (failure) std::rethrow_exception(failure);
  for (const auto& row : secondRows.Rows()) firstRows.AddCount(row.Key, row.Count);
  return SortedDistribution(firstRows.Rows());
}

TGroupSet ConfigChangeGroups(const TConfigData& before, const TConfigData& after) {
  TGroupSet groups = 0;
  if (before.MatrixCols != after.MatrixCols) groups |= GroupBit(MatrixGroup);
  if (before.ChannelSize != after.ChannelSize) groups |= GroupBit(ChannelGroup);
  if (before.MatrixSegments != after.MatrixSegments) groups |= GroupBit(SegmentGroup);
  return groups;
}

std::string PrefetchSignature(const TStatList& list, const TStatMethod& method) {
  const TConfigData& config = list.Config;
  const int group = method.StatClass.Group;
  std::string text = std::string(SignatureHeader) + "\nCode=" + method.Code() + "\n";
  if (group == ChannelGroup) text += "ChannelSize=" + std::to_string(config.ChannelSize) + "\n";
  if (group == MatrixGroup || group == SegmentGroup) text += "MatrixCols=" + std::to_string(config.MatrixCols) + "\n";
  if (group == SegmentGroup) text += "MatrixSegments=" + SegmentsToText(config.MatrixSegments) + "\n";
  if (group == ShreddingGroup && method.Param >= 1 && method.Param <= 3) {
    const auto i = static_cast<std::size_t>(method.Param - 1);
    text += "Formula=" + list.Formulas[i] + "\nDigits=" + std::to_string(list.FormulaDigits[i]) + "\n";
  }
  return text;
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

std::optional<TPrefetchData> TPrefetchStore::Open(const TStatMethod& method) {
  if (!method.StatClass.HasNorm()) return std::nullopt;
  const auto path = FilePath(method);
  if (!IsCurrent(method)) return Build(method);
  try {
    return DecodePrefetch(ReadWholeFile(path), path.filename().string());
  } catch (const std::exception& error) {
    FHost.ShowError(OpenErrorText(path, error.what()));
    return std::nullopt;
  }
}

std::optional<TPrefetchData> TPrefetchStore::Build(const TStatMethod& method) {
  const auto path = FilePath(method);
  const auto signaturePath = SignaturePath(method);
  FHost.ShowStatus(Format("Создание файла предварительной выборки %s...", {path.filename().string()}));
  TBusyScope busy(FHost);
  try {
    std::filesystem::create_directories(FFolder);
    TPrefetchData data = ComputeFullSet(FList, method);
    SafeWriteFile(path, EncodePrefetch(data));
    SafeWriteFile(signaturePath, PrefetchSignature(FList, method));
    FHost.ShowStatus("");
    return data;
  } catch (const std::exception& error) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    std::filesystem::remove(signaturePath, ignored);
    FHost.ShowStatus("");
    FHost.ShowError(Format("Ошибка создания файла данных для полного набора вариантов!\r\rИмя файла: %s\r\r%s",
                           {path.string(), error.what()}));
    return std::nullopt;
  }
}

int TPrefetchStore::Rebuild(bool force, TGroupSet groups, bool enabled) {
  if (!force && !enabled) return 0;
  constexpr const char* Text = "Создание файлов для полного набора комбинаций...";
  FHost.ShowStatus(Text);
  TBusyScope busy(FHost);
  TProgressScope progress(FHost, Text, FList.Count());
  int built = 0;
  for (int i = 0; i < FList.Count(); ++i) {
    const TStatMethod& method = FList.Item(i);
    if (method.StatClass.HasNorm()) {
      const bool inGroups = (groups & GroupBit(method.StatClass.Group)) != 0;
      if ((inGroups || !IsCurrent(method)) && Build(method)) ++built;
    }
    FHost.ProgressStep();
  }
  FHost.ShowStatus("");
  return built;
}

}  // namespace numvex
