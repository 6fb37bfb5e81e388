// The interface language of the desktop program.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/views/interface_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <clocale>
#include <cstdio>
#include <memory>

#include "support/format.h"
#include "support/languages.h"
#include "support/safe_file.h"
#include "support/translation.h"
#include "support/views/qt_text.h"

namespace numvex {

namespace {

constexpr const char* BuiltInQtRussian = ":/translations/qt_fallback_ru.qm";

/// The translators installed in the application; replaced as a whole by the next set-up.
struct TInstalledTranslators {
  std::unique_ptr<QTranslator> Qt;
  std::unique_ptr<QTranslator> Module;
  QByteArray ModuleBytes;  // QTranslator reads the module in place: the bytes live as long as it

  void Remove() {
    for (auto* translator : {Qt.get(), Module.get()})
      if (translator) QCoreApplication::removeTranslator(translator);
    Qt.reset();
    Module.reset();
    ModuleBytes.clear();
    SetTextTranslator({});
  }
};

TInstalledTranslators& Installed() {
  static TInstalledTranslators installed;
  return installed;
}

// Qt's own texts in the language; Russian falls back to the subset built into the program.
bool InstallQtTranslations(const TLanguage& language) {
  const QLocale locale(QString::fromLatin1(language.Locale));
  if (locale.language() == QLocale::English) return true;  // Qt's own texts are English
  auto translator = std::make_unique<QTranslator>();
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  bool found = translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder);
  if (!found && language.Lcid == BaseLcid) {
    std::fprintf(stderr,
                 "Numvex: Qt's Russian translations (qtbase_ru.qm) are missing in %s; the program uses its "
                 "built-in subset (buttons, file dialogs). The package qt6-translations-l10n brings them all.\n",
                 qPrintable(folder));
    if (!translator->load(QString::fromLatin1(BuiltInQtRussian)))
      std::fprintf(stderr, "Numvex: the built-in Russian texts of Qt are missing too; Qt's buttons stay English.\n");
  }
  if (!translator->isEmpty()) {
    QCoreApplication::installTranslator(translator.get());
    Installed().Qt = std::move(translator);
  }
  return found;
}

// Loads the module file of the language; throws with the reason when it does not load.
void InstallModule(const std::filesystem::path& module) {
  TInstalledTranslators& installed = Installed();
  const std::string bytes = ReadWholeFile(module);
  installed.ModuleBytes = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(reinterpret_cast<const uchar*>(installed.ModuleBytes.constData()),
                        static_cast<int>(installed.ModuleBytes.size())))
    throw std::runtime_error("Файл не является языковым модулем программы или поврежден.");
  QCoreApplication::installTranslator(translator.get());
  installed.Module = std::move(translator);
  SetTextTranslator(
      [](const char* context, const char* text) { return FromQt(QCoreApplication::translate(context, text)); });
}

}  // namespace

TLanguageSetup SetUpInterfaceLanguage(const std::filesystem::path& programFolder, int wantedLcid) {
  // Qt sets the C library's locale from the environment; numbers in files keep their ".".
  std::setlocale(LC_NUMERIC, "C");
  Installed().Remove();
  TLanguageSetup setup;
  setup.Lcid = BaseLcid;
  const std::filesystem::path module = LanguageModuleName(programFolder, wantedLcid);
  std::error_code ec;
  if (!module.empty() && std::filesystem::exists(module, ec)) {
    try {
      InstallModule(module);
      setup.Lcid = wantedLcid;
    } catch (const std::exception& error) {
      Installed().Remove();
      setup.Error = ToQt(Format("Не удалось загрузить языковый модуль \"%s\"!\r\r%s", {module.string(), error.what()}));
    }
  }
  const TLanguage& language = *FindLanguage(setup.Lcid);
  QLocale::setDefault(QLocale(QString::fromLatin1(language.Locale)));
  setup.QtTranslationsFound = InstallQtTranslations(language);
  SetCurrentLcid(setup.Lcid);
  return setup;
}

}  // namespace numvex
