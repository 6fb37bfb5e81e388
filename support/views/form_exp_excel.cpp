// The spreadsheet export dialog.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/views/form_exp_excel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "support/format.h"
#include "support/host.h"
#include "support/views/qt_text.h"

namespace numvex {

namespace {

// The column count of lvFields must match the four header labels and the four item texts built in
// ShowColumns.
constexpr int FieldColumns = 4;
// QT_TRANSLATE_NOOP only marks the text for extraction under this context. ChooseFile translates
// it with tr when the dialog opens.
constexpr const char* ParameterFileFilter =
    QT_TRANSLATE_NOOP("numvex::TFormExpExcel", "Файлы параметров экспорта (*.exp);;Все файлы (*)");

void SetHint(QWidget* widget, const QString& hint) {
  widget->setToolTip(hint);
  widget->setStatusTip(hint);
}

// Each action is added to owner so its shortcut works. WidgetWithChildrenShortcut limits the key
// to moments when focus is inside owner or one of its children.
QAction* NewAction(QWidget* owner, const QString& caption, const QString& hint, const QKeySequence& shortcut) {
  auto* action = new QAction(caption, owner);
  action->setToolTip(hint);
  action->setStatusTip(hint);
  action->setShortcut(shortcut);
  action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  owner->addAction(action);
  return action;
}

// The caption is copied once. Afterwards only the enabled state follows the action.
QPushButton* ActionButton(QAction* action, QWidget* parent) {
  auto* button = new QPushButton(action->text(), parent);
  SetHint(button, action->toolTip());
  QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
  // The button is the receiver context, so this connection ends when the button is destroyed.
  QObject::connect(action, &QAction::changed, button, [button, action] { button->setEnabled(action->isEnabled()); });
  return button;
}

QGroupBox* Group(const QString& caption, QLayout* layout, QWidget* parent) {
  auto* group = new QGroupBox(caption, parent);
  group->setLayout(layout);
  return group;
}

}  // namespace

// The order of these names must match the TExportAlign values. ShowColumns, TFormExpExcelParam and
// Column convert between combo index and enum by a plain cast.
QStringList AlignmentNames() {
  return {QCoreApplication::translate("numvex::TFormExpExcel", "по левому краю"),
          QCoreApplication::translate("numvex::TFormExpExcel", "по правому краю"),
          QCoreApplication::translate("numvex::TFormExpExcel", "по центру")};
}

TFormExpExcel::TFormExpExcel(QWidget* parent, THost& host, const TExportParams& params, const TExportRowChoice& rows,
                             const std::filesystem::path& exportFolder, const std::filesystem::path& parameterFolder,
                             std::string section)
    : QDialog(parent),
      FHost(host),
      FParams(params),
      FRows(rows),
      FParameterFolder(parameterFolder),
      FSection(std::move(section)) {
  setObjectName("TFormExpExcel");
  setWindowTitle(tr("Экспорт в Microsoft Excel"));
  // Actions are created before the pages because the context menu, the side buttons and the
  // Parameters menu all take them.
  CreateActions();
  auto* pages = new QTabWidget(this);
  pages->addTab(CreateSheetPage(), tr("Параметры листа"));
  pages->addTab(CreateColumnsPage(), tr("Столбцы таблицы"));
  FSaveCheck = new QCheckBox(tr("Сохранить параметры экспорта в файле конфигурации"), this);
  FSaveCheck->setObjectName("SaveCheckBox");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages);
  layout->addWidget(FSaveCheck);
  layout->addLayout(CreateButtons());
  // FFolder and FSendMode exist only after CreateSheetPage, so they are filled here, after both
  // pages are built.
  FFolder->setText(ToQt(exportFolder.string()));
  // The row mode starts from the table's PreferSelected, not from the saved parameters. When this
  // changes the index, currentIndexChanged also runs UpdateRowCount.
  FSendMode->setCurrentIndex(FRows.PreferSelected ? 1 : 0);
  // Runs last because it writes into controls of both pages and into FSaveCheck. Row 0 becomes the
  // current column.
  ShowParams(0);
  resize(600, 480);
}

