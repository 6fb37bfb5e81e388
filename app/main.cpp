// The desktop program.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "support/data_folder.h"
#include "support/format.h"
#include "workspace/start_switches.h"
#include "workspace/views/form_main.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(numvex::ProgramBaseName));
  std::vector<std::string> arguments(argv + 1, argv + argc);
  const numvex::TStartSwitches switches = numvex::ParseStartSwitches(arguments);
  const std::filesystem::path executableFolder = numvex::ExecutableFolder();
  if (switches.Restart && !numvex::WaitForOtherInstances(std::filesystem::path(argv[0]).filename().string(), [] {
        QEventLoop loop;
        QTimer::singleShot(100, &loop, &QEventLoop::quit);
        loop.exec();
      }))
    return 0;
  std::filesystem::path dataFolder;
  try {
    dataFolder = numvex::ResolveDataFolder(switches.DataDir, executableFolder);
  } catch (const std::exception& error) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка"),
                    QString::fromStdString(numvex::Format("Ошибка запуска программы!\r\r%s", {error.what()})));
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return 1;
  }
  numvex::TFormMain window(switches, dataFolder, executableFolder);
  window.show();
  const int code = app.exec();
  return window.QuitRequested() ? 0 : code;
}
