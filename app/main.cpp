// The desktop program.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "app/program_parts.h"
#include "support/data_folder.h"
#include "support/format.h"
#include "support/ini_file.h"
#include "support/languages.h"
#include "support/translation.h"
#include "support/views/interface_language.h"
#include "support/views/qt_text.h"
#include "workspace/start_switches.h"
#include "workspace/views/form_main.h"
#include "workspace/workspace.h"

namespace {

// Shows a modal critical box titled with the translated word for error and waits until the user
// closes it.
void ShowStartError(const QString& text) {
  QMessageBox box(QMessageBox::Critical, numvex::ToQt(numvex::TranslateText("numvex", "Ошибка")), text);
  // Plain text, so that markup characters in an exception message are shown as they are rather
  // than read as rich text.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

// Lets pending events run for 100 ms while the program waits for the one it replaces.
void WaitABit() {
  QEventLoop loop;
  // The timer quits the local loop after 100 ms, so exec returns while pending events still get
  // handled in between.
  QTimer::singleShot(100, &loop, &QEventLoop::quit);
  loop.exec();
}

// The layout file's "Language"; the default when the file does not read.
int LanguageSetting(const std::filesystem::path& dataFolder) {
  // A missing or unreadable layout file throws here; the caller then gets the default instead of
  // an error.
  try {
    const numvex::TIniFile layout(numvex::TDataFolder(dataFolder).ProgramFile(".frm"));
    return layout.ReadInteger(numvex::MainLayoutSection, numvex::LanguageKey, numvex::DefaultLanguageSetting);
  } catch (const std::exception&) {
    return numvex::DefaultLanguageSetting;
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(numvex::ProgramBaseName));
  std::vector<std::string> arguments(argv + 1, argv + argc);
  const numvex::TStartSwitches switches = numvex::ParseStartSwitches(arguments);
  const std::filesystem::path executableFolder = numvex::ExecutableFolder();
  const std::string executableName = std::filesystem::path(argv[0]).filename().string();
  // With the restart switch, wait either for the given process or for other instances of this
  // executable; if that wait fails, exit quietly with code 0.
  if (switches.Restart &&
      !(switches.RestartPid ? numvex::WaitForProcessEnd(*switches.RestartPid, executableName, WaitABit)
                            : numvex::WaitForOtherInstances(executableName, WaitABit)))
    return 0;
  std::filesystem::path dataFolder;
  try {
    dataFolder = numvex::ResolveDataFolder(switches.DataDir, executableFolder);
  } catch (const std::exception& error) {
    // The data folder, and so its language setting, is unknown here, so the base language is set
    // up just to translate the error.
    numvex::SetUpInterfaceLanguage(executableFolder, numvex::BaseLcid);
    ShowStartError(numvex::ToQt(
        numvex::Format(numvex::TranslateText("numvex", "Ошибка запуска программы!\r\r%s"), {error.what()})));
    return 1;
  }
  // Set up before the main window exists, so that its texts are built in the chosen language.
  const numvex::TLanguageSetup language = numvex::SetUpInterfaceLanguage(
      executableFolder, numvex::WantedLanguage(switches.NoLanguage, LanguageSetting(dataFolder)));
  // A language problem is reported but does not stop the start.
  if (!language.Error.isEmpty()) ShowStartError(numvex::MessageText(numvex::FromQt(language.Error)));
  numvex::TFormMain window(switches, dataFolder, executableFolder, numvex::ProgramParts());
  // A refused second program has told the user why; its window is never shown.
  if (window.QuitRequested()) return 0;
  window.show();
  const int code = app.exec();
  // A quit the window asked for ends with 0, whatever the event loop returned.
  return window.QuitRequested() ? 0 : code;
}
