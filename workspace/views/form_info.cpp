// The details window.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/views/form_info.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/draw_helpers.h"

namespace numvex {

// The combination and channel size are copied into fields because BuildMatrix reads them again
// every time the column count changes, long after the caller's arguments are gone.
TFormInfo::TFormInfo(QWidget* parent, const TCombRec& comb, int matrixCols, int channelSize,
                     const std::vector<TInfoLine>& lines)
    : QDialog(parent), FComb(comb), FChannelSize(channelSize) {
  setObjectName("TFormInfo");
  setWindowTitle(tr("Подробная информация"));
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* colsRow = new QHBoxLayout;
  FCols = new QSpinBox(this);
  FCols->setObjectName("seCols");
  FCols->setRange(1, BallCount);
  // A column count out of range is clamped: 0 becomes 1 and anything above BallCount becomes
  // BallCount, so the spin box starts at a legal value and BuildMatrix never divides by zero.
  FCols->setValue(std::clamp(matrixCols, 1, BallCount));
  colsRow->addWidget(new QLabel(tr("Количество столбцов:"), this));
  colsRow->addWidget(FCols);
  left->addLayout(colsRow);
  FMatrix = new QTableWidget(this);
  FMatrix->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FMatrix->horizontalHeader()->hide();
  FMatrix->verticalHeader()->hide();
  left->addWidget(FMatrix);
  layout->addLayout(left);
  FProperties = new QTreeWidget(this);
  FProperties->setRootIsDecorated(false);
  FProperties->setHeaderLabels({tr("Свойство"), tr("Значение")});
  FProperties->setColumnWidth(0, 235);
  FProperties->setColumnWidth(1, 120);
  // Each pair becomes one row, the first string as the property and the second as its value, which
  // is centred.
  for (const auto& [property, value] : lines) {
    auto* item = new QTreeWidgetItem(FProperties, {property, value});
    item->setTextAlignment(1, Qt::AlignCenter);
  }
  // Property names are shown in full: the column grows to the longest, and the list with it.
  FProperties->resizeColumnToContents(0);
  // resizeColumnToContents can shrink the column below 235 when all names are short; the max keeps
  // 235 as the floor.
  FProperties->setColumnWidth(0, std::max(235, FProperties->columnWidth(0)));
  // Both columns plus a vertical scroll bar plus the frame on both sides, so neither column is
  // clipped even when the list scrolls.
  FProperties->setMinimumWidth(FProperties->columnWidth(0) + FProperties->columnWidth(1) +
                               FProperties->verticalScrollBar()->sizeHint().width() + 2 * FProperties->frameWidth());
  auto* right = new QVBoxLayout;
  right->addWidget(FProperties);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(tr("Закрыть"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  right->addWidget(buttons);
  layout->addLayout(right, 1);
  // Connected after the initial setValue, so that value does not trigger a build; the explicit
  // call below builds the matrix once.
  connect(FCols, &QSpinBox::valueChanged, this, &TFormInfo::BuildMatrix);
  BuildMatrix();
  resize(720, 420);
}

void TFormInfo::BuildMatrix() {
  const int cols = FCols->value();
  FMatrix->clear();
  FMatrix->setColumnCount(cols);
  // Rows are rounded up so the last partial row fits: with 49 numbers and 10 columns this gives 5
  // rows, the last holding 9 cells.
  FMatrix->setRowCount(CeilDiv(BallCount, cols));
  for (int column = 0; column < cols; ++column) FMatrix->setColumnWidth(column, 26);
  for (int n = 1; n <= BallCount; ++n) {
    auto* item = new QTableWidgetItem;
    item->setBackground(QColor::fromRgb(static_cast<QRgb>(ChannelColor(n, FChannelSize))));
    item->setForeground(Qt::black);
    item->setTextAlignment(Qt::AlignCenter);
    // Every number gets a coloured cell, but only numbers in the combination show their text; the
    // rest stay blank.
    if (CombHasNumber(n, FComb)) item->setText(QString::number(n));
    // Row-major placement from 1-based numbers: with 10 columns, number 12 goes to row 1, column
    // 1.
    FMatrix->setItem((n - 1) / cols, (n - 1) % cols, item);
  }
}

}  // namespace numvex
