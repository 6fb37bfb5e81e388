// A statistics session over a workspace whose temporary data folder holds the real draw history.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stats/framework/statistics_session.h"
#include "stats/stat_fixture.h"
#include "support/recording_host.h"
#include "support_lib/test_data.h"
#include "workspace/workspace.h"

namespace numvex::testing {

struct TSessionFixture : ::testing::Test {
  TTempDir Dir;
  TRecordingHost Host;
  TWorkspace Workspace{Host, TDataFolder(Dir.Path())};
  TStatisticsSession Session{Workspace};

  void SetUp() override {
    for (const TDrawRec& draw : LoadRealDraws()) Workspace.Archive().Append(draw);
    Workspace.DrawList().ArchiveChanged();
    Session.Setup();
  }
  /// The codes of the method list, in its order.
  std::vector<std::string> Codes() const {
    std::vector<std::string> codes;
    for (const TMethodEntry& entry : Session.MethodEntries()) codes.push_back(entry.Code);
    return codes;
  }
};

}  // namespace numvex::testing
