// Generation of the combination list: the full set or the part that the user's numbers select.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace numvex {

class TCombList;
class TIniFile;

/// The generation modes of the generation dialog.
enum class TGenMode : int {
  Full = 0,        ///< all combinations
  AnyOfMine = 1,   ///< at least one of the user's numbers
  OnlyMine = 2,    ///< all six numbers among the user's numbers
  NoneOfMine = 3,  ///< none of the user's numbers
  FromFile = 4,    ///< the combinations of a combination file
};

/// The mode texts of the generation dialog, modes 0..4.
extern const std::array<std::string_view, 5> GenModeTexts;

/// The saved generation settings ("CombsGenerateMode", "CombsGenerateParameters").
struct TGenSettings {
  int Mode = 0;
  std::string Params;  ///< the user's numbers, or the file name in mode 4; at most 255 characters
};
constexpr std::size_t GenParamsMaxLength = 255;

/// The keys "CombsGenerateMode" (a byte) and "CombsGenerateParameters" (cut to 255 characters) of the
/// section GLOBAL of the settings file; missing keys read as mode 0 without parameters.
TGenSettings ReadGenSettings(const TIniFile& settings);
/// Writes both keys and the file.
void WriteGenSettings(TIniFile& settings, const TGenSettings& generation);

/// The user's numbers: pieces of text split at "," and ";", each read as an integer; 0..255 enter.
std::array<bool, 256> ParseUserNumbers(std::string_view params);

/// Fills the list with the combinations that the mode keeps, in lexicographic order (1 2 3 4 5 6,
/// 1 2 3 4 5 7, ..., 44 45 46 47 48 49); mode 4 loads the file named by params; modes above 4 keep
/// all. With showStatus: busy bracket, status text, the applied-filters list cleared and the undo
/// dropped. A failure is reported ("Ошибка генерации файла комбинаций!") and the list keeps what was
/// produced.
void GenerateCombs(TCombList& combs, bool showStatus, int mode, std::string_view params);

}  // namespace numvex
