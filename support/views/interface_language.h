// The interface language of the desktop program, set up before the first window.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <filesystem>

namespace numvex {

/// What the start-up set up.
struct TLanguageSetup {
  int Lcid = 0;                      ///< the language in use
  QString Error;                     ///< a module that could not be loaded: the message to show
  bool QtTranslationsFound = false;  ///< Qt's own translations of the language were found (or none are needed)
};

/// Sets the interface language before the first window: numbers with "." for the C library (settings
/// files stay readable whatever the language), the locale of the language, Qt's own texts in it (for
/// Russian the built-in subset when the system has none), the module of a language other than Russian
/// and the translator of the engine's texts. A wanted language without a module quietly stays Russian;
/// a module that does not load leaves Russian and reports "Не удалось загрузить языковый модуль...".
/// May run again (tests): what an earlier call installed is removed first.
TLanguageSetup SetUpInterfaceLanguage(const std::filesystem::path& programFolder, int wantedLcid);

}  // namespace numvex