void TFormExpExcel::CreateActions() {
  FMoveUp = NewAction(this, tr("Вверх"), tr("Переместить на одну строку вверх"), QKeySequence(Qt::CTRL | Qt::Key_Up));
  FMoveDown = NewAction(this, tr("Вниз"), tr("Переместить на одну строку вниз"), QKeySequence(Qt::CTRL | Qt::Key_Down));
  FProperties = NewAction(this, tr("Свойства"), tr("Изменить свойства экспортируемого поля"),
                          QKeySequence(Qt::CTRL | Qt::Key_Return));
  FLoad = NewAction(this, tr("Загрузить из файла"), tr("Загрузить из файла"), QKeySequence(Qt::CTRL | Qt::Key_O));
  FSave = NewAction(this, tr("Сохранить в файле"), tr("Сохранить в файле"), QKeySequence(Qt::CTRL | Qt::Key_S));
  connect(FMoveUp, &QAction::triggered, this, [this] { MoveColumn(-1); });
  connect(FMoveDown, &QAction::triggered, this, [this] { MoveColumn(+1); });
  connect(FProperties, &QAction::triggered, this, &TFormExpExcel::EditProperties);
  connect(FLoad, &QAction::triggered, this, &TFormExpExcel::LoadFromFile);
  connect(FSave, &QAction::triggered, this, &TFormExpExcel::SaveToFile);
}

QWidget* TFormExpExcel::CreateSheetPage() {
  auto* page = new QWidget(this);
  FTitle = new QLineEdit(page);
  FTitle->setObjectName("edTitle");
  FNotes = new QLineEdit(page);
  FNotes->setObjectName("edNotes");
  FDateCreate = new QCheckBox(tr("Добавить строку с датой и временем формирования отчета (экспорта)."), page);
  FDateCreate->setObjectName("DateCreateCheckBox");
  FOrientation = new QComboBox(page);
  FOrientation->setObjectName("edOrientation");
  FOrientation->addItems({tr("Не устанавливать"), tr("Книжная"), tr("Альбомная")});
  FFontSize = new QSpinBox(page);
  FFontSize->setObjectName("edFontSize");
  // The spin box clamps the font size to the MinFontSize…MaxFontSize range, so ReadControls never
  // reads a value outside it.
  FFontSize->setRange(MinFontSize, MaxFontSize);
  FPageName = new QLineEdit(page);
  FPageName->setObjectName("edPageName");
  // Typing stops at MaxSheetNameInput characters.
  FPageName->setMaxLength(static_cast<int>(MaxSheetNameInput));
  auto* sheet = new QFormLayout;
  sheet->addRow(tr("Ориентация:"), FOrientation);
  sheet->addRow(tr("Базовый размер шрифта:"), FFontSize);
  sheet->addRow(tr("Наименование листа:"), FPageName);
  FSendMode = new QComboBox(page);
  FSendMode->setObjectName("edSendMode");
  FSendMode->addItems({tr("Экспортировать все отображенные записи"), tr("Экспортировать выделенные записи")});
  FRecNum = new QLineEdit(page);
  FRecNum->setObjectName("edRecNum");
  // Read-only: the field only shows the count that UpdateRowCount computes for the chosen mode.
  FRecNum->setReadOnly(true);
  connect(FSendMode, &QComboBox::currentIndexChanged, this, &TFormExpExcel::UpdateRowCount);
  auto* send = new QFormLayout;
  send->addRow(tr("Число строк:"), FSendMode);
  // The empty label places the row count under the mode combo box.
  send->addRow(QString(), FRecNum);
  FFolder = new QLineEdit(page);
  FFolder->setObjectName("edFolder");
  auto* browse = new QPushButton(QStringLiteral("..."), page);
  SetHint(browse, tr("Выбрать папку для файлов отчетов"));
  connect(browse, &QPushButton::clicked, this, &TFormExpExcel::ChooseFolder);
  auto* folder = new QHBoxLayout;
  folder->addWidget(FFolder, 1);
  folder->addWidget(browse);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(new QLabel(tr("Наименование отчета:"), page));
  layout->addWidget(FTitle);
  layout->addWidget(new QLabel(tr("Дополнительные сведения:"), page));
  layout->addWidget(FNotes);
  layout->addWidget(FDateCreate);
  layout->addWidget(Group(tr(" Параметры листа Microsoft Excel "), sheet, page));
  layout->addWidget(Group(tr(" Режим передачи данных "), send, page));
  layout->addWidget(new QLabel(tr("Папка для файлов отчетов:"), page));
  layout->addLayout(folder);
  layout->addStretch();
  return page;
}

