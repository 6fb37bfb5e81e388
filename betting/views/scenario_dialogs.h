// The dialogs "Элемент сценария" (one scenario line) and "Фильтр" (one filter element).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "betting/scenario/script_model.h"
#include "stats/framework/statistics_session.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;

namespace numvex {

/// What the filter dialog offers and starts from: the methods of the statistic-type list, the current
/// method and analysis length, the global weights, and which methods have integer values.
struct TFilterChoices {
  std::vector<TMethodEntry> Methods;
  std::string CurrentCode;
  int CurrentLength = 1000;
  TWeights GlobalWeights;
  std::vector<std::string> IntegerCodes;  ///< codes whose values list as integers (rule "LVA")
};

/// "Фильтр": edits one filter element.
class TFormFilter : public QDialog {
  Q_OBJECT
 public:
  TFormFilter(const TFilterChoices& choices, QWidget* parent);
  void Load(const TFilterItem& item);
  /// The element of the controls; none (a message shown, focus moved) when they do not pass the checks.
  bool Check();
  TFilterItem Result() const;
  void accept() override;

  QComboBox* Methods() const { return FMethods; }
  QLineEdit* DrawsText() const { return FDraws; }
  QComboBox* Rule() const { return FRule; }
  QLineEdit* Values() const { return FValues; }
  QCheckBox* MultiSelect() const { return FMulti; }
  QComboBox* StopMode() const { return FStopMode; }
  QCheckBox* Override() const { return FOverride; }
  /// The last refusal shown ("" when none).
  const QString& LastMessage() const { return FLastMessage; }

 private:
  void UpdateWeights();
  void Refuse(const QString& text, QWidget* focus);

  const TFilterChoices& FChoices;
  QComboBox* FMethods;
  QLineEdit* FDraws;
  QComboBox* FSortColumn;
  QComboBox* FDirection;
  QComboBox* FMode;
  QCheckBox* FMulti;
  QComboBox* FRule;
  QLineEdit* FValues;
  QCheckBox* FOverride;
  std::array<QDoubleSpinBox*, 3> FCoefficients;
  QCheckBox* FPercents;
  QCheckBox* FAbsolute;
  QComboBox* FStopMode;
  QSpinBox* FStopValue;
  QString FLastMessage;
};

/// "Элемент сценария": edits one scenario line.
class TFormScript : public QDialog {
  Q_OBJECT
 public:
  TFormScript(const QString& title, int defaultExclude, const TFilterChoices& choices, const TStatList& registry,
              QWidget* parent);
  void Load(const std::string& line);
  /// The line of the controls (JoinLine of the full options form, the filters as typed, the comment).
  std::string Result() const;
  void accept() override;
  /// Opens the filter dialog for field i (0..6) and writes its result back on OK.
  void EditFilter(int i);

  QLineEdit* Comment() const { return FComment; }
  QLineEdit* Filter(int i) const { return FFilters.at(static_cast<std::size_t>(i)); }
  QComboBox* StartList() const { return FStart; }
  QComboBox* Action() const { return FAction; }
  /// Runs the filter dialog (tests answer it themselves).
  std::function<bool(TFormFilter& dialog)> RunFilterDialog;

 protected:
  /// A double click in a filter field edits that field.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const TFilterChoices& FChoices;
  const TStatList& FRegistry;
  QLineEdit* FComment;
  QComboBox* FStart;
  QSpinBox* FExclude;
  QComboBox* FAction;
  QCheckBox* FClear;
  QCheckBox* FNewOnly;
  std::array<QLineEdit*, FiltersPerLine> FFilters;
};

}  // namespace numvex
