// The dialog "Методы шинковки": the three shredding formulas and their digits.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <string>

class QLineEdit;
class QSpinBox;

namespace numvex {

class TStatisticsSession;

/// Shows the formulas and digits it is given; OK hands back what was typed, unchecked (a broken
/// formula gives every draw the value 0).
class TFormShredding : public QDialog {
  Q_OBJECT
 public:
  static constexpr int FormulaCount = 3;

  TFormShredding(QWidget* parent, const std::array<std::string, FormulaCount>& formulas,
                 const std::array<std::uint8_t, FormulaCount>& digits);
  std::array<std::string, FormulaCount> Formulas() const;
  std::array<std::uint8_t, FormulaCount> Digits() const;
  /// edFormula1..3 and edDigits1..3 (i = 0..2).
  QLineEdit* FormulaField(int i) const { return FFormulas.at(static_cast<std::size_t>(i)); }
  QSpinBox* DigitsField(int i) const { return FDigits.at(static_cast<std::size_t>(i)); }

 private:
  std::array<QLineEdit*, FormulaCount> FFormulas{};
  std::array<QSpinBox*, FormulaCount> FDigits{};
};

/// The command "Формулы шинковки": the dialog over the session's formulas; on OK the session takes
/// the new ones (written to the settings file, registry and shredding full-set files rebuilt). False
/// when the dialog was cancelled. An error of the settings file is thrown after the change is made.
bool EditShreddingFormulas(QWidget* parent, TStatisticsSession& session);

}  // namespace numvex
