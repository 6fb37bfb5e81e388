// Reduction steps and look-ups of the combination list that involve the archive or a selection.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "core/NumvexUtils.h"

namespace numvex {

class TCombList;
class TDrawsArchive;
class TRowSelection;

/// Name of the applied-filters row of the exclusion of past draws.
constexpr const char* LastDrawsLogName = "Последние тиражи";
/// Name of the applied-filters row of the deletion of selected rows.
constexpr const char* SelectedCombsLogName = "Выделенные комбинации";
/// At most this many draws are listed by the search of a combination in the archive.
constexpr int FindInDrawsLimit = 26;

/// Removes the combinations equal (in any order) to one of the last n draws counted back from the
/// newest considered draw. Follows the reduction protocol, with progress in 1 % steps.
void ExcludeLastDraws(TCombList& combs, const TDrawsArchive& archive, int n);

/// Removes the selected rows (reduction protocol); the selection is cleared.
void DeleteSelectedCombs(TCombList& combs, TRowSelection& selection);

/// Descriptions of the draws, newest first, that have the six numbers of comb in any order;
/// at most FindInDrawsLimit lines. The whole archive is searched, whatever the offset.
std::vector<std::string> FindCombInDraws(const TDrawsArray& draws, const TCombRec& comb);

/// The text of the information box that reports the search.
std::string FindInDrawsMessage(const std::vector<std::string>& lines);

}  // namespace numvex
