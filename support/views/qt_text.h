// Conversions between the engine's UTF-8 texts and Qt strings.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace numvex {

inline QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string FromQt(const QString& text) { return text.toStdString(); }

/// A message text of the engine for display: "\r" (and "\r\n") is a line break.
QString MessageText(std::string_view text);

}  // namespace numvex
