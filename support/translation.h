// The translation of the engine's own texts (messages, status texts) through the language module.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

namespace numvex {

/// Translates a text of a context ("numvex::TWorkspace") into the interface language. The views set
/// one when a language module is loaded; the engine itself never depends on how it works.
using TTextTranslator = std::function<std::string(const char* context, const char* text)>;
/// Sets the translator; an empty function returns every text as written (Russian).
void SetTextTranslator(TTextTranslator translator);

/// The text in the interface language; the text itself without a translator or a translation.
/// The translation tools read the calls of this function (lupdate: -tr-function-alias
/// translate+=TranslateText), so context and text are written as literals at the call.
std::string TranslateText(const char* context, const char* text);

/// Marks a text kept in a constant for the translation tools (lupdate: -tr-function-alias
/// QT_TRANSLATE_NOOP+=TranslatableText) and returns it unchanged; TranslateText translates it where shown.
constexpr const char* TranslatableText(const char* context, const char* text) {
  (void)context;
  return text;
}

}  // namespace numvex
