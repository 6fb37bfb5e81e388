// The details window of a draw or a combination: the number matrix and the values of the graph
// methods.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <utility>
#include <vector>

#include "core/NumvexUtils.h"

class QSpinBox;
class QTableWidget;
class QTreeWidget;

namespace numvex {

/// One line of the property list.
using TInfoLine = std::pair<QString, QString>;

class TFormInfo : public QDialog {
  Q_OBJECT
 public:
  TFormInfo(QWidget* parent, const TCombRec& comb, int matrixCols, int channelSize,
            const std::vector<TInfoLine>& lines);
  QTableWidget* Matrix() const { return FMatrix; }
  QTreeWidget* Properties() const { return FProperties; }
  QSpinBox* ColumnsField() const { return FCols; }

 private:
  void BuildMatrix();

  TCombRec FComb;
  int FChannelSize;
  QSpinBox* FCols;
  QTableWidget* FMatrix;
  QTreeWidget* FProperties;
};

}  // namespace numvex
