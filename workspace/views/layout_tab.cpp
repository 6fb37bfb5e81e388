// The tab "Схема".
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/views/layout_tab.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QSpinBox>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <climits>

#include "stats/framework/statistics_session.h"
#include "support/host.h"
#include "support/translation.h"
#include "support/views/action_button.h"
#include "support/views/qt_text.h"
#include "support/views/shown_watch.h"
#include "workspace/views/analysis_grid.h"
#include "workspace/workspace.h"

namespace numvex {

// Describes every action of the tab for TActionTable: its name, translatable caption and hint, the
// handler and the predicate that enables or checks it.
std::span<const TLayoutTab::TLine> TLayoutTab::ActionLines() {
  using T = TLayoutTab;
  static constexpr TLine Lines[] = {
      {.Name = "LayoutCalc",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Обновить"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Пересчитать схему"),
       .Run = &T::Calculate,
       .Enabled = &T::CanCalculate},
      {.Name = "LayoutCmpCalc",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Обновить"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Пересчитать таблицы сравнения"),
       .Run = &T::CalculateCompare,
       .Enabled = &T::CanCalculate},
      TabFilterLine<T>("LayoutFilter_Include", false, &T::Filter, &T::CanFilter),
      TabFilterLine<T>("LayoutFilter_Exclude", true, &T::Filter, &T::CanFilter),
      {.Name = "LayoutXlsExport",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Экспорт схемы в Microsoft Excel"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Экспорт схемы в Microsoft Excel"),
       .Run = &T::Export,
       .Enabled = &T::CanExport},
      {.Name = "ViewShemaGradient",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Градиентная раскраска схемы"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Градиентная раскраска схемы выпадения номеров"),
       .Run = &T::ToggleGradient,
       .Checked = &T::IsGradient},
  };
  // The array is static, so the returned span stays valid for the whole program run.
  return Lines;
}

