// The draw dialog: number, the six numbers with the extra number, date and time of a draw.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "core/NumvexUtils.h"

class QDateEdit;
class QLineEdit;
class QSpinBox;
class QTimeEdit;

namespace numvex {

class THost;

class TFormDraw : public QDialog {
  Q_OBJECT
 public:
  TFormDraw(QWidget* parent, THost& host, const QString& caption, const TDrawRec& draw);
  /// The draw as entered (valid after the dialog was accepted).
  const TDrawRec& Draw() const { return FDraw; }
  QLineEdit* DataField() const { return FData; }
  QSpinBox* NumberField() const { return FNumber; }
  QDateEdit* DateField() const { return FDate; }

  void accept() override;

 private:
  THost& FHost;
  TDrawRec FDraw;
  QSpinBox* FNumber;
  QLineEdit* FData;
  QDateEdit* FDate;
  QTimeEdit* FTime;
};

}  // namespace numvex
