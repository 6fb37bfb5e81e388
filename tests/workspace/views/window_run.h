// A main window over a test data folder whose message boxes and file dialogs the test answers.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QtTest>
#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "stats/views/stats_tab.h"
#include "support_lib/test_data.h"
#include "workspace/start_switches.h"
#include "workspace/views/form_main.h"
#include "workspace/workspace.h"

namespace numvex::testing {

inline std::filesystem::path ResourcesFolder() { return TestDataDir().parent_path().parent_path() / "resources"; }

/// Questions are answered from Answers in turn, then with their default button.
struct TWindowRun {
  explicit TWindowRun(const std::filesystem::path& folder, std::vector<bool> answers = {},
                      const TMainWindowParts& parts = {})
      : Answers(std::move(answers)) {
    Window = std::make_unique<TFormMain>(TStartSwitches{}, folder, ResourcesFolder(), parts);
    Window->Host().SetAnswerHook([this](const TMessageRequest& request) -> std::optional<bool> {
      Messages.push_back(request);
      if (Answers.empty()) return request.DefaultYes;
      const bool answer = Answers.front();
      Answers.erase(Answers.begin());
      return answer;
    });
    Window->SetFileChooser([this](bool, const QString&, const QString&) { return NextFile; });
  }
  QAction* Action(const char* name) const {
    QAction* action = Window->Action(QString::fromLatin1(name));
    return action ? action : Window->StatsTab()->Action(QString::fromLatin1(name));
  }
  bool Asked(const QString& part) const {
    return std::any_of(Messages.begin(), Messages.end(),
                       [&](const TMessageRequest& m) { return m.Text.contains(part); });
  }
  void Trigger(const char* name) {
    Window->UpdateActions();
    QVERIFY2(Action(name)->isEnabled(), name);
    Action(name)->trigger();
  }
  std::unique_ptr<TFormMain> Window;
  std::vector<bool> Answers;
  std::vector<TMessageRequest> Messages;
  QString NextFile;
};

/// A shown and initialised window of that size over folder (the offer of the shipped history answered
/// No), with the real draw history imported.
inline void OpenOverRealArchive(std::unique_ptr<TWindowRun>& run, const std::filesystem::path& folder, QSize size) {
  run = std::make_unique<TWindowRun>(folder, std::vector<bool>{false});
  run->Window->resize(size);
  run->Window->show();
  run->Window->Initialise();
  run->Window->Workspace().ImportDraws(RealDrawsCsv());
  QCOMPARE(run->Window->Workspace().Archive().Count(), RealDrawCount());
}

/// Resident memory of this process in kB.
inline long ResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

}  // namespace numvex::testing
