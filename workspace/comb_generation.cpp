// Generation of the combination list: the full set or the part that the user's numbers select.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/comb_generation.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/PrjConst.h"
#include "core/comb_enumeration.h"
#include "support/errors.h"
#include "support/format.h"
#include "support/host.h"
#include "support/ini_file.h"
#include "support/translation.h"
#include "workspace/comb_file.h"
#include "workspace/comb_list.h"
#include "workspace/number_text.h"

namespace numvex {

const std::array<std::string_view, 5> GenModeTexts = {
    TranslatableText("numvex", "Полный список (все возможные для данного лото варианты)"),
    TranslatableText("numvex", "Мои числа - должно присутствовать любое из указанных"),
    TranslatableText("numvex", "Мои числа - комбинации только из списка указанных"),
    TranslatableText("numvex", "Мои числа - исключить комбинации с любым из указанных"),
    TranslatableText("numvex", "Загрузить список из заранее подготовленного CSV-файла"),
};

namespace {

constexpr const char* GlobalSection = "GLOBAL";

using TMask = std::uint64_t;

// Ball numbers map to the same bit of a 64-bit mask, so 1..49 take bits 1..49 and bit 0 stays
// unused.
constexpr TMask Bit(int n) { return TMask{1} << n; }

// The user's numbers 1..49 as bits; other members of the set can never be in a combination.
TMask UserMask(std::string_view params) {
  const auto numbers = ParseUserNumbers(params);
  TMask mask = 0;
  // For example, params "3;7,,49" sets bits 3, 7 and 49; a 0 or a 60 in the text is flagged by
  // ParseUserNumbers but never reaches the mask.
  for (int n = 1; n <= BallCount; ++n)
    if (numbers[static_cast<std::size_t>(n)]) mask |= Bit(n);
  return mask;
}

// With the user's numbers {3, 7}, the combination 1 2 3 4 5 6 is kept by AnyOfMine (bit 3 is
// shared), dropped by OnlyMine (1 is not the user's) and dropped by NoneOfMine; Full, FromFile and
// any other value keep everything.
bool Keeps(int mode, TMask comb, TMask user) {
  switch (static_cast<TGenMode>(mode)) {
    case TGenMode::AnyOfMine:
      return (comb & user) != 0;
    case TGenMode::OnlyMine:
      return (comb & ~user) == 0;
    case TGenMode::NoneOfMine:
      return (comb & user) == 0;
    default:
      return true;
  }
}

// All 6-subsets of 1..49 in lexicographic order, the last position fastest; the window breathes
// once per first number.
void Enumerate(TCombList& combs, int mode, TMask user) {
  // The array grows once to the full set with count 0. No mode keeps more than the full set, so
  // the raw writes through out below stay within the capacity.
  combs.ReserveCombs(FullSetSize, 0);
  TCombRec* out = combs.Data();
  std::int64_t count = 0;
  // Modes outside 1..3 copy every combination and skip building a mask for each one.
  const bool everyOne = mode < 1 || mode > 3;
  const auto keep = [&](const TCombRec& comb) {
    const TMask mask = Bit(comb.Nums[0]) | Bit(comb.Nums[1]) | Bit(comb.Nums[2]) | Bit(comb.Nums[3]) |
                       Bit(comb.Nums[4]) | Bit(comb.Nums[5]);
    if (Keeps(mode, mask, user)) out[count++] = comb;
  };
  // Host events are processed once per first number, so the window stays responsive during the
  // long enumeration.
  for (int first = 1; first <= LastFirstNumber(); ++first) {
    combs.Host().ProcessEvents();
    if (everyOne) {
      ForEachCombination([&](const TCombRec& comb) { out[count++] = comb; }, first, first);
    } else {
      ForEachCombination(keep, first, first);
    }
  }
  // The count is set only here, after every counted entry has been written through out.
  combs.SetCombCount(count);
}

}  // namespace

std::array<bool, 256> ParseUserNumbers(std::string_view params) {
  std::array<bool, 256> numbers{};
  std::size_t start = 0;
  // The loop runs one step past the end so the last piece is closed like the others.
  for (std::size_t i = 0; i <= params.size(); ++i) {
    if (i < params.size() && params[i] != ',' && params[i] != ';') continue;
    // Empty pieces, as in ",," or a trailing ";", add nothing. Values outside 0..255 are dropped,
    // and spaces are not separators, so they stay inside a piece.
    if (i > start) {
      const int n = ReadIntOrZero(params.substr(start, i - start));
      if (n >= 0 && n <= 255) numbers[static_cast<std::size_t>(n)] = true;
    }
    start = i + 1;
  }
  return numbers;
}

TGenSettings ReadGenSettings(const TIniFile& settings) {
  TGenSettings generation;
  // The mode is a byte; modes above 4 generate the full set.
  generation.Mode = std::clamp(settings.ReadInteger(GlobalSection, "CombsGenerateMode", 0), 0, 255);
  // A shorter string stays whole; a longer one keeps its first 255 characters.
  generation.Params = settings.ReadString(GlobalSection, "CombsGenerateParameters", "").substr(0, GenParamsMaxLength);
  return generation;
}

void WriteGenSettings(TIniFile& settings, const TGenSettings& generation) {
  settings.WriteInteger(GlobalSection, "CombsGenerateMode", std::clamp(generation.Mode, 0, 255));
  settings.WriteString(GlobalSection, "CombsGenerateParameters", generation.Params.substr(0, GenParamsMaxLength));
  // Flush writes the settings file now rather than leaving the change in memory.
  settings.Flush();
}

void GenerateCombs(TCombList& combs, bool showStatus, int mode, std::string_view params) {
  THost& host = combs.Host();
  // The scopes are engaged only with showStatus and live until the function leaves, including
  // through the throw at its end.
  std::optional<TBusyScope> busy;
  std::optional<TStatusScope> status;
  if (showStatus) {
    busy.emplace(host);
    status.emplace(host, TranslateText("numvex", "Генерация возможных комбинаций..."));
  }
  std::string failure;
  try {
    // The old entries are dropped first, so after a failure the list holds only what this call
    // produced: the part of a file that was read, or nothing when enumeration stops before setting
    // its count.
    combs.SetCombCount(0);
    if (mode == static_cast<int>(TGenMode::FromFile)) {
      LoadCombFile(combs, std::filesystem::path(std::string(params)));
    } else {
      const bool usesNumbers = mode >= 1 && mode <= 3;
      Enumerate(combs, mode, usesNumbers ? UserMask(params) : 0);
    }
  } catch (const TUserError& e) {
    failure = e.what();  // a file that could not be read says so itself
  } catch (const std::exception& e) {
    failure = Format(TranslateText("numvex", "Ошибка генерации файла комбинаций!\r\r%s"), {e.what()});
  }
  // A call without status keeps the applied-filters list and the undo copy; a failed call keeps
  // them as well.
  if (showStatus && failure.empty()) {
    combs.FilterLog().ClearFilterLog();
    combs.DropUndo();
  }
  // The change is reported on failure too, so views show the new count before the error is raised.
  combs.UpdateCombList();
  if (!failure.empty()) throw TUserError(failure);
}

}  // namespace numvex
