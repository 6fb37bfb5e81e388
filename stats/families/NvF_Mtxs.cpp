// Matrix statistics: the numbers laid out row by row in a matrix of MatrixCols columns.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/families/NvF_Mtxs.h"

#include <algorithm>

#include "core/draw_helpers.h"

namespace numvex {

namespace {

constexpr std::uint8_t MatrixGroup = 4;

/// Units by unitOf, the other coordinate by otherOf, for the columns of the configuration.
TUnitLayout MatrixLayout(const TConfigData& config, bool byColumns) {
  const int cols = std::clamp(config.MatrixCols, 0, BallCount);
  const int rows = MatrixRows(0, BallCount, cols);
  const int units = byColumns ? cols : rows;
  const int capacity = byColumns ? rows : cols;
  TUnitLayout layout;
  for (int n = 1; n <= BallCount; ++n) {
    const auto at = static_cast<std::size_t>(n);
    const int col = MatrixColOf(n, cols);
    const int row = MatrixRowOf(n, cols);
    layout.UnitOf[at] = static_cast<std::uint8_t>(byColumns ? col : row);
    layout.OtherOf[at] = static_cast<std::uint8_t>(byColumns ? row : col);
  }
  for (int u = 1; u <= units; ++u) layout.Units.push_back(static_cast<std::uint8_t>(u));
  layout.ValuesPrefillHi = std::min(capacity, DrawSize);
  layout.CountPrefillHi = std::min(units, DrawSize);
  layout.UnitCountPrefillHi = capacity;
  layout.MaskWidth = units;
  return layout;
}

TParamRange ColumnParams(const TConfigData& config) { return UnitRange(ColumnLayout(config)); }
TParamRange RowParams(const TConfigData& config) { return UnitRange(RowLayout(config)); }

template <TUnitMember Member, int Width = 0>
constexpr TStatFactory Columns = &NewUnitStat<Member, &ColumnLayout, Width>;
template <TUnitMember Member, int Width = 0>
constexpr TStatFactory Rows = &NewUnitStat<Member, &RowLayout, Width>;

// clang-format off
constexpr TStatClass MatrixTable[] = {
    {.CodeFormat = "COLS", .CaptionFormat = "Столбцы матрицы (не пустые)", .Group = MatrixGroup, .Flags = FlagN,
     .Create = Columns<TUnitMember::Units>},
    {.CodeFormat = "ROWS", .CaptionFormat = "Строки матрицы (не пустые)", .Group = MatrixGroup, .Flags = FlagN,
     .Create = Rows<TUnitMember::Units>},
    {.CodeFormat = "COLV", .CaptionFormat = "Количество чисел в столбце матрицы", .Group = MatrixGroup,
     .Flags = FlagN, .IsNumeric = false, .Create = Columns<TUnitMember::Values>},
    {.CodeFormat = "ROWV", .CaptionFormat = "Количество чисел в строке матрицы", .Group = MatrixGroup,
     .Flags = FlagN, .IsNumeric = false, .Create = Rows<TUnitMember::Values>},
    {.CodeFormat = "COLN", .CaptionFormat = "Количество не пустых столбцов в матрице", .Group = MatrixGroup,
     .Flags = FlagN, .HasGraph = true, .Create = Columns<TUnitMember::Count>},
    {.CodeFormat = "ROWN", .CaptionFormat = "Количество не пустых строк в матрице", .Group = MatrixGroup,
     .Flags = FlagN, .HasGraph = true, .Create = Rows<TUnitMember::Count>},
    {.CodeFormat = "COLM", .CaptionFormat = "Сочетания столбцов матрицы", .Group = MatrixGroup, .Flags = FlagN,
     .Create = Columns<TUnitMember::Mask>},
    {.CodeFormat = "ROWM", .CaptionFormat = "Сочетания строк матрицы", .Group = MatrixGroup, .Flags = FlagN,
     .Create = Rows<TUnitMember::Mask>},
    {.CodeFormat = "COLA", .CaptionFormat = "Столбцы матрицы со смежными числами", .Group = MatrixGroup,
     .Flags = FlagN, .Create = Columns<TUnitMember::Adjacent>},
    {.CodeFormat = "ROWA", .CaptionFormat = "Строки матрицы со смежными числами", .Group = MatrixGroup,
     .Flags = FlagN, .Create = Rows<TUnitMember::Adjacent>},
    {.CodeFormat = "COLC", .CaptionFormat = "Количество столбцов матрицы со смежными числами", .Group = MatrixGroup,
     .Flags = FlagN, .HasGraph = true, .Create = Columns<TUnitMember::AdjacentCount>},
    {.CodeFormat = "ROWC", .CaptionFormat = "Количество строк матрицы со смежными числами", .Group = MatrixGroup,
     .Flags = FlagN, .HasGraph = true, .Create = Rows<TUnitMember::AdjacentCount>},
};
// clang-format on

// clang-format off
constexpr TStatClass MatrixCombinationTable[] = {
    {.CodeFormat = "KFM2", .CaptionFormat = "Сочетания из 2 столбцов по всем числам тиража", .Group = MatrixGroup,
     .Flags = FlagS, .IsNumeric = false, .Create = Columns<TUnitMember::Mix, 2>},
    {.CodeFormat = "KFM3", .CaptionFormat = "Сочетания из 3 столбцов по всем числам тиража", .Group = MatrixGroup,
     .Flags = FlagS, .IsNumeric = false, .Create = Columns<TUnitMember::Mix, 3>},
    {.CodeFormat = "KFM4", .CaptionFormat = "Сочетания из 4 столбцов по всем числам тиража", .Group = MatrixGroup,
     .Flags = FlagS, .IsNumeric = false, .Create = Columns<TUnitMember::Mix, 4>},
    {.CodeFormat = "KFS2", .CaptionFormat = "Сочетания из 2 столбцов по соседним числам", .Group = MatrixGroup,
     .Flags = FlagS, .IsNumeric = false, .Create = Columns<TUnitMember::Run, 2>},
    {.CodeFormat = "KFS3", .CaptionFormat = "Сочетания из 3 столбцов по соседним числам", .Group = MatrixGroup,
     .Flags = FlagS, .IsNumeric = false, .Create = Columns<TUnitMember::Run, 3>},
    {.CodeFormat = "KFS4", .CaptionFormat = "Сочетания из 4 столбцов по соседним числам", .Group = MatrixGroup,
     .Flags = FlagS, .IsNumeric = false, .Create = Columns<TUnitMember::Run, 4>},
    {.CodeFormat = "KRM2", .CaptionFormat = "Сочетания из 2 строк по всем числам тиража", .Group = MatrixGroup,
     .Flags = FlagS, .IsNumeric = false, .Create = Rows<TUnitMember::Mix, 2>},
    {.CodeFormat = "KRM3", .CaptionFormat = "Сочетания из 3 строк по всем числам тиража", .Group = MatrixGroup,
     .Flags = FlagS, .IsNumeric = false, .Create = Rows<TUnitMember::Mix, 3>},
    {.CodeFormat = "KRM4", .CaptionFormat = "Сочетания из 4 строк по всем числам тиража", .Group = MatrixGroup,
     .Flags = FlagS, .IsNumeric = false, .Create = Rows<TUnitMember::Mix, 4>},
    {.CodeFormat = "KRS2", .CaptionFormat = "Сочетания из 2 строк по соседним числам", .Group = MatrixGroup,
     .Flags = FlagS, .IsNumeric = false, .Create = Rows<TUnitMember::Run, 2>},
    {.CodeFormat = "KRS3", .CaptionFormat = "Сочетания из 3 строк по соседним числам", .Group = MatrixGroup,
     .Flags = FlagS, .IsNumeric = false, .Create = Rows<TUnitMember::Run, 3>},
    {.CodeFormat = "KRS4", .CaptionFormat = "Сочетания из 4 строк по соседним числам", .Group = MatrixGroup,
     .Flags = FlagS, .IsNumeric = false, .Create = Rows<TUnitMember::Run, 4>},
};
// clang-format on

// clang-format off
constexpr TStatClass MatrixNumberTable[] = {
    {.CodeFormat = "COL%d", .CaptionFormat = "Количество чисел в %0:d столбце матрицы", .HelpCode = "COLx",
     .Group = MatrixGroup, .Flags = FlagN, .HasGraph = true, .HasParam = true, .ParamsOf = &ColumnParams,
     .Create = Columns<TUnitMember::UnitCount>},
    {.CodeFormat = "ROW%d", .CaptionFormat = "Количество чисел в %0:d строке матрицы", .HelpCode = "ROWx",
     .Group = MatrixGroup, .Flags = FlagN, .HasGraph = true, .HasParam = true, .ParamsOf = &RowParams,
     .Create = Rows<TUnitMember::UnitCount>},
};
// clang-format on

}  // namespace

TUnitLayout ColumnLayout(const TConfigData& config) { return MatrixLayout(config, true); }
TUnitLayout RowLayout(const TConfigData& config) { return MatrixLayout(config, false); }

std::span<const TStatClass> MatrixClasses() { return MatrixTable; }
std::span<const TStatClass> MatrixCombinationClasses() { return MatrixCombinationTable; }
std::span<const TStatClass> MatrixNumberClasses() { return MatrixNumberTable; }

}  // namespace numvex