TLayoutTab::TLayoutTab(const TAnalysisContext& context, QWidget* parent)
    : QWidget(parent), FContext(context), FModel(context.Workspace.Archive()) {
  setObjectName("TabLayout");
  // The action table must exist before AddButtons and Action are called further down in this
  // constructor.
  FActions = std::make_unique<TActionTable<TLayoutTab>>(*this, this, context.Host, ActionLines(), context.Run);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  auto* top = new QHBoxLayout;
  FLength = NewLengthField(this, "edLayoutLen", tr("Количество тиражей, использующихся для расчета статистики"));
  // The field is filled from the model, so it shows the value the model kept.
  FLength->setValue(FModel.Length());
  top->addWidget(FLength);
  FActions->AddButtons(top, this, {"LayoutCalc", "LayoutFilter_Include", "LayoutFilter_Exclude"});
  top->addStretch();
  layout->addLayout(top);
  // editingFinished rather than valueChanged updates the model once per edit; the refresh is not
  // forced, so RefreshScheme skips the work when the model reports the scheme as current.
  connect(FLength, &QSpinBox::editingFinished, this, [this] {
    FModel.SetLength(FLength->value());
    FContext.Run([this] { RefreshScheme(false); });
  });

  FSplitter = new QSplitter(Qt::Vertical, this);
  // The grid holds no data of its own: it pulls counts, texts and colours from the model through
  // these callbacks each time it needs them.
  TGridSource source;
  source.RowCount = [this] { return FModel.RowCount(); };
  source.ColumnCount = [this] { return FModel.ColumnCount(); };
  source.Text = [this](int row, int column) { return FModel.CellText(row, column); };
  source.Color = [this](int row, int column) { return FModel.CellColor(row, column); };
  FGrid = new TAnalysisGrid(std::move(source), 40, 18, FSplitter);
  FGrid->setObjectName("sgLayout");
  FGrid->verticalHeader()->setFixedWidth(50);
  // The grid's selection is mirrored into the model, which Filter later reads through
  // SelectedNumbers.
  connect(FGrid, &TAnalysisGrid::RangeChanged, this, [this](const TGridRange& range) { FModel.SetSelection(range); });
  // Right-clicking the grid shows exactly the actions added below, as a context menu.
  FGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* separator = new QAction(this);
  separator->setSeparator(true);
  FGrid->addActions({Action("LayoutFilter_Include"), Action("LayoutFilter_Exclude"), separator, Action("LayoutCalc"),
                     Action("LayoutXlsExport")});
  FSplitter->addWidget(FGrid);

  auto* compare = new QWidget(FSplitter);
  auto* lists = new QHBoxLayout(compare);
  lists->setContentsMargins(0, 0, 0, 0);
  // Builds one column per comparison list, each with its own length field; the single refresh
  // button is placed only after the last field.
  for (int i = 0; i < TLayoutScheme::CompareListCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    auto* column = new QVBoxLayout;
    auto* fieldRow = new QHBoxLayout;
    FCompareLengths[at] =
        NewLengthField(compare, QStringLiteral("edLayoutCmp%1").arg(i + 1),
                       tr("Количество тиражей, использующихся для расчета статистики в списке %1").arg(i + 1));
    // Read back from the model, so the field shows the length the model actually kept.
    FCompareLengths[at]->setValue(FModel.CompareLength(i));
    fieldRow->addWidget(FCompareLengths[at], 1);
    if (i == TLayoutScheme::CompareListCount - 1)
      fieldRow->addWidget(new TActionButton(Action("LayoutCmpCalc"), compare));
    column->addLayout(fieldRow);
    auto* list = new QTreeWidget(compare);
    list->setObjectName(QStringLiteral("lvLayoutCmp%1").arg(i + 1));
    list->setRootIsDecorated(false);
    list->setColumnCount(2);
    list->setHeaderLabels({tr("Кол-во"), QString()});
    list->header()->setSectionsClickable(true);
    list->header()->setSortIndicatorShown(true);
    list->header()->setSortIndicator(0, Qt::DescendingOrder);
    list->setColumnWidth(0, 62);
    // The list index and view are captured by value; the sort direction is read from the header's
    // indicator at click time, the model list is re-sorted and then the view is refilled from it.
    connect(list->header(), &QHeaderView::sectionClicked, this, [this, i, list](int section) {
      FModel.SortCompareList(i, section, list->header()->sortIndicatorOrder() == Qt::DescendingOrder);
      ShowCompareList(i);
    });
    FCompareLists[at] = list;
    column->addWidget(list);
    // The four first lists share the width equally; the fifth takes the rest.
    lists->addLayout(column, 1);
    // Unlike the main length field, a change here forces RefreshCompare, so the lists are rebuilt
    // even when the model reports them as current.
    connect(FCompareLengths[at], &QSpinBox::editingFinished, this, [this, i] {
      FModel.SetCompareLength(i, FCompareLengths[static_cast<std::size_t>(i)]->value());
      FContext.Run([this] { RefreshCompare(true); });
    });
  }
  FSplitter->addWidget(compare);
  // Tracks whether the splitter has ever been on screen; CompareHeight relies on this.
  FSplitterShown = new TShownWatch(FSplitter);
  // Extra height goes to the grid, while the comparison pane keeps its own size.
  FSplitter->setStretchFactor(0, 1);
  layout->addWidget(FSplitter, 1);
}

TLayoutTab::~TLayoutTab() = default;

void TLayoutTab::ApplyLayout(int length, const std::array<int, TLayoutScheme::CompareListCount>& compareLengths,
                             bool gradient, int compareHeight) {
  FCompareHeight = compareHeight;
  // Leaves the grid at least 200 pixels: with a comparison height of 150 and a splitter not yet
  // laid out (height 0), the total is 350, giving sizes of 200 and 150.
  const int total = std::max(FSplitter->height(), compareHeight + 200);
  FSplitter->setSizes({total - compareHeight, compareHeight});
  // Only the model and the fields are updated here; nothing is recalculated until a Refresh call.
  FModel.SetLength(length);
  FLength->setValue(FModel.Length());
  for (int i = 0; i < TLayoutScheme::CompareListCount; ++i) {
    FModel.SetCompareLength(i, compareLengths[static_cast<std::size_t>(i)]);
    FCompareLengths[static_cast<std::size_t>(i)]->setValue(FModel.CompareLength(i));
  }
  FModel.SetGradient(gradient);
}

int TLayoutTab::CompareHeight() const {
  // A splitter never on screen has no height a layout gave it: the one read stays.
  return FSplitterShown->Shown() ? FSplitter->sizes().value(1, 0) : FCompareHeight;
}

void TLayoutTab::Refresh(bool force) {
  // The scheme is built before the comparison lists.
  RefreshScheme(force);
  RefreshCompare(force);
}

