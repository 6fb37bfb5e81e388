// The dialogs "Элемент сценария" and "Фильтр".
// SPDX-License-Identifier: GPL-3.0-or-later
#include "betting/views/scenario_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "core/draw_helpers.h"
#include "support/translation.h"
#include "support/views/qt_text.h"

namespace numvex {

namespace {

const char* const ListHint = QT_TRANSLATE_NOOP(
    "numvex::TFormFilter",
    "\r\n\r\nДопустимые форматы:\r\n1 - одно значение\r\n1, 2, 3 - список значений через запятую\r\n1-10;2 - "
    "нижняя и верхняя граница диапазона; шаг изменения");

QDialogButtonBox* OkCancel(QDialog* dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

/// Only digits, ",", ";" and "-" may be typed into the list fields.
void ListField(QLineEdit* edit) {
  // The validator belongs to the edit and goes with it. The pattern only limits which characters
  // can be typed, spaces included. Whether the text forms a value, a comma list or a range with a
  // step is decided later by ParseValueList in Check.
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,; -]*")), edit));
}

// The argument is a row of FRule, which lists SelectRules in order. Only rows 19 to 21 let a
// filter carry its own weight coefficients. For example, row 20 enables the override box and row
// 18 disables it.
bool IsWeightRule(int rule) { return rule >= 19 && rule <= 21; }

}  // namespace

// ---- "Фильтр" -------------------------------------------------------------------------------------

TFormFilter::TFormFilter(const TFilterChoices& choices, QWidget* parent) : QDialog(parent), FChoices(choices) {
  setObjectName("TFormFilter");
  setWindowTitle(tr("Фильтр"));
  auto* form = new QFormLayout;
  // Each entry keeps the method code as its item data. findData on a code therefore selects the
  // matching entry, and Result reads the code back from currentData whatever name is displayed.
  FMethods = new QComboBox(this);
  for (const TMethodEntry& entry : choices.Methods) FMethods->addItem(ToQt(entry.Name), ToQt(entry.Code));
  form->addRow(tr("Тип фильтра:"), FMethods);
  FDraws = new QLineEdit(this);
  ListField(FDraws);
  FDraws->setToolTip(tr("Количество тиражей для расчета статистики") + tr(ListHint));
  form->addRow(tr("Количество тиражей:"), FDraws);
  FSortColumn = new QComboBox(this);
  // The captions are translated in the "numvex" context. Result stores only the row index as
  // SortColumn, so this order must follow the statistics columns.
  for (const char* caption : TStatisticsList::ColumnCaptions())
    FSortColumn->addItem(ToQt(TranslateText("numvex", caption)));
  form->addRow(tr("Сортировать по столбцу:"), FSortColumn);
  FDirection = new QComboBox(this);
  // Row 0 means top-down and row 1 bottom-up. Load and Result map BottomUp to and from row 1.
  FDirection->addItems({tr("Сверху-вниз"), tr("Снизу-вверх")});
  form->addRow(tr("Направление:"), FDirection);
  FMode = new QComboBox(this);
  // Row 1 stores KeepSelected as true and row 0 as false. Load and Result rely on this order.
  FMode->addItems({tr("Удалить выделенные"), tr("Оставить выделенные")});
  form->addRow(tr("Режим фильтра:"), FMode);
  FMulti = new QCheckBox(tr("Использовать режим одновременного выделения нескольких значений в списке"), this);
  form->addRow(FMulti);
  FRule = new QComboBox(this);
  // The row index is stored as SelectMode. IsWeightRule, Check and ValueSelectMode all compare
  // against that same index, so the combo order must stay that of SelectRules.
  for (const TSelectRule& rule : SelectRules) FRule->addItem(ToQt(TranslateText("numvex", rule.Caption)));
  form->addRow(tr("Режим выделения значений в списке статистики:"), FRule);
  FValues = new QLineEdit(this);
  ListField(FValues);
  FValues->setToolTip(tr("Учитываемые значения глубины") + tr(ListHint));
  form->addRow(tr("Значения:"), FValues);

  auto* weights = new QGroupBox(tr(" Коэффициенты для расчета значений \"Вес\" "), this);
  auto* weightForm = new QFormLayout(weights);
  FOverride = new QCheckBox(tr("Использовать приведенные ниже коэффициенты для расчета значений \"Вес\""), this);
  weightForm->addRow(FOverride);
  // QT_TR_NOOP only marks the captions, and tr(labels[i]) translates them in the loop. The labels
  // pair with FCoefficients by index: Count, Deviation, Level.
  const char* const labels[] = {QT_TR_NOOP("Количество:"), QT_TR_NOOP("Отклонение:"), QT_TR_NOOP("Глубина:")};
  for (std::size_t i = 0; i < FCoefficients.size(); ++i) {
    FCoefficients[i] = new QDoubleSpinBox(weights);
    FCoefficients[i]->setDecimals(3);
    // A spin box clamps any value outside its range. Stored weights within plus or minus 1e9 load
    // unchanged, shown to three decimals.
    FCoefficients[i]->setRange(-1e9, 1e9);
    weightForm->addRow(tr(labels[i]), FCoefficients[i]);
  }
  FPercents = new QCheckBox(tr("Использовать значения в %"), weights);
  FAbsolute = new QCheckBox(tr("Использовать абсолютные значения"), weights);
  weightForm->addRow(FPercents);
  weightForm->addRow(FAbsolute);

  auto* stop = new QFormLayout;
  FStopMode = new QComboBox(this);
  // Result casts the row to TStopMode and Load casts back. StopRules must therefore list the modes
  // in enum order.
  for (const TStopRule& rule : StopRules) FStopMode->addItem(ToQt(TranslateText("numvex", rule.Caption)));
  stop->addRow(tr("Остановка по:"), FStopMode);
  FStopValue = new QSpinBox(this);
  // The minimum is 1. Load also raises a stored StopValue of 0 or below to 1.
  FStopValue->setRange(1, 2147483647);
  stop->addRow(tr("Значение:"), FStopValue);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(weights);
  layout->addLayout(stop);
  layout->addWidget(OkCancel(this));

  // Defaults: the main window's method and length, sort column 1, the global weights.
  const int current = FMethods->findData(ToQt(choices.CurrentCode));
  FMethods->setCurrentIndex(std::max(0, current));
  // With the default CurrentLength of 1000 the draws field starts as "1000".
  FDraws->setText(QString::number(choices.CurrentLength));
  FSortColumn->setCurrentIndex(1);
  // Only the Weights of this fresh item are used, and they are set from the global weights. A new
  // filter therefore starts from the global coefficients and flags.
  TFilterItem defaults;
  defaults.Weights = choices.GlobalWeights;
  FCoefficients[0]->setValue(static_cast<double>(defaults.Weights.Count));
  FCoefficients[1]->setValue(static_cast<double>(defaults.Weights.Deviation));
  FCoefficients[2]->setValue(static_cast<double>(defaults.Weights.Level));
  FPercents->setChecked(defaults.Weights.UsePercents);
  FAbsolute->setChecked(defaults.Weights.UseAbsValues);
  // Both the rule and the override box decide which weight controls are enabled. The direct call
  // sets the starting state before either signal has fired.
  connect(FRule, &QComboBox::currentIndexChanged, this, &TFormFilter::UpdateWeights);
  connect(FOverride, &QCheckBox::toggled, this, &TFormFilter::UpdateWeights);
  UpdateWeights();
}

// An item with Enabled false leaves every control at the constructor's defaults.
void TFormFilter::Load(const TFilterItem& item) {
  if (!item.Enabled) return;
  // A method code that is not in the list falls back to the first method, as in the constructor.
  FMethods->setCurrentIndex(std::max(0, FMethods->findData(ToQt(item.MethodCode))));
  // An empty stored text keeps the default draws length rather than blanking the field. ValuesText
  // below is handled the same way.
  if (!item.DrawsText.empty()) FDraws->setText(ToQt(item.DrawsText));
  // A stored column outside the table is pulled to the nearest end. For example, -1 becomes 0, and
  // anything past the last column becomes StatColumnCount - 1.
  FSortColumn->setCurrentIndex(std::clamp(item.SortColumn, 0, StatColumnCount - 1));
  FDirection->setCurrentIndex(item.BottomUp ? 1 : 0);
  FMulti->setChecked(item.MultiSelect);
  FMode->setCurrentIndex(item.KeepSelected ? 1 : 0);
  FRule->setCurrentIndex(item.SelectMode);
  if (!item.ValuesText.empty()) FValues->setText(ToQt(item.ValuesText));
  FOverride->setChecked(item.OverrideWeights);
  // Without an override the global weights are shown. Checking the override box later therefore
  // starts from the global values, not from weights once stored in the item.
  const TWeights& w = item.OverrideWeights ? item.Weights : FChoices.GlobalWeights;
  FCoefficients[0]->setValue(static_cast<double>(w.Count));
  FCoefficients[1]->setValue(static_cast<double>(w.Deviation));
  FCoefficients[2]->setValue(static_cast<double>(w.Level));
  FPercents->setChecked(w.UsePercents);
  FAbsolute->setChecked(w.UseAbsValues);
  FStopMode->setCurrentIndex(static_cast<int>(item.StopMode));
  FStopValue->setValue(std::max(1, item.StopValue));
  // setCurrentIndex and setChecked emit signals only when the value changes. The explicit call
  // keeps the enabled states right even when Load set nothing new.
  UpdateWeights();
}

// The override box needs a weight rule. The coefficients and both flags need the weight rule and a
// checked override box. For example, rule 20 with override unchecked enables the box but keeps the
// coefficients disabled.
void TFormFilter::UpdateWeights() {
  const bool overridable = IsWeightRule(FRule->currentIndex());
  FOverride->setEnabled(overridable);
  const bool own = overridable && FOverride->isChecked();
  for (QDoubleSpinBox* box : FCoefficients) box->setEnabled(own);
  FPercents->setEnabled(own);
  FAbsolute->setEnabled(own);
}

// The text is stored first, so LastMessage holds it even when the dialog is not visible and no
// message box appears. Focus then goes to the control that failed.
void TFormFilter::Refuse(const QString& text, QWidget* focus) {
  FLastMessage = text;
  if (isVisible()) QMessageBox::warning(this, tr("Внимание!"), text);
  focus->setFocus();
}

bool TFormFilter::Check() {
  // Cleared so that LastMessage is "" after a pass.
  FLastMessage.clear();
  const TIntArray lengths = ParseValueList(FromQt(FDraws->text()));
  // A draws list that parses to nothing, or only to the single value 0, is refused. For example,
  // "0" fails while "0, 5" passes.
  if (lengths.empty() || (lengths.size() == 1 && lengths[0] == 0)) {
    Refuse(tr("Введен некорректный диапазон значений!"), FDraws);
    return false;
  }
  const int rule = FRule->currentIndex();
  // Rule row 0 needs neither a value list nor a method check.
  if (rule != 0) {
    const std::string code = FromQt(FMethods->currentData().toString());
    // ValueSelectMode is allowed only for method codes listed in IntegerCodes. Any other method is
    // refused with focus on the rule.
    if (rule == ValueSelectMode &&
        std::find(FChoices.IntegerCodes.begin(), FChoices.IntegerCodes.end(), code) == FChoices.IntegerCodes.end()) {
      Refuse(tr("Для данного вида статистики не доступен режим выделения по списку значений!"), FRule);
      return false;
    }
    // Every rule other than row 0 needs a value list that parses to at least one value.
    if (ParseValueList(FromQt(FValues->text())).empty()) {
      Refuse(tr("Введен некорректный диапазон значений!"), FValues);
      return false;
    }
  }
  // Multi-select cannot be combined with stopping by CombCount. The other stop modes pass.
  if (FMulti->isChecked() && FStopMode->currentIndex() == static_cast<int>(TStopMode::CombCount)) {
    Refuse(tr("В режиме мультивыделения остановка сценария по количеству комбинаций или чисел не может "
              "быть выполнена!\rВыберите другой способ останова."),
           FStopMode);
    return false;
  }
  return true;
}

// OK closes the dialog only after Check passes. Otherwise the dialog stays open with focus on the
// offending control.
void TFormFilter::accept() {
  if (Check()) QDialog::accept();
}

// Built from the controls without running Check. Enabled is always true, and the texts are
// trimmed.
TFilterItem TFormFilter::Result() const {
  TFilterItem item;
  item.Enabled = true;
  item.MethodCode = FromQt(FMethods->currentData().toString());
  item.DrawsText = FromQt(FDraws->text().trimmed());
  item.SortColumn = FSortColumn->currentIndex();
  item.BottomUp = FDirection->currentIndex() == 1;
  item.MultiSelect = FMulti->isChecked();
  item.KeepSelected = FMode->currentIndex() == 1;
  item.SelectMode = FRule->currentIndex();
  item.ValuesText = FromQt(FValues->text().trimmed());
  item.OverrideWeights = FOverride->isChecked();
  // The weights are stored even when override is off and their boxes are disabled. They then hold
  // the global or loaded values shown.
  item.Weights = TWeights{FCoefficients[0]->value(), FCoefficients[1]->value(), FCoefficients[2]->value(),
                          FPercents->isChecked(), FAbsolute->isChecked()};
  // The stop-mode row becomes the enum value directly.
  item.StopMode = static_cast<TStopMode>(FStopMode->currentIndex());
  item.StopValue = FStopValue->value();
  return item;
}

// ---- "Элемент сценария" ---------------------------------------------------------------------------

TFormScript::TFormScript(const QString& title, int defaultExclude, const TFilterChoices& choices,
                         const TStatList& registry, QWidget* parent)
    : QDialog(parent), FChoices(choices), FRegistry(registry) {
  setObjectName("TFormScript");
  setWindowTitle(title);
  // By default the filter dialog runs modally, and true means OK. Replacing this function lets the
  // dialog be answered without exec().
  RunFilterDialog = [](TFormFilter& dialog) { return dialog.exec() == QDialog::Accepted; };
  auto* options = new QGroupBox(tr(" Опции "), this);
  auto* optionForm = new QFormLayout(options);
  FComment = new QLineEdit(this);
  FComment->setToolTip(tr("Комментарии (можно оставить пустым)"));
  optionForm->addRow(tr("Комментарии:"), FComment);
  FStart = new QComboBox(this);
  // Result casts the row to TStartList and Load casts back, so StartListKeywords must follow the
  // enum order.
  for (const TScriptKeyword& keyword : StartListKeywords) FStart->addItem(ToQt(TranslateText("numvex", keyword.Long)));
  optionForm->addRow(tr("Начальный список комбинаций:"), FStart);
  FExclude = new QSpinBox(this);
  FExclude->setRange(0, 2147483647);
  // A negative default is raised to 0, the spin box minimum.
  FExclude->setValue(std::max(0, defaultExclude));
  FExclude->setToolTip(tr("Исключить указанное количество тиражей из списка комбинаций перед применением фильтров"));
  optionForm->addRow(tr("Кол-во тиражей:"), FExclude);
  FAction = new QComboBox(this);
  // Result casts the row to TScriptAction and Load casts back, so ScriptActionKeywords must follow
  // the enum order.
  for (const TScriptKeyword& keyword : ScriptActionKeywords)
    FAction->addItem(ToQt(TranslateText("numvex", keyword.Long)));
  FAction->setToolTip(tr("В случае неоднозначного результата после применения фильтров выполнить действие"));
  optionForm->addRow(tr("В случае неоднозначного результата после применения фильтров:"), FAction);
  FClear = new QCheckBox(tr("Удалить все ставки перед выполнением (накопление только рейтинга)"), this);
  FNewOnly = new QCheckBox(tr("Только новые ставки (пропускать те ставки, которые уже есть в списке)"), this);
  optionForm->addRow(FClear);
  optionForm->addRow(FNewOnly);

  auto* filters = new QGroupBox(tr(" Фильтры "), this);
  auto* filterForm = new QFormLayout(filters);
  for (int i = 0; i < FiltersPerLine; ++i) {
    auto* row = new QHBoxLayout;
    auto* edit = new QLineEdit(this);
    // Object names are 1-based: "edFilter1", "edFilter2", and so on.
    edit->setObjectName(QStringLiteral("edFilter%1").arg(i + 1));
    auto* button = new QPushButton(QStringLiteral("..."), this);
    button->setToolTip(tr("Редактировать фильтр"));
    button->setFixedWidth(32);
    // i is captured by value, so each "..." button edits its own field.
    connect(button, &QPushButton::clicked, this, [this, i] { EditFilter(i); });
    // The dialog watches each edit, so eventFilter can turn a double click into EditFilter for
    // that field.
    edit->installEventFilter(this);
    row->addWidget(edit, 1);
    row->addWidget(button);
    filterForm->addRow(tr("Фильтр %1:").arg(i + 1), row);
    // Filter(i) later reads this array through at(), so an index outside 0..FiltersPerLine-1
    // throws instead of reading past the end.
    FFilters[static_cast<std::size_t>(i)] = edit;
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(options);
  layout->addWidget(filters);
  layout->addWidget(OkCancel(this));
  // The width is fixed at 720; the height follows the layout.
  resize(720, sizeHint().height());
}

void TFormScript::Load(const std::string& line) {
  // A separator line leaves every control at its defaults.
  if (IsSeparatorLine(line)) return;
  FComment->setText(ToQt(LineField(line, CommentField)));
  const TScriptLineOptions options = ParseLineOptions(LineField(line, OptionsField));
  // A negative stored count is raised to 0.
  FExclude->setValue(std::max(0, options.DrawsToExclude));
  FStart->setCurrentIndex(static_cast<int>(options.StartList));
  FAction->setCurrentIndex(static_cast<int>(options.Action));
  FClear->setChecked(options.ClearStakesFirst);
  FNewOnly->setChecked(options.NewStakesOnly);
  // Each field shows the raw text of its part of the line, starting at FirstFilterField.
  for (int i = 0; i < FiltersPerLine; ++i) Filter(i)->setText(ToQt(LineField(line, FirstFilterField + i)));
}

// Only a double click on one of the filter edits is consumed, so the edit never sees it.
// Everything else passes on unchanged.
bool TFormScript::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick)
    for (int i = 0; i < FiltersPerLine; ++i)
      if (watched == Filter(i)) {
        EditFilter(i);
        return true;
      }
  return QDialog::eventFilter(watched, event);
}

