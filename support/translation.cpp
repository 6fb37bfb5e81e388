// The translation of the engine's own texts.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/translation.h"

#include <mutex>

namespace numvex {

namespace {

// Held both while the translator is replaced and while it runs, so a translation never uses a
// half-assigned function.
std::mutex TranslatorLock;

// Built on first use, so calls during static initialization still find it.
TTextTranslator& Translator() {
  static TTextTranslator translator;
  return translator;
}

}  // namespace

void SetTextTranslator(TTextTranslator translator) {
  const std::lock_guard<std::mutex> guard(TranslatorLock);
  Translator() = std::move(translator);
}

std::string TranslateText(const char* context, const char* text) {
  const std::lock_guard<std::mutex> guard(TranslatorLock);
  return Translator() ? Translator()(context, text) : std::string(text);
}

}  // namespace numvex
