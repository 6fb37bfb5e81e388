// The menu "Язык интерфейса": the languages whose modules are present, the one in use checked.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>
#include <filesystem>
#include <functional>

namespace numvex {

class THost;

/// What the menu needs of the main window.
struct TLanguageMenuHooks {
  /// Items are enabled only while no long operation runs.
  std::function<bool()> IsIdle;
  /// Writes the window setting "Language".
  std::function<void(int lcid)> StoreLanguage;
  /// Starts the program anew and closes the window (StartRestartedProgram, then close).
  std::function<void()> Restart;
};

/// One radio item per available language (ascending id, caption and hint the language's name);
/// choosing another language stores it and restarts the program, so it applies from the next start.
class TLanguageMenu : public QMenu {
  Q_OBJECT
 public:
  TLanguageMenu(QWidget* parent, THost& host, std::filesystem::path programFolder, TLanguageMenuHooks hooks);

  /// Enabled while idle; checked when its primary language is that of the language in use.
  void UpdateItems();
  /// The choice of a language: nothing for the one in use; "Языковый модуль "%s" не найден!" for a
  /// module that went missing; else the setting is stored and the program restarts.
  void Choose(int lcid);

 private:
  THost& FHost;
  std::filesystem::path FProgramFolder;
  TLanguageMenuHooks FHooks;
};

}  // namespace numvex
