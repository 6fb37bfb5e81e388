// The dialog "Параметры системы".
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/views/form_config.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/config_limits.h"
#include "core/draw_helpers.h"
#include "core/money.h"
#include "stats/framework/stat_context.h"
#include "stats/framework/statistics_session.h"
#include "support/host.h"
#include "support/views/qt_text.h"
#include "workspace/config_edit.h"

namespace numvex {

namespace {

// Width and height in pixels of each segment cell; both headers of the segment grid use it as
// minimum and default section size, so the cells stay square.
constexpr int SegmentCellWidth = 24;
/// The segment grid shows this many columns and rows without scrolling (the usual layouts fit).
constexpr int SegmentGridShown = 10;
// Column 1 of the prize grid holds the prize amount and is the only editable one; column 0 holds
// the match count. Filling, reading and the key filter all use this index.
constexpr int ValueColumn = 1;
/// The largest amount the cost field takes, in currency.
constexpr double CostMax = static_cast<double>(MoneyLimit / MoneyScale);
// The weight fields take values from minus to plus this bound.
constexpr double WeightLimit = 1e9;

/// Editors of a grid that take only the keys a rule accepts; keys without text (arrows) pass. The view
/// makes its delegate the event filter of every editor it opens.
class TKeyFilterDelegate : public QStyledItemDelegate {
 public:
  // The delegate is parented to its view, so the view deletes it; the rule is a plain function
  // that is called for every typed character, so it must not be null.
  TKeyFilterDelegate(QObject* parent, bool (*accepted)(char32_t)) : QStyledItemDelegate(parent), FAccepted(accepted) {}

 protected:
  // Each typed character of a key press is checked on its own; one rejected character swallows the
  // whole event, because returning true keeps it from the editor. Keys with empty text run the
  // loop zero times and go on to the base filter, which still handles commit and cancel keys.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const QString text = static_cast<QKeyEvent*>(event)->text();
      for (const char32_t key : text.toUcs4())
        if (!FAccepted(key)) return true;
    }
    return QStyledItemDelegate::eventFilter(watched, event);
  }

 private:
  bool (*FAccepted)(char32_t);
};

// The field has no spin arrows, so values are typed only; typed values outside low..high are
// clamped by the spin box, and the group separator is shown in large amounts.
QDoubleSpinBox* NewNumberField(QWidget* parent, const char* name, int decimals, double low, double high) {
  auto* field = new QDoubleSpinBox(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setDecimals(decimals);
  field->setRange(low, high);
  field->setButtonSymbols(QAbstractSpinBox::NoButtons);
  field->setGroupSeparatorShown(true);
  field->setAlignment(Qt::AlignRight);
  return field;
}

// Only the name and tooltip are set here; each caller sets the range, since a new QSpinBox starts
// at 0..99.
QSpinBox* NewSpinField(QWidget* parent, const char* name, const QString& hint) {
  auto* field = new QSpinBox(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setToolTip(hint);
  return field;
}

// The given flags replace the item's default flags entirely, so passing no flags gives a cell that
// cannot be selected or edited.
QTableWidgetItem* NewCell(const QString& text, Qt::ItemFlags flags) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(flags);
  return item;
}

}  // namespace

