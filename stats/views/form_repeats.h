// The repeats analysis window: for each recent draw, how many older draws share 1, 2, 3 … numbers with
// it, as a list and a chart.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QDialog>

#include "stats/analysis/repeats_analysis.h"

class QChartView;
class QHBoxLayout;
class QPushButton;
class QSpinBox;
class QSplitter;
class QTableView;
class QValueAxis;

namespace numvex {

class THost;
class TLayoutSection;

/// The list of a repeats analysis, as the window shows it.
class TRepeatsItemModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  TRepeatsItemModel(const TRepeatsAnalysis& analysis, QObject* parent);
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  /// Tells the view that the analysis holds new lines.
  void Reset();

 private:
  const TRepeatsAnalysis& FAnalysis;
};

/// "Количество повторов в зависимости от тиража": the two lengths, "Рассчитать", the list and the chart
/// below it. The lengths, the column widths and the chart's height are kept in the window's layout
/// section, read on creation and written on destruction.
class TFormRepeats : public QDialog {
  Q_OBJECT
 public:
  /// The layout section "TFormRepeats" outlives the window.
  TFormRepeats(QWidget* parent, THost& host, const TDrawsArray& draws, TLayoutSection& layout);
  ~TFormRepeats() override;

  /// Computes the list and the chart with the lengths of the fields.
  void Calculate();

  const TRepeatsAnalysis& Analysis() const { return FAnalysis; }
  QTableView* List() const { return FList; }
  QChartView* Chart() const { return FChart; }
  QSpinBox* DrawsLength() const { return FDrawsLength; }
  QSpinBox* DrawsDeep() const { return FDrawsDeep; }
  QPushButton* CalculateButton() const { return FCalculate; }

 private:
  QHBoxLayout* CreateFields();
  void CreateList();
  void CreateChart();
  QSpinBox* AddLengthField(const char* name, const QString& caption, const QString& hint);
  void ShowGraph();
  void ReadLayout();
  void WriteLayout();

  THost& FHost;
  const TDrawsArray& FDraws;
  TLayoutSection& FLayout;
  TRepeatsAnalysis FAnalysis;
  TRepeatsItemModel* FModel;
  QSpinBox* FDrawsLength = nullptr;
  QSpinBox* FDrawsDeep = nullptr;
  QPushButton* FCalculate = nullptr;
  QTableView* FList = nullptr;
  QChartView* FChart = nullptr;
  QValueAxis* FAxisX = nullptr;
  QValueAxis* FAxisY = nullptr;
  QSplitter* FSplitter = nullptr;
};

}  // namespace numvex