void TLayoutTab::RefreshScheme(bool force) {
  // A hidden tab does nothing even when forced; when not forced, a model reporting its scheme as
  // current is also skipped.
  if (!FContext.Shown(this) || (!force && FModel.SchemeCurrent())) return;
  // The busy state and the status text last until the end of the function, through the scope
  // objects.
  TBusyScope busy(FContext.Host);
  TStatusScope status(FContext.Host, TranslateText("numvex", "Построение схемы выпадения номеров..."));
  FModel.Refresh(true);
  // The grid is reloaded before FitColumns because the column widths are measured from the new
  // texts.
  FGrid->Model()->Reload();
  FitColumns();
}

void TLayoutTab::RefreshCompare(bool force) {
  if (!FContext.Shown(this) || (!force && FModel.CompareCurrent())) return;
  TBusyScope busy(FContext.Host);
  TStatusScope status(FContext.Host, TranslateText("numvex", "Построение схемы выпадения номеров..."));
  FModel.RefreshCompare(true);
  for (int i = 0; i < TLayoutScheme::CompareListCount; ++i) {
    // After a recompute, every header goes back to the first column, descending, the same state
    // the constructor sets.
    FCompareLists[static_cast<std::size_t>(i)]->header()->setSortIndicator(0, Qt::DescendingOrder);
    ShowCompareList(i);
  }
}

void TLayoutTab::ShowCompareList(int list) {
  QTreeWidget* view = FCompareLists[static_cast<std::size_t>(list)];
  const TCompareList& rows = FModel.CompareList(list);
  view->clear();
  // The text of the second column's header comes from the list's own Heading.
  view->headerItem()->setText(1, ToQt(rows.Heading));
  // The view owns the items it creates, and clear() above drops the previous ones before the list
  // is refilled.
  for (const TCompareRow& row : rows.Rows) new QTreeWidgetItem(view, {QString::number(row.Count), ToQt(row.Numbers)});
}

void TLayoutTab::FitColumns() {
  const QFontMetrics metrics(FGrid->font());
  for (int column = 0; column < FGrid->Model()->columnCount(); ++column) {
    // The width is at least 40 pixels, or the widest text plus 10: a 52-pixel text gives 62.
    int width = 40;
    for (int row = 0; row < FGrid->Model()->rowCount(); ++row)
      width = std::max(width, metrics.horizontalAdvance(ToQt(FModel.CellText(row + 1, column + 1))) + 10);
    FGrid->setColumnWidth(column, width);
  }
}

void TLayoutTab::UpdateActions(bool idle) { FActions->Update(idle); }

// The name must be one of those listed in ActionLines.
QAction* TLayoutTab::Action(const QString& name) const { return FActions->Action(name); }

void TLayoutTab::Calculate(const TLine&) {
  // The field's current value is taken even if editingFinished never fired, and the refresh is
  // forced.
  FModel.SetLength(FLength->value());
  RefreshScheme(true);
}

void TLayoutTab::CalculateCompare(const TLine&) {
  for (int i = 0; i < TLayoutScheme::CompareListCount; ++i)
    FModel.SetCompareLength(i, FCompareLengths[static_cast<std::size_t>(i)]->value());
  RefreshCompare(true);
}

// The numbers come from the model's selection, which RangeChanged keeps in step with the grid.
void TLayoutTab::Filter(const TLine& line) { FilterFromTab(FContext, this, FModel.SelectedNumbers(), line.Tag == 1); }

void TLayoutTab::Export(const TLine&) {
  // Exports the model's contents using the grid's current column widths and the tab's caption.
  ExportTableToExcel(FContext.ExportContext(), FModel, FContext.Caption(this), FGrid->ExportWidths());
}

void TLayoutTab::ToggleGradient(const TLine&) {
  // The new state is persisted under "LayoutGradient", and only a repaint follows; the scheme is
  // not recalculated.
  FModel.SetGradient(!FModel.Gradient());
  FContext.Workspace.WriteLayoutBool("LayoutGradient", FModel.Gradient());
  FGrid->Model()->Repaint();
}

bool TLayoutTab::CanCalculate(const TLine&) const {
  // Both refresh actions need the tab to be on screen and the archive to be non-empty.
  return FContext.Shown(this) && !FContext.Workspace.Archive().Empty();
}

bool TLayoutTab::CanFilter(const TLine&) const {
  return CanFilterFromTab(FContext, this, FGrid->Range().InNumberColumns());
}

// Export needs the tab to be shown and the model to have more than two columns.
bool TLayoutTab::CanExport(const TLine&) const { return FContext.Shown(this) && FModel.ColumnCount() > 2; }

bool TLayoutTab::IsGradient(const TLine&) const { return FModel.Gradient(); }

}  // namespace numvex
