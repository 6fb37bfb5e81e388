// Combination files (".lcv") and the clipboard text of the combination list.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/comb_file.h"

#include <array>
#include <cstring>

#include "core/draw_helpers.h"
#include "support/errors.h"
#include "support/format.h"
#include "support/host.h"
#include "support/safe_file.h"
#include "workspace/comb_list.h"
#include "workspace/number_text.h"
#include "workspace/row_selection.h"

namespace numvex {

namespace {

constexpr std::string_view PleaseWait = "Подождите пожалуйста...";

bool IsCombSeparator(char c) { return c == ',' || c == ';'; }

// Appends the decimal text of a byte.
char* PutByte(char* out, std::uint8_t n) {
  if (n >= 100) *out++ = static_cast<char>('0' + n / 100);
  if (n >= 10) *out++ = static_cast<char>('0' + n / 10 % 10);
  *out++ = static_cast<char>('0' + n % 10);
  return out;
}

// Calls onLine for every line of text, split at LF; a CR inside splits too, since files from old
// systems end their lines with CR alone (CR LF gives one empty line more, which reads as no line).
template <class TOnLine>
void ForEachLine(std::string_view text, TOnLine onLine) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    for (std::size_t cr; (cr = line.find('\r')) != std::string_view::npos; line.remove_prefix(cr + 1))
      onLine(line.substr(0, cr));
    onLine(line);
    start = end + 1;
  }
}

}  // namespace

std::string CombFileText(const TCombRec* combs, std::int64_t count) {
  constexpr std::size_t MaxLineLength = 6 * 4 + 1;  // six numbers of up to 3 digits, ";" or CR, LF
  std::string text(static_cast<std::size_t>(count) * MaxLineLength, '\0');
  char* out = text.data();
  for (std::int64_t i = 0; i < count; ++i) {
    const TCombRec& comb = combs[i];
    for (int k = 0; k < DrawSize; ++k) {
      out = PutByte(out, comb.Nums[k]);
      *out++ = k + 1 < DrawSize ? ';' : '\r';
    }
    *out++ = '\n';
  }
  text.resize(static_cast<std::size_t>(out - text.data()));
  return text;
}

bool ParseCombFileLine(std::string_view line, TCombRec& comb) {
  std::array<std::string_view, DrawSize> pieces;
  std::size_t found = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= line.size(); ++i) {
    if (i < line.size() && !IsCombSeparator(line[i])) continue;
    if (i > start) {
      if (found == DrawSize) return false;  // a seventh piece
      pieces[found++] = line.substr(start, i - start);
    }
    start = i + 1;
  }
  if (found != DrawSize) return false;
  for (int k = 0; k < DrawSize; ++k)
    comb.Nums[k] = static_cast<std::uint8_t>(ReadIntOrZero(pieces[static_cast<std::size_t>(k)]));
  return true;
}

void LoadCombFile(TCombList& combs, const std::filesystem::path& file) {
  combs.SetCombCount(0);
  try {
    const std::string text = ReadWholeFile(file);
    TCombRec comb;
    ForEachLine(text, [&](std::string_view line) {
      if (ParseCombFileLine(line, comb)) combs.Append(comb);
    });
  } catch (const std::exception& e) {
    throw TUserError(Format("Ошибка чтения файла \"%s\"!\r\r%s", {file.string(), e.what()}));
  }
}

void SaveCombFile(const TCombList& combs, const std::filesystem::path& file) {
  try {
    SafeWriteFile(file, CombFileText(combs.Data(), combs.CombCount()));
  } catch (const std::exception& e) {
    throw TUserError(Format("Ошибка записи в файл \"%s\"!\r\r%s", {file.string(), e.what()}));
  }
}

std::string CombsClipboardText(const TCombList& combs, const TRowSelection& selection) {
  TBusyScope busy(combs.Host());
  TStatusScope status(combs.Host(), PleaseWait);
  std::string text;
  for (std::int64_t row = selection.First(); row >= 0 && row < combs.CombCount(); row = selection.Next(row))
    text += CombToPaddedText(combs[row]) + '\n';
  return text;
}

std::vector<std::string_view> ClipboardLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
  }
  return lines;
}

void PasteCombs(TCombList& combs, std::string_view text) {
  THost& host = combs.Host();
  TBusyScope busy(host);
  TStatusScope status(host, PleaseWait);
  const std::vector<std::string_view> lines = ClipboardLines(text);
  if (lines.empty()) return;
  combs.MoveToUndo(false);
  combs.SetCombCount(static_cast<std::int64_t>(lines.size()));
  try {
    for (std::size_t i = 0; i < lines.size(); ++i) combs.Data()[i] = ParseComb(lines[i]);
  } catch (...) {
    // A line that is no combination: the list before the paste comes back.
    combs.RestoreUndo(true);
    throw;
  }
  combs.FilterLog().ClearFilterLog();
  combs.DropUndo();
  combs.UpdateCombList();
}

}  // namespace numvex