QWidget* TFormExpExcel::CreateColumnsPage() {
  auto* page = new QWidget(this);
  FFields = new QTreeWidget(page);
  FFields->setObjectName("lvFields");
  FFields->setRootIsDecorated(false);
  FFields->setColumnCount(FieldColumns);
  FFields->setHeaderLabels({tr("Наименование столбца"), tr("Выравнивание"), tr("Ширина"), tr("Физическое поле")});
  // The last column, the physical field, takes the remaining width. The first three get fixed
  // starting widths in pixels.
  FFields->header()->setStretchLastSection(true);
  FFields->setColumnWidth(0, 170);
  FFields->setColumnWidth(1, 120);
  FFields->setColumnWidth(2, 60);
  auto* popup = new QMenu(FFields);
  popup->addActions({FMoveUp, FMoveDown});
  popup->addSeparator();
  popup->addAction(FProperties);
  popup->setDefaultAction(FProperties);
  // With CustomContextMenu, the popup is shown by the lambda below at the clicked point, mapped
  // from viewport coordinates to global ones.
  FFields->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(FFields, &QTreeWidget::customContextMenuRequested, this,
          [this, popup](const QPoint& at) { popup->popup(FFields->viewport()->mapToGlobal(at)); });
  connect(FFields, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
    // FFilling suppresses this while ShowColumns creates items, because setCheckState on each new
    // item raises itemChanged. Only column 0, the check box, is handled.
    if (!FFilling && column == 0) ColumnChecked(FFields->indexOfTopLevelItem(item), item->checkState(0) == Qt::Checked);
  });
  // A double click goes through the Properties action, so it obeys the same enabled state as the
  // button and the menu.
  connect(FFields, &QTreeWidget::itemDoubleClicked, this, [this] { FProperties->trigger(); });
  // Moving the current row re-evaluates which of Up, Down and Properties apply.
  connect(FFields, &QTreeWidget::currentItemChanged, this, &TFormExpExcel::UpdateActions);
  auto* buttons = new QVBoxLayout;
  for (QAction* action : {FMoveUp, FMoveDown, FProperties}) buttons->addWidget(ActionButton(action, page));
  buttons->addStretch();
  auto* row = new QHBoxLayout;
  row->addWidget(FFields, 1);
  row->addLayout(buttons);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(new QLabel(tr("Перечень экспортируемых полей:"), page));
  layout->addLayout(row);
  return page;
}

QLayout* TFormExpExcel::CreateButtons() {
  auto* parameters = new QPushButton(tr("Параметры"), this);
  parameters->setObjectName("btnParameters");
  SetHint(parameters, tr("Сохранение параметров экспорта в файле"));
  auto* menu = new QMenu(parameters);
  menu->addActions({FLoad, FSave});
  parameters->setMenu(menu);
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  box->button(QDialogButtonBox::Ok)->setText(tr("ОК"));
  SetHint(box->button(QDialogButtonBox::Ok), tr("Начать экспорт"));
  box->button(QDialogButtonBox::Cancel)->setText(tr("Отмена"));
  SetHint(box->button(QDialogButtonBox::Cancel), tr("Закрыть окно"));
  // accepted goes to the overridden accept, which copies the controls into FParams before the
  // dialog closes.
  connect(box, &QDialogButtonBox::accepted, this, &TFormExpExcel::accept);
  connect(box, &QDialogButtonBox::rejected, this, &TFormExpExcel::reject);
  auto* layout = new QHBoxLayout;
  layout->addWidget(parameters);
  layout->addStretch();
  layout->addWidget(box);
  return layout;
}

void TFormExpExcel::ShowParams(int current) {
  FTitle->setText(ToQt(FParams.Title));
  FNotes->setText(ToQt(FParams.Notes));
  FDateCreate->setChecked(FParams.ShowCreateTime);
  // The cast relies on the combo box order (none, portrait, landscape) matching TPageOrientation.
  FOrientation->setCurrentIndex(static_cast<int>(FParams.Orientation));
  FFontSize->setValue(FParams.BaseFontSize);
  FPageName->setText(ToQt(FParams.SheetName));
  FSaveCheck->setChecked(FParams.RememberParameters);
  // The count follows the send mode currently shown in FSendMode.
  UpdateRowCount();
  ShowColumns(current);
}

