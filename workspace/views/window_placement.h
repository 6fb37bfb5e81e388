// A window's placement in a section of the layout file.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

class QWidget;

namespace numvex {

class TIniFile;

/// Puts the window where the section's placement says; false when the section holds none or holds one
/// of another screen density (the window keeps its size and place).
bool RestoreWindowPlacement(QWidget* window, const TIniFile& layout, std::string_view section);
/// Writes the window's placement into the section (in memory; the file is written with the layout).
void StoreWindowPlacement(const QWidget* window, TIniFile& layout, std::string_view section);

}  // namespace numvex
