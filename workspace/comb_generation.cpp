// Generation of the combination list: the full set or the part that the user's numbers select.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/comb_generation.h"

#include <cstdint>
#include <optional>

#include "core/PrjConst.h"
#include "support/format.h"
#include "support/host.h"
#include "workspace/comb_file.h"
#include "workspace/comb_list.h"
#include "workspace/number_text.h"

namespace numvex {

const std::array<std::string_view, 5> GenModeTexts = {
    "Полный список (все возможные для данного лото варианты)", "Мои числа - должно присутствовать любое из указанных",
    "Мои числа - комбинации только из списка указанных",       "Мои числа - исключить комбинации с любым из указанных",
    "Загрузить список из заранее подготовленного CSV-файла",
};

namespace {

using TMask = std::uint64_t;

constexpr TMask Bit(int n) { return TMask{1} << n; }

// The user's numbers 1..49 as bits; other members of the set can never be in a combination.
TMask UserMask(std::string_view params) {
  const auto numbers = ParseUserNumbers(params);
  TMask mask = 0;
  for (int n = 1; n <= BallCount; ++n)
    if (numbers[static_cast<std::size_t>(n)]) mask |= Bit(n);
  return mask;
}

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

// All 6-subsets of 1..49 in lexicographic order, the last position fastest; the first number's
// loop lets the window breathe once per value.
void Enumerate(TCombList& combs, int mode, TMask user) {
  combs.ReserveCombs(FullSetSize, 0);
  TCombRec* out = combs.Data();
  std::int64_t count = 0;
  constexpr int N = BallCount;
  for (int a = 1; a <= N - 5; ++a) {
    combs.Host().ProcessEvents();
    for (int b = a + 1; b <= N - 4; ++b)
      for (int c = b + 1; c <= N - 3; ++c)
        for (int d = c + 1; d <= N - 2; ++d) {
          const TMask m4 = Bit(a) | Bit(b) | Bit(c) | Bit(d);
          for (int e = d + 1; e <= N - 1; ++e)
            for (int f = e + 1; f <= N; ++f) {
              if (!Keeps(mode, m4 | Bit(e) | Bit(f), user)) continue;
              out[count++] =
                  TCombRec{{static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(c),
                            static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(e), static_cast<std::uint8_t>(f)}};
            }
        }
  }
  combs.SetCombCount(count);
}

}  // namespace

std::array<bool, 256> ParseUserNumbers(std::string_view params) {
  std::array<bool, 256> numbers{};
  std::size_t start = 0;
  for (std::size_t i = 0; i <= params.size(); ++i) {
    if (i < params.size() && params[i] != ',' && params[i] != ';') continue;
    if (i > start) {
      const int n = ReadIntOrZero(params.substr(start, i - start));
      if (n >= 0 && n <= 255) numbers[static_cast<std::size_t>(n)] = true;
    }
    start = i + 1;
  }
  return numbers;
}

void GenerateCombs(TCombList& combs, bool showStatus, int mode, std::string_view params) {
  THost& host = combs.Host();
  std::optional<TBusyScope> busy;
  if (showStatus) {
    busy.emplace(host);
    host.ShowStatus("Генерация возможных комбинаций...");
  }
  try {
    combs.SetCombCount(0);
    if (mode == static_cast<int>(TGenMode::FromFile)) {
      LoadCombFile(combs, std::filesystem::path(std::string(params)));
    } else {
      const bool usesNumbers = mode >= 1 && mode <= 3;
      Enumerate(combs, mode, usesNumbers ? UserMask(params) : 0);
    }
    if (showStatus) {
      combs.FilterLog().ClearFilterLog();
      combs.UpdateCombList();
      combs.ReserveUndo(combs.CombCount(), 0);
    }
  } catch (const std::exception& e) {
    host.ShowError(Format("Ошибка генерации файла комбинаций!\r\r%s", {e.what()}));
    combs.UpdateCombList();
  }
  if (showStatus) host.ShowStatus("");
}

}  // namespace numvex
