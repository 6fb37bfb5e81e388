// Full-set comparison files: the distribution of a method's values over all 13 983 816 combinations.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/NumvexUtils.h"
#include "stats/framework/NumvexFilters.h"
#include "stats/framework/full_set_counts.h"

namespace numvex {

class THost;

/// File layout (little-endian, no header):
/// | offset     | size | content                                                  |
/// | 12·i       | 8    | K0, K1, K2, K3 of value i (unsigned 16-bit each)          |
/// | 12·i + 8   | 4    | Count: combinations of the full set with that value (int32) |
/// | 12·n       | 4    | trailer MinCount (int32)                                 |
/// | 12·n + 4   | 4    | trailer MaxCount (int32)                                 |
/// | 12·n + 8   | 4    | zero                                                     |
/// Records (TPrefetchRecord) are sorted by key, K0 first, each word unsigned ascending.
struct TPrefetchData {
  std::vector<TPrefetchRecord> Records;
  std::int32_t MinCount = 0;
  std::int32_t MaxCount = 0;
};

constexpr std::size_t PrefetchRecordSize = 12;

std::string EncodePrefetch(const TPrefetchData& data);
/// Throws TFileError when the size is not a positive multiple of 12.
TPrefetchData DecodePrefetch(std::string_view bytes, const std::string& fileName);

/// The distribution of a method over the full set: AddCombinationRows for every combination in
/// lexicographic order, rows sorted by key, MinCount and MaxCount over them. Split across the cores
/// when the method allows it.
TPrefetchData ComputeFullSet(const TStatList& list, const TStatMethod& method);
/// The same with the caller's instance.
TPrefetchData ComputeFullSet(TCustomStat& stat);
/// The distributions of several methods from one walk over the full set, each as ComputeFullSet gives
/// it: the walk is shared, the work of each method is not.
std::vector<TPrefetchData> ComputeFullSets(std::span<TCustomStat* const> stats);
/// The same in one walk on the calling thread (for builds that spread whole files over the cores).
std::vector<TPrefetchData> ComputeFullSetsOnThisThread(std::span<TCustomStat* const> stats);

/// The configuration a method's full set depends on, as written beside its file: the code and the
/// parts of the configuration its class reads.
std::string PrefetchSignature(const TStatList& list, const TStatMethod& method);

/// The prefetch files of one data folder ("Prefetchs/Numvex_6aus49_<code>.dfc"), each with a side
/// file (".cfg") naming the configuration it was built with. What is read or built is kept until the
/// method's configuration changes or its file is rebuilt, so repeated evaluations read nothing.
class TPrefetchStore {
 public:
  TPrefetchStore(const TStatList& list, std::filesystem::path folder, THost& host);

  std::filesystem::path FilePath(const TStatMethod& method) const;
  std::filesystem::path SignaturePath(const TStatMethod& method) const;
  /// The file exists, is not empty and was built with the current configuration.
  bool IsCurrent(const TStatMethod& method) const;

  /// The method's distribution, read from its file, or built first when the file is missing, empty or
  /// built under another configuration. Null for a method without "N". Throws TUserError
  /// ("Ошибка открытия файла данных..." or "Ошибка создания файла данных...").
  std::shared_ptr<const TPrefetchData> Open(const TStatMethod& method);
  /// Open for several methods (null for those without "N"); the files to build are built together.
  std::vector<std::shared_ptr<const TPrefetchData>> Open(std::span<const TStatMethod* const> methods);
  /// Builds (replaces) the method's file. On error the partial file is removed and TUserError
  /// "Ошибка создания файла данных для полного набора вариантов!" thrown.
  std::shared_ptr<const TPrefetchData> Build(const TStatMethod& method);
  /// Builds the files of several methods from one walk over the full set. A file that fails does not
  /// stop the others; the failures are thrown together at the end.
  std::vector<std::shared_ptr<const TPrefetchData>> Build(std::span<const TStatMethod* const> methods);
  /// With force or enabled: builds every missing or outdated file of an "N" method and rebuilds the
  /// existing ones of the given groups, with the progress window, whole files spread over the cores.
  /// "Отмена" stops the build between files: the files built stay, those in progress are finished.
  /// Returns the files built; a file that fails does not stop the others, and the failures are
  /// thrown together at the end.
  int Rebuild(bool force, TGroupSet groups, bool enabled);
  /// Forgets what was read (the files may have changed outside).
  void Forget() { FCache.clear(); }

 private:
  /// Reads a current file into the cache; throws TUserError "Ошибка открытия файла данных...".
  std::shared_ptr<const TPrefetchData> Read(const TStatMethod& method);
  /// What a build reports as it goes: each file stored (or failed), and whether to stop handing
  /// out files.
  struct TBuildProgress {
    std::function<void()> Stored;
    std::function<bool()> Cancelled;
  };
  /// Builds the files of methods, whole files spread over the cores; a failure adds its message to
  /// failures and leaves null, and so does a file left out after a cancel.
  std::vector<std::shared_ptr<const TPrefetchData>> BuildTogether(std::span<const TStatMethod* const> methods,
                                                                  std::string& failures,
                                                                  const TBuildProgress& progress = {});

  const TStatList& FList;
  std::filesystem::path FFolder;
  THost& FHost;
  /// Read or built distributions by signature (which holds the code and the configuration read).
  std::map<std::string, std::shared_ptr<const TPrefetchData>> FCache;
};

}  // namespace numvex
