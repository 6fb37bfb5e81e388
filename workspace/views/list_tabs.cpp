// The pages of the left page control.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/views/list_tabs.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QSplitter>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>
#include <climits>

#include "support/views/action_button.h"
#include "support/views/column_widths.h"
#include "workspace/views/list_item_models.h"
#include "workspace/views/virtual_list_view.h"
#include "workspace/workspace.h"

namespace numvex {

namespace {

void SetColumnWidths(TVirtualListView* list, TSpecifiedWidth specified) {
  // A minimum section size of 0 lets the header keep widths narrower than the style's default
  // minimum before the specified widths are applied.
  list->Header()->setMinimumSectionSize(0);
  SetCaptionWidths(list->Header(), specified);
}

}  // namespace

TDrawsTab::TDrawsTab(TWorkspace& workspace, QWidget* parent) : QWidget(parent), FWorkspace(workspace) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  auto* top = new QHBoxLayout;
  FTop = top;
  auto* label = new QLabel(tr("Смещение назад:"), this);
  FOffset = new QSpinBox(this);
  FOffset->setObjectName("edDrawsOffset");
  FOffset->setToolTip(tr("Смещение относительно последнего загруженного номера тиража"));
  FOffset->setStatusTip(FOffset->toolTip());
  // The range stays 0–0 until Refresh sets the maximum from the archive.
  FOffset->setRange(0, 0);
  // The label's mnemonic moves focus to the offset field.
  label->setBuddy(FOffset);
  top->addWidget(label);
  top->addWidget(FOffset);
  top->addStretch();
  layout->addLayout(top);
  FModel = new TDrawsItemModel(workspace.DrawList(), this);
  FList = new TVirtualListView(this);
  FList->setObjectName("lvDraws");
  // The list works on the selection object owned by the workspace's draw list, so other code
  // reading that selection sees the same rows.
  FList->SetSelection(&workspace.DrawList().Selection());
  FList->SetModel(FModel);
  SetColumnWidths(FList, &TDrawListModel::ColumnWidth);
  layout->addWidget(FList);
  // Each value change, typed or stepped, is written to the workspace straight away.
  connect(FOffset, &QSpinBox::valueChanged, this, [this](int value) { FWorkspace.SetDrawsOffset(value); });
  // The subscription is kept in a member for the tab's lifetime, so every archive change refreshes
  // the list and the field.
  FArchiveChanged = workspace.Archive().OnChanged([this] { Refresh(); });
}

TDrawsTab::~TDrawsTab() = default;

// Inserting at index 0 puts the button before the label, so each later button ends up further to
// the left.
void TDrawsTab::AddButton(QWidget* button) { FTop->insertWidget(0, button); }

void TDrawsTab::Refresh() {
  FModel->Refresh();
  const TDrawsArchive& archive = FWorkspace.Archive();
  // The blocker stops setMaximum and setValue from emitting valueChanged, which would otherwise
  // write the offset back to the workspace.
  const QSignalBlocker blocker(FOffset);
  // An empty archive gives a maximum of 0; with 120 draws the offset runs from 0 to 119.
  FOffset->setMaximum(std::max(0, archive.Count() - 1));
  FOffset->setValue(archive.DrawsOffset());
}

std::vector<int> TDrawsTab::SelectedRows() const {
  std::vector<int> rows;
  // Walks the selection from First through Next until a negative row ends it.
  for (std::int64_t row = FList->Selection().First(); row >= 0; row = FList->Selection().Next(row))
    rows.push_back(static_cast<int>(row));
  return rows;
}

int TDrawsTab::SelectedRow() const { return static_cast<int>(FList->Selection().First()); }

