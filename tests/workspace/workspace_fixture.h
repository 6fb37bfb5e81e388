// Shared pieces of the workspace tests: a recording host, small archives and the real archive.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/NumvexUtils.h"
#include "core/draw_helpers.h"
#include "support/recording_host.h"
#include "support_lib/record_fixture.h"
#include "support_lib/test_data.h"
#include "workspace/draw_csv.h"
#include "workspace/draws_archive.h"

namespace numvex::testing {

/// Draws numbered as given, each with numbers derived from its number (all different).
inline void FillArchive(TDrawsArchive& archive, const std::vector<int>& numbers) {
  for (int number : numbers) {
    const int base = (number % 40) + 1;
    archive.Append(MakeDraw(number, {base, base + 1, base + 2, base + 3, base + 4, base + 9}, number % 10));
  }
}

/// A temporary data folder with a host and an archive file in it.
struct TArchiveFixture : ::testing::Test {
  TTempDir Dir;
  TRecordingHost Host;
  TDrawsArchive Archive{Host, Dir / "Numvex_6aus49.ldr"};

  /// The real draw history imported into the archive.
  void ImportRealArchive() { ASSERT_GT(ImportDrawsCsv(Archive, RealDrawsCsv()), 5000); }
};

}  // namespace numvex::testing
