// What the configuration dialog shows and reads back: the prize grid, the segment grid and its cells.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/NumvexUtils.h"
#include "stats/framework/NumvexFilters.h"

namespace numvex {

class TStatisticsSession;
class TWorkspace;

/// The prize grid has a row for every match count a stake can reach.
constexpr int ProfitGridRows = DrawSize + 1;

/// One row of the prize grid as shown: the match count ("Совпадений") and the prize ("Сумма выигрыша").
struct TProfitRowText {
  std::string Key;
  std::string Value;
};

/// Row k holds the match count k and the prize of the first rule for k matches (the one a checked
/// stake gets), "0,00" when there is none, so a table stored in any order shows each prize beside its
/// own match count.
std::vector<TProfitRowText> ProfitGridTexts(const std::vector<TProfitRule>& profits);
/// One rule per row, the row giving the match count; a prize that is not a number reads as 0. Rules
/// of the old table for more matches than the grid shows are kept after the rows.
std::vector<TProfitRule> ReadProfitGrid(const std::vector<TProfitRowText>& rows,
                                        const std::vector<TProfitRule>& before);

/// A number as the dialog shows it: "," or "." before the decimals, spaces between the thousands;
/// none when the text is not a number.
std::optional<long double> ReadShownNumber(std::string_view text);
/// A money amount typed in the dialog, × 10 000 rounded; 0 when the text is not a number.
TMoney ReadShownMoney(std::string_view text);

/// Keys the prize grid takes: control characters, digits and the decimal separator.
bool ProfitKeyAccepted(char32_t key);
/// Keys the segment grid takes: control characters and digits.
bool SegmentKeyAccepted(char32_t key);

/// The message for a finished segment cell edit, none when the text is empty or a segment 1..9.
std::optional<std::string> SegmentCellProblem(std::string_view text);
/// A segment cell read back: an empty, unreadable or out-of-range cell counts as 1.
std::uint8_t ReadSegmentCell(std::string_view text);

/// OK of the configuration dialog: the session takes the record (settings file, registry, full-set
/// files of the changed groups) and the lists colour their channels by the new width, also when the
/// settings file could not be written (that error is thrown afterwards). Returns the changed groups.
TGroupSet ApplyConfig(TWorkspace& workspace, TStatisticsSession& session, const TConfigData& data);

}  // namespace numvex
