// Times the window as a user meets it: from the start until the full combination list is shown and
// the program is idle, and from the close until the window is gone. Prints "start_ms close_ms".
//   window_start_close DATA_FOLDER [SCREENSHOT.png]   (QT_QPA_PLATFORM=offscreen without a screen)
// With a screenshot file the window is saved there once it is idle (outside the timed steps).
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <memory>

#include "app/program_parts.h"
#include "support/data_folder.h"
#include "workspace/start_switches.h"
#include "workspace/views/form_main.h"
#include "workspace/views/list_tabs.h"
#include "workspace/views/virtual_list_view.h"
#include "workspace/workspace.h"

namespace {

using TClock = std::chrono::steady_clock;

double MillisecondsSince(TClock::time_point start) {
  return std::chrono::duration<double, std::milli>(TClock::now() - start).count();
}

// The full list is in the workspace, its view shows every row, and nothing runs.
bool ListShownAndIdle(numvex::TFormMain& window) {
  if (!window.Initialised() || !window.Host().IsIdle() || window.CombsTab() == nullptr) return false;
  const std::int64_t count = window.Workspace().Combs().CombCount();
  return count > 0 && window.CombsTab()->List()->RowCount() == count;
}

}  // namespace

int main(int argc, char** argv) {
  const auto start = TClock::now();
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: window_start_close DATA_FOLDER [SCREENSHOT.png]\n");
    return 2;
  }
  const std::filesystem::path dataFolder = argv[1];
  auto window = std::make_unique<numvex::TFormMain>(
      numvex::TStartSwitches{}, dataFolder, numvex::ExecutableFolder(),
      // The whole program's window: stakes, ratings, scenarios and the online services (no keychain here).
      numvex::ProgramParts([] { return std::unique_ptr<numvex::TSecretStore>(); }));
  window->show();
  double startMs = -1;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!ListShownAndIdle(*window)) return;
    startMs = MillisecondsSince(start);
    poll.stop();
    QCoreApplication::quit();
  });
  poll.start(1);
  QTimer::singleShot(60000, &app, &QCoreApplication::quit);  // a start that never ends
  QApplication::exec();
  if (argc > 2) window->grab().save(QString::fromLocal8Bit(argv[2]));
  const auto closing = TClock::now();
  window->close();
  window.reset();
  std::printf("%.0f %.0f\n", startMs, MillisecondsSince(closing));
  return startMs < 0 ? 1 : 0;
}
