// Matrix statistics: the numbers laid out row by row in a matrix of MatrixCols columns.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "stats/families/unit_stats.h"

namespace numvex {

/// Columns as units: col(n) = (n − 1) mod MatrixCols + 1, the row the other coordinate. Columns of
/// 0 or less give no unit at all; more than 49 count as 49.
TUnitLayout ColumnLayout(const TConfigData& config);
/// Rows as units: row(n) = (n − 1) div MatrixCols + 1, the column the other coordinate.
TUnitLayout RowLayout(const TConfigData& config);

/// COLS, ROWS, COLV, ROWV, COLN, ROWN, COLM, ROWM, COLA, ROWA, COLC, ROWC.
std::span<const TStatClass> MatrixClasses();
/// KFM2..KFM4, KFS2..KFS4, KRM2..KRM4, KRS2..KRS4 (registered after the channel combinations).
std::span<const TStatClass> MatrixCombinationClasses();
/// COL1..COLk and ROW1..ROWk (registered after the channel numbers CHN1..CHNk).
std::span<const TStatClass> MatrixNumberClasses();

}  // namespace numvex
