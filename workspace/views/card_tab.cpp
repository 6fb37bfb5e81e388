// The tab "Карта".
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/views/card_tab.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include "stats/framework/statistics_session.h"
#include "support/host.h"
#include "support/translation.h"
#include "support/views/qt_text.h"
#include "workspace/views/analysis_grid.h"
#include "workspace/workspace.h"

namespace numvex {

namespace {

// These layout keys are indexed by the colour lines' Tag: 0 for channels, 1 for sequences.
constexpr const char* SwitchKeys[] = {"ColorCard", "ColorCardSequences"};

}  // namespace

std::span<const TCardTab::TLine> TCardTab::ActionLines() {
  using T = TCardTab;
  // The filter lines carry Tag 0 (keep) and Tag 1 (remove). The two colour lines share ToggleColor
  // and ColorSwitch, and their Tag tells them apart.
  static constexpr TLine Lines[] = {
      TabFilterLine<T>("CardFilter_Include", false, &T::Filter, &T::CanFilter),
      TabFilterLine<T>("CardFilter_Exclude", true, &T::Filter, &T::CanFilter),
      {.Name = "CardXlsExport",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Экспорт карты тиражей в Microsoft Excel"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Экспорт карты тиражей в Microsoft Excel"),
       .Run = &T::Export,
       .Enabled = &T::CanExport},
      {.Name = "ViewColorCard",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Выделять каналы в карте тиражей"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Выделять цветом каналы номеров в карте тиражей"),
       .Run = &T::ToggleColor,
       .Checked = &T::ColorSwitch,
       .Tag = 0},
      {.Name = "ViewColorCardSequences",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Выделять последовательности в карте тиражей"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Выделять цветом последовательности номеров в карте тиражей"),
       .Run = &T::ToggleColor,
       .Checked = &T::ColorSwitch,
       .Tag = 1},
  };
  return Lines;
}

TCardTab::TCardTab(const TAnalysisContext& context, QWidget* parent)
    : QWidget(parent), FContext(context), FModel(context.Workspace.Archive()) {
  setObjectName("TabCard");
  TGridSource source;
  // The grid reads the model through these lambdas on every query, so after FModel changes only
  // Reload or Repaint is needed. The column count is a constant of the model.
  source.RowCount = [this] { return FModel.RowCount(); };
  source.ColumnCount = [] { return TCardModel::ColumnCount; };
  source.Text = [this](int row, int column) { return FModel.CellText(row, column); };
  source.Color = [this](int row, int column) { return FModel.CellColor(row, column); };
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  // The cells are 18 by 18 pixels, and the heading row and column stay in the fixed headers.
  FGrid = new TAnalysisGrid(std::move(source), 18, 18, this);
  FGrid->setObjectName("sgCard");
  // Two digits fit the 18-pixel cells.
  QFont small = FGrid->font();
  small.setPixelSize(10);
  FGrid->setFont(small);
  // The draw number column is as wide as the first column of the draw list.
  FGrid->verticalHeader()->setFixedWidth(60);
  layout->addWidget(FGrid);
  // Every range the grid reports is copied into the model, including the empty one after a reset;
  // SelectedNumbers reads it later for filtering.
  connect(FGrid, &TAnalysisGrid::RangeChanged, this, [this](const TGridRange& range) { FModel.SetSelection(range); });
  FActions = std::make_unique<TActionTable<TCardTab>>(*this, this, context.Host, ActionLines(), context.Run);
  // The context menu is the grid's own action list: the two filters, a separator, and the export.
  FGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* separator = new QAction(this);
  separator->setSeparator(true);
  FGrid->addActions({Action("CardFilter_Include"), Action("CardFilter_Exclude"), separator, Action("CardXlsExport")});
}

TCardTab::~TCardTab() = default;

void TCardTab::Refresh(bool force) {
  // A hidden tab does nothing, not even with force.
  if (!FContext.Shown(this)) return;
  // The channel size is copied from the registry configuration on every refresh of a shown tab,
  // before the up-to-date check.
  FModel.SetChannelSize(FContext.Statistics.Registry().Config.ChannelSize);
  // Without force, the rebuild is skipped while the model reports itself current. The busy and
  // status scopes last through the rebuild and reload.
  if (!force && FModel.Current()) return;
  TBusyScope busy(FContext.Host);
  TStatusScope status(FContext.Host, TranslateText("numvex", "Обновление карты тиражей..."));
  FModel.Refresh(true);
  FGrid->Model()->Reload();
}

void TCardTab::UpdateActions(bool idle) { FActions->Update(idle); }

QAction* TCardTab::Action(const QString& name) const { return FActions->Action(name); }

// Only the colours change, so Repaint keeps the selection. Unlike ToggleColor, this writes nothing
// to the layout file.
void TCardTab::SetColorSwitches(bool channels, bool sequences) {
  FModel.SetColorChannels(channels);
  FModel.SetColorSequences(sequences);
  FGrid->Model()->Repaint();
}

// Tag 1 is "Удалить выделенные" and means exclude; Tag 0 keeps the combinations with the selected
// numbers.
void TCardTab::Filter(const TLine& line) { FilterFromTab(FContext, this, FModel.SelectedNumbers(), line.Tag == 1); }

void TCardTab::Export(const TLine&) {
  ExportTableToExcel(FContext.ExportContext(), FModel, FContext.Caption(this), FGrid->ExportWidths());
}

void TCardTab::ToggleColor(const TLine& line) {
  // Flips the switch named by the Tag, writes the new value under the matching key, then repaints.
  // For example, Tag 1 while sequences are on turns them off and writes false under
  // ColorCardSequences.
  const bool on = !ColorSwitch(line);
  if (line.Tag == 0)
    FModel.SetColorChannels(on);
  else
    FModel.SetColorSequences(on);
  FContext.Workspace.WriteLayoutBool(SwitchKeys[line.Tag], on);
  FGrid->Model()->Repaint();
}

bool TCardTab::CanFilter(const TLine&) const {
  // The common conditions apply, plus InNumberColumns, which must accept the selected rectangle.
  return CanFilterFromTab(FContext, this, FGrid->Range().InNumberColumns());
}

// Export needs the tab to be shown and the card to have more than two columns.
bool TCardTab::CanExport(const TLine&) const { return FContext.Shown(this) && TCardModel::ColumnCount > 2; }

bool TCardTab::ColorSwitch(const TLine& line) const {
  // Tag 0 reads the channel switch; any other tag reads the sequence switch.
  return line.Tag == 0 ? FModel.ColorChannels() : FModel.ColorSequences();
}

}  // namespace numvex
