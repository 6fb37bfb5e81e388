// The dialog "Параметры системы": stake price and prizes, weight coefficients, matrix, segments, channels.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>

#include "core/NumvexUtils.h"

class QCheckBox;
class QDoubleSpinBox;
class QSpinBox;
class QTableWidget;

namespace numvex {

class THost;
class TStatisticsSession;
class TWorkspace;

/// Works on a copy of the configuration record; Config() reads the controls into it.
class TFormConfig : public QDialog {
  Q_OBJECT
 public:
  TFormConfig(QWidget* parent, THost& host, const TConfigData& config);
  /// The copy with what the controls hold.
  TConfigData Config() const;

  QDoubleSpinBox* CostField() const { return FCost; }
  QTableWidget* ProfitsGrid() const { return FProfits; }
  QDoubleSpinBox* WeightField(int i) const { return FWeights.at(static_cast<std::size_t>(i)); }
  QCheckBox* PercentsBox() const { return FPercents; }
  QCheckBox* AbsValuesBox() const { return FAbsValues; }
  QSpinBox* MatrixColsField() const { return FMatrixCols; }
  QSpinBox* MatrixRowsField() const { return FMatrixRows; }
  QTableWidget* SegmentsGrid() const { return FSegments; }
  QSpinBox* ChannelSizeField() const { return FChannelSize; }

 private:
  QWidget* CreateStakesColumn();
  QWidget* CreateMatrixColumn();
  void FillProfits();
  std::vector<TProfitRule> ReadProfits() const;
  /// The segments of the grid in number order; an empty or unreadable cell counts as 1.
  std::array<std::uint8_t, BallCount> ReadSegments() const;
  /// Lays the grid out for the column count and writes the segments into it in number order.
  void ShowSegments(const std::array<std::uint8_t, BallCount>& segments);
  void ColumnsChanged();
  /// A finished segment edit that is no segment 1..9: the message, and the cell becomes "1".
  void CheckSegmentCell(int row, int col);

  THost& FHost;
  TConfigData FConfig;
  QDoubleSpinBox* FCost = nullptr;
  QSpinBox* FMaxStake = nullptr;
  QTableWidget* FProfits = nullptr;
  std::array<QDoubleSpinBox*, 3> FWeights{};
  /// What the weight fields showed at first: an untouched field keeps the stored value whole.
  std::array<double, 3> FShownWeights{};
  QCheckBox* FPercents = nullptr;
  QCheckBox* FAbsValues = nullptr;
  QSpinBox* FMatrixCols = nullptr;
  QSpinBox* FMatrixRows = nullptr;
  QTableWidget* FSegments = nullptr;
  QSpinBox* FChannelSize = nullptr;
  bool FFillingSegments = false;
};

/// "Параметры": the dialog over the registry's configuration; on OK the new record is applied
/// (settings file, registry, full-set files, list colours). False when the dialog was cancelled. An
/// error of the settings file is thrown after the change is made.
bool EditConfiguration(QWidget* parent, TWorkspace& workspace, TStatisticsSession& session);

}  // namespace numvex
