// What the stake dialogs and numvex-cli read from the user: the numbers of a stake and its comment.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/NumvexUtils.h"

namespace numvex {

/// The messages of a refused entry.
constexpr const char* BadStakeNumbersMessage = "Введена некорректная комбинация!";
constexpr const char* MissingCommentMessage = "Необходимо ввести комментарий!";
/// The longest comment the dialogs take.
constexpr int StakeCommentMaxLength = 64;

/// The items of a numbers text, split at ";" and ",", trimmed.
std::vector<std::string> StakeNumberItems(std::string_view text);
/// The sum the dialog shows beside the numbers: an item that is not an integer counts 0.
long long StakeNumbersSum(std::string_view text);
/// Exactly six items, each an integer 1..49, all different: the numbers ascending. None otherwise.
std::optional<TNumberSet> ParseStakeNumbers(std::string_view text);

}  // namespace numvex
