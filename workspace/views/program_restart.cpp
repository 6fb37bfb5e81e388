// Starting the program anew.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/views/program_restart.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

#include "support/views/qt_text.h"
#include "workspace/start_switches.h"

namespace numvex {

// Passes on this run's arguments, skipping the program path at index 0, after RestartArguments has
// combined them with this process id. It then starts the same executable detached, with its own
// folder as the working directory.
bool StartRestartedProgram() {
  std::vector<std::string> arguments;
  const QStringList current = QCoreApplication::arguments();
  for (qsizetype i = 1; i < current.size(); ++i) arguments.push_back(FromQt(current[i]));
  QStringList restarted;
  for (const std::string& argument : RestartArguments(arguments, static_cast<long>(getpid())))
    restarted << ToQt(argument);
  // The result is only whether the new process could be launched.
  return QProcess::startDetached(QCoreApplication::applicationFilePath(), restarted,
                                 QCoreApplication::applicationDirPath());
}

}  // namespace numvex
