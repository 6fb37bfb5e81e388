// The selection and stop rules of a filter variant over the texts of one statistics line.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "betting/scenario/script_model.h"
#include "stats/framework/statistics_list.h"

namespace numvex {

/// Whether the line qualifies under the part's selection rule. Threshold rules read the column as an
/// integer or a float (a text that is no number: 0 for "не менее", 65535 for "не более"); list rules
/// compare every listed value for equality. Throws TUserError when the rule's value is not an integer.
bool RowQualifies(const TFilterPart& part, const TStatValues& values);

/// Whether the walk over the table stops before this line: steps taken so far, list size now.
bool StopBeforeRow(const TFilterPart& part, const TStatValues& values, int steps, std::int64_t combCount);

}  // namespace numvex