void TFormExpExcel::ShowColumns(int current) {
  // Set before clear and the refill so that no itemChanged from building items reaches
  // ColumnChecked.
  FFilling = true;
  FFields->clear();
  const QStringList aligns = AlignmentNames();
  for (const TExportColumn& column : FParams.Columns) {
    // QStringList::value gives an empty string for an alignment index outside the list instead of
    // failing.
    auto* item = new QTreeWidgetItem(FFields, {ToQt(column.Caption), aligns.value(static_cast<int>(column.Align)),
                                               ToQt(column.WidthText), ToQt(column.PhysicalField)});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, column.Checked ? Qt::Checked : Qt::Unchecked);
  }
  FFilling = false;
  // Clamps the requested row into the list; for example, 7 with 5 rows selects row 4, and -1
  // selects row 0.
  if (QTreeWidgetItem* item = FFields->topLevelItem(std::clamp(current, 0, FFields->topLevelItemCount() - 1))) {
    FFields->setCurrentItem(item);
    FFields->scrollToItem(item);
  }
  UpdateActions();
}

// Only the sheet-page fields and the save check box are read back. Column edits have already gone
// into FParams.Columns as they happened.
void TFormExpExcel::ReadControls() {
  FParams.Title = FromQt(FTitle->text());
  FParams.Notes = FromQt(FNotes->text());
  FParams.ShowCreateTime = FDateCreate->isChecked();
  // Reverse of ShowParams: the combo box index becomes the enum by the same order.
  FParams.Orientation = static_cast<TPageOrientation>(FOrientation->currentIndex());
  FParams.BaseFontSize = FFontSize->value();
  FParams.SheetName = FromQt(FPageName->text());
  // Index 1 is the second item, the selected-records mode.
  FParams.SelectedOnly = FSendMode->currentIndex() == 1;
  FParams.RememberParameters = FSaveCheck->isChecked();
}

void TFormExpExcel::UpdateRowCount() {
  // Shows the selected count in mode 1 and the count of all shown rows otherwise.
  const std::int64_t rows = FSendMode->currentIndex() == 1 ? FRows.SelectedRows : FRows.AllRows;
  FRecNum->setText(ToQt(Format("%.0n", {static_cast<long double>(rows)})));
}

int TFormExpExcel::CurrentColumn() const {
  // -1 means no current row; UpdateActions, MoveColumn and EditProperties check for it.
  return FFields->currentItem() ? FFields->indexOfTopLevelItem(FFields->currentItem()) : -1;
}

void TFormExpExcel::UpdateActions() {
  const int current = CurrentColumn();
  // Up needs a row above and Down a row below. For example, with 3 rows and row 2 current, only Up
  // and Properties are enabled.
  FMoveUp->setEnabled(current > 0);
  FMoveDown->setEnabled(current >= 0 && current + 1 < FFields->topLevelItemCount());
  FProperties->setEnabled(current >= 0);
}

void TFormExpExcel::ColumnChecked(int row, bool checked) {
  // A row outside FParams.Columns is ignored.
  if (row < 0 || static_cast<std::size_t>(row) >= FParams.Columns.size()) return;
  TExportColumn& column = FParams.Columns[static_cast<std::size_t>(row)];
  column.Checked = checked;
  // The column is remembered by SourceIndex because KeepCheckedFirst may move it to another row.
  const int source = column.SourceIndex;
  KeepCheckedFirst(FParams.Columns);
  // If no column matches, current becomes the list size, which ShowColumns clamps to the last row.
  const auto at = std::find_if(FParams.Columns.begin(), FParams.Columns.end(),
                               [source](const TExportColumn& c) { return c.SourceIndex == source; });
  // The list is rebuilt after the check box has finished with its item.
  const int current = static_cast<int>(at - FParams.Columns.begin());
  // Clearing the tree inside its own itemChanged handler would delete the item Qt is still
  // delivering. The queued call runs from the event loop afterwards.
  QMetaObject::invokeMethod(
      this, [this, current] { ShowColumns(current); }, Qt::QueuedConnection);
}

void TFormExpExcel::MoveColumn(int delta) {
  const int current = CurrentColumn();
  if (current < 0) return;
  // MoveExportColumn returns the column's new index, which becomes the current row after the
  // refill.
  ShowColumns(static_cast<int>(MoveExportColumn(FParams.Columns, static_cast<std::size_t>(current), delta)));
}

void TFormExpExcel::EditProperties() {
  const int current = CurrentColumn();
  if (current < 0) return;
  // The dialog edits a copy. FParams changes only on OK.
  TFormExpExcelParam dialog(this, FParams.Columns[static_cast<std::size_t>(current)]);
  if (dialog.exec() != QDialog::Accepted) return;
  FParams.Columns[static_cast<std::size_t>(current)] = dialog.Column();
  ShowColumns(current);
}