TCombsTab::TCombsTab(TWorkspace& workspace, QWidget* parent) : QWidget(parent), FWorkspace(workspace) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  FTools = new QToolBar(this);
  FTools->setToolButtonStyle(Qt::ToolButtonTextOnly);
  layout->addWidget(FTools);
  FSplitter = new QSplitter(Qt::Vertical, this);
  FModel = new TCombsItemModel(workspace.CombListModel(), this);
  // The combination list goes in the top pane of the splitter, and the exclusion field with the
  // filter log goes in the bottom pane.
  FList = new TVirtualListView(FSplitter);
  FList->setObjectName("lvCombs");
  FList->SetSelection(&workspace.CombListModel().Selection());
  FList->SetGridLines(false);
  FList->SetModel(FModel);
  SetColumnWidths(FList, &TCombListModel::ColumnWidth);
  auto* bottom = new QWidget(FSplitter);
  auto* bottomLayout = new QVBoxLayout(bottom);
  bottomLayout->setContentsMargins(0, 0, 0, 0);
  auto* excludeRow = new QHBoxLayout;
  FExclude = new QSpinBox(bottom);
  FExclude->setObjectName("edCombsExclude");
  // Any non-negative count can be typed here; the upper limit is INT_MAX.
  FExclude->setRange(0, INT_MAX);
  FExclude->setToolTip(tr("Исключить указанное количество последних тиражей из списка комбинаций"));
  FExclude->setStatusTip(FExclude->toolTip());
  FExclude->setValue(workspace.DrawsExclude());
  // Lets eventFilter catch Enter in this field.
  FExclude->installEventFilter(this);
  excludeRow->addWidget(FExclude);
  bottomLayout->addLayout(excludeRow);
  FFiltersModel = new TFiltersItemModel(workspace.Combs().FilterLog(), this);
  FFilters = new QTreeView(bottom);
  FFilters->setObjectName("lvFilters");
  FFilters->setRootIsDecorated(false);
  FFilters->setUniformRowHeights(true);
  // The filter log is for display only, so its rows cannot be selected.
  FFilters->setSelectionMode(QAbstractItemView::NoSelection);
  FFilters->setModel(FFiltersModel);
  SetCaptionWidths(FFilters->header(), &TFiltersItemModel::ColumnWidth);
  bottomLayout->addWidget(FFilters);
  FSplitter->addWidget(FList);
  FSplitter->addWidget(bottom);
  // Extra height goes to the combination list.
  FSplitter->setStretchFactor(0, 1);
  layout->addWidget(FSplitter);
  connect(FExclude, &QSpinBox::valueChanged, this, [this](int value) { FWorkspace.SetDrawsExclude(value); });
  // Each subscription refreshes only its own model.
  FCombsChanged = workspace.Combs().OnChanged([this] { FModel->Refresh(); });
  FFiltersChanged = workspace.Combs().FilterLog().OnChanged([this] { FFiltersModel->Refresh(); });
}

void TCombsTab::SetExcludeAction(QAction* action) {
  FExcludeAction = action;
  auto* button = new TActionButton(action, tr("[-] Тиражи"), this);
  // This reaches the exclusion row as the first item of the bottom pane's layout, which depends on
  // excludeRow being added there first; each call inserts one more button before the field.
  static_cast<QHBoxLayout*>(FExclude->parentWidget()->layout()->itemAt(0)->layout())->insertWidget(0, button);
}

bool TCombsTab::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FExclude && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && FExcludeAction) {
      // interpretText commits any typed text first, so valueChanged reaches SetDrawsExclude before
      // the action runs.
      FExclude->interpretText();
      if (FExclude->hasAcceptableInput() && FExcludeAction->isEnabled()) FExcludeAction->trigger();
      // Enter is consumed even when the value is invalid or the action is disabled.
      return true;
    }
  }
  // All other events follow Qt's normal handling.
  return QWidget::eventFilter(watched, event);
}

void TCombsTab::Refresh() {
  // The combination rows and the filter log are reset together.
  FModel->Refresh();
  FFiltersModel->Refresh();
}

std::int64_t TCombsTab::SelectedRow() const { return FList->Selection().First(); }

}  // namespace numvex