// The controls start from the copy held in FConfig and nothing is written back until Config() is
// called after the dialog is accepted. The matrix column gets stretch factor 1, so extra width
// goes to it and not to the stakes column.
TFormConfig::TFormConfig(QWidget* parent, THost& host, const TConfigData& config)
    : QDialog(parent), FHost(host), FConfig(config) {
  setObjectName("TFormConfig");
  setWindowTitle(tr("Параметры системы"));
  auto* layout = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  columns->addWidget(CreateStakesColumn());
  columns->addWidget(CreateMatrixColumn(), 1);
  layout->addLayout(columns, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("ОК"));
  buttons->button(QDialogButtonBox::Ok)->setToolTip(tr("Сохранить изменения"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("Отмена"));
  buttons->button(QDialogButtonBox::Cancel)->setToolTip(tr("Отменить изменения и закрыть окно"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

QWidget* TFormConfig::CreateStakesColumn() {
  auto* column = new QWidget(this);
  auto* form = new QFormLayout(column);
  form->setContentsMargins(0, 0, 0, 0);
  // Cost is shown with two decimals, converted from the stored money value.
  FCost = NewNumberField(column, "edCost", 2, 0, CostMax);
  FCost->setToolTip(tr("Стоимость одной ставки"));
  FCost->setValue(static_cast<double>(MoneyToFloat(FConfig.Cost)));
  form->addRow(tr("Стоимость ставки:"), FCost);
  // One stake holds at most six numbers in this lottery: the field stays hidden, the value passes.
  FMaxStake = NewSpinField(column, "edStakeMaxLen", tr("Максимально допустимая расширенная ставка"));
  // The range runs from the size of a draw to the number of balls.
  FMaxStake->setRange(DrawSize, BallCount);
  FMaxStake->setValue(FConfig.MaxStake);
  form->addRow(tr("Расширенная ставка:"), FMaxStake);
  form->setRowVisible(FMaxStake, false);

  FProfits = new QTableWidget(ProfitGridRows, 2, column);
  FProfits->setObjectName("edProfits");
  FProfits->setHorizontalHeaderLabels({tr("Совпадений"), tr("Сумма выигрыша")});
  FProfits->verticalHeader()->hide();
  FProfits->horizontalHeader()->setStretchLastSection(true);
  // Only the prize column filters keys; ProfitKeyAccepted decides which characters it takes.
  FProfits->setItemDelegateForColumn(ValueColumn, new TKeyFilterDelegate(FProfits, ProfitKeyAccepted));
  // The grid is filled before its columns are sized, so the widths follow the texts.
  FillProfits();
  FProfits->resizeColumnsToContents();
  // The minimum size fits both columns and every row plus the frame on both sides, so the prize
  // grid never needs scrolling.
  const int frame = 2 * FProfits->frameWidth();
  FProfits->setMinimumSize(
      FProfits->horizontalHeader()->length() + frame,
      FProfits->horizontalHeader()->sizeHint().height() + FProfits->verticalHeader()->length() + frame);
  form->addRow(new QLabel(tr("Размеры выигрышей:"), column));
  form->addRow(FProfits);
  return column;
}

// FMatrixCols gets its value before ShowSegments, which reads it, and the valueChanged connection
// is made only afterwards, so building the column does not run ColumnsChanged.
QWidget* TFormConfig::CreateMatrixColumn() {
  auto* column = new QWidget(this);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* group = new QGroupBox(tr(" Коэффициенты для поля \"Вес\" "), column);
  group->setObjectName("gbCoefs");
  auto* weights = new QFormLayout(group);
  // values, names, labels and hints are parallel arrays indexed by the same i as FWeights.
  const std::array<long double, 3> values = {FConfig.Weights.Count, FConfig.Weights.Deviation, FConfig.Weights.Level};
  const std::array<const char*, 3> names = {"edCoefCount", "edCoefDeviation", "edCoefLevel"};
  const std::array<QString, 3> labels = {tr("Количество:"), tr("Отклонение:"), tr("Глубина:")};
  const std::array<QString, 3> hints = {
      tr("Коэффициент пересчета значения столбца \"Количество\" в значение вычисляемого столбца \"Вес\""),
      tr("Коэффициент пересчета значения столбца \"Отклонение\" в значение вычисляемого столбца \"Вес\""),
      tr("Коэффициент пересчета значения столбца \"Глубина\" в значение вычисляемого столбца \"Вес\"")};
  for (std::size_t i = 0; i < FWeights.size(); ++i) {
    FWeights[i] = NewNumberField(group, names[i], 3, -WeightLimit, WeightLimit);
    FWeights[i]->setToolTip(hints[i]);
    FWeights[i]->setValue(static_cast<double>(values[i]));
    // This is the value after the field rounded it to three decimals; for example, a stored
    // 0.12345 is shown as 0.123, and Config() compares against 0.123 to tell whether the user
    // touched the field.
    FShownWeights[i] = FWeights[i]->value();
    weights->addRow(labels[i], FWeights[i]);
  }
  FPercents = new QCheckBox(tr("Использовать значения в %"), group);
  FPercents->setObjectName("cbCoefPercents");
  FPercents->setToolTip(tr("При расчетах использовать значения в процентах"));
  FPercents->setChecked(FConfig.Weights.UsePercents);
  FAbsValues = new QCheckBox(tr("Использовать абсолютные значения"), group);
  FAbsValues->setObjectName("cbCoefAbs");
  FAbsValues->setToolTip(tr("Преобразовывать отрицательные значения в положительные"));
  FAbsValues->setChecked(FConfig.Weights.UseAbsValues);
  weights->addRow(FPercents);
  weights->addRow(FAbsValues);
  layout->addWidget(group);

  auto* form = new QFormLayout;
  auto* size = new QHBoxLayout;
  FMatrixCols = NewSpinField(column, "edMatrixCol", tr("Количество столбцов"));
  FMatrixCols->setRange(TConfigLimits::MatrixColsMin, TConfigLimits::MatrixColsMax);
  FMatrixCols->setValue(FConfig.MatrixCols);
  FMatrixRows = NewSpinField(column, "edMatrixRow", tr("Количество строк"));
  // Rows are never typed: ShowSegments derives them from the column count and the ball count.
  FMatrixRows->setRange(1, BallCount);
  FMatrixRows->setReadOnly(true);
  FMatrixRows->setButtonSymbols(QAbstractSpinBox::NoButtons);
  size->addWidget(FMatrixCols);
  size->addWidget(new QLabel(QStringLiteral("x"), column));
  size->addWidget(FMatrixRows);
  size->addStretch(1);
  form->addRow(tr("Размер матрицы:"), size);

  FSegments = new QTableWidget(column);
  FSegments->setObjectName("sgSegments");
  FSegments->horizontalHeader()->hide();
  FSegments->verticalHeader()->hide();
  for (QHeaderView* header : {FSegments->horizontalHeader(), FSegments->verticalHeader()}) {
    header->setMinimumSectionSize(SegmentCellWidth);
    header->setDefaultSectionSize(SegmentCellWidth);
  }
  // Every column of the segment grid filters keys through SegmentKeyAccepted.
  FSegments->setItemDelegate(new TKeyFilterDelegate(FSegments, SegmentKeyAccepted));
  const int frame = 2 * FSegments->frameWidth();
  // Room for ten cells each way: 10 × 24 = 240 pixels plus the frame.
  FSegments->setMinimumSize(SegmentGridShown * SegmentCellWidth + frame, SegmentGridShown * SegmentCellWidth + frame);
  ShowSegments(FConfig.MatrixSegments);
  // itemChanged fires for programmatic edits too, so ShowSegments sets FFillingSegments around its
  // writes; the reset to "1" in CheckSegmentCell runs this handler again, and that second check
  // sees "1".
  connect(FSegments, &QTableWidget::itemChanged, this,
          [this](QTableWidgetItem* item) { CheckSegmentCell(item->row(), item->column()); });
  // Any change of the column count rebuilds the grid while keeping each number's segment.
  connect(FMatrixCols, &QSpinBox::valueChanged, this, [this] { ColumnsChanged(); });
  form->addRow(new QLabel(tr("Сегменты матрицы:"), column));
  form->addRow(FSegments);

  FChannelSize = NewSpinField(column, "edChannelSize", tr("Ширина канала"));
  FChannelSize->setRange(TConfigLimits::ChannelSizeMin, TConfigLimits::ChannelSizeMax);
  FChannelSize->setValue(FConfig.ChannelSize);
  form->addRow(tr("Размер канала:"), FChannelSize);
  layout->addLayout(form, 1);
  return column;
}

// The rows are indexed without a bound check, so ProfitGridTexts must return at least
// ProfitGridRows entries.
void TFormConfig::FillProfits() {
  const std::vector<TProfitRowText> rows = ProfitGridTexts(FConfig.Profits);
  for (int row = 0; row < ProfitGridRows; ++row) {
    const TProfitRowText& text = rows[static_cast<std::size_t>(row)];
    // The row gives the match count: the key is shown, never edited.
    FProfits->setItem(row, 0, NewCell(ToQt(text.Key), Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    QTableWidgetItem* prize = NewCell(ToQt(text.Value), Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    prize->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FProfits->setItem(row, ValueColumn, prize);
  }
}

// Every row is read as key and value text, and the current rules are passed to ReadProfitGrid
// together with them; FillProfits put an item in both columns of every row, which the unchecked
// item() calls rely on.
std::vector<TProfitRule> TFormConfig::ReadProfits() const {
  std::vector<TProfitRowText> rows;
  for (int row = 0; row < FProfits->rowCount(); ++row)
    rows.push_back({FromQt(FProfits->item(row, 0)->text()), FromQt(FProfits->item(row, ValueColumn)->text())});
  return ReadProfitGrid(rows, FConfig.Profits);
}

// Cells are found through the grid's own column count, not the spin box, because in ColumnsChanged
// the spin box already holds the new count while the grid is still laid out for the old one.
// MatrixRowOf and MatrixColOf are 1-based, hence the minus one.
std::array<std::uint8_t, BallCount> TFormConfig::ReadSegments() const {
  std::array<std::uint8_t, BallCount> segments{};
  const int cols = FSegments->columnCount();
  for (int n = 1; n <= BallCount; ++n) {
    const QTableWidgetItem* item = FSegments->item(MatrixRowOf(n, cols) - 1, MatrixColOf(n, cols) - 1);
    segments[static_cast<std::size_t>(n - 1)] = ReadSegmentCell(item ? FromQt(item->text()) : std::string());
  }
  return segments;
}

// clear() drops all old items before the new size is set. Cells past the last ball in the final
// row get no text and no flags, so they cannot be selected or edited; numbered cells carry their
// ball number as tooltip.
void TFormConfig::ShowSegments(const std::array<std::uint8_t, BallCount>& segments) {
  // Keeps CheckSegmentCell from treating the cells written here as user edits.
  FFillingSegments = true;
  const int cols = FMatrixCols->value();
  const int rows = MatrixRows(1, BallCount, cols);
  FMatrixRows->setValue(rows);
  FSegments->clear();
  FSegments->setColumnCount(cols);
  FSegments->setRowCount(rows);
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      const int n = MatrixNumberAt(row, col, cols);
      const bool number = n >= 1 && n <= BallCount;
      QTableWidgetItem* item = number ? NewCell(QString::number(segments[static_cast<std::size_t>(n - 1)]),
                                                Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable)
                                      : NewCell(QString(), Qt::NoItemFlags);
      item->setTextAlignment(Qt::AlignCenter);
      if (number) item->setToolTip(QString::number(n));
      FSegments->setItem(row, col, item);
    }
  }
  FFillingSegments = false;
}

void TFormConfig::ColumnsChanged() {
  // The grid still has the old layout: its segments are read in number order before it changes.
  ShowSegments(ReadSegments());
}

void TFormConfig::CheckSegmentCell(int row, int col) {
  // Writes made by ShowSegments are not checked.
  if (FFillingSegments) return;
  QTableWidgetItem* item = FSegments->item(row, col);
  if (item == nullptr) return;
  const auto problem = SegmentCellProblem(FromQt(item->text()));
  if (!problem) return;
  // A cell that is no segment is reported through the host and then replaced by "1".
  FHost.ShowError(*problem);
  item->setText(QStringLiteral("1"));
}

// Starting from the copy keeps fields without a live control, such as the hidden longest stake, at
// their stored values.
TConfigData TFormConfig::Config() const {
  TConfigData config = FConfig;
  config.Cost = MoneyFromFloat(FCost->value());
  config.Profits = ReadProfits();
  const std::array<long double*, 3> weights = {&config.Weights.Count, &config.Weights.Deviation, &config.Weights.Level};
  for (std::size_t i = 0; i < weights.size(); ++i)
    if (FWeights[i]->value() != FShownWeights[i]) *weights[i] = FWeights[i]->value();
  config.Weights.UsePercents = FPercents->isChecked();
  config.Weights.UseAbsValues = FAbsValues->isChecked();
  config.MatrixCols = FMatrixCols->value();
  config.MatrixSegments = ReadSegments();
  config.ChannelSize = FChannelSize->value();
  return config;
}

// The dialog works on the registry's configuration; on cancel nothing is applied, on OK
// ApplyConfig receives the record read from the controls.
bool EditConfiguration(QWidget* parent, TWorkspace& workspace, TStatisticsSession& session) {
  TFormConfig dialog(parent, session.Context().Host(), session.Registry().Config);
  if (dialog.exec() != QDialog::Accepted) return false;
  ApplyConfig(workspace, session, dialog.Config());
  return true;
}

}  // namespace numvex