QString TFormExpExcel::ChooseFile(bool save) {
  // A set FFileChooser replaces the file dialog. Like the dialog, it returns an empty string for
  // cancel.
  if (FFileChooser) return FFileChooser(save);
  const QString folder = ToQt(FParameterFolder.string());
  const QString filter = tr(ParameterFileFilter);
  QFileDialog dialog(this, save ? tr("Сохранить в файле") : tr("Загрузить из файла"), folder, filter);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // A name typed without a suffix gets ".exp".
  dialog.setDefaultSuffix(QStringLiteral("exp"));
  // An empty string on cancel tells the callers to stop.
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void TFormExpExcel::LoadFromFile() {
  const QString file = ChooseFile(false);
  if (file.isEmpty()) return;
  // Unsaved edits go into FParams first, because the file is loaded into FParams and ShowParams
  // then rewrites every control from it.
  ReadControls();
  RunCommandGuarded(FHost, [&] {
    std::vector<std::string> itemErrors;
    LoadExportParamsFile(FromQt(file), FSection, FParams, itemErrors);
    for (const std::string& error : itemErrors) FHost.ShowError(error);
  });
  // Runs even when the guard caught an error, so the controls show whatever FParams holds after
  // the attempt.
  ShowParams(0);
}

void TFormExpExcel::SaveToFile() {
  const QString file = ChooseFile(true);
  if (file.isEmpty()) return;
  // The file gets the values now on screen, not those from when the dialog opened.
  ReadControls();
  RunCommandGuarded(FHost, [&] { SaveExportParamsFile(FromQt(file), FSection, FParams); });
}

void TFormExpExcel::ChooseFolder() {
  const QString folder = QFileDialog::getExistingDirectory(this, tr("Папка для файлов отчетов"), FFolder->text());
  // An empty result means the folder dialog was cancelled, and the old folder stays.
  if (!folder.isEmpty()) FFolder->setText(folder);
}

// Surrounding spaces are dropped, so a field of only spaces gives an empty path.
std::filesystem::path TFormExpExcel::ExportFolder() const { return FromQt(FFolder->text().trimmed()); }

// ReadControls runs before QDialog::accept, so Params() already holds the on-screen values when
// exec returns.
void TFormExpExcel::accept() {
  ReadControls();
  QDialog::accept();
}

TFormExpExcelParam::TFormExpExcelParam(QWidget* parent, const TExportColumn& column)
    : QDialog(parent), FColumn(column) {
  setObjectName("TFormExpExcelParam");
  setWindowTitle(tr("Параметры поля"));
  FCaption = new QLineEdit(ToQt(column.Caption), this);
  FCaption->setObjectName("edCaption");
  FAlign = new QComboBox(this);
  FAlign->setObjectName("edAlign");
  FAlign->addItems(AlignmentNames());
  FAlign->setCurrentIndex(static_cast<int>(column.Align));
  // The width text is read and written back, so the field shows it in WidthText's form.
  FWidth = new QLineEdit(ToQt(WidthText(ReadWidthText(column.WidthText))), this);
  FWidth->setObjectName("edWidth");
  auto* form = new QFormLayout;
  form->addRow(tr("Заголовок столбца:"), FCaption);
  form->addRow(tr("Выравнивание данных:"), FAlign);
  form->addRow(tr("Ширина:"), FWidth);
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  box->button(QDialogButtonBox::Ok)->setText(tr("ОК"));
  box->button(QDialogButtonBox::Cancel)->setText(tr("Отмена"));
  connect(box, &QDialogButtonBox::accepted, this, &TFormExpExcelParam::accept);
  connect(box, &QDialogButtonBox::rejected, this, &TFormExpExcelParam::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(box);
}

// Starts from the original column so the fields this dialog does not edit, such as Checked and
// SourceIndex, are kept.
TExportColumn TFormExpExcelParam::Column() const {
  TExportColumn column = FColumn;
  column.Caption = FromQt(FCaption->text());
  column.Align = static_cast<TExportAlign>(FAlign->currentIndex());
  // The typed width is normalised by the same read-and-write pair as in the constructor.
  column.WidthText = WidthText(ReadWidthText(FromQt(FWidth->text())));
  return column;
}

}  // namespace numvex