// The filter dialog is local and parented to this one. It starts from the field text parsed
// against the registry. On OK the field gets the formatted result; on Cancel the field is
// untouched.
void TFormScript::EditFilter(int i) {
  TFormFilter dialog(FChoices, this);
  dialog.Load(ParseFilterItem(FromQt(Filter(i)->text()), FRegistry));
  if (RunFilterDialog(dialog)) Filter(i)->setText(ToQt(FormatFilterItem(dialog.Result())));
}

// The options are always written in full and every text is trimmed. An unchanged line may
// therefore come back in a different but equivalent form.
std::string TFormScript::Result() const {
  TScriptLineOptions options;
  options.StartList = static_cast<TStartList>(FStart->currentIndex());
  options.DrawsToExclude = FExclude->value();
  options.Action = static_cast<TScriptAction>(FAction->currentIndex());
  options.ClearStakesFirst = FClear->isChecked();
  options.NewStakesOnly = FNewOnly->isChecked();
  std::array<std::string, FiltersPerLine> filters;
  for (int i = 0; i < FiltersPerLine; ++i) filters[static_cast<std::size_t>(i)] = FromQt(Filter(i)->text().trimmed());
  return JoinLine(FormatLineOptions(options), filters, FromQt(FComment->text().trimmed()));
}

void TFormScript::accept() {
  // "|" and "@" separate the parts of a line and of a stake comment: a text holding them is refused.
  std::vector<QLineEdit*> edits(FFilters.begin(), FFilters.end());
  // The comment goes first, so it is checked and focused before any filter. The first text with a
  // problem keeps the dialog open.
  edits.insert(edits.begin(), FComment);
  for (QLineEdit* edit : edits) {
    if (const auto problem = LineTextProblem(FromQt(edit->text()))) {
      if (isVisible()) QMessageBox::warning(this, tr("Внимание!"), ToQt(*problem));
      edit->setFocus();
      return;
    }
  }
  QDialog::accept();
}

}  // namespace numvex
