// Matrix statistics: the numbers laid out row by row in a matrix of MatrixCols columns.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/families/NvF_Mtxs.h"

#include <algorithm>

#include "core/draw_helpers.h"
#include "support/translation.h"

namespace numvex {

namespace {

// Every class in the three tables below is filed under this one group, and every one of them takes
// its matrix layout from MatrixCols.
constexpr TStatGroup MatrixGroup = TStatGroup::Matrix;

/// Units by unitOf, the other coordinate by otherOf, for the columns of the configuration.
TUnitLayout MatrixLayout(const TConfigData& config, bool byColumns) {
  // A MatrixCols setting outside 0..BallCount is pulled into that range before anything is laid
  // out, so the same number of columns drives the row count, the unit indices and the prefill
  // bounds.
  const int cols = std::clamp(config.MatrixCols, 0, BallCount);
  const int rows = MatrixRows(0, BallCount, cols);
  // The one function serves both directions: for columns the units are the columns and each can
  // hold as many numbers as there are rows; for rows it is the other way round.
  const int units = byColumns ? cols : rows;
  const int capacity = byColumns ? rows : cols;
  TUnitLayout layout;
  // Each lottery number 1..BallCount gets its unit and its other coordinate, indexed by the number
  // itself, so a draw's numbers can look up their unit directly without subtracting one.
  for (int n = 1; n <= BallCount; ++n) {
    const auto at = static_cast<std::size_t>(n);
    const int col = MatrixColOf(n, cols);
    const int row = MatrixRowOf(n, cols);
    // Only the meaning of the two arrays swaps with byColumns; the column and row of a number come
    // from the same MatrixColOf and MatrixRowOf calls either way.
    layout.UnitOf[at] = static_cast<std::uint8_t>(byColumns ? col : row);
    layout.OtherOf[at] = static_cast<std::uint8_t>(byColumns ? row : col);
  }
  // Units are listed as 1..units in order, so the unit ids a statistic walks through start at 1,
  // and with zero columns this list stays empty.
  for (int u = 1; u <= units; ++u) layout.Units.push_back(static_cast<std::uint8_t>(u));
  // A single unit can hold no more numbers than its capacity and no more than the six numbers of a
  // draw, so the per-unit value rows are prefilled up to the smaller of the two; with 10 columns
  // and a capacity of 5 rows that is 5.
  layout.ValuesPrefillHi = std::min(capacity, DrawSize);
  // The count of non-empty units is bounded both by how many units exist and by the six numbers of
  // a draw; with 10 columns it is min(10, 6) = 6, with 4 columns it is 4.
  layout.CountPrefillHi = std::min(units, DrawSize);
  // Unlike ValuesPrefillHi, this bound is not capped at DrawSize but uses the full capacity of a
  // unit.
  layout.UnitCountPrefillHi = capacity;
  // One bit per unit, so a mask of the units a draw touches needs exactly units bits, for example
  // 10 bits for 10 columns.
  layout.MaskWidth = units;
  return layout;
}

// Each call builds the whole layout again from the current configuration, so the parameters
// offered for COLx and ROWx follow the MatrixCols value at the moment they are asked for.
TParamRange ColumnParams(const TConfigData& config) { return UnitRange(ColumnLayout(config)); }
TParamRange RowParams(const TConfigData& config) { return UnitRange(RowLayout(config)); }

// clang-format off
constexpr TStatClass MatrixTable[] = {
    {.CodeFormat = "COLS", .CaptionFormat = TranslatableText("numvex::TStatClass", "Столбцы матрицы (не пустые)"), .Group = MatrixGroup, .Flags = FlagN,
     .Config = UsesMatrixCols, .Create = New<TstUnits<&ColumnLayout>>},
    {.CodeFormat = "ROWS", .CaptionFormat = TranslatableText("numvex::TStatClass", "Строки матрицы (не пустые)"), .Group = MatrixGroup, .Flags = FlagN,
     .Config = UsesMatrixCols, .Create = New<TstUnits<&RowLayout>>},
    {.CodeFormat = "COLV", .CaptionFormat = TranslatableText("numvex::TStatClass", "Количество чисел в столбце матрицы"), .Group = MatrixGroup, .Flags = FlagN,
     .Config = UsesMatrixCols, .IsNumeric = false, .Create = New<TstUnitValues<&ColumnLayout>>},
    {.CodeFormat = "ROWV", .CaptionFormat = TranslatableText("numvex::TStatClass", "Количество чисел в строке матрицы"), .Group = MatrixGroup, .Flags = FlagN,
     .Config = UsesMatrixCols, .IsNumeric = false, .Create = New<TstUnitValues<&RowLayout>>},
    {.CodeFormat = "COLN", .CaptionFormat = TranslatableText("numvex::TStatClass", "Количество не пустых столбцов в матрице"), .Group = MatrixGroup,
     .Flags = FlagN, .Config = UsesMatrixCols, .Create = New<TstUnitCount<&ColumnLayout>>},
    {.CodeFormat = "ROWN", .CaptionFormat = TranslatableText("numvex::TStatClass", "Количество не пустых строк в матрице"), .Group = MatrixGroup,
     .Flags = FlagN, .Config = UsesMatrixCols, .Create = New<TstUnitCount<&RowLayout>>},
    {.CodeFormat = "COLM", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сочетания столбцов матрицы"), .Group = MatrixGroup, .Flags = FlagN,
     .Config = UsesMatrixCols, .Create = New<TstUnitMask<&ColumnLayout>>},
    {.CodeFormat = "ROWM", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сочетания строк матрицы"), .Group = MatrixGroup, .Flags = FlagN,
     .Config = UsesMatrixCols, .Create = New<TstUnitMask<&RowLayout>>},
    {.CodeFormat = "COLA", .CaptionFormat = TranslatableText("numvex::TStatClass", "Столбцы матрицы со смежными числами"), .Group = MatrixGroup, .Flags = FlagN,
     .Config = UsesMatrixCols, .Create = New<TstAdjacent<&ColumnLayout>>},
    {.CodeFormat = "ROWA", .CaptionFormat = TranslatableText("numvex::TStatClass", "Строки матрицы со смежными числами"), .Group = MatrixGroup, .Flags = FlagN,
     .Config = UsesMatrixCols, .Create = New<TstAdjacent<&RowLayout>>},
    {.CodeFormat = "COLC", .CaptionFormat = TranslatableText("numvex::TStatClass", "Количество столбцов матрицы со смежными числами"), .Group = MatrixGroup,
     .Flags = FlagN, .Config = UsesMatrixCols, .Create = New<TstAdjacentCount<&ColumnLayout>>},
    {.CodeFormat = "ROWC", .CaptionFormat = TranslatableText("numvex::TStatClass", "Количество строк матрицы со смежными числами"), .Group = MatrixGroup,
     .Flags = FlagN, .Config = UsesMatrixCols, .Create = New<TstAdjacentCount<&RowLayout>>},
};
// clang-format on

// clang-format off
constexpr TStatClass MatrixCombinationTable[] = {
    {.CodeFormat = "KFM2", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сочетания из 2 столбцов по всем числам тиража"), .Group = MatrixGroup,
     .Flags = FlagS, .Config = UsesMatrixCols, .IsNumeric = false, .Create = New<TstUnitMix<&ColumnLayout, 2>>},
    {.CodeFormat = "KFM3", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сочетания из 3 столбцов по всем числам тиража"), .Group = MatrixGroup,
     .Flags = FlagS, .Config = UsesMatrixCols, .IsNumeric = false, .Create = New<TstUnitMix<&ColumnLayout, 3>>},
    {.CodeFormat = "KFM4", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сочетания из 4 столбцов по всем числам тиража"), .Group = MatrixGroup,
     .Flags = FlagS, .Config = UsesMatrixCols, .IsNumeric = false, .Create = New<TstUnitMix<&ColumnLayout, 4>>},
    {.CodeFormat = "KFS2", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сочетания из 2 столбцов по соседним числам"), .Group = MatrixGroup,
     .Flags = FlagS, .Config = UsesMatrixCols, .IsNumeric = false, .Create = New<TstUnitRun<&ColumnLayout, 2>>},
    {.CodeFormat = "KFS3", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сочетания из 3 столбцов по соседним числам"), .Group = MatrixGroup,
     .Flags = FlagS, .Config = UsesMatrixCols, .IsNumeric = false, .Create = New<TstUnitRun<&ColumnLayout, 3>>},
    {.CodeFormat = "KFS4", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сочетания из 4 столбцов по соседним числам"), .Group = MatrixGroup,
     .Flags = FlagS, .Config = UsesMatrixCols, .IsNumeric = false, .Create = New<TstUnitRun<&ColumnLayout, 4>>},
    {.CodeFormat = "KRM2", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сочетания из 2 строк по всем числам тиража"), .Group = MatrixGroup,
     .Flags = FlagS, .Config = UsesMatrixCols, .IsNumeric = false, .Create = New<TstUnitMix<&RowLayout, 2>>},
    {.CodeFormat = "KRM3", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сочетания из 3 строк по всем числам тиража"), .Group = MatrixGroup,
     .Flags = FlagS, .Config = UsesMatrixCols, .IsNumeric = false, .Create = New<TstUnitMix<&RowLayout, 3>>},
    {.CodeFormat = "KRM4", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сочетания из 4 строк по всем числам тиража"), .Group = MatrixGroup,
     .Flags = FlagS, .Config = UsesMatrixCols, .IsNumeric = false, .Create = New<TstUnitMix<&RowLayout, 4>>},
    {.CodeFormat = "KRS2", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сочетания из 2 строк по соседним числам"), .Group = MatrixGroup,
     .Flags = FlagS, .Config = UsesMatrixCols, .IsNumeric = false, .Create = New<TstUnitRun<&RowLayout, 2>>},
    {.CodeFormat = "KRS3", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сочетания из 3 строк по соседним числам"), .Group = MatrixGroup,
     .Flags = FlagS, .Config = UsesMatrixCols, .IsNumeric = false, .Create = New<TstUnitRun<&RowLayout, 3>>},
    {.CodeFormat = "KRS4", .CaptionFormat = TranslatableText("numvex::TStatClass", "Сочетания из 4 строк по соседним числам"), .Group = MatrixGroup,
     .Flags = FlagS, .Config = UsesMatrixCols, .IsNumeric = false, .Create = New<TstUnitRun<&RowLayout, 4>>},
};
// clang-format on

// clang-format off
constexpr TStatClass MatrixNumberTable[] = {
    {.CodeFormat = "COL%d", .CaptionFormat = TranslatableText("numvex::TStatClass", "Количество чисел в %0:d столбце матрицы"), .HelpCode = "COLx",
     .Group = MatrixGroup, .Flags = FlagN, .Config = UsesMatrixCols, .HasParam = true, .ParamsOf = &ColumnParams,
     .Create = New<TstInUnitCount<&ColumnLayout>>},
    {.CodeFormat = "ROW%d", .CaptionFormat = TranslatableText("numvex::TStatClass", "Количество чисел в %0:d строке матрицы"), .HelpCode = "ROWx",
     .Group = MatrixGroup, .Flags = FlagN, .Config = UsesMatrixCols, .HasParam = true, .ParamsOf = &RowParams,
     .Create = New<TstInUnitCount<&RowLayout>>},
};
// clang-format on

}  // namespace

// Both layouts share MatrixLayout and differ only in the byColumns flag; the tables above pass
// these two functions as template arguments, so every matrix statistic gets its layout through one
// of them.
TUnitLayout ColumnLayout(const TConfigData& config) { return MatrixLayout(config, true); }
TUnitLayout RowLayout(const TConfigData& config) { return MatrixLayout(config, false); }

// The three spans expose the tables as they stand: twelve per-unit classes, twelve combination
// classes (mixes and runs of 2 to 4 columns or rows) and the two parameterised COLx and ROWx
// classes.
std::span<const TStatClass> MatrixClasses() { return MatrixTable; }
std::span<const TStatClass> MatrixCombinationClasses() { return MatrixCombinationTable; }
std::span<const TStatClass> MatrixNumberClasses() { return MatrixNumberTable; }

}  // namespace numvex
