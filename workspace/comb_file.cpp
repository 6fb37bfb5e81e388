// Combination files (".lcv") and the clipboard text of the combination list.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/comb_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <ostream>
#include <vector>

#include "core/PrjConst.h"
#include "core/draw_helpers.h"
#include "support/errors.h"
#include "support/format.h"
#include "support/host.h"
#include "support/safe_file.h"
#include "support/translation.h"
#include "workspace/comb_list.h"
#include "workspace/number_text.h"
#include "workspace/row_selection.h"

namespace numvex {

namespace {

constexpr const char* PleaseWait = TranslatableText("numvex", "Подождите пожалуйста...");

bool IsCombSeparator(char c) { return c == ',' || c == ';'; }
bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// The decimal texts of the bytes: up to three digits, their number in the last place.
constexpr auto ByteTexts = [] {
  std::array<std::array<char, 4>, 256> texts{};
  for (int n = 0; n < 256; ++n) {
    auto& text = texts[static_cast<std::size_t>(n)];
    int length = 0;
    if (n >= 100) text[static_cast<std::size_t>(length++)] = static_cast<char>('0' + n / 100);
    if (n >= 10) text[static_cast<std::size_t>(length++)] = static_cast<char>('0' + n / 10 % 10);
    text[static_cast<std::size_t>(length++)] = static_cast<char>('0' + n % 10);
    text[3] = static_cast<char>(length);
  }
  return texts;
}();

constexpr std::size_t MaxLineLength = 6 * 4 + 1;  // six numbers of up to 3 digits, ";" or CR, LF
/// Combinations formatted per block of the writer, and the bytes a reader takes at a time.
constexpr std::int64_t CombsPerBlock = 1 << 15;
constexpr std::size_t ReadBlockSize = CombFileLineLimit;

// Writes the line of a combination at out (four bytes are copied per number, so room for
// MaxLineLength + 1 bytes is needed); returns the end.
char* PutLine(char* out, const TCombRec& comb) {
  for (int k = 0; k < DrawSize; ++k) {
    const auto& text = ByteTexts[comb.Nums[k]];
    std::memcpy(out, text.data(), 4);
    out += text[3];
    *out++ = k + 1 < DrawSize ? ';' : '\r';
  }
  *out++ = '\n';
  return out;
}

// Reads the usual line from at on, six runs of one to three digits with one separator between them,
// directly; at is then behind the sixth number. False for any other text, which the general reading
// then takes.
bool ParsePlainLine(const char*& at, const char* end, TCombRec& comb) {
  for (int k = 0; k < DrawSize; ++k) {
    int value = 0;
    int digits = 0;
    for (; at < end && digits < 3 && IsDigit(*at); ++at, ++digits) value = value * 10 + (*at - '0');
    if (digits == 0) return false;
    comb.Nums[k] = static_cast<std::uint8_t>(value);
    if (k + 1 == DrawSize) break;
    if (at == end || !IsCombSeparator(*at)) return false;
    ++at;
  }
  return true;
}

// Reads one line of a file into the list.
void TakeLine(TCombList& combs, std::string_view line) {
  TCombRec comb;
  if (ParseCombFileLine(line, comb)) combs.Append(comb);
}

// Reads the whole lines of text into the list; returns where the last line, whose end is not in the
// text yet, begins. Lines end at CR or LF; the empty lines between (as in CR LF) read as no line.
std::size_t TakeLines(TCombList& combs, std::string_view text) {
  const char* at = text.data();
  const char* const end = at + text.size();
  while (at < end) {
    if (IsLineEnd(*at)) {
      ++at;
      continue;
    }
    const char* plain = at;
    TCombRec comb;
    if (ParsePlainLine(plain, end, comb) && plain < end && IsLineEnd(*plain)) {
      combs.Append(comb);
      at = plain;
      continue;
    }
    const char* lineEnd = std::find_if(at, end, IsLineEnd);
    if (lineEnd == end) break;
    TakeLine(combs, {at, static_cast<std::size_t>(lineEnd - at)});
    at = lineEnd;
  }
  return static_cast<std::size_t>(at - text.data());
}

}  // namespace

void WriteCombFileBlocks(const TCombRec* combs, std::int64_t count,
                         const std::function<void(std::string_view)>& write) {
  std::vector<char> block(static_cast<std::size_t>(CombsPerBlock) * MaxLineLength + 1);
  for (std::int64_t first = 0; first < count; first += CombsPerBlock) {
    char* out = block.data();
    const std::int64_t end = std::min(count, first + CombsPerBlock);
    for (std::int64_t i = first; i < end; ++i) out = PutLine(out, combs[i]);
    write({block.data(), static_cast<std::size_t>(out - block.data())});
  }
}

std::string CombFileText(const TCombRec* combs, std::int64_t count) {
  std::string text;
  WriteCombFileBlocks(combs, count, [&](std::string_view block) { text += block; });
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
    TFileReader reader(file);
    // Room for the lines the file can hold at most (pages that stay unwritten cost nothing), within
    // reason for a file that is mostly not combinations.
    constexpr std::uint64_t ShortestLine = 13;  // "1;2;3;4;5;6" CR LF
    combs.ReserveCombs(
        static_cast<std::int64_t>(std::min<std::uint64_t>(reader.Size() / ShortestLine + 1, 2 * FullSetSize)), 0);
    // A line that runs past the block moves to the front and the next block is read behind it. A
    // line that fills the whole buffer is no combination line: it is skipped up to its end, so the
    // memory stays one buffer whatever the file holds.
    std::vector<char> buffer(ReadBlockSize);
    std::size_t carried = 0;
    bool skipping = false;
    for (;;) {
      if (carried == buffer.size()) {
        skipping = true;
        carried = 0;
      }
      const std::size_t read = reader.Read(buffer.data() + carried, buffer.size() - carried);
      if (read == 0) {
        if (carried > 0) TakeLine(combs, {buffer.data(), carried});  // the last line without its end
        break;
      }
      std::string_view text(buffer.data(), carried + read);
      if (skipping) {
        const auto lineEnd = std::find_if(text.begin(), text.end(), IsLineEnd);
        if (lineEnd == text.end()) continue;  // still inside the long line: all of it is dropped
        skipping = false;
        text.remove_prefix(static_cast<std::size_t>(lineEnd - text.begin()));
      }
      const std::size_t taken = TakeLines(combs, text);
      carried = text.size() - taken;
      std::memmove(buffer.data(), text.data() + taken, carried);
    }
  } catch (const std::exception& e) {
    throw TUserError(Format(TranslateText("numvex", "Ошибка чтения файла \"%s\"!\r\r%s"), {file.string(), e.what()}));
  }
}

void SaveCombFile(const TCombList& combs, const std::filesystem::path& file) {
  try {
    SafeWriteFile(file, [&](std::ostream& out) {
      WriteCombFileBlocks(combs.Data(), combs.CombCount(), [&](std::string_view block) {
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
      });
    });
  } catch (const std::exception& e) {
    throw TUserError(Format(TranslateText("numvex", "Ошибка записи в файл \"%s\"!\r\r%s"), {file.string(), e.what()}));
  }
}

std::string CombsClipboardText(const TCombList& combs, const TRowSelection& selection) {
  TBusyScope busy(combs.Host());
  TStatusScope status(combs.Host(), TranslateText("numvex", PleaseWait));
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
  TStatusScope status(host, TranslateText("numvex", PleaseWait));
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
