// The dialog "Методы шинковки": the three shredding formulas and their digits.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/views/form_shredding.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/shred_formula.h"
#include "stats/framework/statistics_session.h"
#include "support/views/qt_text.h"

namespace numvex {

// Shows one row per shredding formula: a label, a line edit holding the formula text and a spin
// box holding its digit count. The editors are kept in FFormulas and FDigits, so Formulas and
// Digits can read back what was typed after exec returns. EditShreddingFormulas opens it modally
// over the session's configuration. It passes the results to ChangeShredding only when OK was
// pressed.
TFormShredding::TFormShredding(QWidget* parent, const std::array<std::string, FormulaCount>& formulas,
                               const std::array<std::uint8_t, FormulaCount>& digits)
    : QDialog(parent) {
  setObjectName("TFormShredding");
  setWindowTitle(tr("Методы шинковки"));
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  for (int i = 0; i < FormulaCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // Names count from 1, so row i = 0 gives edFormula1, edDigits1 and the label "Формула 1:".
    const QString number = QString::number(i + 1);
    auto* formula = new QLineEdit(ToQt(formulas[at]), this);
    formula->setObjectName("edFormula" + number);
    formula->setToolTip(tr("Используемая формула"));
    formula->setMaxLength(static_cast<int>(ShredFormulaMaxLength));
    auto* count = new QSpinBox(this);
    count->setObjectName("edDigits" + number);
    // setValue clamps a configured digit count outside ShredDigitsMin..ShredDigitsMax into that
    // range.
    count->setRange(ShredDigitsMin, ShredDigitsMax);
    count->setValue(digits[at]);
    count->setToolTip(tr("Количество используемых знаков после запятой"));
    auto* label = new QLabel(tr("Формула %1:").arg(number), this);
    label->setBuddy(formula);
    grid->addWidget(label, i, 0);
    grid->addWidget(formula, i, 1);
    grid->addWidget(count, i, 2);
    FFormulas[at] = formula;
    FDigits[at] = count;
  }
  // Only the formula column takes extra width.
  grid->setColumnStretch(1, 1);
  layout->addLayout(grid);
  auto* variables = new QLabel(tr("Используемые переменные:\n"
                                  "n1, n2, n3, ..., nX - числа текущего тиража\n"
                                  "p1, p2, p3, ..., pX - числа предыдущего тиража"),
                               this);
  variables->setObjectName("lbVariables");
  // Plain text, so the variable list shows exactly as written.
  variables->setTextFormat(Qt::PlainText);
  layout->addWidget(variables);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // Only Cancel gets its own text; OK keeps Qt's label.
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("Отмена"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // The width is fixed at 520, and the height comes from the layout's size hint.
  resize(520, sizeHint().height());
}

std::array<std::string, TFormShredding::FormulaCount> TFormShredding::Formulas() const {
  std::array<std::string, FormulaCount> formulas;
  // Each text is converted back as typed, without any check.
  for (std::size_t i = 0; i < formulas.size(); ++i) formulas[i] = FromQt(FFormulas[i]->text());
  return formulas;
}

std::array<std::uint8_t, TFormShredding::FormulaCount> TFormShredding::Digits() const {
  std::array<std::uint8_t, FormulaCount> digits{};
  // The spin box keeps each value within ShredDigitsMin..ShredDigitsMax before it is cast to
  // uint8_t.
  for (std::size_t i = 0; i < digits.size(); ++i) digits[i] = static_cast<std::uint8_t>(FDigits[i]->value());
  return digits;
}

bool EditShreddingFormulas(QWidget* parent, TStatisticsSession& session) {
  const TStatConfig& config = session.Registry().Config;
  TFormShredding dialog(parent, config.Formulas, config.FormulaDigits);
  // On cancel the session is untouched. On OK all three formulas and digit counts are passed, even
  // if unchanged.
  if (dialog.exec() != QDialog::Accepted) return false;
  session.ChangeShredding(dialog.Formulas(), dialog.Digits());
  return true;
}

}  // namespace numvex
