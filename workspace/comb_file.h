// Combination files (".lcv") and the clipboard text of the combination list.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/NumvexUtils.h"

namespace numvex {

class TCombList;
class TRowSelection;

/// File form: one combination per line, its six numbers in decimal joined by ";", CR LF after each
/// line, no header. Reading takes CR LF, LF or CR as the line end, splits each line at "," and ";"
/// (runs count as one) and takes lines that give exactly six pieces; each piece is read as an
/// integer (0 when not a number) and kept as a byte in the order given. A line of CombFileLineLimit
/// bytes or more is no combination line and is skipped unread.
constexpr std::size_t CombFileLineLimit = std::size_t{1} << 20;

std::string CombFileText(const TCombRec* combs, std::int64_t count);
/// The same text handed to write in blocks of a fixed size (the last one shorter).
void WriteCombFileBlocks(const TCombRec* combs, std::int64_t count, const std::function<void(std::string_view)>& write);

/// Parses one line of a combination file; false for a line that is skipped.
bool ParseCombFileLine(std::string_view line, TCombRec& comb);

/// Replaces the list by the combinations of the file, read in blocks (the memory is the list's and
/// one buffer). A failure throws TUserError ("Ошибка чтения файла \"%s\"!"); the list then holds
/// what was read.
void LoadCombFile(TCombList& combs, const std::filesystem::path& file);
/// Writes the list to the file (safe rewrite) in blocks. A failure throws TUserError ("Ошибка записи в файл \"%s\"!").
void SaveCombFile(const TCombList& combs, const std::filesystem::path& file);

/// The text "Копировать в буфер" puts on the clipboard: the selected rows in list order, each as
/// "01 05 12 23 34 49" followed by a line break.
std::string CombsClipboardText(const TCombList& combs, const TRowSelection& selection);

/// Lines of a clipboard text: split at CR LF, CR or LF; a final line break adds no empty line.
std::vector<std::string_view> ClipboardLines(std::string_view text);

/// "Вставить из буфера": replaces the list by the lines of text, all or nothing. At the first line
/// that is not a combination the old list comes back and its TParseError passes on. An empty text
/// changes nothing.
void PasteCombs(TCombList& combs, std::string_view text);

}  // namespace numvex
